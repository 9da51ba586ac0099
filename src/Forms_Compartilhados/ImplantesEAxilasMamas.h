#pragma once

#include <QString>

#include <functional>

class LaudoMamasEmCurso;

// The later paragraphs of the breast ultrasound report and their conclusion
// items: implants (slot "implantes"); normal retroareolar regions, ductal
// ectasias and gynecomastia (slot "espaços_retroareolares"); muscle planes
// and axillae (slot "axilas"). Any gynecomastia choice but "não citar" makes
// it a male-breast report: no implants, no parenchymal pattern, no normal
// retroareolar sentence.

// The question that confirms a male patient before the gynecomastia section
// is written.
extern const QString Pergunta_de_Mama_Masculina;

// The intact-implant sentence, then one sentence of the abnormal findings
// (folds, ruptures, heterogeneous content), female report only.
void Descreve_Implantes(LaudoMamasEmCurso &laudo);

// "Regiões retroareolares sem alterações." only in a female report with
// ConfigMamasCitarRegRetroareolares, no mastectomy, no ectasia and no
// described lesion whose site is the retroareolar region.
void Descreve_Regioes_Retroareolares_Normais(LaudoMamasEmCurso &laudo);

// The ectasia sentence of the checked button (male and female reports).
void Descreve_Ectasias_Ductais(LaudoMamasEmCurso &laudo);

// When a gynecomastia choice other than "não citar" is checked, asks
// `confirmaMamaMasculina` (which shows Pergunta_de_Mama_Masculina) and, on a
// yes, writes its sentence. False when the answer was not yes: the report
// must end there.
bool Descreve_Ginecomastia(LaudoMamasEmCurso &laudo, const std::function<bool()> &confirmaMamaMasculina);

// The muscle planes, then the axillae.
void Descreve_Planos_Musculares_e_Axilas(LaudoMamasEmCurso &laudo);

// Conclusion items: ductal ectasias and gynecomastia (slot
// "espaços_retroareolares"), then the implant items (slot "implantes").
void Conclui_Ectasias_Ductais(LaudoMamasEmCurso &laudo);
void Conclui_Ginecomastia(LaudoMamasEmCurso &laudo);
void Conclui_Implantes(LaudoMamasEmCurso &laudo);
