#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Plataforma {

// The text of a file written by this program or on Windows: UTF-8 with or
// without a byte order mark, UTF-16 with a byte order mark; a line that is not
// valid UTF-8 is read as Windows-1252 (so a Windows file edited later with a
// UTF-8 editor still reads right, line by line).
QString decodificaTexto(const QByteArray &bytes);

// The whole file decoded as above; nothing when it cannot be read (missing,
// a folder, no permission), with the reason in `erro`.
std::optional<QString> leTextoDeArquivo(const QString &caminho, QString *erro = nullptr);

// Replaces `caminho` by `dados` through a temporary file in the same folder
// renamed over it: a failed write leaves the previous file as it was. The
// permissions of an existing file are kept. False, with the reason in `erro`,
// when nothing was written.
bool gravaAtomicamente(const QString &caminho, const QByteArray &dados, QString *erro = nullptr);

} // namespace Plataforma
