#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// A server program of the tests' own (proxy, TLS server), ended with the test.
class ProcessoServidor {
public:
    // Starts `programa` and waits until it listens on `porta`; not ready
    // when the program is not installed or did not start.
    ProcessoServidor(const QString &programa, const QStringList &argumentos, quint16 porta,
                     const QString &pasta = {});
    ~ProcessoServidor();
    bool pronto() const { return pronto_; }

private:
    QProcess processo_;
    bool pronto_ = false;
};
