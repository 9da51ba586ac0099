/*
 * Maps each enabler to its dependents and pushes the enabled state down, recursing through
 * dependents that are buttons; the links must form no cycle, or the recursion would not end.
 */
#include "Norv_RotinasGerais/ui/HabilitacaoPorMarcacao.h"

#include <QAbstractButton>

void HabilitacaoPorMarcacao::liga(QAbstractButton *habilitador, QWidget *dependente) {
    // Connected only for the first dependent; aplica reads the list when it runs, so later ones
    // are included.
    if (!dependentes_.contains(habilitador))
        QObject::connect(habilitador, &QAbstractButton::toggled, habilitador,
                         [this, habilitador] { aplica(habilitador); });
    dependentes_[habilitador].append(dependente);
}

void HabilitacaoPorMarcacao::aplica(QAbstractButton *habilitador) {
    const bool ligado = habilitador->isEnabled() && habilitador->isChecked();
    for (QWidget *dependente : dependentes_.value(habilitador)) {
        dependente->setEnabled(ligado);
        if (auto *botao = qobject_cast<QAbstractButton *>(dependente))
            aplica(botao);
    }
}

void HabilitacaoPorMarcacao::aplicaATodos() {
    for (auto it = dependentes_.cbegin(); it != dependentes_.cend(); ++it)
        aplica(it.key());
}
