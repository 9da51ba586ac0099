#pragma once

#include <functional>

class QAbstractButton;
class QAction;
class QComboBox;
class QLineEdit;
class QString;
class QTimer;

// Every handler of the program's windows (a click, a change, a menu
// command, a timer) runs through Protegido: what it throws is written to the
// log as "Erro: " and the message, and shown in an error dialog the same
// way; nothing crosses the event loop. True when the handler ended without
// an error. With ExibicaoDoErro::AposOEvento the dialog waits until the
// event being handled is over (a paint must not open a window).
enum class ExibicaoDoErro { Imediata, AposOEvento };
bool Protegido(const std::function<void()> &acao, ExibicaoDoErro exibicao = ExibicaoDoErro::Imediata);

// When the forms' click and change handlers run. The forms and settings
// dialogs were written for controls that raise a check box's click whenever
// its checked state changes, by the user or by code; a radio button's click
// only when it becomes checked (by the user or by code: not when checking
// another one of its group unchecks it); an edit box's change at every change
// of its text, also by code; and a combo box's change only when the user types
// or picks, never when code sets its text or item. Interlocks, resets and the
// filling of settings dialogs cascade through these rules, so every handler of
// a check box, radio button, edit or combo box is bound through these
// functions rather than through Qt's signals directly.
//
// The handler runs on the main thread inside the signal, guarded by
// Protegido. Several handlers on one control run in the order bound.

// Check box: every change of its checked state. Radio button: every time it
// becomes checked. Any other button: every click of the user.
void Ao_Clicar(QAbstractButton *controle, std::function<void()> acao);

// Every change of the text, by the user or by code.
void Ao_Mudar(QLineEdit *controle, std::function<void()> acao);

// Only what the user does: typing into an editable box, or picking an item
// (with the mouse, the keyboard or the wheel). Setting the text or the item
// from code raises nothing. Bind it once the box is editable or not for good.
void Ao_Mudar(QComboBox *controle, std::function<void()> acao);

// A menu or toolbar command: every time it is triggered.
void Ao_Acionar(QAction *comando, std::function<void()> acao);

// A timer: every time it times out.
void Ao_Esgotar(QTimer *timer, std::function<void()> acao);

// Shows `texto` in the combo box without raising its change: the editable box
// shows it as typed; a pick-only list selects the item of that text and keeps
// its current item when no item has it.
void Define_Texto(QComboBox *controle, const QString &texto);
