/*
 * Writes the solid nodules' sentences and their conclusion item into the nodules paragraph of the
 * report in progress. Quantidade_de_Nodulos selects the description: absence, a single nodule, a
 * list or the multiple-nodule sentence. Describing also sets Lado_dos_Nodulos, which the
 * conclusion reads, so Descreve_Nodulos has to run before Conclui_Nodulos. Both append to the
 * paragraph, so a repeated call repeats the text.
 */
#include "Forms_Compartilhados/NodulosMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/ListaDeNodulosMamas.h"
#include "Forms_Compartilhados/PartesDoNoduloMamas.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

namespace {

// The two boxes count by themselves, even when the number of individually described cysts is 0.
bool algumCisto(const LaudoMamasEmCurso &laudo) {
    return laudo.Quantidade_de_Cistos > 0 || laudo.achados.chbMamasAglomeradoCistos ||
           laudo.achados.chbMamasMultiplosCistos;
}

// `numero` is the nodule's position on the form, counted from 1; it serves to name the field of a
// measure in the calls below, not to number the sentence.
void descreveNodulo(LaudoMamasEmCurso &laudo, const NoduloMamas &n, int numero) {
    QString frase = laudo.SL + InicioPreferidoFraseMamasSingular;
    if (Nodulo_como_Imagem_Nodular())
        frase += QStringLiteral(" uma imagem nodular ");
    else
        frase += QStringLiteral(" um nódulo ");
    // The gender change of the echogenicity searches plain text, so it comes before the RTF
    // conversion.
    frase += Texto_Digitado_em_RTF(Ecogenicidade_do_Nodulo(n.cbMamasNodEcogenicidade)) + QLatin1Char(' ') +
             Texto_Digitado_em_RTF(n.cbMamasNodContornos);
    if (n.chbMamasNodOrientacao)
        frase += QStringLiteral(", com orientação ") + Texto_Digitado_em_RTF(n.cbMamasNodOrientacao);
    // The complements are sentences of their own, so they follow the full stop after "cm".
    frase += QStringLiteral(", ") + laudo.Palavra_de_Topografia_dos_Nodulos + QLatin1Char(' ') +
             Texto_Digitado_em_RTF(Local_do_Nodulo(n)) + QStringLiteral(", medindo ") +
             Medidas_do_Nodulo(n, numero) + QStringLiteral(" cm.") +
             Complementos_do_Nodulo(n, numero, laudo.frases);
    // The sentence is built in a local text and appended whole, so an exception thrown while a
    // measure is read leaves no half sentence in the paragraph and the side unchanged.
    laudo.Paragrafo(ParagrafoMamas::nodulos) += frase;
    Atualiza_Lateralidade(laudo.Lado_dos_Nodulos, n.cbMamasNodLado);
}

// Describes the first nodule whose box is checked, which need not be the first on the form: if
// only the third is checked, k is 2 and `numero` is 3. With no box checked nothing is written.
void descreveNoduloUnico(LaudoMamasEmCurso &laudo) {
    for (int k = 0; k < int(laudo.achados.Nodulos.size()); ++k) {
        if (laudo.achados.Nodulos[k].chbMamasDescreverNodulo) {
            descreveNodulo(laudo, laudo.achados.Nodulos[k], k + 1);
            return;
        }
    }
}

void descreveMultiplosNodulos(LaudoMamasEmCurso &laudo) {
    const AchadosMamas &a = laudo.achados;
    QString frase = laudo.SL + InicioPreferidoFraseMamasPlural;
    // The list item is masculine plural, so "hipoecogênicos" becomes "hipoecogênicas" to agree
    // with "imagens". The replacement runs on a copy because it changes the string in place and
    // the findings are const.
    if (Nodulo_como_Imagem_Nodular())
        frase +=
            QStringLiteral(" múltiplas imagens nodulares sólidas distribuídas pelo parênquima mamário, ") +
            Texto_Digitado_em_RTF(QString(a.cbMamasMultiplosNodsEcogenicidade)
                                      .replace(QStringLiteral("gênicos"), QStringLiteral("gênicas")));
    else
        frase += QStringLiteral(" múltiplos nódulos sólidos distribuídos pelo parênquima mamário, ") +
                 Texto_Digitado_em_RTF(a.cbMamasMultiplosNodsEcogenicidade);
    frase += QStringLiteral(", ") + Texto_Digitado_em_RTF(a.cbMamasMultiplosNodsContornos);
    if (a.chbMamasMultiplosNodsOrientacao)
        frase +=
            QStringLiteral(", com orientação ") + Texto_Digitado_em_RTF(a.cbMamasMultiplosNodsOrientacao);
    // One largest measure for each breast; the sentence names both sides, which is why the side is
    // set to bilateral below.
    frase +=
        QStringLiteral(", medindo até ") +
        Medida_do_Laudo(a.nudMamasMultiplosNods1, QStringLiteral("Múltiplos nódulos, maior à direita")) +
        QStringLiteral(" cm à direita e até ") +
        Medida_do_Laudo(a.nudMamasMultiplosNods2, QStringLiteral("Múltiplos nódulos, maior à esquerda")) +
        QStringLiteral(" cm à esquerda.");
    if (a.cbMamasMultiplosNodsEfeitoAcustico)
        frase += QStringLiteral(" Determinam ") +
                 Texto_Digitado_em_RTF(a.cmbMamasMultiplosNodsEfeitoAcustico) +
                 QStringLiteral(" posterior do feixe acústico.");
    laudo.Paragrafo(ParagrafoMamas::nodulos) += frase;
    // Overwrites the side instead of merging it. The full stop belongs to the text, since the
    // conclusion drops its own.
    laudo.Lado_dos_Nodulos = QStringLiteral("bilaterais.");
}

} // namespace

void Descreve_Nodulos(LaudoMamasEmCurso &laudo) {
    // 10 stands for the multiple-nodule description, not for ten separate nodules. A count outside
    // 0 to 6 and 10 adds no description.
    const int quantidade = laudo.Quantidade_de_Nodulos;
    if (quantidade == 0) {
        if (algumCisto(laudo))
            laudo.Paragrafo(ParagrafoMamas::nodulos) +=
                laudo.SL + laudo.frases.Frase_Ausencia_de_Nodulos_Solidos;
    } else if (quantidade == 10) {
        descreveMultiplosNodulos(laudo);
    } else if (quantidade == 1) {
        descreveNoduloUnico(laudo);
    } else if (quantidade >= 2 && quantidade <= 6) {
        Descreve_Lista_de_Nodulos(laudo);
    }
}

void Conclui_Nodulos(LaudoMamasEmCurso &laudo) {
    if (laudo.Quantidade_de_Nodulos <= 0)
        return;
    laudo.Achado(QStringLiteral(" #nodulo_mamario"));
    // The count 10 also takes the plural conclusion, as does every count above 1.
    const QString &conclusao = laudo.Quantidade_de_Nodulos == 1 ? ConclusaoPreferidaNoduloSolido
                                                                : ConclusaoPreferidaMultiplosNodulos;
    // The final full stop comes from Lado_dos_Nodulos: a setting "Múltiplos nódulos." and the side
    // "bilaterais." give "Múltiplos nódulos bilaterais."
    laudo.Paragrafo(ParagrafoMamas::nodulos) += laudo.SL + Conclusao_sem_Ponto_Final(conclusao) +
                                                QLatin1Char(' ') +
                                                Remove_Brancos_das_Pontas(laudo.Lado_dos_Nodulos);
}
