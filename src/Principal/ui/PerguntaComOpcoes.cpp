/*
 * Builds a fixed-size modal question from a text, a column of check boxes and two buttons, and
 * turns the way it ended into a yes or no. The constructor settles which result code counts as
 * consent, and each button ends the dialog with its own code. confirma runs the dialog and
 * compares the code that comes back with the stored one. The boxes belong to the dialog, so their
 * state can still be read after it closes, as long as the object lives.
 */
#include "Principal/ui/PerguntaComOpcoes.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

PerguntaComOpcoes::PerguntaComOpcoes(const QString &texto, const QString &titulo, Botoes botoes,
                                     const QList<OpcaoDaPergunta> &opcoes, QWidget *parent)
    : QDialog(parent), resultadoDeConfirmacao_(botoes == Botoes::SimNao ? mrYes : mrOk) {
    setWindowTitle(titulo);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(16, 16, 16, 12);
    disposicao->setSpacing(12);
    // The layout holds the dialog at its size hint, so it follows the text and the number of boxes
    // and cannot be resized.
    disposicao->setSizeConstraint(QLayout::SetFixedSize);

    auto *topo = new QHBoxLayout;
    topo->setSpacing(14);
    auto *icone = new QLabel(this);
    const int lado = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icone->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion, nullptr, this).pixmap(lado, lado));
    icone->setAlignment(Qt::AlignTop);
    topo->addWidget(icone);
    auto *mensagem = new QLabel(texto, this);
    mensagem->setObjectName(QStringLiteral("lblMensagem"));
    // A "<" or "&" in the message shows as typed instead of being read as markup.
    mensagem->setTextFormat(Qt::PlainText);
    mensagem->setWordWrap(true);
    mensagem->setMinimumWidth(360);
    topo->addWidget(mensagem, 1);
    disposicao->addLayout(topo);

    // The boxes stand in one centred column under the text.
    auto *coluna = new QVBoxLayout;
    coluna->setSpacing(4);
    for (const OpcaoDaPergunta &opcao : opcoes) {
        auto *caixa = new QCheckBox(opcao.legenda, this);
        caixa->setChecked(opcao.marcada);
        coluna->addWidget(caixa);
        // Insertion order is the index that opcao and marcada take: the first option is 0.
        opcoes_ << caixa;
    }
    auto *centro = new QHBoxLayout;
    centro->addStretch(1);
    centro->addLayout(coluna);
    centro->addStretch(1);
    disposicao->addLayout(centro);

    const bool simNao = botoes == Botoes::SimNao;
    confirmar_ = new QPushButton(simNao ? QStringLiteral("Sim") : QStringLiteral("Ok"), this);
    recusar_ = new QPushButton(simNao ? QStringLiteral("Não") : QStringLiteral("Cancelar"), this);
    const int resultadoDeRecusa = simNao ? mrNo : mrCancel;
    connect(confirmar_, &QPushButton::clicked, this, [this] { done(resultadoDeConfirmacao_); });
    // The refusal code is local to the constructor, so the lambda keeps a copy; the click comes
    // long after the constructor has returned.
    connect(recusar_, &QPushButton::clicked, this, [this, resultadoDeRecusa] { done(resultadoDeRecusa); });
    // Questions before replacing or destroying something default to no.
    recusar_->setDefault(true);
    // Space presses the focused control, so the focus goes with the default button; otherwise it
    // would start on an earlier control.
    recusar_->setFocus();
    auto *linhaDeBotoes = new QHBoxLayout;
    linhaDeBotoes->setSpacing(10);
    linhaDeBotoes->addStretch(1);
    linhaDeBotoes->addWidget(confirmar_);
    linhaDeBotoes->addWidget(recusar_);
    linhaDeBotoes->addStretch(1);
    disposicao->addLayout(linhaDeBotoes);
}

bool PerguntaComOpcoes::confirma() {
    // A refusal also ends in a code of its own, so only equality with the stored code counts as
    // consent.
    return Executa_Modal(*this) == resultadoDeConfirmacao_;
}

bool PerguntaComOpcoes::marcada(int indice) const {
    // value() gives a null pointer for an index outside the list, which then reads as unchecked.
    const QCheckBox *caixa = opcoes_.value(indice);
    return caixa && caixa->isChecked();
}
