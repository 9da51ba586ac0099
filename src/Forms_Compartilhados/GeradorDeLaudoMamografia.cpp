/*
 * Builds the RTF of the mammography report in the global accumulator rtf_string and answers with
 * an outcome for the form to act on. After a check for contradictory surgeries, title and
 * introduction go straight into rtf_string and the body sections fill paragraph slots. The slots
 * are flushed twice: once for the body, then, after being emptied, for conclusion, BI-RADS,
 * recommendations and observations. A combined report also needs the ultrasound body left in
 * Laudo_US_Mamas_Armazenado by an earlier ultrasound run, and stops with AguardandoLaudoUS when
 * there is none.
 */
#include "Forms_Compartilhados/GeradorDeLaudoMamografia.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Forms_Compartilhados/LaudoMamografiaEmCurso.h"
#include "Forms_Compartilhados/LesoesMamografia.h"
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"
#include "Forms_Compartilhados/SecoesGeraisMamografia.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Log.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"

#include <utility>

const QString Mensagem_Cirurgias_do_Mesmo_Lado =
    QStringLiteral("Não é possível assinalar quadrantectomia e mastectomia do mesmo lado.");
const QString Mensagem_Laudo_US_Nao_Gerado = QStringLiteral(
    "A opção \"Conjugar mamografia com ultrassonografia de mamas\" está assinalada, mas o laudo do "
    "US ainda não foi gerado.\r\n\r\nPor favor continue a seguir com o laudo da ULTRASSONOGRAFIA.");

// The heading as Gera_Cabecalho_da_Conclusao last built it, RTF codes included; empty until its
// first call.
QString Cabecalho_da_Conclusao;

