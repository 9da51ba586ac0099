#include "Principal/ui/JanelaDeIdentificacao.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

JanelaDeIdentificacao::JanelaDeIdentificacao(const QString &palpite, QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Solvan - Identificação do laudo"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(450, 140);

    auto *pedido = new QLabel(QStringLiteral("Forneça uma identificação opcional para este laudo:"), this);
    QFont negrito = pedido->font();
    negrito.setBold(true);
    pedido->setFont(negrito);
    pedido->move(10, 12);
    pedido->adjustSize();

    auto *exemplo = new QLabel(
        QStringLiteral("Ex: nome do paciente, CPF, número da ficha, etc. Se preferir, deixe em branco."),
        this);
    QFont italico = exemplo->font();
    italico.setItalic(true);
    exemplo->setFont(italico);
    exemplo->move(10, 27);
    exemplo->adjustSize();

    edit_ = new QLineEdit(palpite, this);
    edit_->setObjectName(QStringLiteral("edtIdentificacao"));
    edit_->setGeometry(10, 48, 400, edit_->sizeHint().height());

    auto *continuar = new QPushButton(QStringLiteral("Continuar"), this);
    continuar->setDefault(true);
    continuar->setGeometry(10, 77, 75, 25);
    connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    cancelar->setGeometry(10 + 75 + 15, 77, 75, 25);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    edit_->setFocus();
}

std::optional<QString> Pede_Identificacao_do_Laudo(const QString &palpite, QWidget *pai) {
    JanelaDeIdentificacao janela(palpite, pai ? pai->window() : nullptr);
    if (Executa_Modal(janela) != mrOk)
        return std::nullopt;
    return janela.edtIdentificacao()->text();
}
