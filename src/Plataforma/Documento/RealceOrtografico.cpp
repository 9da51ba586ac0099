#include "Plataforma/Documento/RealceOrtografico.h"

#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Plataforma {

namespace {
// An insertion this long is typing (a key, a dead key's pair, an input
// method's word), not pasting or loading.
constexpr int DigitacaoMaxima = 3;
} // namespace

RealceOrtografico::RealceOrtografico(QTextDocument *documento, VerificadorOrtografico *verificador)
    : QSyntaxHighlighter(static_cast<QObject *>(nullptr)), verificador_(verificador) {
    // Connected before the highlighter's own handler, so the block is
    // highlighted knowing where the typing is.
    edicoes_ = connect(documento, &QTextDocument::contentsChange, this, &RealceOrtografico::notaEdicao);
    setParent(documento);
    setDocument(documento);
    if (verificador)
        connect(verificador, &VerificadorOrtografico::dicionarioMudou, this,
                &QSyntaxHighlighter::rehighlight);
}

RealceOrtografico::~RealceOrtografico() {
    // Leaving the document changes it (the underlines go) while this part
    // of the object is already gone.
    disconnect(edicoes_);
}

QTextCharFormat RealceOrtografico::formatoDeErro() {
    QTextCharFormat formato;
    formato.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    formato.setUnderlineColor(QColor(220, 0, 0));
    return formato;
}

void RealceOrtografico::defineAtivo(bool ativo) {
    if (ativo == ativo_)
        return;
    ativo_ = ativo;
    rehighlight();
}

void RealceOrtografico::notaEdicao(int posicao, int removidos, int inseridos) {
    // Format changes report as many characters removed as inserted.
    if (inseridos > 0 && inseridos <= DigitacaoMaxima && inseridos != removidos)
        digitacao_ = posicao + inseridos;
    else if (inseridos != removidos)
        digitacao_ = -1;
}

void RealceOrtografico::cursorEm(int posicao) {
    if (digitacao_ < 0 || posicao == digitacao_)
        return;
    const int anterior = digitacao_;
    digitacao_ = -1;
    reveBlocoDe(anterior);
}

void RealceOrtografico::reveBlocoDe(int posicao) {
    if (!document())
        return;
    const QTextBlock bloco = document()->findBlock(std::max(0, posicao - 1));
    if (bloco.isValid())
        rehighlightBlock(bloco);
}

void RealceOrtografico::highlightBlock(const QString &texto) {
    if (!ativo_ || !verificador_ || !verificador_->estaCarregado())
        return;
    const int inicioDoBloco = currentBlock().position();
    const QTextCharFormat erro = formatoDeErro();
    for (const PalavraNoTexto &p : palavrasParaVerificar(texto)) {
        const int inicio = inicioDoBloco + p.inicio;
        if (digitacao_ >= inicio && digitacao_ <= inicio + p.tamanho)
            continue; // still being typed
        if (!verificador_->correta(texto.mid(p.inicio, p.tamanho)))
            setFormat(p.inicio, p.tamanho, erro);
    }
}

} // namespace Plataforma
