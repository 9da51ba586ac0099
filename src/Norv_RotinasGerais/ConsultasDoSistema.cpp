/*
 * Answers questions about the machine: where special folders are, whether the user is an
 * administrator, whether a process runs and which IPv4 address to show. Folder, administrator and
 * process queries go to the platform layer, while addresses come from Qt. The address query first
 * copies the interfaces into plain records and then chooses among them, so the choice can be
 * exercised without real network hardware.
 */
#include "Norv_RotinasGerais/ConsultasDoSistema.h"

#include "Plataforma/Sistema/Administrador.h"
#include "Plataforma/Sistema/PastasDoSistema.h"
#include "Plataforma/Sistema/Processos.h"

#include <QFileInfo>
#include <QNetworkInterface>

#include <optional>

namespace {

// Only these four folder numbers are known; for another one the lookups below return an empty
// string.
std::optional<Plataforma::PastaEspecial> pastaDoNumero(int CSIDL) {
    switch (CSIDL) {
    case CSIDL_DESKTOP:
        return Plataforma::PastaEspecial::AreaDeTrabalho;
    case CSIDL_COMMON_APPDATA:
        return Plataforma::PastaEspecial::DadosComunsDeAplicativos;
    case CSIDL_PROGRAM_FILES:
        return Plataforma::PastaEspecial::ArquivosDeProgramas;
    case CSIDL_COMMON_DOCUMENTS:
        return Plataforma::PastaEspecial::DocumentosPublicos;
    default:
        return std::nullopt;
    }
}

const QString ErroAoObterIP = QStringLiteral("erro_ao_obter_IP");

// While empty, IsAdmin gives the system's answer; a value set through Norv_Testes replaces it
// until it is set to nullopt.
std::optional<bool> administradorDeTeste;

} // namespace

QString DescobrePastaDoSistemaComSHGetFolderPath(int CSIDL) {
    const auto pasta = pastaDoNumero(CSIDL);
    return pasta ? Plataforma::caminhoDaPastaEspecial(*pasta) : QString();
}

// Unlike the lookup above, gives the path only when the folder exists on disk.
QString DescobrePastaDoSistemaComSHGetSpecialFolderLocation(int CSIDL) {
    const QString caminho = DescobrePastaDoSistemaComSHGetFolderPath(CSIDL);
    return !caminho.isEmpty() && QFileInfo(caminho).isDir() ? caminho : QString();
}

// Falls back to the path of a folder that does not exist yet, so an empty result means that no
// path is known, not that the folder is missing.
QString DescobrePastaDoSistema(int CSIDL) {
    const QString existente = DescobrePastaDoSistemaComSHGetSpecialFolderLocation(CSIDL);
    return existente.isEmpty() ? DescobrePastaDoSistemaComSHGetFolderPath(CSIDL) : existente;
}

bool IsAdmin() {
    return administradorDeTeste.value_or(Plataforma::usuarioEhAdministrador());
}

void Norv_Testes::Define_Administrador(std::optional<bool> administrador) {
    administradorDeTeste = administrador;
}

bool processExists(const QString &ExeName) {
    return Plataforma::processoExiste(ExeName);
}

// Returns the first ordinary IPv4 address in list order, so the order of the interfaces matters. A
// self-assigned (link-local, 169.254) address is only remembered, and the first one is used when
// no interface offers better. The result is empty when neither kind is found.
QString Escolhe_Endereco_IP(const QList<InterfaceDeRede> &interfaces) {
    QString autoatribuido;
    for (const InterfaceDeRede &interface : interfaces) {
        if (!interface.ativa || interface.loopback)
            continue;
        for (const QHostAddress &endereco : interface.enderecos) {
            if (endereco.protocol() != QAbstractSocket::IPv4Protocol || endereco.isLoopback())
                continue;
            if (!endereco.isLinkLocal())
                return endereco.toString();
            if (autoatribuido.isEmpty())
                autoatribuido = endereco.toString();
        }
    }
    return autoatribuido;
}

QString Endereco_IP() {
    const QList<QNetworkInterface> lidas = QNetworkInterface::allInterfaces();
    if (lidas.isEmpty())
        return ErroAoObterIP; // not even the loopback interface: the query failed
    QList<InterfaceDeRede> interfaces;
    for (const QNetworkInterface &lida : lidas) {
        InterfaceDeRede interface;
        // Both flags are required: an interface that is enabled but not running, such as one with
        // its cable unplugged, does not count as active.
        interface.ativa = lida.flags().testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning);
        interface.loopback = lida.flags().testFlag(QNetworkInterface::IsLoopBack);
        for (const QNetworkAddressEntry &entrada : lida.addressEntries())
            interface.enderecos.append(entrada.ip());
        interfaces.append(interface);
    }
    return Escolhe_Endereco_IP(interfaces);
}
