#pragma once

#include "Principal/ui/FormDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;
class ServicosDaJanelaPrincipal;

// The advanced settings form ("Solvan - Configurações Avançadas"), for
// administrators: automatic updates of the program and of the settings, the
// shared folders they come from (absolute paths: shares are mounted), and
// who may open the settings. Made from its declaration; its own rules: the
// two access restrictions exclude each other, and the user-name restriction
// is switched on only after a confirmation. A save is checked first (see
// Erro_nas_Configuracoes_Avancadas): a refused one keeps the form open with
// what was entered. Saving writes the advanced settings
// (Grava_Configuracoes_Avancadas) and makes the main window show the tabs
// again; the exam forms need not apply anything.
class TFormConfigAvancadas : public TFormDeConfiguracoes {
    Q_OBJECT

public:
    explicit TFormConfigAvancadas(ServicosDaJanelaPrincipal *servicos = nullptr,
                                  QWidget *janelaPrincipal = nullptr);
    ~TFormConfigAvancadas() override;

    // Opens a new form modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

protected:
    bool confereAntesDeGravar() override;
    bool gravaConfiguracoes(QString *erro) override;
    void aposGravar() override;

private:
    void chbRestringirConfiguracoesAosAdminstradoresClick();
    void chbRestringirConfiguracoesAoUsuarioSolvanClick();

    QCheckBox *chbAtivarAtualizacoesAutomaticas_de_Configuracoes;
    QCheckBox *chbRestringirConfiguracoesAosAdminstradores;
    QCheckBox *chbRestringirConfiguracoesAoUsuarioSolvan;
    QLineEdit *edtServidorAtualizacoes;
    QLineEdit *edtServidorConfiguracoes;
};

// The question before the user-name restriction takes effect
// (Pergunta_da_Restricao_ao_Usuario, "Não" the default): true for "Sim".
bool Confirma_Restricao_ao_Usuario_Autorizado();

// The folder picker titled `titulo` puts the chosen folder into `edicao`;
// cancelled, the edit keeps what it holds.
void Escolhe_Pasta_Compartilhada(QLineEdit *edicao, const QString &titulo);
