#pragma once

#include "Principal/TabelaDeConfiguracoes.h"

#include <QString>
#include <QStringList>

#include <span>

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

// The 19 paragraphs of the report, in their default order.
const QStringList &Paragrafos_do_Laudo_Mamografia();
// Those names joined by "*": the default of Ordem_dos_Paragrafos_Mamografia.
const QString &Ordem_Padrao_dos_Paragrafos_Mamografia();
// `ordem` when it is a rearrangement of the 19 names (exact spelling), else
// the default order.
QString Ordem_Valida_dos_Paragrafos_Mamografia(const QString &ordem);

// Every key of the section with its variable, default and sense, in reading
// order.
std::span<const ChaveDeConfiguracao> Tabela_de_Configuracoes_Mamografia();
// The keys in the order a save writes them.
std::span<const QStringView> Ordem_de_Gravacao_Mamografia();
// The default of the key read into `variavel` (empty for any other text).
QString Padrao_da_Configuracao_Mamografia(const QString &variavel);

// Reads the section into the variables, each key with its default; an order
// of paragraphs that is not a rearrangement of the 19 names reads as the
// default order (the file is left as it is); then SLMmg. Creates no file and
// never throws: a file that cannot be read gives the defaults (logged).
void Le_Configuracoes_de_Mamografia();

// Writes every key of the section from the variables, in the save order,
// atomically (other sections and keys stay). False, with the reason in
// `erro` (also logged), when the file could not be written; the previous
// file is then untouched.
bool Grava_Configuracoes_de_Mamografia(QString *erro = nullptr);

// The values of every variable, in table order, to put back later.
QStringList Valores_das_Configuracoes_de_Mamografia();
void Restaura_Configuracoes_de_Mamografia(const QStringList &valores);
