#include "comum/ProcessoServidor.h"

#include "comum/ServidorHttpDeTeste.h"

#include <QStandardPaths>

ProcessoServidor::ProcessoServidor(const QString &programa, const QStringList &argumentos, quint16 porta,
                                   const QString &pasta) {
    if (QStandardPaths::findExecutable(programa).isEmpty())
        return;
    processo_.setProgram(programa);
    processo_.setArguments(argumentos);
    if (!pasta.isEmpty())
        processo_.setWorkingDirectory(pasta);
    processo_.setStandardOutputFile(QProcess::nullDevice());
    processo_.setStandardErrorFile(QProcess::nullDevice());
    processo_.start();
    pronto_ = processo_.waitForStarted() && esperaPorta(porta);
}

ProcessoServidor::~ProcessoServidor() {
    if (processo_.state() != QProcess::NotRunning) {
        processo_.terminate();
        if (!processo_.waitForFinished(3000))
            processo_.kill();
        processo_.waitForFinished(3000);
    }
}
