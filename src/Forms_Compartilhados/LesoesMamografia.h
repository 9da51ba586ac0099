#pragma once

#include <QString>

class LaudoMamografiaEmCurso;

// The sections of the mammography report that describe focal findings, which
// decide most of the grade. Each appends to the slot of its own paragraph;
// the conclusion items go to the conclusion entry of their paragraph. Every
// text the physician typed or picked goes in escaped; a measure that is no
// number stops the report (ErroDeMedidaDoLaudo, naming the field).

// "assimetrias_focais".
void Descreve_Assimetria_Focal(LaudoMamografiaEmCurso &laudo);
// "calcificações": each checked kind, then the absence of suspicious
// microcalcifications unless irregular or pleomorphic ones are described.
void Descreve_Calcificacoes(LaudoMamografiaEmCurso &laudo);
// "linfonodo_intramamário".
void Descreve_Linfonodo_Intramamario(LaudoMamografiaEmCurso &laudo);
// "nódulos": one, two or multiple nodules, with their laterality
// (Lateralidade_dos_Nodulos).
void Descreve_Nodulos(LaudoMamografiaEmCurso &laudo);
// "nódulos": no nodule and no intramammary lymph node described.
void Descreve_Ausencia_de_Nodulos(LaudoMamografiaEmCurso &laudo);
// "linfonodos_axilares".
void Descreve_Axilas(LaudoMamografiaEmCurso &laudo);

// Conclusion items: focal asymmetry, grouped microcalcifications, nodules,
// axillary lymphadenopathy (which makes the grade "suspeito" again).
void Conclui_Assimetria_Focal(LaudoMamografiaEmCurso &laudo);
void Conclui_Microcalcificacoes(LaudoMamografiaEmCurso &laudo);
void Conclui_Nodulos(LaudoMamografiaEmCurso &laudo);
void Conclui_Linfonodomegalias(LaudoMamografiaEmCurso &laudo);

// Updates the nodules' laterality with the side of one more nodule
// ("direita" or "esquerda"): " à direita.", " à esquerda." or, once both
// sides stand, " bilaterais.". Any other side text leaves it as it is.
void Atualiza_Lateralidade_dos_Nodulos(QString &lateralidade, const QString &Lado);
