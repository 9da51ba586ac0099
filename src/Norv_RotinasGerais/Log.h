#pragma once

#include <QDateTime>
#include <QString>

// Appends one event line to SOLVAN_LOG.LOG in the configuration folder:
// "yyyy-mm-dd-hh:nn:ss-<user> = <texto>." Never fails towards the caller.
// Errors are logged as "Erro: " followed by the message.
void Alimenta_Log(const QString &texto);

// What a line that tells what failed adds to say why: ": " + `motivo`
// (without a full stop of its own: the line ends with one); nothing when
// there is no reason.
QString Motivo_no_Log(const QString &motivo);

// Has the safe file layer report to SOLVAN_LOG.LOG ("Erro: " + what it
// found) every link, pipe, device or oversized file it meets under a name the
// program reads or replaces. The desktop program registers it at start.
void Registra_Log_de_Arquivos_Estranhos();

// The same for SOLVAN_TEST_LOG.LOG on the user's desktop (test mode).
void Alimenta_Log_de_Teste(const QString &texto);

// The routine behind both logs (and the update service's own log): appends
// the line to `pasta` + `nomeDoLog`, first rotating a log larger than 4000
// units of 128 bytes to `pasta` + "yyyy-mm-dd-hh-nn-ss-" + `nomeRotacionado`.
// One locked append per line, so threads and processes never interleave.
// Symbolic links are not followed. Returns false when the line was lost.
bool Grava_Linha_de_Log(const QString &pasta, const QString &nomeDoLog, const QString &nomeRotacionado,
                        const QString &texto, const QDateTime &momento = QDateTime::currentDateTime());

// The line as it is written, without its line break. Control characters
// of the text (line breaks included) are written as escapes ("\n",
// "\x1b"), so no text can start a line of its own.
QString Linha_de_Log(const QDateTime &momento, const QString &usuario, const QString &texto);
