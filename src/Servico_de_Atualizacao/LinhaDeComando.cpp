/*
 * Reads the service's command line into a structure and carries out the installation or removal it
 * asks for. interpretaLinhaDeComando only fills in fields, ignoring whatever it does not
 * recognise; registraOuRemoveServico acts on them and returns an exit code with a message for the
 * user. Paths left empty in the structure keep the service manager's own defaults.
 */
#include "Servico_de_Atualizacao/LinhaDeComando.h"

#include "Plataforma/Sistema/RegistroDeServico.h"
#include "Servico_de_Atualizacao/Servico.h"

namespace {

bool mesmoNome(const QString &nome, const char *esperado) {
    return nome.compare(QLatin1String(esperado), Qt::CaseInsensitive) == 0;
}

} // namespace

LinhaDeComandoDoServico interpretaLinhaDeComando(const QStringList &argumentos) {
    LinhaDeComandoDoServico linha;
    for (const QString &argumento : argumentos) {
        // An option is a '-' or '/' followed by at least one character. A full path such as
        // /usr/bin/x also gets through, but its name matches no option below.
        if (argumento.size() < 2 ||
            (argumento.front() != QLatin1Char('-') && argumento.front() != QLatin1Char('/')))
            continue;
        const QString corpo = argumento.mid(1);
        // Only the first colon separates, so a value may hold others: "/CONFIANCA:a:b" gives
        // "a:b".
        const qsizetype doisPontos = corpo.indexOf(QLatin1Char(':'));
        const QString nome = doisPontos < 0 ? corpo : corpo.left(doisPontos);
        const QString valor = doisPontos < 0 ? QString() : corpo.mid(doisPontos + 1);
        // Switches count only without a colon and settings only with a value: "/INSTALL:x" and
        // "/CONFIANCA:" both change nothing.
        if (doisPontos < 0) {
            if (mesmoNome(nome, "INSTALL"))
                linha.instalar = true;
            else if (mesmoNome(nome, "UNINSTALL"))
                linha.desinstalar = true;
            else if (mesmoNome(nome, "SILENT"))
                linha.silencioso = true;
        } else if (!valor.isEmpty()) {
            // When a setting is repeated, the last one wins. For the installer's limit, text that
            // is not a number and negative numbers both become 0: "abc" and "-5" alike.
            if (mesmoNome(nome, "CONFIANCA"))
                linha.arquivoDeConfianca = valor;
            else if (mesmoNome(nome, "PASTA_DE_UNIDADES"))
                linha.pastaDeUnidades = valor;
            else if (mesmoNome(nome, "SYSTEMCTL"))
                linha.systemctl = valor;
            else if (mesmoNome(nome, "LIMITE_DO_INSTALADOR"))
                linha.limiteDoInstaladorEmMinutos = qMax(0, valor.toInt());
        }
    }
    return linha;
}

ResultadoDoRegistro registraOuRemoveServico(const LinhaDeComandoDoServico &linha, const QString &executavel) {
    Plataforma::GerenciadorDeServicos gerenciador;
    if (!linha.pastaDeUnidades.isEmpty())
        gerenciador.pastaDeUnidades = linha.pastaDeUnidades;
    if (!linha.systemctl.isEmpty())
        gerenciador.systemctl = linha.systemctl;
    QString erro;
    // Installation wins when both switches were given. Without the install switch the service is
    // removed, so call this only when one of the two was asked for.
    if (linha.instalar) {
        const Plataforma::DescricaoDoServico servico{NomeDoServico, NomeDeExibicaoDoServico, executavel,
                                                     PastaDeEstadoDoServico};
        // Exit code 0 means done and 1 failed; on failure the message carries the reason that came
        // back in `erro`.
        if (Plataforma::registraServico(servico, gerenciador, &erro))
            return {0, QStringLiteral("Serviço %1 instalado.").arg(NomeDoServico)};
        return {1, QStringLiteral("Não foi possível instalar o serviço %1: %2").arg(NomeDoServico, erro)};
    }
    if (Plataforma::removeServico(NomeDoServico, gerenciador, &erro))
        return {0, QStringLiteral("Serviço %1 removido.").arg(NomeDoServico)};
    return {1, QStringLiteral("Não foi possível remover o serviço %1: %2").arg(NomeDoServico, erro)};
}
