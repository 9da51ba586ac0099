#pragma once

#include <QString>

namespace Plataforma {

// Whether the running process may create, replace and remove files in the
// folder `pasta`, as the system judges it for the process's effective user
// and groups (modes, access lists, read-only mounts). False when the folder
// is missing.
bool podeGravarNaPasta(const QString &pasta);

// The group that owns a file or folder.
struct GrupoDoArquivo {
    bool encontrado = false; // false: the file could not be looked at
    quint32 id = 0;
    QString nome;                  // the group's name, or its number when it has none
    bool processoEhMembro = false; // the effective or a supplementary group of this process
};
GrupoDoArquivo grupoDoArquivo(const QString &caminho);

} // namespace Plataforma
