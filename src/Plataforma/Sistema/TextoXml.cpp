/*
 * Filters a text in one pass over its UTF-16 units, keeping the order of what remains.
 */
#include "Plataforma/Sistema/TextoXml.h"

namespace Plataforma {

QString somenteCaracteresXml(QStringView texto) {
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        // A valid pair is copied whole and the extra ++i skips its low half; a half without its
        // partner falls through to the test below and is dropped.
        if (c.isHighSurrogate() && i + 1 < texto.size() && texto[i + 1].isLowSurrogate()) {
            limpo += c;
            limpo += texto[++i];
            continue;
        }
        const char16_t u = c.unicode();
        const bool permitido = u == u'\t' || u == u'\n' || u == u'\r' ||
                               (u >= 0x20 && !c.isSurrogate() && u != 0xFFFE && u != 0xFFFF);
        if (permitido)
            limpo += c;
    }
    return limpo;
}

} // namespace Plataforma
