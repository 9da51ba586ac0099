#pragma once

#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

#include <array>

class ListaDeParagrafos;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class ServicosDaJanelaPrincipal;

// The mammography settings dialog ("Solvan - Configurações de Mamografia"):
// shows the settings of ConfiguracoesMamografia.h when it opens and writes
// them to Solvan_ZA.ini only when the user confirms a save (the protocol of
// TFormConfigDeExame); its footer is MAMOG.PLD. Every control bears the
// object name the settings are known by (cbIncluirTitulo,
// lbOrdemDosParagrafosMamografia, edtConclusaoPreferidaNodulo, ...).
class TFormConfigMamografia : public TFormConfigDeExame {
    Q_OBJECT

public:
    explicit TFormConfigMamografia(ServicosDaJanelaPrincipal *servicos = nullptr,
                                   QWidget *janelaPrincipal = nullptr);
    ~TFormConfigMamografia() override;

    // Opens a new dialog modally (through Executa_Modal) and frees it;
    // QDialog::Accepted when the settings were saved.
    static int Executa(ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

protected:
    void FormShow() override;
    void resetaControles() override;
    void copiaControlesParaConfiguracoes() override;
    QStringList valoresDasConfiguracoes() const override;
    void restauraConfiguracoes(const QStringList &valores) override;
    bool gravaConfiguracoes(QString *erro) override;

private:
    // A conclusion edit with the setting it shows.
    struct Conclusao {
        QLineEdit *edicao;
        QString *configuracao;
    };

    void criaControles();
    void ligaTratadores();
    // The subtitle boxes and the title follow their options.
    void habilitaDependentes();

    QCheckBox *cbIncluirTitulo = nullptr;
    QLineEdit *edtTitulo = nullptr;
    QRadioButton *rbMamografiaCitarPadraoDeDensidadeNaConclusao = nullptr;
    QRadioButton *rbMamografiaNaoCitarPadraoDeDensidadeNaConclusao = nullptr;
    QRadioButton *rbMamografiaReferirTecnica = nullptr;
    QRadioButton *rbMamografiaNaoReferirTecnica = nullptr;
    QCheckBox *chbMamografiaIncluirSubtituloTecnicaDoExame = nullptr;
    QRadioButton *rbMamografiaReferirMotivoDoExame = nullptr;
    QRadioButton *rbMamografiaNaoReferirMotivoDoExame = nullptr;
    QCheckBox *chbMamografiaIncluirSubtituloMotivoDoExame = nullptr;
    QRadioButton *rbConfigGeraisSaltarLinhas = nullptr;
    QRadioButton *rbConfigGeraisNaoSaltarLinhas = nullptr;
    QRadioButton *rbSempreCitarPeleESubcutaneo = nullptr;
    QRadioButton *rbCitarPeleESubcutaneoSomenteSePatologico = nullptr;
    QRadioButton *rbMamografiaUsarSuperoLateral = nullptr;
    QRadioButton *rbMamografiaUsarSupero_Lateral = nullptr;
    QCheckBox *chbConjugarMamografiasComUltrassom = nullptr;
    ListaDeParagrafos *lbOrdemDosParagrafosMamografia = nullptr;
    QLineEdit *edtConclusaoPreferidaAusenciaDeSinaisSuspeitos = nullptr;
    QLineEdit *edtConclusaoPreferidaNodulo = nullptr;
    QLineEdit *edtConclusaoPreferidaImplantes = nullptr;
    QLineEdit *edtConclusaoPreferidaMastectomia = nullptr;
    QLineEdit *edtConclusaoPreferidaMultiplosNodulos = nullptr;
    QLineEdit *edtConclusaoPreferidaMamografiaNormal = nullptr;
    QLineEdit *edtConclusaoPreferidaAchadosRadiologicosBenignos = nullptr;
    QLineEdit *edtConclusaoPreferidaMamasDeAltaDensidade = nullptr;
    QLineEdit *edtConclusaoPreferidaMamasDensas = nullptr;
    QLineEdit *edtConclusaoPreferidaMamasLipossubstituidas = nullptr; // object name with "í"

    std::array<Conclusao, 10> conclusoes_{};
};
