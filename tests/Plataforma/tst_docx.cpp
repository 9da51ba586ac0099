// DOCX: the round trip keeps what the report document holds; python-docx
// and pandoc read our DOCX with our text, runs, cells, header and footer;
// our reader reads pandoc's DOCX; hostile packages give errors.

#include "AuxiliaresDeDocumento.h"
#include "LaudoDeTeste.h"
#include "LetrasDosLeitores.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorDocx.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/ObjetosDeTexto.h"

#include <QDirIterator>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;
using namespace LetrasDosLeitores;

namespace {

// Runs a program, hands it the input on its standard input and returns what it prints. If the
// program cannot start, takes more than a minute or ends with another code than 0, the result is
// empty and the warning shows its error output. Callers therefore see a failed run as empty data,
// which their comparisons then reject.
QByteArray executa(const QString &programa, const QStringList &argumentos, const QByteArray &entrada = {}) {
    QProcess processo;
    processo.start(programa, argumentos);
    processo.write(entrada);
    // Programs that read to the end of their input would wait forever if the channel stayed open.
    processo.closeWriteChannel();
    if (!processo.waitForFinished(60000) || processo.exitCode() != 0) {
        qWarning() << programa << argumentos << processo.readAllStandardError();
        return {};
    }
    return processo.readAllStandardOutput();
}

// Debian's python, where python3-docx is installed.
QString python() {
    // The fixed path is preferred, since another python found first in the search path may lack
    // the package. If neither exists the result is an empty string.
    const QString sistema = QStringLiteral("/usr/bin/python3");
    return QFileInfo::exists(sistema) ? sistema : QStandardPaths::findExecutable(QStringLiteral("python3"));
}

// The surest way to learn whether the package is there is to import it in the very interpreter the
// test will use; exit code 0 means the import worked.
bool temPythonDocx() {
    const QString programa = python();
    if (programa.isEmpty())
        return false;
    QProcess processo;
    processo.start(programa, {QStringLiteral("-c"), QStringLiteral("import docx")});
    return processo.waitForFinished(30000) && processo.exitCode() == 0;
}

// What python-docx reads: paragraphs with their runs (*bold*, /italic/,
// [hidden]), table cells, header and footer, page setup in twips.
const char ScriptPythonDocx[] = R"(
import docx, json, sys
d = docx.Document(sys.argv[1])
def runs(p):
    out = []
    for r in p.runs:
        t = r.text
        if r.font.hidden: t = '[' + t + ']'
        if r.italic: t = '/' + t + '/'
        if r.bold: t = '*' + t + '*'
        out.append(t)
    return ''.join(out)
s = d.sections[0]
tw = lambda v: int(round(v / 635))
print(json.dumps({
  'paragrafos': [runs(p) for p in d.paragraphs],
  'tabelas': [[[c.text for c in row.cells] for row in t.rows] for t in d.tables],
  'cabecalho': [p.text for p in s.header.paragraphs],
  'rodape': [p.text for p in s.footer.paragraphs],
  'pagina': [tw(s.page_width), tw(s.page_height), tw(s.left_margin), tw(s.right_margin),
             tw(s.top_margin), tw(s.bottom_margin), tw(s.header_distance), tw(s.footer_distance)],
  'figuras': len(d.inline_shapes),
}))
)";

// --- Letters with their weight and slant, as in the RTF agreement test. ---

// pandoc's DOCX reader gives the heading styles' bold; our reader writes
// the list marks as text.
const Leitura LeituraDoDocx{.cabecalhoEmNegrito = true,
                            .marcadoresComoTexto = true,
                            .codigoComoTexto = true,
                            .hifenOpcionalEhBranco = false};

// Has pandoc turn the input into its JSON syntax tree and takes the letters with their weight and
// slant from it. A failed run gives an empty object, not an exception. LeituraDoDocx has to be the
// same set of reading rules that letrasDoDocumento gets, or the two lists would differ for reasons
// that have nothing to do with the file.
Letras letrasDoPandoc(const QByteArray &entrada, const QString &formato) {
    const QByteArray json =
        executa(QStringLiteral("pandoc"),
                {QStringLiteral("-f"), formato, QStringLiteral("-t"), QStringLiteral("json")}, entrada);
    return letrasDoJsonDoPandoc(QJsonDocument::fromJson(json).object(), LeituraDoDocx);
}

// A report with every kind of content the writer handles.
Documento laudoCompleto() {
    // Starts from the sample report and adds its content at the end, so the first paragraphs stay
    // where the python-docx test looks for them by number.
    Documento documento = LaudoDeTeste::laudo(3);
    QTextCursor c(documento.corpo());
    c.movePosition(QTextCursor::End);
    QTextBlockFormat tabulado;
    // One left stop and one right stop, so that both kinds go through the writer. The text
    // inserted below has two tabs to use them.
    tabulado.setTabPositions(
        {QTextOption::Tab(120, QTextOption::LeftTab), QTextOption::Tab(300, QTextOption::RightTab)});
    // A left margin of 20 with an indent of -10 makes a hanging first line: it starts at 10 pixels
    // and the following lines at 20.
    tabulado.setLeftMargin(20);
    tabulado.setTextIndent(-10);
    tabulado.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    c.insertBlock(tabulado, LaudoDeTeste::fonte());
    QTextCharFormat especial = LaudoDeTeste::fonte();
    especial.setFontUnderline(true);
    especial.setForeground(QColor(0, 0, 160));
    c.insertText(QStringLiteral("Medida\t1,2 cm\tnota"), especial);
    especial = LaudoDeTeste::fonte(10);
    especial.setBackground(QColor(255, 255, 0));
    especial.setFontStrikeOut(true);
    c.insertText(QStringLiteral(" riscado"), especial);
    especial = LaudoDeTeste::fonte();
    especial.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), especial);
    QTextCharFormat vinculo = LaudoDeTeste::fonte();
    vinculo.setAnchor(true);
    // The & in the address must be escaped in the XML and come back as a single character.
    vinculo.setAnchorHref(QStringLiteral("https://exemplo.com.br/birads?a=1&b=2"));
    c.insertText(QStringLiteral(" referência"), vinculo);
    // U+2028 breaks the line within the paragraph, U+00AD is an optional hyphen and U+2011 one
    // that does not break. They are single characters here, but DOCX can express them as elements
    // of their own inside a run.
    c.insertText(QStringLiteral("\u2028segunda linha \u00ADcom\u2011hífens"), LaudoDeTeste::fonte());
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    c.insertBlock(centro, LaudoDeTeste::fonte());
    // The picture has 60 by 30 pixels but is shown at 120 by 60, so the size has to be kept apart
    // from the image data.
    insereFigura(c, LaudoDeTeste::png(QSize(60, 30), Qt::blue), QSizeF(120, 60));
    insereLinhaHorizontal(c);
    // A table with merged cells, borders, shading and vertical alignment.
    QTextTableFormat formato;
    // The table itself has no border; the lines come from the cells, which get theirs one by one
    // below.
    formato.setBorder(0);
    formato.setCellSpacing(0);
    formato.setCellPadding(4);
    formato.setBorderCollapse(true);
    formato.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 100),
                                       QTextLength(QTextLength::FixedLength, 150),
                                       QTextLength(QTextLength::FixedLength, 80)});
    QTextTable *tabela = c.insertTable(3, 3, formato);
    // The first merge joins columns 0 and 1 of row 0, the second joins rows 1 and 2 of column 2.
    // Of the nine grid positions seven cells remain.
    tabela->mergeCells(0, 0, 1, 2);
    tabela->mergeCells(1, 2, 2, 1);
    for (int l = 0; l < 3; ++l)
        for (int k = 0; k < 3; ++k) {
            // For a position covered by a merge, cellAt returns the merged cell, whose row and
            // column are those of its first position. Skipping every other position fills each
            // cell once; otherwise c00 would also receive the text meant for position 0,1.
            QTextTableCell celula = tabela->cellAt(l, k);
            if (celula.row() != l || celula.column() != k)
                continue;
            QTextTableCellFormat fc = celula.format().toTableCellFormat();
            fc.setTopBorder(1);
            fc.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            fc.setTopBorderBrush(QColor(Qt::black));
            fc.setBottomBorder(2);
            fc.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            fc.setBottomBorderBrush(QColor(200, 0, 0));
            // Only the vertically merged cell gets shading and centred text, so a property that
            // leaked into its neighbours would show.
            if (l == 1 && k == 2) {
                fc.setBackground(QColor(220, 220, 220));
                fc.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            }
            celula.setFormat(fc);
            celula.firstCursorPosition().insertText(QStringLiteral("c%1%2").arg(l).arg(k),
                                                    LaudoDeTeste::fonte(11, k == 0));
        }
    return documento;
}

