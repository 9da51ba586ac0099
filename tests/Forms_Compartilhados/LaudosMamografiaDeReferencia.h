#pragma once

// Mammography reports written out by hand from the report's rules, piece by
// piece, to compare the generator's output with (header only: each test
// binary is one source file). The comments say which step gives which piece.

#include <QString>

namespace LaudosMamografiaDeReferencia {

// The prolog with the default fonts ("Calibri") and colours ("0").
inline QString Prologo() {
    return QStringLiteral(R"({\rtf1\ansi\ansicpg1252\deff0\deflang1046{\fonttbl)"
                          R"({\f0\fnil\fprq1\fcharset0 Calibri;}{\f1\fnil\fprq2\fcharset0 Calibri;})"
                          R"({\colortbl ;\red0\green0\blue0;\red0\green0\blue0;\red0\green0\blue0;}})"
                          R"(\viewkind4\uc1)");
}

// The findings form untouched (as after a reset), every setting at its
// default, the default phrase bank: the report handed off.
//
// Before the adjustments the accumulator holds, in this order:
//   prolog;
//   title (IncluirTituloMamografia "true"): "\pard\f1\fs24 " (title size 12),
//     "\qc" (centred), "\par ", the title " Mamografia" upper-cased, then bold
//     (trimmed): "\b MAMOGRAFIA\b0 ", in the title colour: "\cf1 \b
//     MAMOGRAFIA\b0 \cf0", then "\par\pard ";
//   body format: "\pard\sl276\f0\fs24 " (size 12, spacing 276), "\qj"
//     (justified) and a blank, "\cf2"; the introduction is empty;
//   slots in the default order, separator "\par " (no blank lines):
//     exam reason described, "rotina" checked, subtitle on: "\par \b Motivo do
//       Exame:\b0", age not cited, "\par Rotina.";
//     technique described, subtitle on: "\par \b Técnica:\b0", basic views:
//       "\par Estudo radiográfico das mamas realizado com incidências
//       craniocaudal e mediolateral oblíqua.";
//     description subtitle "\par \b Descrição:\b0";
//     normal skin, always cited: "\par Pele e tecido adiposo subcutâneo sem
//       alterações.";
//     no implant, no surgery;
//     predominantly fibroglandular: "\par Parênquima mamário com predomínio do
//       componente fibroglandular.";
//     no asymmetry; no calcification, so "\par Ausência de microcalcificações
//       agrupadas de padrão suspeito.";
//     no lymph node, no nodule: "\par Ausência de nódulos detectáveis.";
//     usual lymph nodes on both sides: "\par Linfonodos axilares de padrão
//       habitual bilaterais.";
//     no combined report, no comparison;
//   first flush; the conclusion slot: no table; heading "Conclusão"
//     upper-cased, colon, colour, bold: "\par\par \b \cf3 CONCLUSÃO:\cf0\cf2
//     \b0"; no text marks; no recall, no item; grade "normal" without the
//     density limitation: "\par Estudo radiográfico das mamas dentro dos
//     limites da normalidade.";
//   BI-RADS "não citar", recommendation "nenhuma", no observation;
//   "\cf0"; no signature; "\par\par }".
// The adjustments change only the spacing (no quadrant name, no partly
// obscured margin in this report): each "." gains a blank and ". \par"
// becomes ".\par"; the final "." keeps its blank before "\cf0".
inline QString Padrao() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\f1\fs24 \qc\par \cf1 \b MAMOGRAFIA\b0 \cf0\par\pard )"
               R"(\pard\sl276\f0\fs24 \qj \cf2)"
               R"(\par \b Motivo do Exame:\b0\par Rotina.)"
               R"(\par \b Técnica:\b0)"
               R"(\par Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral oblíqua.)"
               R"(\par \b Descrição:\b0)"
               R"(\par Pele e tecido adiposo subcutâneo sem alterações.)"
               R"(\par Parênquima mamário com predomínio do componente fibroglandular.)"
               R"(\par Ausência de microcalcificações agrupadas de padrão suspeito.)"
               R"(\par Ausência de nódulos detectáveis.)"
               R"(\par Linfonodos axilares de padrão habitual bilaterais.)"
               R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2 \b0)"
               R"(\par Estudo radiográfico das mamas dentro dos limites da normalidade. \cf0)"
               R"(\par\par })");
}

