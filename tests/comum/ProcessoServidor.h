#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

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

// tinyproxy on 127.0.0.1:`porta`, asking for the user "usuario" with the
// password "Senha.Forte-1" (basic authentication).
class ProxyHttpComSenha {
public:
    explicit ProxyHttpComSenha(quint16 porta);
    bool pronto() const { return proxy_ && proxy_->pronto(); }

private:
    QTemporaryDir conf_;
    std::unique_ptr<ProcessoServidor> proxy_;
};
