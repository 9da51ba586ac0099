/*
 * Writes the breast ultrasound paragraph for a group of solid nodules: a heading with their
 * number, then one RTF line per nodule, grouped by breast. Each described nodule is first turned
 * into an Item that keeps location, description and measures apart. Both lists must be complete
 * before any text is written, because the heading comes first and needs the total and the answer
 * of descritorComum. If one description fits all, the heading takes its plural and the lines omit
 * it.
 */
#include "Forms_Compartilhados/ListaDeNodulosMamas.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"
#include "Forms_Compartilhados/PartesDoNoduloMamas.h"
#include "Forms_Compartilhados/PluralDosNodulos.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"

#include <vector>

namespace {

// Compared exactly with the side chosen for a nodule. A nodule with any other side text enters
// neither list and is not counted in the heading.
const QString Direita = QStringLiteral("direita");
const QString Esquerda = QStringLiteral("esquerda");

// One listed nodule, its parts apart, in RTF.
struct Item {
    QString local;             // location without " da mama <side>"
    QString descritor;         // "nódulo hipoecogênico oval, circunscrito, "
    QString descritorNoPlural; // " hipoecogênicos ovais, circunscritos, "
    QString medidas;           // "medindo 1,0 x 0,8 x 0,6 cm." and what follows

    // Without the description the line goes straight from location to measures: "\par - no
    // quadrante súpero-lateral, medindo ...".
    QString texto(bool comDescritor) const {
        return QStringLiteral("\\par - ") + local + QStringLiteral(", ") +
               (comDescritor ? descritor : QString()) + medidas;
    }
};

// Removes the first occurrence alone, where QString::remove with a text would take out all of
// them. A text without the fragment comes back unchanged.
QString semPrimeira(QString texto, const QString &trecho) {
    const qsizetype posicao = texto.indexOf(trecho);
    if (posicao >= 0)
        texto.remove(posicao, trecho.size());
    return texto;
}

// Builds singular and plural side by side, and both must receive the same parts: the singular is
// what gets compared, the plural is what the heading prints.
Item item(const NoduloMamas &n, int numero, const FrasesDoLaudoMamas &frases) {
    const bool imagem = Nodulo_como_Imagem_Nodular();
    const QString orientacao = QStringLiteral(", com orientação espacial ");
    Item i;
    // The breast is cut out before escaping, since the fragment searched for is raw text. "no
    // quadrante súpero-lateral da mama direita" leaves "no quadrante súpero-lateral"; the heading
    // above the lines names the breast.
    i.local = Texto_Digitado_em_RTF(
        semPrimeira(Local_do_Nodulo(n), QStringLiteral(" da mama ") + n.cbMamasNodLado));
    i.descritor = (imagem ? QStringLiteral("imagem nodular ") : QStringLiteral("nódulo ")) +
                  Texto_Digitado_em_RTF(Ecogenicidade_do_Nodulo(n.cbMamasNodEcogenicidade)) +
                  QLatin1Char(' ') + Texto_Digitado_em_RTF(n.cbMamasNodContornos);
    i.descritorNoPlural =
        QLatin1Char(' ') +
        Texto_Digitado_em_RTF(Ecogenicidade_de_Nodulos_no_Plural(n.cbMamasNodEcogenicidade)) +
        QLatin1Char(' ') + Texto_Digitado_em_RTF(Contornos_de_Nodulos_no_Plural(n.cbMamasNodContornos));
    if (n.chbMamasNodOrientacao) {
        i.descritor += orientacao + Texto_Digitado_em_RTF(n.cbMamasNodOrientacao);
        i.descritorNoPlural +=
            orientacao + Texto_Digitado_em_RTF(Orientacao_de_Nodulos_no_Plural(n.cbMamasNodOrientacao));
    }
    i.descritor += QStringLiteral(", ");
    i.descritorNoPlural += QStringLiteral(", ");
    // Kept out of the description because measures and complements belong to one nodule; mixed in,
    // they would make nearly every comparison fail.
    i.medidas = QStringLiteral("medindo ") + Medidas_do_Nodulo(n, numero) + QStringLiteral(" cm.") +
                Complementos_do_Nodulo(n, numero, frases);
    return i;
}

// The description every item of one breast shares, or none.
const Item *uniforme(const std::vector<Item> &itens) {
    // Null stands for an empty breast as well as a mixed one, so descritorComum checks emptiness
    // itself. A single item counts as uniform. The pointer returned goes into the vector and holds
    // while that is unchanged.
    if (itens.empty())
        return nullptr;
    for (const Item &i : itens)
        if (i.descritor != itens.front().descritor)
            return nullptr;
    return &itens.back();
}

// The description in the plural for the heading, when both breasts (or the
// one with nodules) share one.
QString descritorComum(const std::vector<Item> &direita, const std::vector<Item> &esquerda) {
    const Item *d = uniforme(direita);
    const Item *e = uniforme(esquerda);
    // With nodules in both breasts this must decide alone. If the right is uniform and the left
    // mixed, the result is empty; falling through to the tests below would print the right
    // breast's description for all.
    if (!direita.empty() && !esquerda.empty())
        return d && e && d->descritor == e->descritor ? d->descritorNoPlural : QString();
    if (d)
        return d->descritorNoPlural;
    if (e)
        return e->descritorNoPlural;
    return {};
}

} // namespace

