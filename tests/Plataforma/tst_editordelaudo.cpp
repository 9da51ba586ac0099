/*
 * Runs two QtTest suites in one process: the first drives the whole report editor, the second a
 * formatting bar attached to a bare view of a document. The tests act mostly as a user would, with
 * key and mouse events or triggered actions, and then check the document, the signals sent or the
 * pixels drawn. init() builds new objects for each test row and cleanup() destroys them, so only
 * the clipboard outlives a test. Editor tests load RTF through carrega(), which marks the load as
 * the program's own edit; main() adds up the failures of both suites.
 */
#include "AuxiliaresDeDocumento.h"

#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/EditorDeLaudo.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QFontComboBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

using namespace Plataforma;
using namespace AuxiliaresDeDocumento;

namespace {

// One small report with all that the editor tests look for: a centred header, a footer with a PAGE
// field, a bold title, a justified paragraph with a hidden word in the middle, and a paragraph
// that starts a new page. The copy test relies on the visible part of that paragraph being exactly
// "Texto visível.".
const QByteArray Relatorio = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}"
                             "{\\header \\pard\\qc Cl\\'ednica\\par}"
                             "{\\footer \\pard\\qr p\\'e1g. {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}\\par}"
                             "\\pard\\qc\\b T\\'cdTULO\\b0\\par"
                             "\\pard\\qj Texto {\\v oculto}vis\\'edvel.\\par"
                             "\\pard\\pagebb Segunda p\\'e1gina.}";

// Encodes a plain picture in memory, so the tests need no picture files. The format is the name
// Qt's image writers know it by.
QByteArray arquivoDeFigura(QSize tamanho, const char *formato = "PNG") {
    QImage imagem(tamanho, QImage::Format_RGB32);
    imagem.fill(QColor(200, 30, 30));
    // 3780 dots per metre are about 96 per inch, so one pixel stands for 15 twips. The widths
    // expected in figura_data() follow from this: 40 pixels give 600 twips.
    imagem.setDotsPerMeterX(3780);
    imagem.setDotsPerMeterY(3780);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, formato);
    return bytes;
}

// Counts the pixels of exactly this colour, leaving the alpha byte out of the comparison. Blended
// shades at the edges of letters or lines do not count.
int pixelsDaCor(const QImage &imagem, QRgb cor) {
    int n = 0;
    for (int y = 0; y < imagem.height(); ++y)
        for (int x = 0; x < imagem.width(); ++x)
            n += (imagem.pixel(x, y) & 0xffffff) == (cor & 0xffffff);
    return n;
}

} // namespace

// Tests of the editor as a whole window. Each one starts from an empty editor already on screen
// and loads what it needs.
class TstEditorDeLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<EditorDeLaudo> editor;

    // Replaces the editor's content with this RTF. It returns nothing because QVERIFY leaves a
    // function with a bare return, which also means that a failed read ends this helper and not
    // the test that called it.
    void carrega(const QByteArray &rtf) {
        // Lives until the end of the function, so both the read and the page update below count as
        // the program's work. alteracoesDoUsuario() checks that neither is reported as the user's.
        EditorDeLaudo::EdicaoProgramatica programatica(*editor);
        QVERIFY(leRtf(editor->documento(), rtf));
        // Comes after the read: leRtf() is handed the document, not the editor, and the page has
        // to be brought up to date with the header and footer just read.
        editor->atualizaPagina();
    }

