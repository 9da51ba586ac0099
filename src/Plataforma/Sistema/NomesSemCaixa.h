#pragma once

#include <QString>

namespace Plataforma {

// Files written on Windows may differ from our canonical names in letter case
// only ("Solvan_ZA_update.INI"). Returns the path of the entry of `pasta` whose
// name equals `nome` without regard to case (the exact name first), or
// pasta + "/" + nome when there is none, so the caller writes the canonical
// spelling. `pasta` may end with "/" or not.
QString localizaSemCaixa(const QString &pasta, const QString &nome);

// True when `pasta` holds an entry named `nome` without regard to case.
bool existeSemCaixa(const QString &pasta, const QString &nome);

} // namespace Plataforma
