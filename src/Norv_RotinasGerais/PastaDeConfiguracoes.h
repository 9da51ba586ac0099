#pragma once

#include <QString>

#include <functional>

// Edition identifier of the running executable: "solvan_za" in the desktop
// program, "solvan_za_update_service" in the service. Set first thing at
// start-up, before the configuration folder is asked for.
extern QString Identificador_da_Edicao;

// The configuration folder, ending with "/" (file names are appended
// directly). NORV_ZA_CONFIG_DIR replaces the folder of the edition.
// When the folder does not exist: on the main thread the registered warning
// is shown and the process ends with a non-zero exit code; on any other
// thread the result is empty and the caller must give up its task.
QString Descobre_Pasta_de_Configuracoes();

// Registers what the main thread shows before the program ends for a
// configuration folder it cannot use, missing or not writable (the desktop
// program's dialogs): the warning and the information that the program ends
// (empty when the warning already says so, for a folder that is not
// writable). The messages also go to the standard error stream (the log
// lives in that folder).
void Define_Aviso_de_Pasta_Inexistente(
    std::function<void(const QString &aviso, const QString &informacao)> aviso);

// At start, once the folder is found: whether this user may write the
// configuration folder. A user who may not (one outside the folder's group)
// could keep nothing: no settings, no phrase bank, no log. Then the warning
// (which folder, what the administrator must do) and the information that
// the program ends go through the registered hook, as for a missing folder,
// and the result is false: the caller ends the program.
bool Verifica_Gravacao_na_Pasta_de_Configuracoes();

// The warning for a configuration folder that `usuario` cannot write;
// `grupo` is the folder's group and `usuarioNoGrupo` whether the user
// belongs to it.
QString Mensagem_Pasta_de_Configuracoes_Sem_Permissao(const QString &pasta, const QString &usuario,
                                                      const QString &grupo, bool usuarioNoGrupo);

// Name of the user running the process, or "Unknown".
QString GetUserFromWindows();

// Seconds since the program started.
double Program_Uptime_in_Seconds();

// The two messages shown for a missing configuration folder.
inline const QString Mensagem_Pasta_de_Configuracoes_Inexistente =
    QStringLiteral("Não foi possível localizar/acessar a pasta de configurações.\r\n"
                   "Reinstale o aplicativo para tentar corrigir esse problema.");
inline const QString Mensagem_Aplicativo_Sera_Encerrado =
    QStringLiteral("O aplicativo será encerrado agora.");

namespace Norv_Testes {
// Forgets the cached folder so a test can point NORV_ZA_CONFIG_DIR elsewhere.
void Esquece_Pasta_de_Configuracoes();
} // namespace Norv_Testes
