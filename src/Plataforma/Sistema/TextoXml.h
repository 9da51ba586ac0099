#pragma once

#include <QString>
#include <QStringView>

namespace Plataforma {

// The text without what XML 1.0 cannot hold: control characters other
// than tab and line ends, lone surrogate halves, U+FFFE and U+FFFF.
// Whatever the user typed or an old file held, what we write stays a
// well-formed document.
QString somenteCaracteresXml(QStringView texto);

} // namespace Plataforma
