#pragma once

#include <QString>

// Opens a web address in the user's default browser, handing it over as one
// argument, never through a shell. Only http and https addresses are handed
// over ("www.exemplo.com.br" without a scheme is taken as http): anything
// else (a file, ftp, javascript:, mailto:, ...) may come from a setting that
// any user of the shared folder can change, and is refused with a log line;
// the caller then tells the user, as for a browser that did not start. True
// when the desktop accepted the address.
bool Abre_com_Internet_Explorer(const QString &URL);

// Opens a file or folder of this computer that the program itself names (its
// help, its guide, the backup folder) in the desktop's viewer or file
// manager. True when the desktop accepted it.
bool Abre_Arquivo_da_Maquina(const QString &caminho);
