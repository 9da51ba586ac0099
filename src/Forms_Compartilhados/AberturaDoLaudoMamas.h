#pragma once

class LaudoMamasEmCurso;

// The first paragraphs of the breast ultrasound report and the conclusion
// items of breast surgery. The exam reasons and the normal-tissue sentences
// are phrase-bank texts placed as they stand; the surgery sentences are the
// generator's own.

// Slot "motivo_do_exame": only while "Descrever Motivo do Exame" is checked;
// the subtitle (MamasIncluirSubtituloMotivoDoExame) when at least one reason
// is checked, then each checked reason's phrase with nothing before it (the
// phrases carry their own blanks and paragraph marks).
void Descreve_Motivo_do_Exame(LaudoMamasEmCurso &laudo);

// Slot "título_da_seção_corpo_do_laudo": the body section's title, when the
// phrase is not empty.
void Descreve_Titulo_do_Corpo_do_Laudo(LaudoMamasEmCurso &laudo);

// Slot "frase_inicial_padrão": the initial sentence when no surgery is
// checked; otherwise the absent breast after a mastectomy, the scar of a
// quadrantectomy, and the sentence of the remaining normal breast where the
// other side is not operated.
void Descreve_Frase_Inicial_e_Cirurgias(LaudoMamasEmCurso &laudo);

// Slot "pele_e_subcutâneo": the normal skin sentence when ConfigMamasCitarPele.
void Descreve_Pele_e_Subcutaneo(LaudoMamasEmCurso &laudo);

// Slot "padrão_de_substituição_adiposa": the sentence of the checked pattern,
// only in a female report (gynecomastia "não citar").
void Descreve_Padrao_do_Parenquima(LaudoMamasEmCurso &laudo);

// The conclusion items of a mastectomy (ConclusaoPreferidaMastectomia as it
// stands) and of a quadrantectomy, appended to the report itself, before
// every slot item; each makes the exam abnormal and adds its search tag.
void Conclui_Cirurgias(LaudoMamasEmCurso &laudo);
