#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class AbaDoEditorDeLaudos;
class QLabel;
class QLineEdit;
class QToolButton;

namespace Plataforma {
class BarraDeFormatacao;
class Documento;
class VistaDeTexto;
} // namespace Plataforma

// "Solvan - Máscaras de Laudo do Usuário": writes, renames and deletes one
// report template (MascarasDeLaudo.h). Only an administrator changes
// templates; anyone else sees the template read-only. Unsaved changes are
// offered for saving when the form closes; when the program is ended while
// it is open, they are kept among the day's backups.
class TFormMascarasDeLaudo : public QDialog {
    Q_OBJECT
public:
    // `nomeDaMascara`: the template's name (Nome_da_Mascara_do_Item).
    explicit TFormMascarasDeLaudo(const QString &nomeDaMascara, QWidget *parent = nullptr);
    ~TFormMascarasDeLaudo() override;

    // Before it is shown: the rights of the user, the name, the template's
    // text when it exists (else an empty editor), the focus in the editor.
    void FormShow();

    // "Salvar alterações" / "Excluir máscara".
    void btnSalvarAlteracoesClick();
    void btnExcluirMascaraClick();

    // The name the template was last loaded or saved under.
    const QString &Nome_da_Mascara_Atual() const { return nomeAtual_; }
    // The template has changes not yet saved.
    bool Mascara_Modificada() const { return modificada_; }
    // The user closed the form (rather than the program ending its loop).
    bool fechadaPeloUsuario() const { return fechada_; }

    QLabel *Label1() const { return Label1_; }
    QLineEdit *edtNomeDaMascara() const { return edtNomeDaMascara_; }
    QToolButton *btnSalvarAlteracoes() const { return btnSalvarAlteracoes_; }
    QToolButton *btnExcluirMascara() const { return btnExcluirMascara_; }
    Plataforma::BarraDeFormatacao *WPToolbar1() const { return WPToolbar1_; }
    Plataforma::VistaDeTexto *WPRichText1() const { return WPRichText1_; }
    Plataforma::Documento &documento() const { return *documento_; }

protected:
    void closeEvent(QCloseEvent *evento) override;

public slots:
    // Escape closes the form as its frame does.
    void reject() override;

private:
    // FormCloseQuery: false keeps the form open.
    bool FormCloseQuery();
    // Step 4's save without its question: false (and a message) when the
    // name is blank or the file could not be written.
    bool grava();

    std::unique_ptr<Plataforma::Documento> documento_;
    QString nomeAtual_;
    bool modificada_ = false;
    bool carregando_ = false;
    bool fechada_ = false;
    QLabel *Label1_ = nullptr;
    QLineEdit *edtNomeDaMascara_ = nullptr;
    QToolButton *btnSalvarAlteracoes_ = nullptr;
    QToolButton *btnExcluirMascara_ = nullptr;
    Plataforma::BarraDeFormatacao *WPToolbar1_ = nullptr;
    Plataforma::VistaDeTexto *WPRichText1_ = nullptr;
};

// The template of a "Criar/Editar Máscaras" item (its caption, such as
// "Máscara 1: vazia") in TFormMascarasDeLaudo, modally, with the hourglass
// cursor until it shows.
void Edita_Mascara_de_Laudo(const QString &legenda, QWidget *janela);

// The template of a "Usar Máscaras" item put into the report editor: into
// an empty editor after the header template (InserirCabecalhosNosLaudos) and
// before the signature (AssinaturaIncluir); into a report being written at
// the caret, keeping every word of it. Then the page defaults, the editor's
// tab active, the whole text on the clipboard as the hand-off puts it
// (parallel mode outside plug-in mode) and the caret at the start. A
// template that does not exist changes nothing.
void Insere_Mascara_de_Laudo(const QString &legenda, AbaDoEditorDeLaudos &aba);
