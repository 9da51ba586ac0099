#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The Authenticode check of a Windows PE file, in place of the system's trust
// verification: `osslsigncode verify` against a given certificate authority,
// with no revocation lookup and the signature judged at the current time
// (lifetime signing: a timestamp does not extend an expired certificate).
namespace Plataforma {

struct ConfiancaDeAssinatura {
    QString autoridadeCertificadora; // PEM file of the authorities the signer must chain to
    QString assinante;               // optional pin of the signer certificate: "sha256:<hex digits>"
};

struct ResultadoDaAssinatura {
    int codigo = -1;   // 0: trusted; -1: the check is not available; else the verifier's result
    QString descricao; // the verifier's own report
};

// The version of `osslsigncode --version`'s first line ("osslsigncode 2.9,
// using:"), as major and minor; nullopt when it cannot be read.
std::optional<std::pair<int, int>> versaoDoOsslsigncode(const QString &saidaDeVersao);

// The arguments of `osslsigncode verify` for that version. Options a version
// lacks are left out only where that version does not do what they switch
// off: revocation lookups through the certificate's distribution points came
// in 2.6, "-ignore-cdp" in 2.8 and "-ignore-crl" in 2.9 ("-ignore-timestamp"
// since 2.4). An unknown version gets every option: the check then fails
// rather than reaching the network.
QStringList argumentosDeVerificacao(const std::optional<std::pair<int, int>> &versao, const QString &arquivo,
                                    const ConfiancaDeAssinatura &confianca);

// Verifies `arquivo` with the osslsigncode found in PATH. -1 when the file or
// the authority file does not exist or the verifier cannot be run.
ResultadoDaAssinatura verificaAssinatura(const QString &arquivo, const ConfiancaDeAssinatura &confianca);

} // namespace Plataforma
