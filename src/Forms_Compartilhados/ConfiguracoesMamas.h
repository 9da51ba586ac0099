#pragma once

#include "Principal/TabelaDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include <span>

// The breast ultrasound exam's own settings: section "ConfiguracoesMamas" of
// Solvan_ZA.ini, held while the program runs in process-wide texts named
// like their keys (the findings form reads them when it applies its
// settings, the generator at every report). Before the first reading each
// holds its default. Main thread only.
//
// Switches are the texts "true" and "false", compared exactly: on only for
// exactly "true", except ComparacaoAntesDaConclusao, off only for exactly
// "false". Ativa_US_Mamas applies the sense of the key (Ativa() of the
// general settings does not know these keys).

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

// The ten paragraphs of the report body, in their default order.
const QStringList &Paragrafos_do_Laudo_US_Mamas();
// Those names joined by "*": the default of Ordem_dos_Paragrafos_USMamas.
const QString &Ordem_Padrao_dos_Paragrafos_USMamas();
// `ordem` when it is a rearrangement of the ten names (exact spelling), else
// the default order.
QString Ordem_Valida_dos_Paragrafos_USMamas(const QString &ordem);

// Every key of the section with its variable, default and sense, in reading
// order (the key ConfigMamasCitarPele is read as "ConfigMamasCitarpele": one
// key, letter case not counting).
std::span<const ChaveDeConfiguracao> Tabela_de_Configuracoes_US_Mamas();
// The keys in the order a save writes them.
std::span<const QStringView> Ordem_de_Gravacao_US_Mamas();

// Whether a setting of this section is on, by the sense of its key; any other
// text is on only when exactly "true".
bool Ativa_US_Mamas(const QString &configuracao);

// Reads the section into the variables, each key with its default; an order
// of paragraphs that is not a rearrangement of the ten names reads as the
// default order (the file is left as it is); then SLMamas. Creates no file
// and never throws: a file that cannot be read gives the defaults (logged).
void Le_Configuracoes_US_de_Mamas();

// Writes every key of the section from the variables, in the save order,
// atomically (other sections and keys stay). False, with the reason in
// `erro` (also logged), when the file could not be written; the previous
// file is then untouched.
bool Grava_Configuracoes_US_de_Mamas(QString *erro = nullptr);

// The values of every variable, in table order, to put back later.
QStringList Valores_das_Configuracoes_US_de_Mamas();
void Restaura_Configuracoes_US_de_Mamas(const QStringList &valores);
