/*
 * Decides on a worker thread whether the configured shared folder must give way to the last valid
 * one, and applies the decision on the main thread. Execute works only on the settings copied at
 * creation and posts the outcome as an optional folder, where no value means that nothing is
 * restored. Aplica_Validacao_de_Servidores then compares the folder examined with the current
 * setting before it writes, since the user may have changed it in between.
 */
#include "Configuracoes/ValidacaoDeServidores.h"

#include "Norv_RotinasGerais/Log.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"
#include "Norv_RotinasGerais/PastaDeConfiguracoes.h"
#include "Plataforma/Sistema/NomesSemCaixa.h"
#include "Principal/ConfiguracaoCentral.h"
#include "Principal/Configuracoes.h"
#include "Principal/TabelaDeConfiguracoes.h"

#include <QCoreApplication>

#include <atomic>

namespace {

std::atomic<bool> threadEmCurso{false};

const QString Obsoleta = QStringLiteral("deprecated");

QString principais() {
    return QString::fromLatin1(Nomes::ConfiguracoesPrincipais);
}

bool existeArquivoPrincipal() {
    const QString pasta = Descobre_Pasta_de_Configuracoes();
    return !pasta.isEmpty() && Plataforma::existeSemCaixa(pasta, principais());
}

// The obsolete switch of older versions reads "deprecated" from now on, so
// it never switches the central configuration on again.
void Desativa_antiga_chave_obsoleta_de_configuracao(GravacaoDeConfiguracoes &gravacao) {
    AtivarAtualizacoesAutomaticas_de_Configuracoes = Obsoleta;
    gravacao.Grava(u"AtivarAtualizacoesAutomaticas_de_Configuracoes", Obsoleta);
}

} // namespace

ConfiguracoesDaValidacao ConfiguracoesDaValidacao::atuais() {
    // The values are positional and must follow the order of the struct's fields; all three are
    // strings, so a swap would still compile.
    return {::AtualizacaoAutomaticas_de_Configuracoes, ::Ultimo_Servidor_de_Configuracoes_Valido,
            ::ServidorConfiguracoes};
}

THread_Valida_Servidores *THread_Valida_Servidores::Create() {
    return Create(ConfiguracoesDaValidacao::atuais());
}

THread_Valida_Servidores *THread_Valida_Servidores::Create(const ConfiguracoesDaValidacao &configuracoes) {
    auto *thread = new THread_Valida_Servidores(configuracoes);
    return thread->inicia() ? thread : nullptr;
}

THread_Valida_Servidores::THread_Valida_Servidores(ConfiguracoesDaValidacao configuracoes)
    : ThreadAuxiliar(threadEmCurso), configuracoes_(std::move(configuracoes)) {}

void THread_Valida_Servidores::Execute() {
    try {
        std::optional<QString> restaurado;
        // The folder is looked at only when central configuration is on, a last valid folder is
        // known and it differs from the configured one. Otherwise the possibly slow access to a
        // share is avoided.
        if (configuracoes_.AtualizacaoAutomaticas_de_Configuracoes == QLatin1String("true") &&
            !configuracoes_.Ultimo_Servidor_de_Configuracoes_Valido.isEmpty() &&
            configuracoes_.ServidorConfiguracoes != configuracoes_.Ultimo_Servidor_de_Configuracoes_Valido)
            restaurado = Checa_se_o_servidor_de_configuracoes_novo_eh_valido();
        const QString examinado = configuracoes_.ServidorConfiguracoes;
        // Posted even when nothing is to be restored, because the obsolete switch is retired in
        // that case too. The captured copies keep the lambda independent of this thread object,
        // which may be freed first.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [examinado, restaurado] { Aplica_Validacao_de_Servidores(examinado, restaurado); },
            Qt::QueuedConnection);
    } catch (const std::exception &erro) {
        Alimenta_Log(QStringLiteral("Erro: ") + QString::fromUtf8(erro.what()));
    }
}

std::optional<QString> THread_Valida_Servidores::Checa_se_o_servidor_de_configuracoes_novo_eh_valido() const {
    if (Existe_na_Pasta_de_Configuracoes_Compartilhada(configuracoes_.ServidorConfiguracoes, principais()))
        return std::nullopt;
    return configuracoes_.Ultimo_Servidor_de_Configuracoes_Valido;
}

void Aplica_Validacao_de_Servidores(const QString &examinado, const std::optional<QString> &restaurado) {
    GravacaoDeConfiguracoes gravacao;
    bool arquivoPrincipal = existeArquivoPrincipal();
    // If folder A was examined and B is to be restored, but the setting now reads C, the
    // comparison fails and C stays.
    if (restaurado && ServidorConfiguracoes == examinado) {
        ServidorConfiguracoes = *restaurado;
        gravacao.Grava(u"ServidorConfiguracoes", *restaurado);
        // The restored folder is being written to the main settings file anyway, so the switch is
        // retired in the same write even if no file was found above.
        arquivoPrincipal = true;
    }
    if (arquivoPrincipal)
        Desativa_antiga_chave_obsoleta_de_configuracao(gravacao);
    gravacao.Conclui();
}