// The document as the RTF reader makes it (every run with its font and
// size): the form the editor holds after opening a file.
Documento normalizado(const Documento &documento) {
    // Going through RTF first settles whatever RTF rounds or states in its own way. A difference
    // found later between this document and its DOCX copy then comes from the DOCX step.
    Documento lido;
    leRtf(lido, gravaRtf(documento));
    return lido;
}

// Builds the smallest package the reader accepts around a given document part, so that a test can
// say exactly what the XML holds. The extras are further parts, such as styles or pictures, and
// the relations are the entries by which the document refers to them. A part given as an extra
// usually needs its relation too.
QByteArray pacote(const QByteArray &documentoXml, QList<QPair<QString, QByteArray>> extras = {},
                  const QByteArray &relacoes = {}) {
    QList<QPair<QString, QByteArray>> entradas = {
        {QStringLiteral("[Content_Types].xml"),
         "<?xml version=\"1.0\"?><Types "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
         "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"),
         "<?xml version=\"1.0\"?><Relationships "
         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" "
         "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\" "
         "Target=\"word/document.xml\"/></Relationships>"},
        {QStringLiteral("word/document.xml"), documentoXml},
    };
    // The relations part is written only if there is something to put in it, so the simple tests
    // also cover a package without one.
    if (!relacoes.isEmpty())
        entradas.append({QStringLiteral("word/_rels/document.xml.rels"),
                         "<?xml version=\"1.0\"?><Relationships "
                         "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">" +
                             relacoes + "</Relationships>"});
    entradas.append(extras);
    return criaZip(entradas);
}

// Wraps a fragment in the document and body elements and declares the prefixes w, r, wp and a that
// the fragments use. The content is pasted in without escaping or checking, which lets a test pass
// in broken XML on purpose.
QByteArray corpo(const QByteArray &conteudo) {
    return "<?xml version=\"1.0\"?><w:document "
           "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
           "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\" "
           "xmlns:wp=\"http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing\" "
           "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\"><w:body>" +
           conteudo + "</w:body></w:document>";
}

// Relationship types share one long prefix and differ in the last word, for example "styles" or
// "image".
QString tipoDeRelacao(const char *tipo) {
    return QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships/") +
           QLatin1String(tipo);
}

// DOCX keeps border widths in eighths of a point (2,5 twips).
QString bordasEmOitavos(QString descricao) {
    // Matches a number that stands right before a # and after a blank or the start of the line,
    // which is how descreve writes a border's width and colour, as in 10#000000. The condition in
    // front keeps it from matching the tail of a longer word.
    static const QRegularExpression largura(QStringLiteral("(?<= |^)(\\d+)#"));
    QStringList linhas = descricao.split(u'\n');
    for (QString &linha : linhas) {
        // Only cell lines have borders. They are indented in the description, hence the trimming
        // before the comparison.
        if (!linha.trimmed().startsWith(QLatin1String("CELULA")))
            continue;
        QString nova;
        qsizetype fim = 0;
        auto it = largura.globalMatch(linha);
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            // Rounds a width in twips to whole eighths of a point and back, with one eighth as the
            // least. 10 twips are 4 eighths and stay 10; 12 twips are 4.8, become 5 eighths and
            // come back as 13; 1 twip would round to 0, is raised to one eighth and comes back as
            // 3.
            const double oitavos = std::max(1.0, double(std::lround(m.captured(1).toInt() / 2.5)));
            // Copies the text since the last match unchanged and then the new number, so colours
            // and layout of the line are kept.
            nova += linha.mid(fim, m.capturedStart(1) - fim) + QString::number(std::lround(oitavos * 2.5));
            fim = m.capturedEnd(1);
        }
        // Adds what follows the last match. In a line without a match nothing was copied yet, so
        // this is the whole line.
        linha = nova + linha.mid(fim);
    }
    return linhas.join(u'\n');
}

} // namespace

// The temporary folder is shared by the tests that write files and is removed with the object.
// Those tests use different file names, so none depends on what another has left there.
class TstDocx : public QObject {
    Q_OBJECT

    QTemporaryDir pasta_;

private slots:
    // Reading what we write gives the same document, and writing it again
    // the same bytes.
    void idaEVolta() {
        // The report is normalised first, because the DOCX reader also gives runs their explicit
        // font and size; comparing with the unnormalised report would show differences in form
        // only.
        const Documento original = normalizado(laudoCompleto());
        QString erro;
        const QByteArray docx = gravaDocx(original, &erro);
        QVERIFY2(!docx.isEmpty(), qPrintable(erro));
        QVERIFY(pareceDocx(docx));
        Documento lido;
        const ResultadoDaLeitura resultado = leDocx(lido, docx);
        QVERIFY2(resultado.ok, qPrintable(resultado.erro));
        // The reader must know everything our own writer produces, so even a warning fails the
        // test.
        QVERIFY2(resultado.avisos.isEmpty(), qPrintable(resultado.avisos.join(u'\n')));
        // The descriptions are compared before the bytes, since they show in readable form what
        // was lost. Equal bytes afterwards also cover whatever the description leaves out.
        QCOMPARE(descreve(lido), descreve(original));
        QCOMPARE(textosOcultos(lido.corpo()), QStringList{QStringLiteral("#nodulo_mamario")});
        QCOMPARE(gravaDocx(lido), docx);
        // A document just read counts as unchanged, and the user must not be able to undo the
        // reading itself.
        QVERIFY(!lido.corpo()->isUndoAvailable());
        QVERIFY(!lido.corpo()->isModified());
    }

