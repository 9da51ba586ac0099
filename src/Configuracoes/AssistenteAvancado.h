#pragma once

#include "Configuracoes/ConfiguracoesAvancadas.h"

#include <QList>
#include <QString>

// The advanced settings wizard's logic, without its widgets: its pages and
// their order, what each page stores into the wizard's copies of the
// settings when it is left forward, and the summary before the commit.

// The pages, in order.
enum class PaginaDoAssistenteAvancado {
    tpInicio,                       // update automatically?
    tpAtualizacaoViaRedeOuInternet, // from the Internet or a shared folder
    tpAtualizarConfiguracoes,       // central configuration?
    tpRestricoesDeAcesso,           // who may change the settings
    tpResumo,                       // the summary; leaving it commits
    tpConclusao,
    tpDiagnostico, // the self-test
};

// Who may change the settings.
enum class NivelDeAcesso { Todos, Administradores, UsuarioAutorizado };

// What the pages' controls show.
struct EscolhasDoAssistenteAvancado {
    bool atualizar = true;        // rbAtualizarSolvanSIM (else rbAtualizarSolvanNAO)
    bool redeLocal = false;       // rbBuscarAtualizacoesNaRedeLocal (else ...NaInternet)
    QString pastaDeAtualizacoes;  // edtServidorAtualizacoes
    bool centralizar = false;     // rbAtualizarConfiguracoesSIM (else ...NAO)
    QString pastaDeConfiguracoes; // edtServidorConfiguracoes
    NivelDeAcesso acesso = NivelDeAcesso::Todos;
};

// The choices shown as the wizard opens, from its copies: updates on for
// exactly "true"; the local network while an update folder is set; central
// configuration while a configuration folder is set; the user-name level
// when that restriction is "true", else the administrators' when that one
// is, else everyone.
EscolhasDoAssistenteAvancado Escolhas_das_Configuracoes(const ConfiguracoesAvancadas &copias);

// Stores page `pagina` into the copies as it is left forward. A folder that
// is empty or no path keeps the page: its message is returned (and nothing
// of the page is stored); empty when the page was stored.
QString Armazena_Pagina(PaginaDoAssistenteAvancado pagina, const EscolhasDoAssistenteAvancado &escolhas,
                        ConfiguracoesAvancadas &copias);

// The page "Avançar" leads to, and the one "Voltar" leads to. The source
// page is never skipped: the manual update takes its source also while
// automatic updates are off.
PaginaDoAssistenteAvancado Proxima_Pagina(PaginaDoAssistenteAvancado pagina);
PaginaDoAssistenteAvancado Pagina_Anterior(PaginaDoAssistenteAvancado pagina);

struct LinhaDoResumo {
    QString pergunta;
    QString resposta;
};

// The four summary rows: updates, their source, central configuration and
// access. `viaInternet`: the Internet was chosen as the source.
QList<LinhaDoResumo> Resumo_do_Assistente_Avancado(const ConfiguracoesAvancadas &copias, bool viaInternet,
                                                   const QString &usuarioAutorizado);

// What the conclusion page says of the settings just committed: they are in
// force at once, as those of the advanced settings form; only the central
// configuration, read from its folder when the program starts, waits for
// the next start.
QString Efeito_das_Configuracoes_Avancadas(const ConfiguracoesAvancadas &copias);
