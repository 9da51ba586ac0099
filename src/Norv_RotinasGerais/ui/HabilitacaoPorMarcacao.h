#pragma once

#include <QHash>
#include <QList>

class QAbstractButton;
class QWidget;

// Controls enabled by a check box or radio button: a dependent is enabled
// exactly while its enabler is enabled and checked, and what it enables in
// turn follows it, down the tree. It follows both changes of the check, from
// the user or from code (a radio button that another one of its group
// unchecks disables its own). The buttons and the controls must outlive it.
class HabilitacaoPorMarcacao {
public:
    void liga(QAbstractButton *habilitador, QWidget *dependente);
    // The controls `habilitador` enables take its state now (its designed
    // state, or after a rule enabled or disabled it); nothing when it enables
    // none.
    void aplica(QAbstractButton *habilitador);
    void aplicaATodos();

private:
    QHash<QAbstractButton *, QList<QWidget *>> dependentes_;
};
