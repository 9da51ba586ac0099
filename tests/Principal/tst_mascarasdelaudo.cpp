/*
 * Exercises a user's report templates from the menu caption to the file on disk and into a report.
 * The form's tests share one path: guarda or a first save puts a file in the templates folder, a
 * form is opened on a name, digita alters its text, a button's routine or close is called, and
 * mascaras reads the folder back. RespostasDeDialogos has to be given its answers before the call
 * that asks, and keeps the requests so that their wording and order can be compared. Settings live
 * in program-wide globals, so init makes a new settings folder and reads them again before each
 * test and data row.
 */
#include "HospedeiroDoEditor.h"

#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/ui/BarraDeFormatacao.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/MascarasDeLaudo.h"
#include "Principal/ui/FormMascarasDeLaudo.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QClipboard>
#include <QDirIterator>
#include <QLineEdit>
#include <QMimeData>
#include <QToolButton>
#include <QtTest>

namespace {

const QDateTime Agora(QDate(2024, 3, 5), QTime(14, 7, 9));

// An unreadable file yields a visible marker instead of an empty string, so a damaged template
// cannot pass for an empty one in a comparison.
QString textoDoRtf(const QByteArray &rtf) {
    Plataforma::Documento documento;
    if (!Plataforma::leRtf(documento, rtf))
        return QStringLiteral("<ilegível>");
    return Plataforma::textoSimples(documento);
}

// Goes through the program's own writer, so the files the tests plant have the form the program
// itself would save.
QByteArray rtf(const QString &texto) {
    Plataforma::Documento documento;
    QTextCursor(documento.corpo()).insertText(texto);
    return Plataforma::gravaRtf(documento);
}

// The templates folder's files, by name, with their text.
QMap<QString, QString> mascaras(const QString &pasta) {
    QMap<QString, QString> arquivos;
    // Hidden files are listed too, so a leftover of a save would show up as an extra entry and
    // fail the comparisons of the whole map. A folder that does not exist lists nothing, which
    // gives an empty map.
    for (const QFileInfo &arquivo : QDir(pasta).entryInfoList(QDir::Files | QDir::Hidden))
        arquivos.insert(arquivo.fileName(), textoDoRtf(leArquivo(arquivo.absoluteFilePath())));
    return arquivos;
}

// Reduces the recorded requests to their texts, in the order they were asked. Comparing the whole
// list therefore also proves that no further dialog appeared.
QStringList mensagens(const RespostasDeDialogos &respostas) {
    QStringList lista;
    for (const PedidoDeDialogo &pedido : respostas.pedidos())
        lista << pedido.mensagem;
    return lista;
}

// Both texts are compared exactly with what the form asks or warns, so a change of wording in the
// form must be made here as well.
const QString PerguntaDeGravacao = QStringLiteral("Deseja salvar as alterações efetuadas?");
const QString NomeEmBranco = QStringLiteral("O nome da máscara de laudo não pode estar em branco");

} // namespace

// The private helpers reach the templates in two ways: through the files in the settings folder
// and through the document of an open form. The difference between the two is what counts as
// unsaved.
class TstMascarasDeLaudo : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    QString pastaDasMascaras() const { return pasta->caminho() + QLatin1String(Nomes::PastaDeMascaras); }
    // Creates the folder first, since a new settings folder may not have it yet. The name is used
    // as given, so the caller passes the file-name-safe form with its extension.
    void guarda(const QString &arquivo, const QString &texto) {
        QDir().mkpath(pastaDasMascaras());
        gravaArquivo(pastaDasMascaras() + u'/' + arquivo, rtf(texto));
    }
    // Writes through a cursor on the document and not through key events, so it works without a
    // visible window and also where the editing widget is read-only. Text goes at the end:
    // "Texto." followed by " Mudado." becomes "Texto. Mudado.".
    static void digita(TFormMascarasDeLaudo &formulario, const QString &texto) {
        QTextCursor cursor(formulario.documento().corpo());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(texto);
    }
    static QString texto(const TFormMascarasDeLaudo &formulario) {
        return Plataforma::textoSimples(formulario.documento());
    }

