/*
 * Holds one mammography report's shared state: nodule count, grade, paragraph positions and
 * conclusion items. Sections may run in any order, because body text and items are filed by
 * paragraph position and the grade rules never lower the grade. `Itens_da_Conclusao` then joins
 * the items, so it must be called after the sections have added theirs.
 */
#include "Forms_Compartilhados/LaudoMamografiaEmCurso.h"

#include "Forms_Compartilhados/ConfiguracoesMamografia.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/LaudoConjugado.h"

QString Nome_do_Grau(GrauDosAchados grau) {
    switch (grau) {
    case GrauDosAchados::normal:
        return QStringLiteral("normal");
    case GrauDosAchados::benigno:
        return QStringLiteral("benigno");
    case GrauDosAchados::insuspeito:
        return QStringLiteral("insuspeito");
    case GrauDosAchados::suspeito:
        return QStringLiteral("suspeito");
    }
    // Reached only by a value outside the enumerators.
    return {};
}

LaudoMamografiaEmCurso::LaudoMamografiaEmCurso(const AchadosMamografia &achados_,
                                               const FrasesDoLaudoMamografia &frases_)
    : achados(achados_), frases(frases_), SL(SLMmg), Conjugado(Laudo_Conjugado_Ativo()) {
    for (const NoduloMamografia &nodulo : achados.Nodulos)
        Quantidade_de_Nodulos += nodulo.chbMamasDescreverNoduloMamografia ? 1 : 0;
    if (achados.chbMamasDescreverMultiplosNodulosMamografia)
        Quantidade_de_Nodulos = 10;
    // The names in their default order are the order of ParagrafoMamografia.
    const QStringList nomes = Paragrafos_do_Laudo(Exame_Mamografia());
    // `nomes` must hold at least 19 names, as `at` requires a valid index.
    for (std::size_t i = 0; i < posicoes_.size(); ++i)
        posicoes_[i] = Ordem_do_Paragrafo(nomes.at(qsizetype(i)), Ordem_dos_Paragrafos_Mamografia);
}

void LaudoMamografiaEmCurso::Regra_B() {
    if (Grau_dos_Achados == GrauDosAchados::normal)
        Grau_dos_Achados = GrauDosAchados::benigno;
}

// Raises "normal" and "benigno" alike. After this rule `Regra_B` changes nothing, and after
// `Regra_S` neither of the other two does.
void LaudoMamografiaEmCurso::Regra_I() {
    if (Grau_dos_Achados != GrauDosAchados::suspeito)
        Grau_dos_Achados = GrauDosAchados::insuspeito;
}

void LaudoMamografiaEmCurso::Regra_S() {
    Grau_dos_Achados = GrauDosAchados::suspeito;
}

int LaudoMamografiaEmCurso::Indice(ParagrafoMamografia paragrafo) const {
    return posicoes_[std::size_t(paragrafo)];
}

QString &LaudoMamografiaEmCurso::Paragrafo(ParagrafoMamografia paragrafo) const {
    return array_rtf_string[Indice(paragrafo)];
}

QString &LaudoMamografiaEmCurso::Item_da_Conclusao(ParagrafoMamografia paragrafo) {
    const int indice = Indice(paragrafo);
    // The position derives from a setting, and indexing a `std::array` out of range is undefined,
    // so it is checked first.
    if (indice < 0 || std::size_t(indice) >= itens_.size())
        throw ErroDeParagrafoDoLaudo(indice);
    return itens_[std::size_t(indice)];
}

QString LaudoMamografiaEmCurso::Itens_da_Conclusao() const {
    QString itens;
    // Entries without items are empty and leave no gap: items at positions 4 and 10 come out next
    // to each other, 4 first.
    for (std::size_t i = 0; i < 20; ++i)
        itens += itens_[i];
    return itens;
}
