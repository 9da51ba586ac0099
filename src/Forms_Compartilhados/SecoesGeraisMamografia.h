#pragma once

class LaudoMamografiaEmCurso;

// The sections of the mammography report that describe the exam and the
// breast in general. Each appends to the slot of its own paragraph and may
// raise the grade; the conclusion items go to the conclusion entry of their
// paragraph. Every text the physician typed or picked goes in escaped.

// "motivo_do_exame": the subtitle (when a reason is checked and the setting
// asks for it), the age, the checked reasons, each on its own line.
void Descreve_Motivo_do_Exame(LaudoMamografiaEmCurso &laudo);
// "técnica_do_exame": subtitle, basic views, additional views of each side,
// Eklund's manoeuvre.
void Descreve_Tecnica(LaudoMamografiaEmCurso &laudo);
// "subtítulo_da_descrição_do_laudo": the description subtitle, in every
// report (unless the phrase is empty).
void Descreve_Subtitulo_da_Descricao(LaudoMamografiaEmCurso &laudo);
// "pele_e_subcutâneo": normal skin, thickening, radiopaque marker.
void Descreve_Pele_e_Subcutaneo(LaudoMamografiaEmCurso &laudo);
// "implantes": implants and extracapsular silicone.
void Descreve_Implantes(LaudoMamografiaEmCurso &laudo);
// "cirurgias": mastectomy, quadrantectomy, scar, mammoplasty.
void Descreve_Cirurgias(LaudoMamografiaEmCurso &laudo);
// "padrão_de_substituição_adiposa": fibroglandular or fatty parenchyma.
void Descreve_Padrao_do_Parenquima(LaudoMamografiaEmCurso &laudo);
// "comparação_com_exame_anterior": the comparison with a previous exam.
void Descreve_Comparacao(LaudoMamografiaEmCurso &laudo);
// "correlação_com_ultrassonografia": only in a combined report.
void Descreve_Correlacao_com_Ultrassonografia(LaudoMamografiaEmCurso &laudo);

// Conclusion items: the breast density (when the setting cites it), the
// surgeries, the implant rupture.
void Conclui_Densidade(LaudoMamografiaEmCurso &laudo);
void Conclui_Cirurgias(LaudoMamografiaEmCurso &laudo);
void Conclui_Rotura_de_Implante(LaudoMamografiaEmCurso &laudo);