private slots:
    // The edition and the clock are set once for the whole run, because init leaves them alone.
    // The fixed clock keeps anything the editor derives from the time the same on every run.
    void initTestCase() {
        Identificador_da_Edicao = QStringLiteral("solvan_za");
        Norv_Testes::Define_Relogio_do_Editor([] { return Agora; });
    }
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        // Needs the temporary folder made just before, so that the settings come from there and
        // one test's changes to the globals do not reach the next.
        Le_Configuracoes_do_Arquivo_INI();
        Modo_Plugin = false;
        // Administrator rights are the default for the tests; semDireitosDeAdministrador takes
        // them away for itself after this has run.
        Norv_Testes::Define_Administrador(true);
    }
    void cleanup() {
        // Passing no value withdraws the forced answer, so neither true nor false outlives the
        // test.
        Norv_Testes::Define_Administrador(std::nullopt);
        pasta.reset();
    }

    void nomes_data() {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("arquivo");
        // The word "vazia" after the number marks a menu place without a template, so it gives an
        // empty name and not a template called "vazia".
        QTest::newRow("vazia") << "Máscara 1: vazia"
                               << ""
                               << "";
        // The "&" that marks the menu shortcut belongs to the caption's prefix and must not get
        // into the name.
        QTest::newRow("com atalho") << "&Máscara 2: Laudo normal"
                                    << "Laudo normal"
                                    << "Laudo normal.RTF";
        // Outer blanks go already from the name, while the accent goes only from the file: "à
        // direita" stays in the name and becomes "a direita" on disk.
        QTest::newRow("brancos e acentos") << "Máscara 3:   Mamas densas à direita  "
                                           << "Mamas densas à direita"
                                           << "Mamas densas a direita.RTF";
        // Only the first colon ends the prefix; the one after "2/3" is part of the name. The file
        // name then drops "/", ":" and "?" without putting anything in their place, so "2/3:"
        // becomes "23".
        QTest::newRow("caracteres proibidos") << "Máscara 4: BI-RADS 2/3: controle?"
                                              << "BI-RADS 2/3: controle?"
                                              << "BI-RADS 23 controle.RTF";
        // When no character survives, the file name is wholly empty and not a bare ".RTF". That
        // empty result is how a name that cannot be saved is told apart.
        QTest::newRow("nada que sirva") << "Máscara 5: ???"
                                        << "???"
                                        << "";
    }
    void nomes() {
        QFETCH(QString, legenda);
        QFETCH(QString, nome);
        QFETCH(QString, arquivo);
        QCOMPARE(Nome_da_Mascara_do_Item(legenda), nome);
        // Loads the user's templates before the file name is asked for, with the folder passed
        // explicitly to the lookup.
        Carrega_Mascaras_de_Laudo_do_Usuario();
        QCOMPARE(Arquivo_da_Mascara(Pasta_de_Mascaras_de_Laudo(), nome), arquivo);
    }

    // A template is saved, loaded, renamed and deleted by one name: its
    // file-name-safe form, whatever the name holds.
    void gravaAbreRenomeiaEExclui() {
        RespostasDeDialogos respostas;
        // Four answers for four questions, used in order: the first save, the two renames and the
        // deletion.
        respostas.responde(mrYes).responde(mrYes).responde(mrYes).responde(mrYes);
        {
            // The caption of an empty place gives an empty name, so the form starts as a new
            // template with nothing typed and nothing modified.
            TFormMascarasDeLaudo formulario(Nome_da_Mascara_do_Item(QStringLiteral("Máscara 1: vazia")));
            formulario.FormShow();
            QCOMPARE(formulario.edtNomeDaMascara()->text(), QString());
            QCOMPARE(texto(formulario), QString());
            QVERIFY(!formulario.Mascara_Modificada());
            digita(formulario, QStringLiteral("Mamas de aspecto normal."));
            // The colon is allowed in the name shown but not in a file name, so the save below has
            // to produce "Mamas normal.RTF".
            formulario.edtNomeDaMascara()->setText(QStringLiteral("Mamas: normal"));
            QVERIFY(formulario.Mascara_Modificada());
            formulario.btnSalvarAlteracoesClick();
            // A successful save makes the present text and name the new reference, so the form no
            // longer counts as modified.
            QVERIFY(!formulario.Mascara_Modificada());
        }
        QCOMPARE(mascaras(pastaDasMascaras()),
                 (QMap<QString, QString>{{"Mamas normal.RTF", "Mamas de aspecto normal."}}));
        {
            // A second form, made after the first is gone, proves that the text comes from the
            // file. It is opened by the name with the colon and still has to find "Mamas
            // normal.RTF".
            TFormMascarasDeLaudo formulario(QStringLiteral("Mamas: normal"));
            formulario.FormShow();
            QCOMPARE(texto(formulario), QStringLiteral("Mamas de aspecto normal."));
            // Renamed twice: each save leaves the file of the new name only.
            for (const QString &nome : {QStringLiteral("Mamas normais"), QStringLiteral("Normal")}) {
                formulario.edtNomeDaMascara()->setText(nome);
                formulario.btnSalvarAlteracoesClick();
                // The form must take over the new name after a save, because the next rename has
                // to know which file to remove. Without that, the second round would leave "Mamas
                // normais.RTF" beside "Normal.RTF".
                QCOMPARE(formulario.Nome_da_Mascara_Atual(), nome);
                QCOMPARE(
                    mascaras(pastaDasMascaras()),
                    (QMap<QString, QString>{{nome + QStringLiteral(".RTF"), "Mamas de aspecto normal."}}));
            }
            formulario.btnExcluirMascaraClick();
            // Deleting also closes the form and empties the name and the text, so nothing is left
            // in it that a later close could offer to save.
            QVERIFY(formulario.fechadaPeloUsuario());
            QCOMPARE(formulario.edtNomeDaMascara()->text(), QString());
            QCOMPARE(texto(formulario), QString());
        }
        QVERIFY(mascaras(pastaDasMascaras()).isEmpty());
        QCOMPARE(
            mensagens(respostas),
            (QStringList{
                PerguntaDeGravacao, PerguntaDeGravacao, PerguntaDeGravacao,
                "Deseja realmente EXCLUIR esta máscara de laudo? AVISO: esse processo é irreversível."}));
        // Holds for the deletion too: its default button is the first one, just as for the saves.
        for (const PedidoDeDialogo &pedido : respostas.pedidos())
            QCOMPARE(pedido.botaoPadrao, 0); // "Sim"
    }

    // Giving a template the name of another one replaces that one, asking
    // nothing beyond the save itself.
    void nomeDeOutraMascaraSubstituiEla() {
        guarda(QStringLiteral("A.RTF"), QStringLiteral("Texto A."));
        guarda(QStringLiteral("B.RTF"), QStringLiteral("Texto B."));
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormMascarasDeLaudo formulario(QStringLiteral("A"));
        formulario.FormShow();
        formulario.edtNomeDaMascara()->setText(QStringLiteral("B"));
        formulario.btnSalvarAlteracoesClick();
        // One entry is left, with the text of A under the name of B: the save both overwrote B.RTF
        // and removed A.RTF.
        QCOMPARE(mascaras(pastaDasMascaras()), (QMap<QString, QString>{{"B.RTF", "Texto A."}}));
        QCOMPARE(mensagens(respostas), QStringList{PerguntaDeGravacao});
    }

    void gravacaoRecusada_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QStringList>("mensagensEsperadas");
        QTest::addColumn<int>("resposta");
        // The name is checked before the question is asked, so the warning is the only message.
        // The answer 0 merely dismisses it.
        QTest::newRow("sem nome") << "" << QStringList{NomeEmBranco} << 0;
        // Not blank as typed, but "?" and "*" cannot be in a file name and the rest is blanks, so
        // it is refused just like an empty name.
        QTest::newRow("nome sem nada que sirva") << " ?* " << QStringList{NomeEmBranco} << 0;
        QTest::newRow("Não") << "Laudo" << QStringList{PerguntaDeGravacao} << int(mrNo);
    }
    void gravacaoRecusada() {
        QFETCH(QString, nome);
        QFETCH(QStringList, mensagensEsperadas);
        QFETCH(int, resposta);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        // Braces are needed here: with parentheses around QString() the line would declare a
        // function and not create a form.
        TFormMascarasDeLaudo formulario{QString()};
        formulario.FormShow();
        digita(formulario, QStringLiteral("Texto."));
        formulario.edtNomeDaMascara()->setText(nome);
        formulario.btnSalvarAlteracoesClick();
        QCOMPARE(mensagens(respostas), mensagensEsperadas);
        // A refused save must leave the form modified, so that the text typed is still offered for
        // saving when the form closes.
        QVERIFY(formulario.Mascara_Modificada());
        QVERIFY(mascaras(pastaDasMascaras()).isEmpty());
    }

    // Closing with unsaved changes: "Sim" saves and closes; a blank name
    // keeps the form open; "Não" closes without saving.
    void fechamento_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<bool>("grava");
        QTest::newRow("Sim") << "Laudo" << int(mrYes) << true << true;
        // Closing asks the question first and finds the blank name only after "Sim", the reverse
        // of the save button's order. The form has to stay open, or the text typed would be lost.
        QTest::newRow("Sim sem nome") << "" << int(mrYes) << false << false;
        QTest::newRow("Não") << "Laudo" << int(mrNo) << true << false;
    }
    void fechamento() {
        QFETCH(QString, nome);
        QFETCH(int, resposta);
        QFETCH(bool, fecha);
        QFETCH(bool, grava);
        RespostasDeDialogos respostas;
        respostas.responde(resposta);
        TFormMascarasDeLaudo formulario{QString()};
        formulario.FormShow();
        // The window must really be shown here, because the result is read from isVisible after
        // close; a form never shown would look closed in every row.
        formulario.show();
        digita(formulario, QStringLiteral("Texto."));
        formulario.edtNomeDaMascara()->setText(nome);
        formulario.close();
        QCOMPARE(formulario.isVisible(), !fecha);
        QCOMPARE(formulario.fechadaPeloUsuario(), fecha);
        QCOMPARE(mensagens(respostas).value(0), PerguntaDeGravacao);
        // A second message comes only when the save fails for want of a name. value gives an empty
        // string for a missing entry, so the same line also checks that the other rows ask nothing
        // more.
        QCOMPARE(mensagens(respostas).value(1), fecha ? QString() : NomeEmBranco);
        QCOMPARE(mascaras(pastaDasMascaras()).keys(), grava ? QStringList{"Laudo.RTF"} : QStringList{});
    }

    // Anyone but an administrator sees the template and changes nothing.
    void semDireitosDeAdministrador() {
        guarda(QStringLiteral("Laudo.RTF"), QStringLiteral("Texto do laudo."));
        // Rights are taken away before the form is made, so the form finds them missing from the
        // start.
        Norv_Testes::Define_Administrador(false);
        RespostasDeDialogos respostas;
        TFormMascarasDeLaudo formulario(QStringLiteral("Laudo"));
        formulario.FormShow();
        QCOMPARE(texto(formulario), QStringLiteral("Texto do laudo."));
        QVERIFY(formulario.WPRichText1()->isReadOnly());
        QVERIFY(formulario.edtNomeDaMascara()->isReadOnly());
        QVERIFY(!formulario.WPToolbar1()->isEnabled());
        QVERIFY(!formulario.btnSalvarAlteracoes()->isEnabled());
        QVERIFY(!formulario.btnExcluirMascara()->isEnabled());
        // Changes the document behind the read-only widget, then calls the routines directly
        // although their buttons are disabled. The routines must refuse by themselves, and the
        // close must not ask about the changed text.
        digita(formulario, QStringLiteral(" Mudado."));
        formulario.btnSalvarAlteracoesClick();
        formulario.btnExcluirMascaraClick();
        formulario.close();
        QVERIFY(respostas.pedidos().isEmpty());
        QCOMPARE(mascaras(pastaDasMascaras()), (QMap<QString, QString>{{"Laudo.RTF", "Texto do laudo."}}));
    }

    // Through the menu item's routine: the form shows the item's template;
    // when the program ends the form's loop (the session ending) with
    // changes unsaved, they are kept among the backups.
    void editaPeloItemDoMenu() {
        guarda(QStringLiteral("Laudo normal.RTF"), QStringLiteral("Texto."));
        RespostasDeDialogos respostas;
        QString mostrado;
        // Runs while the form is on the screen: it records what the form shows, leaves an unsaved
        // change and ends the form's loop with Rejected, without going through the form's own
        // close question.
        respostas.responde([&mostrado](const PedidoDeDialogo &pedido) {
            auto *formulario = qobject_cast<TFormMascarasDeLaudo *>(pedido.formulario);
            mostrado = formulario->windowTitle() + u'|' + formulario->edtNomeDaMascara()->text() + u'|' +
                       texto(*formulario);
            digita(*formulario, QStringLiteral(" Ainda não salvo."));
            return RespostaDeDialogo{QDialog::Rejected, {}};
        });
        Edita_Mascara_de_Laudo(QStringLiteral("Máscara 2: Laudo normal"), nullptr);
        QCOMPARE(mostrado, QStringLiteral("Solvan - Máscaras de Laudo do Usuário|Laudo normal|Texto."));
        QStringList copias;
        // Looks at every depth below the backup folder, so the test does not depend on how the
        // copies are arranged in sub-folders.
        QDirIterator it(Pasta_de_Backup(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            copias << textoDoRtf(leArquivo(it.next()));
        // Exactly one copy, holding the text with the unsaved addition, while the comparison below
        // shows that the template's own file was not touched.
        QCOMPARE(copias, QStringList{"Texto. Ainda não salvo."});
        QCOMPARE(mascaras(pastaDasMascaras()), (QMap<QString, QString>{{"Laudo normal.RTF", "Texto."}}));
    }

    // Putting a template into the editor: into an empty editor between the
    // header template and the signature, into a report being written at the
    // caret; the clipboard by mode; a missing template changes nothing.
    void insere_data() {
        QTest::addColumn<QString>("legenda");
        QTest::addColumn<QString>("laudoEmCurso");
        QTest::addColumn<QString>("paralelo");
        QTest::addColumn<QString>("esperado");
        QTest::addColumn<bool>("copiado");
        // The expected text is built from three sources: the heading from SOLVAN.PRE, the
        // template, and the signature made of FraseAssinatura and the name in MEDICOS.DAT. The
        // blank lines between them are part of what is compared.
        QTest::newRow("editor vazio") << "Máscara 1: Normal"
                                      << ""
                                      << "true"
                                      << "CLÍNICA X\n\n\nMamas normais.\n\n\n\nLaudado por  Dra. Ana \n"
                                      << true;
        // Header and signature are switched on here as well, yet only the template's text is
        // added, because the editor already holds a report.
        QTest::newRow("laudo em curso") << "Máscara 1: Normal"
                                        << "Início. Fim."
                                        << "true"
                                        << "Início. Mamas normais.Fim." << true;
        // The insertion is the same as in the row above; with SolvanEmModoParalelo at "false" the
        // clipboard has to keep what it held.
        QTest::newRow("modo independente") << "Máscara 1: Normal"
                                           << "Início. Fim."
                                           << "false"
                                           << "Início. Mamas normais.Fim." << false;
        QTest::newRow("máscara inexistente") << "Máscara 2: vazia"
                                             << "Início. Fim."
                                             << "true"
                                             << "Início. Fim." << false;
    }
    void insere() {
        QFETCH(QString, legenda);
        QFETCH(QString, laudoEmCurso);
        QFETCH(QString, paralelo);
        QFETCH(QString, esperado);
        QFETCH(bool, copiado);
        guarda(QStringLiteral("Normal.RTF"), QStringLiteral("Mamas normais."));
        // The settings files and globals are put in place before the editor's window is made, so
        // the window and the insertion both see them.
        gravaArquivo(pasta->arquivo(QStringLiteral("SOLVAN.PRE")), "{\\rtf1 CL\\'cdNICA X\\par}");
        gravaArquivo(pasta->arquivo(QStringLiteral("MEDICOS.DAT")), "Dra. Ana\r\n");
        InserirCabecalhosNosLaudos = QStringLiteral("true");
        AssinaturaIncluir = QStringLiteral("true");
        FraseAssinatura = QStringLiteral("Laudado por");
        SolvanEmModoParalelo = paralelo;
        CopiarEmHTML = QStringLiteral("false");
        HospedeiroDoEditor janela;
        janela.PageControl2->setCurrentIndex(0);
        // Wraps the row's text in a minimal RTF group. For an empty report the result of the
        // reading does not matter, since the editor is cleared next.
        QVERIFY(Plataforma::leRtf(janela.editor().documento(),
                                  laudoEmCurso.toUtf8().prepend("{\\rtf1 ").append('}')) ||
                laudoEmCurso.isEmpty());
        if (laudoEmCurso.isEmpty())
            janela.editor().limpa();
        QTextCursor caret(janela.editor().documento().corpo());
        // In "Início. Fim." the "F" is at position 8, so the template lands between the blank and
        // "Fim.". An empty report has no such word and takes position 0.
        caret.setPosition(laudoEmCurso.indexOf(QStringLiteral("Fim")) < 0 ? 0
                                                                          : int(laudoEmCurso.indexOf(u'F')));
        janela.editor().corpo()->setTextCursor(caret);
        // A known text beforehand makes it possible to tell a clipboard left alone from one that
        // was written.
        QGuiApplication::clipboard()->setText(QStringLiteral("antes"));

        Insere_Mascara_de_Laudo(legenda, *janela.aba);
        QCOMPARE(Plataforma::textoSimples(janela.editor().documento()), esperado);
        const QString area = QGuiApplication::clipboard()->mimeData()->text();
        // What is copied is the whole report after the insertion, not just the template's text.
        QCOMPARE(area, copiado ? esperado : QStringLiteral("antes"));
        // After an insertion the editor's tab is in front and the caret is back at the start of
        // the report, not behind the text inserted. The row of the missing template is left out,
        // as nothing happened there.
        if (esperado != laudoEmCurso) {
            QCOMPARE(janela.PageControl2->currentWidget(), janela.aba);
            QCOMPARE(janela.editor().corpo()->textCursor().position(), 0);
        }
    }
};

// The forms are widgets and need an application object, which this macro creates. The include
// after it brings in the meta-object code that a Q_OBJECT class declared in a .cpp file requires.
QTEST_MAIN(TstMascarasDeLaudo)
#include "tst_mascarasdelaudo.moc"
