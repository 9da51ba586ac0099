/*
 * Drives the phrase bank editor as a user would and then compares the dialogs raised, the state of
 * the fields and the contents of the bank file. Every case starts from a new configuration folder
 * with a reset bank. Answers are queued in RespostasDeDialogos before the action that raises the
 * dialogs and are used up in order. Where the editor is opened through Abre_Editor_de_Frases, one
 * of those answers is a function that works on the open form. Key order, shortcut validation and
 * the help form are also tested on their own.
 */
#include "Banco_de_Frases/BancoDeFrases.h"
#include "Banco_de_Frases/EdicaoDoBancoDeFrases.h"
#include "Banco_de_Frases/XMLConfig.h"
#include "Banco_de_Frases/ui/FormDicasAvancadas.h"
#include "Banco_de_Frases/ui/FormEditorFrases.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/ui/VistaDeTexto.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

const QString Mamografia = QStringLiteral("Frases_Mamografia");
const QString Usuario = QStringLiteral("Frases_do_Usuario");
const QString Birads = QStringLiteral("Frase_Mamografia_BIRADS");
// The %1 is stored literally in the bank, so the tests compare the text with the placeholder still
// in it.
const QString BiradsPadrao = QStringLiteral("Pelo sistema de padronização BI-RADS ®: Categoria %1.");
const QString PerguntaGravar = QStringLiteral("Gravar as alterações efetuadas?");

// Opens the file anew on each call, so the result is what is stored and not what an editor holds.
// The default "<ausente>" keeps a missing key apart from a key stored with an empty value.
QString valorNoArquivo(const QString &secao, const QString &chave) {
    return TXMLConfig(Caminho_do_Banco_de_Frases()).ReadString(secao, chave, QStringLiteral("<ausente>"));
}

void gravaNoArquivo(const QString &secao, const QString &chave, const QString &valor) {
    TXMLConfig(Caminho_do_Banco_de_Frases()).WriteString(secao, chave, valor);
}

// Fields are found by an object name made of a prefix and the bank key. findChild returns null
// when no name matches and the callers use the pointer unchecked, so renaming the widgets breaks
// these tests.
QLineEdit *campo(const QDialog &editor, const QString &chave) {
    return editor.findChild<QLineEdit *>(QStringLiteral("lbledit_") + chave);
}

// Here no underscore stands between the section name and the key, as in
// memo_Frases_do_UsuarioFrase_do_Usuario_0.
QPlainTextEdit *memo(const QDialog &editor, const QString &chave) {
    return editor.findChild<QPlainTextEdit *>(QStringLiteral("memo_Frases_do_Usuario") + chave);
}

} // namespace

