#pragma once

#include "Forms_Compartilhados/ui/LigacaoDoRodape.h"

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QPushButton;
class QScrollArea;
class ServicosDaJanelaPrincipal;

// What the exam settings dialogs have in common: a heading, the controls in a
// scroll box (ScrollBox1, 60 pixels a wheel notch), the group "Texto opcional
// pós-laudo" for the exam footer's editor, and the buttons "Resetar
// configurações" and "Gravar e fechar".
//
// The dialog shows the settings in force when it opens; every change of the
// user's marks it modified. "Gravar e fechar", or closing a modified dialog
// in any other way (window frame, Escape), asks "Gravar as alterações
// efetuadas?" ("Não" the default): on "Sim" the controls become the settings
// in force and are written; when the file cannot take them, the settings in
// force go back to what they were, the error is shown and the dialog stays
// open. After a save the main settings are read again, the footer is saved,
// the exam form's applied flag is cleared and the main window is made to
// repaint, so the form applies the new settings. "Resetar configurações"
// fills the controls with the factory settings and empties the footer: the
// settings in force change only when that is saved.
class TFormConfigDeExame : public QDialog {
    Q_OBJECT

public:
    ~TFormConfigDeExame() override;

    // Puts the exam footer's editor into "Texto opcional pós-laudo"; the
    // dialog loads, saves and empties it through `ligacao`. The editor's
    // edits must call Marca_Alteracao.
    void Define_Editor_de_Rodape(QWidget *editor, LigacaoDoRodape ligacao);

    // Sets the modified flag: closing the dialog then asks whether to save.
    void Marca_Alteracao();
    bool Configuracoes_Alteradas() const { return Configuracoes_foram_alteradas; }

protected:
    // What tells one exam's dialog from the other's.
    struct Descricao {
        QString nome;      // the dialog's object name
        QString titulo;    // window caption
        QString cabecalho; // the heading above the controls
        QString nomeDoBotaoResetar;
        QString nomeDoBotaoGravar;
        bool *configuracoesAplicadas; // the exam form's applied flag
    };

    // `servicos` (may be null) repaints the exam tabs after a save and
    // highlights the active tab when the dialog closes; `janelaPrincipal`
    // is the window it is centred on.
    TFormConfigDeExame(const Descricao &descricao, ServicosDaJanelaPrincipal *servicos,
                       QWidget *janelaPrincipal);

    // Puts `conteudo` (holding gbTextoOpcionalPosLaudo somewhere) into the
    // scroll box and lays the dialog out; binds the two buttons.
    void montaJanela(QWidget *conteudo);

    // The controls from the settings in force, as the dialog opens. Check
    // boxes and radio buttons run their click handlers as they change; the
    // modified flag is cleared afterwards.
    virtual void FormShow() = 0;
    // The controls at the factory settings (only the controls).
    virtual void resetaControles() = 0;
    // The controls into the settings in force.
    virtual void copiaControlesParaConfiguracoes() = 0;
    // The settings in force, to put back after a failed write.
    virtual QStringList valoresDasConfiguracoes() const = 0;
    virtual void restauraConfiguracoes(const QStringList &valores) = 0;
    // Writes the exam's section; false with the reason in `erro`.
    virtual bool gravaConfiguracoes(QString *erro) = 0;

    // Loads the footer's editor (FormShow calls it where the exam wants it).
    void carregaRodape();
    // The scroll box at its top, with the focus.
    void rolaParaOInicio();

    void showEvent(QShowEvent *evento) override;
    // Escape and the window frame close the dialog as the frame did: with
    // the save question when something changed.
    void reject() override;
    void done(int resultado) override;

    ServicosDaJanelaPrincipal *servicos_;
    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *btResetar = nullptr;
    QPushButton *btGravar = nullptr;
    QGroupBox *gbTextoOpcionalPosLaudo = nullptr;

private:
    // The save with its question; false when the dialog must stay open.
    bool gravaComPergunta();
    void btGravarClick();
    void btResetarClick();

    bool *configuracoesAplicadas_;
    QString cabecalho_;
    LigacaoDoRodape rodape_;
    bool Configuracoes_foram_alteradas = false;
    bool aberto_ = false;
    bool gravado_ = false;
};
