/*
 * Moves the advanced settings between the wizard's copies and the choices its pages show, without
 * a widget. Escolhas_das_Configuracoes fills the choices when the wizard opens; Armazena_Pagina
 * brings them back into the copies one page at a time, so a page not yet left forward keeps its
 * earlier values there. Switches travel as the texts "true" and "false", and an empty folder text
 * means that the folder is not in use. The summary and the effect text read the copies, not the
 * choices, so they are right only once the pages before them were stored. The functions change
 * nothing but the copies passed in.
 */
#include "Configuracoes/AssistenteAvancado.h"

#include "Configuracoes/FonteDeAtualizacoes.h"

namespace {

using enum PaginaDoAssistenteAvancado;

// Switches are compared with this exact text, case included: "True" or "1" in a copy counts as
// off.
const QString Verdadeiro = QStringLiteral("true");
const QString Falso = QStringLiteral("false");

QString texto(bool ligado) {
    return ligado ? Verdadeiro : Falso;
}

QString entreAspas(const QString &texto) {
    return QLatin1Char('"') + texto + QLatin1Char('"');
}

// The folder of a page that asks for one: its message, or empty.
QString erroNaPasta(const QString &pasta, PastaAvancada qual) {
    // Tested first because an empty text also fails the path test below, and the user would be
    // told that the path is invalid instead of missing.
    if (pasta.isEmpty())
        return Mensagem_de_Pasta_em_Branco(qual);
    // The update source may also be a web address, which does not start with "/", so it must not
    // reach the path test.
    if (qual == PastaAvancada::Atualizacoes)
        return Erro_na_Fonte_de_Atualizacoes(pasta); // what the update client takes
    if (!Eh_Caminho_de_Pasta_Compartilhada(pasta))
        return Mensagem_de_Caminho_Invalido(qual);
    return {};
}

} // namespace

EscolhasDoAssistenteAvancado Escolhas_das_Configuracoes(const ConfiguracoesAvancadas &copias) {
    EscolhasDoAssistenteAvancado escolhas;
    escolhas.atualizar = copias.AtivarAtualizacoesAutomaticas_do_Aplicativo == Verdadeiro;
    // No switch of its own records the source: an empty text is what Armazena_Pagina leaves when
    // the Internet is chosen, so it is read back as that.
    escolhas.redeLocal = !copias.ServidorAtualizacoes.isEmpty();
    escolhas.pastaDeAtualizacoes = copias.ServidorAtualizacoes;
    escolhas.centralizar = !copias.ServidorConfiguracoes.isEmpty();
    escolhas.pastaDeConfiguracoes = copias.ServidorConfiguracoes;
    // Both restrictions may arrive as "true"; the first test then decides, and leaving the access
    // page stores only one of them as "true".
    if (copias.RestringirConfiguracoesAoUsuarioSolvan == Verdadeiro)
        escolhas.acesso = NivelDeAcesso::UsuarioAutorizado;
    else if (copias.RestringirConfiguracoesAosAdminstradores == Verdadeiro)
        escolhas.acesso = NivelDeAcesso::Administradores;
    return escolhas;
}

QString Armazena_Pagina(PaginaDoAssistenteAvancado pagina, const EscolhasDoAssistenteAvancado &escolhas,
                        ConfiguracoesAvancadas &copias) {
    // There is no default case, so that a compiler warning for unhandled enumerators can point
    // here when a page is added.
    switch (pagina) {
    case tpInicio:
        copias.AtivarAtualizacoesAutomaticas_do_Aplicativo = texto(escolhas.atualizar);
        break;
    case tpAtualizacaoViaRedeOuInternet:
        if (escolhas.redeLocal) {
            if (const QString erro = erroNaPasta(escolhas.pastaDeAtualizacoes, PastaAvancada::Atualizacoes);
                !erro.isEmpty())
                return erro;
            copias.ServidorAtualizacoes = escolhas.pastaDeAtualizacoes;
        } else {
            // Only the copy is emptied; the folder typed on the page stays in the choices, so
            // switching back to the local network can still show it.
            copias.ServidorAtualizacoes.clear();
        }
        break;
    case tpAtualizarConfiguracoes:
        if (escolhas.centralizar) {
            // A refusal returns before the switch below is stored, so the copies never get "true"
            // from this page with a folder that failed the check.
            if (const QString erro = erroNaPasta(escolhas.pastaDeConfiguracoes, PastaAvancada::Configuracoes);
                !erro.isEmpty())
                return erro;
            copias.ServidorConfiguracoes = escolhas.pastaDeConfiguracoes;
        } else {
            copias.ServidorConfiguracoes.clear();
        }
        // Stored together with the folder: either "true" with an accepted folder, or "false" with
        // an empty one.
        copias.AtualizacaoAutomaticas_de_Configuracoes = texto(escolhas.centralizar);
        break;
    case tpRestricoesDeAcesso:
        copias.RestringirConfiguracoesAoUsuarioSolvan =
            texto(escolhas.acesso == NivelDeAcesso::UsuarioAutorizado);
        copias.RestringirConfiguracoesAosAdminstradores =
            texto(escolhas.acesso == NivelDeAcesso::Administradores);
        break;
    // These pages hold no choice to store; the empty text returned below counts as success and
    // lets the wizard go on.
    case tpResumo:
    case tpConclusao:
    case tpDiagnostico:
        break;
    }
    return {};
}

