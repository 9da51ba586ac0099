#pragma once

#include <QString>

#include <functional>

// Opens a web address in the user's default browser, handing it over as one
// argument, never through a shell. Only http and https addresses are handed
// over ("www.exemplo.com.br" without a scheme is taken as http): anything
// else (a file, ftp, javascript:, mailto:, ...) may come from a setting that
// any user of the shared folder can change, and is refused with a log line;
// the caller then tells the user, as for a browser that did not start. True
// when the desktop accepted the address.
bool Abre_com_Internet_Explorer(const QString &URL);

// Opens a file or folder of this computer that the program itself names (its
// help, its guide, the backup folder) with the desktop's opener (xdg-open,
// given the path as its one argument, never through a shell). The opener's
// end is awaited without holding the window: when there is no opener, the
// path is not absolute, or the opener ends with an error (nothing on this
// desktop opens that kind of file), `falhou` runs on the main thread, once.
// An opener that keeps running (one that waits for the viewer it started)
// has opened it.
void Abre_Arquivo_da_Maquina(const QString &caminho, std::function<void()> falhou);

// Shows a file or folder of this computer (Abre_Arquivo_da_Maquina); when it
// cannot be shown, the warning `titulo`, a line saying why (`ausente` when
// it is missing, `semVisualizador` when nothing opened it) and its full
// path, so that the user can open it by hand. `existe` tells whether it is
// there.
void Exibe_Arquivo_da_Maquina(const QString &caminho, bool existe, const QString &titulo,
                              const QString &ausente, const QString &semVisualizador);
