#pragma once

#include <QDialog>
#include <QPixmap>

#include <functional>

class QPushButton;

// "Aprenda a usar o Solvan em 1 minuto": the tutorial's pictures, one at a
// time, with a button back and a button on (a click on the picture goes on
// too). The picture number is kept for the whole run
// (Indice_da_Imagem_do_Tutorial): the window opens on its first picture and
// the next step goes on from the number reached before.
class TFormTutorialSlideshow : public QDialog {
    Q_OBJECT
public:
    // `imagem` gives the file of picture n (by default the program's own,
    // Imagem_do_Tutorial).
    explicit TFormTutorialSlideshow(QWidget *parent = nullptr, std::function<QString(int)> imagem = {});

    // One picture on or back; the picture of the new number replaces the one
    // shown when its file can be read, else the one shown stays.
    void Avanca_Imagem();
    void Retrocede_Imagem();

    const QPixmap &imagemExibida() const { return imagem_; }

    QWidget *Image1 = nullptr;
    QPushButton *btnRetroceder = nullptr;
    QPushButton *btnAvancar = nullptr;
    QPushButton *btnFecharTutorial = nullptr;

private:
    void exibe();

    std::function<QString(int)> arquivo_;
    QPixmap imagem_;
};