void Descreve_Lista_de_Nodulos(LaudoMamasEmCurso &laudo) {
    std::vector<Item> direita;
    std::vector<Item> esquerda;
    for (int k = 0; k < int(laudo.achados.Nodulos.size()); ++k) {
        const NoduloMamas &n = laudo.achados.Nodulos[k];
        if (!n.chbMamasDescreverNodulo)
            continue;
        // k + 1 is the position on the form, not in the list: with nodules 1 and 3 described, the
        // second item still carries number 3.
        if (n.cbMamasNodLado == Direita)
            direita.push_back(item(n, k + 1, laudo.frases));
        else if (n.cbMamasNodLado == Esquerda)
            esquerda.push_back(item(n, k + 1, laudo.frases));
        Atualiza_Lateralidade(laudo.Lado_dos_Nodulos, n.cbMamasNodLado);
    }

    const QString comum = descritorComum(direita, esquerda);
    // One flag serves both breasts. An empty text can only mean that nothing is shared, as a built
    // description always ends in ", ".
    const bool comDescritor = comum.isEmpty();
    QString &paragrafo = laudo.Paragrafo(ParagrafoMamas::nodulos);
    // The number comes from the listed items: two on the right and one on the left are announced
    // as three, in words.
    paragrafo += laudo.SL + InicioPreferidoFraseMamasPlural + QLatin1Char(' ') +
                 NumeroPorExtenso(int(direita.size() + esquerda.size())) + QLatin1Char(' ') +
                 (Nodulo_como_Imagem_Nodular() ? QStringLiteral("imagens nodulares sólidas")
                                               : QStringLiteral("nódulos sólidos")) +
                 comum;
    const auto acrescenta = [&](const std::vector<Item> &itens) {
        for (const Item &i : itens)
            paragrafo += i.texto(comDescritor);
    };
    // With both breasts each group gets a bold subheading, right first. With one breast the
    // heading itself names it and no subheading is written.
    if (!direita.empty() && !esquerda.empty()) {
        paragrafo += QStringLiteral(" nas seguintes topografias:") + laudo.SL +
                     QStringLiteral("\\b Mama direita:\\b0");
        acrescenta(direita);
        paragrafo += laudo.SL + QStringLiteral("\\b Mama esquerda:\\b0");
        acrescenta(esquerda);
    } else if (!esquerda.empty()) {
        paragrafo += QStringLiteral(" visíveis na mama esquerda nas seguintes topografias:");
        acrescenta(esquerda);
    } else if (!direita.empty()) {
        paragrafo += QStringLiteral(" visíveis na mama direita nas seguintes topografias:");
        acrescenta(direita);
    }
}
