/*
 * Takes the main window from construction to the process's exit code. The constructor builds the
 * widgets and hands the editor tab its callbacks. FormCreate then reads the command line and
 * settings, passes the legal notice or enters plug-in mode, and creates the exam forms while the
 * splash screen shows. Hiding the splash screen starts the periodic update tasks, so that callback
 * carries the second half of the start-up. Three flags steer the ending: inicializada_ says the
 * start-up is over, fechamentoPendente_ remembers a close asked for too early, and
 * encerradoPeloSistema_ overrides questions and return codes. A user's close and a termination
 * signal meet in Conclui_Fechamento.
 */
#include "Janela_Principal/FormPrincipal.h"

#include "Banco_de_Frases/BancoDeFrases.h"
#include "Configuracoes/AcompanhamentoDaInstalacao.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Configuracoes/ValidacaoDeServidores.h"
#include "Configuracoes/ui/ConfiguracaoCentralNoPrograma.h"
#include "Configuracoes/ui/FormAssistenteDeConfiguracoesZA.h"
#include "Configuracoes/ui/FormConfigNovoEditor.h"
#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Forms_Compartilhados/ui/FormMamas.h"
#include "Forms_Compartilhados/ui/FormMamografia.h"
#include "Janela_Principal/BarraDeStatus.h"
#include "Janela_Principal/FiltroDoAplicativo.h"
#include "Janela_Principal/MenuPrincipal.h"
#include "Janela_Principal/RotinasDeTeste.h"
#include "Janela_Principal/VigiaDeJanelasModais.h"
#include "Norv_RotinasGerais/ArquivosEPastas.h"
#include "Norv_RotinasGerais/ConsultasDoSistema.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Norv_RotinasGerais/VersaoDoArquivo.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/Dialogos.h"
#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Plataforma/Documento/Exportacao.h"
#include "Plataforma/Documento/GravadorRtf.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/AcessoAsConfiguracoes.h"
#include "Principal/ArquivosDeLaudo.h"
#include "Principal/CodigosDeSaida.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"
#include "Principal/LinhaDeComando.h"
#include "Principal/MascarasDeLaudo.h"
#include "Principal/RetornoAoRIS.h"
#include "Principal/ui/AbaDoEditorDeLaudos.h"
#include "Principal/ui/AjudaDoPrograma.h"
#include "Principal/ui/ArquivosDoEditor.h"
#include "Principal/ui/ComandosDeConfiguracoes.h"
#include "Principal/ui/FormAvisoLegal.h"
#include "Principal/ui/FormAvisoLegalPluginMode.h"
#include "Principal/ui/FormFormularioDeFeedback.h"
#include "Principal/ui/FormSplashScreen.h"
#include "Principal/ui/RotuloQuebravel.h"
#include "Principal/ui/ServicosDaJanelaPrincipal.h"
#include "Principal/ui/TamanhoDaJanelaPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTabBar>
#include <QTabWidget>
#include <QThread>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <exception>
#include <utility>

namespace {

// In milliseconds: 5 × 3600 × 1000 = 18,000,000, well inside an int.
constexpr int Intervalo_das_Tarefas_Auxiliares = 18'000'000; // five hours

// Asked in plug-in mode while the report has not gone back. Yes does not drop the report: it goes
// on to write the return files, hence the warning about a blank or incomplete one.
const QString Pergunta_ao_Fechar_sem_Devolver = QStringLiteral(
    "Você ainda não finalizou o laudo. Se você fechar o Solvan agora, poderá ser gerado um laudo em "
    "branco ou incompleto.\r\nTem certeza que deseja fechar o Solvan?");

// %1 takes the backup folder. The question comes up after the return files could not be written,
// and when the editor asks to end without returning; its default button is No.
const QString Pergunta_Encerrar_sem_Devolver = QStringLiteral(
    "O laudo não foi devolvido ao RIS e continua aberto no Solvan.\r\nDeseja fechar o Solvan sem "
    "devolver o laudo? Uma cópia dele será guardada na pasta de backups de laudos (\"%1\").");

// The panel that covers the window while the splash screen shows; a click
// on it may close the splash screen.
class PainelDeBloqueio : public QWidget {
public:
    using QWidget::QWidget;
    // Empty until the constructor sets it; a click is then ignored.
    std::function<void()> aoClicar;

protected:
    // The panel lies in the same grid cell as the tabs, so while it is on top it receives the
    // clicks meant for them.
    void mousePressEvent(QMouseEvent *evento) override {
        QWidget::mousePressEvent(evento);
        if (aoClicar)
            Protegido(aoClicar);
    }
};

// The program's icon (window and tray), drawn: a pink ribbon's ring on a
// deep blue square.
QIcon Icone_do_Solvan() {
    QPixmap imagem(64, 64);
    // A new pixmap holds undefined pixels, and the corners outside the rounded square are never
    // painted over.
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0x0b, 0x25, 0x45));
    pintor.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    // The 7-pixel pen is centred on the radius of 17, so the ring covers radii 13.5 to 20.5 and
    // leaves a blue gap around the inner dot of radius 6.
    pintor.setPen(QPen(QColor(0xf0, 0x6f, 0x93), 7));
    pintor.setBrush(Qt::NoBrush);
    pintor.drawEllipse(QPointF(32, 32), 17, 17);
    // Without this the dot would also be outlined by the ring's wide pen.
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0x87, 0xce, 0xeb));
    pintor.drawEllipse(QPointF(32, 32), 6, 6);
    return QIcon(imagem);
}

const QString Texto_do_Balao_de_Atualizacao_Ok = QStringLiteral("O Solvan foi atualizado com sucesso.");
const QString Texto_do_Balao_de_Atualizacao_Falhou =
    QStringLiteral("Uma tentativa de atualizar o Solvan falhou.");

// The bytes of what() are read as UTF-8, so an accented message is legible only if it was thrown
// in that encoding.
QString mensagemDe(const std::exception &erro) {
    return QString::fromUtf8(erro.what());
}

// The log line of a plug-in session ending without its report returned:
// `como` says why, `copia` is where the report was kept (empty: nothing to
// keep).
void registraLaudoNaoDevolvido(const QString &como, const QString &copia) {
    // Nothing is put between the two texts: a reason brings its own comma, as in ", a pedido do
    // usuário", and an empty one leaves the plain statement.
    QString linha = QStringLiteral("Laudo não devolvido ao RIS") + como;
    if (!copia.isEmpty())
        linha += QStringLiteral("; cópia guardada em \"%1\"").arg(copia);
    Alimenta_Log(linha);
}

} // namespace

QString Titulo_da_Splash(const QString &executavel, const QString &versao) {
    QString nome = executavel;
    const qsizetype sublinhado = nome.indexOf(u'_');
    if (sublinhado >= 0)
        nome[sublinhado] = u' ';
    // Found in either case, at its first occurrence and not just at the end; the 4 removed below
    // is the length of ".exe".
    const qsizetype exe = nome.indexOf(QStringLiteral(".exe"), 0, Qt::CaseInsensitive);
    if (exe >= 0)
        nome.remove(exe, 4);
    return nome + u' ' + Versao_Curta(versao);
}

