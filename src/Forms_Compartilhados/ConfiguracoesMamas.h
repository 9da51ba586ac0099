#pragma once

#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"

#include <QString>

// The breast ultrasound exam's own settings: section "ConfiguracoesMamas" of
// Solvan_ZA.ini, held while the program runs in process-wide texts named
// like their keys (the findings form reads them when it applies its
// settings, the generator at every report). Before the first reading each
// holds its default. Main thread only.
//
// Switches are the texts "true" and "false", compared exactly: on only for
// exactly "true", except ComparacaoAntesDaConclusao, off only for exactly
// "false". Configuracao_do_Exame_Ativa(Exame_US_Mamas(), ...) applies the
// sense of the key (Ativa() of the general settings does not know these
// keys).

extern QString TituloUSMamas;                      // report title
extern QString IncluirTituloUSMamas;               // = "true": write the title
extern QString ConclusaoPreferidaCistosSimples;    // conclusion item, simple cysts
extern QString ConclusaoPreferidaCistoEspesso;     // conclusion item, thick-content cyst
extern QString ConclusaoPreferidaNoduloSolido;     // conclusion item, one solid nodule
extern QString ConclusaoPreferidaImplantes;        // conclusion item, intact implants
extern QString ConclusaoPreferidaMultiplosNodulos; // conclusion item, several nodules
extern QString ConclusaoPreferidaMastectomia;      // conclusion item, after mastectomy
extern QString ReferirTopografiaUS_de_Mamas;       // "quadrantes", "horas" or "quadrantes+horas"
extern QString ConfigMamasCitarPele;               // = "true": normal skin sentence
extern QString ConfigMamasCitarAxilas;             // = "true": "Citar axilas" checked at start
extern QString ConfigMamasCitarRegRetroareolares;  // = "true": normal retroareolar sentence
extern QString CitarPlanosMusculares;              // = "true": muscle planes checked at start
extern QString UsarTerminologiaBIRADS;             // = "true": BI-RADS value lists
extern QString ReferirCistosUmaMedida;             // = "true": cysts take one measure
extern QString MamaReferirImagemNodular;           // = "true": "imagem nodular" for "nódulo"
extern QString SaltarLinhasMamas;                  // = "true": blank line between paragraphs
extern QString FraseDemaisAchadosNormaisMamas;     // added to a conclusion that reports findings
extern QString Ordem_dos_Paragrafos_USMamas;       // '*'-separated order of the ten paragraphs
extern QString MamasNaoReferirMotivoDoExame;       // = "true": exam reason unchecked at start
extern QString MamasIncluirSubtituloMotivoDoExame; // = "true": subtitle before the exam reason
extern QString ConclusaoPreferidaNormalMamas;      // normal exam (key "ConclusaoPreferidaNormal")
extern QString InicioPreferidoFraseMamasSingular;  // "Presença de", "Há", "Nota-se", ...
extern QString InicioPreferidoFraseMamasPlural;    // "Presença de", "Há", "Notam-se", ...
extern QString MamasUsarSuperoLateral;             // = "true": "superolateral" spelling
extern QString Expressao_para_referir_topografia;  // "localizado", "situado" or "visível"
extern QString ComparacaoAntesDaConclusao;         // <> "false": comparison before the conclusion

// The paragraph separator the generator puts before each paragraph:
// "\par\par " when SaltarLinhasMamas is "true", else "\par ". Recomputed at
// every reading.
extern QString SLMamas;

// The exam for the code that serves every exam (SecaoDeConfiguracoesDoExame.h):
// code "MAMAS" (footer MAMAS.PLD), the section's keys in reading order (the
// key ConfigMamasCitarPele is read as "ConfigMamasCitarpele": one key,
// letter case not counting), the save order, the ten paragraphs of the
// report body, SLMamas and Configuracoes_US_Mamas_ja_foram_aplicadas.
const DescritorDoExame &Exame_US_Mamas();
