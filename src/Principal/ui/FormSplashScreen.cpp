/*
 * Builds the splash window from absolutely placed children over a painted background and fades it
 * by stepping the opacity of the whole window. The constructor makes all the children; FadeIn then
 * places and shows the window. A left click goes through FormClick to Oculta, which runs FadeOut,
 * hides the window and calls aoOcultar. Both fades run on the calling thread and return only when
 * finished; between sleeps they let the window paint but hold user input back.
 */
#include "Principal/ui/FormSplashScreen.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"
#include "Principal/ui/AjudaDoPrograma.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QRadialGradient>
#include <QScreen>
#include <QThread>

#include <cmath>

namespace {

// The picture is drawn at 510 x 285, two pixels less each way, and placed at (1, 1), so one pixel
// of the grey panel remains as a frame on each side.
constexpr int Largura = 512;
constexpr int Altura = 287;
// Tied to the factor 5.1 in both fades: 50 * 5.1 = 255, full opacity. With 40 steps and the same
// factor, FadeIn would stop at 204.
constexpr int PassosDoFade = 50;
const QColor AzulCeu(0x87, 0xce, 0xeb);

// The picture behind the texts ("FundoZA"), drawn rather than shipped: a
// deep blue field and, on the left, the rings of a stylised breast
// examination target in the pink of the breast-cancer awareness ribbon.
QPixmap fundoZA() {
    // A new pixmap has undefined contents, so the gradient fill below has to cover all of it.
    QPixmap imagem(Largura - 2, Altura - 2);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fundo(0, 0, imagem.width(), imagem.height());
    fundo.setColorAt(0, QColor(0x0b, 0x25, 0x45));
    fundo.setColorAt(1, QColor(0x12, 0x4e, 0x5a));
    pintor.fillRect(imagem.rect(), fundo);

    const QPointF centro(80, 150);
    // The glow reaches alpha 0 at radius 150, the radius of the ellipse it fills, so no edge shows
    // where it ends.
    QRadialGradient brilho(centro, 150);
    brilho.setColorAt(0, QColor(255, 160, 190, 90));
    brilho.setColorAt(1, QColor(255, 160, 190, 0));
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(brilho);
    pintor.drawEllipse(centro, 150, 150);
    // Radii 120, 90, 60 and 30 get alpha 40, 70, 100 and 130: the rings grow brighter towards the
    // centre. They have no brush, or each would be filled with the glow's gradient again.
    for (int raio = 120; raio >= 30; raio -= 30) {
        pintor.setPen(QPen(QColor(255, 255, 255, 40 + (120 - raio)), 2));
        pintor.setBrush(Qt::NoBrush);
        pintor.drawEllipse(centro, raio, raio);
    }
    // Without this the centre dot would be outlined with the pen of the last ring.
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xf0, 0x6f, 0x93));
    pintor.drawEllipse(centro, 14, 14);

    // A thin vertical rule between the target and the texts, which start at x = 166 or further
    // right.
    pintor.setPen(QPen(QColor(0x87, 0xce, 0xeb, 110), 2));
    pintor.drawLine(QPointF(155, 28), QPointF(155, 258));
    return imagem;
}

// The large title: a gradient from teal to sky blue over a dark shadow.
class TituloComSombra : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Replaces the label's own painting altogether, so its alignment and palette colour have no
    // effect here; only its font and text count.
    void paintEvent(QPaintEvent *) override {
        QPainter pintor(this);
        pintor.setRenderHint(QPainter::Antialiasing);
        QPainterPath caminho;
        const QFontMetrics medidas(font());
        // addText takes the baseline as y; the font's ascent puts the top of the letters at the
        // top of the widget.
        caminho.addText(0, medidas.ascent(), font(), text());
        // The shadow is painted first, two pixels right and down, so that the title covers it; the
        // painter is then moved back.
        pintor.translate(2, 2);
        pintor.fillPath(caminho, QColor(0, 0, 0, 150));
        pintor.translate(-2, -2);
        // Spans the width of the text rather than of the widget, so a short title also runs
        // through the whole range of colours.
        QLinearGradient cores(0, 0, medidas.horizontalAdvance(text()), 0);
        cores.setColorAt(0, QColor(0x00, 0x80, 0x80));
        cores.setColorAt(1, AzulCeu);
        pintor.fillPath(caminho, cores);
    }
};

