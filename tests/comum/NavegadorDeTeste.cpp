/*
 * Makes the slot `abre` Qt's URL handler for each scheme, and unregisters the same schemes at the
 * end.
 */
#include "comum/NavegadorDeTeste.h"

#include <QDesktopServices>

NavegadorDeTeste::NavegadorDeTeste(const QStringList &esquemas) : esquemas_(esquemas) {
    for (const QString &esquema : esquemas_)
        QDesktopServices::setUrlHandler(esquema, this, "abre");
}

NavegadorDeTeste::~NavegadorDeTeste() {
    for (const QString &esquema : esquemas_)
        QDesktopServices::unsetUrlHandler(esquema);
}
