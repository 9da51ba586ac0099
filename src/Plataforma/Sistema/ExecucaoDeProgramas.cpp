#include "Plataforma/Sistema/ExecucaoDeProgramas.h"

#include <QProcess>

namespace Plataforma {

FimDoPrograma executaEAguarda(const QString &programa, const QStringList &argumentos,
                              const QString &pastaDeTrabalho, SaidaDoPrograma saida, int limiteEmMs) {
    FimDoPrograma fim;
    QProcess processo;
    processo.setProgram(programa);
    processo.setArguments(argumentos);
    if (!pastaDeTrabalho.isEmpty())
        processo.setWorkingDirectory(pastaDeTrabalho);
    processo.setStandardInputFile(QProcess::nullDevice());
    switch (saida) {
    case SaidaDoPrograma::Repassada:
        processo.setProcessChannelMode(QProcess::ForwardedChannels);
        break;
    case SaidaDoPrograma::Capturada:
        processo.setProcessChannelMode(QProcess::MergedChannels);
        break;
    case SaidaDoPrograma::Descartada:
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
        break;
    }
    processo.start();
    if (!processo.waitForStarted(-1)) {
        fim.erro = processo.errorString();
        return fim;
    }
    fim.iniciado = true;
    if (!processo.waitForFinished(limiteEmMs < 0 ? -1 : limiteEmMs)) {
        processo.kill();
        processo.waitForFinished(-1);
    } else {
        fim.terminouNormalmente = processo.exitStatus() == QProcess::NormalExit;
        if (fim.terminouNormalmente)
            fim.codigoDeSaida = processo.exitCode();
    }
    if (saida == SaidaDoPrograma::Capturada)
        fim.saida = processo.readAll();
    return fim;
}

} // namespace Plataforma
