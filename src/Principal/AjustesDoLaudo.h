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
// nouns whose sentence templates take either gender. A full stop between two
// digits ("12.345", "1.000,0") gets no blank: it is part of a number.
void Efetua_Outros_Ajustes_no_Texto();

// While it lives, the physician's own texts of the signature in rtf_string
// (Textos_da_Assinatura_do_Laudo) stand there as marks that no adjustment
// matches; they are put back as typed when it ends. The generators keep one
// around the adjustments, so "Dra. Ana Souza, CRM 12.345" or "Jr.," reach
// the report exactly as the physician wrote them, while the block around
// them is adjusted as always.
class AssinaturaResguardada {
public:
    AssinaturaResguardada();
    ~AssinaturaResguardada();
    AssinaturaResguardada(const AssinaturaResguardada &) = delete;
    AssinaturaResguardada &operator=(const AssinaturaResguardada &) = delete;

private:
    QString frase_;
    QString medico_;
    bool resguardada_ = false;
};

// The two rewrites of the hand-off, on the report it is given (not on
// rtf_string).

// Numbers the first six "tblstart#" / "tblend#" placeholders 1 to 6 (letter
// case of the placeholder ignored); further ones stay as they are.
void Ordena_Tabelas_RTF(QString &rtf);

// Paragraph marks become line breaks ("\pard" kept, a table row still starts
// a paragraph) and justified text is left-aligned.
void Troca_comandos_RTF_Par_por_Line(QString &rtf);
