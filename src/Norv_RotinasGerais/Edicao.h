#pragma once

#include <QString>

// The edition code of an edition identifier: "ZA" for "solvan_za" (this
// edition); empty for an identifier of no known edition. The configuration
// server, the central configuration and the help pages are told the code.
QString Modalidade_da_Edicao(const QString &identificador);

// The code of the running edition (from Identificador_da_Edicao).
QString Modalidade();
