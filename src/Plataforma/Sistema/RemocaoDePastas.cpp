/*
 * Deletes a folder, on request with all its contents, without leaving the tree through a symbolic
 * link. The path is examined first: a link is unlinked, anything else that is not a folder is
 * refused. The contents are then emptied recursively through open descriptors, and the folder
 * itself goes last, since rmdir takes only an empty one.
 */
#include "Plataforma/Sistema/RemocaoDePastas.h"

#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace Plataforma {

namespace {

// Empties the folder open as `fd` (which this call takes over).
bool esvaziaPasta(int fd) {
    // On success the stream owns `fd` and closedir closes it; only a failed call leaves it to be
    // closed here.
    DIR *pasta = fdopendir(fd);
    if (!pasta) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    // Only entries readdir has already returned are removed, which keeps
    // the reading of the folder well defined.
    while (ok) {
        // readdir returns null both at the end and on error, and only errno tells them apart, so
        // it is cleared before each call.
        errno = 0;
        const dirent *entrada = readdir(pasta);
        if (!entrada) {
            ok = errno == 0;
            break;
        }
        const char *nome = entrada->d_name;
        if (std::strcmp(nome, ".") == 0 || std::strcmp(nome, "..") == 0)
            continue;
        struct stat estado {};
        if (fstatat(dirfd(pasta), nome, &estado, AT_SYMLINK_NOFOLLOW) != 0) {
            ok = errno == ENOENT; // removed by someone else meanwhile
            continue;
        }
        if (S_ISDIR(estado.st_mode)) {
            const int sub = openat(dirfd(pasta), nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            // The order matters: the subfolder must be empty before it can be removed. If the
            // entry has become a link since it was examined, O_NOFOLLOW makes openat fail and the
            // walk stops.
            ok = sub >= 0 && esvaziaPasta(sub) && unlinkat(dirfd(pasta), nome, AT_REMOVEDIR) == 0;
        } else {
            ok = unlinkat(dirfd(pasta), nome, 0) == 0;
        }
    }
    closedir(pasta);
    return ok;
}

} // namespace

bool removePasta(const QString &pasta, bool comConteudo) {
    if (pasta.isEmpty())
        return false;
    QString semBarra = pasta;
    // With a trailing slash lstat would look at a link's target rather than the link. The root "/"
    // is kept.
    while (semBarra.size() > 1 && semBarra.endsWith(QLatin1Char('/')))
        semBarra.chop(1);
    const QByteArray caminho = QFile::encodeName(semBarra);
    struct stat estado {};
    if (lstat(caminho.constData(), &estado) != 0)
        return false;
    if (S_ISLNK(estado.st_mode))
        return ::unlink(caminho.constData()) == 0;
    if (!S_ISDIR(estado.st_mode))
        return false;
    if (comConteudo) {
        const int fd = ::open(caminho.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // `fd` is not closed here, because esvaziaPasta closes it whether it succeeds or not.
        if (fd < 0 || !esvaziaPasta(fd))
            return false;
    }
    return ::rmdir(caminho.constData()) == 0;
}

} // namespace Plataforma
