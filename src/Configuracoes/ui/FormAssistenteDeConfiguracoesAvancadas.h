#pragma once

#include "Configuracoes/AssistenteAvancado.h"
#include "Configuracoes/TesteDeConfiguracoesAvancadas.h"
#include "Norv_RotinasGerais/ui/CursorDeEspera.h"
#include "Norv_RotinasGerais/ui/HabilitacaoPorMarcacao.h"

#include <QDialog>
#include <QHash>

#include <array>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;

// When true, the advanced settings wizard opens on its self-test page; any
// close of the wizard sets it back to false (a one-shot request of the menu
// command "Testar configurações avançadas").
extern bool Iniciar_na_Pagina_de_Diagnostico;

// The advanced settings wizard ("Solvan"), for administrators: the same
// site decisions as the advanced settings form, one question a page
// (automatic updates, their source, central configuration, access), a
// summary, the commit, and the self-test page. It works on copies of the
// settings, filled as it opens; only the commit (leaving the summary, after
// a confirmation) makes them the settings in force and writes them, the
// same way the form does (Aplica_e_Grava_Configuracoes_Avancadas). Closing
// it before the conclusion asks whether to leave without saving.
//
// The self-test checks the settings in force off the main thread: each of
// its five lines shows "Testando..." in blue while its check runs, then the
// result in green, or in red and underlined, with the advice shown when the
// line is clicked.
class TFormAssistenteDeConfiguracoesAdvancadas : public QDialog {
    Q_OBJECT

public:
    explicit TFormAssistenteDeConfiguracoesAdvancadas(QWidget *janelaPrincipal = nullptr);
    ~TFormAssistenteDeConfiguracoesAdvancadas() override;

    // Opens a new wizard modally (through Executa_Modal) and frees it.
    static int Executa(QWidget *janelaPrincipal);

    PaginaDoAssistenteAvancado Pagina_Atual() const;
    // The wizard's copies of the settings.
    const ConfiguracoesAvancadas &Copias() const { return copias_; }
    // The result line's label.
    QLabel *Linha_do_Teste(LinhaDoTeste linha) const;
    // The self-test is running.
    bool Testando() const { return testando_; }

protected:
    // What the self-test asks of the system (tests give their own).
    virtual std::shared_ptr<const SondasDoTeste> Sondas_do_Teste() const;

    void showEvent(QShowEvent *evento) override;
    void reject() override;
    void done(int resultado) override;

private:
    void criaPaginas();
    QWidget *criaResumo();
    QWidget *criaConclusao();
    QWidget *criaDiagnostico();
    void FormShow();
    void mostraPagina(PaginaDoAssistenteAvancado pagina);
    EscolhasDoAssistenteAvancado escolhas() const;
    void mostra(const EscolhasDoAssistenteAvancado &escolhas);
    void btAvancarClick();
    void btVoltarClick();
    void Confirma();
    void rbRestricoesDeAcessoUsernameSolvanClick();
    void btnIniciarTesteDeConfiguracoesAvancadasClick();
    void mostraLinha(const ResultadoDaLinha &resultado);
    void linhaClicada(LinhaDoTeste linha);

    template <typename T = QWidget> T *controle(const QString &nome) const;

    QStackedWidget *PageControl1;
    QPushButton *btVoltar;
    QPushButton *btAvancar;
    QPushButton *btnIniciarTesteDeConfiguracoesAvancadas = nullptr;
    QHash<QString, QWidget *> porNome_;
    std::array<QLabel *, 4> respostasDoResumo_{};
    QLabel *lblEfeitoDasConfiguracoes_ = nullptr;
    std::array<QLabel *, 5> linhasDoTeste_{};
    std::array<ResultadoDaLinha, 5> resultados_{};
    HabilitacaoPorMarcacao habilitacao_;
    ConfiguracoesAvancadas copias_;
    bool usuarioConfirmado_ = false; // the user-name level is the chosen one, confirmed
    bool aberto_ = false;
    bool testando_ = false;
    // The busy cursor while the self-test runs (the window still answers).
    std::unique_ptr<CursorDeEspera> cursorDoTeste_;
};
