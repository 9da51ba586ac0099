/*
 * Answers questions about the host from separate sources: Qt's standard locations, fixed paths, an
 * environment variable, the password database and a kernel clock. The functions share no state and
 * need no order of calls.
 */
#include "Plataforma/Sistema/PastasDoSistema.h"

#include <QStandardPaths>

#include <pwd.h>
#include <time.h>
#include <unistd.h>

#include <vector>

namespace Plataforma {

static QString semBarraFinal(QString caminho) {
    // Stops at one character, so the root "/" survives, while "/opt//" becomes "/opt".
    while (caminho.size() > 1 && caminho.endsWith(QLatin1Char('/')))
        caminho.chop(1);
    return caminho;
}

QString caminhoDaPastaEspecial(PastaEspecial pasta) {
    switch (pasta) {
    case PastaEspecial::AreaDeTrabalho:
        return semBarraFinal(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    case PastaEspecial::DadosComunsDeAplicativos:
        return QStringLiteral("/var/lib");
    case PastaEspecial::ArquivosDeProgramas: {
        const QString outra = qEnvironmentVariable("NORV_ZA_PROGRAM_FILES_DIR");
        return outra.isEmpty() ? QStringLiteral("/opt") : semBarraFinal(outra);
    }
    case PastaEspecial::DocumentosPublicos:
        return semBarraFinal(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    }
    return {};
}

QString nomeDoUsuario() {
    // sysconf gives -1 when the system sets no limit, hence the fallback size.
    long tamanho = sysconf(_SC_GETPW_R_SIZE_MAX);
    if (tamanho <= 0)
        tamanho = 16384;
    std::vector<char> memoria(static_cast<size_t>(tamanho));
    passwd registro{};
    passwd *resultado = nullptr;
    // A user without an entry yields 0 with a null result, so both are tested. The name points
    // into `memoria` and must be copied before returning.
    if (getpwuid_r(geteuid(), &registro, memoria.data(), memoria.size(), &resultado) != 0 || !resultado ||
        !resultado->pw_name)
        return {};
    return QString::fromLocal8Bit(resultado->pw_name);
}

quint32 contadorDeMilissegundos() {
    timespec agora{};
    clock_gettime(CLOCK_BOOTTIME, &agora);
    const quint64 ms = quint64(agora.tv_sec) * 1000u + quint64(agora.tv_nsec) / 1000000u;
    // Keeps the low 32 bits, so the count starts again from 0 after 4294967296 ms, about 49.7
    // days.
    return static_cast<quint32>(ms);
}

} // namespace Plataforma
