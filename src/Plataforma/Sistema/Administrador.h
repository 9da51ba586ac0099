#pragma once

#include <QList>

namespace Plataforma {

// Administrators are root and the members of the groups "sudo" and "wheel".
// Membership is that of the running process (its effective and supplementary
// groups), as a logged-in session sees it.
bool usuarioEhAdministrador();

// The groups of the running process: its effective group and its
// supplementary groups.
QList<quint32> gruposDoProcesso();

// The rule itself, for given credentials.
bool credenciaisDeAdministrador(quint32 uidEfetivo, const QList<quint32> &gruposDoProcesso,
                                const QList<quint32> &gruposDeAdministradores);

} // namespace Plataforma
