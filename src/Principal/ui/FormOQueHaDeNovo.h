#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

// "O que há de novo nesta versão?": the history of the program's versions,
// a text file shipped with the program, shown read-only.
class TFormOQueHaDeNovo : public QDialog {
    Q_OBJECT
public:
    // Shows `arquivo` (by default the history in the program's folder); a
    // file that cannot be read leaves the single line "Não foi possível
    // carregar o histórico de atualizações".
    explicit TFormOQueHaDeNovo(QWidget *parent = nullptr, const QString &arquivo = {});

    QPlainTextEdit *reAjuda = nullptr;
    QPushButton *OKButton = nullptr;
};
