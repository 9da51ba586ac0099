/*
 * Builds the general sections of a mammography report from the findings in laudo.achados and the
 * phrase bank in laudo.frases. Each Descreve function appends to one paragraph of the shared
 * LaudoMamografiaEmCurso, and each Conclui function to one conclusion item, so statement and table
 * order is the order of the text. Picked or typed text passes through t(), while phrases and
 * settings go in as they are because they may carry RTF. Several findings also call Regra_I or
 * Regra_B on the same report. The Conclui functions read the findings again instead of the
 * paragraphs already written, so a change to a finding's meaning must be made on both sides.
 */
#include "Forms_Compartilhados/SecoesGeraisMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/LaudoMamografiaEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Numeros.h"

#include <utility>

namespace {

using P = ParagrafoMamografia;

// Only the exact lower-case text "true" switches a setting on; "True", "1" or an empty text counts
// as off.
bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// What the physician typed or picked, as the report writes it.
QString t(const QString &texto) {
    return Texto_Digitado_em_RTF(texto);
}

// Ends every sentence about additional views; it also switches italics off
// for the rest of the body.
const QString FimDaTecnica = QStringLiteral(".\\i0\\b0 ");
// Starts with a comma because it is hung on a sentence that has already named a view and its side.
// The manoeuvre without additional views has its own wording and doesn't use this text.
const QString Eklund =
    QStringLiteral(", além de incidências com deslocamento posterior dos implantes (manobra de Eklund)");

} // namespace

// The first checkbox gates the whole section, the age included. After that the table is read
// twice: once to learn whether a reason is checked, which decides the subtitle, and once to write
// the lines.
void Descreve_Motivo_do_Exame(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    if (!a.chbMamografiaDescreverMotivoDoExame)
        return;
    // Row order is line order in the report. The second member is a reference to a phrase held in
    // laudo.frases, so nothing is copied; a text built on the spot must not be added as a row
    // here, since the reference would outlive it.
    const std::pair<bool, const QString &> motivos[] = {
        {a.chbMamografiaRotina, f.Frase_Mamografia_Motivo_Rotina},
        {a.chbMamografiaControleDeNodulo, f.Frase_Mamografia_Motivo_Controle_de_Nodulos},
        {a.chbMamografiaControleDeMicrocalcificacoes,
         f.Frase_Mamografia_Motivo_Controle_de_Microcalcificacoes},
        {a.chbMamografiaControleDeAssimetria, f.Frase_Mamografia_Motivo_Controle_de_Assimetria},
        {a.chbControlePosBiopsia, f.Frase_Mamografia_Motivo_Controle_pos_Biopsia},
        {a.chbHistoriaPregressaDeTumorDeMama, f.Frase_Mamografia_Motivo_Historia_Previa_de_CA_de_Mama},
        {a.chbControlePosRadioterapia, f.Frase_Mamografia_Motivo_Controle_pos_Radioterapia},
        {a.chbMamografiaPreOperatorio, f.Frase_Mamografia_Motivo_Pre_Operatorio},
        {a.chbComplementacaoDeExameExterno, f.Frase_Mamografia_Motivo_Complementacao_de_Exame_Externo},
        {a.chbMamografiaHistFamiliarPositiva, f.Frase_Mamografia_Motivo_Historia_Familiar_Positiva},
    };
    QString &paragrafo = laudo.Paragrafo(P::motivo_do_exame);
    // The subtitle stands above the reasons, so whether there is one must be known before any line
    // is written.
    bool algumMotivo = false;
    for (const auto &[marcado, frase] : motivos)
        algumMotivo = algumMotivo || marcado;
    // The age alone is no reason: it brings no subtitle.
    if (algumMotivo && ligada(MamografiaIncluirSubtituloMotivoDoExame))
        paragrafo += laudo.SL + f.Titulo_da_Secao_Motivo_do_Exame;
    // The age and the reasons stand as consecutive lines under the subtitle,
    // whatever the paragraph separator.
    if (a.cbDescreverIdadeDaPaciente != QStringLiteral("não citar"))
        paragrafo += QStringLiteral("\\par ") +
                     Preenche_Frase(f.Frase_Mamografia_Idade_da_Paciente, t(a.cbDescreverIdadeDaPaciente));
    // Several reasons may be checked, and each gives its own line. With routine and nodule control
    // both checked, the routine phrase comes first and the nodule phrase follows after another
    // "\par ".
    for (const auto &[marcado, frase] : motivos)
        if (marcado)
            paragrafo += QStringLiteral("\\par ") + frase;
}

