#pragma once

#include "Configuracoes/ThreadAuxiliar.h"

#include <QString>

#include <optional>

// What the validation needs, copied on the main thread when the thread is
// made: the settings may change while it runs.
struct ConfiguracoesDaValidacao {
    QString AtualizacaoAutomaticas_de_Configuracoes;
    QString Ultimo_Servidor_de_Configuracoes_Valido;
    QString ServidorConfiguracoes;

    static ConfiguracoesDaValidacao atuais();
};

// Guards the central configuration against a shared folder that was changed
// to one that does not hold the configuration: when the configured folder
// differs from the last one a synchronisation succeeded from and holds no
// main settings file, the last valid folder becomes the setting again. It
// also retires the obsolete central-configuration switch of older versions.
// The thread only looks at the folder; the main thread changes the setting
// and writes the file (Aplica_Validacao_de_Servidores). One runs at a time;
// it frees itself when done.
class THread_Valida_Servidores : public ThreadAuxiliar {
    Q_OBJECT
public:
    // Starts a thread with the current settings, one step below normal
    // priority. Nothing (nullptr) while an earlier one is still running.
    static THread_Valida_Servidores *Create();
    static THread_Valida_Servidores *Create(const ConfiguracoesDaValidacao &configuracoes);

    explicit THread_Valida_Servidores(ConfiguracoesDaValidacao configuracoes);

    // The validation, start to end: decides, then hands the writes to the
    // main thread.
    void Execute() override;
    // The folder to restore: the last valid one when the configured folder
    // holds no main settings file (a folder that cannot be reached holds
    // none); nothing when it does.
    std::optional<QString> Checa_se_o_servidor_de_configuracoes_novo_eh_valido() const;

private:
    ConfiguracoesDaValidacao configuracoes_;
};

// On the main thread, what a validation of the folder `examinado` decided:
// with `restaurado`, ServidorConfiguracoes takes it and it is written to the
// main settings file, unless the setting was changed meanwhile (the user's
// choice stands; the next validation looks at it). In every case the
// obsolete switch AtivarAtualizacoesAutomaticas_de_Configuracoes of the main
// settings file is written "deprecated", so it never switches the central
// configuration on again; a main settings file that does not exist is not
// made for that alone (it holds no switch, and its absence is what brings
// the basic settings wizard).
void Aplica_Validacao_de_Servidores(const QString &examinado, const std::optional<QString> &restaurado);
