/*
 * Appends the breast report's implant, retroareolar, gynecomastia, muscle and axilla texts to the
 * slots that `laudo.Paragrafo` hands out. The describing functions write body sentences, while the
 * concluding ones write items and also call `laudo.Achado`, which ends the normal state of the
 * exam and gathers search tags. Both groups add to the same slots with `+=` and nothing here
 * empties a slot, so the order of the calls is the order of the text. `rbGinecomastiaNaoCitar` is
 * the switch they share: when it is off, the implant functions and the normal retroareolar
 * sentence write nothing.
 */
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

#include <vector>

const QString Pergunta_de_Mama_Masculina = QStringLiteral(
    "Ao ativar a seção GINECOMASTIA o exame será considerado como MAMA MASCULINA e as seções PADRÃO DE "
    "SUBSTITUIÇÃO e IMPLANTES serão ignoradas.\r\n\r\nVocê confirma que o paciente é do sexo MASCULINO?");

namespace {

const QString Retroglandular = QStringLiteral("retroglandular");
const QString Retromuscular = QStringLiteral("retromuscular");

// Settings are text, and just the exact "true" turns one on; an empty value or "True" counts as
// off.
bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// Read by negation: the "absent" button alone decides. The normal sentence, the ectasia sentence
// and the ectasia conclusion all ask here, so they cannot disagree.
bool ectasias(const AchadosMamas &a) {
    return !a.rbMamasEctasiasDuctaisAusentes;
}

// A described lesion at this site keeps the retroareolar regions out of the
// normal sentence.
bool lesaoRetroareolar(const AchadosMamas &a) {
    // The site is compared as a whole text, so it must match the form's option letter by letter. A
    // lesion counts only while its own box is checked; a site left behind in an unchecked one is
    // ignored.
    const QString retroareolar = QStringLiteral("na região retroareolar da mama");
    for (const CistoMamas &cisto : a.Cistos)
        if (cisto.chbMamasCisto && cisto.cbMamasCistoLocal == retroareolar)
            return true;
    if (a.chbMamasAglomeradoCistos && a.cbMamasAglomeradoCistosLocal == retroareolar)
        return true;
    // Of multiple cysts, the site of the largest is the one compared.
    if (a.chbMamasMultiplosCistos && a.cbMamasMultiplosCistosLocalDoMaior == retroareolar)
        return true;
    for (const NoduloMamas &nodulo : a.Nodulos)
        if (nodulo.chbMamasDescreverNodulo && nodulo.cbMamasNodLocal == retroareolar)
            return true;
    return false;
}

} // namespace

