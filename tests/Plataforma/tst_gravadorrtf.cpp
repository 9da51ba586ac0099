/*
 * Checks the RTF writer mostly by closing the circle: a document built in code or read from a
 * short RTF string goes through gravaRtf(), comes back through releitura(), and the two are
 * compared as text descriptions, formats, picture bytes or table edges. Where the reader could
 * hide a mistake of the writer, the written bytes are searched directly. Writing what was read
 * back must also give the same bytes again. DOCX takes part for tables alone. The tests share
 * helpers but no state, since each builds its own documents.
 */
#include "AuxiliaresDeDocumento.h"
#include "comum/AmbienteDeTeste.h"

#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorDocx.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/RtfTipos.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTextTable>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;

namespace {

// Encodes a picture of one colour in memory. It sets no resolution, since insereFigura() is given
// the size on the page apart from the pixels.
QByteArray figura(const char *formato, QSize tamanho, QColor cor) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes;
}

QTextCharFormat fonte(const QString &familia, double pontos) {
    QTextCharFormat formato;
    formato.setFontFamilies({familia});
    formato.setFontPointSize(pontos);
    return formato;
}

// Lengths in whole twips, as RTF keeps them.
double px(int twips) {
    return twipsParaPixels(twips);
}

// A document with everything the report document holds.
Documento documentoCompleto() {
    Documento documento;
    // All eight numbers differ, so a writer or reader that mixes up two of them is caught. The
    // sheet is 8.5 by 11 inches, not the A4 that a new page set-up has.
    documento.pagina = {12240, 15840, 1800, 1700, 1440, 1400, 700, 650};
    const QTextCharFormat base = fonte(QStringLiteral("Calibri"), 12);

    QTextCursor cabecalho(documento.cabecalho());
    QTextBlockFormat centro;
    centro.setAlignment(Qt::AlignHCenter);
    cabecalho.setBlockFormat(centro);
    // The paragraph mark has a format of its own, apart from the text's; left unset, it would stay
    // at the document's default font.
    cabecalho.setBlockCharFormat(base);
    QTextCharFormat negrito = base;
    negrito.setFontWeight(QFont::Bold);
    cabecalho.insertText(QStringLiteral("Clínica São José"), negrito);
    insereLinhaHorizontal(cabecalho, QColor(128, 128, 128));

    QTextCursor rodape(documento.rodape());
    QTextBlockFormat direita;
    direita.setAlignment(Qt::AlignRight);
    rodape.setBlockFormat(direita);
    rodape.setBlockCharFormat(fonte(QStringLiteral("Arial"), 9));
    rodape.insertText(QStringLiteral("pág. "), fonte(QStringLiteral("Arial"), 9));
    // The fields stand in the text as characters; idaEVolta() expects both to read as 1 in the
    // plain text.
    insereCampo(rodape, TipoDeCampo::Pagina, fonte(QStringLiteral("Arial"), 9));
    rodape.insertText(QStringLiteral(" de "), fonte(QStringLiteral("Arial"), 9));
    insereCampo(rodape, TipoDeCampo::TotalDePaginas, fonte(QStringLiteral("Arial"), 9));

    QTextCursor c(documento.corpo());
    QTextCharFormat titulo = fonte(QStringLiteral("Cambria"), 14);
    titulo.setFontWeight(QFont::Bold);
    titulo.setForeground(QColor(31, 73, 125));
    titulo.setFontUnderline(true);
    c.setBlockFormat(centro);
    c.setBlockCharFormat(titulo);
    c.insertText(QStringLiteral("ULTRASSONOGRAFIA DE MAMAS"), titulo);

    QTextBlockFormat corpo;
    corpo.setAlignment(Qt::AlignJustify);
    // 115 percent is what RTF writes as \sl276\slmult1, since 276 / 240 = 1.15. With the minimum
    // and the fixed height further down, the document holds all three kinds of line spacing.
    corpo.setLineHeight(115, QTextBlockFormat::ProportionalHeight);
    corpo.setLeftMargin(px(720));
    corpo.setRightMargin(px(360));
    // A hanging indent: the first line starts 360 twips to the left of the 720-twip margin, so 360
    // from the edge of the text area.
    corpo.setTextIndent(px(-360));
    corpo.setTopMargin(px(120));
    corpo.setBottomMargin(px(240));
    corpo.setTabPositions({QTextOption::Tab(px(1440), QTextOption::LeftTab),
                           QTextOption::Tab(px(2880), QTextOption::CenterTab),
                           QTextOption::Tab(px(5760), QTextOption::RightTab)});
    c.insertBlock(corpo, base);
    c.insertText(QStringLiteral("Normal, "), base);
    QTextCharFormat f = base;
    f.setFontItalic(true);
    c.insertText(QStringLiteral("itálico, "), f);
    // Going back to the base format before each run keeps the attributes from piling up, so a lost
    // one shows in its own run.
    f = base;
    f.setFontStrikeOut(true);
    c.insertText(QStringLiteral("tachado"), f);
    f = base;
    f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText(QStringLiteral("2"), f);
    f = base;
    f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    c.insertText(QStringLiteral("i"), f);
    f = base;
    f.setBackground(QColor(255, 255, 0));
    f.setForeground(QColor(192, 0, 0));
    c.insertText(QStringLiteral(" realce"), f);
    f = base;
    f.setUnderlineStyle(QTextCharFormat::DotLine);
    f.setFontCapitalization(QFont::SmallCaps);
    c.insertText(QStringLiteral(" versalete"), f);
    f = base;
    f.setAnchor(true);
    // The address holds an ampersand and letters outside ASCII, which the writer has to encode
    // inside the field's instruction.
    f.setAnchorHref(QStringLiteral("http://exemplo.com.br/laudo?a=1&b=ção"));
    c.insertText(QStringLiteral(" vínculo"), f);
    insereTextoOculto(c, QStringLiteral(" #nodulo_mamario #cisto_mamario"), base);
    // The difficult characters together: tab, hard space, a line break within the paragraph, the
    // braces and backslash that RTF uses for itself, the euro that has a byte in the Windows code
    // page, and an arrow, an emoji and Greek letters that need Unicode escapes.
    c.insertText(QStringLiteral("\tcom\u00A0tab e quebra") + QChar(QChar::LineSeparator) +
                     QStringLiteral("{chaves} \\barra\\ € → 😊 αβγ"),
                 base);

    QTextBlockFormat pagina;
    pagina.setAlignment(Qt::AlignLeft);
    pagina.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    pagina.setLineHeight(px(300), QTextBlockFormat::MinimumHeight);
    c.insertBlock(pagina, base);
    c.insertText(QStringLiteral("Nova página"), base);

    QTextBlockFormat exata;
    exata.setLineHeight(px(280), QTextBlockFormat::FixedHeight);
    c.insertBlock(exata, fonte(QStringLiteral("Calibri"), 14)); // an empty line of 14 points
    c.insertBlock(QTextBlockFormat(), base);

    QTextTableFormat formatoDaTabela;
    // The table itself draws no border; the lines come from the cell formats set in the loop.
    formatoDaTabela.setBorder(0);
    formatoDaTabela.setCellSpacing(0);
    formatoDaTabela.setCellPadding(px(108));
    formatoDaTabela.setBorderCollapse(true);
    formatoDaTabela.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, px(1980)),
                                               QTextLength(QTextLength::FixedLength, px(3000)),
                                               QTextLength(QTextLength::FixedLength, px(3502))});
    QTextTable *tabela = c.insertTable(3, 3, formatoDaTabela);
    for (int l = 0; l < 3; ++l)
        for (int col = 0; col < 3; ++col) {
            // Merging moves the contents of the joined cells into one, so text placed here would
            // end up as an extra paragraph in the merged cell.
            if ((l == 1 && col == 0) || (l == 2 && col == 2))
                continue; // covered by the merges below
            QTextTableCell celula = tabela->cellAt(l, col);
            QTextCursor dentro = celula.firstCursorPosition();
            dentro.setBlockCharFormat(base);
            QTextCharFormat texto = base;
            if (col == 0)
                texto.setFontWeight(QFont::Bold);
            dentro.insertText(QStringLiteral("L%1C%2").arg(l).arg(col), texto);
            // The last row gets a second paragraph with another alignment, so that cells with more
            // than one paragraph are tested too.
            if (l == 2) {
                QTextBlockFormat segundo;
                segundo.setAlignment(Qt::AlignRight);
                dentro.insertBlock(segundo, base);
                dentro.insertText(QStringLiteral("segunda linha"), base);
            }
            // The cell's format shares its first character with the first
            // paragraph's mark: lay it over the mark.
            QTextCharFormat formatoDaCelula = celula.format();
            QTextTableCellFormat fc;
            fc.setBottomBorder(px(15));
            fc.setBottomBorderBrush(QColor(0, 0, 0));
            fc.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            // Only the middle cell has shading and centred content, so a format written to the
            // wrong cell shows up.
            if (l == 1 && col == 1) {
                fc.setBackground(QColor(230, 230, 230));
                fc.setVerticalAlignment(QTextCharFormat::AlignMiddle);
            }
            formatoDaCelula.merge(fc);
            celula.setFormat(formatoDaCelula);
        }
    // The arguments are row, column, number of rows and number of columns. This joins the first
    // two cells of the first column downwards; the next call joins the last two cells of the
    // bottom row sideways.
    tabela->mergeCells(0, 0, 2, 1);
    tabela->mergeCells(2, 1, 1, 2);
    c = tabela->lastCursorPosition();
    // From the last cell the next block is the paragraph after the table, where the text goes on.
    c.movePosition(QTextCursor::NextBlock);
    c.setBlockFormat(corpo);
    c.setBlockCharFormat(base);
    // Shown at 1200 by 900 twips although it has only 8 by 6 pixels, so the size on the page
    // cannot be taken from the pixels. figurasGuardamOsBytes() relies on the order PNG, JPEG, BMP.
    insereFigura(c, figura("PNG", {8, 6}, Qt::red), QSizeF(px(1200), px(900)));
    c.insertText(QStringLiteral(" e "), base);
    insereFigura(c, figura("JPEG", {10, 10}, Qt::blue), QSizeF(px(600), px(600)));
    insereFigura(c, figura("BMP", {3, 3}, Qt::green), QSizeF(px(300), px(300)));
    c.insertBlock(QTextBlockFormat(), base);
    c.insertText(QStringLiteral("Fim."), base);
    return documento;
}

