/*
 * Walks the user through the words that verificacao_ finds. avanca fetches the next word and
 * mostra displays it, or the end state when there is none. The word buttons act on the current
 * word and then call avanca, except that a failed addition to the dictionary stays on the word.
 * terminou_, set in avanca, switches the word controls off at the end.
 */
#include "Plataforma/ui/DialogoDeOrtografia.h"

#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBlock>
#include <QTextEdit>
#include <QVBoxLayout>

namespace Plataforma {

// The editor must exist here, as its document and selection start feed verificacao_. Later editor_
// becomes null if the editor is destroyed, which mostra checks before moving the cursor.
DialogoDeOrtografia::DialogoDeOrtografia(QTextEdit *editor, VerificadorOrtografico *verificador, QWidget *pai)
    : QDialog(pai), editor_(editor), verificador_(verificador),
      verificacao_(editor->document(), verificador, editor->textCursor().selectionStart()) {
    setWindowTitle(QStringLiteral("Verificar ortografia"));
    auto *grade = new QGridLayout(this);
    grade->addWidget(new QLabel(QStringLiteral("Não encontrada no dicionário:"), this), 0, 0);
    trecho_ = new QLabel(this);
    trecho_->setObjectName(QStringLiteral("trecho"));
    trecho_->setWordWrap(true);
    trecho_->setTextFormat(Qt::RichText);
    trecho_->setMinimumWidth(380);
    trecho_->setFrameShape(QFrame::StyledPanel);
    grade->addWidget(trecho_, 1, 0, 2, 1);
    grade->addWidget(new QLabel(QStringLiteral("Trocar por:"), this), 3, 0);
    trocarPor_ = new QLineEdit(this);
    trocarPor_->setObjectName(QStringLiteral("trocarPor"));
    grade->addWidget(trocarPor_, 4, 0);
    grade->addWidget(new QLabel(QStringLiteral("Sugestões:"), this), 5, 0);
    sugestoes_ = new QListWidget(this);
    sugestoes_->setObjectName(QStringLiteral("sugestoes"));
    grade->addWidget(sugestoes_, 6, 0, 3, 1);
    situacao_ = new QLabel(this);
    situacao_->setObjectName(QStringLiteral("situacao"));
    grade->addWidget(situacao_, 9, 0, 1, 2);

    auto *coluna = new QVBoxLayout;
    const auto botao = [&](const char *texto, const char *nome, auto acao) {
        auto *b = new QPushButton(QString::fromUtf8(texto), this);
        b->setObjectName(QLatin1String(nome));
        // Push buttons in a QDialog are auto-default, so Enter in the replacement field would
        // otherwise click one of them.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        coluna->addWidget(b);
        return b;
    };
    // "Fechar" is kept out of this list, because mostra disables the listed buttons once the check
    // is over.
    botoesDaPalavra_ = {
        botao("Ignorar", "ignorar", [this] { avanca(); }),
        botao("Ignorar todas", "ignorarTodas",
              [this] {
                  verificacao_.ignoraTodas();
                  avanca();
              }),
        botao("Adicionar ao dicionário", "adicionar", [this] { adiciona(); }),
        botao("Trocar", "trocar", [this] { trocaAtual(false); }),
        botao("Trocar todas", "trocarTodas", [this] { trocaAtual(true); }),
    };
    coluna->addStretch();
    botao("Fechar", "fechar", [this] { accept(); });
    grade->addLayout(coluna, 0, 1, 9, 1);

    // Selecting a suggestion copies it to the replacement field, and trocaAtual reads only that
    // field. A double click therefore replaces with the suggestion it made current.
    connect(sugestoes_, &QListWidget::currentTextChanged, trocarPor_, &QLineEdit::setText);
    connect(sugestoes_, &QListWidget::itemDoubleClicked, this, [this] { trocaAtual(false); });
    // Finds and shows the first word, so all the widgets and connections must be in place by now.
    avanca();
}

QString DialogoDeOrtografia::palavraAtual() const {
    return terminou_ ? QString() : verificacao_.palavra();
}

void DialogoDeOrtografia::avanca() {
    terminou_ = !verificacao_.proxima();
    mostra();
}

void DialogoDeOrtografia::mostra() {
    for (QPushButton *b : std::as_const(botoesDaPalavra_))
        b->setEnabled(!terminou_);
    trocarPor_->setEnabled(!terminou_);
    // Clearing the list can empty trocarPor_ through currentTextChanged, so the field is filled
    // only further down.
    sugestoes_->clear();
    if (terminou_) {
        trecho_->clear();
        trocarPor_->clear();
        situacao_->setText(QStringLiteral("A verificação ortográfica foi concluída."));
        // The word buttons were just disabled and one of them may have had the focus. The close
        // button is not kept in a member, so it is found by its object name.
        if (QPushButton *fechar = findChild<QPushButton *>(QStringLiteral("fechar")))
            fechar->setFocus();
        return;
    }
    situacao_->clear();
    const QTextCursor selecao = verificacao_.selecao();
    const QString paragrafo = verificacao_.paragrafo();
    // The selection counts from the start of the document, the paragraph text from its own. With a
    // block at 120 and a selection from 126 to 131, inicio is 6 and tamanho 5.
    const int inicio = selecao.selectionStart() - selecao.block().position();
    const int tamanho = selecao.selectionEnd() - selecao.selectionStart();
    // The plain text is cut first and each piece escaped after, since escaping "<" or "&"
    // lengthens the text and would shift the offsets.
    trecho_->setText(paragrafo.left(inicio).toHtmlEscaped() + QStringLiteral("<b style=\"color:#c00000\">") +
                     paragrafo.mid(inicio, tamanho).toHtmlEscaped() + QStringLiteral("</b>") +
                     paragrafo.mid(inicio + tamanho).toHtmlEscaped());
    const QStringList sugestoes = verificacao_.sugestoes();
    sugestoes_->addItems(sugestoes);
    // Without suggestions the field starts with the word itself, ready to be corrected by hand.
    trocarPor_->setText(sugestoes.value(0, verificacao_.palavra()));
    if (!sugestoes.isEmpty())
        sugestoes_->setCurrentRow(0);
    if (editor_) {
        editor_->setTextCursor(selecao);
        editor_->ensureCursorVisible();
    }
}

void DialogoDeOrtografia::trocaAtual(bool todas) {
    if (terminou_)
        return;
    const QString nova = trocarPor_->text();
    if (todas)
        verificacao_.trocaTodas(nova);
    else
        verificacao_.troca(nova);
    avanca();
}

void DialogoDeOrtografia::adiciona() {
    QString erro;
    if (!verificacao_.adicionaAoDicionario(&erro)) {
        // The message stays, with the same word, until another action moves on and mostra clears
        // it.
        situacao_->setText(erro);
        return;
    }
    avanca();
}

} // namespace Plataforma
