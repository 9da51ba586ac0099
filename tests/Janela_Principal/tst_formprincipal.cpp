/*
 * Takes the main window from creation to close and checks what it shows, asks, logs and leaves on
 * disk. init() clears the global state and sets up a fresh settings folder and scripted dialog
 * answers; inicia() then builds the window and runs FormCreate(), which gives an exit code only
 * when the start-up must stop. Tests on closing put a report in the editor with entregaLaudo(),
 * end the program in different ways and look for the report in Retorno or Backup. Files that the
 * start-up reads must be written before inicia(), and dialog answers queued before the action that
 * asks.
 */
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesAvancadas.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/FormPrincipal.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Documento/Documento.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/LeitorRtf.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/CodigosDeSaida.h"
#include "Principal/Configuracoes.h"
#include "Principal/ConfiguracoesLocais.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/RetornoAoRIS.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/FormAvisoLegalPluginMode.h"
#include "comum/AmbienteDeTeste.h"
#include "comum/CopiasDeLaudo.h"
#include "comum/RespostasDeDialogos.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

#include <csignal>

#include <unistd.h>

namespace {

// One argument per entry, in the form -NAME:value. Only the first colon separates, since the time
// holds one of its own. The patient's name and the procedure are in lower case so that
// modoPlugin() can see them turned to capitals.
const QStringList Estudo = {"-plugin",
                            "-PATIENT_ID:0042",
                            "-PATIENT_NAME:maria das dores",
                            "-ACCESSION_NUMBER:AC77",
                            "-PROCEDURE_ID:US1",
                            "-PROCEDURE_DESCR:us mamas",
                            "-STUDY_DATE:2024-03-05",
                            "-STUDY_TIME:10:30"};
// Date, time, patient, accession number and procedure from Estudo, joined by underscores. The
// time's colon becomes a hyphen, 10:30 to 10-30, and the zeros of 0042 are kept.
const QString BaseDoEstudo = QStringLiteral("2024-03-05_10-30_0042_AC77_US1");

// These globals outlive any window. Without this reset, a test that follows a plug-in one would
// start in plug-in mode with the earlier study's data and the report already marked as returned.
void zeraEstado() {
    Modo_Plugin = Sem_Splash = Exibir_Ajuda_da_Linha_de_Comando = Modo_de_Teste = false;
    Repeticoes_do_Teste = 0;
    Assistente_Inicial_Exibido = Configuracoes_Centralizadas_Aplicadas = Laudo_Devolvido_ao_RIS = false;
    Dados_do_Estudo = {};
}

// Made without a parent, so it belongs to whoever takes it; the window puts it in a tab. The
// object name is what the tests search for.
QWidget *formulario(const char *nome) {
    auto *form = new QLabel(QString::fromLatin1(nome));
    form->setObjectName(QString::fromLatin1(nome));
    return form;
}

// What the parts the main window starts report back.
struct Chamadas {
    int assistente = 0;
    int atualizacao = 0;
    int validacao = 0;
    int avisoLegal = 0;
};

// The main window with stand-ins for the exam forms, the legal notice, the
// wizard and the background tasks, counting their calls.
class JanelaEmTeste : public TFormPrincipal {
public:
    // The counters are held by reference and must outlive the window. The answer to the legal
    // notice is copied, so changing it after the window is built has no effect.
    JanelaEmTeste(QStringList argumentos, Chamadas &chamadas, int respostaDoAvisoLegal, bool comMamografia)
        : TFormPrincipal(std::move(argumentos)), chamadas_(chamadas),
          respostaDoAvisoLegal_(respostaDoAvisoLegal), comMamografia_(comMamografia) {}

protected:
    QWidget *Cria_Formulario_de_Mamografia() override {
        // A null form stands for an edition without mammography, for which the window makes no
        // tab.
        return comMamografia_ ? formulario("FormMamografia") : nullptr;
    }
    QWidget *Cria_Formulario_de_Mamas() override { return formulario("FormMamas"); }
    // Replaces the whole notice, so it never appears among the requests in `respostas`; tests look
    // at the counter instead.
    int Executa_Aviso_Legal() override {
        ++chamadas_.avisoLegal;
        return respostaDoAvisoLegal_;
    }
    // This and the two below only count, so no wizard opens and no update or server check runs
    // during a test.
    void Executa_Assistente_Inicial() override { ++chamadas_.assistente; }
    void Inicia_Atualizacao() override { ++chamadas_.atualizacao; }
    void Inicia_Validacao_de_Servidores() override { ++chamadas_.validacao; }

private:
    Chamadas &chamadas_;
    int respostaDoAvisoLegal_;
    bool comMamografia_;
};

} // namespace

// The window works in the temporary folder and has its dialogs answered by `respostas`, so both
// must exist before it is built and until it is destroyed.
class TstFormPrincipal : public QObject {
    Q_OBJECT

    std::unique_ptr<PastaDeConfiguracoesTemporaria> pasta;
    std::unique_ptr<RespostasDeDialogos> respostas;
    std::unique_ptr<TFormPrincipal> janela;
    Chamadas chamadas;
    int respostaDoAvisoLegal = mrYes;

    // Kept apart from inicia() so that a test can act between construction and FormCreate(), as
    // encerradoDuranteAInicializacao() does.
    std::unique_ptr<TFormPrincipal> novaJanela(const QStringList &argumentos, bool comMamografia = true) {
        return std::make_unique<JanelaEmTeste>(argumentos, chamadas, respostaDoAvisoLegal, comMamografia);
    }

    // No value means that the start-up went through, hence the QVERIFY(!inicia(...)) in most
    // tests. A stopped start-up holds its exit code, and an optional holding 0 still counts as
    // true, so exit code 0 is not mistaken for success.
    std::optional<int> inicia(const QStringList &argumentos, bool comMamografia = true) {
        janela = novaJanela(argumentos, comMamografia);
        return janela->FormCreate();
    }

    // Reads the file again at each call, so a text taken before an action does not show what the
    // action logged.
    QString log() const { return QString::fromUtf8(leArquivo(pasta->arquivo("SOLVAN_LOG.LOG"))); }
    // QDir sorts by name, which puts .RTF before .XML in the comparisons. The list is empty both
    // when the folder does not exist and when a plain file stands in its place.
    QStringList retorno() const { return QDir(pasta->arquivo("Retorno")).entryList(QDir::Files); }

