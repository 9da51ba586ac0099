#pragma once

#include <QString>

// Who may change the program's settings. Widget-free: the main window shows
// the texts these routines give.

// The one user name (in capitals) that may open the settings while
// RestringirConfiguracoesAoUsuarioSolvan is "true" (and only when that user
// is also an administrator). A site setting, chosen when the program is
// built (SOLVAN_USUARIO_WINDOWS_AUTORIZADO).
extern const QString Usuario_Windows_Autorizado;

// What the settings menu answers a user who may not open it, or the empty
// text when the menu opens: the administrators' restriction first, then the
// restriction to the authorised user name (compared in capitals).
QString Recusa_do_Menu_de_Configuracoes(bool administrador, const QString &usuario);

// Whether the settings can be reached at all in this run: never in plug-in
// mode, where they stay as the site set them. Both ways into them (the
// "&Configurações" menu and the exam forms' own "Configurações" link) are
// greyed by it and consult it (Configuracoes_Podem_Ser_Abertas,
// Principal/ui/ComandosDeConfiguracoes.h).
bool Configuracoes_Disponiveis();

// The answers of the administrator-only commands to anyone else.
inline const QString Somente_Administradores_nas_Configuracoes_Avancadas =
    QStringLiteral("As configurações avançadas só podem ser acessadas por usuários do Linux com privilégios "
                   "administrativos.");
// Who they are on this system is said with it.
inline const QString Somente_Administradores_nesta_Funcao =
    QStringLiteral("Esta função só pode ser acessada por usuários do Linux com privilégios administrativos. "
                   "Neste computador, são o root e os membros do grupo \"sudo\" ou \"wheel\".");