QString Versao_Curta(const QString &versao) {
    const qsizetype ultimo = versao.lastIndexOf(u'.');
    // Covers no dot at all and a dot in first place. The latter would make the next search start
    // at -1, which Qt takes as the last character, and find the same dot again.
    if (ultimo <= 0)
        return versao;
    const qsizetype penultimo = versao.lastIndexOf(u'.', ultimo - 1);
    return penultimo < 0 ? versao : versao.left(penultimo);
}

// The order of construction matters: servicos_ is made from PageControl2, the status bar takes
// ProgressBar1, and the editor tab takes all three. The arguments are just stored here; FormCreate
// reads them.
TFormPrincipal::TFormPrincipal(QStringList argumentos) : argumentos_(std::move(argumentos)) {
    setObjectName(QStringLiteral("FormPrincipal"));
    setWindowTitle(QStringLiteral("Solvan ZA"));

    auto *central = new QWidget(this);
    // A single-cell grid stacks the content and the blocking panel on each other; raise() and
    // lower() then decide which one the user sees and clicks.
    auto *sobreposicao = new QGridLayout(central);
    sobreposicao->setContentsMargins(0, 0, 0, 0);
    auto *conteudo = new QWidget(central);
    auto *disposicao = new QVBoxLayout(conteudo);
    disposicao->setContentsMargins(4, 4, 4, 0);
    disposicao->setSpacing(4);

    advPanelPluginModeInfo = new QWidget(conteudo);
    advPanelPluginModeInfo->setObjectName(QStringLiteral("advPanelPluginModeInfo"));
    advPanelPluginModeInfo->setAttribute(Qt::WA_StyledBackground);
    // The rule names the panel by its object name; a rule without a selector would cascade to the
    // label and draw a second border around it.
    advPanelPluginModeInfo->setStyleSheet(
        QStringLiteral("#advPanelPluginModeInfo { background: #e3eefb; border: 1px solid #9ab8de; "
                       "border-radius: 3px; }"));
    // Wraps, inside long values too: what the RIS sends never widens the
    // window.
    lblPluginModeInfo = new RotuloQuebravel(advPanelPluginModeInfo);
    lblPluginModeInfo->setObjectName(QStringLiteral("lblPluginModeInfo"));
    lblPluginModeInfo->setStyleSheet(QStringLiteral("color: #12386b;"));
    QFont negrito = lblPluginModeInfo->font();
    negrito.setBold(true);
    lblPluginModeInfo->setFont(negrito);
    auto *painel = new QHBoxLayout(advPanelPluginModeInfo);
    painel->setContentsMargins(10, 6, 10, 6);
    painel->addWidget(lblPluginModeInfo, 1);
    // Entra_no_Modo_Plugin shows it; in the other mode it stays hidden and takes no room in the
    // layout.
    advPanelPluginModeInfo->setVisible(false);
    disposicao->addWidget(advPanelPluginModeInfo);

    PageControl2 = new QTabWidget(conteudo);
    PageControl2->setObjectName(QStringLiteral("PageControl2"));
    PageControl2->setDocumentMode(false);
    disposicao->addWidget(PageControl2, 1);
    servicos_ = std::make_unique<ServicosDaJanelaPrincipal>(*PageControl2);

    auto *bloqueio = new PainelDeBloqueio(central);
    bloqueio->setObjectName(QStringLiteral("PanelOcultoParaBloqueio"));
    bloqueio->setAutoFillBackground(true);
    bloqueio->aoClicar = [this] {
        PanelOcultoParaBloqueioClick();
    };
    PanelOcultoParaBloqueio = bloqueio;
    sobreposicao->addWidget(conteudo, 0, 0);
    sobreposicao->addWidget(PanelOcultoParaBloqueio, 0, 0);
    // Behind the content for now; FormCreate raises it to cover the window while it is being
    // filled.
    PanelOcultoParaBloqueio->lower();
    setCentralWidget(central);

    ProgressBar1 = new QProgressBar;
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    ProgressBar1->setVisible(false); // the first report shows it
    Monta_Status_Bar();

    setWindowIcon(Icone_do_Solvan());

    // Installed on the application and not on the window, so that it also sees the events of
    // dialogs. It is a child of the window, and Qt drops a filter whose object is destroyed.
    filtro_ = new FiltroDoAplicativo(this);
    qApp->installEventFilter(filtro_);

    // F1 anywhere in the window: the help.
    auto *ajuda = new QAction(this);
    ajuda->setObjectName(QStringLiteral("AjudaPelaTeclaF1"));
    ajuda->setShortcut(QKeySequence::HelpContents);
    ajuda->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget, and this action is in no menu.
    addAction(ajuda);
    Ao_Acionar(ajuda, [this] { AjudadoSolvan1Click(this); });

    tpEditorDeLaudosWPTools = new AbaDoEditorDeLaudos;
    // The tab widget becomes the page's parent, so deleting PageControl2 in the destructor deletes
    // the editor tab too.
    PageControl2->addTab(tpEditorDeLaudosWPTools, Titulo_da_Aba_do_Editor_de_Laudos);
    tpEditorDeLaudosWPTools->defineJanelaPrincipal(PageControl2, servicos_.get(), ProgressBar1);
    // A reference into the tab: the callbacks set below are the way the editor reaches the window.
    // Those that capture this stay valid because the destructor deletes the tab before the
    // window's own members go.
    ContextoDoEditor &contexto = tpEditorDeLaudosWPTools->contexto();
    contexto.Devolve_XML_e_RTF = [this] {
        return Devolve_XML_e_RTF();
    };
    contexto.encerraSemDevolver = [this] {
        return Encerra_sem_Devolver();
    };
    // The RIS return ends the event loop directly: none of the close steps
    // run then.
    contexto.encerraAplicacao = [] {
        // The 0 is just the loop's code: codigoDeSaida still answers LaudoNaoDevolvido in plug-in
        // mode if Laudo_Devolvido_ao_RIS was not set before this call.
        QCoreApplication::exit(0);
    };
    contexto.abreConfiguracoesDoEditor = [this] {
        TFormConfigNovoEditor::Executa(&tpEditorDeLaudosWPTools->contexto(), servicos_.get(), this);
    };

    // Left stopped here; its interval and start come with the hiding of the splash screen.
    Timer_para_disparo_das_threads_auxiliares = new QTimer(this);
    Timer_para_disparo_das_threads_auxiliares->setObjectName(
        QStringLiteral("Timer_para_disparo_das_threads_auxiliares"));
    Ao_Esgotar(Timer_para_disparo_das_threads_auxiliares,
               [this] { Timer_para_disparo_das_threads_auxiliaresTimer(); });
}

TFormPrincipal::~TFormPrincipal() {
    // The tabs and the forms in them go while the services they use still
    // exist.
    delete PageControl2;
    // Cleared so that nothing run later in the destruction can reach the deleted tabs through it.
    PageControl2 = nullptr;
    // The override cursor belongs to the application and would outlive a window that never got as
    // far as FormShow.
    Restaura_Cursor();
    // The translation of the standard dialogs ends with the window.
    if (traducao_)
        QCoreApplication::removeTranslator(traducao_);
}

