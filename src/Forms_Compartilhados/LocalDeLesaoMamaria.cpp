/*
 * Builds the phrase that says where a breast lesion lies, and respells quadrant names in the
 * report text. The three-argument function trims the site and the side, then looks the site up in
 * the clock-hour table if the mode asks for it; a site with no entry falls back to site, blank and
 * side. The two-argument form supplies the mode from the settings. The respelling works
 * separately, on the global rtf_string, because the table keeps the hyphenated spellings.
 */
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Principal/AcumuladorRTF.h"

namespace {

// One clock hour and its phrase for each side. Both phrases end with a blank so that the side can
// be appended directly; `hora` has no outer blanks because it is compared with the whole site
// text.
struct QuadranteDaHora {
    const char16_t *hora;
    const char16_t *direita; // every side but "esquerda"
    const char16_t *esquerda;
};

// Seen from the front, the right breast's medial side is at 3 o'clock and the
// left breast's at 9 o'clock; 6 and 12 o'clock are the same in both.
constexpr QuadranteDaHora Quadrantes[] = {
    {u"à 1 hora da mama", u"no quadrante súpero-medial da mama ", u"no quadrante súpero-lateral da mama "},
    {u"às 2 horas da mama", u"no quadrante súpero-medial da mama ", u"no quadrante súpero-lateral da mama "},
    {u"às 3 horas da mama", u"na junção dos quadrantes mediais da mama ",
     u"na junção dos quadrantes laterais da mama "},
    {u"às 4 horas da mama", u"no quadrante ínfero-medial da mama ", u"no quadrante ínfero-lateral da mama "},
    {u"às 5 horas da mama", u"no quadrante ínfero-medial da mama ", u"no quadrante ínfero-lateral da mama "},
    {u"às 6 horas da mama", u"na junção dos quadrantes inferiores da mama ",
     u"na junção dos quadrantes inferiores da mama "},
    {u"às 7 horas da mama", u"no quadrante ínfero-lateral da mama ", u"no quadrante ínfero-medial da mama "},
    {u"às 8 horas da mama", u"no quadrante ínfero-lateral da mama ", u"no quadrante ínfero-medial da mama "},
    {u"às 9 horas da mama", u"na junção dos quadrantes laterais da mama ",
     u"na junção dos quadrantes mediais da mama "},
    {u"às 10 horas da mama", u"no quadrante súpero-lateral da mama ", u"no quadrante súpero-medial da mama "},
    {u"às 11 horas da mama", u"no quadrante súpero-lateral da mama ", u"no quadrante súpero-medial da mama "},
    {u"às 12 horas da mama", u"na junção dos quadrantes superiores da mama ",
     u"na junção dos quadrantes superiores da mama "},
};

constexpr QStringView RegiaoRetroareolar = u"na região retroareolar da mama";

// Cuts out only the first occurrence of `trecho`; a text without it comes back unchanged. The
// parameter is a copy, so the caller's string stays as it was.
QString semPrimeira(QString texto, QStringView trecho) {
    const qsizetype posicao = texto.indexOf(trecho);
    if (posicao >= 0)
        texto.remove(posicao, trecho.size());
    return texto;
}

} // namespace

std::optional<QString>
Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(const QString &Local, const QString &Lado) {
    const bool esquerda = Lado == QLatin1String("esquerda");
    for (const QuadranteDaHora &q : Quadrantes) {
        // The whole text must match, so the caller trims first: "às 2 horas da mama " with a
        // trailing blank would find no row.
        if (Local == QStringView(q.hora)) {
            // "às 2 horas da mama" leaves "às 2 horas " after the side.
            return QString::fromUtf16(esquerda ? q.esquerda : q.direita) + Lado + QLatin1Char(' ') +
                   semPrimeira(Local, u"da mama");
        }
    }
    if (Local == RegiaoRetroareolar)
        return Local + QLatin1Char(' ') + Lado;
    // No value, rather than an empty text, lets the caller tell an unlisted site apart and keep
    // its wording.
    return std::nullopt;
}

QString Descricao_do_Local_de_Lesao_Mamaria(const QString &Local, const QString &Lado,
                                            const QString &Topografia) {
    const QString local = Remove_Brancos_das_Pontas(Local);
    const QString lado = Remove_Brancos_das_Pontas(Lado);
    if (Topografia == QLatin1String("quadrantes+horas")) {
        if (std::optional<QString> descricao =
                Cria_Descricao_para_local_de_Lesao_mamaria_com_quadrantes_e_horas(local, lado))
            return *descricao;
    }
    // The blank is added even when the side is empty, so the result may end with one.
    return local + QLatin1Char(' ') + lado;
}

QString Descricao_do_Local_de_Lesao_Mamaria(const QString &Local, const QString &Lado) {
    return Descricao_do_Local_de_Lesao_Mamaria(Local, Lado, ReferirTopografiaUS_de_Mamas);
}

QString Refina_Grafia_dos_Quadrantes(const QString &Texto) {
    QString texto = Texto;
    // No replacement creates a text that a later one searches for, so the order of these four does
    // not matter.
    texto.replace(QStringLiteral("súpero-lateral"), QStringLiteral("superolateral"));
    texto.replace(QStringLiteral("súpero-medial"), QStringLiteral("superomedial"));
    texto.replace(QStringLiteral("ínfero-lateral"), QStringLiteral("inferolateral"));
    texto.replace(QStringLiteral("ínfero-medial"), QStringLiteral("inferomedial"));
    return texto;
}

void Refinar_Laudo_Mamas() {
    // Changes only what rtf_string holds at the time of the call; phrases appended afterwards keep
    // the hyphenated spelling.
    if (MamasUsarSuperoLateral == QLatin1String("true"))
        rtf_string = Refina_Grafia_dos_Quadrantes(rtf_string);
}
