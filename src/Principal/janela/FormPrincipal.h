#pragma once

#include <QMainWindow>
#include <QStringList>

#include <memory>
#include <optional>

class AbaDoEditorDeLaudos;
class QLabel;
class QProgressBar;
class QStatusBar;
class QTabWidget;
class QTimer;
class QTranslator;
class ServicosDaJanelaPrincipal;
class TFormAvisoLegalPluginMode;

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
    // FormCloseQuery: false keeps the window open.
    bool FormCloseQuery();
    void FormClose();
    // The close steps after the log line: machine-local settings, hidden
    // tabs, clean-up of the configuration folder.
    void Conclui_Fechamento();
    // The editor's document among the day's backups, under the return name
    // in plug-in mode, else under the automatic report name; the copy's path,
    // or empty when the document is empty or no copy could be made.
    QString Guarda_Copia_do_Laudo();
    void PanelOcultoParaBloqueioClick();
    void Restaura_Cursor();

    // The central configuration, once per run, before the exam forms.
    void Atualiza_Configuracoes();

    // Steps of the start-up that other tasks of the program fill in.
    void Instala_Menu_Principal();
    void Desativa_Menus_de_Configuracoes();
    void Verifica_se_houve_atualizacao_recente();
    void Executa_Rotinas_de_Teste();
    void FadeInDaSplash();
    void AvancaSplash(int progresso, const QString &status);
    void OcultaSplash();

    QStringList argumentos_;
    std::unique_ptr<ServicosDaJanelaPrincipal> servicos_;
    std::unique_ptr<TFormAvisoLegalPluginMode> avisoPlugin_;
    QTranslator *traducao_ = nullptr;
    bool splashVisivel_ = false;
    int progressoDaSplash_ = 0;
    bool inicializada_ = false;
    bool fechamentoPendente_ = false;
    bool encerradoPeloSistema_ = false;
    bool ajudaExibida_ = false;
    bool cursorDeEspera_ = false;
};

// "1.4" of "1.4.2.7": the version cut before its second-to-last full stop.
QString Versao_Curta(const QString &versao);