    // A short report handed to the editor, as an exam form hands it.
    void entregaLaudo() {
        // The report grows in the global rtf_string, so the order of these calls is the order of
        // the text: initial parameters, title, then body. Only the last call passes it to the
        // editor, with the exam type.
        Insere_Parametros_Iniciais_do_Texto();
        Insere_Parametros_Iniciais_do_Texto_do_Titulo();
        rtf_string += QStringLiteral("\\qc\\b ULTRASSONOGRAFIA DAS MAMAS\\b0\\par\\pard ");
        Insere_Parametros_Iniciais_do_Texto_do_Laudo();
        rtf_string += QStringLiteral("\\par\\par Ausência de nódulos sólidos ou císticos.");
        janela->tpEditorDeLaudosWPTools->entrega().Copia_rtf_string_para_o_Clipboard(rtf_string,
                                                                                     QStringLiteral("MAMAS"));
    }

    // The physician adds a word at the end of the report.
    void editaLaudo() {
        // Sends real key events to the active view, so the change reaches the editor as typing
        // does and counts as an edit. The cursor goes to the end first, or the word would land
        // wherever it stood.
        QTextEdit *vista = janela->tpEditorDeLaudosWPTools->WPRichText1()->vistaAtiva();
        vista->moveCursor(QTextCursor::End);
        QTest::keyClicks(vista, " Revisado");
    }

