/*
 * Runs a server program as a child process and reports it ready only once its port accepts a
 * connection. The proxy class writes a configuration file into its own temporary folder and hands
 * the program to the first class.
 */
#include "comum/ProcessoServidor.h"

#include "comum/ServidorHttpDeTeste.h"

#include <QFile>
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
    // Asks the program to end, and kills it if it is still running after three seconds.
    if (processo_.state() != QProcess::NotRunning) {
        processo_.terminate();
        if (!processo_.waitForFinished(3000))
            processo_.kill();
        processo_.waitForFinished(3000);
    }
}

ProxyHttpComSenha::ProxyHttpComSenha(quint16 porta) {
    const QString arquivo = conf_.filePath(QStringLiteral("tinyproxy.conf"));
    QFile conf(arquivo);
    if (!conf.open(QIODevice::WriteOnly) ||
        conf.write(QStringLiteral("Port %1\nListen 127.0.0.1\nTimeout 30\nAllow 127.0.0.1\n"
                                  "BasicAuth usuario Senha.Forte-1\nLogLevel Critical\nMaxClients 20\n")
                       .arg(porta)
                       .toUtf8()) < 0)
        return;
    // Closing flushes the text to disk before tinyproxy reads it.
    conf.close();
    // `proxy_` is declared after `conf_`, so the process ends before its folder is removed.
    proxy_ = std::make_unique<ProcessoServidor>(
        QStringLiteral("tinyproxy"), QStringList{QStringLiteral("-d"), QStringLiteral("-c"), arquivo}, porta);
}
