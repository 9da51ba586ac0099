#pragma once

#include "comum/AmbienteDeTeste.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QProcess;

// Sets an environment variable while the object lives.
class VariavelDeAmbiente {
public:
    VariavelDeAmbiente(const char *nome, const QString &valor);
    ~VariavelDeAmbiente();
    VariavelDeAmbiente(const VariavelDeAmbiente &) = delete;
    VariavelDeAmbiente &operator=(const VariavelDeAmbiente &) = delete;

private:
    const char *nome_;
};

// One machine for a test of the update service: the configuration folder
// (and the service's folder of verdicts), the installed desktop program
// (version 1.4.12.308), the trust file (the authority of `certificados`,
// company "NORV TESTE") and the service's own folder. The installer the
// service runs leaves its marker file at marca().
class MaquinaDoServico {
public:
    explicit MaquinaDoServico(const QString &certificados);

    QString cfg() const { return cfg_.caminho(); }
    const PastaDeConfiguracoesTemporaria &pasta() const { return cfg_; }
    QString programaInstalado() const;
    QString arquivoDeConfianca() const;
    QString pastaPrivada() const;
    QString marca() const;
    QString raiz() const { return raiz_.path(); }
    QString instalador() const { return cfg() + QStringLiteral("Instala_Solvan_ZA.exe"); }
    QString arquivoMD5() const { return cfg() + QStringLiteral("Instala_Solvan_ZA.exe.MD5"); }
    // The texts of the service's log lines.
    QStringList logDoServico() const;

    void defineConfianca(const QByteArray &texto);
    // The service's program `programa` started on this machine as systemd
    // starts it.
    void iniciaOServico(QProcess &servico, const QString &programa) const;

private:
    PastaDeConfiguracoesTemporaria cfg_;
    QTemporaryDir raiz_;
    VariavelDeAmbiente programas_;
    VariavelDeAmbiente marca_;
};

// Runs tests/data/servico/gera_instalador.sh with `argumentos` (certificates
// and signed installers); whether it succeeded.
bool geraComOScriptDeInstaladores(const QStringList &argumentos);
