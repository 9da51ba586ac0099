#pragma once

#include "Principal/ConfiguracaoCentral.h"

class QWidget;

// The central configuration in the running program: the main window hidden
// and shown again, the update window with the step's texts, pauses that
// keep the windows painting, the configuration server's request (errors
// logged, never shown; while it waits, the update window's "Cancelar" ends
// it). The step ends early when the session ends or the user cancelled.
class ConfiguracaoCentralNoPrograma : public AmbienteDaConfiguracaoCentral {
public:
    explicit ConfiguracaoCentralNoPrograma(QWidget &janelaPrincipal);

    void Oculta_Janela_Principal() override;
    void Exibe_Janela_Principal() override;
    void Exibe_Janela_de_Espera() override;
    void Oculta_Janela_de_Espera() override;
    // The one place the step's texts are shown.
    void Exibe_Status(const QString &texto) override;
    // No longer than the update window's own pause between its steps.
    void Aguarda(int milissegundos) override;
    bool Solicita_Configuracoes(const QString &endereco, const QString &porta, const QString &modalidade,
                                const QString &identificador) override;
    bool Interrompido() const override;

private:
    QWidget &janelaPrincipal_;
    bool cancelado_ = false;
};

// The central configuration step of the program's start-up, with the main
// window `janelaPrincipal`.
void Aplica_Configuracao_Central(QWidget &janelaPrincipal);