// A value returned is the exit code of a start-up that ends here: EncerradoPeloSistema after a
// termination signal, 0 after a refused legal notice. nullopt means the window is up and the main
// loop may run. Dialogs and processEvents let a close or a signal arrive between the steps, which
// is why the flags are tested again and again.
std::optional<int> TFormPrincipal::FormCreate() {
    Identificador_da_Edicao = QStringLiteral("solvan_za");
    Executa_Tarefas_Iniciais_Importantes();
    Define_Formatacao_Local();
    Inicializa_Localizacao();
    // Hides the half-built tabs until the splash screen goes or, without one, until the panel is
    // lowered further down.
    PanelOcultoParaBloqueio->raise();
    tpEditorDeLaudosWPTools->arquivos().Inicializa_a_nova_correcao_ortografica_Addict4();
    // Must come before the tests of Modo_de_Teste, Modo_Plugin and Sem_Splash that follow, and
    // before the first dialog the test mode has to answer.
    Recebe_Parametros_de_Linha_de_Comando();
    if (Modo_de_Teste)
        Instala_Vigia_do_Modo_de_Teste();
    Cria_Banco_de_Frases_Quando_Ausente();
    Instala_Menu_Principal();

    RestauraConfiguracoesLocais(*this);
    Le_Configuracoes_do_Arquivo_INI();

    PageControl2->setTabVisible(PageControl2->indexOf(tpEditorDeLaudosWPTools), true);
    Aplica_Configuracoes_Padrao_De_Estilo_No_WPRichText(*tpEditorDeLaudosWPTools->WPRichText1());
    tpEditorDeLaudosWPTools->arquivos().Aplica_Configuracoes_de_Pagina_Padrao_no_WPRichText1();

    // Checked before a dialog is opened, as the signal may have come during one of the steps
    // above.
    if (encerradoPeloSistema_)
        return CodigoDeSaida::EncerradoPeloSistema;
    if (!Modo_Plugin) {
        const bool aceito = Aviso_Legal_Aceito();
        // The legal notice runs its own loop, which the signal ends as well. Without this second
        // test that ending would be taken for the user's refusal.
        if (encerradoPeloSistema_)
            return CodigoDeSaida::EncerradoPeloSistema;
        if (!aceito) {
            Mostra_Mensagem(QStringLiteral("O Solvan será encerrado agora."), TipoDeDialogo::Informacao);
            Alimenta_Log(QStringLiteral("**Usuário discordou do aviso legal."));
            Alimenta_Log(QStringLiteral("**SOLVAN SENDO ENCERRADO COMPULSORIAMENTE"));
            // A refusal is an ordinary end of the program, not an error, so the code is 0.
            return 0;
        }
    } else {
        // The legal notice is not asked here; the plug-in notice is shown instead, without waiting
        // for an answer.
        Entra_no_Modo_Plugin();
    }

    if (!Configuracoes_Centralizadas_Aplicadas)
        Atualiza_Configuracoes();

    // With a splash screen the panel is lowered when it hides, in
    // Executa_Tarefas_ao_Fechar_a_Splashscreen. Without one that callback is not to be counted on,
    // so the panel goes down at once.
    if (!Sem_Splash)
        FadeInDaSplash();
    else
        PanelOcultoParaBloqueio->lower();

    // Lets the splash screen paint before the creation of the exam forms keeps the thread busy.
    QCoreApplication::processEvents();
    AvancaSplash(5, QString());
    QFont italico = splash().lblStatus->font();
    italico.setItalic(true);
    splash().lblStatus->setFont(italico);
    Cria_Formularios_de_Exame();

    Processa_Parametros_Exclusivos_de_Linha_de_Comando();
    // Needs the exam tabs to exist, and must come before Ativa_Primeira_Aba_Visivel, which chooses
    // among the tabs left visible.
    Oculta_ou_Exibe_Abas(Modo_Plugin);

    if (Modo_Plugin) {
        QCoreApplication::processEvents();
        Desativa_Menus_de_Configuracoes();
        Exibe_na_Frente();
    }

    Ativa_Primeira_Aba_Visivel();

    QCoreApplication::processEvents();
    // The first show outside plug-in mode. In plug-in mode the window is already visible, so this
    // brings it to the front again without a second show event, and FormShow is not repeated.
    Exibe_na_Frente();
    QCoreApplication::processEvents();

    AvancaSplash(100, QString());
    // The splash screen stays a moment at its end, for the eye.
    if (splash_->isVisible()) {
        // With the second pause the splash screen stays about 600 ms at 100 percent; a termination
        // signal cuts both short.
        Pausa(500);
        QCoreApplication::processEvents();
        Pausa(100);
    }
    splash_->ProgressBar1->setVisible(false);
    // Must be read before OcultaSplash, after which it would be false in either case. It tells
    // whether the hiding callback has started the trial, so that the trial is neither skipped nor
    // started twice.
    const bool splashNaTela = splash_->isVisible();
    OcultaSplash();
    // A trial ends by itself whatever else the command line says: without a
    // splash screen (nosplash, plugin) none of its tasks runs, but the test
    // mode does.
    if (Modo_de_Teste && !splashNaTela)
        Executa_Rotinas_de_Teste();

    Carrega_Mascaras_de_Laudo_do_Usuario();

    if (encerradoPeloSistema_)
        return CodigoDeSaida::EncerradoPeloSistema;
    // From here on a close request goes through FormCloseQuery, and a termination signal keeps a
    // copy of the report and runs the close steps.
    inicializada_ = true;
    // Repeats the close that closeEvent turned down during the start-up. It is posted so that it
    // runs from the event loop, after this method has returned.
    if (fechamentoPendente_)
        QTimer::singleShot(0, this, [this] { close(); });
    return std::nullopt;
}

void TFormPrincipal::Executa_Tarefas_Iniciais_Importantes() {
    TFormSplashScreen &tela = splash();
    const QString versao = Sto_GetFmtFileVersion(QString(), QStringLiteral("%d.%d.%d.%d"));
    tela.lblVersao->setText(QStringLiteral("versão ") + versao);
    setWindowTitle(QStringLiteral("Solvan ZA v") + Versao_Curta(versao) +
                   QStringLiteral(" - Sistema de Auxílio à Digitação de Laudos Médicos"));
    tela.lblTitulo->setText(Titulo_da_Splash(QString::fromLatin1(Nomes::Executavel), versao));
    tela.lblModalidade->setText(QStringLiteral("IMAGENOLOGIA DA MAMA"));
    StatusBar1->update();
    QFont negrito = tela.lblStatus->font();
    negrito.setBold(true);
    tela.lblStatus->setFont(negrito);
    tela.lblStatus->setText(QStringLiteral("Aguarde, carregando..."));
}

