#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Janela_Principal/FiltroDoAplicativo.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Janela_Principal/MenuPrincipal.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"
#include "Norv_RotinasGerais/VeredictosDoServico.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/ArquivosDoPrograma.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/FormAvisoLegal.h"
#include "Principal/ui/FormSplashScreen.h"
#include "comum/AbridorDeTeste.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/NavegadorDeTeste.h"
#include "comum/RespostasDeDialogos.h"

#include <QClipboard>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

namespace {

// These are globals that outlive the window, and Qt Test calls init before each data row as well
// as each plain test. A value left by one row would be seen by the window that the next row
// builds, so a new global that start-up sets and later code reads belongs here too.
void zeraEstado() {
    Modo_Plugin = Sem_Splash = Exibir_Ajuda_da_Linha_de_Comando = Modo_de_Teste = false;
    Assistente_Inicial_Exibido = Configuracoes_Centralizadas_Aplicadas = Laudo_Devolvido_ao_RIS = false;
    Dados_do_Estudo = {};
    Texto_da_StatusBar.clear();
    URL_Para_Download.clear();
}

// The splash screen with quick fades, its opacities recorded.
class SplashEmTeste : public TFormSplashScreen {
public:
    explicit SplashEmTeste(QWidget *pai) : TFormSplashScreen(pai) {}
    // Alpha values in call order, one entry for each defineOpacidade call. fadesDaSplash checks
    // both the count and the positions, so it empties the list between the fade-in and the
    // fade-out.
    QList<int> opacidades;

protected:
    void defineOpacidade(int alfa) override {
        // Recorded before the call is passed on, so the list holds the value the fade asked for,
        // whatever the base class then does with it.
        opacidades << alfa;
        TFormSplashScreen::defineOpacidade(alfa);
    }
};

// The main window with plain stand-ins for the exam forms and the
// background tasks; its balloons are recorded.
class JanelaEmTeste : public TFormPrincipal {
public:
    using TFormPrincipal::TFormPrincipal;
    // Filled by Exibe_Balao, which does not call the base class, so the texts are kept in order
    // and no real balloon is shown by that path.
    QStringList baloes;
    // Counts the calls to Inicia_Atualizacao. The splash tests compare it before and after closing
    // the splash screen to see that the tasks ran exactly once more; the server validation has an
    // empty override and leaves no trace here.
    int tarefas = 0;

protected:
    QWidget *Cria_Formulario_de_Mamografia() override { return new QLabel(QStringLiteral("mamografia")); }
    QWidget *Cria_Formulario_de_Mamas() override { return new QLabel(QStringLiteral("mamas")); }
    // Answers at once instead of running a modal dialog, which would hold the start-up until
    // somebody clicked. The real notice is tested by itself in avisoLegal.
    int Executa_Aviso_Legal() override { return mrYes; }
    void Executa_Assistente_Inicial() override {}
    void Inicia_Atualizacao() override { ++tarefas; }
    void Inicia_Validacao_de_Servidores() override {}
    void Exibe_Balao(const QString &texto) override { baloes << texto; }
    TFormSplashScreen *Cria_Splash() override {
        // The window is passed as the parent, so it owns the splash screen and deletes it when
        // cleanup destroys the window.
        auto *splash = new SplashEmTeste(this);
        // Zero steps spare the window's tests the waiting time of the fades. fadesDaSplash builds
        // its SplashEmTeste directly, not through this method, so it keeps the default steps and
        // can measure how long the fades last.
        splash->passoDoFadeIn = splash->passoDoFadeOut = 0;
        return splash;
    }
};

// The menu bar of this edition as its captions are written, each menu with
// its items ("-" a separator).
const QList<QPair<QString, QStringList>> MenuDaEdicao = {
    {"&Arquivo", {"&Sair"}},
    {"&Configurações",
     {"Assistente de Configurações básicas",
      "Assistente de Configurações avançadas",
      "-",
      "Configurações Gerais",
      "Configurações de acesso à Internet",
      "Configurações do Editor de Laudos",
      "Configurações Avançadas (modo manual)",
      "-",
      "Exportar configurações",
      "Importar configurações",
      "Resetar configurações",
      "-",
      "Ver / Modificar as frases do Solvan",
      "Exportar as frases do Solvan",
      "Importar as frases do Solvan",
      "Resetar todas as frases",
      "-",
      "Exportar lista de médicos assinantes",
      "Importar lista de médicos assinantes",
      "-",
      "Configurações Mamografia",
      "Configurações US de Mamas",
      "-",
      "Restaurar tamanho original da janela",
      "Exibir conteúdo da pasta de backup"}},
    {"&Ferramentas",
     {"Enviar uma mensagem", "-", "Testar configurações avançadas", "&Verificar atualizações", "-",
      "&Exportar LOG"}},
    {"&Referências rápidas", {}},
    {"Aj&uda",
     {"Aj&uda do Solvan", "&O que há de novo nesta versão?", "Aprenda a usar em 1 minuto",
      "Guia de início rápido", "-", "&Suporte técnico", "-", "So&bre o Solvan"}},
};

// Counts the P keys a control receives.
struct ContadorDeP : QObject {
    int comCtrl = 0;
    int semCtrl = 0;
    // Runs before the control handles the event. Among the filters of one object the last
    // installed runs first, so a key missing from the counts was stopped before it reached the
    // control at all, not by the control or by another filter on it.
    bool eventFilter(QObject *, QEvent *evento) override {
        if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            if (tecla->key() == Qt::Key_P)
                ++(tecla->modifiers() & Qt::ControlModifier ? comCtrl : semCtrl);
        }
        // False lets the event go on to the control, so counting does not change the behaviour
        // under test.
        return false;
    }
};

// veredictoDoServico writes these bytes as the installer and derives the .MD5 file from them, so
// the two agree. The refusal rows hash the same bytes, which is what ties a recorded refusal to
// this very installer.
const QByteArray InstaladorNovo = QByteArrayLiteral("MZ instalador da versão 2.0.0.0");
const QString Pergunta =
    QStringLiteral("Existe uma atualização disponível: a versão 2.0.0.0 do Solvan (a versão em "
                   "uso é a 1.0.0.1). Deseja baixá-la e instalá-la agora?");
