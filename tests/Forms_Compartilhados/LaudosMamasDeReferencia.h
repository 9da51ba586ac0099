#pragma once

// Breast ultrasound reports written out by hand from the report's rules, piece
// by piece, to compare the generator's output with (header only: each test
// binary is one source file). The comments say which step gives which piece.

#include <QString>
#include <QStringList>

namespace LaudosMamasDeReferencia {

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
//   title: "\pard\f1\fs24 " (title size 12), "\qc" (title centred), the title
//     " Ultrassonografia de Mamas" upper-cased and bold: "\cf1 \b ULTRASSONOGRAFIA
//     DE MAMAS\b0\cf0", then " \par\pard";
//   body format: "\pard\sl276\f0\fs24 " (size 12, spacing 276), "\qj"
//     (justified), "\cf2"; the introduction is empty;
//   slots in the default order (separator "\par "): exam reason not described,
//     body title empty; initial sentence "\par Mamas de morfologia normal e
//     contornos regulares. " (with its blank); skin "\par Pele e tecido adiposo
//     subcutâneo de aspecto ecográfico preservado."; pattern (no predominance)
//     "\par Observa-se distribuição habitual do estroma fibroglandular e do
//     tecido adiposo."; no cyst; no nodule and no cyst: "\par Não se observam
//     imagens nodulares sólidas ou císticas."; no implant, retroareolar
//     sentence off, no ectasia, gynecomastia not cited, muscle planes off;
//     axillae cited, absence of lymphadenopathy: "\par Ausência de
//     linfonodomegalias axilares.";
//   no comparison ("não comparar");
//   conclusion heading "\par\par \b \cf3 CONCLUSÃO:\cf0\cf2\b0 " (upper case,
//     colon, bold, no table, no tab); no bold or upper-case text marks;
//   no conclusion item, so the normal exam: "\par Exame sem anormalidades
//     detectáveis pelo método."; no closing sentence, no remark;
//   "\cf0"; no signature, no tags; "\cf0\par\par }".
// The adjustments change only the spacing: each "." gains a blank, two blanks
// become one, ". \par" becomes ".\par" (the initial sentence's own blank goes
// too); the final "." keeps its blank before "\cf0".
inline QString Padrao() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\f1\fs24 \qc\cf1 \b ULTRASSONOGRAFIA DE MAMAS\b0\cf0 \par\pard)"
               R"(\pard\sl276\f0\fs24 \qj\cf2)"
               R"(\par Mamas de morfologia normal e contornos regulares.)"
               R"(\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)"
               R"(\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par Não se observam imagens nodulares sólidas ou císticas.)"
               R"(\par Ausência de linfonodomegalias axilares.)"
               R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2\b0 )"
               R"(\par Exame sem anormalidades detectáveis pelo método. \cf0)"
               R"(\cf0\par\par })");
}

// The same in 7 bits, as the editor and the clipboard get it: â \'e2, á \'e1,
// ã \'e3, í \'ed, ê \'ea, Ã \'c3, é \'e9.
inline QByteArray PadraoEmSeteBits() {
    return Prologo().toLatin1() +
           QByteArray(
               R"(\pard\f1\fs24 \qc\cf1 \b ULTRASSONOGRAFIA DE MAMAS\b0\cf0 \par\pard)"
               R"(\pard\sl276\f0\fs24 \qj\cf2)"
               R"(\par Mamas de morfologia normal e contornos regulares.)"
               R"(\par Pele e tecido adiposo subcut\'e2neo de aspecto ecogr\'e1fico preservado.)"
               R"(\par Observa-se distribui\'e7\'e3o habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par N\'e3o se observam imagens nodulares s\'f3lidas ou c\'edsticas.)"
               R"(\par Aus\'eancia de linfonodomegalias axilares.)"
               R"(\par\par \b \cf3 CONCLUS\'c3O:\cf0\cf2\b0 )"
               R"(\par Exame sem anormalidades detect\'e1veis pelo m\'e9todo. \cf0)"
               R"(\cf0\par\par })");
}

