#pragma once

#include <QString>

// Fixed rewrites of the report's RTF text in rtf_string (AcumuladorRTF.h),
// made before it reaches the editor. Each is a chain of replacements applied
// one after the other on the raw RTF, control words included; unless said
// otherwise every occurrence is replaced, letter case counting, in one left-
// to-right pass that does not look again at what it has just written.

// The echogenicity adjectives written as "-ogênico" become the wording of
// TerminologiaPreferidaEcogenicidade ("anecóico", "anecoico", "anecóide" or
// "anecoide"); "anecogênico" or any other value changes nothing. Plurals
// follow, since the singular is their prefix.
void Ajusta_Terminologia_Ecogenicidade();

// Volumes in the unit of UnidadeAUsarParaVolumes ("cm3" writes "cm³", "cc",
// "ml"; another value changes nothing). Only units after a blank change; the
// flow unit " ml/min" is never touched.
void Ajusta_Unidade_a_Usar_Para_Volumes();

// With IniciarParagrafosComTab "true": a tab after every "\par " that does
// not follow "\qc".
void Ajusta_Tabulacao();

// Spacing after full stops, abbreviations, parentheses, and the article of
// nouns whose sentence templates take either gender.
void Efetua_Outros_Ajustes_no_Texto();

// The two rewrites of the hand-off, on the report it is given (not on
// rtf_string).

// Numbers the first six "tblstart#" / "tblend#" placeholders 1 to 6 (letter
// case of the placeholder ignored); further ones stay as they are.
void Ordena_Tabelas_RTF(QString &rtf);

// Paragraph marks become line breaks ("\pard" kept, a table row still starts
// a paragraph) and justified text is left-aligned.
void Troca_comandos_RTF_Par_por_Line(QString &rtf);