// The same in 7 bits, as the editor and the clipboard get it: é \'e9, ê \'ea,
// í \'ed, ç \'e7, ã \'e3, â \'e2, õ \'f5, ú \'fa, Ã \'c3.
inline QByteArray PadraoEmSeteBits() {
    return Prologo().toLatin1() +
           QByteArray(
               R"(\pard\f1\fs24 \qc\par \cf1 \b MAMOGRAFIA\b0 \cf0\par\pard )"
               R"(\pard\sl276\f0\fs24 \qj \cf2)"
               R"(\par \b Motivo do Exame:\b0\par Rotina.)"
               R"(\par \b T\'e9cnica:\b0)"
               R"(\par Estudo radiogr\'e1fico das mamas realizado com incid\'eancias craniocaudal e mediolateral obl\'edqua.)"
               R"(\par \b Descri\'e7\'e3o:\b0)"
               R"(\par Pele e tecido adiposo subcut\'e2neo sem altera\'e7\'f5es.)"
               R"(\par Par\'eanquima mam\'e1rio com predom\'ednio do componente fibroglandular.)"
               R"(\par Aus\'eancia de microcalcifica\'e7\'f5es agrupadas de padr\'e3o suspeito.)"
               R"(\par Aus\'eancia de n\'f3dulos detect\'e1veis.)"
               R"(\par Linfonodos axilares de padr\'e3o habitual bilaterais.)"
               R"(\par\par \b \cf3 CONCLUS\'c3O:\cf0\cf2 \b0)"
               R"(\par Estudo radiogr\'e1fico das mamas dentro dos limites da normalidade. \cf0)"
               R"(\par\par })");
}

