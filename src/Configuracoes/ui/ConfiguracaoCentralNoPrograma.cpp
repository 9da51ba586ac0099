/*
 * Carries out the start-up step that brings in the central configuration, against the program's
 * real windows. Aplica_Configuracao_Central puts one environment on the stack and hands it to
 * Atualiza_Configuracoes, which works through the methods below. They drive the main window, the
 * update window and the server module; the one state kept here is whether the user cancelled.
 */
#include "Configuracoes/ui/ConfiguracaoCentralNoPrograma.h"

#include "Configuracoes/ui/JanelaDeAtualizacoes.h"
#include "Configuracoes/ui/ServidorDeConfiguracoes.h"
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QWidget>

#include <algorithm>

ConfiguracaoCentralNoPrograma::ConfiguracaoCentralNoPrograma(QWidget &janelaPrincipal)
    : janelaPrincipal_(janelaPrincipal) {}

void ConfiguracaoCentralNoPrograma::Oculta_Janela_Principal() {
    janelaPrincipal_.hide();
}

void ConfiguracaoCentralNoPrograma::Exibe_Janela_Principal() {
    janelaPrincipal_.show();
}

void ConfiguracaoCentralNoPrograma::Exibe_Janela_de_Espera() {
    TForm_Janela_de_Atualizacoes &janela = Form_Janela_de_Atualizacoes();
    janela.show();
    janela.raise();
}

void ConfiguracaoCentralNoPrograma::Oculta_Janela_de_Espera() {
    Form_Janela_de_Atualizacoes().hide();
}

// The one place the step's texts go: the splash screen fades in only after
// the step.
void ConfiguracaoCentralNoPrograma::Exibe_Status(const QString &texto) {
    Form_Janela_de_Atualizacoes().Define_Progresso(texto);
}

void ConfiguracaoCentralNoPrograma::Aguarda(int milissegundos) {
    TForm_Janela_de_Atualizacoes &janela = Form_Janela_de_Atualizacoes();
    // The smaller value wins: a request for 2000 ms with a window pause of 500 ms waits 500 ms.
    janela.Aguarda(std::min(milissegundos, janela.esperaEntreEtapasEmMs));
}

bool ConfiguracaoCentralNoPrograma::Solicita_Configuracoes(const QString &endereco, const QString &porta,
                                                           const QString &modalidade,
                                                           const QString &identificador) {
    TForm_Janela_de_Atualizacoes &janela = Form_Janela_de_Atualizacoes();
    TDataModule_Servidor_de_Configuracoes &modulo = DataModule_Servidor_de_Configuracoes();
    // Only a window the user sees offers "Cancelar" (none in plug-in mode).
    const bool cancelavel = janela.isVisible();
    // Undoes the set-up on leaving the function, also by an exception, so that the module keeps no
    // callback to this request and the cancel button goes away.
    struct Espera {
        TForm_Janela_de_Atualizacoes &janela;
        TDataModule_Servidor_de_Configuracoes &modulo;
        ~Espera() {
            modulo.cancelado = nullptr;
            janela.Exibe_Cancelar(false);
        }
    } espera{janela, modulo};
    if (cancelavel) {
        janela.Exibe_Cancelar(true);
        modulo.cancelado = [&janela] {
            return janela.Foi_Cancelado();
        };
    }
    const bool obtidas = modulo.Solicitar_Configuracoes_a_um_Solvan_License_Server(
        endereco, porta, modalidade, identificador, false);
    // Read before the guard hides the button. Once set, the mark stays set, so a later request
    // that is not cancelled cannot clear it and Interrompido keeps answering true.
    cancelado_ = cancelado_ || (cancelavel && janela.Foi_Cancelado());
    return obtidas;
}

bool ConfiguracaoCentralNoPrograma::Interrompido() const {
    return cancelado_ || Plataforma::terminoSolicitado();
}

void Aplica_Configuracao_Central(QWidget &janelaPrincipal) {
    ConfiguracaoCentralNoPrograma ambiente(janelaPrincipal);
    Atualiza_Configuracoes(ambiente);
}
