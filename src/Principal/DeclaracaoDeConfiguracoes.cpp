#include "Principal/DeclaracaoDeConfiguracoes.h"

#include "Norv_RotinasGerais/FrasesDoLaudo.h"

QStringView Escolha_do_Texto(const CampoDeConfiguracao &campo, const QString &texto, bool ligada) {
    const QStringView procurado = campo.tipo != TipoDeCampo::Par ? QStringView(texto)
                                  : ligada                       ? QStringView(u"true")
                                                                 : QStringView(u"false");
    for (const EscolhaDoCampo &escolha : campo.botoes())
        if (escolha.valor == procurado)
            return escolha.nome;
    return {};
}

QStringList Nomes_dos_Paragrafos(const QString &ordem) {
    QStringList nomes;
    Divide_String(QLatin1Char('*'), ordem, nomes, true);
    return nomes;
}