// A missing translation is not fatal: the user is warned and the start-up goes on with those texts
// untranslated.
void TFormPrincipal::Inicializa_Localizacao() {
    // The standard dialogs and the editors' context menus speak Portuguese
    // through Qt's own translation.
    auto traducao = std::make_unique<QTranslator>(this);
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Looks for qtbase_pt_BR.qm first and then for shorter names such as qtbase_pt.qm.
    if (traducao->load(QLocale(QLocale::Portuguese, QLocale::Brazil), QStringLiteral("qtbase"),
                       QStringLiteral("_"), pasta)) {
        QCoreApplication::installTranslator(traducao.get());
        // The window, its parent, owns the translator from now on, and traducao_ is kept for the
        // destructor to uninstall it. On a failed load the unique_ptr deletes it instead.
        traducao_ = traducao.release();
        return;
    }
    Mostra_Mensagem(
        QStringLiteral("Erro: a tradução \"qtbase_pt_BR.qm\" não foi encontrada em \"%1\"").arg(pasta) +
            QStringLiteral("\n\rFalha ao inicializar os componentes de localização do editor de "
                           "laudos.\r\nÉ provável que o editor não seja traduzido para o Português."),
        TipoDeDialogo::Aviso);
}

// The leading :: calls the free function of the same name; without it the name would resolve to
// this method. The free function must run first, since the log line and both labels below read
// what the command line gave.
void TFormPrincipal::Recebe_Parametros_de_Linha_de_Comando() {
    ::Recebe_Parametros_de_Linha_de_Comando(
        argumentos_, [](const QString &mensagem) { Mostra_Mensagem(mensagem, TipoDeDialogo::Informacao); });
    Alimenta_Log(Modo_Plugin ? QStringLiteral("SOLVAN SENDO INICIADO EM MODO PLUGIN")
                             : QStringLiteral("SOLVAN SENDO INICIADO"));
    if (!avisoPlugin_)
        avisoPlugin_ = std::make_unique<TFormAvisoLegalPluginMode>();
    // Both labels are filled in either mode; Entra_no_Modo_Plugin decides whether they are seen.
    avisoPlugin_->lblStudyInformation->setText(Informacao_do_Estudo_para_o_Aviso(Dados_do_Estudo));
    lblPluginModeInfo->setText(Informacao_do_Estudo_para_o_Painel(Dados_do_Estudo));
}

// An existing phrase bank is left alone, whatever the case of its file name. A failure to create
// one is logged and does not stop the start-up.
void TFormPrincipal::Cria_Banco_de_Frases_Quando_Ausente() {
    if (Plataforma::existeSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                   QString::fromLatin1(Nomes::BancoDeFrases)))
        return;
    try {
        Resetar_Banco_de_Frases_ZA();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + mensagemDe(erro));
    }
}

// Only an explicit yes counts; closing the notice in another way is a refusal.
bool TFormPrincipal::Aviso_Legal_Aceito() {
    return Executa_Aviso_Legal() == mrYes;
}

void TFormPrincipal::Entra_no_Modo_Plugin() {
    // Restored by FormShow, or by the destructor if the window is never shown. The flag beside it
    // makes sure that this one override is undone once.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    cursorDeEspera_ = true;
    avisoPlugin_->lblLinha1->setText(Ativa(AtualizacaoAutomaticas_de_Configuracoes)
                                         ? QStringLiteral("Aguarde o carregamento e configuração...")
                                         : QStringLiteral("Aguarde o carregamento..."));
    // The text has just changed, and the centring below needs the final size.
    avisoPlugin_->adjustSize();
    if (QScreen *tela = QGuiApplication::primaryScreen()) {
        // move() places the outer frame, so the frame is what gets centred. A notice of 400 by 100
        // on an available area of 1920 by 1040 starting at 0, 0 goes to 760, 470.
        QRect geometria = avisoPlugin_->frameGeometry();
        geometria.moveCenter(tela->availableGeometry().center());
        avisoPlugin_->move(geometria.topLeft());
    }
    avisoPlugin_->show();
    advPanelPluginModeInfo->setVisible(true);
    advPanelPluginModeInfo->raise();
    // The editor's own button becomes the one that finishes the report and returns it to the RIS.
    QPushButton *botao = tpEditorDeLaudosWPTools->btnGerarLaudoNovoEditor();
    botao->setText(Legenda_Finalizar_e_Retornar_ao_RIS);
    botao->setVisible(true);
}

// A null form gets no tab but the progress still advances, from the 5 set by FormCreate to 50 and
// then 95. Both factories use servicos_ and the editor tab's entrega(), so the editor tab must
// exist before this runs.
void TFormPrincipal::Cria_Formularios_de_Exame() {
    if (QWidget *formulario = Cria_Formulario_de_Mamografia())
        servicos_->AddTabsheet(QStringLiteral("Mamografia"), QStringLiteral("tp_Mamografia"), formulario);
    AvancaSplash(50, QStringLiteral("Carregando Mamografia..."));
    if (QWidget *formulario = Cria_Formulario_de_Mamas())
        servicos_->AddTabsheet(QStringLiteral("US de Mamas"), QStringLiteral("tp_US_Mamas"), formulario);
    AvancaSplash(95, QStringLiteral("Carregando US Mamas..."));
}

QWidget *TFormPrincipal::Cria_Formulario_de_Mamografia() {
    return new TFormMamografia(servicos_.get(), &tpEditorDeLaudosWPTools->entrega());
}

QWidget *TFormPrincipal::Cria_Formulario_de_Mamas() {
    return new TFormMamas(servicos_.get(), &tpEditorDeLaudosWPTools->entrega());
}

// Puts the editor after the exam tabs and then selects the first visible tab; with none visible
// the selection stays as it was.
void TFormPrincipal::Ativa_Primeira_Aba_Visivel() {
    QTabBar *abas = PageControl2->tabBar();
    abas->moveTab(PageControl2->indexOf(tpEditorDeLaudosWPTools), PageControl2->count() - 1);
    // Runs backwards, making each visible tab current, so the lowest visible index is the one that
    // stays. With three tabs and the first hidden, tab 2 is selected, then tab 1, and tab 1
    // remains.
    for (int i = PageControl2->count() - 1; i >= 0; --i)
        if (PageControl2->isTabVisible(i))
            PageControl2->setCurrentIndex(i);
}

// Called whenever the splash screen hides, also when it was opened as the about box. A later call
// therefore restarts the five-hour period and runs the tasks again, while
// Assistente_Inicial_Exibido keeps the wizard from returning.
void TFormPrincipal::Executa_Tarefas_ao_Fechar_a_Splashscreen() {
    PanelOcultoParaBloqueio->lower();
    Timer_para_disparo_das_threads_auxiliares->setInterval(Intervalo_das_Tarefas_Auxiliares);
    Timer_para_disparo_das_threads_auxiliares->start();
    // The timer alone would first fire five hours from now.
    Timer_para_disparo_das_threads_auxiliaresTimer();
    // The missing main settings file marks a first start. The wizard comes before the trial below,
    // so that the trial does not begin under it.
    if (!Assistente_Inicial_Exibido &&
        !Plataforma::existeSemCaixa(Descobre_Pasta_de_Configuracoes(),
                                    QString::fromLatin1(Nomes::ConfiguracoesPrincipais))) {
        Executa_Assistente_Inicial();
        Assistente_Inicial_Exibido = true;
    }
    if (Modo_de_Teste)
        Executa_Rotinas_de_Teste();
}