private slots:
    // QtTest calls this before every test function and every data row. The window must really be
    // on screen, because the tests measure viewports, ask whether parts are visible and send mouse
    // clicks; the fixed size leaves room for a full A4 column.
    void init() {
        editor = std::make_unique<EditorDeLaudo>();
        editor->resize(1000, 700);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
    }
    void cleanup() { editor.reset(); }

    // The body wraps at the page's width between its margins; a narrow
    // window narrows the column.
    void colunaDaPagina() {
        ConfiguracaoDePagina pagina; // A4, 2.5 cm margins
        editor->definePagina(pagina);
        QCoreApplication::processEvents();
        // 21 cm less two margins of 2.5 cm leaves 16 cm, about 605 pixels at 96 per inch, which
        // fits in the 1000-pixel window. The column must therefore be the page's and not the
        // window's.
        QCOMPARE(editor->corpo()->viewport()->width(), qRound(twipsParaPixels(pagina.larguraUtil())));
        editor->resize(500, 700);
        QCoreApplication::processEvents();
        // A window of 500 pixels cannot hold the 605 of the page. The limits are loose because
        // frames and scroll bars take a share that depends on the style; they only show that the
        // column shrank without collapsing.
        QVERIFY(editor->corpo()->viewport()->width() < 400);
        QVERIFY(editor->corpo()->viewport()->width() > 100);
    }

    // Header and footer stand around the body, faded and read-only, and are
    // edited on demand; empty ones take no room until then.
    void cabecalhoERodape() {
        QVERIFY(!editor->vista(ParteDoDocumento::Cabecalho)->isVisible());
        QVERIFY(!editor->vista(ParteDoDocumento::Rodape)->isVisible());
        carrega(Relatorio);
        QCoreApplication::processEvents();
        VistaDeTexto *cabecalho = editor->vista(ParteDoDocumento::Cabecalho);
        QVERIFY(cabecalho->isVisible());
        QVERIFY(editor->vista(ParteDoDocumento::Rodape)->isVisible());
        QVERIFY(cabecalho->isReadOnly());
        // Loading a report that has a header leaves the body as the active view; only a user's
        // action or editaParte() moves the editing elsewhere.
        QCOMPARE(editor->vistaAtiva(), editor->corpo());

        // Created after the load, so the single signal expected below can only come from the
        // double click.
        QSignalSpy trocas(editor.get(), &EditorDeLaudo::vistaAtivaAlterada);
        // The point is in the viewport's coordinates, close to its top left corner, so it falls
        // inside even a header one line high.
        QTest::mouseDClick(cabecalho->viewport(), Qt::LeftButton, {}, QPoint(20, 5));
        QCOMPARE(editor->parteEmEdicao(), ParteDoDocumento::Cabecalho);
        QVERIFY(!cabecalho->isReadOnly());
        QCOMPARE(trocas.count(), 1);
        // The signal carries a QTextEdit pointer and QCOMPARE wants both sides of one type, hence
        // the cast of the derived view.
        QCOMPARE(trocas.first().first().value<QTextEdit *>(), static_cast<QTextEdit *>(cabecalho));
        QTest::keyClicks(cabecalho, QStringLiteral("X"));
        // The typed letter is looked for in the document, not in the view: the header view edits
        // the document's own header and no copy that would have to be stored later.
        QVERIFY(textoSimples(editor->documento().cabecalho()).contains(u'X'));

        // A single click on the body is enough to leave the header, which becomes read-only again.
        QTest::mouseClick(editor->corpo()->viewport(), Qt::LeftButton, {}, QPoint(20, 10));
        QCOMPARE(editor->parteEmEdicao(), ParteDoDocumento::Corpo);
        QVERIFY(cabecalho->isReadOnly());

        editor->limpa();
        QCoreApplication::processEvents();
        QVERIFY(!cabecalho->isVisible());
        editor->editaParte(ParteDoDocumento::Rodape);
        QVERIFY(editor->vista(ParteDoDocumento::Rodape)->isVisible()); // empty, but being edited
    }

    // Hidden text takes no room on screen; a page break is marked.
    void textoOcultoEQuebraDePagina() {
        QCoreApplication::processEvents();
        // Gives the width of the first line's text alone, without the space alignment or the
        // column leaves around it. Events are processed first, because the line exists only once
        // the layout has run.
        auto larguraDe = [this](const QByteArray &rtf) {
            carrega(rtf);
            QCoreApplication::processEvents();
            const QTextBlock bloco = editor->documento().corpo()->begin();
            return bloco.layout()->lineAt(0).naturalTextWidth();
        };
        const double semOculto = larguraDe("{\\rtf1\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}Texto vis\\'edvel.}");
        // The same visible text as above, with a hidden run between the space and the next word.
        // Equal widths show that the hidden run adds neither letters nor a gap.
        const double comOculto = larguraDe(
            "{\\rtf1\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}Texto {\\v #etiqueta oculta}vis\\'edvel.}");
        QCOMPARE(comOculto, semOculto);

        // The grey counted as the mark of a page break. If the editor draws the mark in another
        // colour, this value must change with it.
        const QRgb cinza = qRgb(110, 110, 110);
        carrega("{\\rtf1\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}Um.\\par Dois.}");
        const int semQuebra = pixelsDaCor(editor->corpo()->viewport()->grab().toImage(), cinza);
        carrega("{\\rtf1\\deff0{\\fonttbl{\\f0 DejaVu Sans;}}Um.\\par\\pagebb Dois.}");
        const int comQuebra = pixelsDaCor(editor->corpo()->viewport()->grab().toImage(), cinza);
        // Smoothed letters can contain a few pixels of this grey by chance, so the test compares
        // two drawings of the same text and asks for over 100 more, and not merely for some.
        QVERIFY2(comQuebra > semQuebra + 100,
                 qPrintable(QStringLiteral("%1 %2").arg(semQuebra).arg(comQuebra)));
    }

    // Copying a selection puts our RTF (hidden text kept) beside HTML and
    // plain text (hidden text left out); pasting RTF keeps all of it.
    void copiarEColar() {
        carrega(Relatorio);
        QTextCursor selecao(editor->documento().corpo());
        // find() returns a cursor that selects the match; only its start is used. The selection
        // then runs to the end of the paragraph and so takes in the hidden word.
        const QTextCursor achado = editor->documento().corpo()->find(QStringLiteral("Texto"));
        selecao.setPosition(achado.selectionStart());
        selecao.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        editor->corpo()->setTextCursor(selecao);
        editor->corpo()->copy();
        // The clipboard owns this object and may replace it at the next copy, so all checks on it
        // are made before anything else is put there.
        const QMimeData *dados = QGuiApplication::clipboard()->mimeData();
        QVERIFY(dados->hasFormat(QStringLiteral("text/rtf")));
        QVERIFY(dados->data(QStringLiteral("text/rtf")).contains("oculto"));
        QCOMPARE(dados->text(), QStringLiteral("Texto visível."));
        QVERIFY(!dados->html().contains(QStringLiteral("oculto")));

        // Emptied first, so that whatever the document holds afterwards came from the paste alone,
        // the absence of a header included.
        editor->limpa();
        editor->corpo()->paste();
        QCOMPARE(textoSimples(editor->documento()), QStringLiteral("Texto visível."));
        QCOMPARE(textosOcultos(editor->documento().corpo()), QStringList{QStringLiteral("oculto")});
        QVERIFY(!editor->documento().temCabecalho()); // a selection carries no header
    }

    // A picture alone on the clipboard goes into the text as a picture.
    void colarFigura() {
        // Not deleted here: the clipboard takes ownership in setMimeData().
        auto *dados = new QMimeData;
        dados->setImageData(QImage::fromData(arquivoDeFigura(QSize(30, 20))));
        QGuiApplication::clipboard()->setMimeData(dados);
        editor->corpo()->paste();
        // A picture stands in the text as a single object replacement character, and the format of
        // that character says which picture it is and how large.
        const QTextCharFormat f =
            formatoDe(editor->documento().corpo(), QString(QChar::ObjectReplacementCharacter));
        QVERIFY(f.isImageFormat());
        // The format only names the picture. This checks that the document can also deliver the
        // image behind the name.
        QVERIFY(!imagemDaFigura(editor->documento().corpo(), f.toImageFormat()).isNull());
    }

    // The user's typing and editing are told apart from the program's.
    void alteracoesDoUsuario() {
        // Both spies are set up before the load, so a signal sent by the load, by reformata() or
        // by the guarded insertion would be counted too.
        QSignalSpy usuario(editor.get(), &EditorDeLaudo::alteradoPeloUsuario);
        QSignalSpy digitado(editor.get(), &EditorDeLaudo::textoDigitado);
        carrega(Relatorio);
        editor->reformata();
        {
            // The block ends the guard before the keys below are sent; with it still alive they
            // would count as the program's edits.
            EditorDeLaudo::EdicaoProgramatica programatica(*editor);
            QTextCursor(editor->documento().corpo()).insertText(QStringLiteral("programa "));
        }
        QCOMPARE(usuario.count(), 0);
        QTest::keyClicks(editor->corpo(), QStringLiteral("a,"));
        QTest::keyClick(editor->corpo(), Qt::Key_Return);
        QTest::keyClick(editor->corpo(), Qt::Key_Left);
        QTest::keyClick(editor->corpo(), Qt::Key_Backspace);
        // Five keys but four changes: "a", the comma, Return and Backspace. Left only moves the
        // caret back over the new paragraph break, so Backspace then removes the comma.
        QCOMPARE(usuario.count(), 4);
        QStringList textos;
        for (const QList<QVariant> &sinal : digitado)
            textos << sinal.first().toString();
        // Typed text is reported one key at a time, with Return as a line feed. Moving and
        // deleting send nothing, so there are three entries against four changes.
        QCOMPARE(textos, (QStringList{"a", ",", "\n"}));
        QVERIFY(editor->modificado());
        editor->defineModificado(false);
        QVERIFY(!editor->modificado());
    }

    // The editor lays the lines out as the PDF and the word processors do:
    // the pitch of one-line paragraphs of Calibri 12 under each rule, in
    // points; text typed larger raises its line, and undoing it lowers it.
    void linhasComoNoPdf_data() {
        // The spacing is the RTF placed right after \pard; the pitch is the distance in points
        // from the top of one paragraph to the top of the next.
        QTest::addColumn<QByteArray>("espacamento");
        QTest::addColumn<double>("passo");
        QTest::newRow("simples") << QByteArray() << 14.65;
        // Without \slmult1 the value is a minimum: 276 twips are 13.8 points, less than the 14.65
        // the font needs, so the font decides and the result is that of single spacing.
        QTest::newRow("sl276, pelo menos") << QByteArray("\\sl276") << 14.65;
        // With \slmult1 the value counts in 240ths of a line: 276 / 240 = 1.15 lines.
        QTest::newRow("sl276 slmult1, 1,15 linha") << QByteArray("\\sl276\\slmult1") << 16.8;
        // A negative value is an exact height: 400 twips / 20 = 20 points, whatever the font
        // needs.
        QTest::newRow("sl-400, exatamente 20 pt") << QByteArray("\\sl-400") << 20.0;
    }
    void linhasComoNoPdf() {
        QFETCH(QByteArray, espacamento);
        QFETCH(double, passo);
        QByteArray rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Calibri;}}";
        for (int i = 0; i < 3; ++i)
            rtf += "\\pard" + espacamento + "\\f0\\fs24 linha\\par ";
        carrega(rtf + "}");
        QTextDocument *corpo = editor->corpo()->document();
        QAbstractTextDocumentLayout *layout = corpo->documentLayout();
        // Measures again at each call, since the edits below move the paragraphs. The layout works
        // in pixels of 1/96 inch, so 26.67 pixels become 20 points.
        const auto passoEmPontos = [&] {
            const QTextBlock primeiro = corpo->begin();
            return (layout->blockBoundingRect(primeiro.next()).top() -
                    layout->blockBoundingRect(primeiro).top()) *
                   72 / 96;
        };
        QVERIFY2(std::abs(passoEmPontos() - passo) < 0.02, qPrintable(QString::number(passoEmPontos())));
        // Only the row with exact spacing has a minus sign.
        if (espacamento.contains("-"))
            return; // exactly: the same whatever the font
        QTextCursor fim(corpo->begin());
        fim.movePosition(QTextCursor::EndOfBlock);
        editor->corpo()->setTextCursor(fim);
        QTextCharFormat grande;
        grande.setFontPointSize(28);
        // With no selection the size applies to what is typed next, so "linha" stays at 12 points
        // and only the added word is larger.
        editor->corpo()->mergeCurrentCharFormat(grande);
        QTest::keyClicks(editor->corpo(), QStringLiteral(" grande"));
        const double maior = passoEmPontos();
        // At 28 points the font needs about 28 / 12 × 14.65 = 34 points, so the first line must
        // grow by far more than 10.
        QVERIFY2(maior > passo + 10, qPrintable(QString::number(maior)));
        // What was typed is one undo step, its line height with it.
        editor->corpo()->undo();
        QCOMPARE(corpo->begin().text(), QStringLiteral("linha"));
        QVERIFY2(std::abs(passoEmPontos() - passo) < 0.02, qPrintable(QString::number(passoEmPontos())));
        editor->corpo()->redo();
        QCOMPARE(corpo->begin().text(), QStringLiteral("linha grande"));
        QCOMPARE(passoEmPontos(), maior);
    }

    // The default font survives emptying the editor.
    void fontePadrao() {
        // The font is set once for the whole document: the body is checked for the family and the
        // footer for the size.
        editor->defineFontePadrao(QFont(QStringLiteral("Carlito"), 11));
        editor->limpa();
        QCOMPARE(editor->documento().corpo()->defaultFont().family(), QStringLiteral("Carlito"));
        QCOMPARE(editor->documento().rodape()->defaultFont().pointSize(), 11);
    }

    // The report's default font from the start, whatever font the widgets
    // get (Qt gives a text edit's font to its document).
    void fontePadraoDoLaudoNasVistas() {
        for (const ParteDoDocumento parte :
             {ParteDoDocumento::Corpo, ParteDoDocumento::Cabecalho, ParteDoDocumento::Rodape})
            QCOMPARE(editor->vista(parte)->document()->defaultFont(), fontePadraoDoLaudo());
        editor->corpo()->setFont(QFont(QStringLiteral("DejaVu Serif"), 14));
        QCOMPARE(editor->documento().corpo()->defaultFont(), fontePadraoDoLaudo());
    }
};