    // The event loop as the program runs it, the session's SIGTERM handled
    // as the program handles it, after `gatilho`: the loop's code, or -1
    // when the program did not end within 20 s.
    int executaAteTerminar(const std::function<void()> &gatilho) {
        // Handles the signal only while this object lives, that is, for the length of this call.
        Plataforma::TerminoPorSinal termino([this] { janela->encerraPeloSistema(); });
        // The trigger waits for the loop to be running. Run before exec(), a request to quit would
        // have no loop to end and would be lost, and the test would wait for the whole time limit.
        QTimer::singleShot(0, gatilho);
        QTimer prazo;
        prazo.setSingleShot(true);
        // The program's own exit codes reach the caller unchanged, so -1 is kept for the time
        // limit alone and callers check for it before anything else.
        connect(&prazo, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        prazo.start(20'000);
        return QCoreApplication::exec();
    }

private slots:
    void initTestCase() { Identificador_da_Edicao = QStringLiteral("solvan_za"); }

    // Runs before every test and every data row, so each starts with no settings file from
    // another, counters at zero and the legal notice accepted.
    void init() {
        zeraEstado();
        chamadas = {};
        respostaDoAvisoLegal = mrYes;
        pasta = std::make_unique<PastaDeConfiguracoesTemporaria>();
        respostas = std::make_unique<RespostasDeDialogos>();
    }
    // The window goes first, while the folder and the dialog answers it may still use are in
    // place.
    void cleanup() {
        janela.reset();
        respostas.reset();
        pasta.reset();
    }

    void abasEJanela() {
        // The list names both exam tabs as hidden, yet the checks below expect all three tabs
        // visible: the start-up does not apply it to these tabs.
        gravaArquivo(pasta->arquivo("abas.ini"),
                     "[Configuracoes_Abas]\r\nAbas_Ocultas=*mamas*mamografia\r\n");
        QVERIFY(!inicia({"-nosplash"}));
        QTabWidget *abas = janela->PageControl2;
        QCOMPARE(abas->count(), 3);
        QCOMPARE(abas->tabText(0), QString("Mamografia"));
        QCOMPARE(abas->tabText(1), QString("US de Mamas"));
        QCOMPARE(abas->tabText(2), Titulo_da_Aba_do_Editor_de_Laudos);
        QCOMPARE(abas->widget(0)->objectName(), QString("tp_Mamografia"));
        QCOMPARE(abas->widget(1)->objectName(), QString("tp_US_Mamas"));
        QCOMPARE(abas->widget(2), janela->tpEditorDeLaudosWPTools);
        QVERIFY(abas->widget(0)->findChild<QLabel *>("FormMamografia"));
        for (int i = 0; i < abas->count(); ++i)
            QVERIFY(abas->isTabVisible(i));
        QCOMPARE(abas->currentIndex(), 0);
        QVERIFY(janela->isVisible());
        QVERIFY(janela->windowTitle().startsWith("Solvan ZA v"));
        QVERIFY(janela->windowTitle().endsWith(" - Sistema de Auxílio à Digitação de Laudos Médicos"));
        QVERIFY(!janela->advPanelPluginModeInfo->isVisible());
        // isHidden() tells whether the button itself was hidden. isVisible() would be false in any
        // case, because the editor's tab is not the current one.
        QVERIFY(janela->tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor()->isHidden());
        QVERIFY(QFileInfo::exists(pasta->arquivo("frases_ZA.FRS")));
        QVERIFY(QFileInfo(pasta->arquivo("Mascaras")).isDir());
        QCOMPARE(chamadas.avisoLegal, 1);
        QVERIFY(log().contains("= SOLVAN SENDO INICIADO."));
        QVERIFY(respostas->pedidos().isEmpty());
    }

    // The program's own window: the exam forms in their tabs, each handing
    // its reports to the window's editor tab.
    void formulariosDoPrograma() {
        janela = std::make_unique<TFormPrincipal>(QStringList{"-nosplash"});
        respostas->responde(mrYes); // the legal notice
        QVERIFY(!janela->FormCreate());
        QTabWidget *abas = janela->PageControl2;
        QVERIFY(abas->widget(0)->findChild<TFormMamografia *>());
        auto *mamas = abas->widget(1)->findChild<TFormMamas *>();
        QVERIFY(mamas);
        // Cleared so that the wait below proves that switching to the tab applied the settings.
        // The report is generated only after that.
        Configuracoes_US_Mamas_ja_foram_aplicadas = false;
        abas->setCurrentIndex(1);
        QTRY_VERIFY(Configuracoes_US_Mamas_ja_foram_aplicadas);
        mamas->findChild<QPushButton *>("btnGerarLaudo")->click();
        QCOMPARE(Ultimo_Tipo_de_Exame, QString("MAMAS"));
        QVERIFY(Plataforma::textoSimples(janela->tpEditorDeLaudosWPTools->WPRichText1()->documento())
                    .contains("ULTRASSONOGRAFIA DE MAMAS"));
        QCOMPARE(abas->currentWidget(), janela->tpEditorDeLaudosWPTools);
    }

    // The editor's "Configurações do editor" and the settings menu's
    // "Configurações Gerais" and "Configurações do Editor de Laudos" open
    // their forms.
    void abreFormulariosDeConfiguracoes_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("formulario");
        QTest::newRow("aba do editor") << "editor"
                                       << "FormConfigNovoEditor";
        QTest::newRow("menu gerais") << "ConfiguraesGerais1"
                                     << "FormConfigGerais";
        QTest::newRow("menu editor") << "ConfiguraesdoEditordeLaudos1"
                                     << "FormConfigNovoEditor";
    }
    void abreFormulariosDeConfiguracoes() {
        QFETCH(QString, comando);
        QFETCH(QString, formulario);
        QVERIFY(!inicia({"-nosplash"}));
        // "editor" is no object name: it selects the editor tab's own action, found by its
        // caption. The other rows name actions of the main window.
        QAction *acao = comando == u"editor"
                            ? janela->tpEditorDeLaudosWPTools->acao(QStringLiteral("Configurações do editor"))
                            : janela->findChild<QAction *>(comando);
        QVERIFY(acao);
        QVERIFY(acao->isEnabled());
        QString aberto;
        // The dialog is answered inside trigger(), so the name is recorded by the time trigger()
        // returns. A request without a form leaves the name empty and the comparison fails.
        respostas->responde([&](const PedidoDeDialogo &pedido) {
            aberto = pedido.formulario ? pedido.formulario->objectName() : QString();
            return RespostaDeDialogo{};
        });
        acao->trigger();
        QCOMPARE(aberto, formulario);
    }

    // At the window's default size each exam form shows both its columns
    // whole: nothing scrolls sideways, nothing stands past the visible area.
    void formulariosCabemNoTamanhoPadrao() {
        janela = std::make_unique<TFormPrincipal>(QStringList{"-nosplash"});
        respostas->responde(mrYes); // the legal notice
        QVERIFY(!janela->FormCreate());
        QVERIFY(QTest::qWaitForWindowExposed(janela.get()));
        // The default at 96 pixels per inch, whatever the test's screen.
        const TamanhoDaJanela padrao = Tamanho_Padrao_da_Janela(96);
        janela->resize(padrao.largura, padrao.altura);
        // The window system may apply a new size later, so the test waits for it before measuring
        // anything.
        QTRY_COMPARE(janela->size(), QSize(1002, 690));
        QTabWidget *abas = janela->PageControl2;
        for (int aba : {0, 1}) {
            abas->setCurrentIndex(aba);
            auto *area = abas->widget(aba)->findChild<QScrollArea *>("ScrollBox");
            QVERIFY(area);
            QTRY_VERIFY(area->isVisible());
            // Lets the layout of the newly shown tab settle; positions read before that could be
            // those of the old size.
            QCoreApplication::processEvents();
            QVERIFY2(!area->horizontalScrollBar()->isVisible(), qPrintable(abas->tabText(aba)));
            for (const char *coluna : {"CategoryPanelGroupE", "CategoryPanelGroupD"}) {
                auto *c = area->findChild<QWidget *>(coluna);
                // The column's position is translated to the visible area's coordinates. The
                // rectangle tested is one pixel high at the top, so only left and right edges
                // count: a column may be taller than the view, since scrolling down is allowed.
                const QRect visivel(c->mapTo(area->viewport(), QPoint(0, 0)), c->size());
                QVERIFY2(area->viewport()->rect().contains(QRect(visivel.left(), 0, visivel.width(), 1)),
                         coluna);
            }
        }
    }

    // The menu's items and the status bar's button open their settings
    // forms: the basic wizard on its page, its "do not show again" box only
    // where the first start offers it.
    void abreOsFormulariosDeConfiguracoes_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("formulario");
        // A page of -1 means that the form opened is not the wizard, so no page was recorded.
        QTest::addColumn<int>("pagina");
        QTest::addColumn<bool>("caixa");
        QTest::newRow("menu, assistente") << "AssistentedeConfiguraesbsicas1"
                                          << "FormAssistenteDeConfiguracoesZA" << 1 << true;
        QTest::newRow("barra de status, assistente") << "btnAbreTutorial"
                                                     << "FormAssistenteDeConfiguracoesZA" << 0 << false;
        QTest::newRow("menu, internet") << "ConfiguraesdeacessoIntermet1"
                                        << "FormConfigInternet" << -1 << false;
    }
    void abreOsFormulariosDeConfiguracoes() {
        QFETCH(QString, comando);
        QFETCH(QString, formulario);
        QFETCH(int, pagina);
        QFETCH(bool, caixa);
        QVERIFY(!inicia({"-nosplash"}));
        QString aberto;
        int paginaAberta = -1;
        bool caixaVisivel = false;
        respostas->responde([&](const PedidoDeDialogo &pedido) {
            aberto = pedido.formulario ? pedido.formulario->objectName() : QString();
            // The cast gives null for any other form, which leaves -1 and false as they were; the
            // internet row expects exactly these.
            if (auto *assistente = qobject_cast<TFormAssistenteDeConfiguracoesZA *>(pedido.formulario)) {
                paginaAberta = assistente->paginaAtual();
                caixaVisivel = !assistente->chbNaoExibirAssistenteNovamente->isHidden();
            }
            return RespostaDeDialogo{mrCancel, {}};
        });
        // The menu entries are actions and the status bar's opener is a button, so the name is
        // tried as an action first and as a button when there is none.
        if (auto *acao = janela->findChild<QAction *>(comando))
            acao->trigger();
        else
            janela->findChild<QAbstractButton *>(comando)->click();
        QCOMPARE(aberto, formulario);
        QCOMPARE(paginaAberta, pagina);
        QCOMPARE(caixaVisivel, caixa);
    }

