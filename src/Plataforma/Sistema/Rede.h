#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace Plataforma {

// Whether this computer is on any network beyond itself: a route through an
// interface other than the loopback one, IPv4 or IPv6. Without one no name
// can be looked up and no server reached, and a request says so instead of
// blaming the address. Read from the kernel's routing tables, no packet
// sent.
bool haRedeAlemDestaMaquina();

// The same from the text of /proc/net/route and /proc/net/ipv6_route.
bool haRotaAlemDestaMaquina(const QByteArray &rotasIpv4, const QByteArray &rotasIpv6);

// Whether the host `nome` is this computer itself, reached without any
// network: "localhost", a loopback address, the computer's own name
// (`nomeDaMaquina`, as gethostname gives it) or a name that `hosts` (the
// text of /etc/hosts) gives loopback addresses only (127.0.0.0/8, ::1).
// Nothing when it is another computer; else the loopback addresses to reach
// it by (empty: the name needs none, or /etc/hosts gives it others too). The
// computer's own name without a line of its own is 127.0.0.1 and ::1.
std::optional<QStringList> enderecosDestaMaquina(const QString &nome, const QByteArray &hosts,
                                                 const QString &nomeDaMaquina);

// The same with this computer's name and hosts file `arquivoDeNomes`.
std::optional<QStringList>
enderecosDestaMaquina(const QString &nome, const QString &arquivoDeNomes = QStringLiteral("/etc/hosts"));

} // namespace Plataforma
