#include "Plataforma/Sistema/SessaoGrafica.h"

#include <QStringList>
#include <QtGlobal>

namespace Plataforma {

namespace {

// Qt's platforms that draw without a display server.
bool dispensaTela(const QString &plataforma) {
    static const QStringList semTela{
        QStringLiteral("offscreen"),    QStringLiteral("minimal"), QStringLiteral("minimalegl"),
        QStringLiteral("eglfs"),        QStringLiteral("linuxfb"), QStringLiteral("vnc"),
        QStringLiteral("vkkhrdisplay"),
    };
    return semTela.contains(plataforma);
}

} // namespace

bool haSessaoGrafica(const std::function<QString(const char *nome)> &variavel) {
    const bool x11 = !variavel("DISPLAY").isEmpty();
    const bool wayland = !variavel("WAYLAND_DISPLAY").isEmpty();
    // "xcb", "wayland;xcb", "offscreen:fontengine=freetype": Qt tries each
    // platform of the list in turn, each name before its options.
    const QString escolhida = variavel("QT_QPA_PLATFORM");
    if (escolhida.isEmpty())
        return x11 || wayland;
    for (const QString &item : escolhida.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plataforma = item.section(QLatin1Char(':'), 0, 0).trimmed().toLower();
        if (dispensaTela(plataforma) || (plataforma == u"xcb" && x11) ||
            (plataforma.startsWith(u"wayland") && wayland))
            return true;
    }
    return false;
}

bool haSessaoGrafica() {
    return haSessaoGrafica([](const char *nome) { return qEnvironmentVariable(nome); });
}

} // namespace Plataforma