// The update check runs at each turn; the servers are validated only while automatic configuration
// updates are on.
void TFormPrincipal::Timer_para_disparo_das_threads_auxiliaresTimer() {
    Inicia_Atualizacao();
    if (Ativa(AtualizacaoAutomaticas_de_Configuracoes))
        Inicia_Validacao_de_Servidores();
}

// The forced ending: asks nothing, keeps what it can and leaves the loops. The copy of the report
// comes before the close steps, which also prune old backups.
void TFormPrincipal::encerraPeloSistema() {
    if (encerradoPeloSistema_)
        return;
    // Set before anything else, so that closeEvent, Pausa and a running trial already see the
    // ending while the steps below run.
    encerradoPeloSistema_ = true;
    Alimenta_Log(QStringLiteral("SOLVAN SENDO ENCERRADO PELO SISTEMA (sinal de término)"));
    // Before the start-up is over there is no report yet, and nothing of
    // the close steps to write.
    const QString copia =
        inicializada_ ? tpEditorDeLaudosWPTools->arquivos().Guarda_Copia_do_Laudo() : QString();
    if (Modo_Plugin && !Laudo_Devolvido_ao_RIS)
        registraLaudoNaoDevolvido(QString(), copia);
    if (inicializada_)
        Conclui_Fechamento();
    // Ends the main loop and every dialog's loop; dialogs opened from here on
    // return at once.
    QCoreApplication::exit(CodigoDeSaida::EncerradoPeloSistema);
}

// The order is the priority: the system's ending, then the trial's result, then an unreturned
// report, then the loop's own code. A failed trial in plug-in mode thus gives FalhaNoModoDeTeste
// and not LaudoNaoDevolvido.
int TFormPrincipal::codigoDeSaida(int codigoDoLaco) const {
    if (encerradoPeloSistema_)
        return CodigoDeSaida::EncerradoPeloSistema;
    // A trial says how it went, also in plug-in mode (no report is returned
    // to a RIS then).
    if (codigoDoModoDeTeste_)
        return *codigoDoModoDeTeste_;
    if (Modo_Plugin && !Laudo_Devolvido_ao_RIS)
        return CodigoDeSaida::LaudoNaoDevolvido;
    return codigoDoLaco;
}

// True lets the caller end the program. False keeps it open, either because the user said no or
// because the report could not be copied.
bool TFormPrincipal::Encerra_sem_Devolver() {
    if (Exibir_Mensagem_Popup_mbYesNo(Pergunta_Encerrar_sem_Devolver.arg(Pasta_de_Backup()),
                                      QStringLiteral("Confirmação"), BotaoPadrao::Nao) != mrYes)
        return false;
    const QString copia = tpEditorDeLaudosWPTools->arquivos().Guarda_Copia_do_Laudo();
    // An empty path has two meanings: with an empty editor there was nothing to keep and the
    // ending goes on; with text in the editor the copy failed, and closing now would lose the
    // report.
    if (copia.isEmpty() && !tpEditorDeLaudosWPTools->WPRichText1()->documento().corpo()->isEmpty()) {
        Mostra_Mensagem(QStringLiteral("Não foi possível guardar uma cópia do laudo (o motivo está no log do "
                                       "Solvan). O Solvan continua aberto com o laudo."),
                        TipoDeDialogo::Erro);
        return false;
    }
    // Laudo_Devolvido_ao_RIS stays false on purpose of the exit code: codigoDeSaida then tells the
    // caller that no report came back.
    registraLaudoNaoDevolvido(QStringLiteral(", a pedido do usuário"), copia);
    return true;
}

// Spontaneous show events come from the window system, for example on restoring a minimized
// window, and must not repeat the work of FormShow.
void TFormPrincipal::showEvent(QShowEvent *evento) {
    QMainWindow::showEvent(evento);
    if (!evento->spontaneous())
        FormShow();
}

void TFormPrincipal::FormShow() {
    Verifica_se_houve_atualizacao_recente();
    try {
        // A failed update of the phrase bank is logged and the window opens all the same.
        Atualizar_Banco_de_Frases_ZA();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + mensagemDe(erro));
    }
    servicos_->DestacaAbaAtiva();
    // The plug-in notice has done its part once the main window appears; outside plug-in mode it
    // was never shown and the close changes nothing on screen.
    if (avisoPlugin_)
        avisoPlugin_->close();
    Restaura_Cursor();
}

void TFormPrincipal::changeEvent(QEvent *evento) {
    QMainWindow::changeEvent(evento);
    // The same event type announces both gaining and losing activation, so the second test keeps
    // the gain only.
    if (evento->type() == QEvent::ActivationChange && isActiveWindow())
        FormActivate();
}

void TFormPrincipal::FormActivate() {
    // Once per run: closing the help gives the window its activation back.
    if (!Exibir_Ajuda_da_Linha_de_Comando || ajudaExibida_)
        return;
    ajudaExibida_ = true;
    // Posted, so that the modal message does not run its own loop inside the handling of the
    // activation event.
    QTimer::singleShot(0, this,
                       [] { Mostra_Mensagem(Ajuda_da_Linha_de_Comando, TipoDeDialogo::Informacao); });
}

// The close has three outcomes: accepted without questions when the system is ending the program,
// put off while the start-up runs, and otherwise decided by FormCloseQuery. The close steps run
// here only in the last case.
void TFormPrincipal::closeEvent(QCloseEvent *evento) {
    if (encerradoPeloSistema_) {
        evento->accept();
        return;
    }
    if (!inicializada_) {
        // Closing now would take the window away from under FormCreate, which is still using it;
        // FormCreate repeats the request at its end.
        fechamentoPendente_ = true;
        evento->ignore();
        return;
    }
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    FormClose();
    evento->accept();
}

bool TFormPrincipal::FormCloseQuery() {
    // Outside plug-in mode a report not yet saved is offered to be saved,
    // and kept among the backups when it is not.
    if (!Modo_Plugin)
        return tpEditorDeLaudosWPTools->arquivos().Libera_o_Laudo(QStringLiteral("fechar o Solvan"));
    if (Laudo_Devolvido_ao_RIS)
        return true;
    // Here No means going back to the report, and Yes, the default, means returning it and
    // closing.
    if (Exibir_Mensagem_Popup_mbYesNo(Pergunta_ao_Fechar_sem_Devolver, QStringLiteral("Confirmação"),
                                      BotaoPadrao::Sim) != mrYes)
        return false;
    // The window closes once the report is really back with the RIS. When
    // the return files cannot be written (Devolve_XML_e_RTF has shown why)
    // the physician keeps the report open, or ends without returning it.
    if (!Devolve_XML_e_RTF())
        return Encerra_sem_Devolver();
    // Set only after the files were written. When Encerra_sem_Devolver allows the close instead,
    // the flag stays false and the exit code says so.
    Laudo_Devolvido_ao_RIS = true;
    return true;
}

// Adds just the log line of a voluntary end; the steps themselves are shared with
// encerraPeloSistema.
void TFormPrincipal::FormClose() {
    Alimenta_Log(QStringLiteral("SOLVAN SENDO ENCERRADO VOLUNTARIAMENTE"));
    Conclui_Fechamento();
}

