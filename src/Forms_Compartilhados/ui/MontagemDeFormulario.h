#pragma once

#include "Forms_Compartilhados/ui/ControlesDeExame.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class CampoDeMedida;
class QButtonGroup;
class QCheckBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLayout;
class QObject;
class QRadioButton;
class QVBoxLayout;
class QWidget;

// Building blocks of the exam forms: each control carries the object name the
// report and the tests know it by, and the forms lay their controls out the
// same way (rows kept to the left, details indented under their option).

QCheckBox *Cria_Opcao(const QString &nome, const QString &texto);
QRadioButton *Cria_Escolha(const QString &nome, const QString &texto);
// A label; `nome` only where something changes it later.
QLabel *Cria_Rotulo(const QString &texto, const QString &nome = {});
// A measure field whose default is `base` centimetres (CampoDeMedida.h).
CampoDeMedida *Cria_Medida(const QString &nome, double base);
// A date field ("dd/mm/yyyy" with a calendar) that the wheel changes only
// while it has the focus.
QDateEdit *Cria_Campo_de_Data(const QString &nome);
// A combo box (ControlesDeExame.h) named by a QString.
QComboBox *Cria_Caixa(const QString &nome, const QStringList &itens, const QString &texto,
                      TipoDeCaixa tipo = TipoDeCaixa::Editavel);

// Widgets side by side, kept to the left.
QHBoxLayout *Linha(std::initializer_list<QWidget *> controles);
// A block holding `disposicao`, indented under the option it belongs to.
QWidget *Recuado(QLayout *disposicao);
// The radio buttons exclude each other (and no other button of the form).
QButtonGroup *Grupo_de_Escolhas(QObject *dono, std::initializer_list<QRadioButton *> botoes);
// The layout of a panel's content: one control under the other.
QVBoxLayout *Coluna_do_Painel(QWidget *conteudo);
void Em_Negrito(QWidget *controle);
// `modelo` (UTF-8) with "%1" replaced by the number.
QString Numerado(const char *modelo, int numero);
