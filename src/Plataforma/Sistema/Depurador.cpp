/*
 * Looks for a tracer in the TracerPid line of /proc/self/status, where 0 means none; an unreadable
 * file counts as untraced.
 */
#include "Plataforma/Sistema/Depurador.h"

#include <QFile>

namespace Plataforma {

bool executandoSobDepurador() {
    QFile estado(QStringLiteral("/proc/self/status"));
    if (!estado.open(QIODevice::ReadOnly))
        return false;
    while (!estado.atEnd()) {
        const QByteArray linha = estado.readLine();
        if (linha.startsWith("TracerPid:"))
            return linha.mid(10).trimmed() != "0";
    }
    return false;
}

} // namespace Plataforma
