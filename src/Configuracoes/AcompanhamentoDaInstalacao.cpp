/*
 * Tells the user what the update service decided about an installer. acompanha() remembers the
 * version and the verdicts known beforehand and starts a timer; verifica() rereads the verdicts at
 * each tick until their number changes, and conclui() stops the timer and publishes the outcome.
 * The free functions look up refusals by the installer's MD5, clear a refused installer from the
 * exchange folder and word the texts.
 */
#include "Configuracoes/AcompanhamentoDaInstalacao.h"

#include "Configuracoes/DownloadDeAtualizacoes.h"
#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Configuracoes/ThreadDeAtualizacao.h"
#include "Norv_RotinasGerais/LinhasDeTexto.h"
#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Plataforma/Sistema/ArquivosSeguros.h"
#include "Plataforma/Sistema/TextoDeArquivo.h"

#include <QCoreApplication>

namespace {

QString nome(const char *texto) {
    return QString::fromLatin1(texto);
}

} // namespace

// Empty both when no MD5 could be read and when the service has not refused that MD5, so an empty
// result doesn't prove that an installer was accepted.
std::optional<RecusaDaAtualizacao> Recusa_do_Instalador_Publicado(const FonteDeAtualizacoes &fonte,
                                                                  const LimitesDaAtualizacao &limites) {
    const std::optional<QString> md5 = Le_MD5_Publicado(fonte, limites);
    return md5 ? Le_Veredictos_do_Servico().recusaDoInstalador(*md5) : std::nullopt;
}

// Identifies the waiting installer by the MD5 file beside it, read up to a size limit. If that
// file can't be read nothing is removed. After a refusal the MD5 file goes as well, so a later
// call finds nothing to report.
std::optional<RecusaDaAtualizacao> Retira_Instalador_Recusado() {
    const Plataforma::PastaSegura pasta = Pasta_das_Trocas_de_Atualizacao();
    const QString md5 = pasta.nomeSemCaixa(nome(Nomes::InstaladorMD5));
    const Plataforma::LeituraDeArquivo leitura = pasta.le(md5, LimitesDaAtualizacao().maiorArquivoMD5);
    if (!leitura.lido())
        return std::nullopt;
    const std::optional<RecusaDaAtualizacao> recusa = Le_Veredictos_do_Servico().recusaDoInstalador(
        Ultima_Linha_do_Texto(Plataforma::decodificaTexto(leitura.bytes)));
    if (recusa)
        for (const char *arquivo : {Nomes::Instalador, Nomes::InstaladorMD5, Nomes::AtualizacaoManual})
            pasta.removeArquivo(pasta.nomeSemCaixa(nome(arquivo)));
    return recusa;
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

QString Aviso_de_Versao_Recusada(const QString &versao, const RecusaDaAtualizacao &recusa) {
    // Short enough for the bar at the window's default size; the manual
    // check tells the whole reason.
    QString motivo;
    switch (recusa.motivo) {
    case MotivoDaRecusa::Assinatura:
        motivo = QStringLiteral("o instalador não tem uma assinatura digital válida");
        break;
    case MotivoDaRecusa::Empresa:
        motivo = QStringLiteral("o instalador não é de uma empresa aceita");
        break;
    case MotivoDaRecusa::Versao:
        motivo = QStringLiteral("o instalador não é mais novo que o Solvan instalado");
        break;
    default:
        motivo = recusa.motivoEmPalavras();
        break;
    }
    // Both values go into one arg() call, so a '%' sequence inside the reason is not taken for a
    // placeholder.
    return QStringLiteral("A versão %1 foi recusada pelo serviço de atualização: %2.").arg(versao, motivo);
}

// Created at the first call and never deleted, so its timer is not destroyed during the program's
// static cleanup. The timer belongs to the thread that makes that first call, which needs a
// running event loop.
AcompanhamentoDaInstalacao &AcompanhamentoDaInstalacao::instancia() {
    static AcompanhamentoDaInstalacao *acompanhamento = new AcompanhamentoDaInstalacao;
    return *acompanhamento;
}

AcompanhamentoDaInstalacao::AcompanhamentoDaInstalacao() {
    relogio_.setTimerType(Qt::VeryCoarseTimer);
    connect(&relogio_, &QTimer::timeout, this, &AcompanhamentoDaInstalacao::verifica);
}

// `antes` has to be read before the service can act on the installer: a verdict already counted in
// it would never look new. A second call replaces the version being followed and restarts the
// timer.
void AcompanhamentoDaInstalacao::acompanha(const QString &versao, const VeredictosDoServico &antes) {
    versao_ = versao;
    antes_ = antes;
    relogio_.start(intervaloEmMs);
}

void AcompanhamentoDaInstalacao::verifica() {
    if (!acompanhando())
        return;
    const VeredictosDoServico agora = Le_Veredictos_do_Servico();
    // The same number means that the result on file is the one known before, perhaps about another
    // version.
    if (agora.numero == antes_.numero)
        return;
    switch (agora.resultado) {
    // There is no outcome yet, so the timer keeps running and the next tick looks again.
    case VeredictosDoServico::Resultado::Nenhum:
        return;
    case VeredictosDoServico::Resultado::Instalado:
        Alimenta_Log(QStringLiteral("O serviço de atualização instalou a versão %1").arg(versao_));
        conclui(Texto_de_Versao_Instalada(versao_));
        return;
    case VeredictosDoServico::Resultado::Falhou:
        Alimenta_Log(
            QStringLiteral("O serviço de atualização não conseguiu instalar a versão %1").arg(versao_));
        conclui(
            Texto_de_Instalacao_que_Falhou(versao_),
            QStringLiteral("A instalação da versão %1 do Solvan falhou: o instalador não terminou bem.\r\n"
                           "O registro do serviço de atualização (%2, na pasta de configurações) diz o que "
                           "aconteceu.")
                .arg(versao_, nome(Nomes::LogDoServico)));
        return;
    case VeredictosDoServico::Resultado::Recusado:
        Alimenta_Log(QStringLiteral("O serviço de atualização recusou a versão %1: %2")
                         .arg(versao_, agora.recusa.motivoEmPalavras()));
        conclui(Texto_de_Versao_Recusada(versao_), Mensagem_de_Recusa_da_Atualizacao(versao_, agora.recusa));
        return;
    }
}

void AcompanhamentoDaInstalacao::conclui(const QString &textoDaBarra, const QString &textoDaMensagem) {
    // Stopped before anything is emitted: a receiver that opens a modal dialog runs an event loop,
    // and another tick there would find the number still changed and report the outcome twice.
    relogio_.stop();
    // The signal carries no text, so the shared one must be set before it is emitted.
    Texto_da_StatusBar = textoDaBarra;
    emit AvisosDaAtualizacao::instancia().avisoNaStatusBar();
    if (!textoDaMensagem.isEmpty())
        emit mensagem(textoDaMensagem);
}
