#pragma once

#include "Configuracoes/ThreadDeAtualizacao.h"

#include <QWidget>

#include <functional>

class GloboAnimado;
class QLabel;
class QPushButton;

// The small window shown while the manual update check runs (the central
// configuration also shows it while it fetches the settings): "Aguarde...",
// a progress text in Label1 and a turning globe. Always on top, centred.
class TForm_Janela_de_Atualizacoes : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Janela_de_Atualizacoes(QWidget *parent = nullptr);

    // Shows the window, runs the manual check and hides the window again.
    // True when a new version was handed to the update service.
    bool Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();

    // The manual check: reads the newest version from the update source and
    // compares it with the program's own; when the user wants the newer one,
    // Entrega_Atualizacao_ao_Servico. True as above.
    bool Atualiza_Aplicativo_Manualmente();
    bool Atualiza_Aplicativo_Manualmente(const ConfiguracoesDaAtualizacao &configuracoes);

    // Downloads the installer of `versao` and its MD5 file into the
    // configuration folder, as the update thread does, with the request
    // (UPDATE_MANUAL.FLG) that makes the update service install it at once
    // even while automatic updates are off; then tells the user what happens
    // next. The program goes on: the running program is not touched by the
    // install, and the new version runs from its next start. True when the
    // installer is in place.
    bool Entrega_Atualizacao_ao_Servico(const ConfiguracoesDaAtualizacao &configuracoes,
                                        const QString &versao);

    // Sets the progress text and paints it at once.
    void Define_Progresso(const QString &texto);
    // Lets the windows paint for `milissegundos` (the user's input waits).
    void Aguarda(int milissegundos);

    // A wait the user may end: the button "Cancelar" shows below the globe
    // (the window grows to hold it) and, while it shows, the user's input
    // reaches this window alone. Foi_Cancelado() tells whether it was
    // pressed since it was last shown.
    void Exibe_Cancelar(bool exibir);
    bool Foi_Cancelado() const { return cancelado_; }

    QLabel *lblInfo = nullptr;
    QLabel *Label1 = nullptr;
    GloboAnimado *Animate1 = nullptr;
    QPushButton *btnCancelar = nullptr;

    // The pause after each progress text, so the user can read it.
    int esperaEntreEtapasEmMs = 1000;
    // Whether the update service runs on this computer (tests replace it).
    std::function<bool()> servicoEmExecucao;

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void mostraEtapa(const QString &texto);
    void centraliza();
    // Before a dialog: the wait is over, the window goes.
    void saiDaFrente();
    void informa(const QString &mensagem);

    bool cancelado_ = false;
};

// The manual check's offer of the version `versaoNova` to a program of
// `versaoEmUso`.
QString Pergunta_da_Atualizacao(const QString &versaoNova, const QString &versaoEmUso);

// The one update window of the run, made on first use.
TForm_Janela_de_Atualizacoes &Form_Janela_de_Atualizacoes();