// Follows Pergunta when the answer is yes and the service is reported as running. Its presence as
// the last message is also how veredictoDoServico tells that a second check handed over an
// installer.
const QString Prometida = QStringLiteral(
    "A versão 2.0.0.0 do Solvan foi baixada. O serviço de atualização vai instalá-la em até um minuto.\r\n"
    "Você pode continuar trabalhando: a instalação não fecha o Solvan. A versão nova passa a valer quando o "
    "Solvan for fechado e aberto novamente.");

// Gives a declared separator the same "-" that MenuDaEdicao uses and that estruturaDoMenu writes
// for a separator on screen, so the three sources can be compared as plain lists of strings.
QString legendaDaDeclaracao(const ItemDoMenu &item) {
    return item.tipo == ItemDoMenu::Tipo::Separador ? QStringLiteral("-") : item.legenda;
}

} // namespace

// The folder, the recorder and the window are held by pointer so that each row gets new ones and
// their order of destruction can be chosen in cleanup. Tests that need no window, such as
// avisoLegal and fadesDaSplash, leave janela null.
class TstMenuPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<RespostasDeDialogos> respostas;
    std::unique_ptr<JanelaEmTeste> janela;

    // Builds the window and runs its start-up, which must return false for the program to go on.
    // The default argument leaves the splash screen out; sobreOSolvan passes an empty list to have
    // it. QVERIFY returns from this helper alone, so after a failure here the calling test still
    // carries on with its next line.
    void inicia(const QStringList &argumentos = {"-nosplash"}) {
        janela = std::make_unique<JanelaEmTeste>(argumentos);
        QVERIFY(!janela->FormCreate());
    }

    // Searches the whole menu bar by object name, not by caption, so a changed caption does not
    // break the callers but a renamed action does: findChild then gives null, and most callers use
    // the result directly.
    QAction *comando(const char *nome) const {
        return janela->MainMenu_Solvan_ZA->findChild<QAction *>(QString::fromLatin1(nome));
    }

    QString log() const { return QString::fromUtf8(leArquivo(pasta->arquivo("SOLVAN_LOG.LOG"))); }

