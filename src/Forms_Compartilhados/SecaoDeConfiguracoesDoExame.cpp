/*
 * Moves an exam's settings between the ini file and the variables that its key table points to.
 * The section functions work on any such table; the exam functions pass them the table held in a
 * DescritorDoExame. Reading also repairs the paragraph order and derives the separator. The
 * remaining functions look up a setting's default or whether it is on, identifying the setting by
 * the address of its variable.
 */
#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"

#include "Norv_RotinasGerais/FrasesDoLaudo.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"

#include <exception>

void Le_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QString &descricao,
                       QString (*nomeDeLeitura)(const ChaveDeConfiguracao &)) {
    try {
        // With no settings folder the function returns before touching the table, so the variables
        // keep the values they already hold.
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (pasta.isEmpty())
            return;
        const Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
        // `nomeDeLeitura` changes only the name looked up; a save writes under the table's own
        // name. An exception partway leaves the keys before it already assigned.
        for (const ChaveDeConfiguracao &chave : tabela)
            *chave.variavel = ini.ReadString(chave.secao.toString(),
                                             nomeDeLeitura ? nomeDeLeitura(chave) : chave.chave.toString(),
                                             chave.padrao.toString());
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ao ler ") + descricao + QStringLiteral(": ") +
                     QString::fromUtf8(erro.what()));
    }
}

bool Grava_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, std::span<const QStringView> ordem,
                          QString *erro) {
    // Collects the reason from each way of failing, so that the log and `erro` are filled in one
    // place at the end; success returns earlier and leaves `erro` untouched.
    QString mensagem;
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (pasta.isEmpty()) {
            mensagem = QStringLiteral("a pasta de configurações não existe");
        } else {
            Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
            ini.DefineModo(Nomes::ModoCompartilhado);
            for (const QStringView nome : ordem) {
                // A name in `ordem` that the table lacks is skipped without a message;
                // Gravacao_Completa lets the build check for that.
                const ChaveDeConfiguracao *chave = Chave_da_Secao(tabela, nome);
                if (chave)
                    ini.WriteString(chave->secao.toString(), nome.toString(), *chave->variavel);
            }
            // Success is decided here, by the update of the file, not by the single WriteString
            // calls.
            if (ini.UpdateFile())
                return true;
            mensagem = QStringLiteral("não foi possível gravar %1: %2").arg(ini.caminho(), ini.erro());
        }
    } catch (const std::exception &e) {
        mensagem = QString::fromUtf8(e.what());
    }
    Alimenta_Log(QStringLiteral("Erro: ") + mensagem);
    if (erro)
        *erro = mensagem;
    return false;
}

// The values carry no key names, only their positions, so they fit only a table with the same
// order.
QStringList Valores_da_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela) {
    QStringList valores;
    for (const ChaveDeConfiguracao &chave : tabela)
        valores.append(*chave.variavel);
    return valores;
}

void Restaura_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QStringList &valores) {
    // Values and keys are paired by position, so a list of another length is refused whole rather
    // than restored in part.
    if (valores.size() != qsizetype(tabela.size()))
        return;
    for (qsizetype i = 0; i < valores.size(); ++i)
        *tabela[i].variavel = valores.at(i);
}

// The read comes first because the paragraph order and the separator are both worked out from the
// variables afterwards. With saltarLinhas "true" the separator is two \par; any other text, "True"
// included, gives one.
void Le_Configuracoes_do_Exame(const DescritorDoExame &exame) {
    Le_Secao_do_Exame(exame.chaves, exame.descricao.toString(), exame.nomeDeLeitura);
    // Whatever was read, the generator gets an order it can use.
    *exame.ordemDosParagrafos = Ordem_Valida_dos_Paragrafos(exame, *exame.ordemDosParagrafos);
    *exame.separador = *exame.saltarLinhas == QLatin1String("true") ? QStringLiteral("\\par\\par ")
                                                                    : QStringLiteral("\\par ");
}

bool Grava_Configuracoes_do_Exame(const DescritorDoExame &exame, QString *erro) {
    return Grava_Secao_do_Exame(exame.chaves, exame.ordemDeGravacao, erro);
}

QStringList Valores_das_Configuracoes_do_Exame(const DescritorDoExame &exame) {
    return Valores_da_Secao_do_Exame(exame.chaves);
}

// Puts back only the variables in the table: the file is not written, and the paragraph order and
// separator are not worked out again.
void Restaura_Configuracoes_do_Exame(const DescritorDoExame &exame, const QStringList &valores) {
    Restaura_Secao_do_Exame(exame.chaves, valores);
}

QString Padrao_da_Configuracao_do_Exame(const DescritorDoExame &exame, const QString &variavel) {
    // Compares addresses, not texts, because several settings may hold the same text, such as
    // "true".
    for (const ChaveDeConfiguracao &chave : exame.chaves)
        if (chave.variavel == &variavel)
            return chave.padrao.toString();
    return {};
}

bool Configuracao_do_Exame_Ativa(const DescritorDoExame &exame, const QString &variavel) {
    // The variable is passed twice: once to identify the key and once as the text to test.
    return Configuracao_do_Exame_Ativa(exame, variavel, variavel);
}

bool Configuracao_do_Exame_Ativa(const DescritorDoExame &exame, const QString &variavel,
                                 const QString &texto) {
    // The key's own `teste` decides which text means on, so callers should not compare the setting
    // with "true" themselves.
    for (const ChaveDeConfiguracao &chave : exame.chaves)
        if (chave.variavel == &variavel)
            return Configuracao_Ligada(texto, chave.teste);
    return Configuracao_Ligada(texto, TesteDaConfiguracao::IgualATrue);
}

QStringList Paragrafos_do_Laudo(const DescritorDoExame &exame) {
    // The names are joined by "*", so "a*b*c" gives three paragraphs in that order.
    return exame.ordemPadraoDosParagrafos.toString().split(QLatin1Char('*'));
}

QString Ordem_Valida_dos_Paragrafos(const DescritorDoExame &exame, const QString &ordem) {
    const QString padrao = exame.ordemPadraoDosParagrafos.toString();
    // The choice is all or nothing: an invalid order is replaced by the whole default, not mended
    // name by name.
    return Ordem_de_Paragrafos_do_Laudo_eh_Valida(ordem, padrao) ? ordem : padrao;
}
