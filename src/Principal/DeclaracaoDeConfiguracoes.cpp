/*
 * Translates between a setting's stored text and what its control shows: one lookup from text to
 * button or item, one back from caption to text, and the splitting of a paragraph order.
 */
#include "Principal/DeclaracaoDeConfiguracoes.h"

#include "Norv_RotinasGerais/FrasesDoLaudo.h"

QStringView Escolha_do_Texto(const CampoDeConfiguracao &campo, const QString &texto, bool ligada) {
    // A Par goes by `ligada` alone, so `texto` is not looked at.
    const QStringView procurado = campo.tipo != TipoDeCampo::Par ? QStringView(texto)
                                  : ligada                       ? QStringView(u"true")
                                                                 : QStringView(u"false");
    const bool lista = campo.tipo == TipoDeCampo::Lista;
    for (const EscolhaDoCampo &escolha : campo.botoes())
        if (escolha.valor == procurado)
            return lista ? escolha.texto : escolha.nome;
    // A second pass, for a Lista only: a stored "x" that no item has shows the caption of the item
    // valued `senao`.
    if (lista && !campo.senao.isNull() && procurado != campo.senao) {
        for (const EscolhaDoCampo &escolha : campo.botoes())
            if (escolha.valor == campo.senao)
                return escolha.texto;
    }
    return {};
}

QString Valor_da_Lista(const CampoDeConfiguracao &campo, const QString &mostrado) {
    for (const EscolhaDoCampo &escolha : campo.botoes())
        if (escolha.texto == mostrado)
            return escolha.valor.toString();
    return campo.senao.toString();
}

QStringList Nomes_dos_Paragrafos(const QString &ordem) {
    QStringList nomes;
    Divide_String(QLatin1Char('*'), ordem, nomes, true);
    return nomes;
}