void Descreve_Implantes(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!a.rbGinecomastiaNaoCitar)
        return;
    const FrasesDoLaudoMamas &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::implantes);
    const QString &tipo = a.cbCitarTipoDeImplante;

    // Intact implants form a sentence of their own, separate from the abnormal findings below.
    // With `chbCitarTipodeImplante` off the type text is not looked at, whatever it holds.
    if (a.chbMamasImplantesNormais) {
        if (!a.chbCitarTipodeImplante)
            paragrafo += laudo.SL + f.Frase_Implantes_Integros + QLatin1Char(' ');
        else if (tipo == Retroglandular)
            paragrafo += laudo.SL + f.Frase_Implantes_Retroglandulares_Integros + QLatin1Char(' ');
        else if (tipo == Retromuscular)
            paragrafo += laudo.SL + f.Frase_Implantes_Retromusculares_Integros + QLatin1Char(' ');
    }

    // The abnormal findings in one sentence, in this order; the
    // heterogeneous content, always last, carries its own full stop.
    std::vector<QString> achados;
    // Each entry is a fragment without separator or full stop, because its place in the sentence
    // is known only once all of them are collected.
    if (a.chbMamasImplantesDobras)
        achados.push_back(Texto_Digitado_em_RTF(a.cbMamasImplantesDobras) + QLatin1Char(' ') +
                          f.Frase_Implantes_Com_Dobras);
    if (a.chbMamasImplantesRoturaIntracapsular)
        achados.push_back(Texto_Digitado_em_RTF(a.cbMamasProteseRoturaIntracapsularLado) + QLatin1Char(' ') +
                          f.Frase_Implantes_Rotura_Intracapsular);
    if (a.chbMamasImplantesRoturaExtracapsular)
        achados.push_back(Texto_Digitado_em_RTF(a.cbMamasProteseRoturaExtracapsularLado) + QLatin1Char(' ') +
                          f.Frase_Implantes_Rotura_Extracapsular);
    const bool heterogeneo = a.chbMamasImplantesConteudoHeterogeneo;
    // Leaves before the lead-in is written; otherwise a report without abnormal findings would end
    // in a dangling "notando-se ".
    if (achados.empty() && !heterogeneo)
        return;

    // The lead-in opens the paragraph and ends in a blank, so the first finding continues the same
    // sentence without a separator of its own.
    if (!a.chbCitarTipodeImplante)
        paragrafo += laudo.SL + QStringLiteral("Presença de implantes mamários, notando-se ");
    else if (tipo == Retroglandular)
        paragrafo += laudo.SL + QStringLiteral("Presença de implantes mamários em topografia retroglandular, "
                                               "notando-se ");
    else if (tipo == Retromuscular)
        paragrafo += laudo.SL + QStringLiteral("Presença de implantes mamários em topografia retromuscular, "
                                               "notando-se ");
    // Joins the fragments: ", e " while something follows, a full stop after the last. Folds and
    // an intracapsular rupture without heterogeneous content give "folds, e rupture."; with that
    // content the rupture also gets ", e " and the text below closes the sentence.
    for (std::size_t i = 0; i < achados.size(); ++i) {
        const bool haMais = i + 1 < achados.size() || heterogeneo;
        paragrafo += achados[i] + (haMais ? QStringLiteral(", e ") : QStringLiteral("."));
    }
    if (heterogeneo)
        paragrafo += Texto_Digitado_em_RTF(a.cbMamasImplantesConteudoHeterogeneo) +
                     QStringLiteral(" conteúdo ecogênico amorfo e heterogêneo.");
}

// Shares its slot with the ectasia and gynecomastia sentences. It requires `ectasias` to be false
// where `Descreve_Ectasias_Ductais` requires it to be true, so one report never holds both.
void Descreve_Regioes_Retroareolares_Normais(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (a.rbGinecomastiaNaoCitar && ligada(ConfigMamasCitarRegRetroareolares) && !a.chbMamasMastectomia &&
        !ectasias(a) && !lesaoRetroareolar(a))
        laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares) +=
            laudo.SL + laudo.frases.Frase_Regiao_Retroareolar_Normal;
}

void Descreve_Ectasias_Ductais(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!ectasias(a))
        return;
    const FrasesDoLaudoMamas &f = laudo.frases;
    // One row per button: its state, its phrase and the side to fill in. `frase` is a reference
    // into `laudo.frases`, so the table copies no phrase and must stay local to this call. Each
    // side begins with its own blank.
    const struct {
        bool marcado;
        const QString &frase;
        const char16_t *lado;
    } botoes[] = {
        {a.rbMamasEctasiasDuctaisAnecoicasDIR, f.Frase_Ectasias_Ductais_Anecoicas, u" à direita"},
        {a.rbMamasEctasiasDuctaisAnecoicasESQ, f.Frase_Ectasias_Ductais_Anecoicas, u" à esquerda"},
        {a.rbMamasEctasiasDuctaisAnecoicasBILAT, f.Frase_Ectasias_Ductais_Anecoicas, u" bilaterais"},
        {a.rbMamasEctasiasDuctaisHipoecogenicasDIR, f.Frase_Ectasias_Ductais_de_Conteudo_Espesso,
         u" à direita"},
        {a.rbMamasEctasiasDuctaisHipoecogenicasESQ, f.Frase_Ectasias_Ductais_de_Conteudo_Espesso,
         u" à esquerda"},
        {a.rbMamasEctasiasDuctaisHipoecogenicasBILAT, f.Frase_Ectasias_Ductais_de_Conteudo_Espesso,
         u" bilaterais"},
    };
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares);
    // The loop goes on after a match, so each checked row adds a paragraph of its own.
    for (const auto &botao : botoes)
        if (botao.marcado)
            paragrafo += laudo.SL + Preenche_Frase(botao.frase, QString::fromUtf16(botao.lado));
}

