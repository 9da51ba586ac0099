/*
 * Builds the RTF of the breast ultrasound report in the global accumulator rtf_string, either as a
 * complete report or as a body kept for the mammography report. Format, title and introduction go
 * straight into rtf_string; the body sections fill paragraph slots that are then flushed behind
 * them. In combined mode the run ends there, with the body in Laudo_US_Mamas_Armazenado. Otherwise
 * the slots are emptied and used again for the conclusion, and signature, tags and final
 * adjustments follow.
 */
#include "Forms_Compartilhados/GeradorDeLaudoMamas.h"

#include "Forms_Compartilhados/AberturaDoLaudoMamas.h"
#include "Forms_Compartilhados/CistosMamas.h"
#include "Forms_Compartilhados/ComparacaoEFechamentoMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/ImplantesEAxilasMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"
#include "Forms_Compartilhados/NodulosMamas.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/Numeros.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"
#include "Principal/LaudoConjugado.h"

const QString Mensagem_Laudo_US_Armazenado = QStringLiteral(
    "A opção \"Conjugar mamografia com ultrassonografia de mamas\" está assinalada na aba \"Mamografia\"."
    "\r\n\r\nO laudo da ultrassonografia foi armazenado. \r\n\r\nPor favor prossiga agora com o laudo da "
    "MAMOGRAFIA.");

namespace {

// Settings are texts, and just the exact lower-case "true" switches one on; "True", "1" or an
// empty value count as off.
bool ligada(const QString &configuracao) {
    return configuracao == QLatin1String("true");
}

// The body format, then the introduction, which stands before every slot
// whatever the paragraph order.
void iniciaCorpo(const LaudoMamasEmCurso &laudo) {
    Insere_Parametros_Iniciais_do_Texto_do_Laudo();
    rtf_string += AlinhamentoDoLaudo;
    if (ligada(LaudoEmItalico))
        rtf_string += QStringLiteral("\\i");
    rtf_string += QStringLiteral("\\cf2");
    if (!laudo.frases._Frase_Introdutoria_Mamas.isEmpty())
        rtf_string += laudo.SL + laudo.frases._Frase_Introdutoria_Mamas;
}

// The body sections in their fixed order; false when the male patient was
// not confirmed.
bool descreveCorpo(LaudoMamasEmCurso &laudo, const std::function<bool()> &confirmaMamaMasculina) {
    const AchadosMamas &a = laudo.achados;
    Descreve_Motivo_do_Exame(laudo);
    Descreve_Titulo_do_Corpo_do_Laudo(laudo);
    Descreve_Frase_Inicial_e_Cirurgias(laudo);
    Descreve_Pele_e_Subcutaneo(laudo);
    Descreve_Padrao_do_Parenquima(laudo);
    // Both counts must already be right here, because the sentence is decided before
    // Descreve_Cistos and Descreve_Nodulos run. One cyst without nodules, or either of the two
    // cyst boxes alone, is enough to leave it out.
    if (laudo.Quantidade_de_Nodulos == 0 && laudo.Quantidade_de_Cistos == 0 && !a.chbMamasMultiplosCistos &&
        !a.chbMamasAglomeradoCistos)
        laudo.Paragrafo(ParagrafoMamas::nodulos) +=
            laudo.SL + laudo.frases.Frase_Ausencia_de_Nodulos_e_Cistos;
    Descreve_Cistos(laudo);
    Descreve_Nodulos(laudo);
    Descreve_Implantes(laudo);
    Descreve_Regioes_Retroareolares_Normais(laudo);
    Descreve_Ectasias_Ductais(laudo);
    if (!Descreve_Ginecomastia(laudo, confirmaMamaMasculina))
        return false;
    Descreve_Planos_Musculares_e_Axilas(laudo);
    return true;
}

// The body kept for the mammography report: no title, no conclusion, the
// first paragraph gap closed.
DesfechoDoLaudoMamas armazenaParaOLaudoConjugado() {
    // Works on a copy: rtf_string itself keeps the text without the closing brace and with the
    // gap.
    QString corpo = rtf_string + QStringLiteral("\\cf0}");
    // The search text is 9 characters long, the count that replace() takes below; change both
    // together. The blank put in its place ends a control word standing before the gap, so
    // "\cf2\par\par Texto" becomes "\cf2 Texto". Only the first gap is closed; later ones separate
    // paragraphs.
    const qsizetype lacuna = corpo.indexOf(QStringLiteral("\\par\\par "));
    if (lacuna >= 0)
        corpo.replace(lacuna, 9, QLatin1Char(' '));
    Laudo_US_Mamas_Armazenado = corpo;
    DesfechoDoLaudoMamas desfecho;
    desfecho.tipo = DesfechoDoLaudoMamas::Tipo::Armazenado;
    desfecho.rtf = corpo;
    desfecho.mensagem = Mensagem_Laudo_US_Armazenado;
    desfecho.aba = Aba_da_Mamografia;
    return desfecho;
}

void escreveConclusao(LaudoMamasEmCurso &laudo) {
    const bool tabela = ligada(Conclusao_dentro_de_Tabela);
    // Tested the other way round from the other settings: anything but "false", an empty value
    // included, puts the comparison before the conclusion.
    const bool comparacaoAntes = ComparacaoAntesDaConclusao != QLatin1String("false");

    // The slots served the body until now; they are emptied so that the flush below brings out
    // conclusion items alone.
    Limpa_a_Array_RTF_String();
    if (comparacaoAntes)
        Descreve_Comparacao(laudo, true);

    // The group and row opened here are closed near the end by "\cell\row}" under the same flag,
    // so both ends must change together. What is written in between stands inside the row.
    if (tabela)
        rtf_string += QStringLiteral("\\par\\par{\\trowd\\trgaph70\\cellx1980\\cellx8482\\pard\\intbl ");
    Gera_Custom_Conclusao();
    rtf_string += Abertura_do_Texto_da_Conclusao();

    // Surgeries first, then the slot items in the paragraph order.
    Conclui_Cirurgias(laudo);
    Conclui_Nodulos(laudo);
    Conclui_Cistos(laudo);
    Conclui_Ectasias_Ductais(laudo);
    Conclui_Ginecomastia(laudo);
    Conclui_Implantes(laudo);
    Gera_RTF_String_a_partir_do_Array_RTF_STring();

    // A normal exam gets the preferred sentence without a test for emptiness; with findings, the
    // sentence on the remaining structures appears only if one is configured.
    if (ExameMamasNormal)
        rtf_string += laudo.SL + ConclusaoPreferidaNormalMamas;
    else if (!FraseDemaisAchadosNormaisMamas.isEmpty())
        rtf_string += laudo.SL + FraseDemaisAchadosNormaisMamas;
    Conclui_Frases_de_Fechamento(laudo);
    rtf_string += Fechamento_do_Texto_da_Conclusao();

    if (!comparacaoAntes)
        Descreve_Comparacao(laudo, false);
    Acrescenta_Observacoes_Finais(laudo);
    if (tabela)
        rtf_string += QStringLiteral("\\cell\\row}\\pard ");
    if (ligada(LaudoEmItalico))
        rtf_string += QStringLiteral("\\i0 ");
    rtf_string += QStringLiteral("\\cf0");
}

} // namespace

