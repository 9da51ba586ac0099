#pragma once

#include "Principal/ConfiguracaoCentral.h"

#include <QString>

#include <optional>

// Where an entry of a configuration package from a configuration server
// goes, relative to the configuration folder: "<name>.UPDATE" for a file of
// the central configuration (written under its canonical name) and
// "Mascaras/<template>.RTF.UPDATE" for a report template. Nothing for any
// other entry: another name, a path that climbs ("..") or starts at the root,
// a deeper folder, a name with control characters. Names are matched without
// regard to letter case; "\" separates folders as "/" does.
std::optional<QString> Destino_da_Entrada_do_Pacote(const QString &entrada);

// A folder entry of a package ("Mascaras/"): nothing to write, nothing refused.
bool Entrada_eh_Pasta_do_Pacote(const QString &entrada);