// The question comes before any writing, so a refusal leaves the slot as it was. It is asked for
// "absent" too, since that choice also makes the report a male one.
bool Descreve_Ginecomastia(LaudoMamasEmCurso &laudo, const std::function<bool()> &confirmaMamaMasculina) {
    const AchadosMamas &a = laudo.achados;
    if (a.rbGinecomastiaNaoCitar)
        return true;
    // An empty `std::function` counts as a "no"; calling it would throw `std::bad_function_call`.
    if (!confirmaMamaMasculina || !confirmaMamaMasculina())
        return false;
    const FrasesDoLaudoMamas &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares);
    // The first checked choice wins. The one-sided forms share one phrase and differ just in the
    // side filled in.
    if (a.rbGinecomastiaAusente)
        paragrafo += laudo.SL + f.Frase_Ausencia_de_Ginecomastia;
    else if (a.rbGinecomastiaBilateral)
        paragrafo += laudo.SL + f.Frase_Ginecomastia_Bilateral;
    else if (a.rbGinecomastiaDireita)
        paragrafo += laudo.SL + Preenche_Frase(f.Frase_Ginecomastia_Unilateral, QStringLiteral(" direita"));
    else if (a.rbGinecomastiaEsquerda)
        paragrafo += laudo.SL + Preenche_Frase(f.Frase_Ginecomastia_Unilateral, QStringLiteral(" esquerda"));
    else if (a.rbPseudoginecomastia)
        paragrafo += laudo.SL + f.Frase_Pseudoginecomastia;
    return true;
}

// The two boxes are independent, and either sentence may stand alone. Neither calls `Achado`, so
// the mention of habitual axillary nodes leaves the exam normal.
void Descreve_Planos_Musculares_e_Axilas(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    const FrasesDoLaudoMamas &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::axilas);
    if (a.chbMamasCitarPlanosMuscularesNormais)
        paragrafo += laudo.SL + f.Frase_Planos_Musculares_Normais;
    // Without the "absence" button, the sentence about habitual nodes is the one written.
    if (a.chbMamasCitarAxilas)
        paragrafo += laudo.SL + (a.rbMamasCitarAusenciaDeLinfonodomegalias
                                     ? f.Frase_Ausencia_de_Linfonodomegalia_Axilar
                                     : f.Frase_Presenca_de_Linfonodos_Axilares_Habituais);
}

// Adds one item for the ectasias, whatever their content, and marks the exam as not normal.
void Conclui_Ectasias_Ductais(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!ectasias(a))
        return;
    laudo.Achado(QStringLiteral(" #ectasia_ductal"));
    QString lado;
    // Anechoic and thick content are merged here, as the conclusion gives just the side: the left
    // hypoechoic button yields "à esquerda.", the same as the left anechoic one. The full stop
    // belongs to the side text.
    if (a.rbMamasEctasiasDuctaisAnecoicasDIR || a.rbMamasEctasiasDuctaisHipoecogenicasDIR)
        lado = QStringLiteral("à direita.");
    else if (a.rbMamasEctasiasDuctaisAnecoicasESQ || a.rbMamasEctasiasDuctaisHipoecogenicasESQ)
        lado = QStringLiteral("à esquerda.");
    else if (a.rbMamasEctasiasDuctaisAnecoicasBILAT || a.rbMamasEctasiasDuctaisHipoecogenicasBILAT)
        lado = QStringLiteral("bilaterais.");
    // Two blanks before the side; the spacing adjustment leaves one.
    laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares) +=
        laudo.SL + QStringLiteral("Ectasias ductais ") + QLatin1Char(' ') + lado;
}

