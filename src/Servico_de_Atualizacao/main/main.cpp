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

    // Run as the service: a stop request (SIGTERM) ends the event loop once
    // the check in hand, if any, is over.
    Plataforma::TerminoPorSinal termino([] { QCoreApplication::quit(); });
    AmbienteDoServico ambiente;
    if (!linha.arquivoDeConfianca.isEmpty())
        ambiente.arquivoDeConfianca = linha.arquivoDeConfianca;
    TSolvan_ZA_Update_Svc servico(ambiente);
    servico.ServiceExecute();
    const int codigo = QCoreApplication::exec();
    servico.ServiceStop();
    return codigo;
}