// Findings: mastectomy on the left, intact implants, anechoic ectasias on
// both sides, BI-RADS "2", previous exam not available, the limits of the
// method. Settings: title neither centred nor bold but underlined, body left
// aligned and italic, a blank line between paragraphs ("\par\par "), the
// conclusion in a table with bold text, search tags, a signature by the one
// physician of MEDICOS.DAT, "Dra. Ana Souza".
//
// Before the adjustments:
//   prolog;
//   "\pard\f1\fs24 ", "\ql" (title not centred), the title upper-cased and
//     underlined: "\cf1 \ul ULTRASSONOGRAFIA DE MAMAS\ulnone\cf0", " \par\pard";
//   "\pard\sl276\f0\fs24 ", "\ql" (not justified), "\i" (italic), "\cf2";
//   slots, each sentence after "\par\par ":
//     initial sentence: "Mama esquerda ausente (status pós cirúrgico).", then
//       the other breast "Mama direita de morfologia normal e contornos
//       regulares.";
//     skin, pattern and the absence of nodules and cysts as in Padrao();
//     implants: "Implantes bilaterais de contornos regulares e conteúdo
//       anecogênico. " (with its blank);
//     ectasias: "Presença de algumas ectasias ductais retroareolares
//       bilaterais com ..." with two blanks before " bilaterais";
//     axillae as in Padrao();
//   comparison before the conclusion: "\par " + "\par\par " + "\b Comparação
//     com Exames Anteriores:\b0 " + "\par\par Exames anteriores não disponíveis
//     para análise comparativa.";
//   the table row "\par\par{\trowd\trgaph70\cellx1980\cellx8482\pard\intbl ",
//     the heading without "\par\par " (table) "\b \cf3 CONCLUSÃO:\cf0\cf2\b0 ",
//     "\b " (bold text), "\cell ";
//   items: the mastectomy first (straight into the report), then the slots in
//     order: implants "Implantes sem evidências de rotura.", ectasias
//     "Ectasias ductais  bilaterais." (two blanks);
//   the exam is not normal: "Restante do exame sem anormalidades detectáveis
//     pelo método."; BI-RADS "Classificação ACR BI-RADS ®: 2";
//   " \b0 " (end of bold text); the remark "Quando utilizada isoladamente, ...";
//   "\cell\row}\pard ", "\i0 ", "\cf0";
//   signature "\par\par\qr\par " + "Médico responsável:" + "  \b " + "Dra. Ana
//     Souza" + " \b0" + " \par\pard";
//   tags in the order the items were written: "\v " + " #mastectomia
//     #ectasia_ductal #protese_mamaria" + "\v0 ";
//   "\cf0\par\par }".
// The adjustments: ". \par" and ".\par" stay ".\par"; the two blanks before
// "bilaterais", after "responsável:", after "Dra." (which gained one) and
// after "\v " become one; "microcalcificações." gains a blank before "\cell".
inline QString Completo() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\f1\fs24 \ql\cf1 \ul ULTRASSONOGRAFIA DE MAMAS\ulnone\cf0 \par\pard)"
               R"(\pard\sl276\f0\fs24 \ql\i\cf2)"
               R"(\par\par Mama esquerda ausente (status pós cirúrgico).)"
               R"(\par\par Mama direita de morfologia normal e contornos regulares.)"
               R"(\par\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)"
               R"(\par\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par\par Não se observam imagens nodulares sólidas ou císticas.)"
               R"(\par\par Implantes bilaterais de contornos regulares e conteúdo anecogênico.)"
               R"(\par\par Presença de algumas ectasias ductais retroareolares bilaterais com contornos )"
               R"(regulares e conteúdo anecogênico.)"
               R"(\par\par Ausência de linfonodomegalias axilares.)"
               R"(\par \par\par \b Comparação com Exames Anteriores:\b0 )"
               R"(\par\par Exames anteriores não disponíveis para análise comparativa.)"
               R"(\par\par{\trowd\trgaph70\cellx1980\cellx8482\pard\intbl \b \cf3 CONCLUSÃO:\cf0\cf2\b0 \b \cell )"
               R"(\par\par Controle pós mastectomia.)"
               R"(\par\par Implantes sem evidências de rotura.)"
               R"(\par\par Ectasias ductais bilaterais.)"
               R"(\par\par Restante do exame sem anormalidades detectáveis pelo método.)"
               R"(\par\par Classificação ACR BI-RADS ®: 2 \b0 )"
               R"(\par\par Quando utilizada isoladamente, a ultrassonografia de mamas tem sensibilidade )"
               R"(reduzida para alguns achados, como microcalcificações. )"
               R"(\cell\row}\pard \i0 \cf0)"
               R"(\par\par\qr\par Médico responsável: \b Dra. Ana Souza \b0 \par\pard)"
               R"(\v #mastectomia #ectasia_ductal #protese_mamaria\v0 )"
               R"(\cf0\par\par })");
}

