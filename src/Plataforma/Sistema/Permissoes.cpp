#include "Plataforma/Sistema/Permissoes.h"

#include "Plataforma/Sistema/Administrador.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace Plataforma {

bool podeGravarNaPasta(const QString &pasta) {
    // Writing a name in a folder takes the right to write it and to search it.
    return ::faccessat(AT_FDCWD, QFile::encodeName(pasta).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

GrupoDoArquivo grupoDoArquivo(const QString &caminho) {
    GrupoDoArquivo grupo;
    struct stat estado {};
    if (::stat(QFile::encodeName(caminho).constData(), &estado) != 0)
        return grupo;
    grupo.encontrado = true;
    grupo.id = quint32(estado.st_gid);
    grupo.nome = QString::number(grupo.id);
    long tamanho = ::sysconf(_SC_GETGR_R_SIZE_MAX);
    if (tamanho <= 0)
        tamanho = 16384;
    std::vector<char> memoria(static_cast<size_t>(tamanho));
    group registro{};
    group *resultado = nullptr;
    // Large groups need a larger buffer than the system suggests.
    while (::getgrgid_r(estado.st_gid, &registro, memoria.data(), memoria.size(), &resultado) == ERANGE &&
           memoria.size() < (1u << 24))
        memoria.resize(memoria.size() * 2);
    if (resultado && resultado->gr_name)
        grupo.nome = QString::fromLocal8Bit(resultado->gr_name);
    grupo.processoEhMembro = gruposDoProcesso().contains(grupo.id);
    return grupo;
}

} // namespace Plataforma