PaginaDoAssistenteAvancado Proxima_Pagina(PaginaDoAssistenteAvancado pagina) {
    switch (pagina) {
    case tpInicio:
        return tpAtualizacaoViaRedeOuInternet;
    case tpAtualizacaoViaRedeOuInternet:
        return tpAtualizarConfiguracoes;
    case tpAtualizarConfiguracoes:
        return tpRestricoesDeAcesso;
    case tpRestricoesDeAcesso:
        return tpResumo;
    case tpResumo:
        return tpConclusao;
    // The chain ends here: the same page comes back, which a caller can take as "no further page".
    // No case leads to tpDiagnostico, so that page is not reached by stepping.
    case tpConclusao:
    case tpDiagnostico:
        break;
    }
    return pagina;
}

PaginaDoAssistenteAvancado Pagina_Anterior(PaginaDoAssistenteAvancado pagina) {
    switch (pagina) {
    case tpAtualizacaoViaRedeOuInternet:
        return tpInicio;
    case tpAtualizarConfiguracoes:
        return tpAtualizacaoViaRedeOuInternet;
    case tpRestricoesDeAcesso:
        return tpAtualizarConfiguracoes;
    case tpResumo:
        return tpRestricoesDeAcesso;
    // The conclusion has no way back because leaving the summary has already committed the
    // settings; the same page is returned, as for the first one.
    case tpInicio:
    case tpConclusao:
    case tpDiagnostico:
        break;
    }
    return pagina;
}

QList<LinhaDoResumo> Resumo_do_Assistente_Avancado(const ConfiguracoesAvancadas &copias, bool viaInternet,
                                                   const QString &usuarioAutorizado) {
    const bool atualizar = copias.AtivarAtualizacoesAutomaticas_do_Aplicativo == Verdadeiro;
    // The manual update takes its source too, whether automatic updates are
    // on or off.
    const QString fonte =
        viaInternet ? QStringLiteral("Via Internet")
        : FonteDeAtualizacoes::interpreta(copias.ServidorAtualizacoes).ehPasta()
            ? QStringLiteral("Via rede local, na pasta ") + entreAspas(copias.ServidorAtualizacoes)
            : QStringLiteral("Via rede local, no endereço ") + entreAspas(copias.ServidorAtualizacoes);
    // The stored switch decides here, not whether a folder is set, so a folder left over beside a
    // "false" switch still reads as "NÃO".
    const QString central = copias.AtualizacaoAutomaticas_de_Configuracoes == Verdadeiro
                                ? QStringLiteral("SIM, na pasta ") + entreAspas(copias.ServidorConfiguracoes)
                                : QStringLiteral("NÃO");
    QString acesso = QStringLiteral("Todos os usuários (exceto configurações avançadas)");
    if (copias.RestringirConfiguracoesAosAdminstradores == Verdadeiro)
        acesso = QStringLiteral("Somente administradores Linux");
    else if (copias.RestringirConfiguracoesAoUsuarioSolvan == Verdadeiro)
        acesso = QStringLiteral("Somente um administrador com username ") +
                 entreAspas(usuarioAutorizado.toLower());
    return {
        {QStringLiteral("Atualizar o Solvan automaticamente?"),
         atualizar ? QStringLiteral("SIM") : QStringLiteral("NÃO")},
        {QStringLiteral("Aonde buscar atualizações do Solvan?"), fonte},
        {QStringLiteral("Centralizar configurações na rede?"), central},
        {QStringLiteral("Quem poderá modificar configurações?"), acesso},
    };
}

QString Efeito_das_Configuracoes_Avancadas(const ConfiguracoesAvancadas &copias) {
    QString efeito = QStringLiteral("As novas configurações já estão em vigor.");
    if (copias.AtualizacaoAutomaticas_de_Configuracoes == Verdadeiro)
        efeito += QStringLiteral(" As configurações da pasta compartilhada serão aplicadas na próxima vez "
                                 "que o Solvan for iniciado.");
    return efeito;
}
