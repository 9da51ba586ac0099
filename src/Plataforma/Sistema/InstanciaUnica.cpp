/*
 * Holds a file lock for as long as the object lives: the constructor opens the file and takes the
 * lock without waiting, and the destructor closes the descriptor. arquivoDoUsuario only builds a
 * path for a caller to hand to the constructor. The state starts as Indisponivel, so failing paths
 * set nothing but the reason.
 */
#include "Plataforma/Sistema/InstanciaUnica.h"

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QCryptographicHash>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Plataforma {

QString InstanciaUnica::arquivoDoUsuario(const QString &programa, const QString &nome, const QString &escopo,
                                         QString *erro) {
    const QString pasta = pastaDoUsuario(programa, erro);
    if (pasta.isEmpty())
        return {};
    const QByteArray resumo = QCryptographicHash::hash(escopo.toUtf8(), QCryptographicHash::Sha256).toHex();
    return pasta + nome + QLatin1Char('-') + QString::fromLatin1(resumo.left(16)) + QStringLiteral(".lock");
}

InstanciaUnica::InstanciaUnica(const QString &arquivo) {
    if (arquivo.isEmpty()) {
        erro_ = QStringLiteral("nenhum arquivo de trava");
        return;
    }
    const QByteArray nome = QFile::encodeName(arquivo);
    fd_ = ::open(nome.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    // flock works on a read-only descriptor too, so a file this process may not write can still be
    // locked.
    if (fd_ < 0)
        fd_ = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); // made by another
    if (fd_ < 0) {
        erro_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        estado_ = Estado::Obtida;
        return;
    }
    // A taken lock is no error, so erro_ stays empty.
    if (errno == EWOULDBLOCK) {
        estado_ = Estado::EmUso;
    } else {
        erro_ = QString::fromLocal8Bit(std::strerror(errno));
    }
    ::close(fd_);
    fd_ = -1;
}

InstanciaUnica::~InstanciaUnica() {
    if (fd_ >= 0)
        ::close(fd_); // releases the lock
}

} // namespace Plataforma
