/*
 * Carries the basic settings from the variables in force into the wizard's copies and back,
 * through one table that pairs each copy with its variable. atuais() fills the copies, the preview
 * and summary functions turn them into text, and Grava_Configuracoes_do_Assistente puts them in
 * force, saves them and undoes the change when the save fails. The blank-line switch stands
 * outside the table, because it goes to two exam sections and not to one variable, so loading and
 * saving each handle it by hand.
 */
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
    // Loading, saving and restoring all run over Pares, so a setting added to that table takes
    // part in the three without further code.
    for (const auto &[copia, configuracao] : Pares)
        temp.*copia = *configuracao;
    // The loop does not reach this member, and the commit writes it as it stands: left empty, it
    // would store an empty text for both exams instead of "false".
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
    // The blanks go in before the lines are joined, so each sentence is indented while the empty
    // lines between them stay empty.
    if (comTab)
        for (QString &linha : linhas)
            linha.prepend(QString(7, QLatin1Char(' ')));
    // Separators fall only between sentences: with skipped lines the three sentences give five
    // lines, two of them empty, and no line break at the end.
    return linhas.join(saltarLinhas ? QStringLiteral("\n\n") : QStringLiteral("\n"));
}

QString Texto_da_Previa_da_Conclusao(const QString &cabecalho, bool doisPontos, bool maiusculas) {
    QString texto = cabecalho;
    // Without the colon each ':' goes, wherever it stands: "Nota: fim:" becomes "Nota fim". With
    // it, "Nota" becomes "Nota:", while "Nota: fim" is left alone because it already holds one. An
    // empty heading with the colon gives just ":".
    if (!doisPontos)
        texto.remove(QLatin1Char(':'));
    else if (!texto.contains(QLatin1Char(':')))
        texto += QLatin1Char(':');
    // Lowered first, or a heading stored in capitals would keep them: "CONCLUSÃO:" is to be shown
    // as "Conclusão:".
    return maiusculas ? UpperCase_com_Suporte_a_Acentos(texto) : Capitalize(texto.toLower());
}

QStringList Resumo_do_Assistente(const ConfiguracoesDoAssistente &t) {
    const QString sim = QStringLiteral("true");
    // A font and its size, then the switches that are on.
    const auto fonte = [&sim](const QString &nome, const QString &tamanho,
                              std::initializer_list<std::pair<const QString *, const char *>> opcoes) {
        // For example, "Arial" and "14" with only bold on give "Arial 14, negrito"; with no switch
        // on, just "Arial 14". The captions hold accents, hence the conversion from UTF-8 below.
        QString texto = nome + u' ' + tamanho;
        for (const auto &[valor, legenda] : opcoes)
            if (*valor == sim)
                texto += QStringLiteral(", ") + QString::fromUtf8(legenda);
        return texto;
    };
    // Built by the preview's own function, so the summary cannot differ from what the user saw
    // there. Bold has to be named in words, since a plain text cannot show it.
    QString conclusao =
        u'"' +
        Texto_da_Previa_da_Conclusao(t.tempConclusaoPreferida, t.tempConclusaoDoisPontos == sim,
                                     t.tempConclusaoMaiusculas == sim) +
        u'"';
    if (t.tempConclusaoNegrito == sim)
        conclusao += QStringLiteral(", em negrito");
    // Only the shown text gets the raised digit; the copy keeps "cm3", which is what the commit
    // writes.
    const QString volume =
        t.tempUnidadeAUsarParaVolumes == u"cm3" ? QStringLiteral("cm³") : t.tempUnidadeAUsarParaVolumes;
    return {
        t.tempSolvanEmModoParalelo == sim ? QStringLiteral("Modo PARALELO")
                                          : QStringLiteral("Modo INDEPENDENTE"),
        fonte(t.tempNomeDaFonteTitulo, t.tempTamanhoDaFonteTitulo,
              {{&t.tempTituloMaiusculas, "só letras maiúsculas"},
               {&t.tempTituloNegrito, "negrito"},
               {&t.tempTituloSublinhado, "sublinhado"},
               {&t.tempTituloItalico, "itálico"}}),
        fonte(t.tempNomeDaFonte, t.tempTamanhoDaFonte,
              {{&t.tempLaudoEmItalico, "texto inteiro em itálico"},
               {&t.tempIniciarParagrafosComTab, "parágrafos iniciados com TAB"},
               {&t.tempSaltarLinhasEntreParagrafos, "linhas saltadas entre parágrafos"}}),
        conclusao,
        t.tempInserirCabecalhosNosLaudos == sim ? QStringLiteral("Sim") : QStringLiteral("Não"),
        QStringLiteral("%1 nos formulários, %2 nos volumes").arg(t.tempUnidadeAUsarNosFormularios, volume),
        QStringLiteral("hiper/hipo/") + t.tempTerminologiaPreferidaEcogenicidade,
    };
}

bool Grava_Configuracoes_do_Assistente(const ConfiguracoesDoAssistente &temp, QString *erro) {
    // The old values, kept in the order of Pares so that the restoring loop can find each one by
    // its index.
    QStringList anteriores;
    for (const auto &[copia, configuracao] : Pares) {
        anteriores.append(*configuracao);
        *configuracao = temp.*copia;
    }
    GravacaoDeConfiguracoes gravacao;
    bool gravou = true;
    // Starts only after all variables were assigned, because Grava is handed the variable and not
    // the copy. Its call stands to the left of && so that it still runs for the remaining settings
    // after one has failed.
    for (const auto &[copia, configuracao] : Pares)
        gravou = gravacao.Grava(*configuracao) && gravou;
    gravou = gravacao.Grava(ArquivoDeConfiguracoes::Principal, u"ConfiguracoesMamas", u"SaltarLinhasMamas",
                            temp.tempSaltarLinhasEntreParagrafos) &&
             gravou;
    gravou = gravacao.Grava(ArquivoDeConfiguracoes::Principal, u"ConfiguracoesMamografia",
                            u"SaltarLinhasMamografia", temp.tempSaltarLinhasEntreParagrafos) &&
             gravou;
    // Covers only a refused Grava, and `erro` may be null here. When each Grava succeeded, the
    // reason is left to Conclui.
    if (!gravou && erro)
        *erro = QStringLiteral("a pasta de configurações não está disponível");
    // Conclui is skipped once a Grava has failed, so an incomplete set of settings is not
    // concluded.
    gravou = gravou && gravacao.Conclui(erro);
    if (!gravou) {
        // Puts each variable back by position: the text at index 0 belongs to the first pair, and
        // so on.
        for (std::size_t i = 0; i < std::size(Pares); ++i)
            *Pares[i].second = anteriores.at(qsizetype(i));
        return false;
    }
    // Must come after the save: read earlier, the file would bring the old values back over the
    // new ones. It is also the only step here that can put the blank-line switch in force, as no
    // variable of it was assigned above.
    Le_Configuracoes_do_Arquivo_INI(); // the exam forms take the settings up at once
    return true;
}
