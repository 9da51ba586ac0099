#pragma once

#include <QString>

// The report templates: one file "<name>.RTF" each, directly in the folder
// "Mascaras" of the configuration folder. Everything that reads, writes,
// copies or replaces templates finds the folder and names its files through
// these routines.

// Makes sure the report templates folder "Mascaras" of the configuration
// folder exists: creates it when no entry of that name (in any letter case)
// is there. A failure is ignored; nothing is logged.
void Carrega_Mascaras_de_Laudo_do_Usuario();

// The templates folder as it is spelled in the configuration folder, ending
// with "/", only when it is a real folder (never a link to one); empty when
// there is none.
QString Pasta_de_Mascaras_de_Laudo();

// Whether the file name `arquivo` is a template's: a name followed by ".RTF"
// in any letter case.
bool Eh_Arquivo_de_Mascara(const QString &arquivo);

// The spelling a template file is written with: its name and ".RTF" (so
// "Normal.rtf" becomes "Normal.RTF"). `arquivo` must be a template's.
QString Nome_Canonico_de_Mascara(const QString &arquivo);
