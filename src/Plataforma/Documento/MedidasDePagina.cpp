/*
 * Converts page measures between centimetres and twips (1440 to the inch), and checks or repairs a
 * page's settings. The check and the repair share the same limits, so a change to one rule must be
 * made in both: what paginaUtilizavel returns passes problemaDaConfiguracaoDePagina. layoutDoPapel
 * repairs its input first, so it also takes settings that the check would refuse.
 */
#include "Plataforma/Documento/MedidasDePagina.h"

#include <QPageSize>

#include <algorithm>
#include <cmath>

namespace Plataforma {

namespace {
constexpr double TwipsPorCentimetro = 1440.0 / 2.54;
constexpr int PapelMinimo = 1440;  // 2,54 cm
constexpr int PapelMaximo = 31680; // 55,88 cm
constexpr int EspacoMinimo = 1440; // between the margins
} // namespace

int centimetrosParaTwips(double centimetros) {
    return static_cast<int>(std::lround(centimetros * TwipsPorCentimetro));
}

double twipsParaCentimetros(int twips) {
    return twips / TwipsPorCentimetro;
}

// Returns the message of the first rule broken, or an empty string when the page is acceptable.
QString problemaDaConfiguracaoDePagina(const ConfiguracaoDePagina &p) {
    if (p.larguraDoPapel < PapelMinimo || p.larguraDoPapel > PapelMaximo)
        return QStringLiteral("A largura do papel deve estar entre 2,54 cm e 55,88 cm.");
    if (p.alturaDoPapel < PapelMinimo || p.alturaDoPapel > PapelMaximo)
        return QStringLiteral("A altura do papel deve estar entre 2,54 cm e 55,88 cm.");
    if (p.margemEsquerda < 0 || p.margemDireita < 0 || p.margemSuperior < 0 || p.margemInferior < 0 ||
        p.distanciaDoCabecalho < 0 || p.distanciaDoRodape < 0)
        return QStringLiteral("Margens e distâncias não podem ser negativas.");
    if (p.larguraDoPapel - p.margemEsquerda - p.margemDireita < EspacoMinimo)
        return QStringLiteral("As margens esquerda e direita não deixam espaço para o texto.");
    if (p.alturaDoPapel - p.margemSuperior - p.margemInferior < EspacoMinimo)
        return QStringLiteral("As margens superior e inferior não deixam espaço para o texto.");
    // Half the height itself is refused: on paper 16838 twips high, 8418 passes and 8419 does not.
    if (p.distanciaDoCabecalho >= p.alturaDoPapel / 2)
        return QStringLiteral("O cabeçalho deve ficar na metade superior do papel.");
    if (p.distanciaDoRodape >= p.alturaDoPapel / 2)
        return QStringLiteral("O rodapé deve ficar na metade inferior do papel.");
    return {};
}

ConfiguracaoDePagina paginaUtilizavel(const ConfiguracaoDePagina &original) {
    ConfiguracaoDePagina p = original;
    // The paper comes first, because the room for margins and the limits of both distances are
    // worked out from its clamped size.
    p.larguraDoPapel = std::clamp(p.larguraDoPapel, PapelMinimo, PapelMaximo);
    p.alturaDoPapel = std::clamp(p.alturaDoPapel, PapelMinimo, PapelMaximo);
    // Margins that leave too little room shrink in proportion.
    const auto ajusta = [](int &primeira, int &segunda, int papel) {
        primeira = std::max(primeira, 0);
        segunda = std::max(segunda, 0);
        // Summed in 64 bits, since two large margins could overflow an int.
        const qint64 soma = qint64(primeira) + segunda;
        const int cabe = papel - EspacoMinimo;
        if (soma > cabe) {
            primeira = int(qint64(primeira) * cabe / soma);
            // The second margin takes the remainder, so rounding loses nothing: 9000 and 3000 on
            // paper of 11906 have 10466 to share and become 7849 and 2617. On the smallest paper
            // both become 0.
            segunda = cabe - primeira;
        }
    };
    ajusta(p.margemEsquerda, p.margemDireita, p.larguraDoPapel);
    ajusta(p.margemSuperior, p.margemInferior, p.alturaDoPapel);
    p.distanciaDoCabecalho = std::clamp(p.distanciaDoCabecalho, 0, p.alturaDoPapel / 2 - 1);
    p.distanciaDoRodape = std::clamp(p.distanciaDoRodape, 0, p.alturaDoPapel / 2 - 1);
    return p;
}

QPageLayout layoutDoPapel(const ConfiguracaoDePagina &original) {
    const ConfiguracaoDePagina p = paginaUtilizavel(original);
    const bool deitado = p.larguraDoPapel > p.alturaDoPapel;
    // The shorter side goes first so that landscape paper also matches a standard size; the
    // orientation then turns it. Square paper counts as portrait.
    const QSizeF retrato(std::min(p.larguraDoPapel, p.alturaDoPapel) / 1440.0,
                         std::max(p.larguraDoPapel, p.alturaDoPapel) / 1440.0);
    // A size within a point of a standard paper is that paper (A4 is
    // 11906 x 16838 twips, 595,3 x 841,9 points).
    const QPageSize papel(retrato, QPageSize::Inch, QString(), QPageSize::FuzzyMatch);
    // The layout's margins are zero: those of the settings are not passed on.
    return QPageLayout(papel, deitado ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Point);
}

} // namespace Plataforma
