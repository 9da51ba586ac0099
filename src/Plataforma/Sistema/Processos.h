#pragma once

#include <QString>
#include <QStringList>

namespace Plataforma {

// argv[0] of every running process that shows one (kernel threads and
// zombies show none).
QStringList imagensDosProcessos();

// A process is known by the image name it was started with: `argumentoZero`
// matches `nome` when its base name, or the whole of it, equals `nome`, both
// without a ".exe" ending and with the letters 'a' to 'z' folded to upper case.
bool imagemConfere(const QString &argumentoZero, const QString &nome);

// True when some running process's image name matches `nome`; false also
// when the process list cannot be read.
bool processoExiste(const QString &nome);

} // namespace Plataforma
