#pragma once

#include <QGuiApplication>

// The busy cursor over every window of the program while it lives: a step
// that makes the user wait shows that it works. Held in a scope for a step
// that blocks (Qt::WaitCursor), or by the callback that ends a step running
// in the background while the windows still answer (Qt::BusyCursor).
// Dialogs shown meanwhile show the ordinary pointer (Dialogos.h).
class CursorDeEspera {
public:
    explicit CursorDeEspera(Qt::CursorShape forma = Qt::WaitCursor) {
        QGuiApplication::setOverrideCursor(forma);
    }
    ~CursorDeEspera() { restaura(); }
    CursorDeEspera(const CursorDeEspera &) = delete;
    CursorDeEspera &operator=(const CursorDeEspera &) = delete;

    // The ordinary cursor back before the end of the scope (once).
    void restaura() {
        if (ativo_)
            QGuiApplication::restoreOverrideCursor();
        ativo_ = false;
    }

private:
    bool ativo_ = true;
};
