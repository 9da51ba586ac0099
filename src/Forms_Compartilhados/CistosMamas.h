#pragma once

class LaudoMamasEmCurso;

// The cysts of the breast ultrasound report: the paragraph of slot "cistos"
// (multiple simple cysts, single and grouped cysts, the cluster of
// microcysts, with Lado_dos_Cistos) and the cyst items of the conclusion in
// the same slot. Measures through Medida_do_Laudo, typed sites through
// Texto_Digitado_em_RTF (TextoDoLaudo.h), sides through
// Atualiza_Lateralidade, each item's tag through LaudoMamasEmCurso::Achado.
void Descreve_Cistos(LaudoMamasEmCurso &laudo);
void Conclui_Cistos(LaudoMamasEmCurso &laudo);