QString Titulo_do_Laudo_US_Mamas() {
    QString titulo = QLatin1Char(' ') + TituloUSMamas;
    // Upper-casing comes before any control word is added, because RTF control words are
    // case-sensitive and "\UL" would not underline.
    if (ligada(TituloMaiusculas))
        titulo = UpperCase_com_Suporte_a_Acentos(titulo);
    if (ligada(TituloSublinhado))
        titulo = QStringLiteral("\\ul ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\ulnone");
    if (ligada(TituloNegrito))
        titulo = QStringLiteral("\\b ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\b0");
    if (ligada(TituloItalico))
        titulo = QStringLiteral("\\i ") + Remove_Brancos_das_Pontas(titulo) + QStringLiteral("\\i0");
    return QStringLiteral("\\cf1 ") + titulo + QStringLiteral("\\cf0");
}

DesfechoDoLaudoMamas Gera_Laudo_US_Mamas(const AchadosMamas &achados, const FrasesDoLaudoMamas &frases,
                                         const std::function<bool()> &confirmaMamaMasculina) {
    Define_Formatacao_Local();
    // A global that outlives the run: without this reset the previous report's value could choose
    // the conclusion sentence.
    ExameMamasNormal = true;
    LaudoMamasEmCurso laudo(achados, frases);
    const bool conjugado = Laudo_Conjugado_Ativo();
    DesfechoDoLaudoMamas desfecho;
    try {
        Insere_Parametros_Iniciais_do_Texto();
        // In combined mode the body goes inside the mammography report, which has its own title,
        // so none is written here.
        if (!conjugado && ligada(IncluirTituloUSMamas)) {
            Insere_Parametros_Iniciais_do_Texto_do_Titulo();
            rtf_string += AlinhamentoDoTitulo + Titulo_do_Laudo_US_Mamas() + QStringLiteral(" \\par\\pard");
        }
        iniciaCorpo(laudo);

        Limpa_a_Array_RTF_String();
        // The outcome still has its default type, Interrompido; the slots are not flushed and
        // nothing is stored.
        if (!descreveCorpo(laudo, confirmaMamaMasculina))
            return desfecho; // Interrompido
        Gera_RTF_String_a_partir_do_Array_RTF_STring();
        if (conjugado)
            return armazenaParaOLaudoConjugado();

        escreveConclusao(laudo);
        Gera_Assinatura();
        if (ligada(Inserir_Tags_no_Laudo))
            Insere_Tags_no_Texto(laudo.Tags_do_Laudo);
        rtf_string += QStringLiteral("\\cf0\\par\\par }");
        // Runs on the finished text, closing brace included, and must precede the copy of
        // rtf_string into the outcome below, or the adjustments would be missing from it.
        Ajusta_Laudo_Antes_da_Entrega(Refinar_Laudo_Mamas);
    } catch (const ErroDeMedidaDoLaudo &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + erro.mensagem());
        desfecho.tipo = DesfechoDoLaudoMamas::Tipo::Recusado;
        desfecho.mensagem = erro.mensagem();
        return desfecho;
    }
    desfecho.tipo = DesfechoDoLaudoMamas::Tipo::Entregar;
    desfecho.rtf = rtf_string;
    desfecho.reinicio = Reinicio_do_Formulario_apos_o_Laudo();
    return desfecho;
}

DesfechoDoLaudoMamas Gera_Laudo_US_Mamas(const AchadosMamas &achados,
                                         const std::function<bool()> &confirmaMamaMasculina) {
    return Gera_Laudo_US_Mamas(achados, Le_Frases_do_Laudo_Mamas(), confirmaMamaMasculina);
}