// Findings: two anechoic cysts (5 mm on the right at 10 o'clock, 8 mm on the
// left at 2 o'clock), three solid nodules alike (hypoechoic, "oval,
// circunscrito", orientation "paralela à pele" cited): 12 x 8 x 6 mm on the
// right at 11 o'clock, 7 x 5 x 4 mm on the right at 7 o'clock, 9 x 6 x 5 mm on
// the left at 3 o'clock with its distances (30 mm to the nipple, 8 mm to the
// skin); BI-RADS "3". Every setting at its default.
//
// Before the adjustments, between the pattern and the axillae as in Padrao():
//   cysts (two anechoic, "Presença de", "localizados"), each location with
//     its quadrant by the hour: "\par Presença de dois cistos de contornos
//     regulares e conteúdo anecogênico localizados" + " no quadrante
//     súpero-lateral da mama direita às 10 horas ( 0,5 cm) e no quadrante
//     súpero-lateral da mama esquerda às 2 horas ( 0,8 cm)" + ".";
//   nodules (three, the same description, both breasts): "\par Presença de
//     três nódulos sólidos", the shared description in the plural " hipoecogênicos
//     ovais, circunscritos, com orientação espacial paralela à pele, ",
//     " nas seguintes topografias:", "\par \b Mama direita:\b0", the right
//     items without the breast and without the description: "\par - no
//     quadrante súpero-lateral às 11 horas, medindo 1,2 x 0,8 x 0,6 cm.",
//     "\par - no quadrante ínfero-lateral às 7 horas, medindo 0,7 x 0,5 x 0,4
//     cm.", "\par \b Mama esquerda:\b0", "\par - na junção dos quadrantes
//     laterais às 3 horas, medindo 0,9 x 0,6 x 0,5 cm." + " Encontra-se a 3,0
//     cm do mamilo e a 0,8 cm da pele.";
//   conclusion items in the paragraph order: cysts "\par Cistos simples
//     bilaterais." (two blanks before "bilaterais"), nodules "\par Nódulos
//     bilaterais."; the exam is not normal: "\par Restante do exame sem
//     anormalidades detectáveis pelo método."; "\par Classificação ACR BI-RADS
//     ®: 3".
// The adjustments: "( " becomes "(", the two blanks after the description and
// before "bilaterais" become one, "súpero-lateral" becomes "superolateral" and
// "ínfero-lateral" "inferolateral", ". \par" becomes ".\par".
inline QString ComCistosENodulos() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\f1\fs24 \qc\cf1 \b ULTRASSONOGRAFIA DE MAMAS\b0\cf0 \par\pard)"
               R"(\pard\sl276\f0\fs24 \qj\cf2)"
               R"(\par Mamas de morfologia normal e contornos regulares.)"
               R"(\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)"
               R"(\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no )"
               R"(quadrante superolateral da mama direita às 10 horas (0,5 cm) e no quadrante superolateral da )"
               R"(mama esquerda às 2 horas (0,8 cm).)"
               R"(\par Presença de três nódulos sólidos hipoecogênicos ovais, circunscritos, com orientação )"
               R"(espacial paralela à pele, nas seguintes topografias:)"
               R"(\par \b Mama direita:\b0)"
               R"(\par - no quadrante superolateral às 11 horas, medindo 1,2 x 0,8 x 0,6 cm.)"
               R"(\par - no quadrante inferolateral às 7 horas, medindo 0,7 x 0,5 x 0,4 cm.)"
               R"(\par \b Mama esquerda:\b0)"
               R"(\par - na junção dos quadrantes laterais às 3 horas, medindo 0,9 x 0,6 x 0,5 cm. Encontra-se )"
               R"(a 3,0 cm do mamilo e a 0,8 cm da pele.)"
               R"(\par Ausência de linfonodomegalias axilares.)"
               R"(\par\par \b \cf3 CONCLUSÃO:\cf0\cf2\b0 )"
               R"(\par Cistos simples bilaterais.)"
               R"(\par Nódulos bilaterais.)"
               R"(\par Restante do exame sem anormalidades detectáveis pelo método.)"
               R"(\par Classificação ACR BI-RADS ®: 3\cf0)"
               R"(\cf0\par\par })");
}

