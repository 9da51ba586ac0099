/*
 * Draws a label's plain text with its own line breaking in place of QLabel's. One layout routine,
 * dispoe, serves both measuring and painting, so the height reserved for a width is the height the
 * painted lines take. sizeHint picks a width and asks heightForWidth for the matching height; the
 * layout then calls heightForWidth again for the width it really grants.
 */
#include "Principal/ui/RotuloQuebravel.h"

#include <QPainter>
#include <QRegularExpression>
#include <QTextLayout>

#include <cmath>

namespace {

// The widest the label asks to be: a long text asks for lines of this many
// average characters, and wraps below that.
constexpr int CaracteresPorLinhaPreferidos = 120;
// The narrowest it may be made.
constexpr int CaracteresPorLinhaMinimos = 10;

} // namespace

RotuloQuebravel::RotuloQuebravel(QWidget *parent) : QLabel(parent) {
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this flag in the policy, layouts would not ask for a height that depends on the
    // width.
    politica.setHeightForWidth(true);
    setSizePolicy(politica);
}

qreal RotuloQuebravel::dispoe(QTextLayout &layout, qreal largura) const {
    QTextOption opcao(Qt::AlignLeft);
    opcao.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(opcao);
    layout.setFont(font());
    // Line breaks of any system end the line.
    QString texto = text();
    // The pair goes first: replaced singly, "\r\n" would become two breaks and leave an empty
    // line. QTextLayout breaks at the line separator character, not at "\n".
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(u'\r', u'\n');
    texto.replace(u'\n', QChar::LineSeparator);
    layout.setText(texto);
    layout.beginLayout();
    qreal altura = 0;
    for (QTextLine linha = layout.createLine(); linha.isValid(); linha = layout.createLine()) {
        // Margins wider than the label would give a negative width, hence the floor of 1 pixel.
        // Each line starts where the heights before it end.
        linha.setLineWidth(std::max<qreal>(1, largura));
        linha.setPosition(QPointF(0, altura));
        altura += linha.height();
    }
    layout.endLayout();
    return altura;
}

int RotuloQuebravel::heightForWidth(int largura) const {
    const QMargins margens = contentsMargins();
    QTextLayout layout;
    const qreal altura = dispoe(layout, largura - margens.left() - margens.right());
    // Rounded up so that a fraction of a pixel does not cut the last line, and never below one
    // line of the font, even for an empty text.
    return int(std::ceil(std::max<qreal>(altura, fontMetrics().height()))) + margens.top() + margens.bottom();
}

QSize RotuloQuebravel::sizeHint() const {
    const QMargins margens = contentsMargins();
    int natural = 0;
    for (const QString &linha : text().split(QRegularExpression(QStringLiteral("\r\n|\r|\n"))))
        natural = std::max(natural, fontMetrics().horizontalAdvance(linha));
    // With an average character of 7 pixels the cap is 840: a longest line of 300 pixels asks for
    // 300, one of 2000 for 840 and wraps. Margins are added here because heightForWidth takes them
    // off again.
    const int largura = std::min(natural, fontMetrics().averageCharWidth() * CaracteresPorLinhaPreferidos) +
                        margens.left() + margens.right();
    return {largura, heightForWidth(largura)};
}

QSize RotuloQuebravel::minimumSizeHint() const {
    const QMargins margens = contentsMargins();
    // One line high and ten characters wide whatever the text, so a long value does not raise the
    // minimum width of the window.
    return {fontMetrics().averageCharWidth() * CaracteresPorLinhaMinimos + margens.left() + margens.right(),
            fontMetrics().height() + margens.top() + margens.bottom()};
}

void RotuloQuebravel::paintEvent(QPaintEvent *) {
    QPainter pintor(this);
    const QRect area = contentsRect();
    QTextLayout layout;
    dispoe(layout, area.width());
    pintor.setPen(palette().color(foregroundRole()));
    layout.draw(&pintor, area.topLeft());
}
