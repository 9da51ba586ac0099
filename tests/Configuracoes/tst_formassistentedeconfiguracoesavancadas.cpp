/*
 * Drives the advanced settings wizard through its controls and checks the pages, dialogs, settings
 * files and global settings that result. A typical test sets some globals, builds an Assistente,
 * clicks forward page by page and compares the outcome; init has already given it an empty
 * settings folder and freshly read globals. RespostasDeDialogos plays the user: answers are queued
 * before the dialogs appear and are used up in that order, so a queue must match the order of the
 * questions. SondasDeTeste answers the self-test in place of the system and can hold one answer
 * back, which makes the running state observable.
 */
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/Configuracoes.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <memory>

namespace {

using enum PaginaDoAssistenteAvancado;

// Answers of the system for the self-test; the service's answer waits
// until the test lets it go.
struct SondasDeTeste : SondasDoTeste {
    // Atomic because the test's thread writes it while servicoDeAtualizacaoEmExecucao reads it in
    // a loop on another thread; with a plain bool that would be a data race.
    std::atomic<bool> liberado{true};
    bool servico = true;
    bool pastas = true;

    // Polls liberado every 5 ms and answers only after it turns true. A test that sets liberado to
    // false must set it back, or the wait has no end and Testando() stays true.
    bool servicoDeAtualizacaoEmExecucao() const override {
        while (!liberado)
            QThread::msleep(5);
        return servico;
    }
    bool pastaExiste(const QString &) const override { return pastas; }
    // A name is reported as present unless it ends in ".MD5", matched by case. That makes the
    // installer's validation file the failing line of autoTeste while the folder checks succeed.
    bool existeNaFonte(const FonteDeAtualizacoes &, const QString &nome) const override {
        return !nome.endsWith(QLatin1String(".MD5"));
    }
    bool enderecoRemotoResponde(const QUrl &, QString *) const override { return true; }
    bool existeNaPastaDeConfiguracoes(const QString &, const QString &) const override { return true; }
};

// The wizard under test with two additions: its probes are replaced through the virtual
// Sondas_do_Teste, and helpers reach the controls by object name. Renaming a control in the form
// therefore breaks these tests at run time, not at compile time.
class Assistente : public TFormAssistenteDeConfiguracoesAdvancadas {
public:
    std::shared_ptr<SondasDeTeste> sondas = std::make_shared<SondasDeTeste>();