// The same report as our document reads it: its paragraphs, bold runs
// between "<b>" and "</b>".
inline QStringList ComCistosENodulosLido() {
    return {
        QStringLiteral("<b>ULTRASSONOGRAFIA DE MAMAS</b>"),
        QStringLiteral("Mamas de morfologia normal e contornos regulares."),
        QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
        QStringLiteral("Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo."),
        QStringLiteral("Presença de dois cistos de contornos regulares e conteúdo anecogênico localizados no "
                       "quadrante superolateral da mama direita às 10 horas (0,5 cm) e no quadrante "
                       "superolateral da mama esquerda às 2 horas (0,8 cm)."),
        QStringLiteral("Presença de três nódulos sólidos hipoecogênicos ovais, circunscritos, com orientação "
                       "espacial paralela à pele, nas seguintes topografias:"),
        QStringLiteral("<b>Mama direita:</b>"),
        QStringLiteral("- no quadrante superolateral às 11 horas, medindo 1,2 x 0,8 x 0,6 cm."),
        QStringLiteral("- no quadrante inferolateral às 7 horas, medindo 0,7 x 0,5 x 0,4 cm."),
        QStringLiteral("<b>Mama esquerda:</b>"),
        QStringLiteral("- na junção dos quadrantes laterais às 3 horas, medindo 0,9 x 0,6 x 0,5 cm. "
                       "Encontra-se a 3,0 cm do mamilo e a 0,8 cm da pele."),
        QStringLiteral("Ausência de linfonodomegalias axilares."),
        QStringLiteral("<b>CONCLUSÃO:</b>"),
        QStringLiteral("Cistos simples bilaterais."),
        QStringLiteral("Nódulos bilaterais."),
        QStringLiteral("Restante do exame sem anormalidades detectáveis pelo método."),
        QStringLiteral("Classificação ACR BI-RADS ®: 3"),
    };
}

// The untouched form while the combined-report switch is on: the body kept
// for the mammography report, before any adjustment. No title; the body
// format; the slots as in Padrao() before the adjustments (the initial
// sentence keeps its blank); "\cf0}". With the separator "\par " there is no
// "\par\par " to close.
inline QString CorpoArmazenado() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\sl276\f0\fs24 \qj\cf2)"
               R"(\par Mamas de morfologia normal e contornos regulares. )"
               R"(\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)"
               R"(\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par Não se observam imagens nodulares sólidas ou císticas.)"
               R"(\par Ausência de linfonodomegalias axilares.)"
               R"(\cf0})");
}

// The same with a blank line between paragraphs ("\par\par "): the first
// "\par\par " (before the initial sentence) becomes one blank.
inline QString CorpoArmazenadoSaltandoLinhas() {
    return Prologo() +
           QStringLiteral(
               R"(\pard\sl276\f0\fs24 \qj\cf2)"
               R"( Mamas de morfologia normal e contornos regulares. )"
               R"(\par\par Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado.)"
               R"(\par\par Observa-se distribuição habitual do estroma fibroglandular e do tecido adiposo.)"
               R"(\par\par Não se observam imagens nodulares sólidas ou císticas.)"
               R"(\par\par Ausência de linfonodomegalias axilares.)"
               R"(\cf0})");
}

} // namespace LaudosMamasDeReferencia