// The additional views fall into four exclusive cases: right only, left only, both sides, or the
// Eklund manoeuvre alone. Each gives one sentence closed by FimDaTecnica; with none of the three
// boxes checked, no such sentence is written.
void Descreve_Tecnica(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    if (!a.chbMamografiaDescreverTecnica)
        return;
    QString &paragrafo = laudo.Paragrafo(P::tecnica_do_exame);
    if (ligada(MamografiaIncluirSubtituloTecnicaDoExame))
        paragrafo += laudo.SL + f.Titulo_da_Secao_Tecnica;
    // Independent of the additional views below: either part can appear without the other.
    if (a.chbMamasIncidenciasBasicas)
        paragrafo += laudo.SL + f.Frase_Mamografia_Incidencias_Basicas;

    const bool D = a.chbMamasIncidenciaAdicionalD;
    const bool E = a.chbMamasIncidenciaAdicionalE;
    const bool K = a.chbMamasManobraDeEklund;
    // Empty when the manoeuvre isn't checked, so the sentences below can append it without testing
    // again.
    const QString eklund = K ? Eklund : QString();
    // The view type and side are appended to these phrases, so a final period saved in the phrase
    // bank would otherwise land in the middle of the sentence.
    const QString umaIncidencia = Remove_Ponto_do_Final(f.Frase_Mamografia_com_Incidencia_Complementar);
    const QString incidencias = Remove_Ponto_do_Final(f.Frase_Mamografia_com_Incidencias_Complementares);
    const QString tipoD = t(a.cbMamasIncidenciaAdicionalDTipo);
    const QString tipoE = t(a.cbMamasIncidenciaAdicionalETipo);
    // With type "axilar" and the manoeuvre checked, this gives the singular phrase, " axilar à
    // direita", the Eklund clause and then the closing period.
    if (D && !E)
        paragrafo += laudo.SL + umaIncidencia + QLatin1Char(' ') + tipoD + QStringLiteral(" à direita") +
                     eklund + FimDaTecnica;
    if (E && !D)
        paragrafo += laudo.SL + umaIncidencia + QLatin1Char(' ') + tipoE + QStringLiteral(" à esquerda") +
                     eklund + FimDaTecnica;
    if (D && E) {
        // The picked texts decide between the two wordings: two different types are named with
        // their own sides, while "axilar" on both sides is named once, followed by
        // "bilateralmente". The comparison is exact, so a difference in case or spacing counts as
        // two types.
        if (a.cbMamasIncidenciaAdicionalDTipo != a.cbMamasIncidenciaAdicionalETipo)
            paragrafo += laudo.SL + incidencias + QLatin1Char(' ') + tipoD + QStringLiteral(" à direita e ") +
                         tipoE + QStringLiteral(" à esquerda");
        else
            paragrafo +=
                laudo.SL + incidencias + QLatin1Char(' ') + tipoD + QStringLiteral(" bilateralmente");
        // Shared ending of both wordings above, which leave the sentence open on purpose.
        paragrafo += eklund + FimDaTecnica;
    }
    // Here the manoeuvre itself is the object of the phrase, so it follows directly, without the
    // ", além de" that links it to a named view.
    if (K && !D && !E)
        paragrafo += laudo.SL + incidencias +
                     QStringLiteral(" deslocamento posterior dos implantes (manobra de Eklund)") +
                     FimDaTecnica;
}

// The test covers the prefix as well as the title, so an empty title adds nothing at all to the
// paragraph.
void Descreve_Subtitulo_da_Descricao(LaudoMamografiaEmCurso &laudo) {
    if (!laudo.frases.Titulo_da_Descricao_do_Laudo.isEmpty())
        laudo.Paragrafo(P::subtitulo_da_descricao_do_laudo) +=
            laudo.SL + laudo.frases.Titulo_da_Descricao_do_Laudo;
}