    // The advanced commands open their forms for an administrator, the test
    // command the wizard on its self-test page, a request that ends with it.
    void abreAsConfiguracoesAvancadas_data() {
        QTest::addColumn<QString>("comando");
        QTest::addColumn<QString>("formulario");
        QTest::addColumn<bool>("diagnostico");
        QTest::newRow("assistente") << "AssistentedeConfiguraesavanadas1"
                                    << "FormAssistenteDeConfiguracoesAvancadas" << false;
        QTest::newRow("modo manual") << "ConfiguraesAvanadasmodomanual1"
                                     << "FormConfigAvancadas" << false;
        QTest::newRow("testar") << "Testarconfiguraesavanadas1"
                                << "FormAssistenteDeConfiguracoesAvancadas" << true;
    }
    void abreAsConfiguracoesAvancadas() {
        QFETCH(QString, comando);
        QFETCH(QString, formulario);
        QFETCH(bool, diagnostico);
        QVERIFY(!inicia({"-nosplash"}));
        // Makes the program take the user for an administrator, whatever account runs the tests.
        // It comes before the action is looked up, which must then be enabled.
        Norv_Testes::Define_Administrador(true);
        QString aberto;
        bool naPaginaDeDiagnostico = false;
        respostas->responde([&](const PedidoDeDialogo &pedido) {
            aberto = pedido.formulario ? pedido.formulario->objectName() : QString();
            // Read while the form is open, because the request must be gone again once the form
            // closes, as the last check confirms.
            naPaginaDeDiagnostico = Iniciar_na_Pagina_de_Diagnostico;
            return RespostaDeDialogo{mrCancel, {}};
        });
        QAction *acao = janela->findChild<QAction *>(comando);
        QVERIFY(acao && acao->isEnabled());
        acao->trigger();
        // Back to no forced answer at once, since this setting is outside what init() resets and
        // would reach later tests.
        Norv_Testes::Define_Administrador(std::nullopt);
        QCOMPARE(aberto, formulario);
        QCOMPARE(naPaginaDeDiagnostico, diagnostico);
        QVERIFY(!Iniciar_na_Pagina_de_Diagnostico);
    }

    // With no mammography form there is no empty tab in its place: the breast ultrasound tab moves
    // up to index 0 and is the one selected.
    void semFormularioDeMamografia() {
        QVERIFY(!inicia({"-nosplash"}, false));
        QTabWidget *abas = janela->PageControl2;
        QCOMPARE(abas->count(), 2);
        QCOMPARE(abas->widget(0)->objectName(), QString("tp_US_Mamas"));
        QCOMPARE(abas->currentIndex(), 0);
    }

    void modoPlugin_data() {
        QTest::addColumn<QString>("centralizada");
        QTest::addColumn<QString>("primeiraLinha");
        QTest::newRow("sem configuracao central") << "false"
                                                  << "Aguarde o carregamento...";
        QTest::newRow("com configuracao central") << "true"
                                                  << "Aguarde o carregamento e configuração...";
    }
    void modoPlugin() {
        QFETCH(QString, centralizada);
        // Written before inicia(), because the start-up reads it to choose the notice's first
        // line.
        gravaArquivo(pasta->arquivo("local.cfg"),
                     "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=" +
                         centralizada.toUtf8() + "\r\n");
        QVERIFY(!inicia(Estudo));
        QVERIFY(Modo_Plugin);
        // Plug-in mode shows its own notice, checked below, and does not ask for the legal one to
        // be accepted.
        QCOMPARE(chamadas.avisoLegal, 0);
        QVERIFY(janela->advPanelPluginModeInfo->isVisible());
        // The name and the procedure's description are in capitals here, although Estudo gives
        // them in lower case; the other values appear as they came.
        QCOMPARE(
            janela->lblPluginModeInfo->text(),
            QString("date:2024-03-05 time:10:30 pid:0042 patient_name: MARIA DAS DORES accession n.:AC77  "
                    "procedure:US MAMAS"));
        QPushButton *botao = janela->tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor();
        QVERIFY(!botao->isHidden());
        QCOMPARE(botao->text(), QString("  Clique aqui para finalizar o laudo e retornar ao RIS"));
        TFormAvisoLegalPluginMode *aviso = janela->FormAvisoLegalPluginMode();
        QVERIFY(aviso);
        QVERIFY(!aviso->isVisible()); // closed once the window showed
        QTEST(aviso->lblLinha1->text(), "primeiraLinha");
        QCOMPARE(aviso->lblStudyInformation->text(), Informacao_do_Estudo_para_o_Aviso(Dados_do_Estudo));
        // A wait cursor set during the start-up must have been removed, or it would stay over the
        // whole program.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(janela->PageControl2->currentIndex(), 0);
        QVERIFY(log().contains("= SOLVAN SENDO INICIADO EM MODO PLUGIN."));
        // The hidden-tab list is never written in plug-in mode.
        janela->close();
        QVERIFY(!QFileInfo::exists(pasta->arquivo("abas.ini")));
    }