private slots:
    // Set once for the whole run; neither init nor cleanup touches it.
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }
    void init() {
        zeraEstado();
        // The folder has to exist before a test calls inicia, because the start-up already looks
        // in it, for instance for the update service's flag files.
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        respostas = std::make_unique<RespostasDeDialogos>();
    }
    void cleanup() {
        // The follow-up is a singleton that goes on after the window is gone, so it is halted
        // first. Then the window goes before the recorder and the folder, the reverse of the order
        // in which they were made, so that it never outlives what it may still use while closing.
        AcompanhamentoDaInstalacao::instancia().para();
        // veredictoDoServico shortens this interval to 50 ms and replaces the check for a running
        // service with one that says yes. Both live in singletons and would otherwise carry over
        // into the next test.
        AcompanhamentoDaInstalacao::instancia().intervaloEmMs = 5000;
        Form_Janela_de_Atualizacoes().servicoEmExecucao = {};
        janela.reset();
        respostas.reset();
        pasta.reset();
        // An empty optional withdraws the forced answer altogether, which is different from
        // forcing false.
        Norv_Testes::Define_Administrador(std::nullopt);
        // These settings are texts, not booleans, and are compared as texts: the two restrictions
        // act on exactly "true", while the wheel is blocked on exactly "false". Putting back
        // "false" therefore means no restriction and a blocked wheel.
        RestringirConfiguracoesAosAdminstradores = RestringirConfiguracoesAoUsuarioSolvan =
            QStringLiteral("false");
        AtivarRodaDoMouseNosControlesNumericos = QStringLiteral("false");
    }

    // The declaration holds every item of the edition's menu bar in order;
    // the menu bar shows exactly those whose command is built, now all of them.
    void estruturaDoMenu() {
        // The expected table is compared first with the declaration and then with the widgets, so
        // a failure shows which of the two departed from it. Menu titles get a "[" in front:
        // "&Arquivo" with its single item becomes "[&Arquivo", "&Sair", and an item that moved to
        // another menu changes the list.
        QStringList esperado, declarado;
        for (const auto &[menu, itens] : MenuDaEdicao)
            esperado << u'[' + menu << itens;
        for (const ItemDoMenu &item : Itens_do_MainMenu_Solvan_ZA())
            declarado << (item.tipo == ItemDoMenu::Tipo::Menu ? u'[' + item.legenda
                                                              : legendaDaDeclaracao(item));
        QCOMPARE(declarado, esperado);

        inicia();
        QMenuBar *barra = janela->MainMenu_Solvan_ZA;
        QCOMPARE(janela->menuBar(), barra);
        QStringList mostrado, construido;
        for (QAction *topo : barra->actions()) {
            mostrado << u'[' + topo->text();
            // A top-level entry without a menu adds just its own caption, matching the empty item
            // list that "&Referências rápidas" has in the table.
            if (topo->menu())
                for (QAction *acao : topo->menu()->actions())
                    mostrado << (acao->isSeparator() ? QStringLiteral("-") : acao->text());
        }
        // Builds what the bar ought to show from the declaration: menus and separators count in
        // any case, a command counts if its acao is set. If one were left unset, this list would
        // still match the bar, and the comparison with the full table would fail instead.
        for (const ItemDoMenu &item : Itens_do_MainMenu_Solvan_ZA()) {
            if (item.tipo == ItemDoMenu::Tipo::Menu)
                construido << u'[' + item.legenda;
            else if (item.tipo == ItemDoMenu::Tipo::Separador || item.acao)
                construido << legendaDaDeclaracao(item);
        }
        QCOMPARE(mostrado, construido);
        // Every command of the edition is built: no item is left out.
        QCOMPARE(mostrado, esperado);
        // "&Referências rápidas" is itself a command.
        QAction *referencias = comando("Refernciasrpidas1");
        QVERIFY(referencias && !referencias->menu());
        QCOMPARE(janela->menu("MenuConfigUS")->title(), QString("&Configurações"));
    }

    void restricaoDoMenuDeConfiguracoes_data() {
        QTest::addColumn<QString>("soAdministradores");
        QTest::addColumn<QString>("soUsuario");
        QTest::addColumn<bool>("administrador");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("recusa");
        const QString admins = QStringLiteral(
            "Este menu só pode ser acessado por usuários do Linux com privilégios administrativos.");
        const QString nome = QStringLiteral("Este menu só pode ser acessado por um administrador Linux com o "
                                            "username ") +
                             Usuario_Windows_Autorizado + QStringLiteral(". Usuário atual: ");
        QTest::newRow("sem restrição") << "false"
                                       << "false" << false << "maria"
                                       << "";
        // The restrictions act on the exact lower-case text. "True" and "TRUE" count as not
        // restricted, so the menu opens even for a user who is not an administrator.
        QTest::newRow("True não é true") << "True"
                                         << "TRUE" << false << "maria"
                                         << "";
        QTest::newRow("administradores, não é") << "true"
                                                << "false" << false << "maria" << admins;
        QTest::newRow("administradores, é") << "true"
                                            << "false" << true << "maria"
                                            << "";
        QTest::newRow("a primeira restrição vale primeiro") << "true"
                                                            << "true" << false << "maria" << admins;
        // Being an administrator is not enough under this restriction: the user name has to match
        // too. The refusal gives the current name in capitals, so "maria" appears as "MARIA",
        // followed by SIM or NÃO for the administrator rights.
        QTest::newRow("usuário, outro nome")
            << "false"
            << "true" << true << "maria" << nome + "MARIA, Administrador? SIM";
        QTest::newRow("usuário, não administrador")
            << "false"
            << "true" << false << Usuario_Windows_Autorizado
            << nome + Usuario_Windows_Autorizado + ", Administrador? NÃO";
        // The name is compared without regard to letter case, so the authorised name in lower case
        // is accepted and the refusal is empty, which means access is granted.
        QTest::newRow("usuário, nome em minúsculas")
            << "false"
            << "true" << true << Usuario_Windows_Autorizado.toLower() << "";
    }
    void restricaoDoMenuDeConfiguracoes() {
        QFETCH(QString, soAdministradores);
        QFETCH(QString, soUsuario);
        QFETCH(bool, administrador);
        QFETCH(QString, usuario);
        QFETCH(QString, recusa);
        RestringirConfiguracoesAosAdminstradores = soAdministradores;
        RestringirConfiguracoesAoUsuarioSolvan = soUsuario;
        // The rule is a plain function of the two settings and its arguments, so it is tested here
        // without a window; menuDeConfiguracoesRecusado covers how the menu uses it.
        QCOMPARE(Recusa_do_Menu_de_Configuracoes(administrador, usuario), recusa);
    }

    // Opening the settings menu as a user it is closed to: the reason is
    // shown and the menu does not stay open.
    void menuDeConfiguracoesRecusado() {
        inicia();
        Norv_Testes::Define_Administrador(false);
        RestringirConfiguracoesAosAdminstradores = QStringLiteral("true");
        QMenu *configuracoes = janela->menu("MenuConfigUS");
        // popup returns at once, unlike exec, so the test keeps control and can wait for the
        // message and for the menu to close.
        configuracoes->popup(QPoint(10, 10));
        QTRY_COMPARE(respostas->mensagens(),
                     QStringList{"Este menu só pode ser acessado por usuários do Linux com privilégios "
                                 "administrativos."});
        QCOMPARE(respostas->pedidos().first().tipo, TipoDeDialogo::Informacao);
        QTRY_VERIFY(!configuracoes->isVisible());

        Norv_Testes::Define_Administrador(true);
        configuracoes->popup(QPoint(10, 10));
        // Gives a refusal time to arrive before its absence is checked. The count below stays at
        // 1, the message of the first attempt.
        QTest::qWait(50);
        QVERIFY(configuracoes->isVisible());
        QCOMPARE(respostas->mensagens().size(), 1);
        configuracoes->close();
    }

    // Administrator-only commands answer anyone else with their text and
    // do nothing.
    void comandosDeAdministradores_data() {
        // The access travels as an int and is cast back in the test, so the enum needs no
        // meta-type declaration.
        QTest::addColumn<int>("acesso");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("configurações avançadas") << int(AcessoDoItem::ConfiguracoesAvancadas)
                                                 << Somente_Administradores_nas_Configuracoes_Avancadas;
        QTest::newRow("verificar atualizações")
            << int(AcessoDoItem::FuncaoAdministrativa) << Somente_Administradores_nesta_Funcao;
    }
    void comandosDeAdministradores() {
        QFETCH(int, acesso);
        QFETCH(QString, mensagem);
        inicia();
        Norv_Testes::Define_Administrador(false);
        // The check shows the refusal itself and returns false; when access is granted it returns
        // true and shows nothing, so the count stays at 1 after the second call.
        QVERIFY(!janela->Acesso_Permitido(AcessoDoItem(acesso)));
        QCOMPARE(respostas->mensagens(), QStringList{mensagem});
        Norv_Testes::Define_Administrador(true);
        QVERIFY(janela->Acesso_Permitido(AcessoDoItem(acesso)));
        QCOMPARE(respostas->mensagens().size(), 1);
    }

    // The update check, from the menu and from the status bar, is refused
    // to a user without administrator rights before anything is fetched.
    void verificarAtualizacoesRecusado() {
        inicia();
        Norv_Testes::Define_Administrador(false);
        for (const auto &acionar : std::initializer_list<std::function<void()>>{
                 [this] { comando("Verificaratualizaes1")->trigger(); },
                 [this] {
                     janela->btnProcurarAtualizacoes->click();
                 }}) {
            // The old recorder is destroyed before the new one is made. With the assignment alone
            // the new one would be built while the old still existed, and the old one's destructor
            // would run last. A fresh recorder also lets each way of starting the check be
            // compared with a one-message list.
            respostas.reset();
            respostas = std::make_unique<RespostasDeDialogos>();
            acionar();
            QCOMPARE(respostas->mensagens(), QStringList{Somente_Administradores_nesta_Funcao});
        }
        // The advanced commands declare the same check.
        for (const char *nome : {"AssistentedeConfiguraesavanadas1", "ConfiguraesAvanadasmodomanual1",
                                 "Testarconfiguraesavanadas1"})
            QCOMPARE(Item_do_Menu(QString::fromLatin1(nome))->acesso, AcessoDoItem::ConfiguracoesAvancadas);
    }

    // In plug-in mode the settings stay as the site set them (the exam
    // forms' own link follows the same rule, tst_formmamas).
    void modoPluginDesativaConfiguracoes() {
        inicia({"-plugin", "-PATIENT_ID:1", "-STUDY_DATE:2024-03-05"});
        QVERIFY(!janela->menu("MenuConfigUS")->menuAction()->isEnabled());
        QVERIFY(janela->menu("Ajuda1")->menuAction()->isEnabled());
        QVERIFY(!Configuracoes_Podem_Ser_Abertas());
        QVERIFY(respostas->pedidos().isEmpty());
        // Set while the window still exists, so that it is destroyed with the report already
        // counted as returned. zeraEstado clears the flag before the next test.
        Laudo_Devolvido_ao_RIS = true;
    }

    void comandosSimples() {
        inicia();
        NavegadorDeTeste navegador;
        {
            AbridorDeTeste abridor;
            comando("Suportetcnico1")->trigger();
            QTRY_COMPARE(abridor.abertos().size(), 1);
            QVERIFY(abridor.abertos().first().endsWith("/abrir_chamado.htm"));
            // The page has been handed to the opener by now; the wait leaves time for a late
            // failure warning, which must not come.
            QTest::qWait(50);
            QVERIFY(respostas->pedidos().isEmpty());
        }

        // No backup folder yet, or a link in its place: said so, and where
        // it will be.
        QVERIFY(QFile::link(pasta->caminho(), pasta->arquivo("Backup")));
        // The link points to the settings folder, which exists, so a mere test for existence would
        // accept it. The command has to treat a link as no backup folder and must not follow it.
        comando("Exibircontedodapastadebackup1")->trigger();
        QCOMPARE(
            respostas->mensagens(),
            QStringList{"Não foi possível encontrar a pasta de backup automático.\nEla é criada quando o "
                        "primeiro laudo é salvo, em:\n" +
                        pasta->arquivo("Backup")});
        // Removes the link and not its target. If the link stayed, mkpath would follow it and
        // create the dated folder directly in the settings folder instead of in a real Backup
        // folder.
        QVERIFY(QFile::remove(pasta->arquivo("Backup")));
        QVERIFY(QDir().mkpath(pasta->arquivo("Backup/2024.03.05")));
        {
            AbridorDeTeste abridor;
            comando("Exibircontedodapastadebackup1")->trigger();
            QTRY_COMPARE(abridor.abertos().size(), 1);
            QCOMPARE(abridor.abertos(), QStringList{pasta->arquivo("Backup")});
        }
        QTest::qWait(50);
        // Still the one message from the attempt with the link: opening the real folder added
        // none.
        QCOMPARE(respostas->mensagens().size(), 1);

        // The phrase editor asks first; "Não" opens nothing.
        respostas->responde(mrNo);
        comando("VerModificarasfrasesdoSolvan1")->trigger();
        QCOMPARE(respostas->mensagens().last(),
                 QString("Tem certeza que deseja acessar e modificar as frases usadas pelo programa?"));
        QCOMPARE(respostas->pedidos().last().titulo, QString("Confirmação"));
    }

    // The help, the guide and the backup folder: whatever the opener ends
    // with, the user sees the file or reads where it is. An opener that
    // finds no application for the file is no more silent than a missing
    // opener.
    void arquivosAbertosPeloDesktop_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("caminho");
        QTest::addColumn<QString>("aviso"); // the lines before the path
        QTest::addColumn<int>("saida");     // of xdg-open; -1: there is none
        const struct {
            const char *nome, *comando;
            QString caminho, aviso;
        } comandos[] = {
            {"ajuda", "AjudadoSolvan1", Arquivo_de_Ajuda(),
             "Não é possível exibir a janela de ajuda do Solvan.\nNenhum navegador abriu a ajuda. Para "
             "lê-la, "
             "abra este arquivo em um navegador:\n"},
            {"guia", "Guiadeinciorpido4", Guia_de_Inicio_Rapido(),
             "Não é possível exibir o guia de início rápido.\nNenhum leitor de PDF abriu o guia. Para lê-lo, "
             "abra este arquivo em um leitor de PDF:\n"},
            {"backup", "Exibircontedodapastadebackup1", QString(),
             "Não foi possível exibir a pasta de backup automático.\nNenhum gerenciador de arquivos abriu a "
             "pasta. Para ver as cópias dos laudos, abra esta pasta em um gerenciador de arquivos:\n"},
        };
        // Three commands with four outcomes give twelve rows. Zero is success, 3 and 4 are
        // failures reported by an opener that does run, and -1 is no exit code but the mark for an
        // opener that is absent.
        for (const auto &c : comandos)
            for (const int saida : {0, 3, 4, -1})
                QTest::addRow("%s, xdg-open %d", c.nome, saida) << c.comando << c.caminho << c.aviso << saida;
    }
    void arquivosAbertosPeloDesktop() {
        QFETCH(QString, comando);
        QFETCH(QString, caminho);
        QFETCH(QString, aviso);
        QFETCH(int, saida);
        inicia();
        // The backup row leaves its path empty because Qt Test runs the data function before init,
        // when the temporary folder of the row does not exist yet. The path is filled in here,
        // once the folder is there.
        if (caminho.isEmpty()) {
            QVERIFY(QDir().mkpath(pasta->arquivo("Backup/2024.03.05")));
            caminho = pasta->arquivo("Backup");
        }
        // The exit code must not be negative, so -1 becomes 0; it has no effect then, since the
        // opener is set up as absent.
        AbridorDeTeste abridor(std::max(saida, 0),
                               saida < 0 ? AbridorDeTeste::Tipo::Ausente : AbridorDeTeste::Tipo::Presente);
        // The qualification is needed: the fetched string named comando hides the member function
        // of the same name.
        this->comando(comando.toLatin1().constData())->trigger();
        if (saida == 0) {
            QTRY_COMPARE(abridor.abertos(), QStringList{caminho});
            QTest::qWait(100); // its end is read: no warning follows
            QVERIFY(respostas->mensagens().isEmpty());
            return;
        }
        QTRY_COMPARE(respostas->mensagens(), QStringList{aviso + caminho});
        QCOMPARE(respostas->pedidos().constFirst().tipo, TipoDeDialogo::Aviso);
        // A failing opener was still called with the file, so the path is in its list; an absent
        // one recorded nothing. The user reads the same warning in both cases.
        QCOMPARE(abridor.abertos(), saida < 0 ? QStringList() : QStringList{caminho});
        QVERIFY(log().contains(caminho + QStringLiteral("\" não foi aberto")));
    }

    void restauraTamanhoOriginal() {
        inicia();
        const QSize padrao = janela->size();
        janela->PageControl2->setCurrentIndex(1);
        // Halving and then maximizing gives the command two things to undo. Merely leaving the
        // maximized state would bring back the halved size, and the size comparison below would
        // fail.
        janela->resize(padrao / 2);
        janela->showMaximized();
        comando("Restaurartamanhooriginaldajanela1")->trigger();
        QVERIFY(!janela->isMaximized());
        QCOMPARE(janela->size(), padrao);
        // Restoring the size must leave the user on the page that was open.
        QCOMPARE(janela->PageControl2->currentIndex(), 1);
    }

    // No browser opens the support page (xdg-open: no method available):
    // the user reads the address and may copy it.
    void suporteSemNavegador() {
        inicia();
        AbridorDeTeste abridor(3);
        // Emptied first, so that the address found there later can only have been put there by the
        // copy button.
        QGuiApplication::clipboard()->clear();
        respostas->responde(100); // "Copiar o endereço"
        comando("Suportetcnico1")->trigger();
        QTRY_COMPARE(respostas->pedidos().size(), 1);
        // value(0) gives an empty string when nothing was opened, so the next check fails in an
        // orderly way where first() on an empty list would be invalid.
        const QString endereco = abridor.abertos().value(0);
        QVERIFY(endereco.endsWith("/abrir_chamado.htm"));
        QCOMPARE(respostas->mensagens(),
                 QStringList{"Não foi possível abrir a página de suporte técnico.\nNenhum navegador abriu o "
                             "endereço. Para ver a página, copie o endereço e cole-o em um navegador:\n" +
                             endereco});
        QCOMPARE(respostas->pedidos()[0].botoes, (QStringList{"Copiar o endereço", "Fechar"}));
        QCOMPARE(QGuiApplication::clipboard()->text(), endereco);
        QVERIFY(!QGuiApplication::overrideCursor());
    }

    // The update thread's notice: drawn red and bold only for the update
    // text; a click then runs the manual check (which downloads it for the
    // update service) and the program stays open; otherwise it does nothing.
    void avisoDaStatusBar() {
        inicia();
        NavegadorDeTeste navegador;
        QTemporaryDir fonte; // an update folder without a version file
        const QString servidorAnterior = ServidorAtualizacoes;
        ServidorAtualizacoes = fonte.path();
        // QCOMPARE and QVERIFY leave the function on failure, so the server setting is put back by
        // a guard. cleanup does not restore this one.
        const auto restaura = qScopeGuard([servidorAnterior] { ServidorAtualizacoes = servidorAnterior; });
        Form_Janela_de_Atualizacoes().esperaEntreEtapasEmMs = 0;
        QLabel *aviso = janela->lblAvisoDaStatusBar;
        Texto_da_StatusBar = QStringLiteral("Verificando atualizações...");
        emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
        QCOMPARE(aviso->text(), Texto_da_StatusBar);
        QVERIFY(!aviso->font().bold());
        QVERIFY(aviso->palette().color(QPalette::WindowText) != QColor(Qt::red));
        // The bar holds a text other than the update notice, so the click must start no check: no
        // message appears and the window stays open.
        QTest::mouseClick(janela->StatusBar1, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
        QVERIFY(respostas->mensagens().isEmpty());
        QVERIFY(janela->isVisible());

        Texto_da_StatusBar = Aviso_de_Atualizacao_Disponivel;
        URL_Para_Download = fonte.path() + QStringLiteral("/");
        emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
        QVERIFY(aviso->font().bold());
        QCOMPARE(aviso->palette().color(QPalette::WindowText), QColor(Qt::red));
        // The check shows the busy cursor while it runs.
        Qt::CursorShape cursor = Qt::ArrowCursor;
        // The answer is a function that runs when the check asks for its dialog, in the middle of
        // the work, which is the moment to sample the busy cursor. The arrow it starts from would
        // remain if no override cursor were set.
        respostas->responde([&cursor](const PedidoDeDialogo &) {
            if (const QCursor *atual = QGuiApplication::overrideCursor())
                cursor = atual->shape();
            return RespostaDeDialogo{mrOk, {}};
        });
        // The click is delivered synchronously and the check ends before it returns, so the lines
        // below need no waiting. The update folder has no version file, hence the single failure
        // message.
        QTest::mouseClick(janela->StatusBar1, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
        QCOMPARE(cursor, Qt::WaitCursor);
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(respostas->mensagens().size(), 1);
        // What failed, and why.
        QVERIFY(respostas->mensagens().constFirst().startsWith(
            "Não foi possível acessar remotamente o arquivo de informações de versão. Atualização "
            "abortada.\n\n"
            "Motivo: "));
        QVERIFY(navegador.abertos.isEmpty());
        QVERIFY(janela->isVisible());
        QVERIFY(!log().contains("SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"));
    }

    // After "Verificar atualizações" and "Sim" the bar promises the version
    // until the update service's verdict, which the window notices while it
    // runs: installed, the bar says so; refused or failed, one message says
    // why and where the details are, and the bar stops promising. The
    // verdict is read where the service alone writes: a verdict already
    // there before the promise is not this one's, and flags planted in the
    // shared folder are none. An installer refused for good is not offered
    // again: the next check tells the refusal instead of asking.
    void veredictoDoServico_data() {
        QTest::addColumn<int>("resultado"); // VeredictosDoServico::Resultado
        QTest::addColumn<QByteArray>("recusa");
        QTest::addColumn<QString>("barra");
        QTest::addColumn<QString>("mensagem");   // empty: none
        QTest::addColumn<QStringList>("deNovo"); // the messages of the next check; empty: not made
        // Upper-case hexadecimal, the same form that the test writes into the installer's .MD5
        // file.
        const QByteArray md5 =
            QCryptographicHash::hash(InstaladorNovo, QCryptographicHash::Md5).toHex().toUpper();
        const QString recusada =
            "A versão 2.0.0.0 não foi instalada: o serviço de atualização recusou o instalador.";
        const QString assinatura =
            "A versão 2.0.0.0 do Solvan não foi instalada: o serviço de atualização recusou o instalador "
            "porque o "
            "instalador não tem uma assinatura digital válida da autoridade certificadora em que este "
            "computador "
            "confia.\r\nO registro do serviço de atualização (SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG, na pasta de "
            "configurações) tem os detalhes.";
        const QString versao =
            "A versão 2.0.0.0 do Solvan não foi instalada: o serviço de atualização recusou o instalador "
            "porque o "
            "instalador (versão 2.0.0.0) não é mais novo que o Solvan instalado (versão 2.0.0.0).\r\nO "
            "registro do serviço de atualização (SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG, na pasta de "
            "configurações) "
            "tem os detalhes.";
        const QString md5Errado =
            "A versão 2.0.0.0 do Solvan não foi instalada: o serviço de atualização recusou o instalador "
            "porque o "
            "instalador não confere com o seu arquivo MD5 (ele pode ter chegado incompleto ou ter sido "
            "trocado).\r\nO registro do serviço de atualização (SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG, na pasta "
            "de "
            "configurações) tem os detalhes.";
        using Resultado = VeredictosDoServico::Resultado;
        QTest::newRow("instalada")
            << int(Resultado::Instalado) << QByteArray()
            << "A versão 2.0.0.0 foi instalada e passa a valer quando o Solvan for aberto "
               "de novo."
            << QString() << QStringList{};
        QTest::newRow("falhou")
            << int(Resultado::Falhou) << QByteArray() << "A instalação da versão 2.0.0.0 falhou."
            << "A instalação da versão 2.0.0.0 do Solvan falhou: o instalador não terminou "
               "bem.\r\nO registro do serviço de atualização (SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG, na pasta de "
               "configurações) diz o que aconteceu."
            << QStringList{};
        // The refusal travels as the text the service would leave and is read back in the test, so
        // writing and reading are both exercised. It carries the installer's MD5, and the next
        // check meets the same installer and repeats the reason without asking.
        QTest::newRow("recusada pela assinatura")
            << int(Resultado::Recusado) << RecusaDaAtualizacao{MotivoDaRecusa::Assinatura, md5}.texto()
            << recusada << assinatura << QStringList{assinatura};
        QTest::newRow("recusada pela versao")
            << int(Resultado::Recusado)
            << RecusaDaAtualizacao{MotivoDaRecusa::Versao, md5, "2.0.0.0", "2.0.0.0"}.texto() << recusada
            << versao << QStringList{versao};
        // Not for good: the next check may bring it whole.
        QTest::newRow("recusada pelo md5")
            << int(Resultado::Recusado) << RecusaDaAtualizacao{MotivoDaRecusa::MD5NaoConfere}.texto()
            << recusada << md5Errado << QStringList{Pergunta, Prometida};
    }
    void veredictoDoServico() {
        QFETCH(int, resultado);
        QFETCH(QByteArray, recusa);
        QFETCH(QString, barra);
        QFETCH(QString, mensagem);
        QFETCH(QStringList, deNovo);
        inicia();
        QTemporaryDir fonte;
        gravaArquivo(fonte.filePath("solvan_za_version.txt"), "2.0.0.0\r\n");
        gravaArquivo(fonte.filePath("Instala_Solvan_ZA.exe"), InstaladorNovo);
        gravaArquivo(fonte.filePath("Instala_Solvan_ZA.exe.MD5"),
                     QCryptographicHash::hash(InstaladorNovo, QCryptographicHash::Md5).toHex().toUpper() +
                         "\r\n");
        ConfiguracoesDaAtualizacao configuracoes;
        configuracoes.ServidorAtualizacoes = fonte.path();
        configuracoes.versaoAtual = "1.0.0.1";
        TForm_Janela_de_Atualizacoes &atualizacoes = Form_Janela_de_Atualizacoes();
        atualizacoes.esperaEntreEtapasEmMs = 0;
        // Reports the service as running, so that the promise is made although no service exists;
        // the test plays its part by writing the verdicts itself.
        atualizacoes.servicoEmExecucao = [] {
            return true;
        };
        // With a look every 50 ms, each wait of 300 ms below spans about six of them, enough for a
        // wrongly accepted verdict to show in the bar.
        AcompanhamentoDaInstalacao::instancia().intervaloEmMs = 50;
        // An earlier update's verdict: not this one.
        VeredictosDoServico veredictos;
        // Written before the promise and with the result "installed", so if it were mistaken for
        // this update's verdict the bar would lose its promise during the first wait.
        veredictos.registra(VeredictosDoServico::Resultado::Instalado);
        gravaVeredictos(*pasta, veredictos.texto());

        respostas->responde(mrYes);
        QVERIFY(atualizacoes.Atualiza_Aplicativo_Manualmente(configuracoes));
        QCOMPARE(respostas->mensagens(), (QStringList{Pergunta, Prometida}));
        QLabel *aviso = janela->lblAvisoDaStatusBar;
        const QString promessa =
            "A versão 2.0.0.0 será instalada em até um minuto e valerá quando o Solvan for aberto de novo.";
        QCOMPARE(aviso->text(), promessa);
        QTest::qWait(300);
        QCOMPARE(aviso->text(), promessa);
        QVERIFY(AcompanhamentoDaInstalacao::instancia().acompanhando());

        // A member of the shared folder's group plants flags: no verdict.
        for (const char *flag : {"UPDATE_OK.FLG", "UPDATE_FALHOU.FLG", "UPDATE_RECUSADO.FLG"})
            gravaArquivo(pasta->arquivo(flag), "xxx\r\n");
        QTest::qWait(300);
        QCOMPARE(aviso->text(), promessa);
        // The service checks the installer and leaves its verdict.
        QFile::remove(pasta->arquivo("Instala_Solvan_ZA.exe"));
        QFile::remove(pasta->arquivo("Instala_Solvan_ZA.exe.MD5"));
        // Together with the two removals above, this leaves the folder as it is after the service
        // has taken the installer. The existence checks at the end then speak of the second check
        // alone.
        QFile::remove(pasta->arquivo("UPDATE_MANUAL.FLG"));
        veredictos.registra(VeredictosDoServico::Resultado(resultado), RecusaDaAtualizacao::le(recusa));
        gravaVeredictos(*pasta, veredictos.texto());
        QTRY_COMPARE(aviso->text(), barra);
        QVERIFY(!AcompanhamentoDaInstalacao::instancia().acompanhando());
        // Red is kept for the notice that an update is available; a verdict, even a failure, is
        // not drawn that way.
        QCOMPARE(aviso->palette().color(QPalette::WindowText) == QColor(Qt::red), false);
        QStringList esperadas{Pergunta, Prometida};
        if (!mensagem.isEmpty())
            esperadas << mensagem;
        QTest::qWait(200); // told once
        QCOMPARE(respostas->mensagens(), esperadas);
        if (deNovo.isEmpty())
            return;

        // Queued for each row that checks again, although only the MD5 row gets a question to
        // answer. Its refusal carries no checksum, so nothing marks the installer as refused for
        // good.
        respostas->responde(mrYes);
        const bool entregue = atualizacoes.Atualiza_Aplicativo_Manualmente(configuracoes);
        // Skips the messages already compared. With a refusal there were three of them, so the new
        // ones start at index 3.
        QCOMPARE(respostas->mensagens().mid(esperadas.size()), deNovo);
        // True for the MD5 row alone: there the installer and the manual flag are in the folder
        // again and the bar returns to the promise. For the other two the files are not fetched
        // and the bar keeps the refusal.
        QCOMPARE(entregue, deNovo.last() == Prometida);
        // Never fetched: nothing left for the service.
        QCOMPARE(QFileInfo::exists(pasta->arquivo("Instala_Solvan_ZA.exe")), entregue);
        QCOMPARE(QFileInfo::exists(pasta->arquivo("UPDATE_MANUAL.FLG")), entregue);
        QCOMPARE(aviso->text(), entregue ? promessa : barra);
    }

    void baloesDaAtualizacao() {
        // Nobody listens to the signal before the window exists, and a signal without a receiver
        // is lost, not stored. The list below therefore holds just the second text.
        emit AvisosDaAtualizacao::instancia().balao(QStringLiteral("antes da janela"));
        inicia();
        emit AvisosDaAtualizacao::instancia().balao(QStringLiteral("Foi obtida uma versão nova"));
        QCOMPARE(janela->baloes, QStringList{"Foi obtida uma versão nova"});
    }

    // The update service's flag files (any letter case): one balloon each,
    // "ok" first, and each file deleted; a name that cannot be deleted
    // stays, logged, for the next start.
    void bandeirasDoServico_data() {
        QTest::addColumn<QStringList>("arquivos");
        QTest::addColumn<QStringList>("baloes");
        const QString ok = QStringLiteral("O Solvan foi atualizado com sucesso.");
        const QString falhou = QStringLiteral("Uma tentativa de atualizar o Solvan falhou.");
        QTest::newRow("nenhuma") << QStringList{} << QStringList{};
        QTest::newRow("ok") << QStringList{"UPDATE_OK.FLG"} << QStringList{ok};
        QTest::newRow("falhou") << QStringList{"update_falhou.flg"} << QStringList{falhou};
        // The failure file is written first and the success balloon is still expected first, so
        // the order cannot come from the order in which the files were created.
        QTest::newRow("as duas, em ordem")
            << QStringList{"UPDATE_FALHOU.FLG", "Update_Ok.Flg"} << QStringList{ok, falhou};
    }
    void bandeirasDoServico() {
        QFETCH(QStringList, arquivos);
        QFETCH(QStringList, baloes);
        // Written before the window is built, since the flags are looked for during the start-up.
        // The files are empty: the name alone carries the message.
        for (const QString &arquivo : arquivos)
            gravaArquivo(pasta->arquivo(arquivo), "");
        inicia();
        QCOMPARE(janela->baloes, baloes);
        for (const QString &arquivo : arquivos)
            QVERIFY2(!QFileInfo::exists(pasta->arquivo(arquivo)), qPrintable(arquivo));
    }
    void bandeiraQueNaoSeApaga() {
        // A directory that is not empty cannot be deleted as a file or by a plain rmdir, whatever
        // rights the user has, so the failure does not depend on permissions. The balloon is shown
        // all the same.
        QVERIFY(QDir().mkpath(pasta->arquivo("UPDATE_OK.FLG/dentro")));
        inicia();
        QCOMPARE(janela->baloes, QStringList{"O Solvan foi atualizado com sucesso."});
        QVERIFY(QFileInfo(pasta->arquivo("UPDATE_OK.FLG")).isDir());
        QVERIFY(log().contains("Erro: "));
    }

    // Double-click with Tab and Shift held: the uptime.
    void tempoDeExecucao() {
        inicia();
        QTest::mouseDClick(janela->StatusBar1, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 5));
        QVERIFY(respostas->mensagens().isEmpty());
        // Shift+Tab reaches a Qt program as Key_Backtab, not Key_Tab. The key is pressed without
        // being released, so it counts as held during the double-click; the release afterwards
        // must end that, as the last double-click checks.
        QTest::keyPress(janela.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::mouseDClick(janela->StatusBar1, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 5));
        QTest::keyRelease(janela.get(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(respostas->mensagens().size(), 1);
        const QString mensagem = respostas->mensagens().first();
        // Points group the thousands and a comma precedes the one decimal digit, as in "1.234,5".
        QVERIFY2(QRegularExpression("^O Solvan está em execução há [0-9.]+,[0-9] segundos$")
                     .match(mensagem)
                     .hasMatch(),
                 qPrintable(mensagem));
        QTest::mouseDClick(janela->StatusBar1, Qt::LeftButton, Qt::ShiftModifier, QPoint(200, 5));
        QCOMPARE(respostas->mensagens().size(), 1);
    }

    // The wheel never changes the focused spin box while the setting is
    // exactly "false".
    void rodaDoMouse_data() {
        QTest::addColumn<QString>("ativar");
        QTest::addColumn<int>("valor");
        QTest::newRow("false") << "false" << 5;
        QTest::newRow("true") << "true" << 6;
        // Any text other than "false" in lower case lets the wheel through, so "False" behaves
        // like "true". The restriction settings work the other way round and act on exactly
        // "true".
        QTest::newRow("outro texto") << "False" << 6;
    }
    void rodaDoMouse() {
        QFETCH(QString, ativar);
        inicia();
        // Set after the start-up: the rows expecting 6 pass only if the setting is read when the
        // wheel turns, not when the window is created.
        AtivarRodaDoMouseNosControlesNumericos = ativar;
        QSpinBox numero;
        numero.setValue(5);
        numero.show();
        numero.activateWindow();
        numero.setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&numero));
        // An angle of 120 is one notch of a common wheel, which moves the spin box by one step,
        // from 5 to 6. The box is not part of the main window, so the blocking has to work for the
        // whole application.
        QWheelEvent roda(QPointF(5, 5), numero.mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&numero, &roda);
        QTEST(numero.value(), "valor");
    }

    // Ctrl+P typed in the report editor reaches nothing; elsewhere it
    // passes.
    void ctrlPNoEditor() {
        inicia();
        janela->PageControl2->setCurrentWidget(janela->tpEditorDeLaudosWPTools);
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        Plataforma::EditorDeLaudo *editor = janela->tpEditorDeLaudosWPTools->WPRichText1();
        editor->setFocus();
        // The focus may rest on the editor itself or on a widget inside it, so the keys are later
        // sent to whichever widget really has it.
        QTRY_VERIFY(QApplication::focusWidget() && (QApplication::focusWidget() == editor ||
                                                    editor->isAncestorOf(QApplication::focusWidget())));
        QLineEdit outro;
        outro.show();
        // The list is built once before the loop, so its first entry is the widget focused at that
        // moment, and activating the other field later does not change it.
        for (QWidget *alvo : {QApplication::focusWidget(), static_cast<QWidget *>(&outro)}) {
            if (alvo == &outro) {
                outro.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&outro));
                outro.setFocus();
            }
            ContadorDeP contador;
            alvo->installEventFilter(&contador);
            QTest::keyClick(alvo, Qt::Key_P, Qt::ControlModifier);
            QTest::keyClick(alvo, Qt::Key_P);
            // For the editor the counts are 0 with Ctrl and 1 without; for the plain line edit
            // they are 1 and 1. The second key shows that P alone is still typed in both.
            QCOMPARE(contador.comCtrl, alvo == &outro ? 1 : 0);
            QCOMPARE(contador.semCtrl, 1);
            alvo->removeEventFilter(&contador);
        }
    }

    // The legal notice's two buttons, and its self-acceptance in the test
    // mode.
    void avisoLegal() {
        for (const auto &[nome, resultado] :
             {std::pair{"btnConcordo", mrYes}, std::pair{"btnDiscordo", mrNo}}) {
            TFormAvisoLegal aviso;
            QCOMPARE(aviso.size(), QSize(594, 274));
            QCOMPARE(aviso.lblTitulo->text(), QString("IMPORTANTE: AVISO LEGAL"));
            // exec blocks in its own event loop, so the click is queued beforehand and fires once
            // that loop runs. The name is copied by an explicit capture because a structured
            // binding cannot be captured directly before C++20.
            QTimer::singleShot(0, &aviso, [&aviso, nome = nome] {
                aviso.findChild<QPushButton *>(QString::fromLatin1(nome))->click();
            });
            QCOMPARE(aviso.exec(), resultado);
        }
        Modo_de_Teste = true;
        TFormAvisoLegal aviso;
        QElapsedTimer relogio;
        relogio.start();
        QCOMPARE(aviso.exec(), mrYes);
        // In the test mode nobody clicks, yet exec ends with yes after a delay. A lower bound
        // alone is checked, so a slow machine does not fail the test.
        QVERIFY(relogio.elapsed() >= 900);
    }

    // The splash screen: clicks before its progress bar reaches 100 do not
    // close it; once there, a click on its picture or any text closes it
    // after the fade-out and runs the after-splash tasks.
    void splashFechaSoNoFim() {
        inicia();
        TFormSplashScreen *splash = janela->FormSplashScreen();
        QVERIFY(splash);
        QVERIFY(splash->lblTitulo->text().startsWith("Solvan ZA "));
        QVERIFY(splash->lblVersao->text().startsWith("versão "));
        QCOMPARE(splash->lblModalidade->text(), QString("IMAGENOLOGIA DA MAMA"));
        const int antes = janela->tarefas;
        splash->FadeIn(janela.get());
        // Just short of the end: the click that follows must neither hide the splash screen nor
        // run the tasks.
        splash->ProgressBar1->setValue(95);
        QTest::mouseClick(splash->lblAvisoLegal, Qt::LeftButton);
        QVERIFY(splash->isVisible());
        QCOMPARE(janela->tarefas, antes);
        splash->ProgressBar1->setValue(100);
        QTest::mouseClick(splash->lblCliqueParaFechar, Qt::LeftButton);
        // Checked right after the click without waiting, so the fade-out and the tasks have to
        // finish inside the handling of the click.
        QVERIFY(!splash->isVisible());
        QCOMPARE(janela->tarefas, antes + 1);
    }

    void fadesDaSplash() {
        SplashEmTeste splash(nullptr);
        QElapsedTimer relogio;
        relogio.start();
        splash.FadeIn();
        QVERIFY(relogio.elapsed() >= 750);
        // An even ramp from 0 to 255 in steps of 5 would have 52 values. The fade sets 51,
        // beginning 0, 5 and ending at 255, so one jump is larger than 5 and the count must not be
        // worked out from the step alone.
        QCOMPARE(splash.opacidades.size(), 51);
        QCOMPARE(splash.opacidades.first(), 0);
        QCOMPARE(splash.opacidades.at(1), 5);
        QCOMPARE(splash.opacidades.last(), 255);
        splash.opacidades.clear();
        relogio.restart();
        splash.FadeOut();
        QVERIFY(relogio.elapsed() >= 250);
        // The fade-out does not simply mirror the fade-in: it drops to 155, returns to 255 and
        // then descends by 5. The last value set is 5, not 0.
        QCOMPARE(splash.opacidades.mid(0, 3), (QList<int>{155, 255, 250}));
        QCOMPARE(splash.opacidades.last(), 5);
    }

    // The about box: the splash screen again, its news link shown, and its
    // closing runs the after-splash tasks again.
    void sobreOSolvan() {
        // Without the argument that suppresses it, the start-up's splash screen has run and closed
        // when inicia returns, so the same object can be looked at hidden and then reopened from
        // the menu.
        inicia({});
        TFormSplashScreen *splash = janela->FormSplashScreen();
        QVERIFY(!splash->isVisible());
        QVERIFY(!splash->lblListaDeNovidades->isVisible());
        const int antes = janela->tarefas;
        QCOMPARE(antes, 1); // the start-up's own splash screen
        comando("SobreoSolvan1")->trigger();
        QVERIFY(splash->isVisible());
        QVERIFY(splash->lblListaDeNovidades->isVisible());
        // In this use no progress is shown, and a single click on the picture is enough to close
        // the splash screen.
        QVERIFY(!splash->ProgressBar1->isVisible());
        QTest::mouseClick(splash->imgFundo, Qt::LeftButton);
        QVERIFY(!splash->isVisible());
        QCOMPARE(janela->tarefas, antes + 1);
    }
};

QTEST_MAIN(TstMenuPrincipal)
#include "tst_menuprincipal.moc"
