#include "Plataforma/Sistema/Rede.h"

#include <QFile>
#include <QList>

namespace Plataforma {

namespace {

QByteArray leTabela(const char *caminho) {
    QFile tabela(QString::fromLatin1(caminho));
    if (!tabela.open(QIODevice::ReadOnly))
        return {};
    return tabela.read(1 << 20);
}

bool interfaceDeFora(const QByteArray &interface) {
    return !interface.isEmpty() && interface != "lo";
}

} // namespace

bool haRotaAlemDestaMaquina(const QByteArray &rotasIpv4, const QByteArray &rotasIpv6) {
    // IPv4: "Iface Destination Gateway ...", a title line first; only the
    // main table is listed (the loopback's routes are in another).
    const QList<QByteArray> linhas4 = rotasIpv4.split('\n');
    for (qsizetype i = 1; i < linhas4.size(); ++i)
        if (interfaceDeFora(linhas4.at(i).simplified().split(' ').value(0)))
            return true;
    // IPv6: every table, the interface last; the loopback's own and the
    // "unreachable" entries go through "lo".
    for (const QByteArray &linha : rotasIpv6.split('\n')) {
        const QList<QByteArray> campos = linha.simplified().split(' ');
        if (campos.size() >= 10 && interfaceDeFora(campos.last()))
            return true;
    }
    return false;
}

bool haRedeAlemDestaMaquina() {
    return haRotaAlemDestaMaquina(leTabela("/proc/net/route"), leTabela("/proc/net/ipv6_route"));
}

} // namespace Plataforma
