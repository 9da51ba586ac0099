#include "Configuracoes/AcompanhamentoDaInstalacao.h"

#include "Configuracoes/DownloadDeAtualizacoes.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QCoreApplication>

namespace {

// The flags hold a line; the refusal a few short lines.
constexpr qint64 MaiorVeredicto = 4096;

QString nome(const char *texto) {
    return QString::fromLatin1(texto);
}

// Written since `antes` (or newly there): a verdict for the promise.
bool novo(const std::optional<struct timespec> &agora, const std::optional<struct timespec> &antes) {
    return agora && (!antes || agora->tv_sec != antes->tv_sec || agora->tv_nsec != antes->tv_nsec);
}

} // namespace

VeredictosDoServico VeredictosDoServico::le(const Plataforma::PastaSegura &pasta) {
    VeredictosDoServico veredictos;
    if (!pasta.valida())
        return veredictos;
    const auto momento = [&pasta](const char *arquivo, QByteArray *texto = nullptr) {
        const Plataforma::LeituraDeArquivo leitura =
            pasta.le(pasta.nomeSemCaixa(nome(arquivo)), MaiorVeredicto);
        if (texto)
            *texto = leitura.bytes;
        return leitura.lido() ? std::optional<struct timespec>(leitura.modificacao) : std::nullopt;
    };
    veredictos.ok = momento(Nomes::AtualizacaoOk);
    veredictos.falhou = momento(Nomes::AtualizacaoFalhou);
    veredictos.recusado = momento(Nomes::AtualizacaoRecusada, &veredictos.textoDaRecusa);
    return veredictos;
}

VeredictosDoServico VeredictosDoServico::atuais() {
    return le(Pasta_das_Trocas_de_Atualizacao());
}

std::optional<RecusaDaAtualizacao> Recusa_Deixada_pelo_Servico() {
    const VeredictosDoServico veredictos = VeredictosDoServico::atuais();
    if (!veredictos.recusado)
        return std::nullopt;
    return RecusaDaAtualizacao::le(veredictos.textoDaRecusa);
}

bool Instalador_Recusado_pelo_Servico(const QString &versao, const QString &md5) {
    const std::optional<RecusaDaAtualizacao> recusa = Recusa_Deixada_pelo_Servico();
    if (!recusa || !recusa->definitiva())
        return false;
    return (!versao.isEmpty() && recusa->versao == versao) || (!md5.isEmpty() && recusa->md5 == md5);
}

QString Texto_de_Versao_Instalada(const QString &versao) {
    return QStringLiteral("A versão %1 foi instalada e passa a valer quando o Solvan for aberto de novo.")
        .arg(versao);
}

QString Texto_de_Versao_Recusada(const QString &versao) {
    return QStringLiteral("A versão %1 não foi instalada: o serviço de atualização recusou o instalador.")
        .arg(versao);
}

QString Texto_de_Instalacao_que_Falhou(const QString &versao) {
    return QStringLiteral("A instalação da versão %1 falhou.").arg(versao);
}

AcompanhamentoDaInstalacao &AcompanhamentoDaInstalacao::instancia() {
    static AcompanhamentoDaInstalacao *acompanhamento = new AcompanhamentoDaInstalacao;
    return *acompanhamento;
}

AcompanhamentoDaInstalacao::AcompanhamentoDaInstalacao() {
    relogio_.setTimerType(Qt::VeryCoarseTimer);
    connect(&relogio_, &QTimer::timeout, this, &AcompanhamentoDaInstalacao::verifica);
}

void AcompanhamentoDaInstalacao::acompanha(const QString &versao, const VeredictosDoServico &antes) {
    versao_ = versao;
    antes_ = antes;
    relogio_.start(intervaloEmMs);
}

void AcompanhamentoDaInstalacao::verifica() {
    if (!acompanhando())
        return;
    const VeredictosDoServico agora = VeredictosDoServico::atuais();
    if (novo(agora.ok, antes_.ok)) {
        Alimenta_Log(QStringLiteral("O serviço de atualização instalou a versão %1").arg(versao_));
        conclui(Texto_de_Versao_Instalada(versao_));
    } else if (novo(agora.falhou, antes_.falhou)) {
        Alimenta_Log(
            QStringLiteral("O serviço de atualização não conseguiu instalar a versão %1").arg(versao_));
        conclui(
            Texto_de_Instalacao_que_Falhou(versao_),
            QStringLiteral("A instalação da versão %1 do Solvan falhou: o instalador não terminou bem.\r\n"
                           "O registro do serviço de atualização (%2, na pasta de configurações) diz o que "
                           "aconteceu.")
                .arg(versao_, nome(Nomes::LogDoServico)));
    } else if (novo(agora.recusado, antes_.recusado)) {
        // An unreadable refusal is still one: the check could not be made.
        const RecusaDaAtualizacao recusa =
            RecusaDaAtualizacao::le(agora.textoDaRecusa).value_or(RecusaDaAtualizacao{});
        Alimenta_Log(QStringLiteral("O serviço de atualização recusou a versão %1: %2")
                         .arg(versao_, recusa.motivoEmPalavras()));
        conclui(Texto_de_Versao_Recusada(versao_), Mensagem_de_Recusa_da_Atualizacao(versao_, recusa));
    }
}

void AcompanhamentoDaInstalacao::conclui(const QString &textoDaBarra, const QString &textoDaMensagem) {
    relogio_.stop();
    Texto_da_StatusBar = textoDaBarra;
    emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    if (!textoDaMensagem.isEmpty())
        emit mensagem(textoDaMensagem);
}