// A text that closes nothing: it opens the history of the versions.
class LinkDeNovidades : public QLabel {
public:
    using QLabel::QLabel;

protected:
    // Accepts the press and does not pass it on; otherwise it would travel up to the splash window
    // and count as a click that closes it.
    void mousePressEvent(QMouseEvent *evento) override {
        evento->accept();
        Protegido([this] { Oquehdenovo1Click(window()); });
    }
};

// Sets up a label made without a parent and returns it, so that creation and setup fit in one
// expression. `pai` becomes its owner. The font size is in pixels, like the fixed rectangles, so
// that both keep the same proportion at other font resolutions.
QLabel *rotulo(QLabel *r, QWidget *pai, const char *nome, const QString &texto, const QColor &cor, int pixels,
               bool negrito, const QRect &lugar) {
    r->setParent(pai);
    r->setObjectName(QString::fromLatin1(nome));
    r->setText(texto);
    QFont fonte = r->font();
    fonte.setPixelSize(pixels);
    fonte.setBold(negrito);
    r->setFont(fonte);
    QPalette cores = r->palette();
    cores.setColor(QPalette::WindowText, cor);
    r->setPalette(cores);
    r->setGeometry(lugar);
    return r;
}

// Waits until `passo` milliseconds have gone by since `relogio` was last
// restarted; the window paints meanwhile.
void completaOPasso(QElapsedTimer &relogio, int passo) {
    // Painting counts towards the step: with a step of 15 ms, painting that takes 6 leaves 9 to
    // sleep, and painting that takes 20 leaves none. Clicks stay queued until after the fade, so
    // none can start another fade inside this one.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    const qint64 falta = passo - relogio.elapsed();
    if (falta > 0)
        QThread::msleep(static_cast<unsigned long>(falta));
    // Restarted after the sleep, so a step that ran over is not made up by shortening the next.
    relogio.restart();
}

} // namespace

TFormSplashScreen::TFormSplashScreen(QWidget *parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("FormSplashScreen"));
    setFixedSize(Largura, Altura);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(rect());
    // A child widget fills its own background only when told to; without this the grey frame would
    // not appear.
    Panel1->setAutoFillBackground(true);
    QPalette cinza = Panel1->palette();
    cinza.setColor(QPalette::Window, QColor(0x80, 0x80, 0x80));
    Panel1->setPalette(cinza);

    // Made before the other children of the panel, so it lies beneath them.
    imgFundo = new QLabel(Panel1);
    imgFundo->setObjectName(QStringLiteral("imgFundo"));
    imgFundo->setGeometry(1, 1, Largura - 2, Altura - 2);
    imgFundo->setPixmap(fundoZA());

    const QString familia = QStringLiteral("Tahoma");
    lblTitulo = rotulo(new TituloComSombra, Panel1, "lblTitulo", QString(), AzulCeu, 40, true,
                       QRect(166, 34, 330, 50));
    // rotulo sets only size and weight. Changing the family on a copy of the label's font keeps
    // the 40 pixels and the bold.
    QFont titulo = lblTitulo->font();
    titulo.setFamily(familia);
    lblTitulo->setFont(titulo);
    lblVersao =
        rotulo(new QLabel, Panel1, "lblVersao", QString(), Qt::white, 11, false, QRect(168, 88, 320, 16));
    lblModalidade =
        rotulo(new QLabel, Panel1, "lblModalidade", QString(), Qt::white, 14, true, QRect(168, 118, 320, 20));
    lblAvisoLegal = rotulo(
        new QLabel, Panel1, "lblAvisoLegal",
        QStringLiteral("Este software não tem o objetivo e nem a capacidade de substituir um profissional "
                       "médico na elaboração de laudos  radiológicos, portanto cabe exclusivamente ao  "
                       "médico a responsabilidade pelo conteúdo do laudo assinado."),
        Qt::white, 10, false, QRect(166, 160, 323, 56));
    lblAvisoLegal->setWordWrap(true);
    lblStatus =
        rotulo(new QLabel, Panel1, "lblStatus", QString(), Qt::white, 11, false, QRect(166, 224, 315, 18));
    lblCliqueParaFechar = rotulo(new QLabel, Panel1, "lblCliqueParaFechar",
                                 QStringLiteral("Clique em qualquer ponto para fechar esta janela"),
                                 QColor(0xc0, 0xc0, 0xc0), 11, false, QRect(166, 246, 330, 18));
    // Has the same place as lblStatus and starts hidden; only one of the two can be shown there
    // without overlapping.
    lblListaDeNovidades = rotulo(new LinkDeNovidades, Panel1, "lblListaDeNovidades",
                                 QStringLiteral("O que há de novo nesta versão?"), AzulCeu, 11, false,
                                 QRect(166, 224, 220, 18));
    QFont sublinhado = lblListaDeNovidades->font();
    sublinhado.setUnderline(true);
    lblListaDeNovidades->setFont(sublinhado);
    lblListaDeNovidades->setCursor(Qt::PointingHandCursor);
    // Comes after the text and font are set. It shrinks the label to its text, so a click beside
    // the words reaches the splash window instead of opening the history.
    lblListaDeNovidades->adjustSize();
    lblListaDeNovidades->setVisible(false);

    // Lies over lblCliqueParaFechar and is made after it, so it covers that text while it is
    // visible.
    ProgressBar1 = new QProgressBar(Panel1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setGeometry(166, 246, 315, 17);
    ProgressBar1->setTextVisible(false);
    // FormClick compares the value with exactly 100, so another maximum here needs the same change
    // there.
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setStyleSheet(QStringLiteral(
        "QProgressBar { border: 1px solid #5a7fa0; background: #0d2c48; }"
        "QProgressBar::chunk { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #87ceeb, stop:1 "
        "#000080); }"));
}

