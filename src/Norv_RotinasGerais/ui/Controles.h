#pragma once

#include <QString>

class QAbstractButton;
class QAbstractSpinBox;
class QDialog;
class QPlainTextEdit;
class QPushButton;
class QWidget;

// Behaviours shared by the exam forms and the moves of the test mode.

inline const QString Mensagem_Opcao_Normal_Nao_Se_Desmarca =
    QStringLiteral("Não é necessário desmarcar as opções NORMAIS. O próprio Solvan fará isso quando você "
                   "marcar algo patológico.");

// For the mouse going down on a NORMAL option: when it is checked, tells the
// user (information message) and keeps it checked; returns true, and the
// caller then swallows the press so the click cannot clear it. An unchecked
// option is left alone (false: the click checks it as usual).
bool Impede_Desmarcacao_de_CheckBox_Normal(QAbstractButton *Sender);
// Does the above on every left-button press on the option.
void Protege_Opcao_Normal(QAbstractButton *opcao);

// For a key released in a numeric field (Qt key code): after Backspace or
// Delete left exactly "0,0", "0" or "0.0", the whole text is selected so the
// next key replaces the zero. Works on spin boxes and line edits.
void Seleciona_Texto_dos_Controles_Numericos_Zerados(QWidget *Sender, int Key);
// Does the above on every key released in the field.
void Seleciona_Zeros_ao_Apagar(QAbstractSpinBox *campo);

// A multi-line field that keeps at most `limite` characters: what is typed
// or pasted beyond them is cut, the caret staying where it was.
void Limita_Texto(QPlainTextEdit *campo, int limite);

// A window to read something in: `conteudo` takes the room, over one
// button captioned `legenda`, centred, that closes the window (accepted).
// Returns the button.
QPushButton *Monta_Janela_de_Leitura(QDialog *janela, QWidget *conteudo, const QString &legenda);

// Moves the pointer to (X, Y) one pixel per step on each axis (diagonal until
// one axis arrives), letting the program work at every step; it ends exactly
// on (X, Y).
void Move_Mouse_Para_Posicao(int X, int Y);

// A left click (press and release) at the pointer, delivered to the window
// under it like one from the mouse (a window blocked by a modal dialog
// ignores it).
void LeftMouseClick();
