/*
 * Turns the choices of the findings form about earlier exams, the mammography and the BI-RADS
 * category into phrase-bank sentences. Each step reads its switches from laudo.achados and its
 * texts from laudo.frases, then appends laudo.SL and the sentence to the global rtf_string.
 * Nothing is inserted later, so the order of the calls and of the tests is the order of the
 * sentences in the report.
 */
#include "Forms_Compartilhados/ComparacaoEFechamentoMamas.h"

#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Principal/AcumuladorRTF.h"

// The text brings its own "de ", so a phrase without a cited date receives an empty filling, with
// no preposition left hanging.
QString Parte_da_Data(bool citar, const QDate &data) {
    return citar ? QStringLiteral("de ") + DateToStr(data) : QString();
}

void Descreve_Comparacao(LaudoMamasEmCurso &laudo, bool antesDaConclusao) {
    const AchadosMamas &a = laudo.achados;
    const FrasesDoLaudoMamas &f = laudo.frases;
    const QString &titulo = f.Titulo_da_Secao_Comparacao_Com_Exames_Anterioes_US_de_Mamas;
    // The title depends only on a comparison being wanted and on the phrase bank having a title,
    // not on which answer is chosen below. With "\\par " as the separator and antesDaConclusao
    // true, it follows "\\par \\par ".
    if (!a.rbNaoComparar3 && !titulo.isEmpty())
        rtf_string += (antesDaConclusao ? QStringLiteral("\\par ") : QString()) + laudo.SL + titulo;
    const QString data = Parte_da_Data(a.chbCitarDataExameAnterior3, a.dtpExameAnterior3);
    // The answers exclude one another and the first one set wins. This sentence takes no date,
    // even when citing it is checked.
    if (a.rbNaoDisponivel3)
        rtf_string += laudo.SL + f.Frase_Exame_Anterior_Nao_Disponivel;
    else if (a.rbInalterado3)
        rtf_string += laudo.SL + Preenche_Frase(f.Frase_Exame_Anterior_Inalterado, data);
    else if (a.rbAlterado3)
        rtf_string += laudo.SL + Preenche_Frase(f.Frase_Exame_Anterior_Modificacoes, data,
                                                Texto_Digitado_em_RTF(a.edtDescricaoAlteracoes3));
}

// The tests are independent, so one conclusion can receive several of these sentences, in the
// order written here.
void Conclui_Frases_de_Fechamento(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    const FrasesDoLaudoMamas &f = laudo.frases;
    const QString &SL = laudo.SL;
    if (a.rbCistoConcordaComMamografia)
        rtf_string += SL + Preenche_Frase(f.Frase_Cisto_Concordante_com_Mamografia,
                                          Parte_da_Data(a.chbCitarDataMamografiaCisto, a.dtpMamografiaCisto));
    if (a.rbNoduloConcordaComMamografia)
        rtf_string +=
            SL + Preenche_Frase(f.Frase_Nodulo_Concordante_com_Mamografia,
                                Parte_da_Data(a.chbCitarDataMamografiaNodulo, a.dtpMamografiaNodulo));
    if (a.rbCistoEstavel)
        rtf_string += SL + Preenche_Frase(f.Frase_Cisto_Estavel,
                                          Parte_da_Data(a.chbCistoEstavelCitarData, a.dtpCistoEstavelData));
    if (a.rbNoduloEstavel)
        rtf_string += SL + Preenche_Frase(f.Frase_Nodulo_Estavel,
                                          Parte_da_Data(a.chbNoduloEstavelCitarData, a.dtpNoduloEstavelData));
    if (a.chbMamasAusenciaDeAchadosNaAreaDaQueixa)
        rtf_string += SL + f.Frase_Mamas_AusenciaDeAchadosNaAreaDaQueixa;
    if (a.chbMamasAusenciaDeAchadosSubjacentesACicatriz)
        rtf_string +=
            SL + Preenche_Frase(f.Frase_Mamas_Ausencia_de_Achados_Subjacentes_a_Cicatriz,
                                Texto_Digitado_em_RTF(a.cbMamasAusenciaDeAchadosSubjacentesACicatrizLado));
    // The position is the category: the digit indexes this array, so the entries must stay in
    // order from 0 to 6. Pointers spare copying seven texts to use one.
    const QString *birads[] = {&f.Frase_Mamas_BIRADS_0, &f.Frase_Mamas_BIRADS_1, &f.Frase_Mamas_BIRADS_2,
                               &f.Frase_Mamas_BIRADS_3, &f.Frase_Mamas_BIRADS_4, &f.Frase_Mamas_BIRADS_5,
                               &f.Frase_Mamas_BIRADS_6};
    const QString &categoria = a.cbUSMamasBIRADS;
    // The size test comes first because at(0) needs a non-empty text. "4" gives index 4 and
    // Frase_Mamas_BIRADS_4, while "7" or a text of two characters writes nothing and never reaches
    // the array.
    if (categoria.size() == 1 && categoria.at(0) >= QLatin1Char('0') && categoria.at(0) <= QLatin1Char('6'))
        rtf_string += SL + *birads[categoria.at(0).unicode() - u'0'];
}

void Acrescenta_Observacoes_Finais(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    if (a.chbMamasRessaltarLimitacoesDoMetodo)
        rtf_string += laudo.SL + laudo.frases.Frase_Ressalta_Limitacoes_do_Metodo;
    if (a.chbMamasMamografiaNaoDisponivelParaEstudoDirigido)
        rtf_string += laudo.SL + laudo.frases.Frase_Mamografia_Nao_Disponivel_Para_Estudo_Dirigido;
}
