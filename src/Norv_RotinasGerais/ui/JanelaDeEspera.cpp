/*
 * Builds the fixed-size waiting window, with its caption, status text and turning globe, and
 * registers a factory that creates it on request. The window shows itself at the end of its
 * constructor, and Define_Status then changes only the text. The globe is a child widget driven by
 * its own timer: each tick advances a phase and asks for a repaint, so it turns only while the
 * event loop runs.
 */
#include "Norv_RotinasGerais/ui/JanelaDeEspera.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimerEvent>

#include <cmath>

namespace {

QFont fonte(const QString &familia, int pontos, bool negrito = false) {
    QFont f(familia, pontos);
    f.setBold(negrito);
    return f;
}

} // namespace

JanelaDeEspera::JanelaDeEspera(const Aparencia_da_Janela_de_Espera &aparencia)
    : QWidget(nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint) {
    setObjectName(aparencia.nome);
    setWindowTitle(QStringLiteral("Solvan"));
    // The factory hands the window out in a unique_ptr, so Qt must not delete it on closing as
    // well.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setCursor(Qt::WaitCursor);
    const int altura = aparencia.detalhada ? 210 : 173;
    setFixedSize(284, altura);

    auto *aguarde = new QLabel(QStringLiteral("Aguarde..."), this);
    aguarde->setObjectName(QStringLiteral("Aguarde"));
    aguarde->setFont(fonte(QStringLiteral("Arial"), 16));
    aguarde->setStyleSheet(QStringLiteral("color: blue"));
    aguarde->setAlignment(Qt::AlignCenter);
    aguarde->setGeometry(8, 16, 262, 25);

    status_ = new QLabel(aparencia.status, this);
    status_->setObjectName(QStringLiteral("Status"));
    status_->setFont(aparencia.detalhada ? fonte(QStringLiteral("Arial Narrow"), 7)
                                         : fonte(QStringLiteral("Arial"), 10, true));
    status_->setStyleSheet(QStringLiteral("color: navy"));
    status_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    status_->setWordWrap(true);
    status_->setGeometry(8, 63, 262, aparencia.alturaDoStatus);

    auto *globo = new GloboAnimado(this);
    globo->setGeometry(112, aparencia.detalhada ? 110 : 88, 48, 45);

    // Both centres are subtracted to get the top left corner: an available area of 1920 x 1040 at
    // the origin and a 284 x 173 window give (959,519) - (141,86) = (818,433).
    if (const QScreen *tela = QGuiApplication::primaryScreen())
        move(tela->availableGeometry().center() - rect().center());
    show();
}

void JanelaDeEspera::Define_Status(const QString &texto) {
    status_->setText(texto);
}

QString JanelaDeEspera::status() const {
    return status_->text();
}

GloboAnimado::GloboAnimado(QWidget *pai) : QWidget(pai) {
    setObjectName(QStringLiteral("GLOBE"));
}

void GloboAnimado::showEvent(QShowEvent *evento) {
    QWidget::showEvent(evento);
    // The timer runs only while the globe is visible; hideEvent stops it.
    relogio_.start(80, this);
}

void GloboAnimado::hideEvent(QHideEvent *evento) {
    QWidget::hideEvent(evento);
    relogio_.stop();
}

void GloboAnimado::timerEvent(QTimerEvent *evento) {
    if (evento->timerId() != relogio_.timerId()) {
        QWidget::timerEvent(evento);
        return;
    }
    // 24 phases of 7.5 degrees make 180, after which the meridians look the same, so the wrap to 0
    // shows no jump.
    fase_ = (fase_ + 1) % 24;
    update();
}

void GloboAnimado::paintEvent(QPaintEvent *) {
    QPainter pintor(this);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The 1.5 margin keeps the outline inside the widget: 48 x 45 gives a radius of 21.
    const qreal raio = std::min(width(), height()) / 2.0 - 1.5;
    const QPointF centro(width() / 2.0, height() / 2.0);
    QPainterPath contorno;
    contorno.addEllipse(centro, raio, raio);
    pintor.fillPath(contorno, QColor(0x4F, 0x8F, 0xDF));
    pintor.setClipPath(contorno);
    pintor.setPen(QPen(QColor(0xE8, 0xF0, 0xFF), 1));
    // Parallels stay; meridians slide sideways as the globe turns.
    for (int i = -2; i <= 2; ++i) {
        const qreal y = centro.y() + i * raio / 3.0;
        // Half the chord at that height: with radius 21 and i = 2 the offset is 14, giving about
        // 15.7. The max keeps rounding from passing a negative number to sqrt.
        const qreal meiaLargura = std::sqrt(std::max(0.0, raio * raio - (y - centro.y()) * (y - centro.y())));
        pintor.drawLine(QPointF(centro.x() - meiaLargura, y), QPointF(centro.x() + meiaLargura, y));
    }
    constexpr double Pi = 3.14159265358979323846;
    for (int m = 0; m < 6; ++m) {
        const double angulo = (m * 30 + fase_ * 7.5) * Pi / 180.0;
        // A meridian seen from the side is an ellipse narrowed by the cosine: full width at 0
        // degrees, half at 60, a line at 90. Beyond 90 the cosine is negative, hence the abs
        // below.
        const qreal largura = raio * std::cos(angulo);
        pintor.drawEllipse(centro, std::abs(largura), raio);
    }
    // Clipping ends first, or the outer half of the outline would be cut off.
    pintor.setClipping(false);
    pintor.setPen(QPen(QColor(0x1F, 0x3F, 0x8F), 1.5));
    pintor.drawEllipse(centro, raio, raio);
}

void Instala_Janela_de_Espera_de_Acesso_Remoto() {
    Define_Janela_de_Espera_de_Acesso_Remoto([](const Aparencia_da_Janela_de_Espera &aparencia) {
        return std::make_unique<JanelaDeEspera>(aparencia);
    });
}
