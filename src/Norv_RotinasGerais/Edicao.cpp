/*
 * Maps the edition identifier to its short code by exact comparison, letter case counting.
 */
#include "Norv_RotinasGerais/Edicao.h"

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"

QString Modalidade_da_Edicao(const QString &identificador) {
    if (identificador == QLatin1String("solvan_za"))
        return QStringLiteral("ZA");
    return {};
}

QString Modalidade() {
    return Modalidade_da_Edicao(Identificador_da_Edicao);
}