// The right edge (twips) of each cell of each row of the body's first table,
// cells where a row has none left out.
QList<QList<int>> limitesDasLinhas(const Documento &documento) {
    // Stays empty when the body has no table, so a comparison with the expected edges fails
    // instead of crashing.
    QList<QList<int>> linhas;
    QTextTable *tabela = primeiraTabela(documento.corpo());
    if (!tabela)
        return linhas;
    // Right edge of each grid column, found by adding up the widths: columns of 3000, 1500, 1500
    // and 3000 give 3000, 4500, 6000 and 9000.
    QList<int> bordas;
    int borda = 0;
    for (const QTextLength &largura : tabela->format().columnWidthConstraints())
        bordas << (borda += twips(largura.rawValue()));
    for (int l = 0; l < tabela->rows(); ++l) {
        QList<int> daLinha;
        for (int c = 0; c < tabela->columns();) {
            const QTextTableCell celula = tabela->cellAt(l, c);
            // Jumps past all the columns the cell covers, which is why the loop has no step of its
            // own. A cell starting at column 1 with a span of 2 leaves c at 3, and its right edge
            // is that of column 2. A cell merged from the row above is listed in this row as well.
            c = celula.column() + celula.columnSpan();
            if (!celula.format().boolProperty(Rtf::PropriedadeForaDaLinha))
                daLinha << bordas.value(c - 1);
        }
        linhas << daLinha;
    }
    return linhas;
}

