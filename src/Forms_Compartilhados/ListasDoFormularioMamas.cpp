/*
 * Supplies the texts offered for breast ultrasound findings as lists that are built on first use
 * and then shared. Each function keeps its list in a static and returns a const reference, so
 * later calls copy nothing and the reference stays valid while the program runs. Functions with an
 * argument choose between two such lists. Singular and plural lists follow the same order, so an
 * item and its plural share an index; keep both in step when editing.
 */
#include "Forms_Compartilhados/ListasDoFormularioMamas.h"

namespace {

// Each item must end in a null character, as string literals do, because fromUtf16 is given no
// length. The u prefix keeps the accented letters in UTF-16 whatever the narrow encoding is.
QStringList lista(std::initializer_list<const char16_t *> itens) {
    QStringList nomes;
    for (const char16_t *item : itens)
        nomes.append(QString::fromUtf16(item));
    return nomes;
}

} // namespace

bool Topografia_em_Horas(const QString &topografia) {
    // The comparison is exact and case-sensitive. Any other text, an empty one included, makes
    // Locais_Mamas fall back to the quadrants.
    return topografia == QLatin1String("horas") || topografia == QLatin1String("quadrantes+horas");
}

const QStringList &Locais_em_Quadrantes_Mamas() {
    // Every text ends in "da mama", ready for a side to follow: "no quadrante súpero-lateral da
    // mama" plus "direita".
    static const QStringList itens = lista({
        u"no quadrante súpero-lateral da mama",
        u"no quadrante súpero-medial da mama",
        u"no quadrante ínfero-lateral da mama",
        u"no quadrante ínfero-medial da mama",
        u"na região retroareolar da mama",
        u"na junção dos quadrantes laterais da mama",
        u"na junção dos quadrantes mediais da mama",
        u"na junção dos quadrantes superiores da mama",
        u"na junção dos quadrantes inferiores da mama",
    });
    return itens;
}

const QStringList &Locais_em_Horas_Mamas() {
    static const QStringList itens = [] {
        // One o'clock stands outside the loop because Portuguese needs the singular there: "à 1
        // hora", then "às 2 horas" up to "às 12 horas". With the retroareolar region the list has
        // 13 items.
        QStringList horas{QStringLiteral("à 1 hora da mama")};
        for (int hora = 2; hora <= 12; ++hora)
            horas.append(QStringLiteral("às %1 horas da mama").arg(hora));
        horas.append(QStringLiteral("na região retroareolar da mama"));
        return horas;
    }();
    return itens;
}

const QStringList &Locais_Mamas(const QString &topografia) {
    return Topografia_em_Horas(topografia) ? Locais_em_Horas_Mamas() : Locais_em_Quadrantes_Mamas();
}

const QStringList &Ecogenicidades_de_Nodulo(bool birads) {
    static const QStringList classica =
        lista({u"hipoecogênico", u"hiperecogênico", u"isoecogênico ao tecido adiposo",
               u"hipoecogênico com área hiperecogênica central"});
    // The order differs from the classic list: index 1 is "hiperecogênico" there and
    // "isoecogênico" here. An index kept across a change of vocabulary would therefore point to
    // another text.
    static const QStringList biRads = lista({u"hipoecogênico", u"isoecogênico", u"hiperecogênico",
                                             u"heterogêneo", u"anecogênico", u"complexo cístico-sólido"});
    return birads ? biRads : classica;
}

const QStringList &Ecogenicidades_de_Nodulos(bool birads) {
    static const QStringList classica =
        lista({u"hipoecogênicos", u"hiperecogênicos", u"isoecogênicos ao tecido adiposo",
               u"hipoecogênicos com área hiperecogênica central"});
    // The last item reads the same in the singular list, so that text alone does not tell one
    // nodule from several.
    static const QStringList biRads = lista({u"hipoecogênicos", u"isoecogênicos", u"hiperecogênicos",
                                             u"heterogêneos", u"anecogênicos", u"complexo cístico-sólido"});
    return birads ? biRads : classica;
}

const QStringList &Contornos_de_Nodulo(bool birads) {
    static const QStringList classica = lista({u"de contornos regulares", u"de contornos irregulares"});
    static const QStringList biRads =
        lista({u"oval, circunscrito", u"oval, indistinto", u"oval, microlobulado", u"redondo, circunscrito",
               u"redondo, microlobulado", u"irregular, angulado", u"irregular, espiculado",
               u"irregular, microlobulado", u"irregular, indistinto"});
    return birads ? biRads : classica;
}

const QStringList &Contornos_de_Nodulos(bool birads) {
    // Pairs with the singular by position: index 1 is "oval, indistinto" there and "ovais,
    // indistintos" here.
    static const QStringList biRads =
        lista({u"ovais, circunscritos", u"ovais, indistintos", u"ovais, microlobulados",
               u"redondos, circunscritos", u"redondos, microlobulados", u"irregulares, angulados",
               u"irregulares, espiculados", u"irregulares, microlobulados", u"irregulares, indistintos"});
    // The classic contour list is the same for one nodule and several.
    return birads ? biRads : Contornos_de_Nodulo(false);
}

const QStringList &Orientacoes_de_Nodulo(bool birads) {
    static const QStringList classica = lista({u"paralela à pele", u"perpendicular à pele"});
    static const QStringList biRads = lista({u"paralela à pele", u"não-paralela à pele"});
    return birads ? biRads : classica;
}

const QStringList &Lados_da_Mama() {
    // Bare words, without preposition. Descreve_Lista_de_Nodulos compares sides with exactly these
    // two, so a new wording here must be carried over there.
    static const QStringList itens = lista({u"direita", u"esquerda"});
    return itens;
}

const QStringList &Lados_da_Quadrantectomia() {
    static const QStringList itens = lista({u"direita", u"esquerda", u"bilateral"});
    return itens;
}

const QStringList &Lados_do_Implante() {
    // These carry their own preposition or adverb and fit directly after a noun or verb, so they
    // cannot stand in for the bare words of Lados_da_Mama.
    static const QStringList itens = lista({u"à direita", u"à esquerda", u"bilateralmente"});
    return itens;
}

const QStringList &Lados_dos_Multiplos_Cistos() {
    // Here "bilaterais" comes first, unlike the other side lists, so index 0 does not mean the
    // right side.
    static const QStringList itens = lista({u"bilaterais", u"na mama direita", u"na mama esquerda"});
    return itens;
}

const QStringList &Tipos_de_Implante() {
    static const QStringList itens = lista({u"retroglandular", u"retromuscular"});
    return itens;
}

const QStringList &Conteudos_de_Cisto() {
    static const QStringList itens = lista({u"anecogênico", u"hipoecogênico"});
    return itens;
}

const QStringList &Efeitos_Acusticos() {
    static const QStringList itens = lista({u"atenuação", u"reforço"});
    return itens;
}

const QStringList &Categorias_BIRADS() {
    // The index equals the category from 1 to 6, but "0" stands last at index 7 and index 0 is
    // "não citar". Read the text, not the index, to get the category.
    static const QStringList itens = lista({u"não citar", u"1", u"2", u"3", u"4", u"5", u"6", u"0"});
    return itens;
}
