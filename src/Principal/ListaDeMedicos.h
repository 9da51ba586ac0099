#pragma once

#include <QString>
#include <QStringList>

// The signing physicians of MEDICOS.DAT in the configuration folder: one
// physician's text per line, in list order. Read as UTF-8 or, for files
// written on Windows, Windows-1252; written as UTF-8 with CR LF line ends.

// The lines of a text as a list: lines end at CR LF, LF or CR; a final line
// break adds no entry; every other line, empty ones included, is an entry.
QStringList Divide_Linhas_da_Lista(const QString &texto);

// The list in the file; a missing file is an empty list, and so is one that
// cannot be read (logged as "Erro: ...").
QStringList Le_Lista_de_Medicos();

// Replaces the file by the list (atomically). False, with the reason in
// `erro`, when nothing was written.
bool Grava_Lista_de_Medicos(const QStringList &medicos, QString *erro = nullptr);

// The physician who signs: with exactly one line, that line; then the line
// at the 0-based index `MedicoSelecionadoIndex` when it is not "-1" and
// names a line of the list. An index that is not a decimal integer or names
// no line selects nobody, also when the list holds one line. Empty: nobody.
QString Medico_Selecionado(const QStringList &medicos, const QString &MedicoSelecionadoIndex);
