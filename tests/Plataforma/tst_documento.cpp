/*
 * Tests a report document in memory and in its exports: line heights, hidden text, page fields,
 * horizontal rules, page breaks, pictures, copies of a selection, clearing, units, plain text,
 * HTML and clipboard data. The tests build their own documents, either by editing through a
 * QTextCursor or by reading a small piece of RTF, so they share no state and can run in any order.
 * Slots ending in _data supply the rows for the slot of the same name. The drawing checks paint a
 * document onto a fixed white image and then compare images or count dark pixels, so they depend
 * on both sides having the same font and width.
 */
#include "AuxiliaresDeDocumento.h"

#include "Plataforma/Documento/ArquivoZip.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorDocx.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Documento/Paginacao.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QMimeData>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;

namespace {

// Encodes a picture of one solid colour in memory, in the format Qt knows by that name. The
// resolution matters: 3780 dots per metre times 0.0254 is about 96 dpi, so a picture 20 pixels
// wide also has a natural width of 20 layout pixels, which figuras() relies on. QBuffer writes
// straight into the byte array, so the bytes are complete when the function returns.
QByteArray figura(const char *formato, QSize tamanho, QColor cor) {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(cor);
    imagem.setDotsPerMeterX(3780); // 96 dpi
    imagem.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes;
}

// Paints the document onto a white 400 by 200 image. It also leaves the document laid out at a
// width of 400, so sizes read afterwards are for that width. Whatever falls below 200 pixels is
// cut off, so the content has to be short.
QImage desenho(QTextDocument *documento) {
    documento->setTextWidth(400);
    QImage imagem(400, 200, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter pintor(&imagem);
    documento->drawContents(&pintor);
    return imagem;
}

// Counts the pixels whose grey value is below 200; each comparison adds 0 or 1. The limit leaves
// out the white background at 255 and takes in pure red, which qGray turns into 87, so a red
// picture counts as drawn.
int pixelsEscuros(const QImage &imagem) {
    int escuros = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            escuros += qGray(imagem.pixel(x, y)) < 200;
    return escuros;
}

// A format that names both family and size, so two documents compared pixel by pixel do not depend
// on the default font.
QTextCharFormat fonte() {
    QTextCharFormat formato;
    formato.setFontFamilies({QStringLiteral("DejaVu Sans")});
    formato.setFontPointSize(12);
    return formato;
}

} // namespace

// Qt Test runs the private slots as tests and calls a _data slot beforehand to fill the table that
// QFETCH reads. The class has no members, so nothing passes from one test to the next.
class TstDocumento : public QObject {
    Q_OBJECT

private slots:
    // Hidden text takes no room, draws nothing and is no text of the
    // exports, but stays in the document.
    // A paragraph's lines are as tall as its fonts need, whatever edits its
    // text: a word made larger raises its line as high as a line of that
    // size read from RTF (in the editor's layout within a pixel: a paragraph
    // of several sizes takes Qt's proportional height; the pages are exact,
    // see tst_paginacao), and undoing the change lowers it in the same step
    // (what was undone can be redone). A paragraph of one size has the
    // rule's height exactly.
    void alturaDasLinhasAcompanhaAsFontes() {
        // \sl276 without \slmult asks for at least 276 twips, that is 13.8 points or 18.4 pixels.
        // At 12 points the font needs more than that, so the font decides the height and the rule
        // is only a lower bound.
        const QByteArray prologo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}\\pard\\sl276\\f0";
        Documento documento;
        QVERIFY(leRtf(documento, prologo + "\\fs24 um dois tres\\par x\\par}"));
        Documento maior;
        QVERIFY(leRtf(maior, prologo + "\\fs40 dois\\par x\\par}"));
        // The room of the first paragraph's one line: where the second starts.
        const auto linha = [](QTextDocument *corpo) {
            // The width has to be set before positions are read, since setting it lays the
            // document out again. At 600 pixels the short first paragraph stays on one line, so
            // the distance between the two tops is the height of that line.
            corpo->setTextWidth(600);
            QAbstractTextDocumentLayout *layout = corpo->documentLayout();
            return layout->blockBoundingRect(corpo->begin().next()).top() -
                   layout->blockBoundingRect(corpo->begin()).top();
        };
        QTextDocument *corpo = documento.corpo();
        // Reads the height stored in the paragraph's format, while linha() measures what the
        // layout really did. The test checks both, because one could change without the other.
        const auto altura = [corpo] {
            return corpo->begin().blockFormat().lineHeight();
        };
        const double antes = altura();
        // 14.65 points times 96/72 is 19.533 pixels, the same as 293 twips at 15 twips to the
        // pixel.
        QCOMPARE(antes, 293 / 15.0);                        // Carlito 12: 14.65 points, at least 13.8
        // Layout positions are multiples of 1/64 pixel, so the measured height can miss the stored
        // one by a small fraction; 1/32 allows two such steps.
        QVERIFY(std::abs(linha(corpo) - antes) < 1 / 32.0); // on Qt's grid
        QTextCursor cursor(corpo);
        // In "um dois tres" the characters 3 to 6 are "dois", so the selection from 3 to 7 covers
        // exactly that word.
        cursor.setPosition(3);
        cursor.setPosition(7, QTextCursor::KeepAnchor);
        // Only the size is set, so merging it keeps the family and the other properties of the
        // word.
        QTextCharFormat vinte;
        vinte.setFontPointSize(20);
        cursor.mergeCharFormat(vinte);
        const double depois = altura();
        QVERIFY2(std::abs(linha(corpo) - linha(maior.corpo())) <= 1,
                 qPrintable(QStringLiteral("%1 e %2").arg(linha(corpo)).arg(linha(maior.corpo()))));
        QVERIFY(linha(corpo) > antes);
        corpo->undo();
        QCOMPARE(altura(), antes);
        QVERIFY(std::abs(linha(corpo) - antes) < 1 / 32.0);
        // If the height were corrected on undo by a new edit, that edit would empty the redo
        // stack. A redo still being available shows that the correction belongs to the undone
        // step.
        QVERIFY(corpo->isRedoAvailable());
        corpo->redo();
        QCOMPARE(altura(), depois);
        // Format changes do not move the cursor, so it still selects the large word. Without it
        // the remaining text is all 12 points and the line must shrink to its first height.
        cursor.removeSelectedText();
        QCOMPARE(altura(), antes);
        // The paragraph still carries the rule it was read with, at least 276 twips, although
        // lineHeight() returns the height fitted to the font.
        QCOMPARE(espacamentoDe(corpo->begin().blockFormat()),
                 (EspacamentoDeLinha{RegraDeLinha::PeloMenos, 276}));
    }

