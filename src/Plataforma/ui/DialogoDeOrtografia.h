#pragma once

#include "Plataforma/Documento/VerificacaoDoDocumento.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

// "Verificar ortografia": the whole document, word by word, from the
// editor's cursor to the end and round to where it began. Each misspelt
// word is selected in the editor and shown in its paragraph, with the
// suggestions; the user ignores it (once or always), adds it to the
// dictionary or replaces it (here or everywhere). The end is told in the
// dialog itself.
namespace Plataforma {

class VerificadorOrtografico;

class DialogoDeOrtografia : public QDialog {
    Q_OBJECT
public:
    DialogoDeOrtografia(QTextEdit *editor, VerificadorOrtografico *verificador, QWidget *pai = nullptr);

    // The word being shown (empty once the check is over).
    QString palavraAtual() const;
    bool terminou() const { return terminou_; }

private:
    void avanca();
    void mostra();
    void trocaAtual(bool todas);
    void adiciona();

    QPointer<QTextEdit> editor_;
    VerificadorOrtografico *verificador_;
    VerificacaoDoDocumento verificacao_;
    bool terminou_ = false;
    QLabel *trecho_ = nullptr;
    QLineEdit *trocarPor_ = nullptr;
    QListWidget *sugestoes_ = nullptr;
    QLabel *situacao_ = nullptr;
    QList<QPushButton *> botoesDaPalavra_;
};

} // namespace Plataforma
