/*
 * Turns the administrator's trust file into the settings by which an installer is judged, or into
 * a reason for refusing. The file is read through a protection check, then the authority, the
 * company names and the optional signer are taken in that order. The first setting that fails ends
 * the reading with an empty result, so a caller never gets settings filled in halfway.
 */
#include "Servico_de_Atualizacao/ArquivoDeConfianca.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString Secao = QStringLiteral("Confianca");
// A trust file is a few lines.
constexpr qint64 MaiorArquivoDeConfianca = 64 * 1024;

// Stores the reason only when the caller asked for one; `motivo` may be null.
bool recusa(QString *motivo, const QString &texto) {
    if (motivo)
        *motivo = texto;
    return false;
}

} // namespace

QString NomeDeEmpresaNormalizado(const QString &nome) {
    return UpperCase_Ascii(Remove_Brancos_das_Pontas(nome));
}

std::optional<ConfiancaDoServico> leArquivoDeConfianca(const QString &caminho, QString *motivo) {
    // Read where it really is: reached through a link, the file it leads to
    // is the one judged, and its folder is where a relative authority lies.
    const std::optional<Plataforma::ArquivoProtegido> protegido =
        Plataforma::leArquivoProtegido(caminho, MaiorArquivoDeConfianca, motivo);
    if (!protegido)
        return std::nullopt;
    const QString &real = protegido->caminhoReal;
    // Parsed from the bytes that came with the protection check, so the content judged and the
    // content used are the same.
    const Plataforma::ArquivoIni arquivo(real, Plataforma::ArquivoIni::Conteudo{protegido->bytes});
    ConfiancaDoServico confianca;

    QString autoridade = arquivo.ReadString(Secao, QStringLiteral("AutoridadeCertificadora"), {});
    if (autoridade.isEmpty()) {
        recusa(motivo, QStringLiteral("%1 não indica a AutoridadeCertificadora").arg(real));
        return std::nullopt;
    }
    // Resolved against the real file's folder, not the working directory: "ca.pem" named in
    // /etc/x/a.conf becomes /etc/x/ca.pem.
    if (QDir::isRelativePath(autoridade))
        autoridade = QFileInfo(real).absoluteDir().filePath(autoridade);
    // The authority file must pass the protection check too: whoever can replace it decides which
    // signatures are accepted.
    if (!Plataforma::arquivoProtegido(autoridade, motivo))
        return std::nullopt;
    // Kept with its links resolved, so later use does not depend on where a link points by then.
    confianca.assinatura.autoridadeCertificadora = QFileInfo(autoridade).canonicalFilePath();

    const QStringList nomes =
        arquivo.ReadString(Secao, QStringLiteral("Nomes_de_Empresa_Aceitos"), {}).split(QLatin1Char('|'));
    // Empty pieces are dropped: "Alfa| |beta ltda." gives ALFA and BETA LTDA. A missing setting
    // splits into one empty piece and so leaves the list empty, which is refused below.
    for (const QString &nome : nomes)
        if (const QString normalizado = NomeDeEmpresaNormalizado(nome); !normalizado.isEmpty())
            confianca.Nomes_de_Empresa_Aceitos << normalizado;
    if (confianca.Nomes_de_Empresa_Aceitos.isEmpty()) {
        recusa(motivo, QStringLiteral("%1 não indica os Nomes_de_Empresa_Aceitos").arg(real));
        return std::nullopt;
    }

    static const QRegularExpression pino(
        QStringLiteral("^(md5|sha1|sha2|sha256|sha384|sha512):[0-9A-Fa-f]{32,128}$"));
    const QString assinante = arquivo.ReadString(Secao, QStringLiteral("Assinante"), {});
    // An absent signer is accepted and stays empty; one that is present must be an algorithm name,
    // a colon and 32 to 128 hexadecimal digits, or the whole file is refused.
    if (!assinante.isEmpty() && !pino.match(assinante).hasMatch()) {
        recusa(motivo, QStringLiteral("%1: o Assinante deve ser \"sha256:\" seguido do resumo do certificado")
                           .arg(real));
        return std::nullopt;
    }
    confianca.assinatura.assinante = assinante;
    return confianca;
}