// Tests of the formatting bar on a view of the body alone, without the editor window, so that what
// they see is the work of the bar and the view.
class TstBarraDeFormatacao : public QObject {
    Q_OBJECT

    std::unique_ptr<Documento> documento;
    std::unique_ptr<VistaDeTexto> vista;
    std::unique_ptr<BarraDeFormatacao> barra;

    QAction *acao(BarraDeFormatacao::Botao botao) { return barra->acao(botao); }
    // A cursor's format is that of the character before it, so position 1 gives the first
    // character. At the start of a paragraph with text it is the character after. A position past
    // the end gives an empty format, which figura() relies on when nothing was inserted.
    QTextCharFormat formatoEm(int posicao) {
        if (posicao >= documento->corpo()->characterCount())
            return {};
        QTextCursor c(documento->corpo());
        c.setPosition(posicao);
        return c.charFormat();
    }

private slots:
    void init() {
        documento = std::make_unique<Documento>();
        vista = std::make_unique<VistaDeTexto>(*documento, ParteDoDocumento::Corpo);
        barra = std::make_unique<BarraDeFormatacao>();
        barra->defineEditor(vista.get());
        vista->show();
    }
    // The reverse of the order in init(): the bar was given the view, and the view was built on
    // the document, so each goes before what it refers to.
    void cleanup() {
        barra.reset();
        vista.reset();
        documento.reset();
    }

