#pragma once

#include <QtGlobal>

namespace Plataforma {

// Whether the open regular file `fd`, of `tamanho` bytes, has parts that
// were never written: holes (a sparse file), or blocks allocated without
// data (fallocate: "unwritten" extents, read back as zeros). Either costs
// its maker next to nothing, whatever the size. A file written whole, as a
// download is, has none. The file's offset is left at its start.
bool temPartesNaoGravadas(int fd, qint64 tamanho);

} // namespace Plataforma
