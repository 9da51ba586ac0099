#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QTextCursor>

class QTextDocument;

// Checking a whole document word by word, as the spelling dialog does it:
// from a starting position to the end, then from the beginning up to it.
// Every replacement is an edit of the document (one undo step each).
namespace Plataforma {

class VerificadorOrtografico;

class VerificacaoDoDocumento {
public:
    VerificacaoDoDocumento(QTextDocument *documento, VerificadorOrtografico *verificador, int inicio = 0);

    // Goes to the next misspelt word; false when the whole document was
    // gone through. Words replaced with "trocaTodas" are replaced on the
    // way.
    bool proxima();

    // The word found and where it is (a selection of the document).
    QString palavra() const { return palavra_; }
    QTextCursor selecao() const { return selecao_; }
    // The found word's paragraph, as plain text.
    QString paragrafo() const;
    QStringList sugestoes() const;

    void ignoraTodas();
    bool adicionaAoDicionario(QString *erro = nullptr);
    void troca(const QString &nova);
    // Replaces this one and every later occurrence of the same word.
    void trocaTodas(const QString &nova);

private:
    bool procura();

    QTextDocument *documento_;
    VerificadorOrtografico *verificador_;
    QTextCursor fimDaVolta_; // where the check started (moves with edits)
    int posicao_ = 0;
    bool deuAVolta_ = false;
    QString palavra_;
    QTextCursor selecao_;
    QHash<QString, QString> trocas_;
};

} // namespace Plataforma