// Findings: age 52, reasons "rotina" and "história familiar positiva";
// additional "perfil absoluto" views of the right breast instead of the basic
// views; nodule 1 (isodense, oval, partly obscured margins, upper outer
// quadrant of the right breast, 12 mm); BI-RADS "4"; "estudo
// anatomopatológico" recommended; first exam; custom observation 1 (its
// default phrase). Settings: a blank line between paragraphs ("\par\par "),
// title neither centred but underlined, body italic, breast density in the
// conclusion, the conclusion in a table with bold text, a signature by the
// one physician of MEDICOS.DAT, "Dra. Ana Souza".
//
// Before the adjustments:
//   prolog;
//   "\pard\f1\fs24 ", "\ql" (not centred), "\par ", the title upper-cased,
//     underlined "\ul MAMOGRAFIA\ulnone ", then bold around it trimmed: "\cf1 \b
//     \ul MAMOGRAFIA\ulnone\b0 \cf0", "\par\pard ";
//   "\pard\sl276\f0\fs24 ", "\qj ", "\i" (italic), "\cf2";
//   slots, paragraphs after "\par\par ":
//     "\b Motivo do Exame:\b0", then on single "\par " lines "Paciente de 52
//       anos.", "Rotina.", "História familiar positiva de neoplasia de mama.";
//     "\b Técnica:\b0"; the right additional views: the one-view phrase
//       without its period, " perfil absoluto", " à direita", ".\i0\b0 "
//       (which ends the italics of the body);
//     "\b Descrição:\b0"; normal skin; fibroglandular pattern; no suspicious
//       microcalcifications;
//     nodule 1 with its measure: "Presença de um nódulo isodenso, ovalado,
//       com margens parcialmente obscurecidas, localizado no quadrante
//       súpero-lateral da mama direita, medindo cerca de 1,2 cm." (12 mm);
//       laterality " à direita.";
//     usual lymph nodes; comparison: "\b Análise comparativa:\b0", "Primeiro
//       exame, conforme informação da paciente.";
//   first flush; the conclusion slot: the row "\par\par\trowd\trgaph70
//     \cellx1980\cellx8482\pard\intbl ", the heading without "\par\par "
//     (table) "\b \cf3 CONCLUSÃO:\cf0\cf2 \b0", "\b " (bold text), "\cell ";
//     the items in paragraph order: density "Mamas densas." (pattern), the
//     nodule "Nódulo" + " " + "ovalado" + " " + " à direita." (nodules); the
//     grade is "suspeito": no closing sentence; " \b0 "; the row closed:
//     "\cell\row\pard ";
//   recommendations: "\b Recomendações:\b0", "A critério clínico, sugere-se
//     estudo anatomopatológico."; BI-RADS "Pelo sistema de padronização
//     BI-RADS ®: Categoria 4."; the observation 'Use o menu "Configurações >
//     Modificar banco de frases" para definir o texto desta observação
//     personalizada.' (no title: its phrase is empty);
//   "\i0 ", "\cf0"; signature "\par\par\qr\par " + "Médico responsável:" +
//     "  \b " + "Dra. Ana Souza" + " \b0" + " \par\pard"; "\par\par }".
// The adjustments: "com margens parcialmente obscurecidas" gains "pelo
// parênquima", "súpero-lateral" becomes "superolateral"; each "." gains a
// blank, ". \par" becomes ".\par", two blanks become one (before "à
// direita", after "direita." before "\b0", after "responsável:" and "Dra.").
inline QString Completo() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\f1\fs24 \ql\par \cf1 \b \ul MAMOGRAFIA\ulnone\b0 \cf0\par\pard )"
               R"(\pard\sl276\f0\fs24 \qj \i\cf2)"
               R"(\par\par \b Motivo do Exame:\b0\par Paciente de 52 anos.\par Rotina.)"
               R"(\par História familiar positiva de neoplasia de mama.)"
               R"(\par\par \b Técnica:\b0)"
               R"(\par\par Estudo radiográfico das mamas realizado com incidências craniocaudal e mediolateral )"
               R"(oblíqua, incluindo incidência complementar com perfil absoluto à direita. \i0\b0 )"
               R"(\par\par \b Descrição:\b0)"
               R"(\par\par Pele e tecido adiposo subcutâneo sem alterações.)"
               R"(\par\par Parênquima mamário com predomínio do componente fibroglandular.)"
               R"(\par\par Ausência de microcalcificações agrupadas de padrão suspeito.)"
               R"(\par\par Presença de um nódulo isodenso, ovalado, com margens parcialmente obscurecidas pelo )"
               R"(parênquima, localizado no quadrante superolateral da mama direita, medindo cerca de 1,2 cm.)"
               R"(\par\par Linfonodos axilares de padrão habitual bilaterais.)"
               R"(\par\par \b Análise comparativa:\b0)"
               R"(\par\par Primeiro exame, conforme informação da paciente.)"
               R"(\par\par\trowd\trgaph70\cellx1980\cellx8482\pard\intbl \b \cf3 CONCLUSÃO:\cf0\cf2 \b0\b \cell )"
               R"(\par\par Mamas densas.\par\par Nódulo ovalado à direita. \b0 \cell\row\pard )"
               R"(\par\par \b Recomendações:\b0\par\par A critério clínico, sugere-se estudo anatomopatológico.)"
               R"(\par\par Pelo sistema de padronização BI-RADS ®: Categoria 4.)"
               R"(\par\par Use o menu "Configurações > Modificar banco de frases" para definir o texto desta )"
               R"(observação personalizada. \i0 \cf0)"
               R"(\par\par\qr\par Médico responsável: \b Dra. Ana Souza \b0 \par\pard)"
               R"(\par\par })");
}

} // namespace LaudosMamografiaDeReferencia