    // Compares a document that has hidden text between "a" and "bc" with one that holds just
    // "abc". Equal images and equal sizes show that the hidden part neither draws nor pushes its
    // neighbours apart. desenho() runs first and gives both documents the same width, so the sizes
    // can be compared.
    void textoOculto() {
        Documento visivel;
        QTextCursor(visivel.corpo()).insertText(QStringLiteral("abc"), fonte());
        Documento comOculto;
        QTextCursor cursor(comOculto.corpo());
        cursor.insertText(QStringLiteral("a"), fonte());
        insereTextoOculto(cursor, QStringLiteral(" #nodulo_mamario #cisto_mamario, um texto bem longo"),
                          fonte());
        cursor.insertText(QStringLiteral("bc"), fonte());

        QCOMPARE(desenho(comOculto.corpo()), desenho(visivel.corpo()));
        QCOMPARE(comOculto.corpo()->size(), visivel.corpo()->size());
        QCOMPARE(textoSimples(comOculto), QStringLiteral("abc"));
        QVERIFY(!html(comOculto).contains(QStringLiteral("nodulo")));
        // Hidden text sits in the document as a single object replacement character, which must
        // not leak into the HTML either.
        QVERIFY(!html(comOculto).contains(QChar(QChar::ObjectReplacementCharacter)));
        QCOMPARE(textosOcultos(comOculto.corpo()),
                 QStringList{QStringLiteral(" #nodulo_mamario #cisto_mamario, um texto bem longo")});
        insereTextoOculto(cursor, QString(), fonte()); // nothing to hide, nothing inserted
        // Five characters: "a", one object for the whole hidden text, "b", "c" and the closing
        // paragraph mark that Qt counts.
        QCOMPARE(comOculto.corpo()->characterCount(), 5);
    }

