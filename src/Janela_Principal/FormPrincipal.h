#pragma once

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class AbaDoEditorDeLaudos;
class BarraDeStatus;
class FiltroDoAplicativo;
class QLabel;
class QMenu;
class QMenuBar;
class QProgressBar;
class QStatusBar;
class QSystemTrayIcon;
class QTabWidget;
class QTimer;
class QToolButton;
class QTranslator;
class ServicosDaJanelaPrincipal;
class TFormAvisoLegalPluginMode;
class TFormSplashScreen;
enum class AcessoDoItem;
class VigiaDeJanelasModais;

// The program's main window: the exam tabs (PageControl2) with the report
// editor's tab last, the status bar with the report's progress bar, and, in
// plug-in mode, the panel with the study the RIS opened the program for.
// FormCreate runs the whole start-up before the event loop; closing the
// window writes the machine-local settings and cleans the configuration
// folder up. It composes the program: it creates the exam forms (and opens
// the settings forms) itself, and gives each exam form its editor tab as
// the destination of its reports. Main thread only; one per process.
class TFormPrincipal : public QMainWindow {
    Q_OBJECT
public:
    // `argumentos`: the command line without the program's own name.
    explicit TFormPrincipal(QStringList argumentos);
    ~TFormPrincipal() override;

    // The start-up, in this order: edition, captions, locale formats, the
    // translation of the standard dialogs, the spell checker, the command
    // line (and the start log line), the phrase bank when missing, the
    // machine-local settings (window size) and the settings files, the
    // editor's style and page, the legal notice (outside plug-in mode) or
    // the loading notice and the plug-in panel, the central configuration,
    // the exam forms (mammography, then breast ultrasound) in their tabs,
    // the hidden-tab list, the editor's tab last and the first tab active,
    // the window shown, the after-splash tasks (not with "nosplash" or
    // "plugin"), the templates folder. Returns the exit code when the
    // program must end before its event loop runs (legal notice refused, or
    // the session ended meanwhile: encerraPeloSistema).
    std::optional<int> FormCreate();

    // Writes the editor's whole document and its descriptor into the return
    // folder; true when both were written. A failure shows "Erro ao salvar
    // arquivos de retorno: " and its reason.
    bool Devolve_XML_e_RTF();

    // Runs whenever the splash screen goes away: arms the five-hour timer of
    // the background tasks and runs them at once, opens the basic settings
    // wizard when the main settings file is missing (once per run) and
    // starts the test mode when it was asked for.
    void Executa_Tarefas_ao_Fechar_a_Splashscreen();
    // The timer's handler: starts the background tasks.
    void Timer_para_disparo_das_threads_auxiliaresTimer();

    // The session or the system ends the program (SIGTERM, SIGINT): nothing
    // is asked and nothing waits for an answer. The editor's text is kept
    // among the day's report backups, the event logged, the close steps run
    // and every event loop ends, open dialogs included. During the start-up,
    // FormCreate stops at its next step and returns the exit code.
    void encerraPeloSistema();

    // After a return to the RIS that failed: asks whether to end without
    // returning; yes keeps the report among the backups (logged) and gives
    // true, unless no copy could be made.
    bool Encerra_sem_Devolver();

    // The exit code of a run whose event loop returned `codigoDoLaco`
    // (Principal/CodigosDeSaida.h).
    int codigoDeSaida(int codigoDoLaco) const;

    // No parameter is exclusive to this edition.
    void Processa_Parametros_Exclusivos_de_Linha_de_Comando() {}

    ServicosDaJanelaPrincipal &servicos() const { return *servicos_; }

    // The menu bar's commands that belong to the main window itself (the
    // table of the menu bar is Janela_Principal/MenuPrincipal.h).

    // Opening "&Configurações": false, with the reason shown, when this user
    // may not open it (administrators only, or one user name only).
    bool MenuConfigUSClick();
    // The exam settings dialog of the menu item named `nomeDoItem`
    // ("ConfiguraesMamografia1" or "MenuItem21").
    void Abre_Configuracoes_de_um_Exame(const QString &nomeDoItem);
    // The default size for this screen, centred, the active tab kept.
    void Restaurartamanhooriginaldajanela1Click();
    // The about box: the splash screen again, with its news link.
    void SobreoSolvan1Click();
    // "&Verificar atualizações" and btnProcurarAtualizacoes (administrators):
    // the manual update check; the window closes when the user chose to
    // install a new version.
    void Verificaratualizaes1Click();
    // Whether this user may run a command of that access level; a refused
    // user is told why.
    bool Acesso_Permitido(AcessoDoItem acesso);

    // The status bar: a click (only while it shows the update notice)
    // downloads the new version; a double-click with Tab and Shift held
    // shows how long the program has been running.
    void StatusBar1Click();
    void StatusBar1DblClick(Qt::KeyboardModifiers teclas);
    void Exibe_Solvan_Uptime();
    // Shows Texto_da_StatusBar again (after the update thread changed it).
    void Atualiza_Aviso_da_StatusBar();

    // The update service's result (its flag files in the configuration
    // folder) in tray balloons, each flag file deleted once reported.
    void Verifica_se_houve_atualizacao_recente();

    QMenuBar *MainMenu_Solvan_ZA = nullptr;
    QMenu *menu(const QString &nome) const;
    QToolButton *btnAbreTutorial = nullptr;
    QToolButton *btnEnviaMensagem = nullptr;
    QToolButton *btnProcurarAtualizacoes = nullptr;
    QLabel *lblAvisoDaStatusBar = nullptr;
    QSystemTrayIcon *TrayIcon1 = nullptr; // made by the first balloon
    TFormSplashScreen *FormSplashScreen() const { return splash_; }
    FiltroDoAplicativo *filtroDoAplicativo() const { return filtro_; }