// Reads RTF into a new document. A failed read is only logged, and the document is returned as it
// stands, so the failure shows in the caller's comparison.
Documento releitura(const QByteArray &rtf) {
    Documento documento;
    const ResultadoDaLeitura lido = leRtf(documento, rtf);
    if (!lido)
        qWarning() << lido.erro;
    return documento;
}

} // namespace

// Tests of the writer, from a whole document down to single characters, table rows and files on
// disk.
class TstGravadorRtf : public QObject {
    Q_OBJECT

private slots:
    // read(write(doc)) keeps text, hidden text, formats, tables, header,
    // footer and page setup.
    void idaEVolta() {
        const Documento original = documentoCompleto();
        const QByteArray rtf = gravaRtf(original);
        // Setting this variable in the environment prints the RTF, for looking into a failure by
        // hand.
        if (qEnvironmentVariableIsSet("MOSTRA_RTF"))
            qDebug().noquote() << rtf;
        const Documento relido = releitura(rtf);
        // Pictures are named after their bytes, and a BMP is written as PNG
        // (figurasGuardamOsBytes checks the bytes).
        const QRegularExpression nome(QStringLiteral("figura:[0-9a-f]{32}"));
        QCOMPARE(descreve(relido).replace(nome, QStringLiteral("figura")),
                 descreve(original).replace(nome, QStringLiteral("figura")));
        // A single entry also shows that the hidden run came back in one piece.
        QCOMPARE(textosOcultos(relido.corpo()),
                 QStringList{QStringLiteral(" #nodulo_mamario #cisto_mamario")});
        QCOMPARE(textoSimples(relido.rodape()), QStringLiteral("pág. 1 de 1"));
    }

