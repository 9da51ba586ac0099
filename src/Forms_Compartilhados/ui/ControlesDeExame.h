#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>

class QAbstractButton;
class QComboBox;
class QWidget;

// Behaviours shared by the exam forms' controls.

// How a combo box takes its text.
enum class TipoDeCaixa {
    Editavel,   // the physician may type any text, which the report uses as typed
    Escolha,    // only the items of its list
    SemTeclado, // only the items of its list, picked with the mouse: keys do nothing
};

// A combo box named `nome` with `itens`, showing `texto` (typed boxes show it
// as it is; the others the item of that text). Its wheel acts only while it
// has the focus, so the wheel scrolls the form over it.
QComboBox *Cria_Caixa(const char *nome, const QStringList &itens, const QString &texto,
                      TipoDeCaixa tipo = TipoDeCaixa::Editavel);

// A check box (or, with `exclusivo`, a radio button) showing `texto` on one
// line where its column lets it, and breaking it between words where its
// column is narrower; the whole control answers clicks.
QAbstractButton *Cria_Botao_Quebravel(const QString &texto, bool exclusivo);

// Every key pressed in the box is discarded (Tab and Shift+Tab still move on
// to the next control): it changes only by picking from its list.
void Impede_Digitacao(QComboBox *caixa);

// The wheel changes the control only while it has the focus; otherwise it
// goes on to the area under it.
void Roda_Somente_com_Foco(QWidget *controle);

// Replaces the items of the box by `itens` and shows the first of them (a
// value chosen before is gone). Raises no change.
void Troca_Itens(QComboBox *caixa, const QStringList &itens);

// Places `painel` (a child of the area's parent) over the bottom of `area`,
// horizontally centred on it, shows it and raises it above the area.
void Mostra_Sobre_a_Base(QWidget *painel, const QWidget *area);

// Enabled := `habilitado` for each control.
void Habilita(std::initializer_list<QWidget *> controles, bool habilitado);
