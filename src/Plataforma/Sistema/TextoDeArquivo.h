#pragma once

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Plataforma {

// The text of a file written by this program or on Windows: UTF-8 with or
// without a byte order mark, UTF-16 with a byte order mark; a line that is not
// valid UTF-8 is read as Windows-1252 (so a Windows file edited later with a
// UTF-8 editor still reads right, line by line).
QString decodificaTexto(const QByteArray &bytes);

// The whole file decoded as above, read through the safe file layer (a
// regular file of at most `limite` bytes, never through a link); nothing
// when it cannot be read (missing, a folder, no permission, too large), with
// the reason in `erro`.
std::optional<QString> leTextoDeArquivo(const QString &caminho, QString *erro = nullptr,
                                        qint64 limite = LimitePadraoDeLeitura);

// Replaces `caminho` by `dados` through a fresh file in the same folder
// renamed over it (gravaSemSeguirLigacoes): a failed write leaves the
// previous file as it was, and a link under the name is replaced, never
// written through. A regular file of this user keeps its permissions. False,
// with the reason in `erro`, when nothing was written.
bool gravaAtomicamente(const QString &caminho, const QByteArray &dados, QString *erro = nullptr);

} // namespace Plataforma