// The three findings are tested separately and written in a fixed order, each as its own sentence.
// The normal-skin sentence needs both its checkbox and the SempreCitarPeleESubcutaneo setting, and
// it calls no rule.
void Descreve_Pele_e_Subcutaneo(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    // This reference stays in use across the Regra calls below, so those must not move or replace
    // the paragraph's storage.
    QString &paragrafo = laudo.Paragrafo(P::pele_e_subcutaneo);
    if (a.chbMamografiaPeleNormal && ligada(SempreCitarPeleESubcutaneo))
        paragrafo += laudo.SL + laudo.frases.Frase_Mamografia_Pele_e_Subcutaneo_Normais;
    if (a.chbMamografiaEspessamentoCutaneo) {
        laudo.Regra_I();
        // Place and side are joined by one space: "retroareolar" and "direita" end the sentence as
        // "na projeção retroareolar direita."
        paragrafo += laudo.SL + QStringLiteral("Espessamento cutâneo na projeção ") +
                     t(a.cbMamasEspessamentoCutaneoLocal) + QLatin1Char(' ') +
                     t(a.cbMamasEspessamentoCutaneoLado) + QLatin1Char('.');
    }
    if (a.chbMamografiaReparoCutaneo) {
        // The marker goes through Regra_B, unlike the thickening above, which goes through
        // Regra_I. With both findings checked, both rules are called, in that order.
        laudo.Regra_B();
        paragrafo += laudo.SL + QStringLiteral("Reparo radiopaco em ") + t(a.cbMamasReparoCutaneoTipo) +
                     QStringLiteral(" na projeção ") + t(a.cbMamasReparoCutaneoLocal) + QLatin1Char(' ') +
                     t(a.cbMamasReparoCutaneoLado) + QLatin1Char('.');
    }
}

// The implants checkbox gates the whole paragraph, so the silicone sentence is never written here
// without the sentence on position and contours before it.
void Descreve_Implantes(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    if (!a.chbMamasImplantesNormaisMamografia)
        return;
    laudo.Regra_I();
    QString &paragrafo = laudo.Paragrafo(P::implantes);
    paragrafo += laudo.SL + QStringLiteral("Implantes mamários em ") + t(a.chbMamasImplantesNormaisPosicao) +
                 QStringLiteral(", de ") + t(a.chbMamasImplantesNormaisContornos) + QLatin1Char('.');
    // Begins with a space instead of laudo.SL because it continues the paragraph after the period
    // of the implant sentence.
    if (a.chbMamasImplantesRoturaExtracapsularMamografia)
        paragrafo += QStringLiteral(" Material hiperdenso compatível com silicone extra-capsular ") +
                     t(a.cbMamasImplantesRoturaExtracapsularLado) + QLatin1Char('.');
}

// Each surgery is tested on its own, so several can be listed, in this fixed order. All four call
// Regra_I, once per checked surgery, so that rule has to bear repeated calls.
void Descreve_Cirurgias(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    QString &paragrafo = laudo.Paragrafo(P::cirurgias);
    if (a.chbMamasMastectomiaMamografia) {
        laudo.Regra_I();
        paragrafo += laudo.SL + QStringLiteral("Mastectomia à ") + t(a.cbMamasMastectomiaLadoMamografia) +
                     QLatin1Char('.');
        // Reconstruction is only looked at inside the mastectomy block; its checkbox has no effect
        // alone. The sentence continues the same paragraph.
        if (a.chbMamasMastectomiaReconstrucao)
            paragrafo += QStringLiteral(" Reconstrução mamária com ") +
                         t(a.cbMamasMastectomiaReconstrucaoTipo) + QLatin1Char('.');
    }
    if (a.chbMamasQuadrantectomiaMamografia) {
        laudo.Regra_I();
        paragrafo += laudo.SL + QStringLiteral("Quadrantectomia à ") +
                     t(a.cbMamasQuadrantectomiaLadoMamografia) + QLatin1Char('.');
    }
    if (a.chbMamasCicatriz) {
        laudo.Regra_I();
        paragrafo += laudo.SL + QStringLiteral("Alteração focal da arquitetura glandular ") +
                     t(a.cbMamografiaCicatrizLocal) + QLatin1Char(' ') + t(a.cbMamografiaCicatrizLado) +
                     QStringLiteral(", sugestiva de manipulação cirúrgica.");
    }
    if (a.chbMamasMamoplastia) {
        laudo.Regra_I();
        // The only surgery text taken whole from the phrase bank: it names no side, and its final
        // period must come from the phrase itself.
        paragrafo += laudo.SL + laudo.frases.Frase_Mamografia_Mamoplastia;
    }
}

