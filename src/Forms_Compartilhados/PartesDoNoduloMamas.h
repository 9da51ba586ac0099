#pragma once

#include <QString>

struct FrasesDoLaudoMamas;
struct NoduloMamas;

// The pieces of one solid nodule's description that its own sentence and the
// nodule lists share. `numero` (1 to 6) names the nodule's fields when a
// measure cannot be read (ErroDeMedidaDoLaudo).

// Whether a nodule is called "imagem nodular" (feminine) instead of
// "nódulo": the setting MamaReferirImagemNodular.
bool Nodulo_como_Imagem_Nodular();

// The echogenicity as the form shows it, in the feminine ("gênico" becomes
// "gênica") when the nodule is an "imagem nodular". Plain text, not RTF.
QString Ecogenicidade_do_Nodulo(const QString &ecogenicidade);

// The nodule's location phrase without blanks at its ends ("no quadrante
// súpero-lateral da mama direita às 10 horas"). Plain text, not RTF.
QString Local_do_Nodulo(const NoduloMamas &nodulo);

// The three measures in centimetres: "1,0 x 0,8 x 0,6".
QString Medidas_do_Nodulo(const NoduloMamas &nodulo, int numero);

// What follows the measures' "cm.", each when its box is checked: the
// distances to the nipple and to the skin, the acoustic effect, then the two
// pseudonodule remarks of the phrase bank as they stand (no blank before
// them: the report's spacing adjustment puts one after the full stop).
QString Complementos_do_Nodulo(const NoduloMamas &nodulo, int numero, const FrasesDoLaudoMamas &frases);
