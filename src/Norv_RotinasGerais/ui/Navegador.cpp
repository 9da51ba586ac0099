#include "Norv_RotinasGerais/ui/Navegador.h"

#include <QDesktopServices>
#include <QUrl>

bool Abre_com_Internet_Explorer(const QString &URL) {
    const QUrl endereco = QUrl::fromUserInput(URL.trimmed());
    if (!endereco.isValid())
        return false;
    const QString esquema = endereco.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https") &&
        esquema != QLatin1String("ftp") && esquema != QLatin1String("file"))
        return false;
    return QDesktopServices::openUrl(endereco);
}