// The two branches end differently. The fibroglandular phrases are complete sentences that bring
// their own punctuation, while the fatty branch assembles one sentence from clauses and closes it
// itself.
void Descreve_Padrao_do_Parenquima(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    QString &paragrafo = laudo.Paragrafo(P::padrao_de_substituicao_adiposa);
    if (a.rbMamasPredominioFibroglandularMamografia) {
        // The heterogeneous phrase replaces the plain one; the two are never written together.
        paragrafo +=
            laudo.SL + (a.chbMamografiaPredominioFibroglandularPadraoHeterogeneo
                            ? f.Frase_Mamografia_Predominio_Fibroglandular_com_Padrao_Denso_e_Heterogeneo
                            : f.Frase_Mamografia_Predominio_Fibroglandular);
        // The limitation follows the density phrase in the same paragraph, after a single space.
        if (a.chbMamasPredominioFibroglandularCitarLimitacao)
            paragrafo += QLatin1Char(' ') + f.Frase_Mamografia_Predominio_Limitada_pelo_Fibroglandular;
    }
    if (a.rbMamasSubstituicaoAdiposa) {
        // A type typed by hand writes no phrase, but the clauses still follow.
        if (a.cbMamasSubstituicaoAdiposaTipo == QLatin1String("parcial"))
            paragrafo += laudo.SL + f.Frase_Mamografia_Substituicao_Adiposa_Parcial;
        else if (a.cbMamasSubstituicaoAdiposaTipo == QLatin1String("extensa"))
            paragrafo += laudo.SL + f.Frase_Mamografia_Substituicao_Adiposa_Extensa;
        // Adds clauses to the sentence opened by the phrase above, which therefore must not end in
        // a period. One clause tells whether the remaining tissue is heterogeneous or normally
        // distributed, then another gives the place and side of greater confluence. The limitation
        // can only follow inside this block.
        if (a.chbMamasSubstituicaoAdiposaCitarAreasHabituais) {
            laudo.Regra_B();
            paragrafo +=
                a.chbMamasSubstituicaoAdiposaCitarRemanescenteHeterogeneo
                    ? QStringLiteral(", notando-se aspecto denso e heterogêneo do componente fibroglandular "
                                     "remanescente")
                    : QStringLiteral(
                          ", notando-se distribuição normal do componente fibroglandular remanescente");
            // With "nos quadrantes superiores" and "bilateralmente", this gives ", com áreas de
            // maior confluência nos quadrantes superiores bilateralmente", still without a period.
            paragrafo += QStringLiteral(", com áreas de maior confluência ") +
                         t(a.cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLocal) + QLatin1Char(' ') +
                         t(a.cbMamasSubstituicaoAdiposaCitarPredominioRemanescenteLado);
            // The one place where a control's enabled state counts.
            if (a.chbMamasPredominioAdiposoCitarLimitacao &&
                a.chbMamasPredominioAdiposoCitarLimitacaoHabilitado)
                paragrafo += QStringLiteral(". ") +
                             Remove_Ponto_do_Final(
                                 f.Frase_Mamografia_Limitada_pela_alta_densidade_do_parenquima_remanescente);
        }
        // The one period for every path through this branch; this is why the limitation phrase
        // above has its own removed.
        paragrafo += QLatin1Char('.');
    }
}

