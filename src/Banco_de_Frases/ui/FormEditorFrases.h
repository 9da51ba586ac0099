#pragma once

#include "Banco_de_Frases/EdicaoDoBancoDeFrases.h"

#include <QDialog>

#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// The phrase bank editor: one tab per section of the phrase bank file, one
// field per phrase with its "Resetar" button, and the 50 user shortcuts
// (name and text). The pages are made from the file as it stands when the
// editor opens, after the phrase bank has been brought up to date; "Gravar
// alterações" saves every field through the phrase bank. Every control is
// named after its key ("lbledit_" + key, "btnRestaura_Frase_" + key,
// "memo_Frases_do_Usuario" + key).
class TFormEditorFrases : public QDialog {
    Q_OBJECT
public:
    // Brings the phrase bank up to date and builds the pages; throws
    // ErroDoBancoDeFrases when the bank cannot be brought up to date (the
    // editor is not to be opened then: nothing could be saved).
    explicit TFormEditorFrases(QWidget *parent = nullptr);

    // "Gravar alterações": asks, checks the shortcuts and saves; the editor
    // closes once saved.
    void btnGravarAlteracoesClick();
    // "Cancelar": asks, and closes without saving on "Sim".
    void btnCancelarClick();
    // A "Resetar" button: its phrase gets its default at the next save.
    void Marca_Frase_para_Restauracao_do_Valor_Original(const QString &chave);
    // "clique aqui para ajuda": the editor's help window.
    void lblExibeDicasAvancadasClick();

    // The fields as they stand now.
    EdicaoDoBancoDeFrases edicao() const;
    // Something differs from what the editor opened with.
    bool alterada() const { return edicao() != inicial_; }
    // The user closed the editor (saving, cancelling, or through its frame),
    // rather than the program ending its loop.
    bool fechadoPeloUsuario() const { return fechado_; }

    bool Usuario_Cancelou_alteracoes_no_banco_de_frases = false;
    bool Usuario_Ja_Gravou_alteracoes_no_banco_de_frases = false;

    QLabel *Label1 = nullptr;
    QWidget *ScrollBox1 = nullptr;
    QTabWidget *paginas = nullptr;
    QGroupBox *gbObservacaoDopplerObstetrico = nullptr;
    QPushButton *btnCancelar = nullptr;
    QPushButton *btnGravarAlteracoes = nullptr;
    QPushButton *lblExibeDicasAvancadas = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
    // Closed through the window frame (or Escape): offers the save, and
    // stays open when the save was asked for and could not be done.
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    enum class Gravacao { Gravada, Recusada, Impedida };
    Gravacao grava();
    void criaPaginas(const EdicaoDoBancoDeFrases &edicao);
    QWidget *criaPaginaDeFrases(const SecaoEmEdicao &secao);
    QWidget *criaPaginaDoUsuario(const SecaoEmEdicao &secao);

    // The fields of each page, in the page's order.
    struct CampoDeFrase {
        QString chave;
        QLineEdit *texto;
    };
    struct CampoDeAtalho {
        QString chave;
        QLineEdit *nome;
        QPlainTextEdit *texto;
    };
    struct Pagina {
        QString secao;
        std::vector<CampoDeFrase> frases;
        std::vector<CampoDeAtalho> atalhos;
    };
    std::vector<Pagina> paginas_;
    EdicaoDoBancoDeFrases inicial_;
    bool ajustada_ = false;
    bool fechado_ = false;
};

// The menu's "Ver / Modificar as frases do Solvan": asks "Tem certeza que
// deseja acessar e modificar as frases usadas pelo programa?" and, on "Sim",
// opens the phrase bank editor modally over `pai`. An error (a phrase bank
// that cannot be written) is logged and shown; the editor does not open.
// When the program is ended with the editor open, what was changed and not
// saved is kept beside the phrase bank (Guarda_Edicao_Nao_Gravada).
void Abre_Editor_de_Frases(QWidget *pai);
