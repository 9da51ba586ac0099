/*
 * Builds a status bar with three icon buttons, a notice label and a progress bar supplied by the
 * caller, and passes mouse clicks on to callbacks. The icons are painted at run time on a small
 * canvas. The owner sets the two callbacks after construction; while one is empty its click does
 * nothing more than the base class does. Both callbacks run through Protegido.
 */
#include "Janela_Principal/BarraDeStatus.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QToolButton>

namespace {

constexpr int LadoDoBotao = 20;
// Holds exactly three buttons of 20 pixels side by side; another button or a new button size needs
// this width changed too.
constexpr int LarguraDoPainelDeBotoes = 60;
constexpr int LarguraDoPainelDoAviso = 575;
constexpr int LarguraDoPainelDeProgresso = 50;

enum class Figura { Tutorial, Mensagem, Atualizacoes };

// The buttons' small pictures, drawn rather than shipped: sharp at any
// scale of the screen.
QIcon figura(Figura qual) {
    // The coordinates of the figures below assume this 32-pixel canvas; the buttons show the
    // result at 16.
    constexpr int lado = 32;
    QPixmap imagem(lado, lado);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    const QColor azul(0x1f, 0x5f, 0xa8);
    switch (qual) {
    case Figura::Tutorial: {
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(azul);
        pintor.drawEllipse(QRectF(2, 2, 28, 28));
        QFont fonte = pintor.font();
        fonte.setBold(true);
        // A size in pixels, not points, keeps the mark in proportion to the circle whatever the
        // screen's resolution.
        fonte.setPixelSize(22);
        pintor.setFont(fonte);
        pintor.setPen(Qt::white);
        pintor.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Figura::Mensagem: {
        pintor.setPen(QPen(azul, 2.5));
        pintor.setBrush(QColor(0xfd, 0xf6, 0xd8));
        const QRectF envelope(3, 7, 26, 18);
        pintor.drawRect(envelope);
        QPainterPath aba;
        aba.moveTo(envelope.topLeft());
        // The flap's tip falls at (16, 17), just below the middle of the envelope, which spans 7
        // to 25 in height.
        aba.lineTo(envelope.center().x(), envelope.top() + 10);
        aba.lineTo(envelope.topRight());
        pintor.setBrush(Qt::NoBrush);
        pintor.drawPath(aba);
        break;
    }
    case Figura::Atualizacoes: {
        const QColor verde(0x1e, 0x8a, 0x3c);
        pintor.setPen(QPen(verde, 4, Qt::SolidLine, Qt::RoundCap));
        // Angles are in sixteenths of a degree, counterclockwise from three o'clock. The arc runs
        // from 60 to 340 degrees and leaves an 80-degree gap on the right; the arrowhead below
        // covers its 60-degree end.
        pintor.drawArc(QRectF(5, 5, 22, 22), 60 * 16, 280 * 16);
        QPainterPath ponta;
        ponta.moveTo(20, 1);
        ponta.lineTo(29, 9);
        ponta.lineTo(18, 12);
        ponta.closeSubpath();
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(verde);
        pintor.drawPath(ponta);
        break;
    }
    }
    return QIcon(imagem);
}

QToolButton *botao(QWidget *painel, const char *nome, const QString &dica, Figura qual, int esquerda) {
    auto *b = new QToolButton(painel);
    b->setObjectName(QString::fromLatin1(nome));
    b->setToolTip(dica);
    b->setAutoRaise(true);
    b->setIcon(figura(qual));
    b->setIconSize(QSize(16, 16));
    // The buttons' panel has no layout, so each button is placed by its left offset: 0, 20 and 40.
    b->setGeometry(esquerda, 0, LadoDoBotao, LadoDoBotao);
    return b;
}

} // namespace

BarraDeStatus::BarraDeStatus(QProgressBar *progresso, QWidget *parent) : QStatusBar(parent) {
    setObjectName(QStringLiteral("StatusBar1"));
    setSizeGripEnabled(false);

    auto *botoes = new QWidget(this);
    botoes->setObjectName(QStringLiteral("PainelDeBotoes"));
    botoes->setFixedSize(LarguraDoPainelDeBotoes, LadoDoBotao);
    btnAbreTutorial = botao(botoes, "btnAbreTutorial", QStringLiteral("Aprenda a usar e configurar o Solvan"),
                            Figura::Tutorial, 0);
    btnEnviaMensagem =
        botao(botoes, "btnEnviaMensagem", QStringLiteral("Enviar mensagem"), Figura::Mensagem, LadoDoBotao);
    btnProcurarAtualizacoes =
        botao(botoes, "btnProcurarAtualizacoes", QStringLiteral("Procurar atualizações"),
              Figura::Atualizacoes, 2 * LadoDoBotao);
    addWidget(botoes);

    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAvisoDaStatusBar"));
    lblAviso->setMinimumWidth(LarguraDoPainelDoAviso);
    lblAviso->setContentsMargins(1, 0, 0, 0);
    // The stretch gives the notice the bar's spare width beyond its minimum.
    addWidget(lblAviso, 1);

    // The pointer is used without a check, so the caller must pass a real progress bar; from here
    // on the status bar is its parent and deletes it.
    progresso->setParent(this);
    progresso->setFixedWidth(LarguraDoPainelDeProgresso - 15);
    addPermanentWidget(progresso);
}

void BarraDeStatus::defineAviso(const QString &texto, bool destacado) {
    // Font and palette start from the bar's own, not the label's, so a plain notice after a
    // highlighted one loses the bold and the red.
    QFont fonte = font();
    fonte.setBold(destacado);
    lblAviso->setFont(fonte);
    QPalette cores = palette();
    cores.setColor(QPalette::WindowText, destacado ? QColor(Qt::red) : palette().color(QPalette::ButtonText));
    lblAviso->setPalette(cores);
    lblAviso->setText(texto);
}

void BarraDeStatus::mouseReleaseEvent(QMouseEvent *evento) {
    QStatusBar::mouseReleaseEvent(evento);
    // The release goes to the widget that took the press even if the pointer has since left it;
    // the rectangle test drops a click dragged off the bar.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && aoClicar)
        Protegido(aoClicar);
}

void BarraDeStatus::mouseDoubleClickEvent(QMouseEvent *evento) {
    // Qt sends press, release, double-click, release, so a left double-click on the bar also runs
    // aoClicar, once before this handler and once after it.
    QStatusBar::mouseDoubleClickEvent(evento);
    if (evento->button() == Qt::LeftButton && aoClicarDuasVezes) {
        // Copied by value so that the closure does not refer to the event.
        const Qt::KeyboardModifiers teclas = evento->modifiers();
        Protegido([this, teclas] { aoClicarDuasVezes(teclas); });
    }
}
