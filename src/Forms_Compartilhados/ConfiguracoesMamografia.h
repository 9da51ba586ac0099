#pragma once

#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"

#include <QString>

// The mammography exam's own settings: section "ConfiguracoesMamografia" of
// Solvan_ZA.ini, held while the program runs in process-wide texts named
// like their keys (the findings form reads them when it applies its
// settings, the generator at every report). Before the first reading each
// holds its default. Main thread only. Every switch is on only for exactly
// "true".

extern QString IncluirTituloMamografia; // = "true": write the report title
extern QString TituloMamografia;        // report title
extern QString
    ConclusaoPreferidaAusenciaDeSinaisSuspeitos;       // closing sentence, grades "insuspeito" and "benigno"
extern QString ConclusaoPreferidaImplantes_Mamografia; // kept and written; no report text uses it
extern QString ConclusaoPreferidaMastectomia_Mamografia;      // conclusion item, mastectomy
extern QString SaltarLinhasMamografia;                        // = "true": blank line between paragraphs
extern QString ConclusaoPreferidaNodulo;                      // conclusion item, one nodule
extern QString ConclusaoPreferidaAchadosRadiologicosBenignos; // first closing sentence, grade "benigno"
extern QString ConclusaoPreferidaMamasDensas;                 // density item, predominantly fibroglandular
extern QString ConclusaoPreferidaMamasLipossubstituidas; // density item, extensive fatty replacement (key
                                                         // "ConclusaoPreferidaMamasLipossubstituídas")
extern QString ConclusaoPreferidaMultiplosNodulos_Mamografia; // conclusion item, two or more nodules
extern QString ConclusaoPreferidaMamasDeAltaDensidade;        // normal exam with the density limitation cited
extern QString ConclusaoPreferidaMamografiaNormal;            // closing sentence, normal exam
extern QString MamografiaCitarPadraoDeDensidadeNaConclusao;   // = "true": density items in the conclusion
extern QString MamografiaNaoReferirMotivoDoExame;             // = "true": exam reason unchecked at start
extern QString MamografiaNaoReferirTecnica;                   // = "true": technique unchecked at start
extern QString MamografiaIncluirSubtituloMotivoDoExame;       // = "true": subtitle before the exam reason
extern QString MamografiaIncluirSubtituloTecnicaDoExame;      // = "true": subtitle before the technique
extern QString ConjugarMamografiasComUltrassom; // = "true": combined report checked at start and reset
extern QString SempreCitarPeleESubcutaneo;      // = "true": normal skin sentence
extern QString MamografiaUsarSuperoLateral;     // = "true": "superolateral" spelling in the report
extern QString Ordem_dos_Paragrafos_Mamografia; // '*'-separated order of the 19 paragraphs

// The paragraph separator the generator puts before each paragraph:
// "\par\par " when SaltarLinhasMamografia is exactly "true", else "\par ".
// Recomputed at every reading.
extern QString SLMmg;

// The exam for the code that serves every exam (SecaoDeConfiguracoesDoExame.h):
// code "MAMOG" (footer MAMOG.PLD), the section's keys in reading order, the
// save order, the 19 paragraphs of the report, SLMmg and
// Configuracoes_Mamografia_ja_foram_aplicadas.
const DescritorDoExame &Exame_Mamografia();
