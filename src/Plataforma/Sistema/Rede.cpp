/*
 * Decides from local data alone whether a network lies beyond this machine and whether a host name
 * means the machine itself. The deciding functions work on text handed to them; thin wrappers
 * fetch that text from the kernel's routing tables, the hosts file and gethostname. A host name is
 * tried first as "localhost" or a literal loopback address, then in the hosts file, then as the
 * machine's own name.
 */
#include "Plataforma/Sistema/Rede.h"

#include <QFile>
#include <QList>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <unistd.h>

#include <climits>

namespace Plataforma {

namespace {

QByteArray leTabela(const char *caminho) {
    QFile tabela(QString::fromLatin1(caminho));
    if (!tabela.open(QIODevice::ReadOnly))
        return {};
    // Files under /proc report a size of 0, so the read is bounded by a fixed 1 MiB instead. A
    // table that cannot be opened counts as one without routes.
    return tabela.read(1 << 20);
}

bool interfaceDeFora(const QByteArray &interface) {
    return !interface.isEmpty() && interface != "lo";
}

// A host name as written in an address, without the final dot a fully
// qualified name may carry.
QString semPontoFinal(QString nome) {
    if (nome.endsWith(QLatin1Char('.')))
        nome.chop(1);
    return nome;
}

// The addresses `hosts` gives `nome`, in their order.
QStringList enderecosNoArquivoDeNomes(const QString &nome, const QByteArray &hosts) {
    QStringList enderecos;
    // The line is a copy, so cutting off its comment leaves `hosts` untouched.
    for (QByteArray linha : hosts.split('\n')) {
        if (const qsizetype comentario = linha.indexOf('#'); comentario >= 0)
            linha.truncate(comentario);
        // simplified() turns tabs and runs of blanks into single spaces. Field 0 is the address,
        // so the names start at 1.
        const QList<QByteArray> campos = linha.simplified().split(' ');
        for (qsizetype i = 1; i < campos.size(); ++i)
            if (semPontoFinal(QString::fromUtf8(campos.at(i))).compare(nome, Qt::CaseInsensitive) == 0) {
                enderecos << QString::fromLatin1(campos.first());
                // A line that repeats the name still adds its address once.
                break;
            }
    }
    return enderecos;
}

// An address of the loopback interface: 127.0.0.0/8, ::1 (or 127.x.x.x
// written as IPv6).
bool ehDeLoopback(const QString &endereco) {
    const QByteArray texto = endereco.toLatin1();
    in_addr v4{};
    if (::inet_pton(AF_INET, texto.constData(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, texto.constData(), &v6) != 1)
        return false;
    return IN6_IS_ADDR_LOOPBACK(&v6) || (IN6_IS_ADDR_V4MAPPED(&v6) && v6.s6_addr[12] == 127);
}

// True for an empty list as well, so the caller must test for that first.
bool todosDeLoopback(const QStringList &enderecos) {
    for (const QString &endereco : enderecos)
        if (!ehDeLoopback(endereco))
            return false;
    return true;
}

QString nomeDestaMaquina() {
    char nome[HOST_NAME_MAX + 1] = {};
    // One byte is held back from a zeroed array, so the name stays terminated even when it is cut
    // short.
    if (::gethostname(nome, sizeof nome - 1) != 0)
        return {};
    return QString::fromLocal8Bit(nome);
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
        // A route line has ten fields; the blank piece after the last newline has fewer and is
        // passed over.
        if (campos.size() >= 10 && interfaceDeFora(campos.last()))
            return true;
    }
    return false;
}

std::optional<QStringList> enderecosDestaMaquina(const QString &nome, const QByteArray &hosts,
                                                 const QString &nomeDaMaquina) {
    const QString host = semPontoFinal(nome);
    if (host.isEmpty())
        return std::nullopt;
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 || ehDeLoopback(host))
        return QStringList();
    const QStringList enderecos = enderecosNoArquivoDeNomes(host, hosts);
    const bool loopback = !enderecos.isEmpty() && todosDeLoopback(enderecos);
    if (loopback)
        return enderecos;
    // A name listed with some address outside loopback ends here as another computer, unless it is
    // this machine's own name.
    if (nomeDaMaquina.isEmpty() || host.compare(semPontoFinal(nomeDaMaquina), Qt::CaseInsensitive) != 0)
        return std::nullopt;
    if (enderecos.isEmpty())
        return QStringList{QStringLiteral("127.0.0.1"), QStringLiteral("::1")};
    // The machine's own name, but the hosts file also gives it an address outside loopback: still
    // this computer, with no loopback address to offer.
    return QStringList();
}

std::optional<QStringList> enderecosDestaMaquina(const QString &nome, const QString &arquivoDeNomes) {
    QFile arquivo(arquivoDeNomes);
    // An unreadable hosts file acts as an empty one; "localhost", loopback addresses and the
    // machine's own name are still recognised.
    const QByteArray hosts = arquivo.open(QIODevice::ReadOnly) ? arquivo.read(1 << 20) : QByteArray();
    return enderecosDestaMaquina(nome, hosts, nomeDestaMaquina());
}

bool haRedeAlemDestaMaquina() {
    return haRotaAlemDestaMaquina(leTabela("/proc/net/route"), leTabela("/proc/net/ipv6_route"));
}

} // namespace Plataforma
