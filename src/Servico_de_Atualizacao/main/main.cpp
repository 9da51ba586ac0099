#include <QCoreApplication>

#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"
#include "Servico_de_Atualizacao/LinhaDeComando.h"
#include "Servico_de_Atualizacao/Servico.h"

#include <cstdio>

int main(int argc, char *argv[]) {
    Identificador_da_Edicao = QStringLiteral("solvan_za_update_service");
    QCoreApplication aplicativo(argc, argv);
    const LinhaDeComandoDoServico linha = interpretaLinhaDeComando(aplicativo.arguments().mid(1));

    if (linha.instalar || linha.desinstalar) {
        const ResultadoDoRegistro resultado =
            registraOuRemoveServico(linha, QCoreApplication::applicationFilePath());
        if (resultado.codigoDeSaida != 0)
            std::fprintf(stderr, "%s\n", qUtf8Printable(resultado.mensagem));
        else if (!linha.silencioso)
            std::printf("%s\n", qUtf8Printable(resultado.mensagem));
        return resultado.codigoDeSaida;
    }

    AmbienteDoServico ambiente;
    // Taken now, while it still names the file this process runs: an update
    // puts a new file there, and the service then goes on as that one.
    ambiente.programaDoServico = QCoreApplication::applicationFilePath();
    if (!linha.arquivoDeConfianca.isEmpty())
        ambiente.arquivoDeConfianca = linha.arquivoDeConfianca;
    if (linha.limiteDoInstaladorEmMinutos > 0)
        ambiente.limiteDoInstaladorEmMs = qint64(linha.limiteDoInstaladorEmMinutos) * 60 * 1000;
    TSolvan_ZA_Update_Svc servico(ambiente);
    // Run as the service: a stop request (SIGTERM) ends it at once, also
    // while a check waits for its installer (which goes on running).
    Plataforma::TerminoPorSinal termino([&servico] {
        servico.pedeTermino();
        QCoreApplication::quit();
    });
    servico.ServiceExecute();
    if (servico.terminoPedido())
        return 0;
    const int codigo = QCoreApplication::exec();
    servico.ServiceStop();
    return codigo;
}