    QTabWidget *PageControl2 = nullptr;
    AbaDoEditorDeLaudos *tpEditorDeLaudosWPTools = nullptr;
    QStatusBar *StatusBar1 = nullptr;
    QProgressBar *ProgressBar1 = nullptr;
    QWidget *advPanelPluginModeInfo = nullptr;
    QLabel *lblPluginModeInfo = nullptr;
    QWidget *PanelOcultoParaBloqueio = nullptr;
    QTimer *Timer_para_disparo_das_threads_auxiliares = nullptr;
    // The loading notice (made by the command line; hidden once the window shows).
    TFormAvisoLegalPluginMode *FormAvisoLegalPluginMode() const { return avisoPlugin_.get(); }

protected:
    // The parts of the start-up that tests replace (a test window overrides
    // them); each is the program's own here.

    // The exam forms, each docked into its tab at start-up (mammography
    // first, tab "Mamografia" / "tp_Mamografia"; then breast ultrasound, "US
    // de Mamas" / "tp_US_Mamas"). A null form leaves its tab out.
    virtual QWidget *Cria_Formulario_de_Mamografia();
    virtual QWidget *Cria_Formulario_de_Mamas();
    // The legal notice, shown modally outside plug-in mode at every start:
    // its result, 6 ("Concordo") to go on.
    virtual int Executa_Aviso_Legal();
    // The basic settings wizard on its first page, shown modally when the
    // main settings file does not exist yet (once per run).
    virtual void Executa_Assistente_Inicial();
    // The background tasks started every five hours: a fresh update thread,
    // and the validation of the shared configuration folder while the
    // central configuration is on. Neither is waited for.
    virtual void Inicia_Atualizacao();
    virtual void Inicia_Validacao_de_Servidores();
    // A tray balloon with `texto` (the tray icon stays visible afterwards).
    virtual void Exibe_Balao(const QString &texto);
    // The splash screen (made on first use; tests shorten its fades).
    virtual TFormSplashScreen *Cria_Splash();

    void showEvent(QShowEvent *evento) override;
    void changeEvent(QEvent *evento) override;
    void closeEvent(QCloseEvent *evento) override;

private:
    void Executa_Tarefas_Iniciais_Importantes();
    void Inicializa_Localizacao();
    void Recebe_Parametros_de_Linha_de_Comando();
    void Cria_Banco_de_Frases_Quando_Ausente();
    bool Aviso_Legal_Aceito();
    void Entra_no_Modo_Plugin();
    void Cria_Formularios_de_Exame();
    void Ativa_Primeira_Aba_Visivel();
    void Exibe_na_Frente();
    void FormShow();
    void FormActivate();
    // FormCloseQuery: false keeps the window open. Outside plug-in mode a
    // report not yet saved asks whether to save it, not to save it (a copy
    // kept among the backups) or to go back; in plug-in mode, until the
    // report is returned, whether to return it and close.
    bool FormCloseQuery();
    void FormClose();
    // The close steps after the log line: machine-local settings, hidden
    // tabs, clean-up of the configuration folder.
    void Conclui_Fechamento();
    void PanelOcultoParaBloqueioClick();
    void Restaura_Cursor();

    // The central configuration, once per run, before the exam forms.
    void Atualiza_Configuracoes();

    // Steps of the start-up that other tasks of the program fill in.
    void Executa_Rotinas_de_Teste();
    void Instala_Menu_Principal();
    void Desativa_Menus_de_Configuracoes();
    void Monta_Status_Bar();
    void Liga_Avisos_da_Atualizacao();
    // A warning the user reads once no dialog is open (one that comes while
    // another dialog waits for an answer opens after it, not over it).
    void Avisa_Fora_de_Dialogos(const QString &texto);
    void Pausa(int milissegundos);
    TFormSplashScreen &splash();
    void Instala_Vigia_do_Modo_de_Teste();
    void FadeInDaSplash();
    void AvancaSplash(int progresso, const QString &status);
    void OcultaSplash();

    QStringList argumentos_;
    std::unique_ptr<ServicosDaJanelaPrincipal> servicos_;
    std::unique_ptr<TFormAvisoLegalPluginMode> avisoPlugin_;
    BarraDeStatus *barra_ = nullptr;
    FiltroDoAplicativo *filtro_ = nullptr;
    TFormSplashScreen *splash_ = nullptr;
    std::unique_ptr<VigiaDeJanelasModais> vigiaDoTeste_;
    QTranslator *traducao_ = nullptr;
    bool inicializada_ = false;
    bool fechamentoPendente_ = false;
    bool encerradoPeloSistema_ = false;
    bool ajudaExibida_ = false;
    bool inicioDoTesteRegistrado_ = false;   // the test log's first lines, written at the start
    std::optional<int> codigoDoModoDeTeste_; // the end of a trial: its own exit code
    bool cursorDeEspera_ = false;
};

// "1.4" of "1.4.2.7": the version cut before its second-to-last full stop.
QString Versao_Curta(const QString &versao);

// The splash screen's title: the executable's name with its first "_" a
// blank and its first ".exe" (any letter case) removed, then the short
// version ("Solvan ZA 1.4" for "Solvan_ZA.exe" at 1.4.2.7).
QString Titulo_da_Splash(const QString &executavel, const QString &versao);
