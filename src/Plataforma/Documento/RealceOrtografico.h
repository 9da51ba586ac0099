#pragma once

#include <QPointer>
#include <QSyntaxHighlighter>
#include <QTextCharFormat>

class QTextDocument;

// Underlines the misspelt words of a document while it is edited. The word
// being typed is left alone until the user leaves it (types a blank or a
// punctuation mark, or moves the cursor away), so nothing flashes red in
// the middle of a word. The underline is a layout format: it is never part
// of the document, its RTF, DOCX, PDF or clipboard copies.
namespace Plataforma {

class VerificadorOrtografico;

class RealceOrtografico : public QSyntaxHighlighter {
    Q_OBJECT
public:
    RealceOrtografico(QTextDocument *documento, VerificadorOrtografico *verificador);
    ~RealceOrtografico() override;

    // Off: nothing is underlined (and nothing is checked).
    void defineAtivo(bool ativo);
    bool ativo() const { return ativo_; }

    // The editor's cursor position, each time it moves: typing goes on at
    // the position that follows an insertion; anywhere else the word typed
    // last is checked.
    void cursorEm(int posicao);

    static QTextCharFormat formatoDeErro();

protected:
    void highlightBlock(const QString &texto) override;

private:
    void notaEdicao(int posicao, int removidos, int inseridos);
    void reveBlocoDe(int posicao);

    QPointer<VerificadorOrtografico> verificador_;
    bool ativo_ = true;
    int digitacao_ = -1; // where the text was last typed into, or -1
    QMetaObject::Connection edicoes_;
};

} // namespace Plataforma