    // What the writer makes of any document, read and written again, is the
    // same bytes; and the second reading keeps the first's cells and merges.
    void pontoFixo_data() {
        QTest::addColumn<QByteArray>("conteudo");
        // One table cell with the given properties and one run of text. An empty text still gives
        // a paragraph, which a cell in DOCX must have.
        const auto celula = [](const char *propriedades, const char *texto) {
            return "<w:tc><w:tcPr>" + QByteArray(propriedades) + "</w:tcPr><w:p><w:r><w:t>" +
                   QByteArray(texto) + "</w:t></w:r></w:p></w:tc>";
        };
        // A table with the given number of grid columns, each 2000 twips wide. The empty paragraph
        // after it gives the body something to end with other than a table.
        const auto tabela = [](int colunas, const QByteArray &linhas) {
            return "<w:tbl><w:tblGrid>" + QByteArray("<w:gridCol w:w=\"2000\"/>").repeated(colunas) +
                   "</w:tblGrid>" + linhas + "</w:tbl><w:p/>";
        };
        // Rows whose merged cell is not their last column, beside a row
        // wider than the grid: the rows are padded to its width.
        QTest::newRow("mescla vertical ao lado de linha mais larga")
            << tabela(3, "<w:tr>" + celula("", "a") + celula("<w:vMerge w:val=\"restart\"/>", "b") +
                             "</w:tr><w:tr>" + celula("", "c") + celula("<w:vMerge/>", "") + "</w:tr><w:tr>" +
                             celula("<w:gridSpan w:val=\"4\"/>", "d") + "</w:tr>");
        // Here the merge is in the last column of a grid of two, and only a later row, spanning
        // five columns, shows that the table is wider. The merged cell must not grow into the
        // added columns.
        QTest::newRow("mescla na última coluna, linha mais larga depois")
            << tabela(2, "<w:tr>" + celula("", "a") + celula("<w:vMerge w:val=\"restart\"/>", "b") +
                             "</w:tr><w:tr>" + celula("", "c") + celula("<w:vMerge/>", "") + "</w:tr><w:tr>" +
                             celula("<w:gridSpan w:val=\"5\"/>", "d") + "</w:tr>");
        // The wide row comes first and the merge runs over three rows, of which only the middle
        // one has a second cell. The rows therefore have different lengths beside the same merged
        // cell.
        QTest::newRow("mescla de três linhas, linha mais larga antes")
            << tabela(2, "<w:tr>" + celula("<w:gridSpan w:val=\"4\"/>", "a") + "</w:tr><w:tr>" +
                             celula("<w:vMerge w:val=\"restart\"/>", "b") + "</w:tr><w:tr>" +
                             celula("<w:vMerge/>", "") + celula("", "c") + "</w:tr><w:tr>" +
                             celula("<w:vMerge/>", "") + "</w:tr>");
    }
    // The handmade package is read once and written, and from then on nothing may change: the
    // first copy describes the same document, the second the same as the first, and writing again
    // gives the same bytes. A table that was padded or merged differently each time would drift
    // here.
    void pontoFixo() {
        QFETCH(QByteArray, conteudo);
        Documento original;
        QVERIFY(leDocx(original, pacote(corpo(conteudo))));
        const QByteArray primeira = gravaDocx(original);
        Documento lido;
        QVERIFY(leDocx(lido, primeira));
        QCOMPARE(descreve(lido), descreve(original));
        Documento relido;
        QVERIFY(leDocx(relido, gravaDocx(lido)));
        QCOMPARE(descreve(relido), descreve(lido));
        QCOMPARE(gravaDocx(lido), primeira);
    }

    // RTF's line spacing rules are DOCX's: \slN\slmult1 is w:line="N" of
    // w:lineRule "auto", \slN "atLeast" and \sl-N "exact"; read back, the
    // paragraph has the rule and the line height it had.
    void espacamentoDeLinha_data() {
        // With \slmult1 the number counts 240ths of a line, so 276 is 1.15 lines. Without it the
        // number is in twips: 276 is at least 13.8 points, and the negative -400 is exactly 20
        // points. In DOCX the sign is gone and lineRule tells the cases apart.
        QTest::addColumn<QByteArray>("espacamento");
        QTest::addColumn<QString>("spacing");
        QTest::newRow("simples") << QByteArray() << QString();
        QTest::newRow("multiplo") << QByteArray("\\sl276\\slmult1")
                                  << QStringLiteral("w:line=\"276\" w:lineRule=\"auto\"");
        QTest::newRow("pelo menos") << QByteArray("\\sl276")
                                    << QStringLiteral("w:line=\"276\" w:lineRule=\"atLeast\"");
        QTest::newRow("exato") << QByteArray("\\sl-400")
                               << QStringLiteral("w:line=\"400\" w:lineRule=\"exact\"");
    }
    void espacamentoDeLinha() {
        QFETCH(QByteArray, espacamento);
        QFETCH(QString, spacing);
        Documento original;
        QVERIFY(leRtf(original, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\pard" + espacamento +
                                    "\\f0\\fs24 um dois\\par}"));
        const QByteArray docx = gravaDocx(original);
        LeitorZip pacote;
        QString erro;
        QVERIFY2(pacote.abre(docx, &erro), qPrintable(erro));
        const QString xml =
            QString::fromUtf8(pacote.le(QStringLiteral("word/document.xml"), &erro).value_or(""));
        // Takes the first spacing element up to its closing bracket, so the attributes of other
        // elements cannot satisfy the check.
        const qsizetype inicio = xml.indexOf(QStringLiteral("<w:spacing"));
        const QString elemento = xml.mid(inicio, xml.indexOf(u'>', inicio) - inicio);
        // When no attribute is expected, the element must not mention a line height at all, as an
        // explicit value would turn the default into a setting.
        if (spacing.isEmpty())
            QVERIFY2(!elemento.contains(QStringLiteral("w:line")), qPrintable(elemento));
        else
            QVERIFY2(elemento.contains(spacing), qPrintable(elemento));
        Documento lido;
        QVERIFY(leDocx(lido, docx));
        const QTextBlockFormat antes = original.corpo()->begin().blockFormat();
        const QTextBlockFormat depois = lido.corpo()->begin().blockFormat();
        // The rule as stored and the height Qt works with are compared separately, because the
        // height also depends on the font: a rule kept correctly could still give another line.
        QCOMPARE(espacamentoDe(depois), espacamentoDe(antes));
        QCOMPARE(depois.lineHeightType(), antes.lineHeightType());
        QCOMPARE(depois.lineHeight(), antes.lineHeight());
    }