namespace {

using P = ParagrafoMamografia;

bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// Both boxes must be checked and both side choices equal: quadrantectomy on one side with
// mastectomy on the other is accepted. The side of an unchecked surgery does not matter.
bool cirurgiasDoMesmoLado(const AchadosMamografia &a) {
    return a.chbMamasQuadrantectomiaMamografia && a.chbMamasMastectomiaMamografia &&
           a.cbMamasQuadrantectomiaLadoMamografia == a.cbMamasMastectomiaLadoMamografia;
}

DesfechoDoLaudoMamografia impedido() {
    DesfechoDoLaudoMamografia desfecho;
    desfecho.tipo = DesfechoDoLaudoMamografia::Tipo::Impedido;
    desfecho.mensagem = Mensagem_Cirurgias_do_Mesmo_Lado;
    return desfecho;
}

// Title and body format; the introduction stands before every slot,
// whatever the paragraph order.
void iniciaLaudo(const LaudoMamografiaEmCurso &laudo) {
    Insere_Parametros_Iniciais_do_Texto();
    if (ligada(IncluirTituloMamografia)) {
        Insere_Parametros_Iniciais_do_Texto_do_Titulo();
        rtf_string += AlinhamentoDoTitulo + QStringLiteral("\\par ") + Titulo_do_Laudo_Mamografia() +
                      QStringLiteral("\\par\\pard ");
    }
    Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    rtf_string += AlinhamentoDoLaudo + QLatin1Char(' ');
    if (ligada(LaudoEmItalico))
        rtf_string += QStringLiteral("\\i");
    rtf_string += QStringLiteral("\\cf2");
    if (!laudo.frases._Frase_Introdutoria_Mamografia.isEmpty())
        rtf_string += laudo.SL + laudo.frases._Frase_Introdutoria_Mamografia;
}

// The stored breast ultrasound body, after its title. False when none is
// stored yet.
bool incluiLaudoUltrassonografico(LaudoMamografiaEmCurso &laudo) {
    // Tested before the slot is touched, so a refusal leaves no title behind. The stored body is
    // only read here and stays in place for a repeated run.
    if (Laudo_US_Mamas_Armazenado.isEmpty())
        return false;
    QString &paragrafo = laudo.Paragrafo(P::laudo_ultrassonografico_conjugado);
    if (!laudo.frases.Titulo_da_Secao_Laudo_Ultrassonografico_Conjugado.isEmpty())
        paragrafo += laudo.SL + laudo.frases.Titulo_da_Secao_Laudo_Ultrassonografico_Conjugado;
    paragrafo += laudo.SL + Laudo_US_Mamas_Armazenado;
    return true;
}

// The body sections in their fixed order; false when the combined report
// has no breast ultrasound body to include.
bool descreveCorpo(LaudoMamografiaEmCurso &laudo) {
    Descreve_Motivo_do_Exame(laudo);
    Descreve_Tecnica(laudo);
    Descreve_Subtitulo_da_Descricao(laudo);
    Descreve_Pele_e_Subcutaneo(laudo);
    Descreve_Implantes(laudo);
    Descreve_Cirurgias(laudo);
    Descreve_Padrao_do_Parenquima(laudo);
    Descreve_Assimetria_Focal(laudo);
    Descreve_Calcificacoes(laudo);
    Descreve_Linfonodo_Intramamario(laudo);
    Descreve_Nodulos(laudo);
    Descreve_Ausencia_de_Nodulos(laudo);
    Descreve_Axilas(laudo);
    // The stored body is looked for only in combined mode. Stopping here skips the later sections,
    // and the caller then drops the slots without flushing them.
    if (laudo.Conjugado && !incluiLaudoUltrassonografico(laudo))
        return false;
    Descreve_Comparacao(laudo);
    Descreve_Correlacao_com_Ultrassonografia(laudo);
    return true;
}

// The closing sentence of the conclusion by the grade of the findings.
QString fraseDeFechamento(const LaudoMamografiaEmCurso &laudo) {
    switch (laudo.Grau_dos_Achados) {
    case GrauDosAchados::normal:
        // The parentheses make the choice cover the sentence alone, so SL stands before either
        // one. A normal exam whose limitation by dense tissue is mentioned gets the high-density
        // sentence instead of the normal one.
        return laudo.SL + (laudo.achados.chbMamasPredominioFibroglandularCitarLimitacao
                               ? ConclusaoPreferidaMamasDeAltaDensidade
                               : ConclusaoPreferidaMamografiaNormal);
    // Benign findings get two sentences, the benign one and then the absence of suspicious signs;
    // the next grade gets just the second.
    case GrauDosAchados::benigno:
        return laudo.SL + ConclusaoPreferidaAchadosRadiologicosBenignos + laudo.SL +
               ConclusaoPreferidaAusenciaDeSinaisSuspeitos;
    case GrauDosAchados::insuspeito:
        return laudo.SL + ConclusaoPreferidaAusenciaDeSinaisSuspeitos;
    // No closing sentence for suspicious findings: the empty text returned below adds nothing, so
    // no reassurance follows the listed items.
    case GrauDosAchados::suspeito:
        break;
    }
    return {};
}

void escreveConclusao(LaudoMamografiaEmCurso &laudo) {
    const bool tabela = ligada(Conclusao_dentro_de_Tabela);
    QString &conclusao = laudo.Paragrafo(P::conclusao);
    // The paragraph breaks stand here because Gera_Cabecalho_da_Conclusao leaves its own out when
    // the conclusion is in a table.
    if (tabela)
        conclusao += QStringLiteral("\\par\\par\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ");
    conclusao += Gera_Cabecalho_da_Conclusao();
    conclusao += Abertura_do_Texto_da_Conclusao();

    if (laudo.achados.chbMamasReconvocacao)
        conclusao += laudo.SL + QStringLiteral("Reconvocação.");
    Conclui_Densidade(laudo);
    Conclui_Cirurgias(laudo);
    Conclui_Rotura_de_Implante(laudo);
    Conclui_Assimetria_Focal(laudo);
    Conclui_Microcalcificacoes(laudo);
    Conclui_Nodulos(laudo);
    Conclui_Linfonodomegalias(laudo);
    // The items come out together here, so every Conclui_ call has to stand above this line and
    // the closing sentence below it.
    conclusao += laudo.Itens_da_Conclusao();
    conclusao += fraseDeFechamento(laudo);
    conclusao += Fechamento_do_Texto_da_Conclusao();
    // The row ends with the conclusion: what follows (BI-RADS,
    // recommendations, observations, signature) stands below the table, not
    // in its second cell.
    if (tabela)
        conclusao += QStringLiteral("\\cell\\row\\pard ");
}

void escreveBIRADS(LaudoMamografiaEmCurso &laudo) {
    // The choice is converted to RTF before it fills %1, since the phrase around it is RTF
    // already. With "não citar" the slot stays empty.
    const QString &categoria = laudo.achados.cbUSMamasBIRADSMamografia;
    // "0" is a category like the others: only "não citar" leaves it out.
    if (categoria != QStringLiteral("não citar"))
        laudo.Paragrafo(P::bi_rads) +=
            laudo.SL + Preenche_Frase(laudo.frases.Frase_Mamografia_BIRADS, Texto_Digitado_em_RTF(categoria));
}

void escreveRecomendacoes(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    // Overrides any other recommendation that is checked, and suppresses the title too.
    if (a.chbMamasSugestaoNenhuma)
        return;
    QString &paragrafo = laudo.Paragrafo(P::recomendacoes);
    // The title stands even when no recommendation is checked.
    if (!f.Titulo_da_Secao_Recomendacoes.isEmpty())
        paragrafo += laudo.SL + f.Titulo_da_Secao_Recomendacoes;
    // The order of this table is the order of the sentences in the report. The pairs refer to the
    // phrases without copying them, so they are valid only while laudo.frases is.
    const std::pair<bool, const QString &> recomendacoes[] = {
        {a.chbMamasSugestaoRotina, f.Frase_Mamografia_Sugestao_Controle_de_Rotina},
        {a.chbMamasSugestaoUmAno, f.Frase_Mamografia_Sugestao_Controle_1_ano},
        {a.chbMamasSugestaoSeisMeses, f.Frase_Mamografia_Sugestao_Controle_6_meses},
        {a.chbMamasSugestaoComparacao, f.Frase_Mamografia_Sugestao_de_Comparacao_e_Controle},
        {a.chbMamasSugestaoUSG, f.Frase_Mamografia_Sugestao_de_Complementacao_com_US},
        {a.chbMamasSugestaoRM, f.Frase_Mamografia_Sugestao_de_Complementacao_com_Ressonancia},
        {a.chbProsseguimentoDaInvestigacao, f.Frase_Mamografia_Sugestao_de_Prosseguimento_Da_Investigacao},
        {a.chbRecomendadaAcaoApropriada, f.Frase_Mamografia_Sugestao_de_Acao_Apropriada},
        {a.chbMamasSugestaoCitologico, f.Frase_Mamografia_Sugestao_de_Exame_Citologico},
        {a.chbMamasSugestaoAnatomopatologico, f.Frase_Mamografia_Sugestao_de_Exame_Anatomopatologico},
        {a.chbMamasSugestaoLocalizacao, f.Frase_Mamografia_Sugestao_Localizacao_Pre_Operatoria},
    };
    for (const auto &[marcada, frase] : recomendacoes)
        if (marcada)
            paragrafo += laudo.SL + frase;
    // Kept out of the table because its text is made from the form's choice rather than the phrase
    // bank: "ressonância" gives "Sugere-se complementação com ressonância."
    if (a.chbMamasSugestaoComplementacao)
        paragrafo += laudo.SL + QStringLiteral("Sugere-se complementação com ") +
                     Texto_Digitado_em_RTF(a.cbMamasSugestaoComplementacao) + QLatin1Char('.');
}

// The observations come from the phrase bank (the form's memos only show
// them); an empty one does not count.
void escreveObservacoes(LaudoMamografiaEmCurso &laudo) {
    const AchadosMamografia &a = laudo.achados;
    const FrasesDoLaudoMamografia &f = laudo.frases;
    const std::pair<bool, const QString &> observacoes[] = {
        {a.chbMamografiaCitarObs1, f.Frase_Mamografia_Observacao_Personalizada_1},
        {a.chbMamografiaCitarObs2, f.Frase_Mamografia_Observacao_Personalizada_2},
        {a.chbMamografiaCitarObs3, f.Frase_Mamografia_Observacao_Personalizada_3},
        {a.chbMamografiaCitarObs4, f.Frase_Mamografia_Observacao_Personalizada_4},
    };
    // Gathered apart from the slot so that the title is written only when some observation
    // remains. With 1 and 3 checked and phrase 1 empty, the title and phrase 3 appear; a key
    // missing from the bank reads as "**NAO_DEFINIDA**", is not empty and therefore counts.
    QString texto;
    for (const auto &[marcada, frase] : observacoes)
        if (marcada && !frase.isEmpty())
            texto += laudo.SL + frase;
    if (texto.isEmpty())
        return;
    QString &paragrafo = laudo.Paragrafo(P::observacoes_personalizadas);
    if (!f.Titulo_da_Secao_Observacoes_Personalizadas.isEmpty())
        paragrafo += laudo.SL + f.Titulo_da_Secao_Observacoes_Personalizadas;
    paragrafo += texto;
}

} // namespace

