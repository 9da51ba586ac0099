#pragma once

#include "Configuracoes/FonteDeAtualizacoes.h"
#include "Norv_RotinasGerais/NomesDeArquivos.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What the update client fetches from its source into the configuration
// folder, for the manual check, the update thread and the update service.
// The source is a folder or a web server that any member of the folder's
// group may choose, so nothing from it is trusted: a source that is neither
// a folder nor a web address (FonteDeAtualizacoes) is refused with one log
// line and nothing is read; a local file is copied only when it is a
// regular file of the source folder (never through a
// link, never a pipe), every file has a size limit and every request a
// deadline, and a file refused or cut short leaves nothing behind. What is
// written stays private to the group (Nomes::ModoDeDownload) until the
// update service has checked it. A refusal is logged: "Erro: ", which file
// and why, " e foi recusado".

namespace Plataforma {
class PastaSegura;
}

// The configuration folder, where the update exchange files lie, opened
// through the safe file layer; invalid when the folder cannot be had (a
// worker thread then gives up its task).
Plataforma::PastaSegura Pasta_das_Trocas_de_Atualizacao();

// Limits that fit each file. The defaults are the program's; tests shorten
// the deadlines.
struct LimitesDaAtualizacao {
    // The version file: a few lines of versions.
    qint64 maiorArquivoDeVersao = 8 * 1024;
    // The MD5 file: one line of 32 digits (a few more lines at most).
    qint64 maiorArquivoMD5 = 4 * 1024;
    // The installer: the update service's own limit.
    qint64 maiorInstalador = Nomes::LimiteDoInstalador;
    // The whole of each request for the two small files, and for the
    // installer (a large file over a slow line).
    int prazoDeArquivoPequenoEmMs = 2 * 60 * 1000;
    int prazoDoInstaladorEmMs = 60 * 60 * 1000;
};

// Fetches the version file `nome` of the update source `fonte` into the
// configuration folder, in place of the copy there (which is removed first,
// so a failure leaves none). Its contents, or nothing when it could not be
// fetched (then `motivo`, when given, says why the transfer failed, when it
// did).
std::optional<QByteArray> Baixa_Arquivo_de_Versao(const FonteDeAtualizacoes &fonte, const QString &nome,
                                                  const LimitesDaAtualizacao &limites,
                                                  QString *motivo = nullptr);

// Fetches the installer and its MD5 file of the update source `fonte` into
// the configuration folder, where the update service looks for them: both
// arrive under temporary names, and take their own names only when both are
// whole, the MD5 file first (the service deletes an installer without an MD5
// file beside it; a lone MD5 file costs nothing, and should the service
// have deleted it before the installer took its name, it is put back).
// `entreAsRenomeacoes` runs between the two (tests: what the service may see
// then). True when both are in place; otherwise neither changed (at most the
// MD5 file did), no temporary file is left and `motivo`, when given, says
// why.
bool Baixa_Instalador_e_MD5(const FonteDeAtualizacoes &fonte, const LimitesDaAtualizacao &limites,
                            const std::function<void()> &entreAsRenomeacoes = {}, QString *motivo = nullptr);

// The digest the source's MD5 file names (its last line), fetched under a
// temporary name that is never put in place: what the installer published
// now is, without fetching it. Nothing when it could not be fetched.
std::optional<QString> Le_MD5_Publicado(const FonteDeAtualizacoes &fonte,
                                        const LimitesDaAtualizacao &limites);
