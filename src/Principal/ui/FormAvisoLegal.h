#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The legal notice every start shows (outside plug-in mode): the user
// accepts it ("Concordo", result 6) or the program ends (anything else).
// Borderless, 594 x 274, always on top. In the test mode it accepts itself
// about one second after it shows.
class TFormAvisoLegal : public QDialog {
    Q_OBJECT
public:
    explicit TFormAvisoLegal(QWidget *parent = nullptr);

    QWidget *Panel1 = nullptr;
    QLabel *lblTitulo = nullptr;
    QLabel *Image1 = nullptr;
    QPushButton *btnConcordo = nullptr;
    QPushButton *btnDiscordo = nullptr;

protected:
    void showEvent(QShowEvent *evento) override;
};

// The notice itself, in the program's words.
extern const QString Texto_do_Aviso_Legal;
