#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QProgressBar;

// The splash screen: the product's picture, title, version and edition
// while the program starts, and later the about box. Borderless, 512 x 287,
// always on top. A click on it (picture or any of its texts) closes it, but
// only once its progress bar stands at 100. Each time it goes away it fades
// out and then runs `aoOcultar` (the main window's after-splash tasks).
class TFormSplashScreen : public QWidget {
    Q_OBJECT
public:
    explicit TFormSplashScreen(QWidget *parent = nullptr);

    // Shows the window over `centro` (the main window; the screen when
    // null) fading in from transparent in 50 steps of at least 15 ms.
    void FadeIn(const QWidget *centro = nullptr);
    // Fades out in 50 steps of at least 5 ms, starting at opacity 155.
    void FadeOut();
    // Closes it (fade-out, then `aoOcultar`) when it shows; nothing else.
    void Oculta();
    // A click on it: closes it when the progress bar stands at 100.
    void FormClick();

    QWidget *Panel1 = nullptr;
    QLabel *imgFundo = nullptr;
    QLabel *lblTitulo = nullptr;
    QLabel *lblVersao = nullptr;
    QLabel *lblModalidade = nullptr;
    QLabel *lblStatus = nullptr;
    QLabel *lblAvisoLegal = nullptr;
    QLabel *lblCliqueParaFechar = nullptr;
    QLabel *lblListaDeNovidades = nullptr;
    QProgressBar *ProgressBar1 = nullptr;

    std::function<void()> aoOcultar;

    // The shortest step of each fade, in milliseconds.
    int passoDoFadeIn = 15;
    int passoDoFadeOut = 5;

protected:
    // Sets the window's opacity, 0 to 255.
    virtual void defineOpacidade(int alfa);
    void mousePressEvent(QMouseEvent *evento) override;
};