    // Only "Sim" with a writable return folder closes the window. The frame's close arrives as
    // mrCancel and counts as a refusal, like "Não".
    void fecharNoModoPlugin_data() {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("retornoImpossivel");
        QTest::addColumn<bool>("fecha");
        QTest::newRow("Não") << mrNo << false << false;
        QTest::newRow("janela fechada pela moldura") << mrCancel << false << false;
        QTest::newRow("Sim") << mrYes << false << true;
        QTest::newRow("Sim sem poder gravar") << mrYes << true << false;
    }
    void fecharNoModoPlugin() {
        QFETCH(int, resposta);
        QFETCH(bool, retornoImpossivel);
        QFETCH(bool, fecha);
        QVERIFY(!inicia(Estudo));
        entregaLaudo();
        // A plain file takes the name of the return folder, so no report can be written inside it.
        // This blocks the return whatever the rights of the user running the tests.
        if (retornoImpossivel)
            gravaArquivo(pasta->arquivo("Retorno"), "não é uma pasta");
        respostas->responde(resposta);
        QCOMPARE(janela->close(), fecha);
        QCOMPARE(janela->isVisible(), !fecha);
        const QStringList mensagens = respostas->mensagens();
        QVERIFY(!mensagens.isEmpty());
        QCOMPARE(mensagens.first(),
                 QString("Você ainda não finalizou o laudo. Se você fechar o Solvan agora, poderá "
                         "ser gerado um laudo em branco ou incompleto.\r\nTem certeza que deseja "
                         "fechar o Solvan?"));
        QCOMPARE(respostas->pedidos().first().titulo, QString("Confirmação"));
        // The returned mark, local.cfg and the log line must all agree with whether the window
        // closed: a close that was refused or failed may not leave any closing step done.
        QCOMPARE(Laudo_Devolvido_ao_RIS, fecha);
        QCOMPARE(QFileInfo::exists(pasta->arquivo("local.cfg")), fecha);
        QCOMPARE(log().contains("SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"), fecha);
        if (fecha) {
            QCOMPARE(retorno(), QStringList({BaseDoEstudo + ".RTF", BaseDoEstudo + ".XML"}));
            Plataforma::Documento documento;
            // The file is read back as a document, which shows that the returned RTF is complete
            // enough to parse and carries the report's text.
            QVERIFY(
                Plataforma::leArquivoRtf(documento, pasta->arquivo("Retorno/" + BaseDoEstudo + ".RTF")).ok);
            QVERIFY(Plataforma::textoSimples(documento).contains("Ausência de nódulos sólidos ou císticos."));
        } else if (retornoImpossivel) {
            // After the error, the way out is offered; closed unanswered, it
            // keeps the report open.
            QCOMPARE(mensagens.size(), 3);
            QVERIFY(mensagens.at(1).startsWith("Erro ao salvar arquivos de retorno: "));
            QVERIFY(
                mensagens.at(2).startsWith("O laudo não foi devolvido ao RIS e continua aberto no Solvan."));
            QCOMPARE(respostas->pedidos().at(2).titulo, QString("Confirmação"));
            QVERIFY(
                janela->tpEditorDeLaudosWPTools->WPRichText1()->documento().corpo()->toPlainText().contains(
                    "Ausência de nódulos"));
        } else {
            QVERIFY(retorno().isEmpty());
        }
        // A second close once the report is back asks nothing more.
        if (fecha) {
            // New answers start with an empty list of requests, so the check below sees only the
            // second close. The window is shown again first because closing it has hidden it.
            respostas = std::make_unique<RespostasDeDialogos>();
            janela->show();
            QVERIFY(janela->close());
            QVERIFY(respostas->pedidos().isEmpty());
        }
    }

    void botaoDevolveAoRIS() {
        QVERIFY(!inicia(Estudo));
        entregaLaudo();
        bool encerrou = false;
        // Replaces the step that ends the program, so the click only sets a flag and the test can
        // go on to look at the files.
        janela->tpEditorDeLaudosWPTools->contexto().encerraAplicacao = [&encerrou] {
            encerrou = true;
        };
        respostas->responde(mrYes);
        janela->tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor()->click();
        QVERIFY(encerrou);
        QVERIFY(Laudo_Devolvido_ao_RIS);
        QCOMPARE(retorno(), QStringList({BaseDoEstudo + ".RTF", BaseDoEstudo + ".XML"}));
        // The direct end writes none of the close steps.
        QVERIFY(!QFileInfo::exists(pasta->arquivo("local.cfg")));
        QVERIFY(log().contains("Laudo devolvido ao RIS: " + BaseDoEstudo));

        // A second opinion on the returned RTF from a reader outside the program. When pandoc is
        // not installed the test is reported as skipped, but the checks above have already run.
        const QString pandoc = QStandardPaths::findExecutable("pandoc");
        if (pandoc.isEmpty())
            QSKIP("pandoc is not installed");
        QProcess processo;
        processo.start(pandoc,
                       {"-f", "rtf", "-t", "plain", pasta->arquivo("Retorno/" + BaseDoEstudo + ".RTF")});
        QVERIFY(processo.waitForFinished(30000));
        QCOMPARE(processo.exitCode(), 0);
        const QString texto = QString::fromUtf8(processo.readAllStandardOutput());
        QVERIFY2(texto.contains("ULTRASSONOGRAFIA DAS MAMAS"), qPrintable(texto));
        QVERIFY2(texto.contains("Ausência de nódulos sólidos ou císticos."), qPrintable(texto));
    }

    void fechamentoNormal() {
        QVERIFY(!inicia({"-nosplash"}));
        const QString cfg = pasta->caminho();
        // The first four end in .UPDATE or .TMP, in either case, and must be removed at the close.
        // The last two only contain those words and must stay, and so must the file in Mascaras,
        // because subfolders are not cleaned.
        for (const char *nome : {"a.UPDATE", "b.update", "c.TMP", "d.tmp", "frases.FRS.bak", "e.UPDATE.ini"})
            gravaArquivo(cfg + nome, "x");
        QVERIFY(QDir().mkpath(cfg + "Mascaras"));
        gravaArquivo(cfg + "Mascaras/m.RTF.UPDATE", "x");
        // One day more than is kept. The names run year, month, day with leading zeros, so name
        // order is date order, and of the 31 folders only 2024.01.01 goes.
        for (int dia = 1; dia <= 31; ++dia)
            QVERIFY(QDir().mkpath(cfg + QStringLiteral("Backup/2024.01.%1").arg(dia, 2, 10, QChar('0'))));
        // Changed after the start-up, so finding it in abas.ini shows that the close writes the
        // current value and not one read earlier. The size set next is tested the same way through
        // local.cfg.
        Abas_Ocultas = QStringLiteral("*venosodemmii");
        janela->resize(1100, 700);
        QVERIFY(janela->close());
        QVERIFY(respostas->pedidos().isEmpty());
        const QString locais = QString::fromUtf8(leArquivo(cfg + "local.cfg"));
        QVERIFY2(locais.contains("ResolucaoX=1100") && locais.contains("ResolucaoY=700"), qPrintable(locais));
        QVERIFY(QString::fromUtf8(leArquivo(cfg + "abas.ini")).contains("Abas_Ocultas=*venosodemmii"));
        for (const char *nome : {"a.UPDATE", "b.update", "c.TMP", "d.tmp"})
            QVERIFY2(!QFileInfo::exists(cfg + nome), nome);
        for (const char *nome : {"frases.FRS.bak", "e.UPDATE.ini", "Mascaras/m.RTF.UPDATE"})
            QVERIFY2(QFileInfo::exists(cfg + nome), nome);
        const QStringList dias =
            QDir(cfg + "Backup").entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        QCOMPARE(dias.size(), 30);
        QCOMPARE(dias.first(), QString("2024.01.02"));
        const QString linhas = log();
        QVERIFY(linhas.indexOf("SOLVAN SENDO INICIADO") <
                linhas.indexOf("SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"));
    }

