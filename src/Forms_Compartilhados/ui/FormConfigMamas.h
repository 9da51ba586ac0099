#pragma once

#include "Forms_Compartilhados/ui/FormConfigDeExame.h"

class ListaDeParagrafos;
class QCheckBox;
class QLineEdit;
class QRadioButton;
class ServicosDaJanelaPrincipal;

// The breast ultrasound settings dialog ("Solvan - Configurações US de
// Mamas"): shows the settings of ConfiguracoesMamas.h when it opens, and
// writes them to Solvan_ZA.ini only when the user confirms a save ("Gravar e
// fechar", or closing it after an edit). After a save the main settings are
// read again, the findings form's applied flag is cleared and the main window
// is made to repaint, so the form applies the new settings. Nothing the
// program uses changes before a save: the factory reset only fills the
// controls. Every control bears the object name the settings are known by
// (rbUsarTerminologiaBIRADS, lbOrdemDosParagrafos, ...).
class TFormConfigMamas : public TFormConfigDeExame {
    Q_OBJECT

public:
    // `servicos` (may be null) repaints the exam tabs after a save and
    // highlights the active tab when the dialog closes; `janelaPrincipal`
    // is the window it is centred on.
    explicit TFormConfigMamas(ServicosDaJanelaPrincipal *servicos = nullptr,
                              QWidget *janelaPrincipal = nullptr);
    ~TFormConfigMamas() override;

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
    void criaControles();
    void ligaTratadores();

    void rbConfigMamasReferirImagemNodularClick();
    void rbUsarTerminologiaBIRADSClick();
    void cbIncluirTituloUSMamasClick();
    void lbOrdemDosParagrafosClick();

    // The controls, named as the settings know them (also their object names).
    QRadioButton *rbConfigGeraisSaltarLinhas = nullptr;
    QRadioButton *rbConfigGeraisNaoSaltarLinhas = nullptr;
    QRadioButton *rbMamasReferirMotivoDoExame = nullptr;
    QRadioButton *rbMamasNaoReferirMotivoDoExame = nullptr;
    QCheckBox *chbMamasIncluirSubtituloMotivoDoExame = nullptr;
    ListaDeParagrafos *lbOrdemDosParagrafos = nullptr;
    QCheckBox *cbIncluirTituloUSMamas = nullptr;
    QLineEdit *edtTituloUSMamas = nullptr;
    QRadioButton *rbConfigMamasReferirNodulo = nullptr;
    QRadioButton *rbConfigMamasReferirImagemNodular = nullptr;
    QRadioButton *rbConfigMamasFrasePresenca = nullptr;
    QRadioButton *rbConfigMamasFraseHa = nullptr;
    QRadioButton *rbConfigMamasFraseNotase = nullptr;
    QRadioButton *rbConfigMamasFraseObservase = nullptr;
    QRadioButton *rbConfigMamasFraseIdentificase = nullptr;
    QCheckBox *chbConfigMamasCitarPele = nullptr;
    QCheckBox *chbConfigMamasCitarRegRetroareolares = nullptr;
    QCheckBox *chbConfigMamasCitarAxilas = nullptr;
    QCheckBox *chbConfigMamasCitarPlanosMusculares = nullptr;
    QRadioButton *rbUsarTerminologiaBIRADS = nullptr;
    QRadioButton *rbNaoUsarTerminologiaBIRADS = nullptr;
    QRadioButton *rbConfigMamasLocalizado = nullptr;
    QRadioButton *rbConfigMamasSituado = nullptr;
    QRadioButton *rbConfigMamasVisivel = nullptr;
    QRadioButton *rbUsMamasReferirCistosUmaMedida = nullptr;
    QRadioButton *rbUsMamasReferirCistosDuasMedidas = nullptr;
    QRadioButton *rbConfigMamasReferirQuadrantes = nullptr;
    QRadioButton *rbConfigMamasReferirQuadranteEHoras = nullptr;
    QRadioButton *rbConfigMamasReferirHoras = nullptr;
    QRadioButton *rbMamasUsarSuperoLateral = nullptr;
    QRadioButton *rbMamasUsarSupero_Lateral = nullptr;
    QRadioButton *rbComparacaoAntesDaConclusao = nullptr;
    QRadioButton *rbComparacaoAposAConclusao = nullptr;
    QLineEdit *edtConclusaoPreferidaNormal = nullptr;
    QLineEdit *edtConfigFraseDemaisAchadosNormais = nullptr;
    QLineEdit *edtConclusaoPreferidaCistosSimples = nullptr;
    QLineEdit *edtConclusaoPreferidaImplantes = nullptr;
    QLineEdit *edtConclusaoPreferidaMastectomia = nullptr;
    QLineEdit *edtConclusaoPreferidaCistoEspesso = nullptr;
    QLineEdit *edtConclusaoPreferidaNoduloSolido = nullptr;
    QLineEdit *edtConclusaoPreferidaMultiplosNodulos = nullptr;
};
