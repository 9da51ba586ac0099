/*
 * Keeps one task of a kind running: the shared flag is claimed before the start and released after
 * Execute returns.
 */
#include "Configuracoes/ThreadAuxiliar.h"

bool ThreadAuxiliar::inicia() {
    bool livre = false;
    if (!emCurso_.compare_exchange_strong(livre, true)) {
        // The object never started, so no finished signal would free it; the caller must not touch
        // it after false.
        delete this;
        return false;
    }
    connect(this, &QThread::finished, this, &QObject::deleteLater);
    start(QThread::LowPriority);
    return true;
}

void ThreadAuxiliar::run() {
    Execute();
    emCurso_ = false;
}
