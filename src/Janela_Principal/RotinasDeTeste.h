#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>

class QRandomGenerator;
class QTabWidget;
class QWidget;

// The test mode: an unattended exerciser of the real main window. It visits
// the exam tabs in rounds, clicks each findings form at random places with
// the mouse (Qt-level input through the pointer, as a user's clicks), presses
// its generate button and writes what the report editor then holds into the
// test log. The places come from the widgets themselves: the active page's
// button " Começar novo laudo" (btnReiniciar), its findings area
// (ScrollBox, the random clicks) and its "  Gerar Laudo" (btnGerarLaudo).
// Modal windows that come up meanwhile are answered by
// VigiaDeJanelasModais. Main thread only.

struct AmbienteDoModoDeTeste {
    QWidget *janela = nullptr;         // the main window
    QTabWidget *paginas = nullptr;     // the exam tabs (PageControl2)
    QWidget *paginaDoEditor = nullptr; // the editor's tab, never exercised
    std::function<QString()> textoDoEditor;
    std::function<void(const QString &)> registra; // one line of the test log
    std::function<bool()> interrompido;            // the program is ending: stop at once
    int pausaMs = 1000;                            // the wait before each tab
    quint32 semente = 0;                           // of the random points
    bool inicioRegistrado = false;                 // the trial's first lines are in the log already
};

// The first lines of a trial in the test log: 81 asterisks and "Iniciando
// teste com n repetições...". The program writes them as it starts in test
// mode, so that the windows answered before the rounds (the legal notice,
// the first-start wizard) are logged inside their own trial.
void Registra_Inicio_do_Teste(const std::function<void(const QString &)> &registra, int repeticoes);

// One line of SOLVAN_TEST_LOG.LOG on the desktop (Alimenta_Log_de_Teste),
// the desktop folder made first when the user has none, so that the test's
// lines are never lost.
void Registra_no_Log_de_Teste(const QString &linha);

// The wait before each tab: 1000 ms, or the milliseconds given by
// SOLVAN_PAUSA_DO_MODO_DE_TESTE (a whole number from 0 up), so that an
// automated run needs no fixed pauses.
int Pausa_do_Modo_de_Teste();

// The seed of the random points: the milliseconds of the current time, or
// the whole number given by SOLVAN_SEMENTE_DO_MODO_DE_TESTE, so that a run
// can be repeated click for click.
quint32 Semente_do_Modo_de_Teste();

// The place of the random clicks on `pagina` in global coordinates: its
// findings area (the page itself when it has none) 5 pixels in from either
// side, at most 500 pixels high.
QRect Area_de_Cliques_Aleatorios(const QWidget &pagina);
// A point of `area` (its right and bottom edges excluded).
QPoint Ponto_Aleatorio(const QRect &area, QRandomGenerator &gerador);

// The centre of the page's reset button ("Começar novo laudo"); without one
// (the editor's tab), 30 pixels from the window's left edge and 40 above
// its bottom edge, where the exam forms keep it. Global coordinates.
QPoint Ponto_de_Reinicio(const QWidget &janela, const QWidget *pagina);

// Moves the pointer to `ponto` and clicks there, then lets waiting events
// run.
void Clica_em(const QPoint &ponto);
// The same for a button: a list left open by the clicks before (a combo
// box's, a calendar) is closed first with Escape, or the click would only
// close it.
void Clica_no_Botao(const QPoint &ponto);
// Closes the open drop-down lists and calendars with Escape.
void Fecha_Listas_Abertas();

class RotinasDeTeste {
public:
    explicit RotinasDeTeste(AmbienteDoModoDeTeste ambiente);

    // The whole test (`repeticoes` rounds; 0: the mouse wanders 100 times
    // without clicking). Returns the number of steps that failed; stops
    // early, logging nothing more, when the program is ending.
    int executa(int repeticoes);

private:
    void rodada(QRandomGenerator &gerador);
    bool exercitaPagina(int indice, QRandomGenerator &gerador);
    void vagueia(QRandomGenerator &gerador);
    bool espera(int ms) const;
    void falha(const QString &motivo);

    AmbienteDoModoDeTeste ambiente_;
    int falhas_ = 0;
};
