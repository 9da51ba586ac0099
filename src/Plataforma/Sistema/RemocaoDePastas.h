#pragma once

#include <QString>

namespace Plataforma {

// Removes the folder `pasta`. Without `comConteudo` only an empty folder is
// removed. With it, every entry is removed first, depth first, stopping at
// the first failure (what could not be removed stays).
// Symbolic links are never followed: a link, wherever it points, is removed
// as an entry, and a `pasta` that is itself a link is removed as a link.
// The walk works on open folder handles, so a folder swapped for a link
// while it runs cannot lead it elsewhere. True when `pasta` was removed.
bool removePasta(const QString &pasta, bool comConteudo);

} // namespace Plataforma
