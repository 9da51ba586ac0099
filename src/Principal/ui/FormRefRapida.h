#pragma once

#include <QDialog>

#include <memory>

class QLabel;
class QPushButton;

namespace Plataforma {
class BarraDeFormatacao;
class Documento;
class VistaDeTexto;
} // namespace Plataforma

// "Referências rápidas": a rich-text page (normal values, formulas...) kept
// in the configuration folder as REFRAP.RTF. Every user reads it; only an
// administrator changes it.
class TFormRefRapida : public QDialog {
    Q_OBJECT
public:
    // Loads the page; only an administrator (IsAdmin) may change it.
    explicit TFormRefRapida(QWidget *parent = nullptr);
    ~TFormRefRapida() override;

    // "Salvar alterações": asks and saves, when there is something to save.
    void btnSalvarAlteracoesClick();

    // Unsaved changes.
    bool Referencias_Modificadas = false;
    // The user closed the window (rather than the program ending its loop).
    bool fechadaPeloUsuario() const { return fechada_; }

    Plataforma::Documento &documento() { return *documento_; }
    QLabel *Label1 = nullptr;
    QPushButton *btnSalvarAlteracoes = nullptr;
    Plataforma::BarraDeFormatacao *WPToolbar1 = nullptr;
    Plataforma::VistaDeTexto *WPRichText1 = nullptr;

protected:
    // Closing offers the save like the button does; a save that fails keeps
    // the window open with the text.
    void closeEvent(QCloseEvent *evento) override;
    void reject() override;

private:
    enum class Gravacao { Gravada, Recusada, Falhou };
    Gravacao ofereceGravacao();
    void carrega();

    bool administrador_;
    bool fechada_ = false;
    std::unique_ptr<Plataforma::Documento> documento_;
};

// The menu's "Referências rápidas": the page over `pai`, changeable by an
// administrator. When the program is ended with the page open, changes not
// saved are kept among the day's backups.
void Refernciasrpidas1Click(QWidget *pai);
