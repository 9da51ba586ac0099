#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace Plataforma {
class ArquivoIni;
}

// Why the update service refused the installer it found in the configuration
// folder, as it keeps it among its verdicts (VeredictosDoServico.h): the
// program tells the user who asked for the update, and neither offers nor
// downloads the same installer again. A refusal holds only a reason code,
// versions and a digest; the words the user reads are the program's own.
enum class MotivoDaRecusa {
    MD5Ausente,    // no MD5 file beside the installer
    MD5NaoConfere, // the installer differs from its MD5 file
    Confianca,     // the service's own trust file could not be used
    Assinatura,    // no valid signature of the site's authority
    Empresa,       // a company name that is not accepted
    Versao,        // not newer than the installed program, or a version unreadable
    Erro,          // the check could not be made (the service's log says why)
};

struct RecusaDaAtualizacao {
    MotivoDaRecusa motivo = MotivoDaRecusa::Erro;
    // The digest of the installer refused, once it matched its MD5 file
    // ("" before that): the same installer offered again has it.
    QString md5 = {};
    // The installer's version and the installed program's, where the check
    // read them ("" otherwise).
    QString versao = {};
    QString versaoInstalada = {};

    // The refusal holds for this installer whenever it comes back: a
    // refusal of the installer itself (its signature, its company, its
    // version), not of a transfer or of the service's configuration.
    bool definitiva() const;
    // The reason, in words, to follow "porque" ("a assinatura digital...").
    QString motivoEmPalavras() const;

    // As a section `secao` of an INI text.
    QByteArray texto(const QString &secao = QStringLiteral("Recusa")) const;
    // The refusal of section `secao`; nothing when it is none.
    static std::optional<RecusaDaAtualizacao> le(const QByteArray &texto,
                                                 const QString &secao = QStringLiteral("Recusa"));
    static std::optional<RecusaDaAtualizacao> le(const Plataforma::ArquivoIni &ini, const QString &secao);
};

// What the user reads when the update service refused `versao`: the reason
// and whom to call.
QString Mensagem_de_Recusa_da_Atualizacao(const QString &versao, const RecusaDaAtualizacao &recusa);