class TstEditorDeFrases : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    // Qt Test calls this before every test function and again for each data row, so nothing saved
    // by one row reaches the next. The folder is created first because the two calls after it
    // prepare the bank.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Exclui_Frases_do_Usuario();
        Resetar_Banco_de_Frases_ZA();
    }
    void cleanup() { pasta.reset(); }

    void ordemDasChaves_data() {
        QTest::addColumn<QStringList>("chaves");
        QTest::addColumn<QStringList>("ordenadas");
        // The comparison goes character by character, not by number: "10" comes before "2" because
        // '1' comes before '2'.
        QTest::newRow("índices em ordem de texto")
            << QStringList{"Frase_do_Usuario_2", "Frase_do_Usuario_10", "Frase_do_Usuario_0",
                           "Frase_do_Usuario_1"}
            << QStringList{"Frase_do_Usuario_0", "Frase_do_Usuario_1", "Frase_do_Usuario_10",
                           "Frase_do_Usuario_2"};
        QTest::newRow("maiúsculas e minúsculas juntas")
            << QStringList{"frase_b", "Frase_A", "FRASE_c"} << QStringList{"Frase_A", "frase_b", "FRASE_c"};
        // A plain comparison of character codes would fail here, since '1' has a lower code than
        // '_' and would put F1 ahead of F_.
        QTest::newRow("símbolos antes de dígitos antes de letras")
            << QStringList{"Fa", "F1", "F_", "_F"} << QStringList{"_F", "F_", "F1", "Fa"};
    }
    void ordemDasChaves() {
        QFETCH(QStringList, chaves);
        QFETCH(QStringList, ordenadas);
        std::sort(chaves.begin(), chaves.end(), Chave_Vem_Antes);
        QCOMPARE(chaves, ordenadas);
    }

    void problemasDosAtalhos_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("problema");
        // A slot with neither name nor text is unused, which is not a problem.
        QTest::newRow("linha vazia") << ""
                                     << ""
                                     << "";
        QTest::newRow("nome e texto") << "LAUDO"
                                      << "Texto do laudo"
                                      << "";
        // Three characters is the shortest name accepted; the next row falls one short.
        QTest::newRow("nome de três letras") << "ABC"
                                             << "x"
                                             << "";
        QTest::newRow("nome curto") << "AB"
                                    << "x"
                                    << "ATENÇÃO: o nome da frase de usuário \"AB\" é curto demais!\nO nome "
                                       "deve ter pelo menos 3 caracteres.";
        QTest::newRow("nome com espaço") << "LAUDO 1"
                                         << "x"
                                         << "ATENÇÃO: o nome da frase de usuário \"LAUDO 1\" contém "
                                            "caracteres inválidos!\nSó use letras e/ou "
                                            "números. Não use espaços ou símbolos.";
        // Accented letters are refused too, although the message speaks only of letters and
        // numbers.
        QTest::newRow("nome com acento") << "AÇÃO"
                                         << "x"
                                         << "ATENÇÃO: o nome da frase de usuário \"AÇÃO\" contém caracteres "
                                            "inválidos!\nSó use letras e/ou "
                                            "números. Não use espaços ou símbolos.";
        QTest::newRow("nome sem texto") << "LAUDO"
                                        << ""
                                        << "ATENÇÃO: o conteúdo da frase de usuário \"LAUDO\" está em "
                                           "branco! Por favor digite um texto para a "
                                           "frase.";
        QTest::newRow("texto sem nome")
            << ""
            << "Texto"
            << "ATENÇÃO: há ao menos uma frase sem nome! Por favor forneça um nome "
               "para a frase ou exclua seu conteúdo.";
    }
    void problemasDosAtalhos() {
        QFETCH(QString, nome);
        QFETCH(QString, texto);
        QFETCH(QString, problema);
        // The row stands after a correct one: every row is looked at.
        const std::optional<QString> achado = Problema_dos_Atalhos(
            {{"Frase_do_Usuario_0", "OUTRO", "Outro texto"}, {"Frase_do_Usuario_1", nome, texto}});
        // value_or turns "no problem" into an empty string, which is how the rows state that
        // nothing is wrong.
        QCOMPARE(achado.value_or(QString()), problema);
    }

    // The menu's question comes first; "Não" leaves the editor closed.
    void perguntaAntesDeAbrir() {
        RespostasDeDialogos respostas;
        // The answer is queued before the call because the question is raised, and must be
        // answered, inside it.
        respostas.responde(mrNo);
        Abre_Editor_de_Frases(nullptr);
        QCOMPARE(respostas.pedidos().size(), 1);
        QCOMPARE(respostas.pedidos()[0].mensagem,
                 "Tem certeza que deseja acessar e modificar as frases usadas pelo programa?");
        QCOMPARE(respostas.pedidos()[0].titulo, "Confirmação");
        QCOMPARE(respostas.pedidos()[0].botaoPadrao, 1); // "Não"
    }

    void paginas() {
        // Written before the editor is constructed, since the constructor fills the fields from
        // the file.
        gravaNoArquivo(Usuario, "Frase_do_Usuario_10", "DEZ#Texto do slot dez");
        TFormEditorFrases editor;
        QCOMPARE(editor.windowTitle(), "Solvan - Editor do banco de frases");
        QTabWidget *abas = editor.paginas;
        QStringList titulos;
        for (int i = 0; i < abas->count(); ++i)
            titulos << abas->tabText(i);
        QCOMPARE(titulos,
                 QStringList({"Frases_Gerais", "Frases_Mamas", "Frases_Mamografia", "Frases do usuário"}));
        QCOMPARE(campo(editor, Birads)->text(), BiradsPadrao);
        // The user's rows follow the text order of their keys: the row
        // numbered 2 edits slot 10.
        const auto rotulos = editor.findChildren<QLabel *>();
        // In text order the keys ending in _0, _1 and _10 come before the one ending in _2, so the
        // number on a label is not the number of its slot.
        const auto linha2 = std::find_if(rotulos.begin(), rotulos.end(),
                                         [](QLabel *r) { return r->text() == "Nome da frase 2:"; });
        // Stops the test before the iterator is dereferenced if no label has that text.
        QVERIFY(linha2 != rotulos.end());
        // The buddy is the field the label is tied to, so this checks the pairing and not just
        // that both widgets exist.
        QCOMPARE((*linha2)->buddy()->objectName(), "lbledit_Frase_do_Usuario_10");
        // The stored value "DEZ#Texto do slot dez" is split at the '#': the name goes to the line
        // field and the text to the memo.
        QCOMPARE(campo(editor, "Frase_do_Usuario_10")->text(), "DEZ");
        QCOMPARE(memo(editor, "Frase_do_Usuario_10")->toPlainText(), "Texto do slot dez");
        QVERIFY(!campo(editor, "Exemplo")->isEnabled());
        QCOMPARE(campo(editor, "Exemplo")->text(), "FRASEEXEMPLO1");
    }

    // What "Gravar alterações" stores for a phrase field, once confirmed.
    void gravacaoDeFrase_data() {
        QTest::addColumn<QString>("texto"); // "<resetar>": the field's reset button
        QTest::addColumn<QString>("gravado");
        QTest::newRow("frase alterada") << "Categoria BI-RADS %1."
                                        << "Categoria BI-RADS %1.";
        QTest::newRow("resetar") << "<resetar>" << BiradsPadrao;
        // The mark shown by the reset button also begins with an asterisk, and typed text
        // beginning with one has the same effect: the default phrase is stored.
        QTest::newRow("texto que começa com asterisco") << "*minha frase" << BiradsPadrao;
        // Clearing a phrase is not the same as resetting it: the key stays in the file with an
        // empty value, and the default does not return.
        QTest::newRow("frase apagada fica vazia") << ""
                                                  << "";
        QTest::newRow("brancos nas pontas") << "  Categoria %1.  "
                                            << "  Categoria %1.  ";
    }
    void gravacaoDeFrase() {
        QFETCH(QString, texto);
        QFETCH(QString, gravado);
        // A text different from the default is stored first. Without it, the rows that expect the
        // default would pass even if nothing were saved.
        gravaNoArquivo(Mamografia, Birads, "Texto anterior %1.");
        QString marcado;
        bool somenteLeitura = false;
        RespostasDeDialogos respostas;
        // The first answer accepts the question asked before opening. The second is called with
        // the open editor and acts as the user; the cast depends on the editor being the second
        // dialog requested.
        respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
            auto &editor = *static_cast<TFormEditorFrases *>(pedido.formulario);
            if (texto == "<resetar>") {
                editor.findChild<QPushButton *>("btnRestaura_Frase_" + Birads)->click();
                // Copied to locals and compared after the editor has closed. QCOMPARE leaves its
                // function with a bare return on failure, which does not fit a lambda that returns
                // a value.
                marcado = campo(editor, Birads)->text();
                somenteLeitura = campo(editor, Birads)->isReadOnly();
            } else {
                campo(editor, Birads)->setText(texto);
            }
            // The click raises the save question while this function is still running. It takes
            // the third answer, queued below, before the form's result is read.
            editor.btnGravarAlteracoes->click();
            return RespostaDeDialogo{editor.result(), {}};
        });
        respostas.responde(mrYes); // "Gravar as alterações efetuadas?"
        Abre_Editor_de_Frases(nullptr);
        // Index 0 is the question before opening, 1 the editor itself and 2 the save question.
        // value() gives an empty string if fewer dialogs came up, so the comparison fails instead
        // of reading out of range.
        QCOMPARE(respostas.mensagens().value(2), PerguntaGravar);
        if (texto == "<resetar>") {
            QCOMPARE(marcado, "* O VALOR ORIGINAL DESTA FRASE SERÁ RESTAURADO APÓS CLICAR NO BOTÃO \"GRAVAR "
                              "ALTERAÇÕES\"");
            QVERIFY(somenteLeitura);
        }
        QCOMPARE(valorNoArquivo(Mamografia, Birads), gravado);
    }

    // A shortcut saved in the editor is in the file and in the bank the
    // report editor reads while the program runs.
    void gravacaoDeAtalho() {
        RespostasDeDialogos respostas;
        QString digitado;
        respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
            auto &editor = *static_cast<TFormEditorFrases *>(pedido.formulario);
            QLineEdit *nome = campo(editor, "Frase_do_Usuario_0");
            // Sent as key presses, not with setText, so that the field's handling of typed input
            // takes part: "laudo" must turn into "LAUDO".
            QTest::keyClicks(nome, "laudo");
            digitado = nome->text();
            memo(editor, "Frase_do_Usuario_0")->setPlainText("Texto # com cerquilha");
            editor.btnGravarAlteracoes->click();
            return RespostaDeDialogo{editor.result(), {}};
        });
        respostas.responde(mrYes);
        Abre_Editor_de_Frases(nullptr);
        QCOMPARE(digitado, "LAUDO"); // typed in capitals
        // Only the first '#' separates name from text; later ones belong to the text and must
        // survive.
        QCOMPARE(valorNoArquivo(Usuario, "Frase_do_Usuario_0"), "LAUDO#Texto # com cerquilha");
        // A slot left blank is saved as the separator alone, with empty name and empty text.
        QCOMPARE(valorNoArquivo(Usuario, "Frase_do_Usuario_1"), "#");
        // The lookup is done in small letters although the name is stored in capitals, so it must
        // ignore case.
        QCOMPARE(Troca_Palavra_Por_Frase_Especial("laudo"), "Texto # com cerquilha");
    }

    // A shortcut the bank cannot take stops the save with its message; the
    // editor stays open with what was typed and the file is untouched.
    void atalhoRecusado_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("inicioDaMensagem");
        QTest::newRow("curto") << "AB"
                               << "ATENÇÃO: o nome da frase de usuário \"AB\" é curto demais!";
        QTest::newRow("com espaço") << "LAUDO 1"
                                    << "ATENÇÃO: o nome da frase de usuário \"LAUDO 1\" contém";
    }
    void atalhoRecusado() {
        QFETCH(QString, nome);
        QFETCH(QString, inicioDaMensagem);
        // The whole file is kept as bytes, so a change to any key would show up in the final
        // comparison.
        const QByteArray antes = leArquivo(Caminho_do_Banco_de_Frases());
        TFormEditorFrases editor;
        editor.show();
        // A valid change to another phrase goes along with the bad shortcut. It must not reach the
        // file either: the save is all or nothing.
        campo(editor, Birads)->setText("Nova frase %1.");
        campo(editor, "Frase_do_Usuario_3")->setText(nome);
        memo(editor, "Frase_do_Usuario_3")->setPlainText("Texto");
        RespostasDeDialogos respostas;
        // Yes to the save question, then OK to the message that refuses the shortcut. The count of
        // two below shows that nothing else was asked.
        respostas.responde(mrYes).responde(mrOk);
        editor.btnGravarAlteracoes->click();
        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(respostas.pedidos()[1].tipo, TipoDeDialogo::Informacao);
        QVERIFY2(respostas.pedidos()[1].mensagem.startsWith(inicioDaMensagem),
                 qPrintable(respostas.pedidos()[1].mensagem));
        QVERIFY(editor.isVisible());
        QCOMPARE(campo(editor, Birads)->text(), "Nova frase %1.");
        QCOMPARE(leArquivo(Caminho_do_Banco_de_Frases()), antes);
    }

    void cancelarDescartaTudo() {
        const QByteArray antes = leArquivo(Caminho_do_Banco_de_Frases());
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
            auto &editor = *static_cast<TFormEditorFrases *>(pedido.formulario);
            // Two kinds of pending change, a reset and a typed phrase, both of which have to be
            // dropped on leaving.
            editor.findChild<QPushButton *>("btnRestaura_Frase_" + Birads)->click();
            campo(editor, "Frase_Exame_Anterior_Inalterado")->setText("Outra.");
            // Each click raises its own question and takes the next queued answer, mrNo and then
            // mrYes, so the first leaves the form open for the second.
            editor.btnCancelar->click(); // "Não": stays
            editor.btnCancelar->click(); // "Sim": leaves
            return RespostaDeDialogo{editor.result(), {}};
        });
        respostas.responde(mrNo).responde(mrYes);
        Abre_Editor_de_Frases(nullptr);
        // Skips the question before opening and the editor itself; exactly two copies of the exit
        // question must remain.
        QCOMPARE(respostas.mensagens().mid(2),
                 QStringList(2, "Deseja sair do editor sem gravar as alterações efetuadas?"));
        QCOMPARE(leArquivo(Caminho_do_Banco_de_Frases()), antes);
    }

    // Closed through the window frame: the save is offered; "Não" closes
    // without saving, "Sim" saves, and a save that cannot be done keeps the
    // editor open with what was typed.
    void fechamentoPelaMoldura_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("nomeDoAtalho");
        QTest::addColumn<bool>("fechado");
        QTest::addColumn<QString>("gravado");
        QTest::newRow("não grava") << mrNo << "" << true << BiradsPadrao;
        QTest::newRow("grava") << mrYes << "" << true << "Nova frase %1.";
        // "AB" has fewer than three characters, so the save is refused and the file keeps the
        // default phrase.
        QTest::newRow("atalho a corrigir") << mrYes << "AB" << false << BiradsPadrao;
    }
    void fechamentoPelaMoldura() {
        QFETCH(int, resposta);
        QFETCH(QString, nomeDoAtalho);
        QFETCH(bool, fechado);
        QFETCH(QString, gravado);
        TFormEditorFrases editor;
        // The form must be on screen first, because the test later tells open from closed by
        // isVisible().
        editor.show();
        campo(editor, Birads)->setText("Nova frase %1.");
        if (!nomeDoAtalho.isEmpty()) {
            campo(editor, "Frase_do_Usuario_0")->setText(nomeDoAtalho);
            memo(editor, "Frase_do_Usuario_0")->setPlainText("Texto");
        }
        RespostasDeDialogos respostas;
        // The mrOk is meant for the message about the shortcut, which only the row with "AB"
        // brings up.
        respostas.responde(resposta).responde(mrOk);
        // close() returns true only if the form accepted being closed, so false means that it held
        // itself open.
        QCOMPARE(editor.close(), fechado);
        QCOMPARE(respostas.pedidos().value(0).mensagem, PerguntaGravar);
        QCOMPARE(editor.isVisible(), !fechado);
        QCOMPARE(valorNoArquivo(Mamografia, Birads), gravado);
        if (!fechado)
            QCOMPARE(campo(editor, Birads)->text(), "Nova frase %1.");
    }

    // The program ended while the editor was open: nothing is asked, the
    // phrase bank stays as it was and what was typed is kept beside it, as
    // a phrase bank file the import takes back.
    void encerradoComOEditorAberto_data() {
        QTest::addColumn<QString>("texto"); // empty: nothing changed
        QTest::newRow("alterado") << "Categoria %1 digitada.";
        QTest::newRow("sem alterações") << "";
    }
    void encerradoComOEditorAberto() {
        QFETCH(QString, texto);
        const QByteArray antes = leArquivo(Caminho_do_Banco_de_Frases());
        RespostasDeDialogos respostas;
        respostas.responde(mrYes).responde([&](const PedidoDeDialogo &pedido) {
            auto &editor = *static_cast<TFormEditorFrases *>(pedido.formulario);
            if (!texto.isEmpty())
                campo(editor, Birads)->setText(texto);
            // Returns without clicking a button or calling close(), so the form ends from outside
            // with whatever was typed still in it.
            return RespostaDeDialogo{mrCancel, {}};
        });
        Abre_Editor_de_Frases(nullptr);
        // Only the question before opening and the editor itself: no save question may appear.
        QCOMPARE(respostas.pedidos().size(), 2);
        QCOMPARE(leArquivo(Caminho_do_Banco_de_Frases()), antes);
        const QStringList copias = QDir(pasta->caminho()).entryList({"frases_ZA_nao_gravadas_*.FRS"});
        // A copy is written only when something was changed; an untouched editor leaves none
        // behind.
        QCOMPARE(copias.size(), texto.isEmpty() ? 0 : 1);
        // Reading the copy through TXMLConfig shows that it has the bank's own format, with the
        // phrase under its usual section and key.
        if (!texto.isEmpty())
            QCOMPARE(TXMLConfig(pasta->arquivo(copias[0])).ReadString(Mamografia, Birads, {}), texto);
    }

    void ajudaDoEditor() {
        TFormEditorFrases editor;
        RespostasDeDialogos respostas;
        editor.lblExibeDicasAvancadas->click();
        QVERIFY(!respostas.pedidos().isEmpty());
        // The help form is looked for as the last request, so a warning raised while it is being
        // built, as in textoDaAjuda, would not disturb the check.
        QCOMPARE(respostas.pedidos().last().tipo, TipoDeDialogo::Formulario);
        QCOMPARE(respostas.pedidos().last().titulo, "Ajuda do Editor de Frases do Solvan");
    }

    void textoDaAjuda_data() {
        QTest::addColumn<QString>("arquivo");
        QTest::addColumn<QString>("texto");
        QTest::newRow("carregado") << dadoDeTeste("ajuda/dicas.rtf") << "Use o botão Resetar.";
        QTest::newRow("ausente") << dadoDeTeste("ajuda/nao_existe.rtf") << "";
    }
    void textoDaAjuda() {
        QFETCH(QString, arquivo);
        QFETCH(QString, texto);
        // Must exist before the form is constructed, because the warning about a file that cannot
        // be loaded comes from the constructor.
        RespostasDeDialogos respostas;
        TFormDicasAvancadas dicas(nullptr, arquivo);
        QCOMPARE(dicas.RichEdit1()->toPlainText(), texto);
        QVERIFY(dicas.RichEdit1()->isReadOnly());
        // A missing file gives one warning and an empty, read-only text; the form is still built.
        if (texto.isEmpty()) {
            QCOMPARE(respostas.mensagens(), QStringList{"Erro ao carregar texto da ajuda"});
            QCOMPARE(respostas.pedidos()[0].tipo, TipoDeDialogo::Aviso);
        } else {
            QVERIFY(respostas.pedidos().isEmpty());
        }
    }
};

// Widgets need a full application object, so the variant without a GUI would not do here.
QTEST_MAIN(TstEditorDeFrases)
#include "tst_editordefrases.moc"
