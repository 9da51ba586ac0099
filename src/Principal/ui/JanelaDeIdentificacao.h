#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLineEdit;

// "Solvan - Identificação do laudo": asks for an optional identifier of the
// report being saved (the patient's name, a record number...), starting
// from a guess. Sized from its contents and fixed at that size, centred on
// its parent.
class JanelaDeIdentificacao : public QDialog {
    Q_OBJECT
public:
    explicit JanelaDeIdentificacao(const QString &palpite, QWidget *parent = nullptr);

    QLineEdit *edtIdentificacao() const { return edit_; }

private:
    QLineEdit *edit_;
};

// Shows the dialog (through Executa_Modal): the text given with "Continuar"
// (possibly empty), or nothing for any other result (cancelled).
std::optional<QString> Pede_Identificacao_do_Laudo(const QString &palpite, QWidget *pai);
