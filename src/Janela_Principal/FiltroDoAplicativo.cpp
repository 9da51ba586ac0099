/*
 * Inspects events before their targets get them: it can hold back the wheel from a focused numeric
 * field, takes Ctrl+P away from a focused report editor, and tracks whether Tab is down. Returning
 * true swallows the event; false lets it go on.
 */
#include "Janela_Principal/FiltroDoAplicativo.h"

#include "Plataforma/ui/EditorDeLaudo.h"
#include "Principal/Configuracoes.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>

#include <exception>

namespace {

// The starting object counts too, so a wheel event aimed at a spin box or at the line edit inside
// it matches; a null start gives false.
bool dentroDe(QObject *objeto, const QWidget *controle) {
    for (; objeto; objeto = objeto->parent())
        if (objeto == controle)
            return true;
    return false;
}

// The report editor that holds the keyboard focus, or null.
Plataforma::EditorDeLaudo *editorComOFoco() {
    for (QWidget *w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (auto *editor = qobject_cast<Plataforma::EditorDeLaudo *>(w))
            return editor;
    return nullptr;
}

bool ehCtrlP(const QKeyEvent &tecla) {
    return tecla.key() == Qt::Key_P && (tecla.modifiers() & Qt::ControlModifier);
}

} // namespace

bool FiltroDoAplicativo::eventFilter(QObject *destino, QEvent *evento) {
    try {
        return filtra(destino, evento);
    } catch (const std::exception &) {
        // An exception must not travel through Qt's event dispatch; the event goes on as if
        // unfiltered.
        return false;
    }
}

bool FiltroDoAplicativo::filtra(QObject *destino, QEvent *evento) {
    switch (evento->type()) {
    case QEvent::Wheel: {
        // Only the exact text "false" blocks the wheel; any other value leaves it working.
        if (AtivarRodaDoMouseNosControlesNumericos != u"false")
            return false;
        // Date and time fields derive from this class as well, so they are covered.
        auto *numero = qobject_cast<QAbstractSpinBox *>(QApplication::focusWidget());
        return numero && dentroDe(destino, numero);
    }
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        if (tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab)
            tabPressionado_ = true;
        if (!ehCtrlP(*tecla) || !editorComOFoco())
            return false;
        // Accepted, the override keeps any shortcut from taking the key;
        // the key press itself is then swallowed.
        tecla->accept();
        return true;
    }
    case QEvent::KeyRelease: {
        auto *tecla = static_cast<QKeyEvent *>(evento);
        // Holding a key down can produce repeated releases; only the real one clears the flag.
        if ((tecla->key() == Qt::Key_Tab || tecla->key() == Qt::Key_Backtab) && !tecla->isAutoRepeat())
            tabPressionado_ = false;
        return false;
    }
    case QEvent::ApplicationStateChange:
        // If the user leaves with Alt+Tab, the release may go to another application, and the flag
        // would stay set.
        tabPressionado_ = false;
        return false;
    default:
        return false;
    }
}
