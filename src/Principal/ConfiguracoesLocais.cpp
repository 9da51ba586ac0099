/*
 * Carries the machine-local settings between local.cfg and their process-wide variables, and turns
 * the two stored size texts into a window size and back. Reading and writing both pick their keys
 * from the settings table, by file and by the presence of a variable, while the two size keys are
 * handled by name. Reading fills the variables first, because whether the stored size counts
 * depends on one of them.
 */
#include "Principal/ConfiguracoesLocais.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <cmath>
#include <exception>

namespace {

const QString ResolucaoX = QStringLiteral("ResolucaoX");
const QString ResolucaoY = QStringLiteral("ResolucaoY");

// The four settings of the file that have variables, in the order written.
QList<QString *> variaveisLocais() {
    QList<QString *> variaveis;
    for (const ChaveDeConfiguracao &chave : Tabela_de_Configuracoes())
        if (chave.arquivo == ArquivoDeConfiguracoes::Local && chave.variavel)
            variaveis << chave.variavel;
    return variaveis;
}

// Text that overflows an int fails the conversion and so takes `padrao` too, like "", "0" or "-5".
int lado(const QString &texto, int padrao) {
    bool ok = false;
    const int valor = texto.toInt(&ok, 10);
    return ok && valor > 0 ? valor : padrao;
}

} // namespace

TamanhoDaJanela Tamanho_Padrao_da_Janela(double pixelsPorPolegada) {
    // Fractions are cut, not rounded: 120 pixels per inch gives 1252.8 by 862.8, hence 1252 x 862.
    return {false, int(std::trunc(pixelsPorPolegada * 10.44)), int(std::trunc(pixelsPorPolegada * 7.19))};
}

TamanhoDaJanela Calcula_Tamanho_da_Janela(const QString &lembrar, const QString &resolucaoX,
                                          const QString &resolucaoY, const TamanhoDaJanela &padrao) {
    if (lembrar != QLatin1String("true"))
        return padrao;
    // The word under one key only does not maximise: that side fails as a number below and takes
    // the default.
    if (resolucaoX == Janela_Maximizada && resolucaoY == Janela_Maximizada)
        return {true, padrao.largura, padrao.altura};
    // Each side falls back alone: "800" and "" with a default of 1002 x 690 give 800 x 690.
    return {false, lado(resolucaoX, padrao.largura), lado(resolucaoY, padrao.altura)};
}

TamanhoDaJanela Le_Configuracoes_Locais(const TamanhoDaJanela &padrao) {
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        // Without a folder the variables keep the values they had.
        if (pasta.isEmpty())
            return padrao;
        const Plataforma::ArquivoIni ini(pasta,
                                         Nome_do_Arquivo_de_Configuracoes(ArquivoDeConfiguracoes::Local));
        QString secao;
        for (const ChaveDeConfiguracao &chave : Tabela_de_Configuracoes()) {
            if (chave.arquivo != ArquivoDeConfiguracoes::Local || !chave.variavel)
                continue;
            // Kept after the loop, since the size keys are read from the section of the last local
            // row.
            secao = chave.secao.toString();
            *chave.variavel = ini.ReadString(secao, chave.chave.toString(), Padrao_da_Configuracao(chave));
        }
        return Calcula_Tamanho_da_Janela(LembrarTamanhoDaJanela, ini.ReadString(secao, ResolucaoX, {}),
                                         ini.ReadString(secao, ResolucaoY, {}), padrao);
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
        // Variables assigned before the failure keep their new values.
        return padrao;
    }
}

bool Grava_Configuracoes_Locais(const TamanhoDaJanela &atual) {
    try {
        GravacaoDeConfiguracoes gravacao;
        for (const QString *variavel : variaveisLocais())
            gravacao.Grava(*variavel);
        // A maximised window stores no sides, so the next reading pairs it with the default ones.
        gravacao.Grava(ResolucaoX, atual.maximizada ? Janela_Maximizada : QString::number(atual.largura));
        gravacao.Grava(ResolucaoY, atual.maximizada ? Janela_Maximizada : QString::number(atual.altura));
        return gravacao.Conclui();
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
        return false;
    }
}
