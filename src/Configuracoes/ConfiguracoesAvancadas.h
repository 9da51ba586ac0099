#pragma once

#include <QString>

// What an administrator decides for the whole site: whether the program
// updates itself, the shared folders updates and the central configuration
// come from, whether the central configuration is fetched at start-up, and
// who may open the settings. The advanced settings form and the advanced
// settings wizard edit these and store them the same way.

// The six settings, as texts (the settings store's variables of the same
// names).
struct ConfiguracoesAvancadas {
    QString AtivarAtualizacoesAutomaticas_do_Aplicativo;
    QString AtualizacaoAutomaticas_de_Configuracoes;
    QString ServidorAtualizacoes;
    QString ServidorConfiguracoes;
    QString RestringirConfiguracoesAoUsuarioSolvan;
    QString RestringirConfiguracoesAosAdminstradores;

    // The settings in force.
    static ConfiguracoesAvancadas atuais();
    // Makes these the settings in force.
    void aplica() const;

    bool operator==(const ConfiguracoesAvancadas &) const = default;
};

// Writes the advanced settings in force, each file atomically and keeping
// its other keys: section "ConfiguracoesAvancadas" of Solvan_ZA.ini
// (ServidorAtualizacoes, ServidorConfiguracoes,
// RestringirConfiguracoesAoUsuarioSolvan,
// RestringirConfiguracoesAosAdminstradores, in this order, and the older
// central-configuration switch AtivarAtualizacoesAutomaticas_de_Configuracoes
// as "deprecated", so that it never switches the central configuration on
// again behind the administrator's choice); the update switch to
// Solvan_ZA_update.ini, which the update service reads; the configuration
// server's five settings, as they are, to Solvan_ZA_sls.cfg; and the
// central-configuration switch to local.cfg at once (not only when the
// program closes). False, with the reason in `erro`, when a file could not
// be written.
bool Grava_Configuracoes_Avancadas(QString *erro);

// Makes `novas` the settings in force and writes them; when they cannot be
// written, the settings in force go back to what they were (the program
// never works with values it has not stored). False with the reason.
bool Aplica_e_Grava_Configuracoes_Avancadas(const ConfiguracoesAvancadas &novas, QString *erro);

// A shared folder as these settings take it: an absolute path (a share is
// mounted; "/" first).
bool Eh_Caminho_de_Pasta_Compartilhada(const QString &pasta);

// The two shared folders the advanced settings name.
enum class PastaAvancada { Atualizacoes, Configuracoes };

// "O endereço da pasta de configurações não parece ser um caminho de rede
// válido." (the update source, a folder or an address: "A pasta ou o
// endereço de atualizações não parece válido.").
QString Mensagem_de_Caminho_Invalido(PastaAvancada pasta);
// Why the update source `texto` is refused, saying what is accepted: what
// the update client takes (FonteDeAtualizacoes), nothing more or less, is
// taken; empty when it is.
QString Erro_na_Fonte_de_Atualizacoes(const QString &texto);
// "O endereço da pasta de configurações está em branco!" (or "A pasta ou o
// endereço de atualizações está em branco!").
QString Mensagem_de_Pasta_em_Branco(PastaAvancada pasta);

// The advanced settings form's validation of what it is about to store: the
// message that refuses it, or empty. Central configuration switched on
// without a configuration folder, unless a configuration server is in use
// (`comServidor`), first; then a configuration folder that is no path, then
// an update source the update client refuses (an empty one passes).
QString Erro_nas_Configuracoes_Avancadas(bool configuracoesAutomaticas, bool comServidor,
                                         const QString &pastaDeConfiguracoes,
                                         const QString &pastaDeAtualizacoes);

// The question before the user-name restriction is switched on, naming the
// authorised user.
QString Pergunta_da_Restricao_ao_Usuario(const QString &usuarioAutorizado);