void Conclui_Ginecomastia(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (a.rbGinecomastiaNaoCitar || a.rbGinecomastiaAusente)
        return; // absent gynecomastia leaves the exam normal
    // The item is chosen before `Achado` is called, so that a form with no choice checked returns
    // without marking the exam abnormal while no item explains it.
    QString item;
    if (a.rbGinecomastiaBilateral)
        item = QStringLiteral("Ginecomastia bilateral.");
    else if (a.rbGinecomastiaDireita)
        item = QStringLiteral("Ginecomastia à direita.");
    else if (a.rbGinecomastiaEsquerda)
        item = QStringLiteral("Ginecomastia à esquerda.");
    else if (a.rbPseudoginecomastia)
        item = QStringLiteral("Pseudoginecomastia (tecido adiposo retroareolar).");
    else
        return;
    laudo.Achado({}); // no search tag for gynecomastia
    laudo.Paragrafo(ParagrafoMamas::espacos_retroareolares) += laudo.SL + item;
}

// Each checked box adds its own paragraph and its own call of `Achado`, so the base tag is
// repeated: folds plus an intracapsular rupture collect " #protese_mamaria #protese_mamaria
// #rotura_intracapsular".
void Conclui_Implantes(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (!a.rbGinecomastiaNaoCitar)
        return;
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::implantes);
    const QString protese = QStringLiteral(" #protese_mamaria");
    // Intact implants count as a finding as well: the exam stops being normal, and the sentence
    // comes from the setting `ConclusaoPreferidaImplantes`.
    if (a.chbMamasImplantesNormais) {
        laudo.Achado(protese);
        paragrafo += laudo.SL + ConclusaoPreferidaImplantes;
    }
    if (a.chbMamasImplantesDobras) {
        laudo.Achado(protese);
        paragrafo += laudo.SL + QStringLiteral("Dobras no elastômero do implante ") +
                     Texto_Digitado_em_RTF(a.cbMamasImplantesDobras) + QLatin1Char('.');
    }
    // Heterogeneous content stands before the ruptures here, whereas the body sentence puts it
    // last; these items are separate paragraphs, so no joining depends on their order.
    if (a.chbMamasImplantesConteudoHeterogeneo) {
        laudo.Achado(protese);
        paragrafo += laudo.SL + QStringLiteral("Conteúdo heterogêneo em implante ") +
                     Texto_Digitado_em_RTF(a.cbMamasImplantesConteudoHeterogeneo) + QLatin1Char('.');
    }
    // The rupture items are worded as a possibility ("podem corresponder"), unlike the items for
    // folds and content, which state the finding. Each rupture adds a second tag after the base
    // one.
    if (a.chbMamasImplantesRoturaIntracapsular) {
        laudo.Achado(protese + QStringLiteral(" #rotura_intracapsular"));
        paragrafo +=
            laudo.SL +
            QStringLiteral("Os achados descritos podem corresponder a rotura intracapsular de implante ") +
            Texto_Digitado_em_RTF(a.cbMamasProteseRoturaIntracapsularLado) + QLatin1Char('.');
    }
    if (a.chbMamasImplantesRoturaExtracapsular) {
        laudo.Achado(protese + QStringLiteral(" #rotura_extracapsular"));
        paragrafo +=
            laudo.SL +
            QStringLiteral("Os achados descritos podem corresponder a rotura extracapsular de implante ") +
            Texto_Digitado_em_RTF(a.cbMamasProteseRoturaExtracapsularLado) + QLatin1Char('.');
    }
}