// Works in two passes, like the reasons for the exam: the title may only be written once it is
// known that some comparison is checked.
void Descreve_Comparacao(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    const QString &SL = laudo.SL;
    // Each row owns its text, because most are built here as temporaries that a reference would
    // outlive. All the texts, dates included, are built even for unchecked rows, so filling a
    // phrase must work with whatever the form holds. Despite its prefix,
    // edtMamasComparacaoDemonstra is the checked state; the typed text is in
    // edtMamasComparacaoDemonstraDescricao.
    const std::pair<bool, QString> comparacoes[] = {
        {a.chbMamasPrimeiroExame, f.Frase_Mamografia_Primeiro_Exame},
        {a.chbMamasExAnteriorNaoDisponivel, f.Frase_Mamografia_Exame_Anterior_Nao_Disponivel},
        {a.chbMamasComparacaoPrejudicada, f.Frase_Mamografia_Comparacao_Prejudicada_por_Diferencas_Tecnicas},
        {a.chbMamasComparacaoSemDocumentacao,
         Preenche_Frase(f.Frase_Mamografia_Exame_Anterior_sem_Filmes,
                        DateToStr(a.dtpMamasComparacaoSemDocumentacaoData))},
        {a.chbMamasComparacaoDocumentacaoIncompleta,
         Preenche_Frase(f.Frase_Mamografia_Exame_Anterior_faltando_Filmes,
                        DateToStr(a.dtpMamasDocumentacaoIncompletaData))},
        {a.chbMamasSemModificacoes,
         Preenche_Frase(f.Frase_Mamografia_Exame_Inalterado, DateToStr(a.dtpMamasSemModificacoesData))},
        {a.chbMamasSemModificacoesDifTecnicas,
         Preenche_Frase(f.Frase_Mamografia_Exame_Inalterado_com_ressalva_por_diferencas_tecnicas,
                        DateToStr(a.dtpMamasSemModificacoesDataDifTecnicas))},
        {a.edtMamasComparacaoDemonstra, QStringLiteral("Comparativamente ao exame anterior de ") +
                                            DateToStr(a.dtpMamasComparacaoDemonstraData) +
                                            QStringLiteral(" observa-se ") +
                                            t(a.edtMamasComparacaoDemonstraDescricao) + QLatin1Char('.')},
        // The physician's own text ends this sentence: no period is added.
        {a.chbMamasUSGComplementar,
         QStringLiteral("Realizado estudo ultrassonográfico complementar, que demonstra ") +
             t(a.edtMamasUSGComplementarDescricao)},
    };
    bool algumaComparacao = false;
    for (const auto &[marcada, texto] : comparacoes)
        algumaComparacao = algumaComparacao || marcada;
    // Leaves before the paragraph is asked for, so a report without comparisons gets neither title
    // nor text here.
    if (!algumaComparacao)
        return;
    QString &paragrafo = laudo.Paragrafo(P::comparacao_com_exame_anterior);
    if (!f.Titulo_da_Secao_Comparacao_com_Exame_Anterior.isEmpty())
        paragrafo += SL + f.Titulo_da_Secao_Comparacao_com_Exame_Anterior;
    // More than one row may be checked. For a first exam with a complementary ultrasound, both
    // sentences appear under the one title, in table order.
    for (const auto &[marcada, texto] : comparacoes)
        if (marcada)
            paragrafo += SL + texto;
}

