/*
 * Decides whether a user may open the settings and words the refusal, testing the administrators'
 * restriction before the one on the user name; an empty answer means access is granted.
 */
#include "Principal/AcessoAsConfiguracoes.h"

#include "Norv_RotinasGerais/ConversoesDeTexto.h"
#include "Principal/Configuracoes.h"
#include "Principal/EstadoDoPrograma.h"

#ifndef SOLVAN_USUARIO_WINDOWS_AUTORIZADO
#define SOLVAN_USUARIO_WINDOWS_AUTORIZADO "SOLVAN"
#endif

const QString Usuario_Windows_Autorizado = QStringLiteral(SOLVAN_USUARIO_WINDOWS_AUTORIZADO);

QString Recusa_do_Menu_de_Configuracoes(bool administrador, const QString &usuario) {
    if (RestringirConfiguracoesAosAdminstradores == u"true" && !administrador)
        return QStringLiteral("Este menu só pode ser acessado por usuários do Linux com privilégios "
                              "administrativos.");
    // Only the exact text "true" turns a restriction on; any other value leaves it off.
    if (RestringirConfiguracoesAoUsuarioSolvan != u"true")
        return {};
    const QString nome = UpperCase_Ascii(usuario);
    // Both sides are put in capitals, so "Solvan" matches "SOLVAN", but the name alone is not
    // enough without administrator rights.
    if (nome == UpperCase_Ascii(Usuario_Windows_Autorizado) && administrador)
        return {};
    return QStringLiteral("Este menu só pode ser acessado por um administrador Linux com o username ") +
           Usuario_Windows_Autorizado + QStringLiteral(". Usuário atual: ") + nome +
           QStringLiteral(", Administrador? ") +
           (administrador ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
}

bool Configuracoes_Disponiveis() {
    return !Modo_Plugin;
}
