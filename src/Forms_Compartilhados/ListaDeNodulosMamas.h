#pragma once

class LaudoMamasEmCurso;

// Two to six solid nodules: one heading with the number of nodules in words,
// then one item per nodule ("\par - " + location without the breast, its
// description and measures) grouped by breast. When every listed nodule has
// the same description (echogenicity, contours, orientation clause), that
// description leaves the items and stands once, in the plural, in the
// heading (PluralDosNodulos.h). Updates Lado_dos_Nodulos with each nodule's
// side. Appends to the slot "nódulos".
void Descreve_Lista_de_Nodulos(LaudoMamasEmCurso &laudo);
