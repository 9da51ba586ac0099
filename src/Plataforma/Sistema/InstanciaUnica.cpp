#include "Plataforma/Sistema/InstanciaUnica.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Plataforma {

InstanciaUnica::InstanciaUnica(const QString &arquivo) {
    const QByteArray nome = QFile::encodeName(arquivo);
    // Group-writable like the rest of the shared folder, so that whoever
    // runs the program next can open the same file.
    fd_ = ::open(nome.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0664);
    if (fd_ < 0)
        fd_ = ::open(nome.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC); // another user's file
    if (fd_ < 0) {
        erro_ = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
        estado_ = Estado::Obtida;
        return;
    }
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