    // Widow and orphan control as each format says it: in RTF a paragraph
    // has it with \widctlpar, or \widowctrl for the whole document, and
    // none when nothing says; in DOCX a paragraph has it unless
    // w:widowControl turns it off. RTF and DOCX written keep it, the DOCX
    // writer saying so either way.
    void controleDeViuvas_data() {
        // Each row has two paragraphs and the control expected for them. In the last row the whole
        // document has it on and the second paragraph turns it off, so the paragraph's own word
        // must win.
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QList<bool>>("controle");
        QTest::newRow("nada") << QByteArray("\\pard um\\par\\pard dois\\par") << QList<bool>{false, false};
        QTest::newRow("widctlpar") << QByteArray("\\pard\\widctlpar um\\par\\pard dois\\par")
                                   << QList<bool>{true, false};
        QTest::newRow("widowctrl") << QByteArray("\\widowctrl\\pard um\\par\\pard\\nowidctlpar dois\\par")
                                   << QList<bool>{true, false};
    }
    void controleDeViuvas() {
        QFETCH(QByteArray, rtf);
        QFETCH(QList<bool>, controle);
        // Lists the setting paragraph by paragraph. Empty ones are left out by default, since the
        // \par after the last text opens one more paragraph that the expected lists do not count.
        const auto doCorpo = [](const Documento &documento, bool comVazios = false) {
            QList<bool> lista;
            for (QTextBlock bloco = documento.corpo()->begin(); bloco.isValid(); bloco = bloco.next())
                if (comVazios || !bloco.text().isEmpty())
                    lista << controlaViuvasEOrfas(bloco.blockFormat());
            return lista;
        };
        Documento original;
        QVERIFY(leRtf(original, "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}" + rtf + "}"));
        QCOMPARE(doCorpo(original), controle);
        // The same list must come back through RTF and through DOCX. Their defaults are opposite,
        // so a paragraph without the control is the hard case: RTF may stay silent about it, but
        // DOCX has to turn it off.
        Documento doRtf;
        QVERIFY(leRtf(doRtf, gravaRtf(original)));
        QCOMPARE(doCorpo(doRtf), controle);
        const QByteArray docx = gravaDocx(original);
        Documento doDocx;
        QVERIFY(leDocx(doDocx, docx));
        QCOMPARE(doCorpo(doDocx), controle);
        LeitorZip arquivo;
        QString erro;
        QVERIFY2(arquivo.abre(docx, &erro), qPrintable(erro));
        const QByteArray xml = arquivo.le(QStringLiteral("word/document.xml"), &erro).value_or("");
        // Every paragraph says it, the empty one at the end too.
        const QList<bool> todos = doCorpo(original, true);
        // The two spellings are counted apart: the bare element for on and the value 0 for off.
        // Together they must account for every paragraph, so none is left to the default of the
        // program that opens the file.
        QCOMPARE(xml.count("<w:widowControl/>"), qsizetype(todos.count(true)));
        QCOMPARE(xml.count("<w:widowControl w:val=\"0\"/>"), qsizetype(todos.count(false)));
    }
    // The first paragraph says nothing and has the control by DOCX's default. The second turns it
    // off with the word "false", where our writer uses 0, so both spellings have to be understood.
    void controleDeViuvasSemNadaNoDocx() {
        Documento lido;
        QVERIFY(leDocx(lido, pacote(corpo("<w:p><w:r><w:t>um</w:t></w:r></w:p>"
                                          "<w:p><w:pPr><w:widowControl w:val=\"false\"/></w:pPr>"
                                          "<w:r><w:t>dois</w:t></w:r></w:p>"))));
        QVERIFY(controlaViuvasEOrfas(lido.corpo()->begin().blockFormat()));
        QVERIFY(!controlaViuvasEOrfas(lido.corpo()->begin().next().blockFormat()));
    }

    // The documents of other word processors (read from their RTF) keep
    // what they hold through DOCX.
    void idaEVoltaDoCorpus_data() {
        QTest::addColumn<QString>("arquivo");
        QDirIterator it(dadoDeTeste(QStringLiteral("rtf/word-processors")), {QStringLiteral("*.rtf")},
                        QDir::Files);
        // The order in which a folder is listed is not fixed, so the paths are sorted to give the
        // rows the same order on every machine.
        QStringList arquivos;
        while (it.hasNext())
            arquivos << it.next();
        arquivos.sort();
        for (const QString &arquivo : arquivos)
            QTest::newRow(qPrintable(QFileInfo(arquivo).fileName())) << arquivo;
    }
    void idaEVoltaDoCorpus() {
        QFETCH(QString, arquivo);
        Documento original;
        QVERIFY(leRtf(original, leArquivo(arquivo)));
        // Brings the foreign file into the form our own writer and reader settle on, so that only
        // the way through DOCX is under test.
        original = normalizado(original);
        Documento lido;
        QVERIFY(leDocx(lido, gravaDocx(original)));
        // Both sides go through the same rounding of border widths. These files may hold widths
        // that are not whole eighths of a point, which DOCX cannot keep exactly.
        QCOMPARE(bordasEmOitavos(descreve(lido)), bordasEmOitavos(descreve(original)));
    }

