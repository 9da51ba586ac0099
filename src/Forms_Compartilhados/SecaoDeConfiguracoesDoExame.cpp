#include "Forms_Compartilhados/SecaoDeConfiguracoesDoExame.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/ArquivoIni.h"

#include <exception>

void Le_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QString &descricao,
                       QString (*nomeDeLeitura)(const ChaveDeConfiguracao &)) {
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (pasta.isEmpty())
            return;
        const Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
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
    QString mensagem;
    try {
        const QString pasta = Descobre_Pasta_de_Configuracoes();
        if (pasta.isEmpty()) {
            mensagem = QStringLiteral("a pasta de configurações não existe");
        } else {
            Plataforma::ArquivoIni ini(pasta, QString::fromLatin1(Nomes::ConfiguracoesPrincipais));
            ini.DefineModo(Nomes::ModoCompartilhado);
            for (const QStringView nome : ordem) {
                const ChaveDeConfiguracao *chave = Chave_da_Secao(tabela, nome);
                if (chave)
                    ini.WriteString(chave->secao.toString(), nome.toString(), *chave->variavel);
            }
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

QStringList Valores_da_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela) {
    QStringList valores;
    for (const ChaveDeConfiguracao &chave : tabela)
        valores.append(*chave.variavel);
    return valores;
}

void Restaura_Secao_do_Exame(std::span<const ChaveDeConfiguracao> tabela, const QStringList &valores) {
    if (valores.size() != qsizetype(tabela.size()))
        return;
    for (qsizetype i = 0; i < valores.size(); ++i)
        *tabela[i].variavel = valores.at(i);
}
