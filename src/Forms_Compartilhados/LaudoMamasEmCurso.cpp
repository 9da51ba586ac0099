/*
 * Works out, once per report, what the sections share: lesion counts, topography words and the
 * slot position of each paragraph. The constructor does all the reading of findings and settings;
 * afterwards `Paragrafo` just looks up a stored position, so a later change of the paragraph order
 * does not move a report in progress. `Achado` records findings in the exam's state and in the
 * tags.
 */
#include "Forms_Compartilhados/LaudoMamasEmCurso.h"

#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/EstadoDoLaudoMamas.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Principal/AcumuladorRTF.h"

#include <QStringView>

namespace {

// The paragraph names as the order setting spells them, in the order of
// ParagrafoMamas.
constexpr std::array<QStringView, 10> NomesDosParagrafos = {
    u"frase_inicial_padrão",
    u"motivo_do_exame",
    u"pele_e_subcutâneo",
    u"padrão_de_substituição_adiposa",
    u"cistos",
    u"nódulos",
    u"implantes",
    u"espaços_retroareolares",
    u"axilas",
    u"título_da_seção_corpo_do_laudo",
};

QString palavraDeTopografia(const QString &expressao) {
    if (expressao == QLatin1String("localizado") || expressao == QLatin1String("situado") ||
        expressao == QStringLiteral("visível"))
        return expressao;
    return {};
}

QString palavraDeTopografiaDosNodulos(const QString &expressao) {
    const QString palavra = palavraDeTopografia(expressao);
    // Swaps the final "o" for "a": "localizado" becomes "localizada". "visível" serves both
    // genders, and an empty word must stay empty or it would turn into a lone "a".
    if (MamaReferirImagemNodular == QLatin1String("true") && palavra != QStringLiteral("visível"))
        return palavra.isEmpty() ? palavra : palavra.chopped(1) + QLatin1Char('a');
    return palavra;
}

} // namespace

// The findings and phrases are kept as references, so both must outlive this object.
LaudoMamasEmCurso::LaudoMamasEmCurso(const AchadosMamas &achados_, const FrasesDoLaudoMamas &frases_)
    : achados(achados_), frases(frases_), SL(SLMamas) {
    for (const NoduloMamas &nodulo : achados.Nodulos)
        Quantidade_de_Nodulos += nodulo.chbMamasDescreverNodulo ? 1 : 0;
    if (achados.chbMamasDescreverMultiplosNodulos)
        Quantidade_de_Nodulos = 10;
    for (const CistoMamas &cisto : achados.Cistos) {
        if (!cisto.chbMamasCisto)
            continue;
        ++Quantidade_de_Cistos;
        // Any other echogenicity counts in the total only, so the two partial counts may add up to
        // less than it.
        if (cisto.cbCistoMamasEcogenicidade == QStringLiteral("anecogênico"))
            ++Quantidade_de_Cistos_Anecogenicos;
        else if (cisto.cbCistoMamasEcogenicidade == QStringLiteral("hipoecogênico"))
            ++Quantidade_de_Cistos_Espessos;
    }
    Palavra_de_Topografia = palavraDeTopografia(Expressao_para_referir_topografia);
    Palavra_de_Topografia_dos_Nodulos = palavraDeTopografiaDosNodulos(Expressao_para_referir_topografia);
    // The index is also the value of `ParagrafoMamas`; names and enumerators must be kept in the
    // same order.
    for (std::size_t i = 0; i < NomesDosParagrafos.size(); ++i)
        posicoes_[i] = Ordem_do_Paragrafo(NomesDosParagrafos[i].toString(), Ordem_dos_Paragrafos_USMamas);
}

QString &LaudoMamasEmCurso::Paragrafo(ParagrafoMamas paragrafo) const {
    return array_rtf_string[posicoes_[std::size_t(paragrafo)]];
}

void LaudoMamasEmCurso::Achado(const QString &tag) {
    // The flag is only ever lowered here, so one finding is enough for the whole report.
    ExameMamasNormal = false;
    Tags_do_Laudo += tag;
}

void Atualiza_Lateralidade(QString &lateralidade, const QString &Lado) {
    // The texts are built on the first call and reused by later ones.
    static const TextosDeLateralidade textos = {QStringLiteral(" na mama direita."),
                                                QStringLiteral(" na mama esquerda."),
                                                QStringLiteral(" bilaterais.")};
    Atualiza_Lateralidade(lateralidade, Lado, textos);
}