    // python-docx reads our text, bold and italic runs, hidden text, table
    // cells, header, footer, page setup and pictures.
    void pythonDocx() {
        // Needs a tool outside the project, so the test is skipped where it is not installed.
        if (!temPythonDocx())
            QSKIP("python3-docx is not installed");
        const QString caminho = pasta_.filePath(QStringLiteral("laudo.docx"));
        QString erro;
        QVERIFY2(gravaArquivoDocx(laudoCompleto(), caminho, &erro), qPrintable(erro));
        // The script prints one JSON object. If it fails, executa returns nothing, the object is
        // empty and the first comparison below fails.
        const QJsonObject lido =
            QJsonDocument::fromJson(
                executa(python(), {QStringLiteral("-c"), QLatin1String(ScriptPythonDocx), caminho}))
                .object();
        QStringList paragrafos;
        for (const QJsonValue &p : lido.value(QLatin1String("paragrafos")).toArray())
            paragrafos << p.toString();
        QCOMPARE(paragrafos.value(0), QStringLiteral("*ULTRASSONOGRAFIA DE MAMAS*"));
        // Three runs in the script's marks: the label in bold, the text in italic and the hidden
        // tag in brackets. It shows that the hidden text is a run marked as hidden and not
        // ordinary text.
        QCOMPARE(paragrafos.value(1), QStringLiteral("*Motivo do exame: */rotina./[#nodulo_mamario]"));
        QCOMPARE(paragrafos.value(2),
                 QStringLiteral("Achado 1: pele e tecido adiposo subcutâneo de aspecto ecográfico "
                                "preservado; parênquima mamário fibroglandular sem nódulos "
                                "sólidos ou císticos, sem distorções arquiteturais."));
        // Searched for anywhere in the list, since its position depends on how many findings and
        // other paragraphs come before it.
        QVERIFY(
            paragrafos.contains(QStringLiteral("*CONCLUSÃO: *exame ultrassonográfico das mamas dentro dos "
                                               "padrões da normalidade.")));
        QVERIFY(paragrafos.contains(QStringLiteral("*BI-RADS: 1.*")));
        // python-docx leaves out runs inside links and special hyphens.
        QVERIFY2(std::any_of(paragrafos.cbegin(), paragrafos.cend(),
                             [](const QString &p) {
                                 // The 2 after "riscado" is the superscript, and the newline is
                                 // the line break U+2028. The link's word that stood between them
                                 // is missing here. Only the beginning is compared, as the text
                                 // after "com" starts with a special hyphen.
                                 return p.startsWith(
                                     QStringLiteral("Medida\t1,2 cm\tnota riscado2\nsegunda linha com"));
                             }),
                 qPrintable(paragrafos.join(u'|')));
        // The first table comes from the sample report, the second is the one with merged cells
        // that laudoCompleto adds.
        const QJsonArray tabelas = lido.value(QLatin1String("tabelas")).toArray();
        QCOMPARE(tabelas.size(), 2);
        QCOMPARE(tabelas.at(0).toArray().at(1).toArray().at(1).toString(), QStringLiteral("1,2 x 0,8 cm"));
        // Merged cells repeat their text in every grid cell they cover.
        const QJsonArray mesclada = tabelas.at(1).toArray();
        QCOMPARE(mesclada.at(0).toArray().at(0).toString(), QStringLiteral("c00"));
        QCOMPARE(mesclada.at(0).toArray().at(1).toString(), QStringLiteral("c00"));
        // Position 2,2 is the lower half of the cell that starts at 1,2, so it shows that cell's
        // text. Position 2,0 below is an ordinary cell and keeps its own.
        QCOMPARE(mesclada.at(2).toArray().at(2).toString(), QStringLiteral("c12"));
        QCOMPARE(mesclada.at(2).toArray().at(0).toString(), QStringLiteral("c20"));
        QCOMPARE(lido.value(QLatin1String("cabecalho")).toArray().at(0).toString(),
                 QStringLiteral("Clínica Imagem da Mama"));
        QCOMPARE(lido.value(QLatin1String("rodape")).toArray().at(0).toString(),
                 QStringLiteral("Página 1 de 1"));
        // In the order the script prints: paper width and height, then the left, right, top and
        // bottom margins, then the distances of header and footer. python-docx gives lengths in
        // EMU; 914400 of them and 1440 twips both make an inch, so the script divides by 635.
        QCOMPARE(lido.value(QLatin1String("pagina")).toArray(),
                 QJsonArray({11906, 16838, 1417, 1417, 1417, 1417, 709, 709}));
        QCOMPARE(lido.value(QLatin1String("figuras")).toInt(), 1);
    }

    // pandoc reads our DOCX with our text and our bold and italic runs.
    void nossoDocxNoPandoc() {
        // The same file is checked in two ways: letter by letter with weight and slant, and as
        // plain words including those in the table.
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            QSKIP("pandoc is not installed");
        // pandoc's DOCX reader shows hidden text: the report without it.
        Documento documento = normalizado(LaudoDeTeste::laudo(3));
        // Hidden text is a single object character in the body, so finding that character selects
        // all of it. It is removed before writing, so neither side of the comparison has it.
        const QTextCursor oculto = documento.corpo()->find(QString(QChar::ObjectReplacementCharacter));
        QTextCursor(oculto).removeSelectedText();
        const QByteArray docx = gravaDocx(documento);
        QCOMPARE(mostra(letrasDoPandoc(docx, QStringLiteral("docx"))),
                 mostra(letrasDoDocumento(documento.corpo(), LeituraDoDocx)));
        const QString simples =
            QString::fromUtf8(executa(QStringLiteral("pandoc"),
                                      {QStringLiteral("-f"), QStringLiteral("docx"), QStringLiteral("-t"),
                                       QStringLiteral("plain"), QStringLiteral("--wrap=none")},
                                      docx));
        // pandoc draws tables in plain text with bars, pluses and dashes. Splitting at these and
        // at white space leaves only the words. Our text is split by the same rule, so a word with
        // a hyphen such as BI-RADS falls into the same two parts on both sides.
        QStringList deles =
            simples.split(QRegularExpression(QStringLiteral("[\\s|+-]+")), Qt::SkipEmptyParts);
        QStringList nossas = textoSimples(documento).split(QRegularExpression(QStringLiteral("[\\s|+-]+")),
                                                           Qt::SkipEmptyParts);
        QCOMPARE(deles, nossas);
    }

    // Our reader reads the DOCX pandoc writes: the same text, bold and
    // italic as pandoc itself reads there, and its table.
    void docxDoPandocNoNossoLeitor() {
        if (QStandardPaths::findExecutable(QStringLiteral("pandoc")).isEmpty())
            QSKIP("pandoc is not installed");
        // A small sample of what pandoc writes in its own way: a heading, bold and italic alone
        // and together, letters outside ASCII, a link, code, a list, a table and a quotation.
        const QByteArray markdown =
            QStringLiteral("# Laudo de ultrassonografia\n\n"
                           "Parágrafo com **negrito**, *itálico* e ***ambos***; ação, € e →.\n\n"
                           "Segundo parágrafo com [um vínculo](http://exemplo.com) e `código`.\n\n"
                           "- item um\n- item **dois**\n\n"
                           "| Achado | Lado |\n|---|---|\n| **Cisto** | direita |\n"
                           "| *Nódulo* | esquerda |\n\n> citação final\n")
                .toUtf8();
        const QString caminho = pasta_.filePath(QStringLiteral("pandoc.docx"));
        // The Markdown goes in through standard input, but the DOCX goes to a file, so the
        // returned output is of no interest. A failed run shows in the check on the file below.
        executa(QStringLiteral("pandoc"),
                {QStringLiteral("-f"), QStringLiteral("markdown"), QStringLiteral("-t"),
                 QStringLiteral("docx"), QStringLiteral("-o"), caminho},
                markdown);
        const QByteArray docx = leArquivo(caminho);
        QVERIFY(pareceDocx(docx));
        Documento documento;
        const ResultadoDaLeitura resultado = leDocx(documento, docx);
        QVERIFY2(resultado.ok, qPrintable(resultado.erro));
        // Both readers get the same file, so pandoc's reading of it is the measure for ours, not
        // the Markdown it was made from.
        QCOMPARE(mostra(letrasDoDocumento(documento.corpo(), LeituraDoDocx)),
                 mostra(letrasDoPandoc(docx, QStringLiteral("docx"))));
        QTextTable *tabela = primeiraTabela(documento.corpo());
        QVERIFY(tabela);
        // The heading row counts as a row, so there are three, and row 2 is the second one below
        // the heading.
        QCOMPARE(tabela->rows(), 3);
        QCOMPARE(textoDaCelula(tabela, 2, 0), QStringLiteral("Nódulo"));
        QCOMPARE(formatoDe(documento.corpo(), QStringLiteral("um vínculo")).anchorHref(),
                 QStringLiteral("http://exemplo.com"));
        // The list marks must be part of the text: a bullet and a tab before each item.
        QVERIFY(textoSimples(documento).contains(QStringLiteral("\u2022\titem um\n\u2022\titem dois")));
    }

