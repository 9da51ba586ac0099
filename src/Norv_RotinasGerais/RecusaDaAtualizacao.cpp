#include "Norv_RotinasGerais/RecusaDaAtualizacao.h"

#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Plataforma/Sistema/ArquivoIni.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace {

// Each reason's code in the file.
constexpr std::array<std::pair<MotivoDaRecusa, const char *>, 7> Codigos{{
    {MotivoDaRecusa::MD5Ausente, "md5-ausente"},
    {MotivoDaRecusa::MD5NaoConfere, "md5-nao-confere"},
    {MotivoDaRecusa::Confianca, "confianca"},
    {MotivoDaRecusa::Assinatura, "assinatura"},
    {MotivoDaRecusa::Empresa, "empresa"},
    {MotivoDaRecusa::Versao, "versao"},
    {MotivoDaRecusa::Erro, "erro"},
}};

// What the file may hold: a version of four numbers, a digest of 32
// upper-case hexadecimal digits; anything else counts as absent.
QString versaoValida(const QString &texto) {
    static const QRegularExpression versao(QStringLiteral("^\\d{1,5}(\\.\\d{1,5}){3}$"));
    return versao.match(texto).hasMatch() ? texto : QString();
}
QString md5Valido(const QString &texto) {
    static const QRegularExpression md5(QStringLiteral("^[0-9A-F]{32}$"));
    return md5.match(texto).hasMatch() ? texto : QString();
}

} // namespace

bool RecusaDaAtualizacao::definitiva() const {
    return motivo == MotivoDaRecusa::Assinatura || motivo == MotivoDaRecusa::Empresa ||
           motivo == MotivoDaRecusa::Versao;
}

QString RecusaDaAtualizacao::motivoEmPalavras() const {
    switch (motivo) {
    case MotivoDaRecusa::MD5Ausente:
        return QStringLiteral(
            "o arquivo MD5 do instalador (Instala_Solvan_ZA.exe.MD5) não chegou junto com ele");
    case MotivoDaRecusa::MD5NaoConfere:
        return QStringLiteral("o instalador não confere com o seu arquivo MD5 (ele pode ter chegado "
                              "incompleto ou ter sido trocado)");
    case MotivoDaRecusa::Confianca:
        return QStringLiteral("o arquivo de confiança do serviço de atualização "
                              "(/etc/Solvan_ZA_Update_Service.conf) falta ou não pode ser usado");
    case MotivoDaRecusa::Assinatura:
        return QStringLiteral("o instalador não tem uma assinatura digital válida da autoridade "
                              "certificadora em que este computador confia");
    case MotivoDaRecusa::Empresa:
        return QStringLiteral("o instalador não é de uma empresa aceita por este computador");
    case MotivoDaRecusa::Versao:
        if (versao.isEmpty() || versaoInstalada.isEmpty())
            return QStringLiteral("a versão do instalador ou a do Solvan instalado não pôde ser lida");
        return QStringLiteral("o instalador (versão %1) não é mais novo que o Solvan instalado (versão %2)")
            .arg(versao, versaoInstalada);
    case MotivoDaRecusa::Erro:
        break;
    }
    return QStringLiteral("o serviço não conseguiu verificar o instalador");
}

QByteArray RecusaDaAtualizacao::texto(const QString &secao) const {
    QByteArray codigo;
    for (const auto &[valor, nome] : Codigos)
        if (valor == motivo)
            codigo = nome;
    return "[" + secao.toLatin1() + "]\r\nMotivo=" + codigo + "\r\nMD5=" + md5.toLatin1() +
           "\r\nVersao=" + versao.toLatin1() + "\r\nVersaoInstalada=" + versaoInstalada.toLatin1() + "\r\n";
}

std::optional<RecusaDaAtualizacao> RecusaDaAtualizacao::le(const QByteArray &texto, const QString &secao) {
    const Plataforma::ArquivoIni ini(QString(), Plataforma::ArquivoIni::Conteudo{texto});
    return le(ini, secao);
}

std::optional<RecusaDaAtualizacao> RecusaDaAtualizacao::le(const Plataforma::ArquivoIni &ini,
                                                           const QString &secao) {
    const QString codigo = ini.ReadString(secao, QStringLiteral("Motivo"), QString());
    for (const auto &[valor, nome] : Codigos) {
        if (codigo != QLatin1String(nome))
            continue;
        RecusaDaAtualizacao recusa;
        recusa.motivo = valor;
        recusa.md5 = md5Valido(ini.ReadString(secao, QStringLiteral("MD5"), QString()));
        recusa.versao = versaoValida(ini.ReadString(secao, QStringLiteral("Versao"), QString()));
        recusa.versaoInstalada =
            versaoValida(ini.ReadString(secao, QStringLiteral("VersaoInstalada"), QString()));
        return recusa;
    }
    return std::nullopt;
}

QString Mensagem_de_Recusa_da_Atualizacao(const QString &versao, const RecusaDaAtualizacao &recusa) {
    // Only administrators ask for updates: the message tells them where to
    // look, not whom to call.
    return QStringLiteral("A versão %1 do Solvan não foi instalada: o serviço de atualização recusou o "
                          "instalador porque %2.\r\nO registro do serviço de atualização (%3, na pasta de "
                          "configurações) tem os detalhes.")
        .arg(versao, recusa.motivoEmPalavras(), QLatin1String(Nomes::LogDoServico));
}