void TFormPrincipal::Conclui_Fechamento() {
    // The worker threads are not waited for: what they are still writing
    // (a download) goes now, so nothing half-written stays in the folder.
    Plataforma::descartaGravacoesInacabadas();
    GravaConfiguracoesLocais(*this);
    // In plug-in mode the tabs were hidden or shown for that mode, so their state is not recorded.
    if (!Modo_Plugin)
        Grava_Abas_Ocultas();
    // Cleaning up must not prevent the close: an exception is logged, and what is left of this
    // block is skipped.
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        DeleteFilesWithWildCard(pasta, QString(), QStringLiteral("UPDATE"));
        DeleteFilesWithWildCard(pasta, QString(), QStringLiteral("TMP"));
        // What a save cut short (the process killed) left behind, once no
        // save can still be under way.
        Plataforma::PastaSegura::abre(pasta).removeTemporariosAbandonados(24 * 60 * 60);
        Exclui_os_Backups_de_Laudo_mais_antigos();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro:") + mensagemDe(erro));
    }
    // No further update or validation may be started after the close steps.
    Timer_para_disparo_das_threads_auxiliares->stop();
}

// Returns true only when the return files were written. A refused write and an exception end in
// the same log line and message, so callers need not report the failure again. The caller sets
// Laudo_Devolvido_ao_RIS, as FormCloseQuery does.
bool TFormPrincipal::Devolve_XML_e_RTF() {
    QString erro;
    try {
        // The whole RTF is built in memory first, so a failed conversion throws before writing of
        // the return files begins.
        const QByteArray rtf = Plataforma::gravaRtf(tpEditorDeLaudosWPTools->WPRichText1()->documento());
        if (Grava_Arquivos_de_Retorno(Dados_do_Estudo, rtf, &erro)) {
            Alimenta_Log(QStringLiteral("Laudo devolvido ao RIS: ") + Nome_Base_do_Retorno(Dados_do_Estudo));
            return true;
        }
    } catch (const std::exception &excecao) {
        erro = mensagemDe(excecao);
    }
    Alimenta_Log(QStringLiteral("Erro: ") + erro);
    Mostra_Mensagem(QStringLiteral("Erro ao salvar arquivos de retorno: ") + erro, TipoDeDialogo::Informacao);
    return false;
}

// Shown, in front and active, as a window the user has just opened: the RIS
// that started the program must not keep it behind, and the command-line
// help waits for this activation.
void TFormPrincipal::Exibe_na_Frente() {
    show();
    raise();
    activateWindow();
}

// Qt keeps override cursors on a stack. The flag makes a second call harmless: it would otherwise
// remove a cursor that some other code had set.
void TFormPrincipal::Restaura_Cursor() {
    if (!cursorDeEspera_)
        return;
    cursorDeEspera_ = false;
    QGuiApplication::restoreOverrideCursor();
}

void TFormPrincipal::Atualiza_Configuracoes() {
    Aplica_Configuracao_Central(*this);
}

// From the command line on, in test mode, every modal window (the legal
// notice and the first-start wizard among them) is answered by itself; once
// one has gone the active form is started anew. The trial's first lines go
// to the test log before any of them.
void TFormPrincipal::Instala_Vigia_do_Modo_de_Teste() {
    Registra_Inicio_do_Teste(Registra_no_Log_de_Teste, Repeticoes_do_Teste);
    // Tells the first trial that its opening lines are already in the test log, so that it does
    // not write them twice.
    inicioDoTesteRegistrado_ = true;
    VigiaDeJanelasModais::Acoes acoes;
    acoes.registra = Registra_no_Log_de_Teste;
    acoes.aoEncerrar = [this] {
        // Dialogs answered before the window is visible have no active form to start anew.
        if (isVisible() && !encerradoPeloSistema_)
            Clica_no_Botao(Ponto_de_Reinicio(*this, PageControl2->currentWidget()));
    };
    // The watcher's interval is a quarter of the trial's pause, kept between 20 and 250 ms: a
    // pause of 400 gives 100, one of 40 gives 20 and one of 2000 gives 250.
    vigiaDoTeste_ = std::make_unique<VigiaDeJanelasModais>(std::move(acoes),
                                                           qBound(20, Pausa_do_Modo_de_Teste() / 4, 250));
}

// Runs from the event loop, which it ends at once when done (the close steps
// do not run): the start-up may still be under way when the splash screen
// goes.
void TFormPrincipal::Executa_Rotinas_de_Teste() {
    QTimer::singleShot(0, this, [this] {
        // The signal may have come between the posting and this moment.
        if (encerradoPeloSistema_)
            return;
        AmbienteDoModoDeTeste ambiente;
        ambiente.janela = this;
        ambiente.paginas = PageControl2;
        ambiente.paginaDoEditor = tpEditorDeLaudosWPTools;
        ambiente.textoDoEditor = [this] {
            return Plataforma::textoSimples(tpEditorDeLaudosWPTools->WPRichText1()->documento());
        };
        ambiente.registra = Registra_no_Log_de_Teste;
        // Asked by the trial while it runs, since a signal can arrive in the middle of it.
        ambiente.interrompido = [this] {
            return encerradoPeloSistema_;
        };
        ambiente.pausaMs = Pausa_do_Modo_de_Teste();
        // Read once and logged from ambiente, so the log names the very seed this trial uses.
        ambiente.semente = Semente_do_Modo_de_Teste();
        // Later runs (the about box's splash screen) start a trial of their own.
        ambiente.inicioRegistrado = std::exchange(inicioDoTesteRegistrado_, false);
        Alimenta_Log(QStringLiteral("Modo de teste com %1 repetições, semente %2")
                         .arg(Repeticoes_do_Teste)
                         .arg(ambiente.semente));
        int falhas = RotinasDeTeste(std::move(ambiente)).executa(Repeticoes_do_Teste);
        // encerraPeloSistema has already asked for the exit with its own code; a trial cut short
        // must not record a result.
        if (encerradoPeloSistema_)
            return;
        // Failures seen while answering modal windows count together with those of the routines; a
        // single one is enough for FalhaNoModoDeTeste.
        if (vigiaDoTeste_)
            falhas += vigiaDoTeste_->falhas();
        codigoDoModoDeTeste_ = falhas == 0 ? CodigoDeSaida::Normal : CodigoDeSaida::FalhaNoModoDeTeste;
        QCoreApplication::exit(*codigoDoModoDeTeste_);
    });
}

int TFormPrincipal::Executa_Aviso_Legal() {
    TFormAvisoLegal aviso(this);
    return Executa_Modal(aviso);
}

void TFormPrincipal::Executa_Assistente_Inicial() {
    Abre_Assistente_de_Configuracoes(TFormAssistenteDeConfiguracoesZA::tpPerguntaInicial, true,
                                     servicos_.get(), this);
}

void TFormPrincipal::Inicia_Atualizacao() {
    // Null while the last one still runs: nothing more to do.
    Thread_Atualiza_Solvan::Create();
}

void TFormPrincipal::Inicia_Validacao_de_Servidores() {
    THread_Valida_Servidores::Create();
}

TFormSplashScreen *TFormPrincipal::Cria_Splash() {
    return new TFormSplashScreen(this);
}

