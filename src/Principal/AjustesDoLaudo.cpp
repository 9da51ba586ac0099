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

struct Terminologia {
    QStringView preferida;
    std::array<QStringView, 8> formas;
};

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
    return LowerCase_Ascii(texto).indexOf(LowerCase_Ascii(padrao), 0, Qt::CaseSensitive);
}

void trocaPrimeiraSemCaixa(QString &rtf, const QString &de, const QString &para) {
    const qsizetype posicao = procuraSemCaixa(rtf, de);
    if (posicao >= 0)
        rtf.replace(posicao, de.size(), para);
}

} // namespace

void Ajusta_Terminologia_Ecogenicidade() {
    for (const Terminologia &t : Terminologias) {
        if (TerminologiaPreferidaEcogenicidade != t.preferida)
            continue;
        for (std::size_t i = 0; i < FormasEmOgenico.size(); ++i)
            rtf_string.replace(FormasEmOgenico[i].toString(), t.formas[i].toString(), Qt::CaseSensitive);
        return;
    }
}

void Ajusta_Unidade_a_Usar_Para_Volumes() {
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
    troca({{uR"(\par )", uR"(\par\tab )"}, {uR"(\qc\par\tab )", uR"(\qc\par )"}});
}

void Efetua_Outros_Ajustes_no_Texto() {
    troca({
        {u".", u". "},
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

void Ordena_Tabelas_RTF(QString &rtf) {
    for (int n = 1; n <= 6; ++n) {
        trocaPrimeiraSemCaixa(rtf, QStringLiteral("tblstart#"), QStringLiteral("tblstart%1").arg(n));
        trocaPrimeiraSemCaixa(rtf, QStringLiteral("tblend#"), QStringLiteral("tblend%1").arg(n));
    }
}

void Troca_comandos_RTF_Par_por_Line(QString &rtf) {
    troca(rtf, {
                   {uR"(\pard)", uR"(\temporario)"},
                   {uR"(\par)", uR"(\line)"},
                   {uR"(\temporario)", uR"(\pard)"},
                   {uR"(\line{\trowd)", uR"(\par{\trowd)"},
                   {uR"(\qj)", uR"(\ql)"},
               });
}