    // Without a selection a style button acts on the text typed next; a
    // second press switches it off again.
    void estiloSemSelecao() {
        QTest::keyClicks(vista.get(), QStringLiteral("a"));
        acao(BarraDeFormatacao::Botao::Negrito)->trigger();
        QVERIFY(acao(BarraDeFormatacao::Botao::Negrito)->isChecked());
        QTest::keyClicks(vista.get(), QStringLiteral("b"));
        acao(BarraDeFormatacao::Botao::Negrito)->trigger();
        QVERIFY(!acao(BarraDeFormatacao::Botao::Negrito)->isChecked());
        QTest::keyClicks(vista.get(), QStringLiteral("c"));
        // Positions 1, 2 and 3 read the letters "a", "b" and "c"; only the one typed while the
        // button was down may be bold.
        QCOMPARE(formatoEm(1).fontWeight() >= QFont::DemiBold, false);
        QCOMPARE(formatoEm(2).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatoEm(3).fontWeight() >= QFont::DemiBold, false);
    }

    // With a selection a style goes to the selection only and keeps its
    // other attributes.
    void estiloNaSelecao() {
        QTextCursor c(documento->corpo());
        QTextCharFormat italico;
        italico.setFontItalic(true);
        c.insertText(QStringLiteral("um dois tres"), italico);
        // Characters 3 to 6 are "dois". Below, position 5 reads a letter inside it, 2 the last
        // letter of "um" and 9 the first of "tres".
        c.setPosition(3);
        c.setPosition(7, QTextCursor::KeepAnchor);
        vista->setTextCursor(c);
        acao(BarraDeFormatacao::Botao::Sublinhado)->trigger();
        QVERIFY(formatoEm(5).fontUnderline());
        QVERIFY(formatoEm(5).fontItalic());
        QVERIFY(!formatoEm(2).fontUnderline());
        QVERIFY(!formatoEm(9).fontUnderline());
    }

