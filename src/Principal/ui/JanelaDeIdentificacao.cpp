/*
 * Asks for one line of text in a modal dialog that takes its size from its contents.
 * Pede_Identificacao_do_Laudo makes the dialog, runs it and reads the edit box afterwards; the
 * buttons only accept or reject.
 */
#include "Principal/ui/JanelaDeIdentificacao.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The edit box is at least as wide as it was on Windows; the texts above it
// may make it wider.
constexpr int LarguraDaCaixa = 400;

QLabel *rotulo(const QString &texto, bool negrito, bool italico, QWidget *pai) {
    auto *label = new QLabel(texto, pai);
    QFont fonte = label->font();
    fonte.setBold(negrito);
    fonte.setItalic(italico);
    label->setFont(fonte);
    return label;
}

} // namespace

JanelaDeIdentificacao::JanelaDeIdentificacao(const QString &palpite, QWidget *parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Solvan - Identificação do laudo"));
    // Replaces all the window flags, so the title bar and the close button have to be named again
    // to be kept.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    // Laid out from its contents, so that no text is cut whatever the
    // fonts; fixed at that size.
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(10, 10, 10, 10);
    disposicao->setSpacing(2);
    // Keeps the dialog at the size the layout asks for, so the user cannot resize it; the minimum
    // width of the edit box therefore also sets a minimum for the window.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);
    disposicao->addWidget(
        rotulo(QStringLiteral("Forneça uma identificação opcional para este laudo:"), true, false, this));
    disposicao->addWidget(rotulo(
        QStringLiteral("Ex: nome do paciente, CPF, número da ficha, etc. Se preferir, deixe em branco."),
        false, true, this));
    disposicao->addSpacing(6);

    edit_ = new QLineEdit(palpite, this);
    edit_->setObjectName(QStringLiteral("edtIdentificacao"));
    edit_->setMinimumWidth(LarguraDaCaixa);
    disposicao->addWidget(edit_);
    disposicao->addSpacing(8);

    auto *botoes = new QHBoxLayout;
    botoes->setSpacing(15);
    auto *continuar = new QPushButton(QStringLiteral("Continuar"), this);
    // Enter in the edit box accepts the dialog.
    continuar->setDefault(true);
    connect(continuar, &QPushButton::clicked, this, &QDialog::accept);
    auto *cancelar = new QPushButton(QStringLiteral("Cancelar"), this);
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    botoes->addWidget(continuar);
    botoes->addWidget(cancelar);
    // Takes the spare width, keeping both buttons at the left.
    botoes->addStretch(1);
    disposicao->addLayout(botoes);
    // Lets the user type over or correct the guess at once.
    edit_->setFocus();
}

// An empty text and no text differ: "Continuar" with a blank box gives an optional that holds an
// empty string, while cancelling gives nullopt. Callers must test the optional, not the string.
std::optional<QString> Pede_Identificacao_do_Laudo(const QString &palpite, QWidget *pai) {
    JanelaDeIdentificacao janela(palpite, pai ? pai->window() : nullptr);
    if (Executa_Modal(janela) != mrOk)
        return std::nullopt;
    // Accepting only hides the dialog; it lives until this function returns, so the box can still
    // be read.
    return janela.edtIdentificacao()->text();
}