    // Outside plug-in mode, closing the window with a report that is
    // nowhere else yet (independent mode, or edited after the copy of
    // parallel mode) asks first: "Salvar" saves it and closes, "Não salvar"
    // keeps a copy among the backups and closes, "Cancelar" (or the window
    // frame) keeps the program open with the report. A report already on
    // the clipboard and untouched closes without a question.
    void fecharComLaudoNaoSalvo_data() {
        QTest::addColumn<bool>("paralelo");
        QTest::addColumn<bool>("editado");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("pergunta");
        QTest::addColumn<bool>("fecha");
        QTest::addColumn<bool>("salvo");
        QTest::addColumn<bool>("copia");
        // Saving also leaves a copy among the backups, so both `salvo` and `copia` are true here.
        QTest::newRow("independente, Salvar") << false << false << int(mrYes) << true << true << true << true;
        QTest::newRow("independente, Não salvar")
            << false << false << int(mrNo) << true << true << false << true;
        QTest::newRow("independente, Cancelar")
            << false << true << int(mrCancel) << true << false << false << false;
        // The queued answer is "Cancelar", which would keep the window open if a question came;
        // the expected close therefore depends on none being asked.
        QTest::newRow("paralelo, copiado")
            << true << false << int(mrCancel) << false << true << false << false;
        QTest::newRow("paralelo, editado depois, Não salvar")
            << true << true << int(mrNo) << true << true << false << true;
    }
    void fecharComLaudoNaoSalvo() {
        QFETCH(bool, paralelo);
        QFETCH(bool, editado);
        QFETCH(int, resposta);
        QTemporaryDir laudos;
        // Only the mode differs between rows. The other settings let "Salvar" finish without
        // further questions: a default folder, no identifier to ask for and the RTF format. Folder
        // organisation 0 puts the file directly in `laudos`, the only level searched below.
        gravaArquivo(
            pasta->arquivo("Solvan_ZA.ini"),
            "[ConfiguracoesGerais]\r\nSolvanEmModoParalelo=" + QByteArray(paralelo ? "true" : "false") +
                "\r\n[ConfiguracoesEditorDeLaudos]\r\nPastaDefaultParaGravacaoDeLaudos=" +
                laudos.path().toUtf8() +
                "\r\nOrganizacaoDePastas=0\r\nSolicitarIdentificador=nao\r\n"
                "FormatoDeArquivoDosLaudos=rtf\r\n");
        QVERIFY(!inicia({"-nosplash"}));
        entregaLaudo();
        // In parallel mode the hand-off already leaves the report on the clipboard, so it counts
        // as kept; in independent mode it is pending from this moment.
        QCOMPARE(Laudo_Nao_Guardado(janela->tpEditorDeLaudosWPTools->contexto()), !paralelo);
        // The preview must not change that state: showing a report is neither an edit nor a save,
        // so the same check is repeated afterwards.
        janela->tpEditorDeLaudosWPTools->entrega().Exibe_ou_Nao_Previsualizacao_do_Laudo();
        QCoreApplication::processEvents();
        QCOMPARE(Laudo_Nao_Guardado(janela->tpEditorDeLaudosWPTools->contexto()), !paralelo);
        if (!paralelo)
            QVERIFY(janela->tpEditorDeLaudosWPTools->lblAvisoDoNovoEditor()->text().contains(
                "O laudo acima possui modificações que ainda não foram salvas"));
        if (editado)
            editaLaudo();
        respostas->responde(resposta);
        QTEST(janela->close(), "fecha");
        QFETCH(bool, pergunta);
        if (pergunta) {
            const PedidoDeDialogo primeiro = respostas->pedidos().value(0);
            QCOMPARE(primeiro.mensagem, Pergunta_Laudo_Nao_Salvo(QStringLiteral("fechar o Solvan")));
            QCOMPARE(primeiro.titulo, QString("Confirmação"));
            QCOMPARE(primeiro.botoes, Botoes_Laudo_Nao_Salvo);
            // The default button is the first of the list.
            QCOMPARE(primeiro.botaoPadrao, 0);
        } else {
            QVERIFY(respostas->pedidos().isEmpty());
        }
        QFETCH(bool, fecha);
        QCOMPARE(log().contains("SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"), fecha);
        QFETCH(bool, salvo);
        // The name filter ignores case, so a file ending in .rtf is counted too.
        QCOMPARE(QDir(laudos.path()).entryList({"*.RTF"}, QDir::Files).size(), salvo ? 1 : 0);
        // The copy holds the report as it stood, the physician's edit included.
        QFETCH(bool, copia);
        const QStringList copias = Textos_das_Copias_de_Laudo(pasta->caminho());
        QCOMPARE(copias.size(), copia ? 1 : 0);
        if (copia)
            QVERIFY(copias.first().contains(editado ? "Revisado" : "Ausência de nódulos"));
        QCOMPARE(janela->isVisible(), !fecha);
    }

