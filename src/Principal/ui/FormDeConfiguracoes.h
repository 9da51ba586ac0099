#pragma once

#include "Norv_RotinasGerais/ui/HabilitacaoPorMarcacao.h"
#include "Principal/DeclaracaoDeConfiguracoes.h"

#include <QDialog>
#include <QHash>
#include <QList>
#include <QSize>
#include <QStringList>

class QBoxLayout;
class QPushButton;
class QScrollArea;
class ServicosDaJanelaPrincipal;

// A settings form made from its declaration (DeclaracaoDeConfiguracoes.h),
// with the protocol every settings form follows: a heading, the groups of
// controls in a scroll box (ScrollBox1, 60 pixels a wheel notch), the
// buttons "Resetar configurações" and "Gravar e fechar".
//
// As it opens, the form shows the settings in force (rows in order; each
// check that changes runs its handlers) and is not modified; every change
// of the user's marks it modified. "Gravar e fechar", or closing a modified
// form in any other way (window frame, Escape), asks "Gravar as alterações
// efetuadas?" ("Não" the default): on "Sim" the controls become the settings
// in force and are written, the main settings are read again and what
// follows a save runs (aposGravar); when the file cannot take them, the
// settings go back to what they were, the error is shown and the form stays
// open. "Resetar configurações" puts the factory values in the controls
// (rows in order): the settings in force change only when that is saved.
//
// A form of the program derives from it, passes its declaration and its
// names, binds the rules beyond enabling (by the controls' names), and
// overrides what it does beyond the rows.
class TFormDeConfiguracoes : public QDialog {
    Q_OBJECT

public:
    ~TFormDeConfiguracoes() override;

    // Sets the modified flag: closing the form then asks whether to save.
    void Marca_Alteracao();
    bool Configuracoes_Alteradas() const { return Configuracoes_foram_alteradas; }

    // The control of that object name (a row's, or one the form made
    // itself); a name the form does not have is a programming error (the
    // program stops with its name).
    QWidget *widget(const QString &nome) const;
    template <typename T = QWidget> T *controle(const QString &nome) const {
        return static_cast<T *>(widget(nome));
    }

protected:
    // The names that tell one form from another.
    struct Descricao {
        QString nome;      // the form's object name
        QString titulo;    // window caption
        QString cabecalho; // the heading above the controls
        QString nomeDoBotaoResetar;
        QString nomeDoBotaoGravar;
        QString focoInicial = {}; // the control with the focus as it opens (empty: the scroll box)
        QString textoDoBotaoGravar = QStringLiteral("Gravar e fechar");
        QSize tamanho = {}; // the window's size (empty: wide enough for both columns, 720 high)
    };

    // `servicos` (may be null) makes the main window repaint its exam tabs
    // after a save and highlights the active tab when the form closes;
    // `janelaPrincipal` is the window it is centred on.
    TFormDeConfiguracoes(const DeclaracaoDeConfiguracoes &declaracao, const Descricao &descricao,
                         ServicosDaJanelaPrincipal *servicos, QWidget *janelaPrincipal);

    // A widget across both columns after the groups (made before the form
    // shows).
    void acrescenta(QWidget *widget);
    // A button of the form's own beside "Resetar configurações".
    void acrescentaBotao(QPushButton *botao);

    // What the form does beyond its rows as it opens and at the reset.
    virtual void aoMostrar() {}
    virtual void aoReiniciar() {}
    // Runs after the save question was answered "Sim", before anything is
    // stored: false refuses the save (the form has told the user why) and
    // keeps the form open with what the user entered. It may still change
    // the controls. By default every save goes on.
    virtual bool confereAntesDeGravar() { return true; }
    // Writes the settings; false with the reason in `erro`. By default the
    // rows' keys, in the rows' order, each to its file and section.
    virtual bool gravaConfiguracoes(QString *erro);
    // What follows a save that was written (the main settings are read
    // again before, which makes the exam forms apply them): by default the
    // main window is repainted.
    virtual void aposGravar();

    // The scroll box at its top, with the focus.
    void rolaParaOInicio();

    void showEvent(QShowEvent *evento) override;
    // Escape and the window frame close the form as the frame did: with the
    // save question when something changed.
    void reject() override;
    void done(int resultado) override;

    ServicosDaJanelaPrincipal *servicos_;
    QScrollArea *ScrollBox1 = nullptr;
    QPushButton *btResetar = nullptr;
    QPushButton *btGravar = nullptr;

private:
    void criaControles();
    void ligaHabilitacao();
    void mostra(const CampoDeConfiguracao &campo, const QString &texto);
    QString textoDoControle(const CampoDeConfiguracao &campo) const;
    void FormShow();
    // The save with its question; false when the form must stay open.
    bool gravaComPergunta();
    // False when the user keeps a text typed into a list, that would be
    // stored as the row's fallback, to change it.
    bool confereTextosDigitados();
    void btGravarClick();
    void btResetarClick();

    DeclaracaoDeConfiguracoes declaracao_;
    Descricao descricao_;
    QHash<QString, QWidget *> porNome_;
    HabilitacaoPorMarcacao habilitacao_;
    QBoxLayout *fim_ = nullptr;
    QBoxLayout *botoes_ = nullptr;
    bool Configuracoes_foram_alteradas = false;
    bool aberto_ = false;
    bool gravado_ = false;
};
