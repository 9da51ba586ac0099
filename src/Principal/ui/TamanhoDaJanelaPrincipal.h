#pragma once

class QWidget;

// The main window's side of the machine-local settings
// (Principal/ConfiguracoesLocais.h).

// Reads local.cfg and sizes the window: the remembered size or maximised
// state when LembrarTamanhoDaJanela is "true", else the default size for the
// screen's pixels per inch; then centres it on its screen. Widgets scale
// with the screen through Qt itself. Called once at start-up.
void RestauraConfiguracoesLocais(QWidget &janela);

// "Restaurar tamanho original da janela": a maximised window becomes
// normal, takes the default size for the screen's pixels per inch and is
// centred on its screen.
void RestauraTamanhoPadrao(QWidget &janela);

// Writes local.cfg with the window's current size ("maximizado" when it is
// maximised). A failure is logged. Called when the main window closes and by
// the general settings form.
void GravaConfiguracoesLocais(const QWidget &janela);