    // The buttons follow the caret.
    void botoesSeguemOCursor_data() {
        QTest::addColumn<int>("paragrafo");
        QTest::addColumn<int>("botaoMarcado");
        QTest::newRow("esquerda") << 0 << int(BarraDeFormatacao::Botao::AlinharEsquerda);
        QTest::newRow("centro") << 1 << int(BarraDeFormatacao::Botao::AlinharCentro);
        QTest::newRow("direita") << 2 << int(BarraDeFormatacao::Botao::AlinharDireita);
        QTest::newRow("justificado") << 3 << int(BarraDeFormatacao::Botao::Justificar);
    }
    void botoesSeguemOCursor() {
        QFETCH(int, paragrafo);
        QFETCH(int, botaoMarcado);
        // With no \pard between them the paragraphs inherit their settings, so each alignment word
        // replaces the one before it. \b0 ends the bold before the third paragraph, and the italic
        // starts only in the fourth.
        QVERIFY(leRtf(*documento,
                      QByteArray("{\\rtf1 \\ql um\\par\\qc\\b dois\\b0\\par\\qr tres\\par\\qj\\i quatro}")));
        QTextCursor c(documento->corpo()->findBlockByNumber(paragrafo));
        // One character in, so the caret stands within the paragraph's own text.
        c.movePosition(QTextCursor::NextCharacter);
        vista->setTextCursor(c);
        for (auto botao : {BarraDeFormatacao::Botao::AlinharEsquerda, BarraDeFormatacao::Botao::AlinharCentro,
                           BarraDeFormatacao::Botao::AlinharDireita, BarraDeFormatacao::Botao::Justificar})
            QCOMPARE(acao(botao)->isChecked(), int(botao) == botaoMarcado);
        QCOMPARE(acao(BarraDeFormatacao::Botao::Negrito)->isChecked(), paragrafo == 1);
        QCOMPARE(acao(BarraDeFormatacao::Botao::Italico)->isChecked(), paragrafo == 3);
    }