QString Titulo_do_Laudo_Mamografia() {
    QString titulo = QLatin1Char(' ') + TituloMamografia;
    // Must come before the styles: upper-casing afterwards would also change the control words,
    // which RTF reads as case-sensitive.
    if (ligada(TituloMaiusculas))
        titulo = UpperCase_com_Suporte_a_Acentos(titulo);
    // Each style trims what the previous step left, its trailing blank included, and wraps it.
    // Upper case and bold alone turn "Mamografia" into "\cf1 \b MAMOGRAFIA\b0 \cf0".
    if (ligada(TituloSublinhado))
        titulo = QStringLiteral("\\ul ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\ulnone ");
    if (ligada(TituloNegrito))
        titulo = QStringLiteral("\\b ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\b0 ");
    if (ligada(TituloItalico))
        titulo = QStringLiteral("\\i ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\i0");
    return QStringLiteral("\\cf1 ") + titulo + QStringLiteral("\\cf0");
}

// Works from the inside out: the wording first, then colour, bold and paragraph breaks.
// "Conclusão" with colon and bold, outside a table and without tab, becomes "\par\par \b \cf3
// Conclusão:\cf0\cf2 \b0".
QString Gera_Cabecalho_da_Conclusao() {
    QString cabecalho = ConclusaoPreferida;
    if (ligada(ConclusaoMaiusculas))
        cabecalho = UpperCase_com_Suporte_a_Acentos(cabecalho);
    if (ligada(ConclusaoDoisPontos))
        cabecalho += QLatin1Char(':');
    // Ends on \cf2, the colour iniciaLaudo sets for the body, so that the conclusion text does not
    // take the heading's colour.
    cabecalho = QStringLiteral("\\cf3 ") + cabecalho + QStringLiteral("\\cf0\\cf2");
    if (ligada(ConclusaoNegrito))
        cabecalho = QStringLiteral("\\b ") + cabecalho + QStringLiteral(" \\b0");
    else
        cabecalho = QLatin1Char(' ') + cabecalho;
    // Inside a table escreveConclusao has already written the breaks before the row; more of them
    // here would add empty paragraphs to the cell.
    if (!ligada(Conclusao_dentro_de_Tabela)) {
        cabecalho = QStringLiteral("\\par\\par ") + cabecalho;
        if (ligada(IniciarParagrafosComTab))
            cabecalho = Remove_Brancos_das_Pontas(cabecalho) + QStringLiteral("\\tab ");
    }
    Cabecalho_da_Conclusao = cabecalho;
    return cabecalho;
}

