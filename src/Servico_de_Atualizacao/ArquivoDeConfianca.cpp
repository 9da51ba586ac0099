#include "Servico_de_Atualizacao/ArquivoDeConfianca.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Plataforma/Sistema/ArquivoIni.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString Secao = QStringLiteral("Confianca");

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
    if (!Plataforma::arquivoProtegido(caminho, motivo))
        return std::nullopt;
    const Plataforma::ArquivoIni arquivo(caminho);
    ConfiancaDoServico confianca;

    QString autoridade = arquivo.ReadString(Secao, QStringLiteral("AutoridadeCertificadora"), {});
    if (autoridade.isEmpty()) {
        recusa(motivo, QStringLiteral("%1 names no AutoridadeCertificadora.").arg(caminho));
        return std::nullopt;
    }
    if (QDir::isRelativePath(autoridade))
        autoridade = QFileInfo(caminho).absoluteDir().filePath(autoridade);
    if (!Plataforma::arquivoProtegido(autoridade, motivo))
        return std::nullopt;
    confianca.assinatura.autoridadeCertificadora = autoridade;

    const QStringList nomes =
        arquivo.ReadString(Secao, QStringLiteral("Nomes_de_Empresa_Aceitos"), {}).split(QLatin1Char('|'));
    for (const QString &nome : nomes)
        if (const QString normalizado = NomeDeEmpresaNormalizado(nome); !normalizado.isEmpty())
            confianca.Nomes_de_Empresa_Aceitos << normalizado;
    if (confianca.Nomes_de_Empresa_Aceitos.isEmpty()) {
        recusa(motivo, QStringLiteral("%1 names no Nomes_de_Empresa_Aceitos.").arg(caminho));
        return std::nullopt;
    }

    static const QRegularExpression pino(
        QStringLiteral("^(md5|sha1|sha2|sha256|sha384|sha512):[0-9A-Fa-f]{32,128}$"));
    const QString assinante = arquivo.ReadString(Secao, QStringLiteral("Assinante"), {});
    if (!assinante.isEmpty() && !pino.match(assinante).hasMatch()) {
        recusa(motivo, QStringLiteral("%1: Assinante must be \"sha256:\" followed by the certificate's hash.")
                           .arg(caminho));
        return std::nullopt;
    }
    confianca.assinatura.assinante = assinante;
    return confianca;
}
