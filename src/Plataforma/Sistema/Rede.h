#pragma once

#include <QByteArray>

namespace Plataforma {

// Whether this computer is on any network beyond itself: a route through an
// interface other than the loopback one, IPv4 or IPv6. Without one no name
// can be looked up and no server reached, and a request says so instead of
// blaming the address. Read from the kernel's routing tables, no packet
// sent.
bool haRedeAlemDestaMaquina();

// The same from the text of /proc/net/route and /proc/net/ipv6_route.
bool haRotaAlemDestaMaquina(const QByteArray &rotasIpv4, const QByteArray &rotasIpv6);

} // namespace Plataforma
