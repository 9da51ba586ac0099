#pragma once

#include "Plataforma/Sistema/VerificacaoDeAssinatura.h"

#include <QString>
#include <QStringList>

#include <optional>

// What decides whether a downloaded installer may run: a file of the
// administrator's, never anything in the shared configuration folder.
//
//   [Confianca]
//   AutoridadeCertificadora=/etc/Solvan_ZA_Update_Service.ca.pem
//   Nomes_de_Empresa_Aceitos=NORV|NORV LTDA.
//   Assinante=sha256:<hash of the signer certificate>   (optional)
//
// The authority's path may be relative to the file's folder (the folder of
// the file itself when the name given is a link to it). Company names
// are separated by '|'; blanks around them do not count, and they compare
// in upper case ('a' to 'z' folded), as the installer's name is compared.
inline const QString ArquivoDeConfiancaPadrao = QStringLiteral("/etc/Solvan_ZA_Update_Service.conf");

struct ConfiancaDoServico {
    Plataforma::ConfiancaDeAssinatura assinatura;
    QStringList Nomes_de_Empresa_Aceitos;
};

// The trust settings of `caminho`. Refused, with the reason in `motivo`
// (Portuguese, without a final full stop), when the file or the authority
// file is not protected (owned by root, or by the service's own user, and
// writable by no one else), or a setting is missing or malformed.
std::optional<ConfiancaDoServico> leArquivoDeConfianca(const QString &caminho, QString *motivo = nullptr);

// A company name as it is compared: without the blanks and control
// characters at its ends, 'a' to 'z' in upper case.
QString NomeDeEmpresaNormalizado(const QString &nome);