    // What word processors write that ours does not: styles, theme fonts,
    // simple and complex fields, highlight, page breaks, gridSpan without a
    // grid, vertical merges, units.
    void formasDeOutrosProgramas() {
        // Covers inheritance. Normal is justified, and Titulo builds on it but centres, is bold
        // and has 28 half points, which is 14 points. Text without a size gets 11 points from the
        // defaults, whose font is named only through the theme. The table style gives a top border
        // and red lines between the rows.
        const QByteArray estilos =
            "<?xml version=\"1.0\"?><w:styles "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:docDefaults><w:rPrDefault><w:rPr><w:rFonts w:asciiTheme=\"minorHAnsi\"/><w:sz "
            "w:val=\"22\"/></w:rPr>"
            "</w:rPrDefault></w:docDefaults>"
            "<w:style w:type=\"paragraph\" w:default=\"1\" w:styleId=\"Normal\"><w:pPr><w:jc "
            "w:val=\"both\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Titulo\"><w:basedOn w:val=\"Normal\"/><w:pPr><w:jc "
            "w:val=\"center\"/>"
            "</w:pPr><w:rPr><w:b/><w:sz w:val=\"28\"/></w:rPr></w:style>"
            "<w:style w:type=\"character\" w:styleId=\"Enfase\"><w:rPr><w:i/></w:rPr></w:style>"
            "<w:style w:type=\"table\" w:styleId=\"Grade\"><w:tblPr><w:tblBorders><w:top w:val=\"single\" "
            "w:sz=\"4\"/>"
            "<w:insideH w:val=\"single\" w:sz=\"8\" w:color=\"FF0000\"/></w:tblBorders></w:tblPr></w:style>"
            "</w:styles>";
        // The defaults ask for the minor font of the theme, so the text must come out in Calibri
        // and not in Cambria, the major one.
        const QByteArray tema =
            "<?xml version=\"1.0\"?><a:theme "
            "xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\">"
            "<a:themeElements><a:fontScheme><a:majorFont><a:latin typeface=\"Cambria\"/></a:majorFont>"
            "<a:minorFont><a:latin "
            "typeface=\"Calibri\"/></a:minorFont></a:fontScheme></a:themeElements></a:theme>";
        // The document finds styles and theme through these entries. The last one gives a picture
        // a target outside the package; no picture may come of it, and the expected description
        // below has none.
        const QByteArray relacoes = "<Relationship Id=\"e\" Type=\"" + tipoDeRelacao("styles").toUtf8() +
                                    "\" Target=\"styles.xml\"/>"
                                    "<Relationship Id=\"t\" Type=\"" +
                                    tipoDeRelacao("theme").toUtf8() +
                                    "\" Target=\"theme/theme1.xml\"/>"
                                    "<Relationship Id=\"l\" Type=\"" +
                                    tipoDeRelacao("hyperlink").toUtf8() +
                                    "\" Target=\"http://exemplo.com\" TargetMode=\"External\"/>"
                                    "<Relationship Id=\"x\" Type=\"" +
                                    tipoDeRelacao("image").toUtf8() + "\" Target=\"../../../etc/passwd\"/>";
        // Among the content are text marked as inserted, which stays, and as deleted, which goes,
        // a page break in the middle of a paragraph, a field in the short form and one in the long
        // form, a table without a grid, and margins given in other units or with a minus sign.
        const QByteArray conteudo = corpo(
            "<w:p><w:pPr><w:pStyle w:val=\"Titulo\"/></w:pPr><w:r><w:t>TÍTULO</w:t></w:r></w:p>"
            "<w:p><w:r><w:t xml:space=\"preserve\">Texto </w:t></w:r><w:r><w:rPr><w:rStyle w:val=\"Enfase\"/>"
            "<w:highlight w:val=\"yellow\"/></w:rPr><w:t>realçado</w:t></w:r><w:proofErr "
            "w:type=\"spellStart\"/>"
            "<w:ins><w:r><w:t xml:space=\"preserve\"> "
            "inserido</w:t></w:r></w:ins><w:del><w:r><w:delText>apagado"
            "</w:delText></w:r></w:del><w:hyperlink r:id=\"l\"><w:r><w:t xml:space=\"preserve\"> "
            "vínculo</w:t></w:r>"
            "</w:hyperlink><w:r><w:br w:type=\"page\"/><w:t>Na página dois</w:t></w:r></w:p>"
            "<w:p><w:r><w:t xml:space=\"preserve\">Folha </w:t></w:r><w:fldSimple w:instr=\" PAGE "
            "\"><w:r><w:rPr><w:b/>"
            "</w:rPr><w:t>9</w:t></w:r></w:fldSimple><w:r><w:t xml:space=\"preserve\"> de </w:t></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r><w:r><w:instrText>NUMPAGES \\* "
            "MERGEFORMAT</w:instrText></w:r>"
            "<w:r><w:fldChar w:fldCharType=\"separate\"/></w:r><w:r><w:t>7</w:t></w:r><w:r><w:fldChar "
            "w:fldCharType=\"end\"/></w:r><w:r><w:drawing><wp:inline><wp:extent cx=\"10\" cy=\"10\"/><a:blip "
            "r:embed=\"x\"/></wp:inline></w:drawing></w:r></w:p>"
            "<w:tbl><w:tblPr><w:tblStyle w:val=\"Grade\"/></w:tblPr>"
            "<w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:tcW w:w=\"2880\" "
            "w:type=\"dxa\"/></w:tcPr><w:p><w:r><w:t>A"
            "</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:vMerge "
            "w:val=\"restart\"/></w:tcPr><w:p><w:r><w:t>B</w:t></w:r></w:p>"
            "</w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>C</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>D</"
            "w:t></w:r>"
            "</w:p></w:tc><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p><w:r><w:t>sumido</w:t></w:r></w:p></w:tc></"
            "w:tr></w:tbl>"
            "<w:p/><w:sectPr><w:pgSz w:w=\"12240\" w:h=\"15840\"/><w:pgMar w:top=\"-1440\" w:right=\"2cm\" "
            "w:bottom=\"1440\" w:left=\"1in\" w:header=\"720\" w:footer=\"720\"/></w:sectPr>");
        Documento documento;
        const ResultadoDaLeitura resultado =
            leDocx(documento, pacote(conteudo,
                                     {{QStringLiteral("word/styles.xml"), estilos},
                                      {QStringLiteral("word/theme/theme1.xml"), tema}},
                                     relacoes));
        QVERIFY2(resultado.ok, qPrintable(resultado.erro));
        const QString descricao = descreve(documento);
        // The margins show the conversions: 1in is 1440 twips, 2cm is 1133.9 and rounds to 1134,
        // and -1440 at the top counts as 1440. Borders of 4 and 8 eighths of a point are 10 and 20
        // twips. The cell of 2880 twips over two columns gives 1440 to each. The fields hold the
        // stored results 9 and 7 no longer, and "sumido", in the continued part of a vertical
        // merge, is gone.
        const QString esperado = QStringLiteral(
            "PAGINA 12240 15840 1440 1134 1440 1440 720 720\nCABECALHO\n\nRODAPE\n\nCORPO\n"
            "P[C] mark{Calibri,14,b} {Calibri,14,b}TÍTULO\n"
            "P[J] mark{Calibri,11} {Calibri,11}Texto {Calibri,11,i,bg#ffff00}realçado{Calibri,11} inserido"
            "{Calibri,11,link=http://exemplo.com} vínculo\n"
            "P[J,pagina] mark{Calibri,11} {Calibri,11}Na página dois\n"
            "P[J] mark{Calibri,11} {Calibri,11}Folha (campo 1 {Calibri,11,b}){Calibri,11} de (campo 2 "
            "{Calibri,11})\n"
            "TABELA 2x3 larguras[1:1440 1:1440 1:1440] gap0 alinhaL\n"
            "  CELULA 0,0 span1x2 10#000000 - 20#ff0000 -\n"
            "    P[J] mark{Calibri,11} {Calibri,11}A\n"
            "  CELULA 0,2 span2x1 10#000000 - 20#ff0000 -\n"
            "    P[J] mark{Calibri,11} {Calibri,11}B\n"
            "  CELULA 1,0 span1x1 20#ff0000 - - -\n"
            "    P[J] mark{Calibri,11} {Calibri,11}C\n"
            "  CELULA 1,1 span1x1 20#ff0000 - - -\n"
            "    P[J] mark{Calibri,11} {Calibri,11}D\n"
            "P[J] mark{Calibri,11} ");
        // Compared as lists of lines, so a failure names the first line that differs and does not
        // print two long texts.
        QCOMPARE(descricao.split(u'\n'), esperado.split(u'\n'));
    }

