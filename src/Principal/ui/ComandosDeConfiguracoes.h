#pragma once

class QWidget;

// The commands of the settings and tools menus that copy the program's files
// out of the configuration folder and into it, and reset them: each asks
// what its texts say, copies through Principal/CopiaDeConfiguracoes.h and
// tells how it went. `janela` is the main window (the parent of the file
// dialogs; the settings reset keeps its editor's report among the backups).
// No error leaves them: an unexpected one is logged ("Erro: ...") and shown.
//
// The imports and the settings reset are for administrators only (IsAdmin);
// the others for everyone.

// "Exportar configurações".
void Exportarconfiguraes1Click(QWidget *janela);
// "Importar configurações".
void Importarconfiguraes1Click(QWidget *janela);
// "Resetar configurações": when confirmed, the settings files go and the
// program ends at once (none of the close steps run).
void Resetarconfiguraes1Click(QWidget *janela);
// "Exportar as frases do Solvan".
void Exportarbancodefrases1Click(QWidget *janela);
// "Importar as frases do Solvan".
void Importarbancodefrases1Click(QWidget *janela);
// "Resetar todas as frases".
void Resetarbancodefrases1Click(QWidget *janela);
// "Exportar lista de médicos assinantes".
void Exportarlistademdicosassinantes1Click(QWidget *janela);
// "Importar lista de médicos assinantes".
void Importarlistademdicosassinantes1Click(QWidget *janela);
// "&Exportar LOG".
void ExportarLOG1Click(QWidget *janela);
// "Exibir conteúdo da pasta de backup" (also the report-editor settings'
// "Abrir a pasta de backup"): the configuration folder's report backups in
// the desktop's file manager; "Não foi possível encontrar a pasta de backup
// automático." when there is no such folder (a link in its place is none),
// and a warning with the folder's path when nothing opened it.
void btnAbrirPastaDeBackupClick();

// The one check of both ways into the settings, the "&Configurações" menu
// and the exam forms' own "Configurações" link: none in plug-in mode
// (Configuracoes_Disponiveis); otherwise the menu's restriction, whose
// refusal is shown (Recusa_do_Menu_de_Configuracoes). True when they open.
bool Configuracoes_Podem_Ser_Abertas();
