/*
 * Builds the folders and files of one test under a temporary root and starts the service on them.
 * The accessors derive their paths from `raiz_`, so the setup and the tests agree on them. Two
 * environment variables of the test process point into the same root, and a service started here
 * inherits them. `raiz_` is declared before those variables, so it exists when their values are
 * built and is removed only after they are unset.
 */
#include "comum/MaquinaDoServico.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>

// Only the pointer is kept for the destructor, so `nome` must outlive the object, as a string
// literal does.
VariavelDeAmbiente::VariavelDeAmbiente(const char *nome, const QString &valor) : nome_(nome) {
    qputenv(nome, QFile::encodeName(valor));
}

VariavelDeAmbiente::~VariavelDeAmbiente() {
    qunsetenv(nome_);
}

MaquinaDoServico::MaquinaDoServico(const QString &certificados)
    : programas_("NORV_ZA_PROGRAM_FILES_DIR", raiz_.filePath(QStringLiteral("programas"))),
      marca_("SOLVAN_TESTE_MARCA", raiz_.filePath(QStringLiteral("marca"))) {
    // QFile::copy creates no folders, so each folder is made before the copy into it.
    QDir().mkpath(raiz_.filePath(QStringLiteral("programas/Solvan ZA")));
    QFile::copy(dadoDeTeste(QStringLiteral("versao/elf64_com_versao")), programaInstalado());
    QDir().mkpath(raiz_.filePath(QStringLiteral("etc")));
    QFile::copy(certificados + QStringLiteral("/ca.pem"), raiz_.filePath(QStringLiteral("etc/ca.pem")));
    defineConfianca(QByteArrayLiteral("[Confianca]\r\nAutoridadeCertificadora=ca.pem\r\n"
                                      "Nomes_de_Empresa_Aceitos=NORV TESTE|NORV TESTE LTDA.\r\n"));
}

QString MaquinaDoServico::programaInstalado() const {
    return raiz_.filePath(QStringLiteral("programas/Solvan ZA/Solvan_ZA"));
}

QString MaquinaDoServico::arquivoDeConfianca() const {
    return raiz_.filePath(QStringLiteral("etc/Solvan_ZA_Update_Service.conf"));
}

QString MaquinaDoServico::pastaPrivada() const {
    return raiz_.filePath(QStringLiteral("estado"));
}

QString MaquinaDoServico::marca() const {
    return raiz_.filePath(QStringLiteral("marca"));
}

QStringList MaquinaDoServico::logDoServico() const {
    return textosDoArquivoDeLog(cfg() + QStringLiteral("SOLVAN_ZA_UPDATE_SERVICE_LOG.LOG"));
}

void MaquinaDoServico::defineConfianca(const QByteArray &texto) {
    gravaArquivo(arquivoDeConfianca(), texto);
    // Sets mode 0644 explicitly, so the result does not depend on the umask of the test run.
    QFile::setPermissions(arquivoDeConfianca(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
}

void MaquinaDoServico::iniciaOServico(QProcess &servico, const QString &programa) const {
    // Starts from a copy of this process's environment, which carries the variables the
    // constructor set.
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("STATE_DIRECTORY"), pastaPrivada());
    servico.setProcessEnvironment(ambiente);
    servico.setProcessChannelMode(QProcess::ForwardedChannels);
    servico.start(programa, {QStringLiteral("-CONFIANCA:") + arquivoDeConfianca()});
}

bool geraComOScriptDeInstaladores(const QStringList &argumentos) {
    QProcess gerador;
    gerador.setProcessChannelMode(QProcess::ForwardedChannels);
    gerador.start(QStringLiteral("bash"),
                  QStringList{dadoDeTeste(QStringLiteral("servico/gera_instalador.sh"))} + argumentos);
    // Waits up to two minutes; the exit code counts only after a normal exit, not after a crash.
    return gerador.waitForFinished(120000) && gerador.exitStatus() == QProcess::NormalExit &&
           gerador.exitCode() == 0;
}
