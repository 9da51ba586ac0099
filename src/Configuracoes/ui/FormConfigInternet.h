#pragma once

#include "Norv_RotinasGerais/ConfiguracaoDeProxy.h"
#include "Principal/ui/FormDeConfiguracoes.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Solvan - Configurações de acesso à Internet": how the program reaches the
// Internet (the system's proxy, none, or a given HTTP proxy or SOCKS
// firewall with optional user and password, stored encrypted), and a test
// of what is typed that changes none of the settings in force.
class TFormConfigInternet : public TFormDeConfiguracoes {
    Q_OBJECT
public:
    TFormConfigInternet(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

    // The connection test of what the form shows (nothing without an
    // address); its report in an information dialog.
    void btnTestarAcessoAInternetClick();

    QCheckBox *chbAceitarRedirecionamentos = nullptr;
    QLineEdit *edtEnderecoParaTesteDeAcesso = nullptr;
    QPushButton *btnTestarAcessoAInternet = nullptr;

protected:
    void aoMostrar() override;
    void aoReiniciar() override;
    bool gravaConfiguracoes(QString *erro) override;
    void aposGravar() override;

    // Whether each OK of the test names its methods: under a debugger, or
    // with Ctrl and Shift held down.
    virtual bool detalhesDoTeste() const;

private:
    Configuracoes_de_Proxy proxyDoFormulario() const;
    void mostraEnderecoEPorta(const QString &endereco, const QString &porta);
};

// Opens the form modally over the main window and frees it.
void Abre_Configuracoes_de_Internet(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);
