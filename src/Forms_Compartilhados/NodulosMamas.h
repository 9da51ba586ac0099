#pragma once

class LaudoMamasEmCurso;

// The solid nodules of the breast ultrasound report, slot "nódulos".

// The absence of solid nodules when only cysts are described, the sentence
// of one nodule, of the multiple nodules or the lists of two to six, with
// Lado_dos_Nodulos. Measures through Medida_do_Laudo, typed texts through
// Texto_Digitado_em_RTF (TextoDoLaudo.h), sides through
// Atualiza_Lateralidade.
void Descreve_Nodulos(LaudoMamasEmCurso &laudo);

// The nodule item of the conclusion, when a nodule is described:
// ConclusaoPreferidaNoduloSolido (one) or ConclusaoPreferidaMultiplosNodulos
// (more, or the multiple nodules) without its final period, a blank and
// Lado_dos_Nodulos trimmed ("Nódulo na mama direita."); the exam becomes
// abnormal and " #nodulo_mamario" is collected. The settings keep their
// text.
void Conclui_Nodulos(LaudoMamasEmCurso &laudo);