    // The session's end (SIGTERM) with a report not saved: nothing is asked,
    // the report goes among the backups, the program ends.
    void sigtermComLaudoNaoSalvo() {
        // Independent mode, so the report is not on the clipboard either and the backup is the
        // only place it can survive.
        gravaArquivo(pasta->arquivo("Solvan_ZA.ini"),
                     "[ConfiguracoesGerais]\r\nSolvanEmModoParalelo=false\r\n");
        QVERIFY(!inicia({"-nosplash"}));
        entregaLaudo();
        editaLaudo();
        // The signal goes to the test's own process and is handled inside the loop that
        // executaAteTerminar() runs; without its handler SIGTERM would kill the test program.
        const int laco = executaAteTerminar([] { ::kill(::getpid(), SIGTERM); });
        QVERIFY2(laco != -1, "o programa não terminou");
        // The window translates the loop's code into the one the program gives to the system, here
        // the one for an end by the system.
        QCOMPARE(janela->codigoDeSaida(laco), int(CodigoDeSaida::EncerradoPeloSistema));
        QVERIFY(respostas->pedidos().isEmpty());
        const QStringList copias = Textos_das_Copias_de_Laudo(pasta->caminho());
        QCOMPARE(copias.size(), 1);
        QVERIFY(copias.first().contains("Revisado"));
        QVERIFY(log().contains("SOLVAN SENDO ENCERRADO PELO SISTEMA"));
    }

    void avisoLegalRecusado() {
        // Must come before inicia(), because the window copies the answer when it is built.
        respostaDoAvisoLegal = mrNo;
        const std::optional<int> codigo = inicia({});
        QCOMPARE(codigo, std::optional<int>(0));
        QCOMPARE(respostas->mensagens(), QStringList({"O Solvan será encerrado agora."}));
        QVERIFY(!janela->isVisible());
        const QString linhas = log();
        QVERIFY(linhas.contains("= **Usuário discordou do aviso legal."));
        // The refusal is logged before the forced end. The voluntary-close line and local.cfg must
        // both be missing, because the normal closing steps do not run on this path.
        QVERIFY(linhas.indexOf("**Usuário discordou") <
                linhas.indexOf("= **SOLVAN SENDO ENCERRADO COMPULSORIAMENTE."));
        QVERIFY(!linhas.contains("VOLUNTARIAMENTE"));
        QVERIFY(!QFileInfo::exists(pasta->arquivo("local.cfg")));
        QCOMPARE(janela->PageControl2->count(), 1); // no exam form was made
    }