// Created at first use and then kept, so the start-up and the about box share one splash screen.
// The callback is attached at creation and therefore runs for both.
TFormSplashScreen &TFormPrincipal::splash() {
    if (!splash_) {
        splash_ = Cria_Splash();
        splash_->aoOcultar = [this] {
            Executa_Tarefas_ao_Fechar_a_Splashscreen();
        };
    }
    return *splash_;
}

void TFormPrincipal::FadeInDaSplash() {
    splash().FadeIn(this);
}

// An empty status moves the bar and leaves the text as it is.
void TFormPrincipal::AvancaSplash(int progresso, const QString &status) {
    TFormSplashScreen &tela = splash();
    tela.ProgressBar1->setValue(progresso);
    if (!status.isEmpty())
        tela.lblStatus->setText(status);
}

// Tests splash_ instead of calling splash(), which would create a splash screen just to hide it.
void TFormPrincipal::OcultaSplash() {
    if (splash_)
        splash_->Oculta();
}

// Waits, the windows painting meanwhile; the end of the session cuts it
// short.
void TFormPrincipal::Pausa(int milissegundos) {
    QElapsedTimer relogio;
    relogio.start();
    // Measures elapsed time instead of counting turns, since handling events can take any time;
    // the pause may therefore last somewhat longer than asked.
    while (!encerradoPeloSistema_ && relogio.elapsed() < milissegundos) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        // Without this short sleep the loop would keep a processor core busy when there are no
        // events.
        QThread::msleep(5);
    }
}

void TFormPrincipal::PanelOcultoParaBloqueioClick() {
    if (splash_)
        splash_->FormClick();
}

// Builds the menu bar from a flat table: a menu entry opens a menu, and the entries after it fill
// that menu until the next one.
void TFormPrincipal::Instala_Menu_Principal() {
    MainMenu_Solvan_ZA = new QMenuBar(this);
    MainMenu_Solvan_ZA->setObjectName(QStringLiteral("MainMenu_Solvan_ZA"));
    QMenu *atual = nullptr;
    // The handlers below keep a reference to item, so the table must live as long as the menu bar.
    for (const ItemDoMenu &item : Itens_do_MainMenu_Solvan_ZA()) {
        switch (item.tipo) {
        case ItemDoMenu::Tipo::Menu:
            // An entry with its own action becomes a command directly on the bar and leaves no
            // open menu; separators and commands that follow it are skipped until a menu opens.
            atual = nullptr;
            if (item.acao) {
                QAction *comando = MainMenu_Solvan_ZA->addAction(item.legenda);
                comando->setObjectName(item.nome);
                // Access is checked when the command is used and not when the menu is built, so
                // the answer reflects the state at that moment.
                Ao_Acionar(comando, [this, &item] {
                    if (Acesso_Permitido(item.acesso))
                        item.acao(*this);
                });
                break;
            }
            atual = MainMenu_Solvan_ZA->addMenu(item.legenda);
            atual->setObjectName(item.nome);
            atual->menuAction()->setObjectName(item.nome);
            if (item.acesso == AcessoDoItem::MenuDeConfiguracoes) {
                // A user who may not open it sees the reason instead of it.
                QMenu *configuracoes = atual;
                // The signal comes before the menu is on screen, when there is nothing yet to
                // close; the posted close takes effect once it has opened.
                connect(configuracoes, &QMenu::aboutToShow, this, [this, configuracoes] {
                    Protegido([this, configuracoes] {
                        if (!Acesso_Permitido(AcessoDoItem::MenuDeConfiguracoes))
                            QTimer::singleShot(0, configuracoes, &QMenu::close);
                    });
                });
            }
            break;
        case ItemDoMenu::Tipo::Separador:
            if (atual)
                atual->addSeparator();
            break;
        case ItemDoMenu::Tipo::Comando:
            // A command with no open menu to hold it, or with nothing to run, is left out.
            if (!atual || !item.acao)
                break;
            QAction *comando = atual->addAction(item.legenda);
            comando->setObjectName(item.nome);
            Ao_Acionar(comando, [this, &item] {
                if (Acesso_Permitido(item.acesso))
                    item.acao(*this);
            });
            break;
        }
    }
    setMenuBar(MainMenu_Solvan_ZA);
}

// Null before the menu bar is built, and for a name that is not a menu; callers must test it.
QMenu *TFormPrincipal::menu(const QString &nome) const {
    return MainMenu_Solvan_ZA ? MainMenu_Solvan_ZA->findChild<QMenu *>(nome) : nullptr;
}

// In plug-in mode the settings stay as the site set them.
void TFormPrincipal::Desativa_Menus_de_Configuracoes() {
    // Acting on the menu's action greys its title in the bar, so the menu cannot be opened at all.
    if (QMenu *configuracoes = menu(QStringLiteral("MenuConfigUS")))
        configuracoes->menuAction()->setEnabled(Configuracoes_Disponiveis());
}

bool TFormPrincipal::MenuConfigUSClick() {
    return Configuracoes_Podem_Ser_Abertas();
}

// May show the user a message when it refuses, so it belongs in handlers of user actions and not
// in code that just wants to know.
bool TFormPrincipal::Acesso_Permitido(AcessoDoItem acesso) {
    switch (acesso) {
    case AcessoDoItem::Livre:
        return true;
    case AcessoDoItem::MenuDeConfiguracoes:
        return MenuConfigUSClick();
    // Both levels require an administrator and differ only in the message shown on refusal.
    case AcessoDoItem::ConfiguracoesAvancadas:
    case AcessoDoItem::FuncaoAdministrativa:
        if (IsAdmin())
            return true;
        Mostra_Mensagem(acesso == AcessoDoItem::ConfiguracoesAvancadas
                            ? Somente_Administradores_nas_Configuracoes_Avancadas
                            : Somente_Administradores_nesta_Funcao,
                        TipoDeDialogo::Informacao);
        return false;
    }
    // Reached only by a value outside the enumeration, which is refused.
    return false;
}

// Chooses by the menu item's object name; an unknown name does nothing, so renaming an item in the
// menu table means changing it here too.
void TFormPrincipal::Abre_Configuracoes_de_um_Exame(const QString &nomeDoItem) {
    if (nomeDoItem == u"MenuItem21")
        TFormMamas::ConfiguraesUSdeMamas1Click(servicos_.get(), this);
    else if (nomeDoItem == u"ConfiguraesMamografia1")
        TFormMamografia::lblConfiguracoesClick(servicos_.get(), this);
}

void TFormPrincipal::Restaurartamanhooriginaldajanela1Click() {
    // Remembered because restoring the default size may change the selected tab; it is selected
    // again below.
    QWidget *ativa = PageControl2->currentWidget();
    // Needs its name: an unnamed object would be destroyed at the end of this line, and the wait
    // cursor with it.
    const CursorDeEspera espera;
    RestauraTamanhoPadrao(*this);
    if (ativa)
        PageControl2->setCurrentWidget(ativa);
    servicos_->DestacaAbaAtiva();
}