    // Matches both object name and type T, so a control of another class counts as absent. qFatal
    // ends the test program at once, which lets callers use the result without a null check.
    template <typename T = QWidget> T *w(const char *nome) const {
        auto *controle = findChild<T *>(QString::fromLatin1(nome));
        if (!controle)
            qFatal("controle ausente: %s", nome);
        return controle;
    }
    // QAbstractButton::click does nothing on a disabled button, so avanca and volta respect the
    // enabled state as a mouse would. They don't check that the page changed; the tests do that
    // through Pagina_Atual.
    void avanca() { w<QPushButton>("btAvancar")->click(); }
    void volta() { w<QPushButton>("btVoltar")->click(); }
    void marca(const char *nome) { w<QRadioButton>(nome)->click(); }
    // Collects lblResumo1 to lblResumo4 in number order: automatic updates, update source,
    // configuration folder and access level, so index 0 is the first page's answer.
    QStringList resumo() const {
        QStringList linhas;
        for (int i = 1; i <= 4; ++i)
            linhas << findChild<QLabel *>(QStringLiteral("lblResumo%1").arg(i))->text();
        return linhas;
    }

protected:
    std::shared_ptr<const SondasDoTeste> Sondas_do_Teste() const override { return sondas; }
};

// The isVisible checks and simulated mouse clicks depend on a shown window. A failing QVERIFY
// returns from this helper only; the failure is recorded and the calling test goes on.
void abre(Assistente &a) {
    a.show();
    QVERIFY(QTest::qWaitForWindowExposed(&a));
}

// Turns CRLF into LF, so the expected texts compare equal whichever line ending the settings file
// was written with.
QString texto(const QString &arquivo) {
    return QString::fromUtf8(leArquivo(arquivo)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

const QString PerguntaDaConfirmacao =
    QStringLiteral("Esse procedimento irá substituir as configurações anteriores pelas novas. Confirma?");
const QString PerguntaDeFechar =
    QStringLiteral("Deseja fechar a janela sem gravar as modificações efetuadas?");

QColor corDe(const QLabel *rotulo) {
    return rotulo->palette().color(QPalette::WindowText);
}

// Compared exactly by component, so another shade fails: Verde is 0,128,0, the same as
// Qt::darkGreen, not Qt::green at 0,255,0.
const QColor Azul(0, 0, 255);
const QColor Verde(0, 128, 0);
const QColor Vermelho(255, 0, 0);

} // namespace

// The settings are global variables shared by all tests in the process. QtTest runs init and
// cleanup around every test function and again for every data row, which keeps one row's choices
// out of the next.
class TstFormAssistenteDeConfiguracoesAvancadas : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;

private slots:
    // The order matters: the temporary folder must exist before the settings are read, because the
    // reading looks in it. Finding it empty, the reading leaves the defaults, such as no
    // configuration folder and automatic application updates on.
    void init() {
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        Le_Configuracoes_do_Arquivo_INI();
        // Set by hand after the reading, so the tests start from a known "false". The diagnostics
        // request below is a global too, and a test that stopped halfway could leave it true.
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        Iniciar_na_Pagina_de_Diagnostico = false;
    }
    // Destroys the folder before the next init. Without this, the assignment there would construct
    // the new folder while the old one was still alive.
    void cleanup() { pasta.reset(); }

    // The pages show the settings in force.
    void mostraAsConfiguracoes() {
        // The globals are set before the wizard is built, since its pages take their first state
        // from them. The values differ from what init leaves, so a control that ignores its
        // setting shows up.
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
        ServidorAtualizacoes = QStringLiteral("/mnt/srv/atualizacoes");
        ServidorConfiguracoes = QStringLiteral("/mnt/srv/configuracoes"); // its switch off: "Sim" offered
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
        Assistente a;
        abre(a);
        QCOMPARE(a.windowTitle(), QStringLiteral("Solvan"));
        QCOMPARE(a.Pagina_Atual(), tpInicio);
        QVERIFY(a.w<QRadioButton>("rbAtualizarSolvanNAO")->isChecked());
        QVERIFY(a.w<QRadioButton>("rbBuscarAtualizacoesNaRedeLocal")->isChecked());
        QCOMPARE(a.w<QLineEdit>("edtServidorAtualizacoes")->text(), ServidorAtualizacoes);
        QVERIFY(a.w<QRadioButton>("rbAtualizarConfiguracoesSIM")->isChecked());
        QVERIFY(a.w<QLineEdit>("edtServidorConfiguracoes")->isEnabled());
        QVERIFY(a.w<QRadioButton>("rbRestricoesDeAcessoAdministradores")->isChecked());
        QVERIFY(!a.w<QPushButton>("btVoltar")->isEnabled());
        QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Avançar  =>"));
        QCOMPARE(a.w<QRadioButton>("rbRestricoesDeAcessoUsernameSolvan")->text(),
                 QStringLiteral("Administrador com o username \"") + Usuario_Windows_Autorizado +
                     QLatin1Char('"'));
    }

    // "Não" on the first page (manual updates only) still leads to the
    // source page, whose choices can be made, both ways: the manual update
    // takes its source; the summary shows it.
    void semAtualizacoesAutomaticasPedeAOrigem() {
        Assistente a;
        abre(a);
        a.marca("rbAtualizarSolvanNAO");
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpAtualizacaoViaRedeOuInternet);
        for (const char *nome : {"rbBuscarAtualizacoesNaInternet", "rbBuscarAtualizacoesNaRedeLocal"})
            QVERIFY(a.w<QRadioButton>(nome)->isEnabled());
        a.marca("rbBuscarAtualizacoesNaRedeLocal");
        QVERIFY(a.w<QLineEdit>("edtServidorAtualizacoes")->isEnabled());
        // An http address makes the summary say "no endereço"; a folder path gives "na pasta", as
        // in the "tudo na rede" row below.
        a.w<QLineEdit>("edtServidorAtualizacoes")->setText("http://servidor.local/solvan/");
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpAtualizarConfiguracoes);
        // Going back and forward again must not lose the address typed on the source page; the
        // summary at the end still shows it.
        a.volta();
        QCOMPARE(a.Pagina_Atual(), tpAtualizacaoViaRedeOuInternet);
        a.avanca();
        a.avanca();
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Confirmar"));
        QCOMPARE(a.resumo().mid(0, 2),
                 (QStringList{"NÃO", "Via rede local, no endereço \"http://servidor.local/solvan/\""}));
    }

    // The summary of what was chosen on the way.
    void resumo_data() {
        QTest::addColumn<QStringList>("escolhas"); // buttons clicked, and "pasta:<edit>=<text>"
        QTest::addColumn<QStringList>("esperado");
        // Built with toLower because the summary shows the authorised name in lower case, while
        // the access page shows it as Usuario_Windows_Autorizado spells it.
        const QString usuario = QStringLiteral("Somente um administrador com username \"") +
                                Usuario_Windows_Autorizado.toLower() + QLatin1Char('"');
        QTest::newRow("padrões") << QStringList{}
                                 << QStringList{"SIM", "Via Internet", "NÃO",
                                                "Todos os usuários (exceto configurações avançadas)"};
        QTest::newRow("tudo na rede")
            << QStringList{"rbBuscarAtualizacoesNaRedeLocal",
                           "pasta:edtServidorAtualizacoes=/mnt/atualizacoes", "rbAtualizarConfiguracoesSIM",
                           "pasta:edtServidorConfiguracoes=/mnt/configuracoes",
                           "rbRestricoesDeAcessoAdministradores"}
            << QStringList{"SIM", "Via rede local, na pasta \"/mnt/atualizacoes\"",
                           "SIM, na pasta \"/mnt/configuracoes\"", "Somente administradores Linux"};
        QTest::newRow("sem atualizações, usuário autorizado")
            << QStringList{"rbAtualizarSolvanNAO", "rbRestricoesDeAcessoUsernameSolvan"}
            << QStringList{"NÃO", "Via Internet", "NÃO", usuario};
    }
    // Walks the four choice pages and offers the whole list of choices to each one. A choice takes
    // effect on the page where its control is visible, so a row needs no page numbers; several
    // choices for one page are applied in the row's order.
    void resumo() {
        QFETCH(QStringList, escolhas);
        QFETCH(QStringList, esperado);
        RespostasDeDialogos respostas;
        respostas.responde(mrYes); // the user-name level, confirmed
        Assistente a;
        abre(a);
        // Start, source, configuration folder and access level: four advances end on the summary.
        for (int pagina = 0; pagina < 4; ++pagina) {
            for (const QString &escolha : escolhas) {
                if (escolha.startsWith(QLatin1String("pasta:"))) {
                    // mid(6) drops the six characters of "pasta:". The rest,
                    // edtServidorAtualizacoes=/mnt/atualizacoes, splits into the edit's name and
                    // its text; the text itself cannot hold "=", since only the second part is
                    // used.
                    const QStringList partes = escolha.mid(6).split(QLatin1Char('='));
                    if (auto *edicao = a.findChild<QLineEdit *>(partes[0]); edicao->isVisible())
                        edicao->setText(partes[1]);
                } else if (auto *botao = a.findChild<QRadioButton *>(escolha);
                           botao->isVisible() && !botao->isChecked()) {
                    botao->click();
                }
            }
            a.avanca();
        }
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        QCOMPARE(a.resumo(), esperado);
    }

    // A folder page keeps its page, with the edit focused, while its folder
    // is empty or no path; "Voltar" stores nothing.
    void pastasDasPaginas_data() {
        QTest::addColumn<QString>("radio");
        QTest::addColumn<QString>("edicao");
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("mensagem"); // empty: the next page
        const char *const atualizacoes[] = {"rbBuscarAtualizacoesNaRedeLocal", "edtServidorAtualizacoes"};
        const char *const configuracoes[] = {"rbAtualizarConfiguracoesSIM", "edtServidorConfiguracoes"};
        QTest::newRow("atualizações em branco") << atualizacoes[0] << atualizacoes[1] << ""
                                                << "A pasta ou o endereço de atualizações está em branco!";
        // What the update client takes, and only that; the refusal says what is taken.
        const QString fonteInvalida = QStringLiteral(
            "A pasta ou o endereço de atualizações não parece válido. Informe uma pasta "
            "deste computador (um caminho que começa com \"/\") ou um endereço que começa com \"http://\" ou "
            "\"https://\" seguido do nome do servidor, sem \"?\", \"#\", \"%2F\" nem \"..\".");
        QTest::newRow("atualizações sem caminho")
            << atualizacoes[0] << atualizacoes[1] << "servidor/solvan" << fonteInvalida;
        QTest::newRow("atualizações em caminho do Windows")
            << atualizacoes[0] << atualizacoes[1] << "\\\\servidor\\solvan" << fonteInvalida;
        QTest::newRow("atualizações em file:// com ?")
            << atualizacoes[0] << atualizacoes[1] << "file:///home/vit/.ssh/id_ed25519?" << fonteInvalida;
        // Nothing stands between the second slash and the third, so the address names no server
        // and is refused although its scheme is accepted.
        QTest::newRow("atualizações em http sem servidor")
            << atualizacoes[0] << atualizacoes[1] << "http:///downloads/" << fonteInvalida;
        QTest::newRow("atualizações em caminho absoluto")
            << atualizacoes[0] << atualizacoes[1] << "/mnt/servidor/solvan"
            << "";
        QTest::newRow("atualizações em http")
            << atualizacoes[0] << atualizacoes[1] << "http://127.0.0.1:18780/"
            << "";
        QTest::newRow("atualizações em https")
            << atualizacoes[0] << atualizacoes[1] << "https://servidor.local/solvan/"
            << "";
        // A web address passes as an update source but not here: the configuration page takes
        // folders.
        QTest::newRow("configurações na web")
            << configuracoes[0] << configuracoes[1] << "http://servidor.local/configuracoes/"
            << "O endereço da pasta de configurações não parece ser um caminho de rede válido.";
        QTest::newRow("configurações em branco") << configuracoes[0] << configuracoes[1] << ""
                                                 << "O endereço da pasta de configurações está em branco!";
        QTest::newRow("configurações sem caminho")
            << configuracoes[0] << configuracoes[1] << "C:\\Solvan"
            << "O endereço da pasta de configurações não parece ser um caminho de rede válido.";
        QTest::newRow("configurações em caminho absoluto")
            << configuracoes[0] << configuracoes[1] << "/media/solvan"
            << "";
    }
    // Types one folder on its page, goes back to see that nothing was stored, then returns and
    // tries to leave forward. An empty mensagem means the step must succeed and store the text;
    // otherwise the message must appear and the page must stay.
    void pastasDasPaginas() {
        QFETCH(QString, radio);
        QFETCH(QString, edicao);
        QFETCH(QString, pasta);
        QFETCH(QString, mensagem);
        RespostasDeDialogos respostas;
        respostas.responde(mrOk);
        Assistente a;
        abre(a);
        const bool deAtualizacoes = edicao == QLatin1String("edtServidorAtualizacoes");
        a.avanca();
        if (!deAtualizacoes)
            a.avanca();
        const PaginaDoAssistenteAvancado pagina = a.Pagina_Atual();
        QCOMPARE(pagina, deAtualizacoes ? tpAtualizacaoViaRedeOuInternet : tpAtualizarConfiguracoes);
        auto *campo = a.findChild<QLineEdit *>(edicao);
        // With the empty settings from init the other radio button is chosen, so the edit starts
        // disabled. Clicking the row's radio button must enable it.
        QVERIFY(!campo->isEnabled());
        a.findChild<QRadioButton *>(radio)->click();
        QVERIFY(campo->isEnabled());
        campo->setText(pasta);
        a.volta(); // stores nothing
        // Copias holds the values the wizard has taken from its pages so far. They stay empty
        // after "Voltar" although the edit already holds the typed text.
        QVERIFY(a.Copias().ServidorAtualizacoes.isEmpty());
        QVERIFY(a.Copias().ServidorConfiguracoes.isEmpty());
        // The first step returns to the page, the second tries to leave it. The text is not typed
        // again, so this also shows that the edit kept it.
        a.avanca();
        a.avanca();
        if (mensagem.isEmpty()) {
            QVERIFY(respostas.mensagens().isEmpty());
            QCOMPARE(a.Pagina_Atual(), Proxima_Pagina(pagina));
            QCOMPARE(deAtualizacoes ? a.Copias().ServidorAtualizacoes : a.Copias().ServidorConfiguracoes,
                     pasta);
            return;
        }
        QCOMPARE(respostas.mensagens(), QStringList{mensagem});
        QCOMPARE(a.Pagina_Atual(), pagina);
        // focusWidget gives the child that has or would get the focus in this window, so the check
        // holds even when another window is active.
        QCOMPARE(a.focusWidget(), campo);
        QCOMPARE(campo->text(), pasta);
    }

    // The user-name level takes effect only once confirmed ("Não" the
    // default); any other answer falls back to everyone. Everyone after the
    // user-name level writes "false" for both restrictions.
    void nivelDoUsuarioAutorizado() {
        RestringirConfiguracoesAoUsuarioSolvan = QStringLiteral("true");
        RespostasDeDialogos respostas;
        // The "Não" goes to the user-name question, the "Sim" to the final confirmation on leaving
        // the summary.
        respostas.responde(mrNo).responde(mrYes);
        Assistente a;
        abre(a);
        QVERIFY(a.w<QRadioButton>("rbRestricoesDeAcessoUsernameSolvan")->isChecked());
        for (int i = 0; i < 3; ++i)
            a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpRestricoesDeAcesso);
        a.marca("rbRestricoesDeAcessoUsernameSolvan"); // already chosen: no question
        QVERIFY(respostas.mensagens().isEmpty());
        a.marca("rbRestricoesDeAcessoAdministradores");
        a.marca("rbRestricoesDeAcessoUsernameSolvan"); // "Não"
        // A refusal selects everyone, not the administrators level that was chosen just before.
        QVERIFY(a.w<QRadioButton>("rbRestricoesDeAcessoTodos")->isChecked());
        const QString pergunta =
            QStringLiteral("ATENÇÃO: após ativar esta função, somente um usuário Linux que "
                           "seja administrador e possua o username ") +
            Usuario_Windows_Autorizado + QStringLiteral(" poderá acessar as configurações. Confirma?");
        QCOMPARE(respostas.mensagens(), QStringList{pergunta});
        // botaoPadrao is an index: 0 is the first button, "Sim", and 1 the second, so a careless
        // Enter declines.
        QCOMPARE(respostas.pedidos().constFirst().botaoPadrao, 1); // "Não"
        a.avanca();
        // Both copies are written on leaving the page. Without that, the "true" set at the start
        // of this test would stay in force after everyone was chosen.
        QCOMPARE(a.Copias().RestringirConfiguracoesAoUsuarioSolvan, QStringLiteral("false"));
        QCOMPARE(a.Copias().RestringirConfiguracoesAosAdminstradores, QStringLiteral("false"));
        a.avanca(); // "Sim"
        QCOMPARE(a.Pagina_Atual(), tpConclusao);
        // No configuration folder was chosen, so the text lacks the sentence about the next start
        // that confirmarGravaAsChaves expects.
        QCOMPARE(a.w<QLabel>("lblEfeitoDasConfiguracoes")->text(),
                 QStringLiteral("As novas configurações já estão em vigor."));
        QVERIFY(texto(pasta->arquivo(QStringLiteral("Solvan_ZA.ini")))
                    .contains(QStringLiteral("RestringirConfiguracoesAoUsuarioSolvan=false\n"
                                             "RestringirConfiguracoesAosAdminstradores=false\n")));
        a.volta(); // nothing leaves the conclusion backwards
        QCOMPARE(a.Pagina_Atual(), tpConclusao);
    }

    // The commit writes what the advanced settings form writes, after its
    // question ("Não" keeps the summary and writes nothing), and the
    // settings are read again.
    void confirmarGravaAsChaves() {
        // This test touches no wizard control for these two. They are set to show that the commit
        // carries them into Solvan_ZA_sls.cfg instead of dropping them.
        UsarSolvanLicenseServer = QStringLiteral("true");
        EnderecoIpDoSolvanLicenseServerPrincipal = QStringLiteral("10.0.0.5");
        RespostasDeDialogos respostas;
        respostas.responde(mrNo).responde(mrYes);
        Assistente a;
        abre(a);
        a.avanca();
        a.marca("rbBuscarAtualizacoesNaRedeLocal");
        a.w<QLineEdit>("edtServidorAtualizacoes")->setText(QStringLiteral("/mnt/srv/atualizacoes"));
        a.avanca();
        a.marca("rbAtualizarConfiguracoesSIM");
        a.w<QLineEdit>("edtServidorConfiguracoes")->setText(QStringLiteral("/mnt/srv/configuracoes"));
        a.avanca();
        a.marca("rbRestricoesDeAcessoAdministradores");
        a.avanca();
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        a.avanca(); // "Não"
        QCOMPARE(a.Pagina_Atual(), tpResumo);
        // The folder started empty, so the file's absence proves that nothing was written. The
        // global is still empty too: the choices live in the wizard until confirmation.
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
        QVERIFY(ServidorConfiguracoes.isEmpty());
        a.avanca(); // "Sim"
        QCOMPARE(respostas.mensagens(), (QStringList{PerguntaDaConfirmacao, PerguntaDaConfirmacao}));
        QCOMPARE(respostas.pedidos().constFirst().botaoPadrao, 1); // "Não"
        QCOMPARE(a.Pagina_Atual(), tpConclusao);
        // In force at once, as from the advanced settings form; only the
        // shared folder's settings wait for the next start.
        QCOMPARE(a.w<QLabel>("lblEfeitoDasConfiguracoes")->text(),
                 QStringLiteral("As novas configurações já estão em vigor. As configurações da pasta "
                                "compartilhada serão aplicadas na próxima vez que o Solvan for iniciado."));
        QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Finalizar"));
        QVERIFY(!a.w<QPushButton>("btVoltar")->isEnabled());
        // Compared as a whole, so key order, an extra key or a missing one all matter.
        // "deprecated" overwrites the retired switch, whose "true" in an older file would turn the
        // central configuration on at the next reading.
        QCOMPARE(texto(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))),
                 QStringLiteral("[ConfiguracoesAvancadas]\n"
                                "ServidorAtualizacoes=/mnt/srv/atualizacoes\n"
                                "ServidorConfiguracoes=/mnt/srv/configuracoes\n"
                                "RestringirConfiguracoesAoUsuarioSolvan=false\n"
                                "RestringirConfiguracoesAosAdminstradores=true\n"
                                "AtivarAtualizacoesAutomaticas_de_Configuracoes=deprecated\n"));
        QCOMPARE(
            texto(pasta->arquivo(QStringLiteral("Solvan_ZA_update.ini"))),
            QStringLiteral("[ConfiguracoesAvancadas]\nAtivarAtualizacoesAutomaticas_do_Aplicativo=true\n"));
        QVERIFY(texto(pasta->arquivo(QStringLiteral("Solvan_ZA_sls.cfg")))
                    .contains(QStringLiteral("UsarSolvanLicenseServer=true\n"
                                             "PortaDeComunicacaoDoSolvanLicenseServerPrincipal=2501\n"
                                             "EnderecoIpDoSolvanLicenseServerPrincipal=10.0.0.5\n")));
        QCOMPARE(texto(pasta->arquivo(QStringLiteral("local.cfg"))),
                 QStringLiteral("[ConfiguracoesLocais]\nAtualizacaoAutomaticas_de_Configuracoes=true\n"));
        QCOMPARE(ServidorAtualizacoes, QStringLiteral("/mnt/srv/atualizacoes"));
        QCOMPARE(RestringirConfiguracoesAosAdminstradores, QStringLiteral("true"));
        QCOMPARE(AtualizacaoAutomaticas_de_Configuracoes, QStringLiteral("true"));
        a.avanca(); // "Finalizar"
        QVERIFY(!a.isVisible());
        QCOMPARE(respostas.mensagens().size(), 2); // no question on closing after the commit
    }

    // Closing before the conclusion asks first ("Não" the default, and
    // keeps the wizard); after it, it just closes.
    void fecharAntesDaConclusao() {
        RespostasDeDialogos respostas;
        respostas.responde(mrNo).responde(mrYes);
        Assistente a;
        abre(a);
        a.avanca();
        // QWidget::close sends a close event, as the title bar's button does. The wizard refuses
        // it after "Não", so it stays visible on its page.
        a.close();
        QVERIFY(a.isVisible());
        QCOMPARE(a.Pagina_Atual(), tpAtualizacaoViaRedeOuInternet);
        a.close();
        QVERIFY(!a.isVisible());
        QCOMPARE(respostas.mensagens(), (QStringList{PerguntaDeFechar, PerguntaDeFechar}));
        QCOMPARE(respostas.pedidos().constFirst().botaoPadrao, 1);
        QVERIFY(!QFile::exists(pasta->arquivo(QStringLiteral("Solvan_ZA.ini"))));
    }

    // Asked to open on the self-test page, the wizard does so once: the
    // page cannot be left but by closing, which needs no question and
    // clears the request. The conclusion's button leads there too.
    void abreNoDiagnostico() {
        RespostasDeDialogos respostas;
        Iniciar_na_Pagina_de_Diagnostico = true;
        {
            Assistente a;
            abre(a);
            QCOMPARE(a.Pagina_Atual(), tpDiagnostico);
            QVERIFY(!a.w<QPushButton>("btVoltar")->isEnabled());
            QCOMPARE(a.w<QPushButton>("btAvancar")->text(), QStringLiteral("Finalizar"));
            QCOMPARE(a.w<QPushButton>("btnIniciarTesteDeConfiguracoesAvancadas")->text(),
                     QStringLiteral("Iniciar teste"));
            a.avanca();
            QVERIFY(!a.isVisible());
        }
        QVERIFY(!Iniciar_na_Pagina_de_Diagnostico);
        QVERIFY(respostas.mensagens().isEmpty());

        Assistente b;
        abre(b);
        QCOMPARE(b.Pagina_Atual(), tpInicio);
        respostas.responde(mrYes);
        // Five steps: source, configuration folder, access level, summary, conclusion. The fifth
        // raises the confirmation, which uses the answer queued above.
        for (int i = 0; i < 5; ++i)
            b.avanca();
        QCOMPARE(b.Pagina_Atual(), tpConclusao);
        b.w<QPushButton>("btnTestarConfiguracoesAvancadas")->click();
        QCOMPARE(b.Pagina_Atual(), tpDiagnostico);
        b.close();
        QVERIFY(!b.isVisible());

        // Opened from the menu, the request ends with the wizard, shown or not.
        Iniciar_na_Pagina_de_Diagnostico = true;
        // Executa opens the wizard through the dialog layer, where RespostasDeDialogos records a
        // Formulario request. The flag must be cleared even though this test clicks and closes
        // nothing.
        TFormAssistenteDeConfiguracoesAdvancadas::Executa(nullptr);
        QCOMPARE(respostas.pedidos().constLast().tipo, TipoDeDialogo::Formulario);
        QVERIFY(!Iniciar_na_Pagina_de_Diagnostico);
    }

    // The self-test fills the page as the answers arrive, without holding
    // the window: the configuration lines while the service's answer is
    // still awaited. Blue while testing, green for a success, red and
    // underlined with a hand for a failure, whose click gives its advice; a
    // click on any other line shows nothing.
    void autoTeste() {
        // Both switches are on and both folders set, so the first run has no disabled option to
        // skip. The second run below turns the switches off.
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("true");
        ServidorAtualizacoes = QStringLiteral("/mnt/srv/atualizacoes");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("true");
        ServidorConfiguracoes = QStringLiteral("/mnt/srv/configuracoes");
        RespostasDeDialogos respostas;
        Iniciar_na_Pagina_de_Diagnostico = true;
        Assistente a;
        // Must come before the start button is clicked; otherwise the service's answer could
        // arrive before the running state is checked.
        a.sondas->liberado = false;
        abre(a);
        auto *iniciar = a.w<QPushButton>("btnIniciarTesteDeConfiguracoesAvancadas");
        iniciar->click();
        QCOMPARE(iniciar->text(), QStringLiteral("Aguarde, testando configurações ..."));
        QVERIFY(!iniciar->isEnabled());
        QLabel *a1 = a.Linha_do_Teste(LinhaDoTeste::Atualizacao01);
        QLabel *a3 = a.Linha_do_Teste(LinhaDoTeste::Atualizacao03);
        QLabel *c2 = a.Linha_do_Teste(LinhaDoTeste::Configuracoes02);
        // QTRY_COMPARE runs the event loop until the text matches or its time is up. That lets the
        // results reach the label while the service's probe is still blocked.
        QTRY_COMPARE(c2->text(), QStringLiteral("Acesso aos arquivos de configuração OK."));
        QCOMPARE(corDe(c2), Verde);
        QTRY_COMPARE(a1->text(), QStringLiteral("Testando...")); // its thread may start later
        QCOMPARE(corDe(a1), Azul);
        QCOMPARE(a.Linha_do_Teste(LinhaDoTeste::Configuracoes01)->text(),
                 QStringLiteral("Acesso à pasta \"/mnt/srv/configuracoes\" OK."));
        QVERIFY(a.Testando());
        // The busy cursor shows that the test works, while the window answers.
        QVERIFY(QGuiApplication::overrideCursor());
        QCOMPARE(QGuiApplication::overrideCursor()->shape(), Qt::BusyCursor);

        a.sondas->liberado = true;
        QTRY_VERIFY(!a.Testando());
        // The override cursor is shared by the whole application, so one left behind would keep
        // the busy shape after the test.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(iniciar->text(), QStringLiteral("Repetir teste"));
        QVERIFY(iniciar->isEnabled());
        QCOMPARE(a1->text(), QStringLiteral("O serviço de atualização automática do Solvan está ativado."));
        QCOMPARE(a.Linha_do_Teste(LinhaDoTeste::Atualizacao02)->text(),
                 QStringLiteral("Acesso à pasta \"/mnt/srv/atualizacoes\" OK."));
        QCOMPARE(a3->text(), QStringLiteral("Arquivo de validação do instalador ausente ou inacessível"));
        QCOMPARE(corDe(a3), Vermelho);
        QVERIFY(a3->font().underline());
        QCOMPARE(a3->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!a1->font().underline());

        QTest::mouseClick(c2, Qt::LeftButton); // green: nothing
        QVERIFY(respostas.mensagens().isEmpty());
        QTest::mouseClick(a3, Qt::LeftButton);
        QCOMPARE(respostas.mensagens(),
                 QStringList{QStringLiteral("Certifique-se de que o arquivo de validação do instalador (MD5) "
                                            "encontra-se na RAIZ da pasta.")});
        QCOMPARE(respostas.pedidos().constLast().titulo,
                 QStringLiteral("Possíveis soluções para o problema:"));

        // Again, against settings changed meanwhile: every line starts over.
        // Automatic updates off, the manual update's service and source are
        // tested all the same.
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("false");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        // Blocked again so that the cleared lines can be seen before the second run fills them.
        a.sondas->liberado = false;
        iniciar->click();
        QTRY_COMPARE(a1->text(), QStringLiteral("Testando..."));
        // The failure of the first run must leave nothing behind: text, underline and hand cursor
        // all go as the new run starts.
        QVERIFY(a3->text().isEmpty());
        QVERIFY(!a3->font().underline());
        QCOMPARE(a3->cursor().shape(), Qt::ArrowCursor);
        a.sondas->liberado = true;
        QTRY_VERIFY(!a.Testando());
        QCOMPARE(a1->text(), QStringLiteral("Atualizações automáticas desativadas; o serviço que instala as "
                                            "atualizações manuais está ativado."));
        QCOMPARE(corDe(a1), Verde);
        QCOMPARE(a3->text(), QStringLiteral("Arquivo de validação do instalador ausente ou inacessível"));
        QCOMPARE(a.Linha_do_Teste(LinhaDoTeste::Configuracoes01)->text(),
                 QStringLiteral("Opção desativada, teste ignorado."));
        // With the option off, the first configuration line says so and the second stays empty,
        // although the first run had filled it.
        QVERIFY(c2->text().isEmpty());
        QVERIFY(!c2->font().underline());
        QTest::mouseClick(c2, Qt::LeftButton); // emptied: nothing
        QCOMPARE(respostas.mensagens().size(), 1);
    }

    // A service that does not run: the advice is this system's (who can
    // start it, and how), with no installer option and no restart.
    void conselhoDoServicoParado() {
        AtivarAtualizacoesAutomaticas_do_Aplicativo = QStringLiteral("true");
        ServidorAtualizacoes = QStringLiteral("/mnt/srv/atualizacoes");
        AtualizacaoAutomaticas_de_Configuracoes = QStringLiteral("false");
        RespostasDeDialogos respostas;
        Iniciar_na_Pagina_de_Diagnostico = true;
        Assistente a;
        a.sondas->servico = false;
        abre(a);
        a.w<QPushButton>("btnIniciarTesteDeConfiguracoesAvancadas")->click();
        QTRY_VERIFY(!a.Testando());
        QLabel *a1 = a.Linha_do_Teste(LinhaDoTeste::Atualizacao01);
        QCOMPARE(
            a1->text(),
            QStringLiteral("O serviço de atualização automática do Solvan não parece estar em execução."));
        QCOMPARE(corDe(a1), Vermelho);
        QTest::mouseClick(a1, Qt::LeftButton);
        // value(0) gives an empty string when no message was shown, so the comparison below fails
        // instead of reading past the list.
        const QString conselho = respostas.mensagens().value(0);
        QCOMPARE(conselho, Conselho_Servico_Parado());
        // The comparison above would still pass if the wording of Conselho_Servico_Parado changed,
        // so these fragments pin it. QVERIFY2 names the fragment that is missing.
        for (const char *deste : {"como root", "Solvan_ZA_Update_Svc", "systemctl enable --now", "solvan-za"})
            QVERIFY2(conselho.contains(QLatin1String(deste)), deste);
        // Said to an administrator: nobody else to call.
        for (const char *doOutro : {"assinalando a opção", "e em seguida reiniciar", "reinstalar o Solvan",
                                    "Peça ao administrador"})
            QVERIFY2(!conselho.contains(QLatin1String(doOutro)), doOutro);
        QCOMPARE(respostas.pedidos().constLast().titulo, Titulo_do_Conselho);
    }
};

// QTEST_MAIN makes the application object and runs the private slots as tests. The .moc file is
// included after it because the Q_OBJECT class is declared in this .cpp.
QTEST_MAIN(TstFormAssistenteDeConfiguracoesAvancadas)
#include "tst_formassistentedeconfiguracoesavancadas.moc"
