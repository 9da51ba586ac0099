/*
 * Holds the combined-report switch as text and tests it.
 */
#include "Principal/LaudoConjugado.h"

QString Conjugar_Mamografia_Ativo = QStringLiteral("false");

bool Laudo_Conjugado_Ativo() {
    return Conjugar_Mamografia_Ativo == QLatin1String("true");
}
