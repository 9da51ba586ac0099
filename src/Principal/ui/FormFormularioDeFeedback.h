#pragma once

#include "Principal/MensagemDeFeedback.h"

#include <QDate>
#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// The form that sends a suggestion, a criticism or a fault to the maker:
// the physician's browser opens the maker's feedback page with the message
// in its address (MensagemDeFeedback.h). Closing it with something typed
// asks first, like "Cancelar".
class TFormFormularioDeFeedback : public QDialog {
    Q_OBJECT
public:
    explicit TFormFormularioDeFeedback(QWidget *parent = nullptr);

    // "Enviar": checks the message, opens the page and closes once the
    // desktop's opener took it; a message the page would not take, or a page
    // that nothing opened, keeps the form open with everything as typed (and
    // then offers to copy the page's address or the message).
    void btnEnviarClick();
    // "Cancelar": asks "Deseja cancelar o envio?" and closes on "Sim".
    void btnCancelarClick();

    MensagemDeFeedback mensagem() const;

    // What the address carries besides the message (tests fix them).
    QString site;
    QString versao;
    QDate hoje;

    QLineEdit *edtNome = nullptr;
    QLineEdit *edtEmail1 = nullptr;
    QLineEdit *edtTelefone = nullptr;
    QPlainTextEdit *edtMensagem = nullptr;
    QPushButton *btnEnviar = nullptr;
    QPushButton *btnCancelar = nullptr;

protected:
    void reject() override;

private:
    bool algoDigitado() const;
    // While the opener's verdict is awaited the form neither sends again
    // nor closes.
    void aguardaNavegador(bool aguardando);
    bool aguardandoNavegador_ = false;
};

// The menu's "Enviar uma mensagem" (and the status bar's button): asks
// whether the computer reaches the Internet, then opens the form over `pai`.
void Envieumamensagem1Click(QWidget *pai);
