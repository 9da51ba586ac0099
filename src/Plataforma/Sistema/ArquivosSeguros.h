#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

#include <sys/types.h>

// File operations for a process that runs as root on files in a folder that
// other users may write (the shared configuration folder): a name there may
// be replaced at any moment by a symbolic link or by another file, so nothing
// here follows a link in the last part of a path, and what is checked is
// what is used.
namespace Plataforma {

// True when `caminho` names an entry of any kind, a dangling link included.
bool existeEntrada(const QString &caminho);

// The bytes of a regular file; nothing, with the reason in `erro`, for a
// link, a device, a pipe, a file that cannot be read, or one larger than
// `maior` bytes (when `maior` is not negative).
std::optional<QByteArray> leSemSeguirLigacoes(const QString &caminho, QString *erro = nullptr,
                                              qint64 maior = -1);

enum class ResultadoDaCopia {
    Copiado,
    EmUso,  // a writer holds its exclusive lock on the file (still being written)
    Falhou, // not a regular file, a link, unreadable, or the copy could not be written
};

// Copies the regular file `origem` to `destino`, which must not exist yet and
// is created with mode 0600. The source is read under a shared lock: while
// a writer holds its exclusive lock, nothing is copied. A source larger than
// `maior` bytes (when `maior` is not negative) is not copied (Falhou).
ResultadoDaCopia copiaSemSeguirLigacoes(const QString &origem, const QString &destino,
                                        QString *erro = nullptr, qint64 maior = -1);

// Replaces `caminho` by a new file with `dados` and mode `modo`, written
// under a temporary name in the same folder and renamed over it: a link
// under that name is replaced, never written through.
bool gravaSemSeguirLigacoes(const QString &caminho, const QByteArray &dados, mode_t modo,
                            QString *erro = nullptr);

// A fresh folder only this process's user can enter, made inside `base`.
// `base` is created (mode 0700) when missing; it must be a real folder of
// this user, and is closed to everyone else when it is not yet. Empty, with
// the reason in `erro`, when that cannot be had.
QString criaPastaPrivada(const QString &base, const QString &prefixo, QString *erro = nullptr);

// A file that only the administrator can have written: a regular file (its
// links resolved) owned by root or by this process's user, writable by no
// group and no other user, in a folder of which the same holds. False, with
// the reason in `motivo`, otherwise.
bool arquivoProtegido(const QString &caminho, QString *motivo = nullptr);

} // namespace Plataforma