    // `tarefas` tells whether the start-up itself launches the background tasks; `assistente` and
    // `validacao` are the calls counted by then. The first two rows combine no settings file with
    // central configuration, so both the wizard and the server check would be due, yet neither
    // runs.
    void tarefasAposASplash_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("iniExiste");
        QTest::addColumn<QString>("centralizada");
        QTest::addColumn<bool>("tarefas");
        QTest::addColumn<int>("assistente");
        QTest::addColumn<int>("validacao");
        QTest::newRow("nosplash") << QStringList{"-nosplash"} << false << "true" << false << 0 << 0;
        // The switch is also accepted with a slash and in capitals.
        QTest::newRow("plugin") << QStringList{"/PLUGIN"} << false << "true" << false << 0 << 0;
        QTest::newRow("primeira vez") << QStringList{} << false << "false" << true << 1 << 0;
        QTest::newRow("configurado") << QStringList{} << true << "false" << true << 0 << 0;
        QTest::newRow("configuracao central") << QStringList{} << true << "true" << true << 0 << 1;
    }
    void tarefasAposASplash() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, iniExiste);
        QFETCH(QString, centralizada);
        QFETCH(bool, tarefas);
        // With this file present the program counts as configured and the wizard is not offered,
        // even though the file holds only an empty section.
        if (iniExiste)
            gravaArquivo(pasta->arquivo("SOLVAN_ZA.INI"), "[ConfiguracoesGerais]\r\n");
        gravaArquivo(pasta->arquivo("local.cfg"),
                     "[ConfiguracoesLocais]\r\nAtualizacaoAutomaticas_de_Configuracoes=" +
                         centralizada.toUtf8() + "\r\n");
        QVERIFY(!inicia(argumentos));
        QTimer *timer = janela->Timer_para_disparo_das_threads_auxiliares;
        QCOMPARE(timer->isActive(), tarefas);
        if (tarefas)
            QCOMPARE(timer->interval(), 18'000'000);
        QCOMPARE(chamadas.atualizacao, tarefas ? 1 : 0);
        QTEST(chamadas.validacao, "validacao");
        QTEST(chamadas.assistente, "assistente");
        // Closing the splash screen again (the about box) re-arms the tasks,
        // but the wizard does not return.
        janela->Executa_Tarefas_ao_Fechar_a_Splashscreen();
        // Where the start-up skipped the tasks, this is their first run and the count is 1;
        // elsewhere it is the second.
        QCOMPARE(chamadas.atualizacao, tarefas ? 2 : 1);
        // Without a settings file the wizard has been shown exactly once in every row: at the
        // start in "primeira vez", and by the call just made in the rows that skipped the splash
        // screen.
        QCOMPARE(chamadas.assistente, iniExiste ? 0 : 1);
        QVERIFY(timer->isActive());
    }

    void ajudaNaPrimeiraAtivacao() {
        QVERIFY(!inicia({"-nosplash", "-help"}));
        // The start-up itself brings the window to the front and activates it.
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        // The help waits for the window's first activation, which arrives through the event loop
        // after FormCreate() has returned, so the test has to wait for it as well.
        QTRY_COMPARE(respostas->mensagens().size(), 1);
        QCOMPARE(respostas->mensagens().first(), Ajuda_da_Linha_de_Comando);
        QVERIFY(Ajuda_da_Linha_de_Comando.startsWith(
            "Parâmetros válidos de linha de comando:\r\n\r\n-help - exibe"));
        QVERIFY(Ajuda_da_Linha_de_Comando.endsWith("\r\nEx: -nome:\"Fulano de Tal\""));
        QVERIFY(Ajuda_da_Linha_de_Comando.contains("\r\n\r\nNota: parâmetros com valores devem usar a "
                                                   "sintaxe \"-parâmetro:valor\". Se o valor possui "
                                                   "espaços, ele deve ser circundado por aspas.\r\n"));
        // Another window takes the activation and gives it back, which makes a second activation
        // of the main window. The help must not appear again.
        QLabel outra;
        outra.show();
        outra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&outra));
        janela->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(janela.get()));
        // Gives a wrong second message time to arrive; without the pause the count could be right
        // only because it was read too early.
        QTest::qWait(20);
        QCOMPARE(respostas->mensagens().size(), 1);
    }

    void parametroAusenteNaInicializacao() {
        // The parameter has a name but no colon and value. That brings one message, and the
        // start-up still goes on to show the window.
        QVERIFY(!inicia({"-nosplash", "-PATIENT_ID"}));
        QCOMPARE(respostas->mensagens(),
                 QStringList({"Parâmetro previsto ausente ou incorreto : PATIENT_ID"}));
        QVERIFY(janela->isVisible());
    }

    // The session ends while the program starts: the start-up stops and
    // gives the exit code, asking nothing.
    void encerradoDuranteAInicializacao() {
        janela = novaJanela(Estudo);
        // The end is requested before FormCreate() has run, so the window has to remember it and
        // give the exit code when the start-up begins.
        janela->encerraPeloSistema();
        QCOMPARE(janela->FormCreate(), std::optional<int>(CodigoDeSaida::EncerradoPeloSistema));
        QVERIFY(respostas->pedidos().isEmpty());
        QVERIFY(log().contains("= SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)."));
        QVERIFY(!log().contains("VOLUNTARIAMENTE"));
    }

    // However the plug-in session is ended (the button, the window's close,
    // the session's SIGTERM), and even when the report cannot be returned,
    // the program ends and the report is kept: returned, or among the
    // backups.
    void sempreEncerraComOLaudoGuardado_data() {
        QTest::addColumn<QString>("caso");
        QTest::addColumn<QString>("gatilho");
        QTest::addColumn<int>("codigo");
        QTest::addColumn<bool>("devolvido");
        // SIGTERM does not return the report even where that would work: in both cases it goes
        // among the backups and the exit code is the system's. The button and the window's close
        // differ from it by returning the report whenever they can.
        const struct {
            const char *caso, *gatilho;
            int codigo;
            bool devolvido;
        } linhas[] = {
            {"Retorno bloqueado", "botão", CodigoDeSaida::LaudoNaoDevolvido, false},
            {"Retorno bloqueado", "fechar", CodigoDeSaida::LaudoNaoDevolvido, false},
            {"Retorno bloqueado", "SIGTERM", CodigoDeSaida::EncerradoPeloSistema, false},
            {"valor de 10 kB", "botão", CodigoDeSaida::Normal, true},
            {"valor de 10 kB", "fechar", CodigoDeSaida::Normal, true},
            {"valor de 10 kB", "SIGTERM", CodigoDeSaida::EncerradoPeloSistema, false},
        };
        for (const auto &l : linhas)
            QTest::addRow("%s, %s", l.caso, l.gatilho) << l.caso << l.gatilho << l.codigo << l.devolvido;
    }
    void sempreEncerraComOLaudoGuardado() {
        QFETCH(QString, caso);
        QFETCH(QString, gatilho);
        QStringList argumentos = Estudo;
        const bool bloqueado = caso == "Retorno bloqueado";
        // Ten thousand digits are far more than the 255 bytes that common file systems allow in a
        // name, so a file named by simply joining the study's values could not be created.
        // Nome_do_Laudo_Devolvido() gives the name used.
        if (!bloqueado)
            argumentos << "-ACCESSION_NUMBER:" + QString(10'000, u'9');
        QVERIFY(!inicia(argumentos));
        entregaLaudo();
        // As in fecharNoModoPlugin(), a file in place of the folder blocks the return; it is made
        // after the start-up, so only the return meets it.
        if (bloqueado)
            gravaArquivo(pasta->arquivo("Retorno"), "não é uma pasta");
        // The first question is always answered yes; after a failed return,
        // the error is read and the way out taken.
        respostas->responde(mrYes).responde(mrOk).responde(mrYes);

        const int laco = executaAteTerminar([&] {
            if (gatilho == "botão")
                janela->tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor()->click();
            else if (gatilho == "fechar")
                janela->close();
            else
                ::kill(::getpid(), SIGTERM);
        });
        QVERIFY2(laco != -1, "o programa não terminou");
        QTEST(janela->codigoDeSaida(laco), "codigo");

        // The answers queued above stay unused here, since at the session's end nobody may be
        // there to reply.
        if (gatilho == "SIGTERM")
            QVERIFY(respostas->pedidos().isEmpty());
        // The button's return ends the loop directly, skipping the close
        // steps; the window's close and the session's end run them.
        QCOMPARE(QFileInfo::exists(pasta->arquivo("local.cfg")), gatilho != "botão");
        QFETCH(bool, devolvido);
        QCOMPARE(Laudo_Devolvido_ao_RIS, devolvido);
        // Ends up with the path of the one file that keeps the report, so the last checks are the
        // same for both outcomes.
        QString guardado;
        if (devolvido) {
            QCOMPARE(retorno().size(), 2);
            guardado = pasta->arquivo("Retorno/" + Nome_do_Laudo_Devolvido(Dados_do_Estudo));
        } else {
            // Copies lie in subfolders of Backup, so the search goes down into them. Exactly one
            // is expected: none would mean a lost report, and a second that the same end stored it
            // twice.
            QDirIterator copias(pasta->arquivo("Backup"), {"*.RTF"}, QDir::Files,
                                QDirIterator::Subdirectories);
            QVERIFY(copias.hasNext());
            guardado = copias.next();
            QVERIFY(!copias.hasNext());
            QVERIFY(log().contains("Laudo não devolvido ao RIS"));
            // The log must give the copy's full path, so that the report can be found after the
            // program has ended.
            QVERIFY(log().contains(guardado));
        }
        Plataforma::Documento documento;
        // Finding a file is not enough: it has to open as RTF and still hold the sentence that
        // entregaLaudo() wrote.
        QVERIFY(Plataforma::leArquivoRtf(documento, guardado).ok);
        QVERIFY(Plataforma::textoSimples(documento).contains("Ausência de nódulos sólidos ou císticos."));
    }
};

QTEST_MAIN(TstFormPrincipal)
#include "tst_formprincipal.moc"