// Turns the splash screen into the about box: progress and status are hidden and the list of news
// appears. Hiding it later runs the same callback as at the start-up.
void TFormPrincipal::SobreoSolvan1Click() {
    TFormSplashScreen &tela = splash();
    tela.ProgressBar1->setValue(100);
    tela.ProgressBar1->setVisible(false);
    tela.lblStatus->setVisible(false);
    tela.lblListaDeNovidades->setVisible(true);
    tela.FadeIn(this);
}

void TFormPrincipal::Verificaratualizaes1Click() {
    // The update service installs what the check downloads, without the
    // program having to end: the user goes on working.
    Form_Janela_de_Atualizacoes().Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();
}

// Called from the constructor once ProgressBar1 exists. The button and label members are shortcuts
// to widgets of barra_.
void TFormPrincipal::Monta_Status_Bar() {
    barra_ = new BarraDeStatus(ProgressBar1, this);
    StatusBar1 = barra_;
    setStatusBar(barra_);
    btnAbreTutorial = barra_->btnAbreTutorial;
    btnEnviaMensagem = barra_->btnEnviaMensagem;
    btnProcurarAtualizacoes = barra_->btnProcurarAtualizacoes;
    lblAvisoDaStatusBar = barra_->lblAviso;
    Ao_Clicar(btnAbreTutorial, [this] {
        Abre_Assistente_de_Configuracoes(TFormAssistenteDeConfiguracoesZA::tpPerguntaInicial, false,
                                         servicos_.get(), this);
    });
    Ao_Clicar(btnEnviaMensagem, [this] { Envieumamensagem1Click(this); });
    Ao_Clicar(btnProcurarAtualizacoes, [this] {
        if (Acesso_Permitido(AcessoDoItem::FuncaoAdministrativa))
            Verificaratualizaes1Click();
    });
    barra_->aoClicar = [this] {
        StatusBar1Click();
    };
    barra_->aoClicarDuasVezes = [this](Qt::KeyboardModifiers teclas) {
        StatusBar1DblClick(teclas);
    };
    Liga_Avisos_da_Atualizacao();
    // Sets the first text; later changes arrive through the avisoNaStatusBar signal.
    Atualiza_Aviso_da_StatusBar();
}

// The window is the context of each connection: the handlers run in its thread even if a signal is
// emitted from another, and they are disconnected when it is destroyed.
void TFormPrincipal::Liga_Avisos_da_Atualizacao() {
    AvisosDaAtualizacao &avisos = AvisosDaAtualizacao::instancia();
    connect(&avisos, &AvisosDaAtualizacao::avisoNaStatusBar, this,
            [this] { Protegido([this] { Atualiza_Aviso_da_StatusBar(); }); });
    connect(&avisos, &AvisosDaAtualizacao::balao, this,
            [this](const QString &texto) { Protegido([this, texto] { Exibe_Balao(texto); }); });
    // The update service refused, or failed, the version promised.
    connect(&AcompanhamentoDaInstalacao::instancia(), &AcompanhamentoDaInstalacao::mensagem, this,
            [this](const QString &texto) { Avisa_Fora_de_Dialogos(texto); });
}

// Tries again every 250 ms while a dialog or menu is open, so the warning does not cover what the
// user is doing. If a dialog closes after 600 ms, the warning comes at 750 ms. Each text waits on
// its own, and the destruction of the window cancels the wait.
void TFormPrincipal::Avisa_Fora_de_Dialogos(const QString &texto) {
    if (QApplication::activeModalWidget() || QApplication::activePopupWidget()) {
        QTimer::singleShot(250, this, [this, texto] { Avisa_Fora_de_Dialogos(texto); });
        return;
    }
    Protegido([texto] { Mostra_Mensagem(texto, TipoDeDialogo::Aviso); });
}

// The second argument is true just for the update notice, the same comparison by which
// StatusBar1Click decides whether a click does something.
void TFormPrincipal::Atualiza_Aviso_da_StatusBar() {
    barra_->defineAviso(Texto_da_StatusBar, Texto_da_StatusBar == Aviso_de_Atualizacao_Disponivel);
}

void TFormPrincipal::StatusBar1Click() {
    // The notice offers to download and install the new version: the same
    // as the manual check, which asks before it downloads.
    if (Texto_da_StatusBar == Aviso_de_Atualizacao_Disponivel)
        Verificaratualizaes1Click();
}

// Shift comes with the click itself, but Tab is no modifier key in Qt, so its state is taken from
// the application's event filter.
void TFormPrincipal::StatusBar1DblClick(Qt::KeyboardModifiers teclas) {
    const bool shift = teclas.testFlag(Qt::ShiftModifier);
    if (shift && filtro_->tabPressionado())
        Exibe_Solvan_Uptime();
    // With Ctrl and Shift the original raised a test error for its crash
    // reporter; this program has none, so that shortcut does nothing.
}

void TFormPrincipal::Exibe_Solvan_Uptime() {
    // Brazilian format with one decimal: 1234.56 seconds read "1.234,6".
    const QString segundos =
        QLocale(QLocale::Portuguese, QLocale::Brazil).toString(Program_Uptime_in_Seconds(), 'f', 1);
    Mostra_Mensagem(QStringLiteral("O Solvan está em execução há ") + segundos + QStringLiteral(" segundos"));
}

void TFormPrincipal::Exibe_Balao(const QString &texto) {
    // Made on first use: it stays invisible until a balloon shows, and
    // reaching the desktop's notification area costs the start-up time.
    if (!TrayIcon1) {
        TrayIcon1 = new QSystemTrayIcon(Icone_do_Solvan(), this);
        TrayIcon1->setObjectName(QStringLiteral("TrayIcon1"));
        TrayIcon1->setToolTip(QStringLiteral("Solvan"));
    }
    // Qt shows a message only from a visible tray icon.
    TrayIcon1->setVisible(true);
    TrayIcon1->showMessage(QStringLiteral("Solvan"), texto, QSystemTrayIcon::Information);
}

// The result of an update is left as a marker file in the settings folder; its mere presence is
// the news. With both markers present two balloons are asked for, success first.
void TFormPrincipal::Verifica_se_houve_atualizacao_recente() {
    const Plataforma::PastaSegura pasta = Plataforma::PastaSegura::abre(Descobre_Pasta_de_Configuracoes());
    // Without the folder there can be no marker, and this is not treated as an error.
    if (!pasta.valida())
        return;
    const std::pair<const char *, const QString *> bandeiras[] = {
        {Nomes::AtualizacaoOk, &Texto_do_Balao_de_Atualizacao_Ok},
        {Nomes::AtualizacaoFalhou, &Texto_do_Balao_de_Atualizacao_Falhou}};
    for (const auto &[arquivo, texto] : bandeiras) {
        // Gives the name as it is on disk, so a marker written in another case is found and can be
        // removed on file systems that tell cases apart.
        const QString nome = pasta.nomeSemCaixa(QString::fromLatin1(arquivo));
        if (!pasta.existe(nome))
            continue;
        Exibe_Balao(*texto);
        QString erro;
        // Removing the marker makes the balloon appear once. If the removal fails it is logged,
        // and the same balloon will come back at the next start.
        if (!pasta.removeArquivo(nome, &erro))
            Alimenta_Log(QStringLiteral("Erro: ") + erro);
    }
}
