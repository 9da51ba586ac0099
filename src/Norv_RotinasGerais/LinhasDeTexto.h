#pragma once

#include <QString>

// The last line of a text read line by line to its end, as a text reader
// reads a file: a final line break ends the last line rather than starting
// an empty one, so only an empty line after it makes the last line empty;
// an empty text gives "". The version file of the updates and the MD5 file
// of the installer are judged by their last line.
QString Ultima_Linha_do_Texto(QString texto);
