/*
 * Walks a document from a given position to its end, then from its beginning up to that position,
 * stopping at each word the checker rejects. The caller repeats proxima and between calls may act
 * on the word found: troca and trocaTodas edit it, ignoraTodas and adicionaAoDicionario hand it to
 * the checker. posicao_ carries the progress between calls, and both the search and the edits move
 * it past what is done. The document and the checker are held as plain pointers, so both must
 * outlive this object.
 */
#include "Plataforma/Documento/VerificacaoDoDocumento.h"

#include "Plataforma/Documento/VerificadorOrtografico.h"

#include <QTextBlock>
#include <QTextDocument>

namespace Plataforma {

VerificacaoDoDocumento::VerificacaoDoDocumento(QTextDocument *documento, VerificadorOrtografico *verificador,
                                               int inicio)
    : documento_(documento), verificador_(verificador), fimDaVolta_(documento) {
    // characterCount includes the final paragraph mark, so the last valid position is one less; an
    // empty document gives 0.
    posicao_ = std::clamp(inicio, 0, documento->characterCount() - 1);
    fimDaVolta_.setPosition(posicao_);
    // Starting in a word starts at its beginning.
    const QTextBlock bloco = documento->findBlock(posicao_);
    // With a word from 10 to 15, a start at 12 goes back to 10, and so does a start at 15, just
    // past its last letter.
    for (const PalavraNoTexto &p : palavrasParaVerificar(bloco.text()))
        if (bloco.position() + p.inicio < posicao_ && posicao_ <= bloco.position() + p.inicio + p.tamanho)
            posicao_ = bloco.position() + p.inicio;
    fimDaVolta_.setPosition(posicao_);
}

bool VerificacaoDoDocumento::procura() {
    for (;;) {
        // The end of this pass: the document's, or where the check began.
        const int ate = deuAVolta_ ? fimDaVolta_.position() : documento_->characterCount();
        bool trocou = false;
        for (QTextBlock bloco = documento_->findBlock(posicao_);
             bloco.isValid() && bloco.position() < ate && !trocou; bloco = bloco.next()) {
            const QString texto = bloco.text();
            for (const PalavraNoTexto &p : palavrasParaVerificar(texto)) {
                const int inicio = bloco.position() + p.inicio;
                if (inicio < posicao_)
                    continue;
                // On the second pass the starting block may go on past the starting point; its
                // words from there on belong to the first pass.
                if (inicio >= ate)
                    return false;
                const QString palavra = texto.mid(p.inicio, p.tamanho);
                QTextCursor cursor(documento_);
                cursor.setPosition(inicio);
                cursor.setPosition(inicio + p.tamanho, QTextCursor::KeepAnchor);
                // Looked up as written, capitals included, and before the checker is asked.
                if (const auto troca = trocas_.constFind(palavra); troca != trocas_.constEnd()) {
                    cursor.insertText(*troca);
                    posicao_ = cursor.position();
                    trocou = true; // the block changed: look again from here
                    break;
                }
                if (verificador_->correta(palavra))
                    continue;
                palavra_ = palavra;
                selecao_ = cursor;
                posicao_ = inicio + p.tamanho;
                return true;
            }
        }
        if (!trocou)
            return false;
    }
}

bool VerificacaoDoDocumento::proxima() {
    palavra_.clear();
    selecao_ = QTextCursor();
    if (!deuAVolta_) {
        if (procura())
            return true;
        // Stays set, so the check goes round once at most.
        deuAVolta_ = true;
        posicao_ = 0;
    }
    return procura();
}

QString VerificacaoDoDocumento::paragrafo() const {
    return selecao_.isNull() ? QString() : selecao_.block().text();
}

QStringList VerificacaoDoDocumento::sugestoes() const {
    return palavra_.isEmpty() ? QStringList() : verificador_->sugestoes(palavra_);
}

void VerificacaoDoDocumento::ignoraTodas() {
    if (!palavra_.isEmpty())
        verificador_->ignoraSempre(palavra_);
}

bool VerificacaoDoDocumento::adicionaAoDicionario(QString *erro) {
    return palavra_.isEmpty() || verificador_->adicionaAoDicionario(palavra_, erro);
}

void VerificacaoDoDocumento::troca(const QString &nova) {
    if (selecao_.isNull())
        return;
    selecao_.insertText(nova);
    // The search goes on after the new text, so the replacement itself is not checked next.
    posicao_ = selecao_.position();
}

void VerificacaoDoDocumento::trocaTodas(const QString &nova) {
    if (palavra_.isEmpty())
        return;
    // Kept for procura, which applies it to the matches it meets later; this occurrence is
    // replaced at once.
    trocas_.insert(palavra_, nova);
    troca(nova);
}

} // namespace Plataforma
