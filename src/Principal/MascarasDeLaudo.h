#pragma once

#include "Plataforma/Sistema/ArquivosSeguros.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Report templates ("máscaras de laudo"): ready-made RTF report texts kept as
// <configuration folder>Mascaras/<name>.RTF, <name> being the template's
// name made safe for a file name. Every operation finds a template by that
// same safe name (folder and file without regard to letter case), so what
// is saved under a name is what that name loads, renames and deletes.
// Everything that reads, writes, copies or replaces templates finds the
// folder and names its files through these routines.

// Templates may hold pictures; a larger file is no template.
inline constexpr qint64 Maior_Mascara_de_Laudo = qint64(32) << 20;

// Makes sure the report templates folder "Mascaras" of the configuration
// folder exists: creates it when no entry of that name (in any letter case)
// is there. A failure is ignored; nothing is logged.
void Carrega_Mascaras_de_Laudo_do_Usuario();

// The template name a menu item's caption stands for: every "&" and the
// text " vazia" removed, then the first 11 characters (the item's prefix,
// "Máscara 1: ") and the blanks at both ends. "Máscara 1: vazia" gives the
// empty name.
QString Nome_da_Mascara_do_Item(const QString &legenda);

// The templates folder of the configuration folder (found without regard to
// letter case), opened only when it is a real folder (never a link to one):
// invalid when there is none. Its caminho() ends with "/".
Plataforma::PastaSegura Pasta_de_Mascaras_de_Laudo();

// Whether the file name `arquivo` is a template's: a name followed by ".RTF"
// in any letter case.
bool Eh_Arquivo_de_Mascara(const QString &arquivo);

// The spelling a template file is written with: its name and ".RTF" (so
// "Normal.rtf" becomes "Normal.RTF"). `arquivo` must be a template's.
QString Nome_Canonico_de_Mascara(const QString &arquivo);

// The file name of the template `nome` without its extension: accents
// removed, trimmed, the characters a file name cannot hold removed
// (Compatibilizar_com_Nome_de_Arquivo). Empty when nothing is left.
QString Nome_Seguro_da_Mascara(const QString &nome);

// The file name of the template `nome` in the templates folder `pasta`
// (opened by Pasta_de_Mascaras_de_Laudo), an existing file's own spelling
// first; empty when the safe name is empty. Every operation on a template
// works relative to that open folder, never through its path again (a link
// swapped in for the folder would lead elsewhere).
QString Arquivo_da_Mascara(const Plataforma::PastaSegura &pasta, const QString &nome);

// The template's RTF: a plain file (never through a link) of bounded size.
// Nothing when there is no such template; nothing with the reason in `erro`
// when it cannot be read.
std::optional<QByteArray> Le_Mascara(const QString &nome, QString *erro = nullptr);

// Saves `rtf` as the template `nome` (the folder made when missing), in one
// step: a failed save leaves the previous file. When `nomeAnterior` names
// another file (a renamed template), that file is deleted afterwards (a
// failure there is ignored). A name of another existing template replaces
// it. False, with the reason in `erro`, when nothing was saved (an empty
// safe name among the reasons).
bool Grava_Mascara(const QString &nome, const QString &nomeAnterior, const QByteArray &rtf,
                   QString *erro = nullptr);

// Deletes the template `nome`; true when it is gone (or was not there).
bool Exclui_Mascara(const QString &nome);