    // The line spacing is written as it was read: \slN alone ("at least",
    // the generators' way) stays without \slmult, and the document read
    // again lays its lines out as tall as before.
    void espacamentoComoFoiLido_data() {
        // The second column is what the writer must put in the paragraph's format; an empty string
        // means no line spacing word at all.
        QTest::addColumn<QByteArray>("espacamento");
        QTest::addColumn<QString>("escrito");
        QTest::newRow("simples") << QByteArray() << QString();
        // The space at the end is part of the check: it closes the control word, so "\sl276 " does
        // not match a paragraph that goes on with \slmult1.
        QTest::newRow("pelo menos, sem slmult") << QByteArray("\\sl276") << QStringLiteral("\\sl276 ");
        // \slmult0 means the same as no \slmult, so the writer drops it.
        QTest::newRow("pelo menos, slmult0") << QByteArray("\\sl400\\slmult0") << QStringLiteral("\\sl400 ");
        QTest::newRow("multiplo") << QByteArray("\\sl276\\slmult1") << QStringLiteral("\\sl276\\slmult1 ");
        QTest::newRow("exato") << QByteArray("\\sl-400") << QStringLiteral("\\sl-400 ");
        QTest::newRow("exato, slmult0") << QByteArray("\\sl-400\\slmult0") << QStringLiteral("\\sl-400 ");
        // The sign means "exactly" only without \slmult1. Here it has no meaning and is gone from
        // the output.
        QTest::newRow("multiplo, negativo")
            << QByteArray("\\sl-276\\slmult1") << QStringLiteral("\\sl276\\slmult1 ");
    }
    void espacamentoComoFoiLido() {
        QFETCH(QByteArray, espacamento);
        QFETCH(QString, escrito);
        const Documento original = releitura("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\pard" +
                                             espacamento + "\\f0\\fs24 um dois\\par}");
        const QString rtf = QString::fromLatin1(gravaRtf(original));
        // Cuts out the piece from the first \pard to the text, so words written elsewhere in the
        // file cannot satisfy the check or upset it.
        const qsizetype paragrafo = rtf.indexOf(QStringLiteral("\\pard"));
        const QString formato = rtf.mid(paragrafo, rtf.indexOf(QStringLiteral("um dois")) - paragrafo);
        if (escrito.isEmpty())
            QVERIFY2(!formato.contains(QStringLiteral("\\sl")), qPrintable(formato));
        else
            QVERIFY2(formato.contains(escrito), qPrintable(formato));
        const Documento relido = releitura(rtf.toLatin1());
        const QTextBlockFormat antes = original.corpo()->begin().blockFormat();
        const QTextBlockFormat depois = relido.corpo()->begin().blockFormat();
        // Compared three ways: as the document layer describes the spacing, and as the line height
        // type and value that Qt's layout works with.
        QCOMPARE(espacamentoDe(depois), espacamentoDe(antes));
        QCOMPARE(depois.lineHeightType(), antes.lineHeightType());
        QCOMPARE(depois.lineHeight(), antes.lineHeight());
    }

