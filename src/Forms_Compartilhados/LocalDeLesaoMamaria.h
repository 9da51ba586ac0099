#pragma once

#include <QString>

#include <optional>

// Where a focal lesion of the breast ultrasound form lies, in the words of
// the report: from the text of its site box (a quadrant, a clock hour, the
// retroareolar region, or whatever the physician typed) and the text of its
// side box ("direita" or "esquerda"). Letter case counts in every comparison.

// The quadrant of a clock hour on that side, then the side and the hour:
// "às 2 horas da mama" and "esquerda" give "no quadrante súpero-lateral da
// mama esquerda às 2 horas " (with its trailing blank). The left breast is the
// mirror image of the right; any side but exactly "esquerda" is the right.
// "na região retroareolar da mama" gives the site, a blank and the side. Any
// other site gives no value.
std::optional<QString> Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(const QString &Local,
                                                                                         const QString &Lado);

// The location phrase of a lesion in the topography mode `Topografia` (the
// setting "ReferirTopografiaUS_de_Mamas"). In "quadrantes+horas" a clock hour
// becomes its quadrant, side and hour (above; the phrase may end with a
// blank, which the sentences trim); every other site, in every mode, is the
// site, one blank and the side, so a site the physician typed keeps its own
// words. The site and side are read without blanks at their ends.
QString Descricao_do_Local_de_Lesao_Mamaria(const QString &Local, const QString &Lado,
                                            const QString &Topografia);
// The same in the mode of the current settings.
QString Descricao_do_Local_de_Lesao_Mamaria(const QString &Local, const QString &Lado);

// `Texto` with the quadrant names respelled: "súpero-lateral" becomes
// "superolateral", "súpero-medial" "superomedial", "ínfero-lateral"
// "inferolateral" and "ínfero-medial" "inferomedial", each wherever it stands
// (letter case counting, so a capitalised spelling stays).
QString Refina_Grafia_dos_Quadrantes(const QString &Texto);

// When the setting "MamasUsarSuperoLateral" is exactly "true", respells the
// quadrant names in the whole report being built (rtf_string).
void Refinar_Laudo_Mamas();