    // Numbered and bulleted paragraphs keep their marks as text.
    void listas() {
        // List 5 has two levels, numbers and then letters, and the second level's pattern also
        // uses the first level's number. List 6 has a bullet from the private use range, which
        // must become the ordinary bullet U+2022.
        const QByteArray numeracao =
            "<?xml version=\"1.0\"?><w:numbering "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
            "<w:abstractNum w:abstractNumId=\"1\"><w:lvl w:ilvl=\"0\"><w:start w:val=\"1\"/><w:numFmt "
            "w:val=\"decimal\"/><w:lvlText w:val=\"%1.\"/><w:pPr><w:ind w:left=\"720\" "
            "w:hanging=\"360\"/></w:pPr>"
            "</w:lvl><w:lvl w:ilvl=\"1\"><w:numFmt w:val=\"lowerLetter\"/><w:lvlText "
            "w:val=\"%1.%2)\"/></w:lvl>"
            "</w:abstractNum><w:abstractNum w:abstractNumId=\"2\"><w:lvl w:ilvl=\"0\"><w:numFmt "
            "w:val=\"bullet\"/>"
            "<w:lvlText w:val=\"\xef\x82\xb7\"/></w:lvl></w:abstractNum>"
            "<w:num w:numId=\"5\"><w:abstractNumId w:val=\"1\"/></w:num>"
            "<w:num w:numId=\"6\"><w:abstractNumId w:val=\"2\"/></w:num></w:numbering>";
        // Builds a paragraph that belongs to a list only through its properties; the mark itself
        // is not in the text and has to be worked out by the reader.
        const auto item = [](int lista, int nivel, const char *texto) {
            return QByteArray("<w:p><w:pPr><w:numPr><w:ilvl w:val=\"") + QByteArray::number(nivel) +
                   "\"/><w:numId w:val=\"" + QByteArray::number(lista) + "\"/></w:numPr></w:pPr><w:r><w:t>" +
                   texto + "</w:t></w:r></w:p>";
        };
        Documento documento;
        QVERIFY(
            leDocx(documento, pacote(corpo(item(5, 0, "um") + item(5, 1, "a") + item(5, 1, "b") +
                                           item(5, 0, "dois") + item(6, 0, "ponto")),
                                     {{QStringLiteral("word/numbering.xml"), numeracao}},
                                     "<Relationship Id=\"n\" Type=\"" + tipoDeRelacao("numbering").toUtf8() +
                                         "\" Target=\"numbering.xml\"/>")));
        // The counters run per level. After "1." the inner items become "1.a)" and "1.b)", and
        // back on the outer level the count goes on with "2.". A tab separates the mark from the
        // text.
        QCOMPARE(textoSimples(documento),
                 QStringLiteral("1.\tum\n1.a)\ta\n1.b)\tb\n2.\tdois\n\u2022\tponto"));
        // The indent comes from the list level and not from the paragraph: 720 twips are 48
        // pixels, and the hanging 360 becomes a first line indent of -24 pixels.
        QCOMPARE(documento.corpo()->begin().blockFormat().leftMargin(), twipsParaPixels(720));
        QCOMPARE(documento.corpo()->begin().blockFormat().textIndent(), twipsParaPixels(-360));
    }

