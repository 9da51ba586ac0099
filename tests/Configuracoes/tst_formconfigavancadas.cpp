/*
 * Exercises the advanced settings form and checks what a save asks, refuses and writes. A typical
 * test sets globals, opens the form, works its controls by object name and then looks at the
 * dialogs, the files in the temporary folder and the globals. Values go from the globals into the
 * controls when the form opens and, on a save, through the settings files back into the globals.
 * Dialog answers are queued in the order the form asks: on a save its question comes first, and a
 * refusal or the offer to switch an option on comes second.
 */
#include "Configuracoes/ui/FormConfigAvancadas.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Goes through the form's own controle lookup, while botao below searches the child widgets itself
// and ends the program with qFatal when the name is missing.
QCheckBox *caixa(const TFormConfigAvancadas &f, const char *nome) {
    return f.controle<QCheckBox>(QString::fromLatin1(nome));
}
QLineEdit *edicao(const TFormConfigAvancadas &f, const char *nome) {
    return f.controle<QLineEdit>(QString::fromLatin1(nome));
}
QPushButton *botao(const TFormConfigAvancadas &f, const char *nome) {
    auto *b = f.findChild<QPushButton *>(QString::fromLatin1(nome));
    if (!b)
        qFatal("controle ausente: %s", nome);
    return b;
}

// Waits for exposure before a test works the controls. A failed check ends this helper, not the
// test that called it, which goes on with the failure recorded.
void abre(TFormConfigAvancadas &f) {
    f.show();
    QVERIFY(QTest::qWaitForWindowExposed(&f));
}