void Refinar_Laudo_Mamografia() {
    // Must run once per text: the result still contains the searched words, so a second pass would
    // add "pelo parênquima" again. It covers all of rtf_string, including an embedded ultrasound
    // body.
    rtf_string.replace(QStringLiteral("com margens parcialmente obscurecidas"),
                       QStringLiteral("com margens parcialmente obscurecidas pelo parênquima"));
    if (ligada(MamografiaUsarSuperoLateral))
        rtf_string = Refina_Grafia_dos_Quadrantes(rtf_string);
}

DesfechoDoLaudoMamografia Gera_Laudo_Mamografia(const AchadosMamografia &achados,
                                                const FrasesDoLaudoMamografia &frases) {
    // Checked before anything is written, so a refused report leaves the accumulator as it was.
    if (cirurgiasDoMesmoLado(achados))
        return impedido();

    LaudoMamografiaEmCurso laudo(achados, frases);
    DesfechoDoLaudoMamografia desfecho;
    try {
        iniciaLaudo(laudo);
        Limpa_a_Array_RTF_String();
        // At this point rtf_string already holds title and introduction, but the outcome carries
        // no RTF, only the notice and the tab to show.
        if (!descreveCorpo(laudo)) {
            desfecho.tipo = DesfechoDoLaudoMamografia::Tipo::AguardandoLaudoUS;
            desfecho.mensagem = Mensagem_Laudo_US_Nao_Gerado;
            desfecho.aba = Aba_do_US_de_Mamas;
            return desfecho;
        }
        // The body, comparison included, always precedes the conclusion;
        // the order setting then orders the four closing paragraphs among
        // themselves.
        Gera_RTF_String_a_partir_do_Array_RTF_STring();
        // Without this the second flush would bring the body paragraphs out again along with the
        // closing ones.
        Limpa_a_Array_RTF_String();

        escreveConclusao(laudo);
        escreveBIRADS(laudo);
        escreveRecomendacoes(laudo);
        escreveObservacoes(laudo);
        Gera_RTF_String_a_partir_do_Array_RTF_STring();

        // Ends the italics begun in iniciaLaudo, after the last slot and before the signature,
        // which is thus not covered by them.
        if (ligada(LaudoEmItalico))
            rtf_string += QStringLiteral("\\i0 ");
        rtf_string += QStringLiteral("\\cf0");
        Gera_Assinatura();
        rtf_string += QStringLiteral("\\par\\par }");
        // Refinar_Laudo_Mamografia edits rtf_string in place, so this has to come after the last
        // addition and before the outcome copies the text.
        Ajusta_Laudo_Antes_da_Entrega(Refinar_Laudo_Mamografia);
    } catch (const ErroDeMedidaDoLaudo &erro) {
        // Only an unreadable measure ends as Recusado; its message goes to the log and to the
        // user. The partly built text stays in rtf_string and is not put in the outcome.
        Alimenta_Log(QStringLiteral("Erro: ") + erro.mensagem());
        desfecho.tipo = DesfechoDoLaudoMamografia::Tipo::Recusado;
        desfecho.mensagem = erro.mensagem();
        return desfecho;
    }
    desfecho.tipo = DesfechoDoLaudoMamografia::Tipo::Entregar;
    desfecho.rtf = rtf_string;
    desfecho.reinicio = Reinicio_do_Formulario_apos_o_Laudo();
    return desfecho;
}

DesfechoDoLaudoMamografia Gera_Laudo_Mamografia(const AchadosMamografia &achados) {
    // Repeated ahead of the other overload's own check so that the phrase bank is not read for a
    // report that will be refused; an unavailable configuration folder then cannot hide the notice
    // behind an exception.
    if (cirurgiasDoMesmoLado(achados))
        return impedido();
    return Gera_Laudo_Mamografia(achados, Le_Frases_do_Laudo_Mamografia());
}