    // Hostile or broken packages: an error, never a crash, and the document
    // as it was.
    void pacotesRuins_data() {
        QTest::addColumn<QByteArray>("docx");
        QTest::newRow("vazio") << QByteArray();
        // Begins like a ZIP archive but has no directory, so looking at the first bytes is not
        // enough to accept it.
        QTest::newRow("não é ZIP") << QByteArray("PK\x03\x04 nada disso é um pacote");
        QTest::newRow("sem documento") << criaZip({{QStringLiteral("outra.xml"), "<a/>"}});
        // The fragment leaves its elements open, so the closing tags that corpo adds no longer
        // match.
        QTest::newRow("XML quebrado") << pacote(corpo("<w:p><w:r><w:t>sem fim"));
        // Expanded, the text would have only 60 characters, six times ten. It is refused all the
        // same, so the refusal does not depend on how large the expansion gets.
        QTest::newRow("entidades") << pacote(
            "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b "
            "\"&a;&a;&a;&a;&a;&a;\">]>"
            "<w:document "
            "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body><w:p><w:r>"
            "<w:t>&b;</w:t></w:r></w:p></w:body></w:document>");
        // Well formed, with 300 pairs of elements one inside the other. The reader has to stop at
        // some depth and report it before the nesting can exhaust the stack.
        QTest::newRow("aninhamento") << pacote(corpo(QByteArray("<w:sdt><w:sdtContent>").repeated(300) +
                                                     QByteArray("</w:sdtContent></w:sdt>").repeated(300)));
        // Also well formed, but one run of text has 70 MiB, so the document part is refused for
        // its size alone.
        QTest::newRow("bomba") << pacote(
            corpo("<w:p><w:r><w:t>" + QByteArray(70 * 1024 * 1024, 'a') + "</w:t></w:r></w:p>"));
        const QByteArray inteiro = gravaDocx(LaudoDeTeste::laudo(1));
        // A ZIP archive has its directory at the end, so the first half of a good file has lost
        // it.
        QTest::newRow("truncado") << inteiro.left(inteiro.size() / 2);
        // The document refers to a header whose part is not in the package. That counts as an
        // error, not as a report without a header.
        QTest::newRow("cabeçalho ausente") << pacote(
            corpo("<w:p/><w:sectPr><w:headerReference w:type=\"default\" r:id=\"h\"/></w:sectPr>"), {},
            "<Relationship Id=\"h\" Type=\"" + tipoDeRelacao("header").toUtf8() +
                "\" Target=\"header1.xml\"/>");
    }
    // Starts with a document that has content, so that the last comparison means something: a
    // reading that fails halfway must not have cleared or changed it.
    void pacotesRuins() {
        QFETCH(QByteArray, docx);
        Documento documento = LaudoDeTeste::laudo(1);
        const QString antes = descreve(documento);
        const ResultadoDaLeitura resultado = leDocx(documento, docx);
        QVERIFY(!resultado.ok);
        QVERIFY(!resultado.erro.isEmpty());
        QCOMPARE(descreve(documento), antes);
    }

    // Damage the reader gets over: odd values, pictures it cannot read.
    void conteudoEstranho_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<QString>("texto");
        // A thousand cells that each claim 99999 columns. The reader has to limit the table rather
        // than create a grid of that size, and still keep the text of the first cell.
        QTest::newRow("mil colunas") << corpo(
                                            "<w:tbl><w:tr>" +
                                            QByteArray("<w:tc><w:tcPr><w:gridSpan w:val=\"99999\"/></w:tcPr>"
                                                       "<w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc>")
                                                .repeated(1000) +
                                            "</w:tr></w:tbl>")
                                     << QStringLiteral("x");
        // A cell continues a vertical merge that no row above has begun. It has to be read as an
        // empty cell, which gives the empty line before "fim".
        QTest::newRow("continuação sem início")
            << corpo("<w:tbl><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc>"
                     "</w:tr></w:tbl><w:p><w:r><w:t>fim</w:t></w:r></w:p>")
            << QStringLiteral("\nfim");
        // Values that are too large, negative, not numbers or zero, in indents, spacing, font size
        // and paper. They may be ignored or limited, but the text must arrive.
        QTest::newRow("números absurdos")
            << corpo("<w:p><w:pPr><w:ind w:left=\"99999999999\"/><w:spacing w:line=\"-5\" "
                     "w:before=\"abc\"/></w:pPr><w:r><w:rPr><w:sz w:val=\"-3\"/></w:rPr>"
                     "<w:t>ok</w:t></w:r></w:p><w:sectPr><w:pgSz w:w=\"0\" w:h=\"9e99\"/>"
                     "</w:sectPr>")
            << QStringLiteral("ok");
        // 101 fields begin and none ends, so the reader reaches the end of the document still
        // inside them and must finish without an error.
        QTest::newRow("campos sem fim")
            << corpo("<w:p><w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>" +
                     QByteArray("<w:r><w:fldChar w:fldCharType=\"begin\"/></w:r>").repeated(100) +
                     "<w:r><w:t>x</w:t></w:r></w:p><w:p><w:r><w:t>depois</w:t></w:r></w:p>")
            << QString();
        // The relation and the part exist, but the bytes are no PNG. The picture is dropped and
        // the text beside it stays.
        QTest::newRow("figura que não é figura")
            << corpo("<w:p><w:r><w:t>a</w:t><w:drawing><a:blip r:embed=\"x\"/></w:drawing></w:r></w:p>")
            << QStringLiteral("a");
    }
    void conteudoEstranho() {
        QFETCH(QByteArray, conteudo);
        QFETCH(QString, texto);
        Documento documento;
        const ResultadoDaLeitura resultado =
            leDocx(documento, pacote(conteudo, {{QStringLiteral("word/media/x.png"), "não é PNG"}},
                                     "<Relationship Id=\"x\" Type=\"" + tipoDeRelacao("image").toUtf8() +
                                         "\" Target=\"media/x.png\"/>"));
        // Unlike the packages above, these must be read successfully.
        QVERIFY2(resultado.ok, qPrintable(resultado.erro));
        // Tabs are taken out first, as the number of empty cells beside the text depends on how
        // far the reader limits the table.
        QVERIFY2(textoSimples(documento).remove(u'\t').startsWith(texto),
                 qPrintable(textoSimples(documento)));
        // What was read must also be in a state the writer can handle, so odd values may not be
        // left in the document where they would make the next save fail.
        QVERIFY(!gravaDocx(documento).isEmpty());
    }

    // A failed write leaves the earlier file as it was.
    void gravacaoAtomica() {
        // Puts a file with other content in place, so the later write has something to replace.
        const QString caminho = pasta_.filePath(QStringLiteral("antigo.docx"));
        gravaArquivo(caminho, "antigo");
        QString erro;
        // The folder "nao" does not exist, so the file cannot be created. The function has to
        // return false and give a reason.
        QVERIFY(!gravaArquivoDocx(LaudoDeTeste::laudo(1), pasta_.filePath(QStringLiteral("nao/existe.docx")),
                                  &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY(gravaArquivoDocx(LaudoDeTeste::laudo(1), caminho, &erro));
        Documento lido;
        // Reading the file back proves that the report has taken the place of the old content
        // completely; a leftover of it would not be a valid package.
        QVERIFY(leArquivoDocx(lido, caminho));
        QVERIFY(textoSimples(lido).startsWith(
            QStringLiteral("ULTRASSONOGRAFIA DE MAMAS\nMotivo do exame: rotina.")));
        // A missing file is reported through the result, just like one that cannot be understood.
        QVERIFY(!leArquivoDocx(lido, pasta_.filePath(QStringLiteral("nenhum.docx"))));
    }
};

// Creates the application object first, which text layout and images need, and then runs the
// slots. The moc output for the class above has to be compiled together with this source.
QTEST_MAIN(TstDocx)
#include "tst_docx.moc"