// A settings file as text, line breaks as "\n".
QString texto(const QString &arquivo) {
    return QString::fromUtf8(leArquivo(arquivo)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const QString PerguntaDeGravar = QStringLiteral("Gravar as alterações efetuadas?");
const QString PastaNecessaria = QStringLiteral(
    "Para ativar a atualização de configurações é necessário especificar uma pasta de configurações ou um "
    "servidor Solvan.");
// One message serves web addresses, Windows paths and bare names: the configuration folder has to
// be an absolute path.
const QString PastaDeConfiguracoesInvalida =
    QStringLiteral("O endereço da pasta de configurações não parece ser um caminho de rede válido.");
// Says what is accepted: what the update client takes.
const QString PastaDeAtualizacoesInvalida = QStringLiteral(
    "A pasta ou o endereço de atualizações não parece válido. Informe uma pasta deste "
    "computador (um caminho que começa com \"/\") ou um endereço que começa com \"http://\" ou "
    "\"https://\" seguido do nome do servidor, sem \"?\", \"#\", \"%2F\" nem \"..\".");
const QString PerguntaDeAtivar = QStringLiteral(
    "Foi fornecido o endereço de uma pasta de configurações. Deseja ativar a opção \"Ativar atualização de "
    "configurações\"? (recomendável)");

} // namespace

class TstFormConfigAvancadas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

    QString arquivo(const char *nome) const { return pasta->arquivo(QString::fromLatin1(nome)); }

private slots:
    // Folder first, then the reading: the reading takes its files from that folder and, finding
    // none, leaves the defaults. The central configuration switch is then forced to "false", so a
    // single click on its box turns it on.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
    }
    // Drops the folder before the next init builds another, so two never exist at the same time.
    void cleanup() { pasta.reset(); }

    // The form shows the settings in force and is not modified.
    void mostraAsConfiguracoes() {
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("True"); // only "true" is on
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        ServidorAtualizacoes = QStringLiteral("/mnt/srv/atualizacoes");
        ServidorConfiguracoes = QStringLiteral("/mnt/srv/configuracoes");
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
        TFormConfigAvancadas f;
        abre(f);
        QCOMPARE(f.windowTitle(), QStringLiteral("Solvan - Configurações Avançadas"));
        // The setting is "True" with a capital, and the comparison is by case, so the box stays
        // clear; the other switch holds "true" and is checked.
        QVERIFY(!caixa(f, "chbAtivarAtualizacoesAutomaticas_do_Aplicativo")->isChecked());
        QVERIFY(caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->isChecked());
        QCOMPARE(edicao(f, "edtServidorAtualizacoes")->text(), ServidorAtualizacoes);
        QCOMPARE(edicao(f, "edtServidorConfiguracoes")->text(), ServidorConfiguracoes);
        QVERIFY(caixa(f, "chbRestringirConfiguracoesAosAdminstradores")->isChecked());
        QVERIFY(!caixa(f, "chbRestringirConfiguracoesAoUsuarioSolvan")->isChecked());
        QCOMPARE(caixa(f, "chbRestringirConfiguracoesAoUsuarioSolvan")->text(),
                 QStringLiteral("Somente um administrador Linux com o username ") +
                     Usuario_Windows_Autorizado + QStringLiteral(" poderá ter acesso às configurações"));
        QCOMPARE(caixa(f, "chbAtivarAtualizacoesAutomaticas_do_Aplicativo")->toolTip(),
                 QStringLiteral("Busca, baixa e instala automaticamente versões novas do Solvan.\nEssa opção "
                                "deverá funcionar mesmo se o usuário logado não possuir privilégios de "
                                "administrador."));
        QCOMPARE(caixa(f, "chbRestringirConfiguracoesAoUsuarioSolvan")->toolTip(),
                 QStringLiteral("Somente um usuário Linux que possua privilégios de administrador e tenha o "
                                "username ") +
                     Usuario_Windows_Autorizado + QStringLiteral(" poderá acessar as configurações."));
        // Filling the controls must not count as a change, or merely opening and closing the form
        // would raise the save question.
        QVERIFY(!f.Configuracoes_Alteradas());
    }

    // A save writes each file's keys in their order: the main file's four
    // (and the retired switch), the update switch, the configuration
    // server's five as they stand, and the central-configuration switch into
    // local.cfg at once.
    void gravaAsChavesEmOrdem() {
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        // The save writes these too, though the test sets them in the globals and not through the
        // form. They must come out in Solvan_ZA_sls.cfg as they went in.
        UsarSolvanLicenseServer = QStringLiteral("true");
        EnderecoIpDoSolvanLicenseServerPrincipal = QStringLiteral("10.0.0.5");
        EnderecoIpDoSolvanLicenseServerRedundante = QStringLiteral("10.0.0.6");
        TFormConfigAvancadas f;
        abre(f);
        // A click inverts a box. This one starts checked by default, so it ends as "false" in
        // Solvan_ZA_update.ini; the next one starts clear and ends as "true" in local.cfg.
        caixa(f, "chbAtivarAtualizacoesAutomaticas_do_Aplicativo")->click();
        caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->click();
        edicao(f, "edtServidorAtualizacoes")->setText(QStringLiteral("/mnt/srv/atualizacoes"));
        edicao(f, "edtServidorConfiguracoes")->setText(QStringLiteral("/mnt/srv/configuracoes"));
        caixa(f, "chbRestringirConfiguracoesAosAdminstradores")->click();
        botao(f, "btGravarConfiguracoesAvancadas")->click();

        QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravar});
        // The save closes the form as accepted, so code that runs it as a dialog can tell a save
        // from a cancellation.
        QCOMPARE(f.result(), int(QDialog::Accepted));
        QVERIFY(!f.isVisible());
        // The whole text is compared, so an added, missing or moved key fails. The user-name
        // restriction is written as "false" even though it was not touched.
        QCOMPARE(texto(arquivo("Solvan_ZA.ini")),
                 QStringLiteral("[ConfiguracoesAvancadas]\n"
                                "ServidorAtualizacoes=/mnt/srv/atualizacoes\n"
                                "ServidorConfiguracoes=/mnt/srv/configuracoes\n"
                                "RestringirConfiguracoesAoUsuarioSolvan=false\n"
                                "RestringirConfiguracoesAosAdminstradores=true\n"
                                "AtivarAtualizacoesAutomaticas_de_Configuracoes=deprecated\n"));
        QCOMPARE(
            texto(arquivo("Solvan_ZA_update.ini")),
            QStringLiteral("[ConfiguracoesAvancadas]\nAtivarAtualizacoesAutomaticas_do_Aplicativo=false\n"));
        // Both ports appear although the test set none: 2501 is the value in force when no
        // settings file gives another.
        QCOMPARE(texto(arquivo("Solvan_ZA_sls.cfg")),
                 QStringLiteral("[ConfiguracoesSolvanLicenseServer]\n"
                                "UsarSolvanLicenseServer=true\n"
                                "PortaDeComunicacaoDoSolvanLicenseServerPrincipal=2501\n"
                                "EnderecoIpDoSolvanLicenseServerPrincipal=10.0.0.5\n"
                                "PortaDeComunicacaoDoSolvanLicenseServerRedundante=2501\n"
                                "EnderecoIpDoSolvanLicenseServerRedundante=10.0.0.6\n"));
        QCOMPARE(texto(arquivo("local.cfg")),
                 QStringLiteral("[ConfiguracoesLocais]\nAtualizacaoAutomaticas_de_Configuracoes=true\n"));
        // The settings in force, read again.
        QCOMPARE(ServidorConfiguracoes, QStringLiteral("/mnt/srv/configuracoes"));
        QCOMPARE(AtivarAtualizacoesAutomaticas_do_Aplicativo, QStringLiteral("false"));
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
    }

    // An older main settings file whose retired switch says "true" would
    // switch the central configuration on again at the next reading: the
    // save retires it, so switching it off here holds.
    void desligarAConfiguracaoCentralPrevalece() {
        gravaArquivo(arquivo("Solvan_ZA.ini"),
                     "[ConfiguracoesAvancadas]\r\nAtivarAtualizacoesAutomaticas_de_Configuracoes=true\r\n");
        // Reads again because init ran before the file existed. The retired switch wins over the
        // "false" set there, and the check below makes sure the test starts from that state.
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
        RespostasDeDialogos respostas;
        respostas.responde(mrYes);
        TFormConfigAvancadas f;
        abre(f);
        caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->click();
        botao(f, "btGravarConfiguracoesAvancadas")->click();
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("false"));
        // The second reading is the stronger check: the comparison before it could pass on a value
        // kept in memory, this one needs files that no longer say "true".
        Le_Configuracoes_do_Arquivo_INI();
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("false"));
        QVERIFY(texto(arquivo("local.cfg"))
                    .contains(QStringLiteral("AtualizacaoAutomaticas_de_Configuracoes=false")));
    }

    // What a save checks. A refused save shows its message, writes nothing
    // and keeps the form open with what was entered.
    void validacao_data() {
        QTest::addColumn<bool>("central");
        QTest::addColumn<bool>("servidor"); // UsarSolvanLicenseServer "true"
        QTest::addColumn<QString>("configuracoes");
        QTest::addColumn<QString>("atualizacoes");
        QTest::addColumn<QString>("mensagem"); // empty: saved

        QTest::newRow("caminhos absolutos") << true << false << "/mnt/srv/configuracoes"
                                            << "/media/solvan/atualizacoes"
                                            << "";
        QTest::newRow("nenhuma pasta") << false << false << ""
                                       << ""
                                       << "";
        // The switch needs somewhere to read from; the valid update folder does not count as one.
        QTest::newRow("central sem pasta") << true << false << ""
                                           << "/mnt/srv" << PastaNecessaria;
        // The same empty folder passes when UsarSolvanLicenseServer is "true", because the server
        // takes the folder's place.
        QTest::newRow("central pelo servidor, sem pasta") << true << true << ""
                                                          << ""
                                                          << "";
        QTest::newRow("nome de pasta solto") << true << false << "configuracoes"
                                             << "" << PastaDeConfiguracoesInvalida;
        // The update source takes what the update client takes, and only that.
        QTest::newRow("endereço da web") << false << false << ""
                                         << "http://www.norv.com.br/downloads/"
                                         << "";
        QTest::newRow("endereço da web com porta") << false << false << ""
                                                   << "http://127.0.0.1:18780/"
                                                   << "";
        QTest::newRow("https") << false << false << ""
                               << "https://servidor.local/solvan"
                               << "";
        // A file address to a plain folder is accepted, while the row after it shows that a "?" at
        // the end is refused.
        QTest::newRow("file://") << false << false << ""
                                 << "file:///mnt/srv/atualizacoes"
                                 << "";
        QTest::newRow("file:// com ?") << false << false << ""
                                       << "file:///home/vit/.ssh/id_ed25519?" << PastaDeAtualizacoesInvalida;
        // Begins with "/" like a valid folder, but its two ".." parts climb from /mnt/srv back to
        // the root, so the path ends outside /mnt.
        QTest::newRow("pasta com ..") << false << false << ""
                                      << "/mnt/srv/../../home/vit" << PastaDeAtualizacoesInvalida;
        QTest::newRow("http sem servidor") << false << false << ""
                                           << "http:///downloads/" << PastaDeAtualizacoesInvalida;
        QTest::newRow("ftp") << false << false << ""
                             << "ftp://servidor.local/solvan/" << PastaDeAtualizacoesInvalida;
        QTest::newRow("pasta de configurações na web")
            << true << false << "http://servidor.local/configuracoes/"
            << "" << PastaDeConfiguracoesInvalida;
        QTest::newRow("letra de unidade sem barra") << true << false << "C:"
                                                    << "" << PastaDeConfiguracoesInvalida;
        QTest::newRow("caminho de unidade do Windows")
            << false << false << ""
            << "C:\\Solvan\\atualizacoes" << PastaDeAtualizacoesInvalida;
        QTest::newRow("caminho de rede do Windows") << true << false << "\\\\servidor\\solvan"
                                                    << "" << PastaDeConfiguracoesInvalida;
        // Both folders are wrong, and a single message is expected: the configuration folder is
        // checked first and the save stops there.
        QTest::newRow("configurações antes das atualizações")
            << true << false << "configuracoes"
            << "atualizacoes" << PastaDeConfiguracoesInvalida;
    }
    // Fills the form from the row and saves once. An empty mensagem expects one question, a closed
    // form and the typed values in the globals; otherwise the message follows the question, and
    // neither the input nor the stored settings may change.
    void validacao() {
        QFETCH(bool, central);
        QFETCH(bool, servidor);
        QFETCH(QString, configuracoes);
        QFETCH(QString, atualizacoes);
        QFETCH(QString, mensagem);
        UsarSolvanLicenseServer = servidor ? QStringLiteral("true") : QStringLiteral("false");
        RespostasDeDialogos respostas;
        // "Sim" to the save question, then the button of the refusal message. Saved rows stop
        // after the first and leave the second unused.
        respostas.responde(mrYes).responde(mrOk);
        TFormConfigAvancadas f;
        abre(f);
        // setChecked states the wanted value outright, where click would depend on how the box
        // started.
        caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->setChecked(central);
        edicao(f, "edtServidorConfiguracoes")->setText(configuracoes);
        edicao(f, "edtServidorAtualizacoes")->setText(atualizacoes);
        botao(f, "btGravarConfiguracoesAvancadas")->click();

        if (mensagem.isEmpty()) {
            QCOMPARE(respostas.mensagens(), QStringList{PerguntaDeGravar});
            QVERIFY(!f.isVisible());
            // Equal to the typed text, so saving and reading back must not alter a path or
            // address.
            QCOMPARE(ServidorConfiguracoes, configuracoes);
            QCOMPARE(ServidorAtualizacoes, atualizacoes);
            return;
        }
        QCOMPARE(respostas.mensagens(), (QStringList{PerguntaDeGravar, mensagem}));
        QCOMPARE(respostas.pedidos().constLast().tipo, TipoDeDialogo::Informacao);
        QVERIFY(f.isVisible());
        QVERIFY(f.Configuracoes_Alteradas());
        QCOMPARE(edicao(f, "edtServidorConfiguracoes")->text(), configuracoes);
        QCOMPARE(edicao(f, "edtServidorAtualizacoes")->text(), atualizacoes);
        QCOMPARE(caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->isChecked(), central);
        // A refusal must come before the first file is written; checking all four catches a save
        // that stops halfway.
        for (const char *nome : {"Solvan_ZA.ini", "Solvan_ZA_update.ini", "Solvan_ZA_sls.cfg", "local.cfg"})
            QVERIFY2(!QFile::exists(arquivo(nome)), nome);
        QVERIFY(ServidorConfiguracoes.isEmpty());
    }

    // A configuration folder without the automatic configuration asks
    // whether to switch it on ("Sim" the default); either answer saves.
    void pastaSemConfiguracaoAutomaticaPergunta_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("central");
        QTest::newRow("sim") << mrYes << "true";
        QTest::newRow("não") << mrNo << "false";
    }
    void pastaSemConfiguracaoAutomaticaPergunta() {
        QFETCH(int, resposta);
        QFETCH(QString, central);
        RespostasDeDialogos respostas;
        // The first answer accepts the save, the second is the row's reply to the offer to switch
        // the option on.
        respostas.responde(mrYes).responde(resposta);
        TFormConfigAvancadas f;
        abre(f);
        // The box is still clear from init while a folder is given; that combination raises the
        // offer.
        edicao(f, "edtServidorConfiguracoes")->setText(QStringLiteral("/mnt/srv/configuracoes"));
        botao(f, "btGravarConfiguracoesAvancadas")->click();
        QCOMPARE(respostas.mensagens(), (QStringList{PerguntaDeGravar, PerguntaDeAtivar}));
        // Index 0 is the first button, in contrast to the question about the user-name
        // restriction, whose default is index 1.
        QCOMPARE(respostas.pedidos().constLast().botaoPadrao, 0); // "Sim"
        QVERIFY(!f.isVisible());
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, central);
        QCOMPARE(ServidorConfiguracoes, QStringLiteral("/mnt/srv/configuracoes"));
        QVERIFY(texto(arquivo("local.cfg"))
                    .contains(QStringLiteral("AtualizacaoAutomaticas_de_Configuracoes=") + central));
    }

    // Closing after a change runs the same question and check; a refused
    // check keeps the form open with the input, and "Não" closes it
    // without writing.
    void fecharComAlteracoes() {
        RespostasDeDialogos respostas;
        // The first close uses two answers, "Sim" to the save and the button of the refusal; the
        // second close uses the "Não".
        respostas.responde(mrYes).responde(mrOk).responde(mrNo);
        TFormConfigAvancadas f;
        abre(f);
        edicao(f, "edtServidorAtualizacoes")->setText(QStringLiteral("atualizacoes"));
        f.close();
        QVERIFY(f.isVisible());
        QCOMPARE(edicao(f, "edtServidorAtualizacoes")->text(), QStringLiteral("atualizacoes"));
        f.close();
        QVERIFY(!f.isVisible());
        // Three dialogs: the second close asks again, because the refused save left the form
        // modified.
        QCOMPARE(respostas.mensagens(),
                 (QStringList{PerguntaDeGravar, PastaDeAtualizacoesInvalida, PerguntaDeGravar}));
        QVERIFY(!QFile::exists(arquivo("Solvan_ZA.ini")));
    }

    // The two restrictions exclude each other; the user-name one takes
    // effect only once confirmed ("Não" the default), and a checked one is
    // unchecked without a question.
    void restricoesDeAcesso() {
        const QString pergunta =
            QStringLiteral(
                "ATENÇÃO: após ativar esta função, somente um usuário Linux que seja administrador "
                "e possua o username ") +
            Usuario_Windows_Autorizado + QStringLiteral(" poderá acessar as configurações. Confirma?");
        RespostasDeDialogos respostas;
        // Two answers for the two clicks that turn the user-name box on; the later clicks ask
        // nothing, so the count of messages at the end stays at two.
        respostas.responde(mrNo).responde(mrYes);
        TFormConfigAvancadas f;
        abre(f);
        QCheckBox *administradores = caixa(f, "chbRestringirConfiguracoesAosAdminstradores");
        QCheckBox *usuario = caixa(f, "chbRestringirConfiguracoesAoUsuarioSolvan");
        administradores->click();
        usuario->click(); // "Não"
        QVERIFY(!usuario->isChecked());
        // After a refusal the earlier choice stays, unlike the wizard, which falls back to
        // everyone.
        QVERIFY(administradores->isChecked());
        usuario->click(); // "Sim"
        QVERIFY(usuario->isChecked());
        QVERIFY(!administradores->isChecked());
        QCOMPARE(respostas.mensagens(), (QStringList{pergunta, pergunta}));
        QCOMPARE(respostas.pedidos().constFirst().botaoPadrao, 1); // "Não"
        usuario->click();
        QVERIFY(!usuario->isChecked());
        // setChecked emits no clicked signal, and the question belongs to a click by the user.
        // Otherwise a form opened with this restriction saved would ask at once.
        usuario->setChecked(true); // as the settings set it: no question
        // The administrators box is clear at this point, so the click turns it on and must clear
        // the other without a question.
        administradores->click();
        QVERIFY(!usuario->isChecked());
        QCOMPARE(respostas.mensagens().size(), 2);
        QVERIFY(f.Configuracoes_Alteradas());
    }

    // The reset puts the factory values in the controls only.
    void resetar() {
        // The values differ from the factory state, and both restrictions are on at once, so a
        // control that the reset skips is noticed.
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        ServidorAtualizacoes = QStringLiteral("/mnt/a");
        ServidorConfiguracoes = QStringLiteral("/mnt/c");
        RestringirConfiguracoesAoUsuarioSolvan = QStringLiteral("true");
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
        RespostasDeDialogos respostas;
        TFormConfigAvancadas f;
        abre(f);
        botao(f, "btResetarConfiguracoesAvancadas")->click();
        QVERIFY(caixa(f, "chbAtivarAtualizacoesAutomaticas_do_Aplicativo")->isChecked());
        QVERIFY(!caixa(f, "chbAtivarAtualizacoesAutomaticas_de_Configuracoes")->isChecked());
        QVERIFY(edicao(f, "edtServidorAtualizacoes")->text().isEmpty());
        QVERIFY(edicao(f, "edtServidorConfiguracoes")->text().isEmpty());
        QVERIFY(!caixa(f, "chbRestringirConfiguracoesAoUsuarioSolvan")->isChecked());
        QVERIFY(!caixa(f, "chbRestringirConfiguracoesAosAdminstradores")->isChecked());
        QVERIFY(f.Configuracoes_Alteradas());
        QVERIFY(respostas.mensagens().isEmpty());
        // The global keeps its value and no file appears: the reset changes what a later save
        // would write, and the modified state above makes closing ask about it.
        QCOMPARE(ServidorAtualizacoes, QStringLiteral("/mnt/a"));
        QVERIFY(!QFile::exists(arquivo("Solvan_ZA.ini")));
    }

    // The folder pickers: a chosen folder goes into the edit; a cancelled
    // choice leaves what was typed.
    void seletoresDePasta() {
        RespostasDeDialogos respostas;
        // Used in the order of the clicks; the empty string stands for a cancelled choice.
        respostas.escolhePasta(QStringLiteral("/mnt/escolhida")).escolhePasta({});
        TFormConfigAvancadas f;
        abre(f);
        botao(f, "btnDefinirServidorAtualizacoes")->click();
        QCOMPARE(edicao(f, "edtServidorAtualizacoes")->text(), QStringLiteral("/mnt/escolhida"));
        // Typed before the picker opens, to show that a cancelled choice does not clear the edit.
        edicao(f, "edtServidorConfiguracoes")->setText(QStringLiteral("/mnt/digitada"));
        botao(f, "btnDefinirServidorConfiguracoes")->click();
        QCOMPARE(edicao(f, "edtServidorConfiguracoes")->text(), QStringLiteral("/mnt/digitada"));
        QCOMPARE(respostas.pedidos().size(), 2);
        // The titles tell which picker opened, so swapped titles fail here even when the right
        // edit is filled.
        QCOMPARE(respostas.pedidos()[0].titulo,
                 QStringLiteral("Selecione o caminho do servidor de atualizações"));
        QCOMPARE(respostas.pedidos()[1].titulo,
                 QStringLiteral("Selecione o caminho do servidor de configurações"));
    }
};

// Runs the private slots as tests with an application object. The .moc file follows because the
// Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstFormConfigAvancadas)
#include "tst_formconfigavancadas.moc"
