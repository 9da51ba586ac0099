#include "Configuracoes/AssistenteDeConfiguracoes.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <utility>

namespace {

using Temp = ConfiguracoesDoAssistente;

// Each copy with its setting, in the order the commit writes them.
const std::pair<QString Temp::*, QString *> Pares[] = {
    {&Temp::tempNomeDaFonteTitulo, &NomeDaFonteTitulo},
    {&Temp::tempTamanhoDaFonteTitulo, &TamanhoDaFonteTitulo},
    {&Temp::tempTituloItalico, &TituloItalico},
    {&Temp::tempTituloNegrito, &TituloNegrito},
    {&Temp::tempTituloSublinhado, &TituloSublinhado},
    {&Temp::tempTituloMaiusculas, &TituloMaiusculas},
    {&Temp::tempNomeDaFonte, &NomeDaFonte},
    {&Temp::tempTamanhoDaFonte, &TamanhoDaFonte},
    {&Temp::tempLaudoEmItalico, &LaudoEmItalico},
    {&Temp::tempIniciarParagrafosComTab, &IniciarParagrafosComTab},
    {&Temp::tempConclusaoPreferida, &ConclusaoPreferida},
    {&Temp::tempConclusaoMaiusculas, &ConclusaoMaiusculas},
    {&Temp::tempConclusaoNegrito, &ConclusaoNegrito},
    {&Temp::tempConclusaoDoisPontos, &ConclusaoDoisPontos},
    {&Temp::tempUnidadeAUsarNosFormularios, &UnidadeAUsarNosFormularios},
    {&Temp::tempUnidadeAUsarParaVolumes, &UnidadeAUsarParaVolumes},
    {&Temp::tempTerminologiaPreferidaEcogenicidade, &TerminologiaPreferidaEcogenicidade},
    {&Temp::tempSolvanEmModoParalelo, &SolvanEmModoParalelo},
    {&Temp::tempInserirCabecalhosNosLaudos, &InserirCabecalhosNosLaudos},
};

} // namespace

ConfiguracoesDoAssistente ConfiguracoesDoAssistente::atuais() {
    ConfiguracoesDoAssistente temp;
    for (const auto &[copia, configuracao] : Pares)
        temp.*copia = *configuracao;
    temp.tempSaltarLinhasEntreParagrafos = QStringLiteral("false");
    return temp;
}

QString Texto_da_Previa_do_Titulo(bool maiusculas) {
    return maiusculas ? QStringLiteral("ULTRASSONOGRAFIA DAS MAMAS")
                      : QStringLiteral("Ultrassonografia das Mamas");
}

QString Texto_da_Previa_do_Laudo(bool comTab, bool saltarLinhas) {
    QStringList linhas{QStringLiteral("Mamas de morfologia normal e contornos regulares."),
                       QStringLiteral("Pele e tecido adiposo subcutâneo de aspecto ecográfico preservado."),
                       QStringLiteral("Observa-se distribuição habitual do estroma.")};
    if (comTab)
        for (QString &linha : linhas)
            linha.prepend(QString(7, QLatin1Char(' ')));
    return linhas.join(saltarLinhas ? QStringLiteral("\n\n") : QStringLiteral("\n"));
}

QString Texto_da_Previa_da_Conclusao(const QString &cabecalho, bool doisPontos, bool maiusculas) {
    QString texto = cabecalho;
    if (!doisPontos)
        texto.remove(QLatin1Char(':'));
    else if (!texto.contains(QLatin1Char(':')))
        texto += QLatin1Char(':');
    return maiusculas ? UpperCase_com_Suporte_a_Acentos(texto) : Capitalize(texto.toLower());
}

bool Grava_Configuracoes_do_Assistente(const ConfiguracoesDoAssistente &temp, QString *erro) {
    QStringList anteriores;
    for (const auto &[copia, configuracao] : Pares) {
        anteriores.append(*configuracao);
        *configuracao = temp.*copia;
    }
    GravacaoDeConfiguracoes gravacao;
    bool gravou = true;
    for (const auto &[copia, configuracao] : Pares)
        gravou = gravacao.Grava(*configuracao) && gravou;
    gravou = gravacao.Grava(ArquivoDeConfiguracoes::Principal, u"ConfiguracoesMamas", u"SaltarLinhasMamas",
                            temp.tempSaltarLinhasEntreParagrafos) &&
             gravou;
    gravou = gravacao.Grava(ArquivoDeConfiguracoes::Principal, u"ConfiguracoesMamografia",
                            u"SaltarLinhasMamografia", temp.tempSaltarLinhasEntreParagrafos) &&
             gravou;
    if (!gravou && erro)
        *erro = QStringLiteral("a pasta de configurações não está disponível");
    gravou = gravou && gravacao.Conclui(erro);
    if (!gravou) {
        for (std::size_t i = 0; i < std::size(Pares); ++i)
            *Pares[i].second = anteriores.at(qsizetype(i));
        return false;
    }
    Le_Configuracoes_do_Arquivo_INI(); // the exam forms take the settings up at once
    return true;
}
