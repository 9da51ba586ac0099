#pragma once

#include <QString>

#include <array>

class QFile;

// The file version of `FileName` (an empty name: the running executable)
// formatted with `Fmt`, whose four conversions take major, minor, release and
// build; "%d.%d.%d.%d" gives "1.4.12.308". Empty when the file does not
// exist or carries no version block with its fixed information.
// Reads Windows executables' version resources and our own executables'
// version section alike.
QString Sto_GetFmtFileVersion(const QString &FileName, const QString &Fmt);
// The same for a file already open for reading (one of the shared folder,
// opened through the safe file layer).
QString Sto_GetFmtFileVersion(QFile &arquivo, const QString &Fmt);

// `Fmt` filled with the four numbers in order: conversions %d, %u, %x, %X
// (hexadecimal in upper case) with optional '-', width and ".precision"
// (minimum digits); "%%" is a '%'. A conversion beyond the fourth, or one it
// does not know, is written as it stands.
QString Formata_Numeros_de_Versao(const QString &Fmt, const std::array<quint16, 4> &numeros);
