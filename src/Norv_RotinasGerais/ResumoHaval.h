#pragma once

#include <QByteArray>

// HAVAL with 5 passes and a 256-bit digest, the hash that keyed the older
// credential encryption. The published algorithm pads the message with a
// single 0x01 byte; the library that wrote those credentials padded with 0x80
// instead, so its digests differ from the published ones. Both forms are
// kept: the published one proves the rounds, the other one reads old values.
enum class PreenchimentoHaval {
    Publicado,  // 0x01, as the algorithm's authors define it
    Compativel, // 0x80, as the older credentials were keyed
};

QByteArray Resumo_Haval_256_5(const QByteArray &dados, PreenchimentoHaval preenchimento);