// Writes at most one correlation, and only when laudo.Conjugado is set. The title is added
// together with the matching phrase, so it never stands alone.
void Descreve_Correlacao_com_Ultrassonografia(LaudoMamografiaEmCurso &laudo) {
    if (!laudo.Conjugado)
        return;
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    // "não correlacionar" writes nothing; the group holds one checked button.
    const std::pair<bool, QString> correlacoes[] = {
        {a.rbCorrelacaoAchados_da_ultrassonografia_nao_tem_correlacao_mamografica,
         f.Frase_Correlacao_Achados_da_ultrassonografia_nao_tem_correlacao_mamografica},
        {a.rbCorrelacaoAchados_da_mamografia_nao_tem_correlacao_ultrassonografica,
         f.Frase_Correlacao_Achados_da_mamografia_nao_tem_correlacao_ultrassonografica},
        {a.rbCorrelacaoNodulo_da_ultrassonografia_nao_tem_correlacao_mamografica,
         f.Frase_Correlacao_O_nodulo_da_ultrassonografia_nao_tem_correlacao_mamografica},
        {a.rbCorrelacaoNodulos_da_ultrassonografia_nao_tem_correlacao_mamografica,
         f.Frase_Correlacao_Os_nodulos_da_ultrassonografia_nao_tem_correlacao_mamografica},
        {a.rbCorrelacaoNodulo_da_mamografia_corresponde_ao_nodulo_do_us,
         f.Frase_Correlacao_O_nodulo_da_mamografia_corresponde_ao_nodulo_do_US},
        {a.rbCorrelacaoNodulos_da_mamografia_correspondem_aos_nodulos_do_us,
         f.Frase_Correlacao_Os_nodulos_da_mamografia_correspondem_aos_nodulos_do_US},
        {a.rbCorrelacaoCom_ultrassonografia_demonstra,
         Preenche_Frase(f.Frase_Correlacao_com_ultrassonografia_demonstra,
                        t(a.memoCorrelacaoCom_mamografia_demonstra))},
    };
    // The first checked row wins and ends the function, so if two flags were ever set together,
    // table order would decide.
    for (const auto &[marcada, frase] : correlacoes) {
        if (!marcada)
            continue;
        QString &paragrafo = laudo.Paragrafo(P::correlacao_com_ultrassonografia);
        if (!f.Titulo_da_Secao_Correlacao_com_Ultrassonografia.isEmpty())
            paragrafo += laudo.SL + f.Titulo_da_Secao_Correlacao_com_Ultrassonografia;
        paragrafo += laudo.SL + frase;
        return;
    }
}

// Density reaches the conclusion only when the setting asks for it. Dense breasts and extensive
// fatty replacement each bring their own settings text, written as saved, with whatever
// punctuation it has.
void Conclui_Densidade(LaudoMamografiaEmCurso &laudo) {
    if (!ligada(MamografiaCitarPadraoDeDensidadeNaConclusao))
        return;
    const AchadosMamografia &a = laudo.achados;
    QString &item = laudo.Item_da_Conclusao(P::padrao_de_substituicao_adiposa);
    if (a.rbMamasPredominioFibroglandularMamografia)
        item += laudo.SL + ConclusaoPreferidaMamasDensas;
    // Partial fatty replacement gives no item.
    if (a.rbMamasSubstituicaoAdiposa && a.cbMamasSubstituicaoAdiposaTipo == QLatin1String("extensa"))
        item += laudo.SL + ConclusaoPreferidaMamasLipossubstituidas;
}

// Only mastectomy and quadrantectomy become conclusion items. Reconstruction, scar and mammoplasty
// are described in the paragraph but add nothing here.
void Conclui_Cirurgias(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    QString &item = laudo.Item_da_Conclusao(P::cirurgias);
    // The side is appended to the user's text, so its final period goes first: a setting saved as
    // "Mastectomia." with side "direita" gives "Mastectomia direita."
    if (a.chbMamasMastectomiaMamografia)
        item += laudo.SL + Conclusao_sem_Ponto_Final(ConclusaoPreferidaMastectomia_Mamografia) +
                QLatin1Char(' ') + t(a.cbMamasMastectomiaLadoMamografia) + QLatin1Char('.');
    if (a.chbMamasQuadrantectomiaMamografia)
        item += laudo.SL + QStringLiteral("Controle pós-quadrantectomia ") +
                t(a.cbMamasQuadrantectomiaLadoMamografia) + QLatin1Char('.');
}

// Files the item under the same key as the implants paragraph, so description and conclusion stay
// paired.
void Conclui_Rotura_de_Implante(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    // The rupture moves no grade of its own: the implants already did.
    if (a.chbMamasImplantesRoturaExtracapsularMamografia)
        laudo.Item_da_Conclusao(P::implantes) +=
            laudo.SL + QStringLiteral("Sinais de rotura extracapsular do implante ") +
            t(a.cbMamasImplantesRoturaExtracapsularLado) + QLatin1Char('.');
}
