#pragma once

#include "Configuracoes/ThreadDeAtualizacao.h"

#include <QWidget>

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
    // True when the user chose to download the new version and the program
    // must now close (the caller closes the main window the normal way, so
    // the machine's settings are kept).
    bool Exibe_Janela_enquanto_Atualiza_Aplicativo_Manualmente();

    // The manual check: reads the newest version from the update source,
    // compares it with the program's own and, when the user wants it, opens
    // the installer's address in the browser. True as above.
    bool Atualiza_Aplicativo_Manualmente();
    bool Atualiza_Aplicativo_Manualmente(const ConfiguracoesDaAtualizacao &configuracoes);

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

protected:
    bool eventFilter(QObject *alvo, QEvent *evento) override;

private:
    void mostraEtapa(const QString &texto);
    void centraliza();

    bool cancelado_ = false;
};

// The one update window of the run, made on first use.
TForm_Janela_de_Atualizacoes &Form_Janela_de_Atualizacoes();

// Opens the installer of `fonte` in the browser for the user to download
// and run. When the browser took it, tells the user the program will close
// and returns true: the caller then closes the main window the normal way
// (which logs the end). Otherwise says the download failed. For the manual
// check and for a click on the status bar's notice (URL_Para_Download).
bool Abre_Download_da_Atualizacao(const QString &fonte);
