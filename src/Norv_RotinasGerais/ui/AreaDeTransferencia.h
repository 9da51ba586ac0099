#pragma once

#include <QString>

// Puts a report on the clipboard in one step: `HTML` as text/html and `Text`
// as text/plain (an empty one is left out), replacing what was there.
// Throws ErroDoSistema when there is no clipboard (no GUI application).
void CopyHTMLToClipBoard(const QString &Text, const QString &HTML);
