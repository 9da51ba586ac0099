/*
 * Supplies the wording of one solid nodule piece by piece: echogenicity, location, measures and
 * closing remarks. Each function returns its text and changes neither the nodule nor the report,
 * so the caller decides the order and the punctuation between pieces.
 */
#include "Forms_Compartilhados/PartesDoNoduloMamas.h"

#include "Forms_Compartilhados/AchadosMamas.h"
#include "Forms_Compartilhados/ConfiguracoesMamas.h"
#include "Forms_Compartilhados/FrasesDoLaudoMamas.h"
#include "Forms_Compartilhados/LocalDeLesaoMamaria.h"
#include "Forms_Compartilhados/TextoDoLaudo.h"
#include "Norv_RotinasGerais/ConversoesDeTexto.h"

namespace {

// Puts the number in place of %1: with 2, "Nódulo %1, primeira medida" becomes "Nódulo 2, primeira
// medida".
QString campo(const char16_t *nome, int numero) {
    return QString::fromUtf16(nome).arg(numero);
}

} // namespace

bool Nodulo_como_Imagem_Nodular() {
    // The setting is found by the address of its variable, so the variable itself must be passed;
    // a copy would lose the test its key defines.
    return Configuracao_do_Exame_Ativa(Exame_US_Mamas(), MamaReferirImagemNodular);
}

QString Ecogenicidade_do_Nodulo(const QString &ecogenicidade) {
    if (!Nodulo_como_Imagem_Nodular())
        return ecogenicidade;
    // Replaces every "gênico" but leaves words already feminine: "hipoecogênico com área
    // hiperecogênica central" becomes "hipoecogênica com área hiperecogênica central".
    return QString(ecogenicidade).replace(QStringLiteral("gênico"), QStringLiteral("gênica"));
}

QString Local_do_Nodulo(const NoduloMamas &nodulo) {
    // A clock-hour phrase ends with a blank, which would otherwise stand before the comma that the
    // sentence adds.
    return Remove_Brancos_das_Pontas(
        Descricao_do_Local_de_Lesao_Mamaria(nodulo.cbMamasNodLocal, nodulo.cbMamasNodLado));
}

QString Medidas_do_Nodulo(const NoduloMamas &nodulo, int numero) {
    // The first two measures are formatted by one call, and the third is joined to them with the
    // same " x ".
    return Medidas_do_Laudo(nodulo.nudMamasNoda, campo(u"Nódulo %1, primeira medida", numero),
                            nodulo.nudMamasNodb, campo(u"Nódulo %1, segunda medida", numero)) +
           QStringLiteral(" x ") +
           Medida_do_Laudo(nodulo.nudMamasNodc, campo(u"Nódulo %1, terceira medida", numero));
}

QString Complementos_do_Nodulo(const NoduloMamas &nodulo, int numero, const FrasesDoLaudoMamas &frases) {
    // Stays empty when no box is checked. The boxes are independent, and the order of the tests is
    // the order of the sentences.
    QString texto;
    if (nodulo.chbDescreverDistMamiloEPeleNod)
        texto += QStringLiteral(" Encontra-se a ") +
                 Medida_do_Laudo(nodulo.nudDistMamiloNod, campo(u"Nódulo %1, distância do mamilo", numero)) +
                 QStringLiteral(" cm do mamilo e a ") +
                 Medida_do_Laudo(nodulo.nudDistpeleNod, campo(u"Nódulo %1, distância da pele", numero)) +
                 QStringLiteral(" cm da pele.");
    if (nodulo.cbMamasNodEfeitoAcustico)
        texto += QStringLiteral(" Determina ") + Texto_Digitado_em_RTF(nodulo.cmbMamasNodEfeitoAcustico) +
                 QStringLiteral(" posterior do feixe acústico.");
    if (nodulo.chbMamasNodPossivelIlhota)
        texto += frases.Frase_Mamas_Possivel_Ilhota_de_Tecido_Adiposo;
    if (nodulo.chbMamasNodPossivelCistoDeConteudoEspesso)
        texto += frases.Frase_Mamas_Possivel_Pseudonodulo_Cisto_de_Conteudo_Espesso;
    return texto;
}