    void figurasGuardamOsBytes() {
        const Documento original = documentoCompleto();
        const Documento relido = releitura(gravaRtf(original));
        // Pictures in document order, one for each text fragment. The JPEG and the BMP stand side
        // by side but have different formats, so they remain separate fragments.
        QList<QTextImageFormat> antes, depois;
        for (const QTextBlock &b : blocos(original.corpo()))
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    antes << it.fragment().charFormat().toImageFormat();
        for (const QTextBlock &b : blocos(relido.corpo()))
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isImageFormat())
                    depois << it.fragment().charFormat().toImageFormat();
        // Checked before the indexes below are used.
        QCOMPARE(depois.size(), 3);
        // PNG and JPEG are formats RTF can embed, so their files must come back byte for byte,
        // without being encoded again.
        QCOMPARE(arquivoDaFigura(relido.corpo(), depois[0]),
                 arquivoDaFigura(original.corpo(), antes[0])); // PNG
        QCOMPARE(arquivoDaFigura(relido.corpo(), depois[1]),
                 arquivoDaFigura(original.corpo(), antes[1]));                     // JPEG
        // The hexadecimal escape ends at "P", which is no hexadecimal digit, so this is the usual
        // start of a PNG file.
        QVERIFY(arquivoDaFigura(relido.corpo(), depois[2]).startsWith("\x89PNG")); // BMP
        // The middle of the 3 by 3 picture. PNG loses nothing, so the colour must match exactly.
        QCOMPARE(imagemDaFigura(relido.corpo(), depois[2]).pixelColor(1, 1), QColor(Qt::green));
        QCOMPARE(twips(depois[2].width()), 300);
    }

    // The reader reads its own output identically: writing again gives
    // the same bytes.
    void pontoFixo_data() {
        QTest::addColumn<QByteArray>("rtf");
        QTest::newRow("completo") << gravaRtf(documentoCompleto());
        QTest::newRow("vazio") << gravaRtf(Documento());
        // Nothing stands before the table, so no empty paragraph may be added above it on each
        // pass.
        QTest::newRow("tabela no inicio")
            << QByteArray("{\\rtf1 \\trowd\\cellx1000\\pard\\intbl a\\cell\\row b}");
        QTest::newRow("paragrafo vazio antes da tabela")
            << QByteArray("{\\rtf1 \\qc\\par\\trowd\\cellx1000\\pard\\intbl a\\cell\\row}");
        // The empty paragraph between the tables must survive, or the two would run together into
        // one.
        QTest::newRow("tabelas seguidas")
            << QByteArray("{\\rtf1 \\trowd\\cellx1000\\pard\\intbl a\\cell\\row\\pard\\par"
                          "\\trowd\\cellx1000\\pard\\intbl b\\cell\\row}");
        // The last edge is at 37440 twips, 26 inches. The table must not be narrowed a little more
        // each time it is written.
        QTest::newRow("tabela mais larga que a pagina") << QByteArray(
            "{\\rtf1 \\trowd\\cellx9360\\cellx18720\\cellx28080\\cellx37440\\intbl a\\cell\\row}");
        // The second row defines two cells but closes three, and the first row has only one, so
        // both reader and writer have to even out the grid.
        QTest::newRow("linha com mais celulas depois") << QByteArray(
            "{\\rtf1 \\trowd\\cellx1000\\intbl a\\cell\\row\\trowd\\cellx1000\\cellx2000\\intbl b\\cell c"
            "\\cell d\\cell\\row}");
        // Empty paragraphs at the end of a header or footer are easily lost or doubled when the
        // group closes.
        QTest::newRow("cabecalho com paragrafo vazio no fim")
            << QByteArray("{\\rtf1 {\\header a\\par\\par}{\\footer\\pard\\par}x}");
        // Text before the font table has no font; after it, the default
        // one: both are written the same, and read back as one run.
        QTest::newRow("texto antes da tabela de fontes")
            << QByteArray("{\\rtf1 D{\\fonttbl{\\f0 Calibri;}}r}");
        QTest::newRow("fonte padrao antes e depois de um negrito")
            << QByteArray("{\\rtf1 a{\\b b}c{\\fonttbl{\\f0 Calibri;}}d{\\b e}}");
    }
    void pontoFixo() {
        QFETCH(QByteArray, rtf);
        // The first output and not the row's own RTF is the reference, because hand-written RTF
        // need not be in the writer's form.
        const QByteArray primeira = gravaRtf(releitura(rtf));
        const QByteArray segunda = gravaRtf(releitura(primeira));
        QCOMPARE(segunda, primeira);
        // Stable bytes alone would also pass if the writer lost something the first time, so the
        // content is compared with what the original RTF gave.
        QCOMPARE(descreve(releitura(primeira)), descreve(releitura(rtf)));
    }

    // Runs that differ only in what RTF does not keep (a font given or the
    // document's own, letter spacing) are one group in the file, as they are
    // one run read back; a link between them still parts them.
    void trechosQueORtfNaoDistingue() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        QTextCharFormat explicita;
        // Names the font the document would use anyway, so "a" and "b" look the same although
        // their formats differ.
        explicita.setFontFamilies({documento.corpo()->defaultFont().family()});
        QTextCharFormat espacada;
        espacada.setFontLetterSpacing(120);
        QTextCharFormat vinculo;
        vinculo.setAnchor(true);
        vinculo.setAnchorHref(QStringLiteral("https://exemplo.invalid/"));
        cursor.insertText(QStringLiteral("a"), QTextCharFormat());
        cursor.insertText(QStringLiteral("b"), explicita);
        cursor.insertText(QStringLiteral("c"), espacada);
        cursor.insertText(QStringLiteral("d"), vinculo);
        cursor.insertText(QStringLiteral("e"), QTextCharFormat());
        const QByteArray escrito = gravaRtf(documento);
        // "a", "b" and "c" have to share one group, which closes right where the link's field
        // begins.
        QVERIFY2(escrito.contains(" abc}{\\field"), escrito.constData());
        // Three braces close after the link's text, for its run, the field's result and the field
        // itself; "e" then opens a new group instead of joining "abc" across the link.
        QVERIFY2(escrito.contains(" d}}}{"), escrito.constData());
        QCOMPARE(gravaRtf(releitura(escrito)), escrito);
    }

    // Rows whose cells differ keep their own cells, as LibreOffice shows
    // them (a row narrower than the widest is stretched to it, its cells in
    // proportion): read, written back as RTF (each row with its own edges)
    // and as DOCX.
    void linhasComCelulasProprias_data() {
        // The second column holds, for each row, the right edges of its cells in twips, as
        // limitesDasLinhas() returns them.
        QTest::addColumn<QByteArray>("linhas");
        QTest::addColumn<QList<QList<int>>>("limites");
        QTest::newRow("terços e metades")
            << QByteArray("\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                          "\\trowd\\cellx4500\\cellx9000\\pard\\intbl d\\cell e\\cell\\row")
            << QList<QList<int>>{{3000, 6000, 9000}, {4500, 9000}};
        // The second row ends at 3000 and the widest at 9000, so its only cell is stretched
        // threefold to 9000.
        QTest::newRow("linha mais curta")
            << QByteArray("\\trowd\\cellx3000\\cellx6000\\cellx9000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                          "\\trowd\\cellx3000\\pard\\intbl d\\cell\\row")
            << QList<QList<int>>{{3000, 6000, 9000}, {9000}};
        // Here the first row is the narrow one: 9000 / 6000 = 1.5, so its edges at 3000 and 6000
        // move to 4500 and 9000.
        QTest::newRow("linha mais longa depois")
            << QByteArray("\\trowd\\cellx3000\\cellx6000\\pard\\intbl a\\cell b\\cell\\row"
                          "\\trowd\\cellx2000\\cellx9000\\pard\\intbl d\\cell e\\cell\\row")
            << QList<QList<int>>{{4500, 9000}, {2000, 9000}};
        // The merged cell keeps its edge at 3000 in both rows, while beside it the lower row has
        // one cell more than the upper.
        QTest::newRow("mescla vertical sobre grades diferentes")
            << QByteArray("\\trowd\\clvmgf\\cellx3000\\cellx9000\\pard\\intbl a\\cell b\\cell\\row"
                          "\\trowd\\clvmrg\\cellx3000\\cellx5000\\cellx9000\\pard\\intbl \\cell c\\cell "
                          "d\\cell\\row")
            << QList<QList<int>>{{3000, 9000}, {3000, 5000, 9000}};
        // The two cells joined sideways come back as one that ends at 6000; the edge at 3000
        // disappears.
        QTest::newRow("mescla horizontal vira uma célula")
            << QByteArray(
                   "\\trowd\\clmgf\\cellx3000\\clmrg\\cellx6000\\cellx9000\\pard\\intbl a\\cell\\cell b\\cell"
                   "\\row")
            << QList<QList<int>>{{6000, 9000}};
    }
    void linhasComCelulasProprias() {
        QFETCH(QByteArray, linhas);
        QFETCH(QList<QList<int>>, limites);
        const Documento lido = releitura("{\\rtf1 " + linhas + "\\pard fim\\par}");
        QCOMPARE(limitesDasLinhas(lido), limites);

        const QByteArray rtf = gravaRtf(lido);
        // The edges are also taken from the RTF text itself, so an error in the writer cannot be
        // covered up by the way the reader adjusts rows.
        QList<QList<int>> escritos;
        // Takes everything from \trowd to the end of the line, so it counts on the writer starting
        // a new line between one row definition and the next.
        static const QRegularExpression definicao(QStringLiteral("\\\\trowd[^\\n]*"));
        static const QRegularExpression limite(QStringLiteral("\\\\cellx(\\d+)"));
        for (auto linha = definicao.globalMatch(QString::fromLatin1(rtf)); linha.hasNext();) {
            QList<int> daLinha;
            for (auto it = limite.globalMatch(linha.next().captured()); it.hasNext();)
                daLinha << it.next().captured(1).toInt();
            escritos << daLinha;
        }
        QCOMPARE(escritos, limites);
        QCOMPARE(gravaRtf(releitura(rtf)), rtf);

        // The same table goes through DOCX and back, and must give the same edges and the same
        // text.
        Documento doDocx;
        QVERIFY(leDocx(doDocx, gravaDocx(lido)));
        QCOMPARE(limitesDasLinhas(doDocx), limites);
        QCOMPARE(textoSimples(doDocx), textoSimples(lido));
    }

    void seteBits_data() {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QByteArray>("esperado");
        // These letters have a byte in code page 1252, so they are written with the short \' form:
        // E7 for "ç" and E3 for "ã".
        QTest::newRow("acentos") << "ação" << QByteArray("a\\'e7\\'e3o");
        QTest::newRow("euro e travessao") << "€ —" << QByteArray("\\'80 \\'97");
        QTest::newRow("seta") << "→" << QByteArray("\\u8594?");
        // RTF takes the number as signed 16 bits, so codes above 32767 are written less 65536:
        // 61623 - 65536 = -3913.
        QTest::newRow("acima de 32767") << QString(QChar(0xF0B7)) << QByteArray("\\u-3913?");
        // -32768 has the most characters such an escape can have, repeated so that a buffer
        // reckoned too small would show.
        QTest::newRow("o mais longo") << QString(4, QChar(0x8000)) << QByteArray("\\u-32768?").repeated(4);
        // Written as the two halves of its UTF-16 pair, D83D and DE0A: 55357 - 65536 = -10179 and
        // 56842 - 65536 = -8694.
        QTest::newRow("fora do plano basico") << "😊" << QByteArray("\\u-10179?\\u-8694?");
        QTest::newRow("estrutura") << "{a}\\b" << QByteArray("\\{a\\}\\\\b");
        // \tab is a word and needs a space to end it before the "b"; \~ is a symbol and needs
        // none.
        QTest::newRow("tab e espaco duro") << "a\tb\u00A0c" << QByteArray("a\\tab b\\~c");
        QTest::newRow("hifen opcional") << "a\u00ADb\u2011c" << QByteArray("a\\-b\\_c");
        // Control characters are left out. The literal is split because "b" is a hexadecimal digit
        // and would otherwise be taken as part of \x7f.
        QTest::newRow("controles") << QString::fromLatin1("a\x01\x7f"
                                                          "b")
                                   << QByteArray("ab");
    }
    void seteBits() {
        QFETCH(QString, texto);
        QFETCH(QByteArray, esperado);
        Documento documento;
        QTextCursor(documento.corpo()).insertText(texto, fonte(QStringLiteral("Calibri"), 12));
        const QByteArray rtf = gravaRtf(documento);
        // The cast matters where char is signed: a byte such as 0xE7 would be negative there and
        // pass the comparison.
        for (const char c : rtf)
            QVERIFY(static_cast<unsigned char>(c) < 0x80);
        QVERIFY2(rtf.contains("{" + esperado + "}"), rtf.constData());
        // The plain text has no soft hyphen or control characters and shows the hard space as a
        // common one, so the input is changed in the same way before comparing.
        QCOMPARE(textoSimples(releitura(rtf)), QString(texto)
                                                   .remove(QChar(0x00AD))
                                                   .replace(QChar(0x00A0), u' ')
                                                   .remove(QChar(1))
                                                   .remove(QChar(0x7f)));
    }

    void nomesDeFonteEVinculosEscapados() {
        Documento documento;
        QTextCharFormat f = fonte(QStringLiteral("Fonte São {Teste}"), 12);
        f.setAnchor(true);
        f.setAnchorHref(QStringLiteral("http://a/b?c=ç"));
        QTextCursor(documento.corpo()).insertText(QStringLiteral("x"), f);
        const QByteArray rtf = gravaRtf(documento);
        // The semicolon ends the entry in the font table; the braces of the name are escaped so
        // that they do not open or close a group.
        QVERIFY(rtf.contains("Fonte S\\'e3o \\{Teste\\};"));
        QVERIFY(rtf.contains("HYPERLINK \"http://a/b?c=\\'e7\""));
        const Documento relido = releitura(rtf);
        QCOMPARE(formato(formatoDe(relido.corpo(), QStringLiteral("x")), relido.corpo()),
                 QStringLiteral("Fonte São {Teste},12,link=http://a/b?c=ç"));
    }

    // What would end a font name or a field's argument is left out or
    // encoded.
    void nomeDeFonteComPontoEVirgulaEVinculoComAspas() {
        Documento documento;
        // A semicolon inside the name would end its entry in the font table early, so the writer
        // removes it and the name comes back without it.
        QTextCharFormat f = fonte(QStringLiteral("Fonte;Estranha"), 12);
        f.setAnchor(true);
        // A quote would end the field's argument and a backslash would start a switch or an
        // escape; both come back percent-encoded, as %22 and %5C.
        f.setAnchorHref(QStringLiteral("http://a/b?q=\"x\"&p=c:\\d"));
        QTextCursor(documento.corpo()).insertText(QStringLiteral("x"), f);
        const Documento relido = releitura(gravaRtf(documento));
        QCOMPARE(formato(formatoDe(relido.corpo(), QStringLiteral("x")), relido.corpo()),
                 QStringLiteral("FonteEstranha,12,link=http://a/b?q=%22x%22&p=c:%5Cd"));
    }

    // Formats that came from elsewhere (Qt's HTML import, an editor's
    // defaults) are written with their effective values.
    void formatosDeOutraOrigem() {
        Documento documento;
        documento.corpo()->setDefaultFont(QFont(QStringLiteral("Carlito"), 11));
        QTextCursor cursor(documento.corpo());
        // The import sets a family for the first paragraph and bold for one word, but no size.
        // Size 11, and for the second paragraph the family as well, must come from the document's
        // default font.
        cursor.insertHtml(QStringLiteral("<p style='font-family:Arial'>um <b>dois</b></p><p>tres</p>"));
        const Documento relido = releitura(gravaRtf(documento));
        QCOMPARE(formato(formatoDe(relido.corpo(), QStringLiteral("dois")), relido.corpo()),
                 QStringLiteral("Arial,11,b"));
        QCOMPARE(formato(formatoDe(relido.corpo(), QStringLiteral("tres")), relido.corpo()),
                 QStringLiteral("Carlito,11"));
    }

    void arquivo() {
        QTemporaryDir pasta;
        const QString caminho = pasta.filePath(QStringLiteral("laudo.rtf"));
        // A file of that name already exists, so the call below has to replace its content and not
        // merely create it.
        gravaArquivo(caminho, "anterior");
        const Documento documento = documentoCompleto();
        QString erro;
        QVERIFY(gravaArquivoRtf(documento, caminho, &erro));
        // This holds only because the same document gives the same bytes each time it is written.
        QCOMPARE(leArquivo(caminho), gravaRtf(documento));
        // The file must be alone in the folder: no temporary or backup file may be left after
        // saving.
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("laudo.rtf")});

        QVERIFY(!gravaArquivoRtf(documento, pasta.filePath(QStringLiteral("nao/existe/laudo.rtf")), &erro));
        QVERIFY(!erro.isEmpty());
        // A folder bears the name of the file to be written, so saving must fail. The listing
        // below shows files only and must be unchanged, with nothing left over from the attempt.
        QDir(pasta.path()).mkdir(QStringLiteral("pasta.rtf"));
        QVERIFY(!gravaArquivoRtf(documento, pasta.filePath(QStringLiteral("pasta.rtf")), &erro));
        QCOMPARE(QDir(pasta.path()).entryList(QDir::Files), QStringList{QStringLiteral("laudo.rtf")});
    }
};

// The class is declared in a .cpp file, so the code moc generates for its slots is included after
// this line.
QTEST_MAIN(TstGravadorRtf)
#include "tst_gravadorrtf.moc"
