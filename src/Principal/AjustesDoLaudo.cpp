/*
 * Rewrites the finished RTF through ordered chains of plain text replacements. Most functions work
 * on the shared rtf_string, while the last two take the report they are given. Order matters
 * inside each chain, since a later pair sees what an earlier one wrote, and some pairs exist only
 * to hide text from the next or to repair what the previous step did. AssinaturaResguardada has to
 * be created before the adjustments and outlive them, because it finds the signature by its exact
 * original text.
 */
#include "Principal/AjustesDoLaudo.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Principal/AcumuladorRTF.h"
#include "Principal/Configuracoes.h"

#include <QStringView>

#include <array>
#include <initializer_list>
#include <utility>

namespace {

using Troca = std::pair<QStringView, QStringView>;

void troca(QString &rtf, std::initializer_list<Troca> trocas) {
    for (const auto &[de, para] : trocas)
        rtf.replace(de.toString(), para.toString(), Qt::CaseSensitive);
}

void troca(std::initializer_list<Troca> trocas) {
    troca(rtf_string, trocas);
}

// The words replaced, in the order they are replaced.
constexpr std::array<QStringView, 8> FormasEmOgenico = {u"anecogênico",    u"anecogênica",  u"hiperecogênico",
                                                        u"hiperecogênica", u"isoecogênico", u"isoecogênica",
                                                        u"hipoecogênico",  u"hipoecogênica"};

// formas[i] replaces FormasEmOgenico[i], so both arrays must keep the same order of words and
// genders.
struct Terminologia {
    QStringView preferida;
    std::array<QStringView, 8> formas;
};

// The "-óide" and "-oide" rows repeat each word because masculine and feminine share one form.
constexpr Terminologia Terminologias[] = {
    {u"anecóico",
     {u"anecóico", u"anecóica", u"hiperecóico", u"hiperecóica", u"isoecóico", u"isoecóica", u"hipoecóico",
      u"hipoecóica"}},
    {u"anecoico",
     {u"anecoico", u"anecoica", u"hiperecoico", u"hiperecoica", u"isoecoico", u"isoecoica", u"hipoecoico",
      u"hipoecoica"}},
    {u"anecóide",
     {u"anecóide", u"anecóide", u"hiperecóide", u"hiperecóide", u"isoecóide", u"isoecóide", u"hipoecóide",
      u"hipoecóide"}},
    {u"anecoide",
     {u"anecoide", u"anecoide", u"hiperecoide", u"hiperecoide", u"isoecoide", u"isoecoide", u"hipoecoide",
      u"hipoecoide"}},
};

// The first occurrence of `padrao`, letter case of 'a' to 'z'
// ignored.
qsizetype procuraSemCaixa(const QString &texto, const QString &padrao) {
    // The position found in the lower-cased copy is used on the original text, so LowerCase_Ascii
    // must not change the length.
    return LowerCase_Ascii(texto).indexOf(LowerCase_Ascii(padrao), 0, Qt::CaseSensitive);
}

void trocaPrimeiraSemCaixa(QString &rtf, const QString &de, const QString &para) {
    const qsizetype posicao = procuraSemCaixa(rtf, de);
    if (posicao >= 0)
        rtf.replace(posicao, de.size(), para);
}

bool digito(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Every full stop gets a blank after it (sentences joined without one are
// spaced), except one between two digits.
void espacaPontosFinais(QString &rtf) {
    // "normal.Baço" becomes "normal. Baço" and "12.345" stays. A stop that already had a blank now
    // has two, and "I.G." becomes "I. G. "; the chain in Efetua_Outros_Ajustes_no_Texto undoes
    // both.
    QString espacado;
    espacado.reserve(rtf.size() + rtf.size() / 8);
    const qsizetype tamanho = rtf.size();
    for (qsizetype i = 0; i < tamanho; ++i) {
        espacado += rtf.at(i);
        // The bounds are tested before the neighbours are read; a stop that opens or closes the
        // text also gets its blank.
        if (rtf.at(i) == QLatin1Char('.') &&
            !(i > 0 && i + 1 < tamanho && digito(rtf.at(i - 1)) && digito(rtf.at(i + 1))))
            espacado += QLatin1Char(' ');
    }
    rtf = std::move(espacado);
}

// Marks that stand for the signature's texts while the adjustments run:
// control characters, which no report text holds and no rule matches.
const QString MarcaDaFrase = QString(QChar(0x0E)) + QLatin1Char('1') + QChar(0x0F);
// Differs from MarcaDaFrase in the digit, so each text returns to its own place.
const QString MarcaDoMedico = QString(QChar(0x0E)) + QLatin1Char('2') + QChar(0x0F);

} // namespace

void Ajusta_Terminologia_Ecogenicidade() {
    for (const Terminologia &t : Terminologias) {
        // A setting without a row, such as "anecogênico", runs through the loop and changes
        // nothing.
        if (TerminologiaPreferidaEcogenicidade != t.preferida)
            continue;
        for (std::size_t i = 0; i < FormasEmOgenico.size(); ++i)
            rtf_string.replace(FormasEmOgenico[i].toString(), t.formas[i].toString(), Qt::CaseSensitive);
        return;
    }
}

void Ajusta_Unidade_a_Usar_Para_Volumes() {
    // Hides the flow unit from the volume rules, which would match its " ml". With "cm3", "5
    // ml/min e 12 ml" turns into "5 ^^/min e 12 ml", then "5 ^^/min e 12 cm³", and the last step
    // gives "5 ml/min e 12 cm³".
    troca({{u" ml/min", u" ^^/min"}});
    if (UnidadeAUsarParaVolumes == QLatin1String("cm3"))
        troca({{u" cc", u" cm³"}, {u" ml", u" cm³"}});
    else if (UnidadeAUsarParaVolumes == QLatin1String("cc"))
        troca({{u" cm³", u" cc"}, {u" cm3", u" cc"}, {u" ml", u" cc"}});
    else if (UnidadeAUsarParaVolumes == QLatin1String("ml"))
        troca({{u" cm³", u" ml"}, {u" cm3", u" ml"}, {u" cc", u" ml"}});
    troca({{u" ^^/min", u" ml/min"}});
}

void Ajusta_Tabulacao() {
    if (IniciarParagrafosComTab != QLatin1String("true"))
        return;
    // The second pair takes back the tab the first put after "\qc\par ". In "\par\par " only the
    // last mark is followed by a blank, so one tab is added.
    troca({{uR"(\par )", uR"(\par\tab )"}, {uR"(\qc\par\tab )", uR"(\qc\par )"}});
}

void Efetua_Outros_Ajustes_no_Texto() {
    // Has to run before the chain, which closes up the abbreviations and double blanks this step
    // opens.
    espacaPontosFinais(rtf_string);
    // Double blanks go before the parenthesis pairs, so "(  x" becomes "( x" and then "(x". It is
    // a single pass: three blanks leave two. The gender pairs also match inside a word, so "nenhum
    // imagem" becomes "nenhuma imagem".
    troca({
        {u"I. G.", u"I.G."},
        {u"D. U. M.", u"D.U.M."},
        {u". :", u".:"},
        {u"  ", u" "},
        {u"( ", u"("},
        {u" )", u")"},
        {uR"(. \par)", uR"(.\par)"},
        {u"um imagem", u"uma imagem"},
        {u"um formação", u"uma formação"},
        {u"dois imagens", u"duas imagens"},
        {u"dois formações", u"duas formações"},
        {u"um lesão", u"uma lesão"},
        {u"dois lesões", u"duas lesões"},
        {u"uma nódulo", u"um nódulo"},
        {u"duas nódulos", u"dois nódulos"},
        {u"uma cisto", u"um cisto"},
        {u"duas cistos", u"dois cistos"},
    });
}

AssinaturaResguardada::AssinaturaResguardada() {
    const TextosDaAssinatura &assinatura = Textos_da_Assinatura_do_Laudo();
    if (assinatura.medico.isEmpty())
        return;
    const QString bloco = Bloco_da_Assinatura(assinatura.frase, assinatura.medico);
    // The last occurrence is taken, as the signature follows the body. After
    // Efetua_Outros_Ajustes_no_Texto the search would fail, since the two blanks before "\b" are
    // then one.
    const qsizetype posicao = rtf_string.lastIndexOf(bloco);
    if (posicao < 0)
        return; // not as it was appended (the raw RTF window, say): adjusted as the rest
    // Copies, because the shared record is emptied when the next report's prolog is written.
    frase_ = assinatura.frase;
    medico_ = assinatura.medico;
    // Only the two texts become marks; the control words around them stay open to the adjustments.
    rtf_string.replace(posicao, bloco.size(), Bloco_da_Assinatura(MarcaDaFrase, MarcaDoMedico));
    resguardada_ = true;
}

AssinaturaResguardada::~AssinaturaResguardada() {
    if (!resguardada_)
        return;
    // Each mark is looked up on its own, and one no longer in the text is skipped. An empty phrase
    // has a mark too, which is simply removed.
    for (const auto &[marca, texto] :
         {std::pair{&MarcaDaFrase, &frase_}, std::pair{&MarcaDoMedico, &medico_}}) {
        const qsizetype posicao = rtf_string.lastIndexOf(*marca);
        if (posicao >= 0)
            rtf_string.replace(posicao, marca->size(), *texto);
    }
}

void Ordena_Tabelas_RTF(QString &rtf) {
    // A numbered placeholder no longer matches "#", so round n reaches the nth one. Starts and
    // ends are counted separately, and the replacement is lower case whatever was found.
    for (int n = 1; n <= 6; ++n) {
        trocaPrimeiraSemCaixa(rtf, QStringLiteral("tblstart#"), QStringLiteral("tblstart%1").arg(n));
        trocaPrimeiraSemCaixa(rtf, QStringLiteral("tblend#"), QStringLiteral("tblend%1").arg(n));
    }
}

void Troca_comandos_RTF_Par_por_Line(QString &rtf) {
    // "\par" is also the beginning of "\pard", so that word is parked as "\temporario" while
    // "\par" becomes "\line". The fourth pair then gives table rows their paragraph mark back.
    troca(rtf, {
                   {uR"(\pard)", uR"(\temporario)"},
                   {uR"(\par)", uR"(\line)"},
                   {uR"(\temporario)", uR"(\pard)"},
                   {uR"(\line{\trowd)", uR"(\par{\trowd)"},
                   {uR"(\qj)", uR"(\ql)"},
               });
}
