/*
 * Checks the small rich-text editor whose content is kept as an RTF file named after the exam,
 * such as MAMAS.PLD, and ends that exam's reports. The tests type into the editor and use its
 * toolbar, save with grava(), and then look at the file, load it into a second editor or deliver a
 * report that takes it in. The signal modificado separates the user's edits from loading, and the
 * settings dialog relies on that difference. Absent, unreadable, planted and unwritable files are
 * covered as well, with the log telling which of them count as errors.
 */
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/ui/EditorDeRodape.h"
#include "Forms_Compartilhados/ui/FormConfigMamas.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/HospedeiroDoEditor.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/ArquivosPlantados.h"
#include "comum/RespostasDeDialogos.h"

#include <QAbstractButton>
#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QTextBlock>
#include <QtTest>

using Plataforma::BarraDeFormatacao;

namespace {

// Makes the picture in memory, so the tests need no image file among their data. QImage::save
// writes only to a device that is already open for writing.
QByteArray png() {
    QImage imagem(24, 12, QImage::Format_RGB32);
    imagem.fill(QColor(20, 90, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    imagem.save(&buffer, "PNG");
    return bytes;
}

// A picture sits in a QTextDocument as a fragment with an image format. The plain text compared in
// these tests shows no sign of it, so it has to be looked for fragment by fragment.
bool temFigura(const QTextDocument *documento) {
    for (QTextBlock b = documento->begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                return true;
    return false;
}

} // namespace

class TstEditorDeRodape : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    // Reads the log again on each call, so a test sees the lines written up to that moment.
    QString log() { return QString::fromUtf8(leArquivo(pasta->arquivo(QLatin1String(Nomes::Log)))); }

    // Types bold text and a picture into the editor through its toolbar.
    void escreveRodape(EditorDeRodape &editor) {
        // Bold is switched on before the word and off after it, so only "revisar" is bold. The
        // footer's plain text becomes "Nota: revisar " with the final space, and the picture comes
        // last.
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("Nota: "));
        editor.ToolBar1()->acao(BarraDeFormatacao::Botao::Negrito)->trigger();
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("revisar"));
        editor.ToolBar1()->acao(BarraDeFormatacao::Botao::Negrito)->trigger();
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral(" "));
        const QString figura = pasta->arquivo(QStringLiteral("logo.png"));
        gravaArquivo(figura, png());
        // Replaces the toolbar's file choice, so no file dialog opens and blocks the test. The
        // path is captured by value because the function stays in the toolbar after this helper
        // has returned.
        editor.ToolBar1()->escolheArquivoDeFigura = [figura](QWidget *) {
            return figura;
        };
        editor.ToolBar1()->acao(BarraDeFormatacao::Botao::Figura)->trigger();
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        // The folder has to exist before the settings are read, so that the reading finds the
        // empty temporary folder.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
    }
    void cleanup() { pasta.reset(); }

    // The names are those of the QAction objects inside the toolbar. Font and picture carry out a
    // single act and are not checkable; the other buttons show a state of the text at the cursor.
    void barraDeFerramentas_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("dica");
        QTest::addColumn<bool>("marcavel");
        QTest::newRow("fonte") << "tbtFonte"
                               << "Escolhe/modifica fonte em uso" << false;
        QTest::newRow("negrito") << "tbtNegrito"
                                 << "Negrito" << true;
        QTest::newRow("italico") << "tbtItalico"
                                 << "Itálico" << true;
        QTest::newRow("sublinhado") << "tbtSublinhado"
                                    << "Sublinhado" << true;
        QTest::newRow("esquerda") << "tbtAlinharEsq"
                                  << "Ajusta o parágrafo à esquerda" << true;
        QTest::newRow("centro") << "tbtAlinharCentro"
                                << "Ajusta o parágrafo no centro" << true;
        QTest::newRow("direita") << "tbtAlinharDir"
                                 << "Ajusta o parágrafo à direita" << true;
        QTest::newRow("justificar") << "tbtJustificar"
                                    << "Ajusta o parágrafo à esquerda e à direita" << true;
        QTest::newRow("figura") << "ToolButton1"
                                << "Insere uma imagem no laudo" << false;
    }
    void barraDeFerramentas() {
        QFETCH(QString, nome);
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        auto *acao = editor.ToolBar1()->findChild<QAction *>(nome);
        QVERIFY(acao);
        // QTEST fetches the expected column by its name, which is why only "nome" is fetched
        // above.
        QTEST(acao->toolTip(), "dica");
        QTEST(acao->isCheckable(), "marcavel");
        QCOMPARE(editor.RichEdit1()->toolTip(),
                 QStringLiteral(
                     "Use esta janela para criar um texto (opcional) que será exibido ao final de todos "
                     "os laudos deste tipo de exame."));
    }

    // A new installation has no footer: the editor opens empty and, since
    // that is the normal state, the log stays quiet; after a save the file
    // exists, empty or not.
    void semArquivoDeRodape() {
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        QSignalSpy modificado(&editor, &EditorDeRodape::modificado);
        editor.carrega();
        QVERIFY(editor.documento().corpoVazio());
        QVERIFY(!log().contains(QStringLiteral("Erro")));
        // Loading nothing must not count as an edit, or opening the settings dialog would already
        // mark it as changed.
        QCOMPARE(modificado.count(), 0);
        QVERIFY(editor.grava());
        QVERIFY(QFileInfo::exists(pasta->arquivo(QStringLiteral("MAMAS.PLD"))));
        // Read back with the RTF reader into a separate document, so the editor's own state cannot
        // hide a bad file.
        Plataforma::Documento relido;
        QVERIFY(Plataforma::leArquivoRtf(relido, pasta->arquivo(QStringLiteral("MAMAS.PLD"))));
        QVERIFY(relido.corpoVazio());
    }

    // What another user plants under the footer's name: the editor opens
    // empty without waiting and the log tells; the user's footer is saved as
    // a file of ours in its place, and nothing outside the folder changes.
    void rodapePlantado_data() { linhasDePlantio(); }
    void rodapePlantado() {
        QFETCH(Plantio, plantio);
        const QString arquivo = pasta->arquivo(QStringLiteral("MAMAS.PLD"));
        // Planted before the editor exists, so the very first load meets it.
        const Plantado plantado(plantio, arquivo);
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        {
            // The block limits the watch's life to the load, the step that could hang on what was
            // planted.
            const Vigia vigia("loading the footer");
            editor.carrega();
        }
        QVERIFY(editor.documento().corpoVazio());
        QVERIFY2(log().contains(arquivo), qPrintable(log()));
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("Meu rodape"));
        QVERIFY(editor.grava());
        QVERIFY(plantado.foraIntacto());
        // isFile() follows a symbolic link and would accept one that leads to a regular file, so
        // the link itself is ruled out separately.
        QVERIFY(QFileInfo(arquivo).isFile() && !QFileInfo(arquivo).isSymLink());
        Plataforma::Documento relido;
        QVERIFY(Plataforma::leArquivoRtf(relido, arquivo));
        QCOMPARE(Plataforma::textoSimples(relido.corpo()), QStringLiteral("Meu rodape"));
    }

    // Bold text and a PNG picture survive saving and loading; loading is no
    // edit of the user's, typing is.
    void gravaECarrega() {
        {
            // The block destroys the first editor before the second one loads, so the text and
            // picture can reach the second only through the file.
            EditorDeRodape editor(QStringLiteral("MAMOG"));
            QSignalSpy modificado(&editor, &EditorDeRodape::modificado);
            // The clipboard holds a text before the picture is inserted and must hold the same
            // text afterwards: the user may have a report there waiting to be pasted.
            QGuiApplication::clipboard()->setText(QStringLiteral("laudo na memória"));
            escreveRodape(editor);
            QVERIFY(modificado.count() > 0);
            QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("laudo na memória"));
            QVERIFY(editor.grava());
        }
        const QByteArray rtf = leArquivo(pasta->arquivo(QStringLiteral("MAMOG.PLD")));
        QVERIFY(rtf.startsWith("{\\rtf1"));
        QVERIFY(rtf.contains("Tahoma"));
        // RTF counts font sizes in half points, so \fs16 is the 8 points that rodapeNoLaudo finds
        // in the report. The \pngblip below shows that the picture is stored as PNG.
        QVERIFY(rtf.contains("\\fs16"));
        QVERIFY(rtf.contains("\\pngblip"));

        EditorDeRodape editor(QStringLiteral("MAMOG"));
        QSignalSpy modificado(&editor, &EditorDeRodape::modificado);
        editor.carrega();
        QCOMPARE(modificado.count(), 0);
        QCOMPARE(Plataforma::textoSimples(editor.documento()), QStringLiteral("Nota: revisar "));
        // After find() the cursor stands at the end of the match, and charFormat() describes the
        // character before it, the last letter of the bold word.
        QTextCursor negrito = editor.documento().corpo()->find(QStringLiteral("revisar"));
        QCOMPARE(negrito.charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(temFigura(editor.documento().corpo()));
        // Loading leaves the cursor at the start. Other tests depend on it: "Novo " typed after
        // loading "Antigo" gives "Novo Antigo".
        QCOMPARE(editor.RichEdit1()->textCursor().position(), 0);
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("x"));
        QCOMPARE(modificado.count(), 1);
    }

    // A footer the editor wrote ends the next report of its exam.
    void rodapeNoLaudo() {
        {
            EditorDeRodape editor(QStringLiteral("MAMAS"));
            escreveRodape(editor);
            QVERIFY(editor.grava());
        }
        HospedeiroDoEditor janela;
        // Fixes the modifier keys as not pressed, so a key held down while the tests run cannot
        // change the delivery.
        janela.contexto().teclasModificadoras = [] {
            return Qt::KeyboardModifiers();
        };
        // The two calls lay down the beginning of the report in the global rtf_string, and the
        // sentence is appended to it. Appended before them, it would not stand after the report's
        // opening.
        Insere_Parametros_Iniciais_do_Texto();
        Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        rtf_string += QStringLiteral("\\par Mamas sem alterações.");
        // The exam name given here is the one the editor was created with, and it links the report
        // to the footer saved above.
        janela.aba->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string, QStringLiteral("MAMAS"));
        const QTextDocument *corpo = janela.editor().documento().corpo();
        // The footer must be the last paragraph of the report and stand alone in it. The formats
        // checked next show that it keeps its own font, size and bold text instead of taking on
        // those of the report.
        QCOMPARE(Plataforma::textoSimples(corpo).split(u'\n').last(), QStringLiteral("Nota: revisar "));
        const QTextCursor nota = corpo->find(QStringLiteral("Nota"));
        QCOMPARE(nota.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("Tahoma"));
        QCOMPARE(nota.charFormat().fontPointSize(), 8.0);
        QCOMPARE(corpo->find(QStringLiteral("revisar")).charFormat().fontWeight(), int(QFont::Bold));
        QVERIFY(temFigura(corpo));
    }

    // A file in another letter case is the same footer.
    void nomeSemCaixa() {
        gravaArquivo(pasta->arquivo(QStringLiteral("mamas.pld")), "{\\rtf1 Antigo}");
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        editor.carrega();
        QCOMPARE(Plataforma::textoSimples(editor.documento()), QStringLiteral("Antigo"));
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("Novo "));
        QVERIFY(editor.grava());
        // The save must go to the file already there. Where letter cases are told apart, a second
        // file named MAMAS.PLD would leave two footers for one exam.
        QVERIFY(!QFileInfo::exists(pasta->arquivo(QStringLiteral("MAMAS.PLD"))));
        QVERIFY(leArquivo(pasta->arquivo(QStringLiteral("mamas.pld"))).contains("Novo Antigo"));
    }

    // A file that cannot be written is logged; the earlier one stays.
    void falhaAoGravar() {
        // A folder under the footer's name makes the write fail on any system, without changing
        // permissions.
        QVERIFY(QDir().mkdir(pasta->arquivo(QStringLiteral("MAMAS.PLD"))));
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("x"));
        QVERIFY(!editor.grava());
        QVERIFY(log().contains(QStringLiteral("Erro: ")));
    }

    // A footer that is there but cannot be read is an error: logged, and the
    // editor opens empty.
    void rodapeIlegivel() {
        // The contrast to semArquivoDeRodape: a missing footer leaves the log quiet, while
        // something that is there and cannot be read is logged. In both cases the editor opens
        // empty.
        QVERIFY(QDir().mkpath(pasta->arquivo(QStringLiteral("MAMOG.PLD"))));
        EditorDeRodape editor(QStringLiteral("MAMOG"));
        editor.carrega();
        QVERIFY(editor.documento().corpoVazio());
        QVERIFY(log().contains(QStringLiteral("Erro: ")));
    }

    // Loading again after the file went away leaves the editor empty.
    void recarregaSemArquivo() {
        gravaArquivo(pasta->arquivo(QStringLiteral("MAMAS.PLD")), "{\\rtf1 Antigo}");
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        editor.carrega();
        QFile::remove(pasta->arquivo(QStringLiteral("MAMAS.PLD")));
        // The second load finds no file and has to clear "Antigo". Kept on screen, the old text
        // would be written back by the next save.
        editor.carrega();
        QVERIFY(editor.documento().corpoVazio());
    }

    // In the breast ultrasound settings dialog: loaded when it opens, an edit
    // marks it modified, saved with "Gravar e fechar".
    void noDialogoDeConfiguracoes() {
        gravaArquivo(pasta->arquivo(QStringLiteral("MAMAS.PLD")), "{\\rtf1 Antigo}");
        Le_Configuracoes_do_Exame(Exame_US_Mamas());
        RespostasDeDialogos respostas;
        // Queued beforehand, since the save question comes up during the click on the save button
        // further down.
        respostas.responde(mrYes);
        TFormConfigMamas dialogo;
        // Installed before show(), because the dialog loads the footer when it opens.
        EditorDeRodape *editor = Instala_Editor_de_Rodape(dialogo, QStringLiteral("MAMAS"));
        dialogo.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
        QVERIFY(editor->isVisible());
        QCOMPARE(Plataforma::textoSimples(editor->documento()), QStringLiteral("Antigo"));
        // The footer has been loaded by now, and that must not count as a change; the typing that
        // follows must.
        QVERIFY(!dialogo.Configuracoes_Alteradas());
        QTest::keyClicks(editor->RichEdit1(), QStringLiteral("Novo "));
        QVERIFY(dialogo.Configuracoes_Alteradas());
        dialogo.findChild<QAbstractButton *>(QStringLiteral("btGravarConfiguracoesMamas"))->click();
        QVERIFY(leArquivo(pasta->arquivo(QStringLiteral("MAMAS.PLD"))).contains("Novo Antigo"));
    }

    // The reset empties the footer as a change of the dialog's.
    void limpa() {
        gravaArquivo(pasta->arquivo(QStringLiteral("MAMAS.PLD")), "{\\rtf1 Antigo}");
        EditorDeRodape editor(QStringLiteral("MAMAS"));
        editor.carrega();
        // Created after the load, so it counts only the signals that come from limpa().
        QSignalSpy modificado(&editor, &EditorDeRodape::modificado);
        editor.limpa();
        QVERIFY(editor.documento().corpoVazio());
        QVERIFY(modificado.count() > 0);
        // Types into the emptied document to see which format new text gets. The letter must carry
        // no font family of its own, so that the document's default font decides its look.
        QTest::keyClicks(editor.RichEdit1(), QStringLiteral("n"));
        QCOMPARE(editor.documento().corpo()->begin().charFormat().fontFamilies().toStringList().value(0, {}),
                 QString()); // no stray format: the control's Tahoma applies
        QCOMPARE(editor.documento().corpo()->defaultFont().family(), QStringLiteral("Tahoma"));
    }
};

QTEST_MAIN(TstEditorDeRodape)
#include "tst_editorderodape.moc"
