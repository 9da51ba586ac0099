/*
 * Decides whether the running process has administrator rights. It looks up the ids of the
 * administrator groups in the system's group database, collects the groups of the process, and
 * compares the two lists with a rule that makes no system calls itself.
 */
#include "Plataforma/Sistema/Administrador.h"

#include <cerrno>
#include <grp.h>
#include <unistd.h>

#include <optional>
#include <vector>

namespace Plataforma {

namespace {

std::optional<quint32> idDoGrupo(const char *nome) {
    long tamanho = sysconf(_SC_GETGR_R_SIZE_MAX);
    // sysconf gives -1 when the system states no size, so a start value is needed.
    if (tamanho <= 0)
        tamanho = 16384;
    std::vector<char> memoria(static_cast<size_t>(tamanho));
    group registro{};
    group *resultado = nullptr;
    // Large groups need a larger buffer than the system suggests.
    while (getgrnam_r(nome, &registro, memoria.data(), memoria.size(), &resultado) == ERANGE &&
           memoria.size() < (1u << 24))
        memoria.resize(memoria.size() * 2);
    // A null result means no such group or a failed lookup; the caller skips the group in both
    // cases.
    if (!resultado)
        return std::nullopt;
    return quint32(resultado->gr_gid);
}

} // namespace

QList<quint32> gruposDoProcesso() {
    QList<quint32> grupos{quint32(getegid())};
    const int quantos = getgroups(0, nullptr);
    if (quantos > 0) {
        std::vector<gid_t> lista(static_cast<size_t>(quantos));
        const int lidos = getgroups(quantos, lista.data());
        // A failed second call returns -1, so the loop does not run and the effective group alone
        // remains.
        for (int i = 0; i < lidos; ++i)
            grupos.append(quint32(lista[size_t(i)]));
    }
    return grupos;
}

bool credenciaisDeAdministrador(quint32 uidEfetivo, const QList<quint32> &gruposDoProcesso,
                                const QList<quint32> &gruposDeAdministradores) {
    if (uidEfetivo == 0)
        return true;
    for (const quint32 grupo : gruposDoProcesso)
        if (gruposDeAdministradores.contains(grupo))
            return true;
    return false;
}

bool usuarioEhAdministrador() {
    QList<quint32> administradores;
    for (const char *nome : {"sudo", "wheel"})
        if (const auto id = idDoGrupo(nome))
            administradores.append(*id);
    return credenciaisDeAdministrador(quint32(geteuid()), gruposDoProcesso(), administradores);
}

} // namespace Plataforma
