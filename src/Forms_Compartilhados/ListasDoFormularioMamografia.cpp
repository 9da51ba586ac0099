/*
 * Supplies the texts offered for mammography findings, each list built on the first call and then
 * shared through a const reference. No function takes an argument, so a list never changes while
 * the program runs. The items are fragments already inflected for the sentence that receives them,
 * which is why one nodule and several have separate lists and why some items bring their own noun
 * or preposition. Editing an item changes the report's grammar, and in one case its grade.
 */
#include "Forms_Compartilhados/ListasDoFormularioMamografia.h"

namespace {

// The unnamed namespace keeps this helper local, so the function of the same name in the
// ultrasound lists does not clash with it at link time.
QStringList lista(std::initializer_list<const char16_t *> itens) {
    QStringList nomes;
    for (const char16_t *item : itens)
        nomes.append(QString::fromUtf16(item));
    return nomes;
}

} // namespace

const QStringList &Lados_com_Bilaterais_Mamografia() {
    // The third item is an adjective in the plural, so these texts suit a plural noun such as
    // "nódulos".
    static const QStringList itens = lista({u"à direita", u"à esquerda", u"bilaterais"});
    return itens;
}

const QStringList &Margens_de_Nodulo_Mamografia() {
    // Each item includes the noun "margens". The sentence for two nodules relies on this and
    // writes just "com" before it, giving "com margens espiculadas".
    static const QStringList itens = lista({u"margens circunscritas", u"margens parcialmente obscurecidas",
                                            u"margens mal definidas", u"margens espiculadas"});
    return itens;
}

const QStringList &Tipos_de_Calcificacao_Mamografia() {
    // Feminine plural to agree with "calcificações", as in "Possui calcificações agrupadas
    // associadas.".
    static const QStringList itens = lista({u"grosseiras", u"agrupadas"});
    return itens;
}

const QStringList &Densidades_de_Nodulo_Mamografia() {
    static const QStringList itens = lista({u"hiperdenso", u"isodenso", u"hipodenso"});
    return itens;
}

const QStringList &Densidades_de_Nodulos_Mamografia() {
    // Same order as the singular list, so index 0 is "hiperdenso" there and "hiperdensos" here.
    static const QStringList itens = lista({u"hiperdensos", u"isodensos", u"hipodensos"});
    return itens;
}

const QStringList &Formas_de_Nodulo_Mamografia() {
    static const QStringList itens = lista({u"ovalado", u"arredondado", u"lobulado", u"irregular"});
    return itens;
}

const QStringList &Formas_de_Nodulos_Mamografia() {
    // Also pairs with its singular by position: "lobulado" and "lobulados" both stand at index 2.
    static const QStringList itens = lista({u"ovalados", u"arredondados", u"lobulados", u"irregulares"});
    return itens;
}

const QStringList &Complementacoes_Sugeridas_Mamografia() {
    // Three procedures for the right side, then the same three for the left, so an item and its
    // counterpart lie three places apart: index 1 is magnification on the right, index 4 on the
    // left.
    static const QStringList itens =
        lista({u"compressão focal à direita", u"magnificação focal à direita",
               u"compressão focal e magnificação à direita", u"compressão focal à esquerda",
               u"magnificação focal à esquerda", u"compressão focal e magnificação à esquerda"});
    return itens;
}

const QStringList &Incidencias_Adicionais_Mamografia() {
    static const QStringList itens = lista({u"perfil absoluto", u"compressão localizada", u"magnificação",
                                            u"perfil absoluto e compressão localizada ",
                                            u"perfil absoluto, compressão localizada e magnificação"});
    return itens;
}

const QStringList &Distorcoes_da_Assimetria_Focal() {
    // Descreve_Assimetria_Focal compares the choice with the second text, letter by letter, to
    // apply Regra_S. Change the wording in both places or that rule stops being applied.
    static const QStringList itens =
        lista({u"sem distorção da arquitetura", u"com distorção da arquitetura"});
    return itens;
}

const QStringList &Tipos_de_Reconstrucao_Mamaria() {
    static const QStringList itens = lista({u"retalho miocutâneo", u"prótese"});
    return itens;
}

const QStringList &Tipos_de_Substituicao_Adiposa() {
    static const QStringList itens = lista({u"parcial", u"extensa"});
    return itens;
}

const QStringList &Locais_do_Parenquima_Remanescente() {
    static const QStringList itens = lista({u"na região retroareolar e quadrante súpero-lateral",
                                            u"no quadrante súpero-lateral", u"na região retroareolar"});
    return itens;
}

const QStringList &Lados_do_Parenquima_Remanescente() {
    static const QStringList itens =
        lista({u"bilateralmente", u"com predomínio à direita", u"com predomínio à esquerda"});
    return itens;
}

const QStringList &Posicoes_de_Implante_Mamografia() {
    // The noun "posição" is part of each item, unlike the bare "retroglandular" of the ultrasound
    // list Tipos_de_Implante.
    static const QStringList itens = lista({u"posição retroglandular", u"posição retropeitoral"});
    return itens;
}

const QStringList &Contornos_de_Implante_Mamografia() {
    static const QStringList itens =
        lista({u"contornos regulares", u"contornos lobulados", u"contornos lobulados com calcificações"});
    return itens;
}

const QStringList &Locais_do_Espessamento_Cutaneo() {
    // These begin with "do" or "dos" because they complete a noun, as in a thickening of a
    // quadrant. There are eight, with plain "dos quadrantes" for the halves and no retroareolar
    // region.
    static const QStringList itens =
        lista({u"do quadrante súpero-lateral da mama", u"do quadrante súpero-medial da mama",
               u"do quadrante ínfero-lateral da mama", u"do quadrante ínfero-medial da mama",
               u"dos quadrantes laterais da mama", u"dos quadrantes mediais da mama",
               u"dos quadrantes superiores da mama", u"dos quadrantes inferiores da mama"});
    return itens;
}

const QStringList &Tipos_de_Reparo_Cutaneo() {
    static const QStringList itens = lista({u"nevo cutâneo", u"nódulo cutâneo", u"cicatriz"});
    return itens;
}

const QStringList &Locais_do_Reparo_Cutaneo() {
    // Nine sites against the eight for skin thickening: the retroareolar region is added and the
    // halves are worded as junctions, so the two lists do not match by index.
    static const QStringList itens =
        lista({u"do quadrante súpero-lateral da mama", u"do quadrante súpero-medial da mama",
               u"do quadrante ínfero-lateral da mama", u"do quadrante ínfero-medial da mama",
               u"da região retroareolar da mama", u"da junção dos quadrantes laterais da mama",
               u"da junção dos quadrantes mediais da mama", u"da junção dos quadrantes superiores da mama",
               u"da junção dos quadrantes inferiores da mama"});
    return itens;
}

const QStringList &Idades_da_Paciente_Mamografia() {
    static const QStringList itens = [] {
        QStringList idades{QStringLiteral("não citar")};
        // Both ends are included: 70 ages from 16 to 85 follow "não citar", 71 items in all. An
        // age is its index plus 15, so index 1 is 16 and index 70 is 85.
        for (int idade = 16; idade <= 85; ++idade)
            idades.append(QString::number(idade));
        return idades;
    }();
    return itens;
}
