#include "Forms_Compartilhados/PluralDosNodulos.h"

#include "Forms_Compartilhados/ListasDoFormularioMamas.h"
#include "Forms_Compartilhados/PartesDoNoduloMamas.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

#include <QStringList>

#include <optional>
#include <utility>

namespace {

constexpr std::pair<const char16_t *, const char16_t *> Regras[] = {
    {u"nódulo", u""},
    {u"imagem nodular", u""},
    {u"sólido", u"sólidos"},
    {u"misto", u"mistos"},
    {u"hipoecogênico", u"hipoecogênicos"},
    {u"hiperecogênico", u"hiperecogênicos"},
    {u"isoecogênico", u"isoecogênicos"},
    {u"sólida", u"sólidas"},
    {u"mista", u"mistas"},
    {u"hipoecogênica", u"hipoecogênicas"},
    {u"hiperecogênica", u"hiperecogênicas"},
    {u"isoecogênica", u"isoecogênicas"},
    {u"halo", u"halos"},
    {u"oval", u"ovais"},
    {u"redondo", u"redondos"},
    {u"irregular", u"irregulares"},
    {u"circunscrito", u"circunscritos"},
    {u"angulado", u"angulados"},
    {u"indistinto", u"indistintos"},
    {u"microlobulado", u"microlobulados"},
    {u"espiculado", u"espiculados"},
};

// Every occurrence of `de`, letter case of 'a' to 'z' ignored, becomes
// `para`; the search goes on after what it has just written. Where `para` is
// `de` plus an ending ("irregular" -> "irregulares"), a word that already
// has that ending is left alone: "irregulares" never becomes "irregularess".
void trocaSemCaixa(QString &texto, const QString &de, const QString &para) {
    QString minusculo = LowerCase_Ascii(texto);
    const QString procurado = LowerCase_Ascii(de);
    const QString paraMinusculo = LowerCase_Ascii(para);
    const QString terminacao =
        paraMinusculo.startsWith(procurado) ? paraMinusculo.mid(procurado.size()) : QString();
    qsizetype posicao = 0;
    while ((posicao = minusculo.indexOf(procurado, posicao)) >= 0) {
        const qsizetype fim = posicao + procurado.size();
        if (!terminacao.isEmpty() && QStringView(minusculo).mid(fim).startsWith(terminacao)) {
            posicao = fim + terminacao.size();
            continue;
        }
        texto.replace(posicao, de.size(), para);
        minusculo.replace(posicao, de.size(), paraMinusculo);
        posicao += para.size();
    }
}

// The item of `plurais` at the place of `texto` in `singulares`.
std::optional<QString> pluralDaLista(const QString &texto, const QStringList &singulares,
                                     const QStringList &plurais) {
    const qsizetype indice = singulares.indexOf(texto);
    if (indice < 0 || indice >= plurais.size())
        return std::nullopt;
    return plurais.at(indice);
}

// The plural of `texto` in the classic or the BI-RADS lists, whichever holds
// it (the form may show either, by its settings).
template <typename Lista>
std::optional<QString> pluralDoFormulario(const QString &texto, Lista singulares, Lista plurais) {
    for (const bool birads : {true, false})
        if (std::optional<QString> plural = pluralDaLista(texto, singulares(birads), plurais(birads)))
            return plural;
    return std::nullopt;
}

} // namespace

QString Regras_de_Plural_de_Nodulos(const QString &texto) {
    QString plural = texto;
    for (const auto &[de, para] : Regras)
        trocaSemCaixa(plural, QString::fromUtf16(de), QString::fromUtf16(para));
    return plural;
}

QString Ecogenicidade_de_Nodulos_no_Plural(const QString &ecogenicidade) {
    const std::optional<QString> plural =
        pluralDoFormulario(ecogenicidade, &Ecogenicidades_de_Nodulo, &Ecogenicidades_de_Nodulos);
    if (!plural)
        return Regras_de_Plural_de_Nodulos(Ecogenicidade_do_Nodulo(ecogenicidade));
    if (!Nodulo_como_Imagem_Nodular())
        return *plural;
    return QString(*plural).replace(QStringLiteral("gênicos"), QStringLiteral("gênicas"));
}

QString Contornos_de_Nodulos_no_Plural(const QString &contornos) {
    return pluralDoFormulario(contornos, &Contornos_de_Nodulo, &Contornos_de_Nodulos)
        .value_or(Regras_de_Plural_de_Nodulos(contornos));
}

QString Orientacao_de_Nodulos_no_Plural(const QString &orientacao) {
    for (const bool birads : {true, false})
        if (Orientacoes_de_Nodulo(birads).contains(orientacao))
            return orientacao;
    return Regras_de_Plural_de_Nodulos(orientacao);
}