void TFormSplashScreen::defineOpacidade(int alfa) {
    // Needs the floating-point divisor: 155 gives about 0.61, while whole-number division would
    // give 0.
    setWindowOpacity(alfa / 255.0);
}

void TFormSplashScreen::FadeIn(const QWidget *centro) {
    QRect lugar(QPoint(), size());
    // frameGeometry() is in screen coordinates only for a top-level window, so `centro` should be
    // one. With neither `centro` nor a screen, the window goes to (0, 0).
    if (centro)
        lugar.moveCenter(centro->frameGeometry().center());
    else if (QScreen *tela = QGuiApplication::primaryScreen())
        lugar.moveCenter(tela->availableGeometry().center());
    move(lugar.topLeft());
    // Set before show(), or the window would flash at full opacity before fading in.
    defineOpacidade(0);
    show();
    raise();
    // Lets the window appear before the clock starts, so that this time is not taken from the
    // first step.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QElapsedTimer relogio;
    relogio.start();
    for (int i = 1; i <= PassosDoFade; ++i) {
        // Goes from 5 at the first step to 255 at the last; rounding keeps a product just under
        // 255 from ending at 254. At 15 ms a step, the fade takes at least 750 ms.
        defineOpacidade(static_cast<int>(std::lround(i * 5.1)));
        completaOPasso(relogio, passoDoFadeIn);
    }
}

void TFormSplashScreen::FadeOut() {
    defineOpacidade(155);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    QElapsedTimer relogio;
    relogio.start();
    // The last step leaves an opacity of 5, not 0, and the window still counts as visible; the
    // hide() in Oculta takes it off the screen.
    for (int n = PassosDoFade; n >= 1; --n) {
        defineOpacidade(static_cast<int>(std::lround(n * 5.1)));
        completaOPasso(relogio, passoDoFadeOut);
    }
}

void TFormSplashScreen::Oculta() {
    // A call while the window is hidden does nothing, so aoOcultar runs only when a window that
    // was showing has gone.
    if (!isVisible())
        return;
    FadeOut();
    // Hidden before the callback, so that a window opened by aoOcultar does not end up beneath
    // this one, which stays on top.
    hide();
    if (aoOcultar)
        aoOcultar();
}

void TFormSplashScreen::FormClick() {
    if (ProgressBar1->value() == 100)
        Oculta();
}

// Plain labels and the panel ignore mouse presses, so a press on them travels up to this handler.
void TFormSplashScreen::mousePressEvent(QMouseEvent *evento) {
    QWidget::mousePressEvent(evento);
    if (evento->button() == Qt::LeftButton)
        Protegido([this] { FormClick(); });
}