    // Page number fields take their value from the document they stand in. Both show 1 until
    // defineNumeracaoDePaginas gives the page and the total, after which the same fields read 12
    // and 18.
    void campos() {
        Documento documento;
        QTextCursor cursor(documento.rodape());
        cursor.insertText(QStringLiteral("pág. "), fonte());
        insereCampo(cursor, TipoDeCampo::Pagina, fonte());
        cursor.insertText(QStringLiteral(" de "), fonte());
        insereCampo(cursor, TipoDeCampo::TotalDePaginas, fonte());
        QCOMPARE(textoSimples(documento.rodape()), QStringLiteral("pág. 1 de 1"));
        // Counted while both fields have one digit. With two digits each there must be more dark
        // pixels, which shows that the drawing follows the new numbers and not just the text
        // export.
        const int antes = pixelsEscuros(desenho(documento.rodape()));
        defineNumeracaoDePaginas(documento.rodape(), 12, 18);
        QCOMPARE(textoSimples(documento.rodape()), QStringLiteral("pág. 12 de 18"));
        QVERIFY(pixelsEscuros(desenho(documento.rodape())) > antes); // the numbers are drawn
        // charFormat() describes the character before the cursor. "pág. " fills positions 0 to 4,
        // so position 5 still gives the format of the blank and position 6 that of the page field.
        cursor.setPosition(5);
        QVERIFY(ehCampo(cursor.charFormat()) == false);
        cursor.setPosition(6);
        QVERIFY(ehCampo(cursor.charFormat()));
        QCOMPARE(tipoDeCampo(cursor.charFormat()), TipoDeCampo::Pagina);
    }

