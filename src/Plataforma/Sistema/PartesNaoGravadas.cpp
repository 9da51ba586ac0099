#include "Plataforma/Sistema/PartesNaoGravadas.h"

#include <array>

#include <linux/fiemap.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace Plataforma {

namespace {

// A hole before the end, as the file system tells it: the kernels of Debian
// 12 and later also count the unwritten blocks of ext4, XFS, btrfs and
// tmpfs as holes (unless their data waits in memory to be written).
bool temBuraco(int fd, qint64 tamanho) {
    const off_t buraco = ::lseek(fd, 0, SEEK_HOLE);
    ::lseek(fd, 0, SEEK_SET);
    return buraco >= 0 && buraco < tamanho;
}

// What the file's extent map says, the data waiting in memory written
// first (so that what is being written counts as written): a range mapped
// to no block, or blocks marked unwritten. False when the file system keeps
// no such map (then the hole test alone decides).
bool mapaTemPartesNaoGravadas(int fd, qint64 tamanho) {
    constexpr unsigned Extensoes = 64;
    // The map's header and room for its extents, as the kernel fills them.
    alignas(struct fiemap) std::array<char, sizeof(struct fiemap) + Extensoes * sizeof(struct fiemap_extent)>
        memoria{};
    auto *mapa = reinterpret_cast<struct fiemap *>(memoria.data());
    quint64 inicio = 0;
    for (;;) {
        memoria.fill(0);
        mapa->fm_start = inicio;
        mapa->fm_length = FIEMAP_MAX_OFFSET - inicio;
        mapa->fm_flags = FIEMAP_FLAG_SYNC;
        mapa->fm_extent_count = Extensoes;
        if (::ioctl(fd, FS_IOC_FIEMAP, mapa) != 0)
            return false;
        const unsigned n = mapa->fm_mapped_extents;
        if (n == 0)
            return inicio < quint64(tamanho); // nothing mapped from here to the end
        for (unsigned i = 0; i < n; ++i) {
            const struct fiemap_extent &extensao = mapa->fm_extents[i];
            if (extensao.fe_length == 0 || extensao.fe_logical >= quint64(tamanho))
                return false;
            if (extensao.fe_logical > inicio || (extensao.fe_flags & FIEMAP_EXTENT_UNWRITTEN) != 0)
                return true;
            inicio = extensao.fe_logical + extensao.fe_length;
            if (inicio >= quint64(tamanho))
                return false;
            if ((extensao.fe_flags & FIEMAP_EXTENT_LAST) != 0)
                return true; // the last extent ends before the file does
        }
    }
}

} // namespace

bool temPartesNaoGravadas(int fd, qint64 tamanho) {
    return tamanho > 0 && (temBuraco(fd, tamanho) || mapaTemPartesNaoGravadas(fd, tamanho));
}

} // namespace Plataforma