    // The selection runs from inside "um" to inside "dois". Alignment belongs to whole paragraphs,
    // so both are justified although neither is fully selected, and the third is left alone.
    void alinhamentoDosParagrafosSelecionados() {
        QTextCursor c(documento->corpo());
        c.insertText(QStringLiteral("um\ndois\ntres"));
        c.setPosition(1);
        c.setPosition(5, QTextCursor::KeepAnchor);
        vista->setTextCursor(c);
        acao(BarraDeFormatacao::Botao::Justificar)->trigger();
        QCOMPARE(documento->corpo()->findBlockByNumber(0).blockFormat().alignment(), Qt::AlignJustify);
        QCOMPARE(documento->corpo()->findBlockByNumber(1).blockFormat().alignment(), Qt::AlignJustify);
        QVERIFY(!(documento->corpo()->findBlockByNumber(2).blockFormat().alignment() & Qt::AlignJustify));
    }

    // A new report document: the boxes show its default font before
    // anything is typed or the view has the focus.
    void caixasMostramAFontePadraoDoLaudo() {
        QCOMPARE(barra->listaDeFontes()->currentText(), QStringLiteral("Calibri"));
        QCOMPARE(barra->listaDeTamanhos()->currentText(), QStringLiteral("11"));
    }

    void fonteETamanho() {
        QTest::keyClicks(vista.get(), QStringLiteral("x"));
        vista->selectAll();
        barra->listaDeFontes()->setCurrentText(QStringLiteral("DejaVu Serif"));
        // Setting the text from code does not send textActivated, which Qt keeps for a choice made
        // by the user, so the test sends it itself.
        emit barra->listaDeFontes()->textActivated(QStringLiteral("DejaVu Serif"));
        barra->listaDeTamanhos()->setEditText(QStringLiteral("14,5"));
        emit barra->listaDeTamanhos()->textActivated(QStringLiteral("14,5"));
        QCOMPARE(formatoEm(1).fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));
        QCOMPARE(formatoEm(1).fontPointSize(), 14.5);
        // Text that is no number changes nothing in the document, and the box goes back to the
        // size in force, written with a point even though it was typed with a comma.
        emit barra->listaDeTamanhos()->textActivated(QStringLiteral("grande"));
        QCOMPARE(formatoEm(1).fontPointSize(), 14.5);
        QCOMPARE(barra->listaDeTamanhos()->currentText(), QStringLiteral("14.5"));
    }

    // The font dialog (the program's) sets name, size and style.
    void dialogoDeFonte() {
        BarraDeFormatacao comDialogo(BarraDeFormatacao::DialogoDeFonte | BarraDeFormatacao::Estilos);
        comDialogo.defineEditor(vista.get());
        QFont recebida;
        // Takes the place of the dialog, which would wait for a user. It notes the font it is
        // offered and answers with a different one.
        comDialogo.escolheFonte = [&recebida](const QFont &atual, QWidget *) -> std::optional<QFont> {
            recebida = atual;
            QFont fonte(QStringLiteral("DejaVu Sans Mono"), 9);
            fonte.setBold(true);
            return fonte;
        };
        // The document is empty, so the font offered to the dialog has to come from this default,
        // set after the bar was attached.
        documento->corpo()->setDefaultFont(QFont(QStringLiteral("DejaVu Sans"), 8));
        comDialogo.acao(BarraDeFormatacao::Botao::Fonte)->trigger();
        QCOMPARE(recebida.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(recebida.pointSize(), 8);
        QTest::keyClicks(vista.get(), QStringLiteral("m"));
        QCOMPARE(formatoEm(1).fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Sans Mono"));
        QCOMPARE(formatoEm(1).fontPointSize(), 9.0);
        QVERIFY(comDialogo.acao(BarraDeFormatacao::Botao::Negrito)->isChecked());
        QVERIFY(!comDialogo.acao(BarraDeFormatacao::Botao::Cor)); // not one of its groups
    }

    // A picture goes straight into the text: the clipboard keeps what it
    // held; a file that is no picture inserts nothing.
    void figura_data() {
        QTest::addColumn<QByteArray>("conteudo");
        QTest::addColumn<bool>("inserida");
        QTest::addColumn<int>("largura"); // twips
        QTest::newRow("png") << arquivoDeFigura(QSize(40, 30)) << true << 600;
        QTest::newRow("jpeg") << arquivoDeFigura(QSize(40, 30), "JPEG") << true << 600;
        QTest::newRow("bmp") << arquivoDeFigura(QSize(40, 30), "BMP") << true << 600;
        // Qt reads and writes TIFF through a plugin of its image formats add-on, which this row
        // needs installed.
        QTest::newRow("tiff") << arquivoDeFigura(QSize(40, 30), "TIFF") << true << 600;
        // At 15 twips per pixel the picture would be 30000 twips wide; the limit of 400 pixels set
        // in the test brings it to 6000.
        QTest::newRow("larga demais") << arquivoDeFigura(QSize(2000, 100)) << true << 6000;
        QTest::newRow("nao e figura") << QByteArray("texto") << false << 0;
    }
    void figura() {
        QFETCH(QByteArray, conteudo);
        QFETCH(bool, inserida);
        QFETCH(int, largura);
        QTemporaryDir pasta;
        // The ending says nothing about the format, so the bar has to recognise the picture by its
        // content.
        const QString arquivo = pasta.filePath(QStringLiteral("logo.img"));
        QFile saida(arquivo);
        QVERIFY(saida.open(QIODevice::WriteOnly));
        saida.write(conteudo);
        saida.close();
        QGuiApplication::clipboard()->setText(QStringLiteral("laudo na memória"));
        barra->defineLarguraMaximaDeFigura(400);
        QString erro;
        QStringList avisos;
        // These two functions replace the message box and the file dialog, which would stop the
        // test. They refer to local variables, and cleanup() destroys the bar that holds them
        // right after the test.
        barra->avisaErro = [&avisos](const QString &m) {
            avisos << m;
        };
        barra->escolheArquivoDeFigura = [&arquivo](QWidget *) {
            return arquivo;
        };
        barra->acao(BarraDeFormatacao::Botao::Figura)->trigger();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("laudo na memória"));
        const QTextCharFormat f = formatoEm(1);
        QCOMPARE(f.isImageFormat(), inserida);
        // A refused file gives exactly one message, an accepted one none.
        QCOMPARE(avisos.size(), inserida ? 0 : 1);
        if (!inserida)
            return;
        QCOMPARE(twips(f.toImageFormat().width()), largura);
        // The picture is kept in the RTF the document writes.
        Documento relido;
        QVERIFY(leRtf(relido, gravaRtf(*documento)));
        QVERIFY(formatoDe(relido.corpo(), QString(QChar::ObjectReplacementCharacter)).isImageFormat());
    }

    // Another view takes the bar over; without one the bar is disabled.
    void trocaDeEditor() {
        Documento outro;
        VistaDeTexto outraVista(outro, ParteDoDocumento::Corpo);
        barra->defineEditor(&outraVista);
        QTest::keyClicks(&outraVista, QStringLiteral("y"));
        outraVista.selectAll();
        acao(BarraDeFormatacao::Botao::Italico)->trigger();
        QTextCursor c(outro.corpo());
        c.setPosition(1);
        QVERIFY(c.charFormat().fontItalic());
        // Also detaches the bar before the local view and its document go out of scope.
        barra->defineEditor(nullptr);
        QVERIFY(!barra->isEnabled());
    }
};

// QTEST_MAIN runs a single class, so the two suites are started by hand. Each object is gone
// before the next suite starts, and a failure in either makes the exit code non-zero.
int main(int argc, char *argv[]) {
    QApplication aplicativo(argc, argv);
    int falhas = 0;
    {
        TstEditorDeLaudo editor;
        falhas += QTest::qExec(&editor, argc, argv);
    }
    {
        TstBarraDeFormatacao barra;
        falhas += QTest::qExec(&barra, argc, argv);
    }
    return falhas;
}

#include "tst_editordelaudo.moc"