    // A rule is a paragraph of its own with no text, so the plain text shows it as an empty line.
    // Text inserted afterwards must land in a new paragraph that does not inherit the rule.
    void linhaHorizontal() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        cursor.insertText(QStringLiteral("antes"), fonte());
        insereLinhaHorizontal(cursor);
        cursor.insertText(QStringLiteral("depois"));
        const QList<QTextBlock> todos = blocos(documento.corpo());
        QCOMPARE(todos.size(), 3);
        QVERIFY(ehLinhaHorizontal(todos[1].blockFormat()));
        QCOMPARE(todos[1].text(), QString());
        QCOMPARE(todos[1].blockFormat().property(PropriedadeCorDaLinha).value<QColor>(),
                 QColor(128, 128, 128));
        QCOMPARE(todos[2].text(), QStringLiteral("depois"));
        QVERIFY(!ehLinhaHorizontal(todos[2].blockFormat()));
        QCOMPARE(textoSimples(documento), QStringLiteral("antes\n\ndepois"));
        QVERIFY(html(documento).contains(QStringLiteral("<hr")));
        // The rule must also survive being written to RTF and read back, still as the second
        // paragraph.
        const Documento relido = [&] {
            Documento d;
            leRtf(d, gravaRtf(documento));
            return d;
        }();
        QVERIFY(ehLinhaHorizontal(blocos(relido.corpo())[1].blockFormat()));
    }

    // Breaking at position 3 splits "abcdef" into "abc" and "def". The break is a property of the
    // paragraph that follows it, so the first half must not have it.
    void quebraDePagina() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        cursor.insertText(QStringLiteral("abcdef"), fonte());
        cursor.setPosition(3);
        insereQuebraDePagina(cursor);
        const QList<QTextBlock> todos = blocos(documento.corpo());
        QCOMPARE(todos.size(), 2);
        QCOMPARE(todos[0].text(), QStringLiteral("abc"));
        QCOMPARE(todos[1].text(), QStringLiteral("def"));
        QVERIFY(!temQuebraDePaginaAntes(todos[0].blockFormat()));
        QVERIFY(temQuebraDePaginaAntes(todos[1].blockFormat()));
    }

    // Each row gives the bytes of a file and whether insereFigura should take them. The accepted
    // rows are encoded by Qt itself; the other two hold no picture.
    void figuras_data() {
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("png") << figura("PNG", {20, 10}, Qt::red) << true;
        QTest::newRow("jpeg") << figura("JPEG", {20, 10}, Qt::red) << true;
        QTest::newRow("bmp") << figura("BMP", {20, 10}, Qt::red) << true;
        QTest::newRow("lixo") << QByteArray("isto nao e uma figura") << false;
        QTest::newRow("vazio") << QByteArray() << false;
    }
    void figuras() {
        QFETCH(QByteArray, arquivo);
        QFETCH(bool, aceita);
        Documento documento;
        QTextCursor cursor(documento.corpo());
        QCOMPARE(insereFigura(cursor, arquivo), aceita);
        if (!aceita) {
            // A refused picture must not leave an object or any other trace in the body.
            QVERIFY(documento.corpoVazio());
            return;
        }
        // The picture is one character at position 0, so its format is read from position 1.
        cursor.setPosition(1);
        const QTextImageFormat formato = cursor.charFormat().toImageFormat();
        QVERIFY(formato.isValid());
        QCOMPARE(QSizeF(formato.width(), formato.height()), QSizeF(20, 10));
        // The document keeps the bytes of the file as they came. Encoding them again would change
        // a JPEG, and this comparison would fail.
        QCOMPARE(arquivoDaFigura(documento.corpo(), formato), arquivo);
        QCOMPARE(imagemDaFigura(documento.corpo(), formato).size(), QSize(20, 10));
        QVERIFY(html(documento).contains(QStringLiteral("src=\"data:image/")));
        QVERIFY(pixelsEscuros(desenho(documento.corpo())) > 0);
    }

    void figuraComTamanho() {
        Documento documento;
        QTextCursor cursor(documento.corpo());
        // The picture is 20 by 10 by nature; a size that is given takes precedence, so the width
        // read back is 80.
        QVERIFY(insereFigura(cursor, figura("PNG", {20, 10}, Qt::red), QSizeF(80, 40)));
        cursor.setPosition(1);
        QCOMPARE(cursor.charFormat().toImageFormat().width(), 80.0);
    }

    // Copying a selection keeps its pictures and hidden text; the header,
    // footer and page come from the document it was taken from.
    void daSelecao() {
        Documento origem;
        origem.pagina.margemEsquerda = 2000;
        QTextCursor(origem.cabecalho()).insertText(QStringLiteral("cabeçalho"));
        QTextCursor cursor(origem.corpo());
        cursor.insertText(QStringLiteral("fora "), fonte());
        cursor.insertText(QStringLiteral("dentro "), fonte());
        insereFigura(cursor, figura("PNG", {4, 4}, Qt::blue));
        insereTextoOculto(cursor, QStringLiteral("#tag"), fonte());
        cursor.insertText(QStringLiteral(" fim"), fonte());
        QTextCursor selecao(origem.corpo());
        // "fora " has five characters, so the selection starts at "dentro " and runs to the end of
        // the body, taking in the picture and the hidden text.
        selecao.setPosition(5);
        selecao.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        const Documento copia = Documento::daSelecao(selecao, &origem);
        // The two blanks are the one after "dentro" and the one before "fim". The picture and the
        // hidden text between them add nothing to the plain text.
        QCOMPARE(textoSimples(copia), QStringLiteral("dentro  fim"));
        QCOMPARE(textosOcultos(copia.corpo()), QStringList{QStringLiteral("#tag")});
        QCOMPARE(textoSimples(copia.cabecalho()), QStringLiteral("cabeçalho"));
        QCOMPARE(copia.pagina.margemEsquerda, 2000);
        QTextCursor naCopia(copia.corpo());
        // "dentro " fills positions 0 to 6 of the copy and the picture is at 7, so position 8
        // reads the picture's format. The blue pixel proves that the image data came along, not
        // just a name for it.
        naCopia.setPosition(8);
        QCOMPARE(imagemDaFigura(copia.corpo(), naCopia.charFormat().toImageFormat()).pixelColor(0, 0),
                 QColor(Qt::blue));
        QVERIFY(gravaRtf(copia).contains("\\pngblip"));
        // A cursor without a selection, and without a source document passed, gives an empty body
        // and no header.
        const Documento vazia = Documento::daSelecao(QTextCursor(origem.corpo()));
        QVERIFY(vazia.corpoVazio());
        QVERIFY(!vazia.temCabecalho());
    }

    // Clearing empties the body, header and footer but keeps the page setup, so the paper width of
    // 5000 must remain.
    void limpa() {
        Documento documento;
        documento.pagina.larguraDoPapel = 5000;
        QTextCursor(documento.corpo()).insertText(QStringLiteral("x"));
        QTextCursor(documento.cabecalho()).insertText(QStringLiteral("y"));
        QTextCursor(documento.rodape()).insertText(QStringLiteral("z"));
        QVERIFY(!documento.corpoVazio() && documento.temCabecalho() && documento.temRodape());
        documento.limpa();
        QVERIFY(documento.corpoVazio() && !documento.temCabecalho() && !documento.temRodape());
        QCOMPARE(documento.pagina.larguraDoPapel, 5000);
        // The handlers survive the clearing.
        QTextCursor cursor(documento.corpo());
        insereTextoOculto(cursor, QStringLiteral("oculto"));
        // Hidden text put in after the clearing must still take no width, so the body is as wide
        // as that of a new document.
        QCOMPARE(documento.corpo()->size().width(), Documento().corpo()->size().width());
    }

    // One pixel is 15 twips: 1440 / 15 = 96. 1417 twips are 94.47 pixels and must come back as
    // 1417, so the conversion to pixels may not round to whole ones.
    void medidas() {
        QCOMPARE(twipsParaPixels(1440), 96.0);
        QCOMPARE(pixelsParaTwips(96), 1440);
        QCOMPARE(pixelsParaTwips(twipsParaPixels(1417)), 1417);
        ConfiguracaoDePagina pagina;
        // 11906 minus twice 1417 leaves 9072 twips between the margins.
        QCOMPARE(pagina.larguraUtil(), 11906 - 2 * 1417);
        pagina.margemEsquerda = 20000;
        // With a left margin wider than the paper the subtraction would go negative; the usable
        // width then stays at 1440 twips.
        QCOMPARE(pagina.larguraUtil(), 1440);
    }

    // One document with many kinds of content. The optional hyphen, the hidden text and the
    // picture leave nothing, a line break becomes a new line, and the PAGE field gives its current
    // value 1 and not the 9 stored in the RTF. In the table the first cell has two paragraphs, so
    // "y" and "z" share a line.
    void textoSimplesDeTudo() {
        Documento documento;
        leRtf(documento, QByteArray("{\\rtf1 t\\'edtulo\\par a\\~b\\-c\\line d\\tab e{\\v oculto}"
                                    "{\\field{\\*\\fldinst PAGE}{\\fldrslt 9}}\\par"
                                    "\\trowd\\cellx1000\\cellx2000\\pard\\intbl x\\par y\\cell z\\cell\\row"
                                    "\\pard{\\pict\\pngblip " +
                                    figura("PNG", {2, 2}, Qt::red).toHex() + "}fim}"));
        QCOMPARE(textoSimples(documento), QStringLiteral("título\na bc\nd\te1\nx\ny\tz\nfim"));
    }

    // Table rows in plain text: the cells of a row on one line, separated by
    // tabs, each paragraph of a cell on a line of its own (a conclusion in a
    // cell keeps its sentences apart); a merged cell is one cell.
    void textoSimplesDeTabelas_data() {
        QTest::addColumn<QByteArray>("linhas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("conclusao na celula") << QByteArray("\\trowd\\cellx1980\\cellx8482\\pard\\intbl "
                                                           "CONCLUS\\'c3O:\\cell N\\'d3DULO.\\par BI-RADS: 3"
                                                           "\\par RECOMENDA-SE CONTROLE.\\cell\\row")
                                             << "CONCLUSÃO:\tNÓDULO.\nBI-RADS: 3\nRECOMENDA-SE CONTROLE.\n";
        // The second row has two cells over three columns, so it has one tab and not two.
        QTest::newRow("celulas mescladas")
            << QByteArray("\\trowd\\cellx1000\\cellx2000\\cellx3000\\pard\\intbl a\\cell b\\cell c\\cell\\row"
                          "\\trowd\\cellx2000\\cellx3000\\pard\\intbl d\\cell e\\cell\\row")
            << "a\tb\tc\nd\te\n";
        QTest::newRow("linha que termina antes")
            << QByteArray("\\trowd\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                          "\\trowd\\cellx1000\\pard\\intbl c\\cell\\row")
            << "a\tb\nc\n";
        // The cell covered by the vertical merge still keeps its place as empty text before the
        // tab, so "c" stays in the second column.
        QTest::newRow("mescla vertical")
            << QByteArray("\\trowd\\clvmgf\\cellx1000\\cellx2000\\pard\\intbl a\\cell b\\cell\\row"
                          "\\trowd\\clvmrg\\cellx1000\\cellx2000\\pard\\intbl \\cell c\\cell\\row")
            << "a\tb\n\tc\n";
    }
    // (the paragraph Qt keeps after a table ends the text)
    void textoSimplesDeTabelas() {
        QFETCH(QByteArray, linhas);
        QFETCH(QString, esperado);
        Documento documento;
        QVERIFY(leRtf(documento, "{\\rtf1 " + linhas + "}"));
        QCOMPARE(textoSimples(documento), esperado);
    }

    // The field must come out as its value 1 and not the stored 9, the bold run as a weight of
    // 700, and the hidden run not at all.
    void exportacaoHtml() {
        Documento documento;
        leRtf(documento, QByteArray("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\qc t\\'edtulo {\\b negrito}{\\v oculto}"
                                    "{\\field{\\*\\fldinst NUMPAGES}{\\fldrslt 9}}\\par fim}"));
        const QString pagina = Plataforma::html(documento);
        QVERIFY(pagina.contains(QStringLiteral("título")));
        QVERIFY(pagina.contains(QStringLiteral("font-weight:700;\">negrito</span>")));
        QVERIFY(pagina.contains(QStringLiteral("align=\"center\"")));
        QVERIFY(pagina.contains(QStringLiteral(">1</span>")));
        QVERIFY(!pagina.contains(QStringLiteral("oculto")));
        // The document itself is not touched.
        QCOMPARE(textosOcultos(documento.corpo()), QStringList{QStringLiteral("oculto")});
    }

    // Text that states no font is in the report's default font, Calibri 11,
    // in every export (and in a copy of a selection, the default of the
    // document it came from).
    void fontePadraoNasExportacoes_data() {
        // RTF and DOCX give sizes in half points, so 22 stands for 11 points, while HTML says
        // 11pt. The PDF row expects Carlito, the font with Calibri's metrics that is embedded in
        // its place.
        QTest::addColumn<QString>("exportacao");
        QTest::addColumn<QStringList>("esperados");
        QTest::newRow("RTF") << "rtf"
                             << QStringList{"{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}}",
                                            "{\\fs22 laudo}\\fs22"};
        QTest::newRow("HTML") << "html" << QStringList{"font-family:'Calibri'; font-size:11pt"};
        QTest::newRow("DOCX") << "docx"
                              << QStringList{"<w:rFonts w:ascii=\"Calibri\"", "<w:sz w:val=\"22\"/>"};
        QTest::newRow("PDF") << "pdf" << QStringList{"Carlito"};
    }
    void fontePadraoNasExportacoes() {
        QFETCH(QString, exportacao);
        QFETCH(QStringList, esperados);
        Documento documento;
        // Inserted without any format, so the font that shows up in the export can only be the
        // document's default.
        QTextCursor(documento.corpo()).insertText(QStringLiteral("laudo"));
        QString texto;
        if (exportacao == QLatin1String("rtf")) {
            const std::unique_ptr<QMimeData> dados(criaMimeData(documento));
            texto = QString::fromLatin1(dados->data(QStringLiteral("text/rtf")));
        } else if (exportacao == QLatin1String("html")) {
            texto = Plataforma::html(documento);
        } else if (exportacao == QLatin1String("docx")) {
            // The default font of a DOCX is looked for in the package's styles part. If that part
            // is absent the text stays empty and the check on the expected pieces fails.
            LeitorZip pacote;
            QString erro;
            QVERIFY2(pacote.abre(gravaDocx(documento), &erro), qPrintable(erro));
            texto =
                QString::fromUtf8(pacote.le(QStringLiteral("word/styles.xml"), &erro).value_or(QByteArray()));
        } else {
            QTemporaryDir pasta;
            const QString pdf = pasta.filePath(QStringLiteral("laudo.pdf"));
            QVERIFY(exportaPdf(documento, pdf));
            QProcess fontes;
            // The fonts are read with the external tool pdffonts, which lists those a PDF uses. If
            // it cannot be started or does not finish within a minute, the row is skipped and does
            // not fail.
            fontes.start(QStringLiteral("pdffonts"), {pdf});
            if (!fontes.waitForFinished(60000))
                QSKIP("pdffonts (poppler-utils) is not available");
            texto = QString::fromUtf8(fontes.readAllStandardOutput());
        }
        for (const QString &esperado : esperados)
            QVERIFY2(texto.contains(esperado), qPrintable(texto.left(2000)));
        // A family with "Sans" in its name would mean that a fallback font had slipped into the
        // export.
        QVERIFY2(!texto.contains(QStringLiteral("Sans")), qPrintable(texto.left(2000)));
    }

    // No source document is passed to daSelecao here, so the default font has to come from the
    // document the cursor belongs to. A new document must still start with the report's own
    // default.
    void copiaGuardaAFontePadraoDaOrigem() {
        Documento origem;
        origem.corpo()->setDefaultFont(QFont(QStringLiteral("Tahoma"), 8));
        QTextCursor cursor(origem.corpo());
        cursor.insertText(QStringLiteral("rodapé"));
        cursor.select(QTextCursor::Document);
        const Documento copia = Documento::daSelecao(cursor);
        QCOMPARE(copia.corpo()->defaultFont().family(), QStringLiteral("Tahoma"));
        QCOMPARE(copia.corpo()->defaultFont().pointSize(), 8);
        QCOMPARE(Documento().corpo()->defaultFont(), fontePadraoDoLaudo());
    }

    // Both RTF type names must carry the same bytes, the ones gravaRtf gives, so that programs
    // asking for either get the same content. The plain text ends in a newline because \par opens
    // a last, empty paragraph.
    void mimeData() {
        Documento documento;
        leRtf(documento, QByteArray("{\\rtf1 a\\'e7\\'e3o {\\b forte}\\par}"));
        const std::unique_ptr<QMimeData> dados(criaMimeData(documento));
        for (const char *tipo : {"text/rtf", "application/rtf", "text/html", "text/plain"})
            QVERIFY2(dados->hasFormat(QString::fromLatin1(tipo)), tipo);
        QCOMPARE(dados->data(QStringLiteral("text/rtf")), gravaRtf(documento));
        QCOMPARE(dados->data(QStringLiteral("application/rtf")), gravaRtf(documento));
        QCOMPARE(dados->text(), QStringLiteral("ação forte\n"));
        QCOMPARE(dados->html(), Plataforma::html(documento));
    }
};

// The macro creates the application object that fonts and painting need before the tests run. The
// moc file is included because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TstDocumento)
#include "tst_documento.moc"
