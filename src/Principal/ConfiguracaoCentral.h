#pragma once

#include <QString>
#include <QStringList>

// The central configuration: a site keeps one reference configuration for
// all its workstations, in a shared folder (ServidorConfiguracoes) or on a
// configuration server of the local network. Once per run, at start-up
// before the exam forms exist, the reference files are fetched into the
// configuration folder as "<name>.UPDATE" copies (report templates as
// "Mascaras/<name>.RTF.UPDATE"), installed over the local files, and the
// settings are read again.
//
// Either every file fetched in a run is installed or none is: a copy is
// written only once complete, and the install starts only when every copy
// of the run was fetched and can be read. It then replaces the files one by
// one and, when one cannot be replaced, puts back those already replaced.
// A record of the install in hand (Registro_da_Instalacao_da_Configuracao)
// stays in the configuration folder until the last file is in place; should
// the program be killed meanwhile, the next start finishes the install from
// the copies, which are still there.
//
// Any member of the group may set the shared folder (and own it): it is
// opened once and walked through what was opened (Plataforma::percorre), so
// that a folder or file swapped for a link while the copy runs never leads
// the copy out of it.

// The files of the reference, in the order they are fetched, under their
// canonical names: the main settings, the update switch, the hidden tabs, the
// header template, the quick references, the two exam footers, the phrase
// bank and the signing physicians (the templates come after them).
QStringList Arquivos_da_Configuracao_Central();

// The copies of a run end with this (".UPDATE").
extern const QString Extensao_das_Copias_da_Configuracao;

// The record of an install in hand, in the configuration folder.
extern const QString Registro_da_Instalacao_da_Configuracao;

// Whether the shared configuration folder `pasta` (a path starting with
// "/", a mounted share; empty is the root "/") holds the regular file `nome`
// (any letter case). A link is not a file of the folder: it is never read.
// False when `pasta` is no absolute path, or cannot be reached.
bool Existe_na_Pasta_de_Configuracoes_Compartilhada(const QString &pasta, const QString &nome);

// This computer's identifier for the configuration server: 32 upper-case
// hexadecimal digits, the same at every run (derived from the machine's
// identity, which is not sent itself).
QString Identificador_do_Computador();

// What the central configuration needs of the program around it: the
// windows it hides and shows while it works and the configuration server.
// The main window implements it; tests replace it.
class AmbienteDaConfiguracaoCentral {
public:
    virtual ~AmbienteDaConfiguracaoCentral() = default;

    virtual void Oculta_Janela_Principal() = 0;
    virtual void Exibe_Janela_Principal() = 0;
    // The update window, which shows the status texts.
    virtual void Exibe_Janela_de_Espera() = 0;
    virtual void Oculta_Janela_de_Espera() = 0;
    // The status text of the step (the update window's Label1).
    virtual void Exibe_Status(const QString &texto) = 0;
    // Lets the window messages run, then waits `milissegundos` with them
    // running.
    virtual void Aguarda(int milissegundos) = 0;
    // One request to a configuration server; true when its package arrived,
    // matched its digest and was unpacked into the configuration folder.
    virtual bool Solicita_Configuracoes(const QString &endereco, const QString &porta,
                                        const QString &modalidade, const QString &identificador) = 0;
    // The program is asked to end (the session ends): nothing more is
    // fetched, and what was fetched is not installed.
    virtual bool Interrompido() const = 0;
};

// The pause after each status text, so the user can read it.
inline constexpr int Pausa_da_Configuracao_Central_em_Ms = 1000;

// The step, on the main thread. Leftover copies of an earlier run are
// removed first (an install that a killed program left unfinished is
// finished first). When AtualizacaoAutomaticas_de_Configuracoes is "true"
// and a server or a shared folder is set, the reference is fetched (the
// main window hidden, the update window showing outside plug-in mode) and
// installed; then the settings are read again and the templates folder made
// sure of. The phrase bank is always brought up to date, the copies
// removed, and Configuracoes_Centralizadas_Aplicadas set. Nothing is shown
// to the user; failures are logged.
void Atualiza_Configuracoes(AmbienteDaConfiguracaoCentral &ambiente);
