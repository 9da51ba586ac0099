/*
 * Draws and runs a column of collapsible panels. A click on a header reaches its panel, which
 * calls Expand or Collapse according to its current state; these update the flag, show or hide the
 * content, turn the header's arrow and emit the signal last. The group holds its panels twice, in
 * the layout for their position and in a list that the bulk operations walk in the order of
 * adding.
 */
#include "Forms_Compartilhados/ui/PaineisRecolhiveis.h"

#include <QEnterEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QVBoxLayout>

namespace {
constexpr int MargemDoCabecalho = 6;
constexpr int LarguraDaSeta = 12;
} // namespace

CabecalhoDoPainel::CabecalhoDoPainel(const QString &caption, QWidget *parent) : QAbstractButton(parent) {
    setText(caption);
    // Clicking a header must not take the focus from the form's fields.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    QFont negrito = font();
    negrito.setBold(true);
    setFont(negrito);
}

QSize CabecalhoDoPainel::sizeHint() const {
    const QFontMetrics medidas(font());
    // The arrow and four margins add 12 + 24 = 36 pixels to the caption's width. Painting uses 24
    // of them before the text and 6 after it, so 6 are left to spare; a change to the offsets in
    // paintEvent must keep within this sum.
    return {medidas.horizontalAdvance(text()) + LarguraDaSeta + 4 * MargemDoCabecalho,
            medidas.height() + 2 * MargemDoCabecalho};
}

QSize CabecalhoDoPainel::minimumSizeHint() const {
    // The hint is also the minimum, so a layout does not squeeze the caption below its full width.
    return sizeHint();
}

void CabecalhoDoPainel::defineAberto(bool aberto) {
    aberto_ = aberto;
    update();
}

void CabecalhoDoPainel::enterEvent(QEnterEvent *evento) {
    sobre_ = true;
    update();
    QAbstractButton::enterEvent(evento);
}

void CabecalhoDoPainel::leaveEvent(QEvent *evento) {
    sobre_ = false;
    update();
    QAbstractButton::leaveEvent(evento);
}

void CabecalhoDoPainel::paintEvent(QPaintEvent *) {
    QPainter pintor(this);
    const QRect area = rect();
    const QPalette &cores = palette();
    const QColor base = sobre_ ? cores.color(QPalette::Button).lighter(104) : cores.color(QPalette::Button);
    QLinearGradient gradiente(area.topLeft(), area.bottomLeft());
    gradiente.setColorAt(0, base.lighter(112));
    gradiente.setColorAt(1, base.darker(108));
    pintor.fillRect(area, gradiente);
    pintor.setPen(cores.color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges just outside the rectangle it is given; one
    // pixel less keeps them inside the widget.
    pintor.drawRect(area.adjusted(0, 0, -1, -1));

    QStyleOption opcao;
    opcao.initFrom(this);
    // Centres the arrow vertically: in a header 28 pixels high its top is at (28 - 12) / 2 = 8.
    opcao.rect = QRect(MargemDoCabecalho, (area.height() - LarguraDaSeta) / 2, LarguraDaSeta, LarguraDaSeta);
    style()->drawPrimitive(aberto_ ? QStyle::PE_IndicatorArrowDown : QStyle::PE_IndicatorArrowRight, &opcao,
                           &pintor, this);

    pintor.setPen(cores.color(QPalette::ButtonText));
    const QRect areaDoTexto = area.adjusted(LarguraDaSeta + 2 * MargemDoCabecalho, 0, -MargemDoCabecalho, 0);
    pintor.drawText(areaDoTexto, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text());
}

TCategoryPanel::TCategoryPanel(const QString &Caption, QWidget *parent)
    : QFrame(parent), cabecalho_(new CabecalhoDoPainel(Caption)), conteudo_(new QWidget) {
    setFrameShape(QFrame::StyledPanel);
    setFrameShadow(QFrame::Plain);
    auto *disposicao = new QVBoxLayout(this);
    disposicao->setContentsMargins(1, 1, 1, 1);
    disposicao->setSpacing(0);
    // Both widgets were made without a parent; adding them to this panel's layout makes them its
    // children, so they are deleted with it.
    disposicao->addWidget(cabecalho_);
    disposicao->addWidget(conteudo_);
    connect(cabecalho_, &QAbstractButton::clicked, this, [this] {
        if (recolhido_)
            Expand();
        else
            Collapse();
    });
}

QString TCategoryPanel::Caption() const {
    return cabecalho_->text();
}

void TCategoryPanel::Expand() {
    if (!recolhido_)
        return;
    // The flag changes before the signal goes out, so a handler that asks for the state sees the
    // new one, and one that calls Expand again stops at the check above.
    recolhido_ = false;
    conteudo_->show();
    cabecalho_->defineAberto(true);
    emit OnExpand();
}

void TCategoryPanel::Collapse() {
    if (recolhido_)
        return;
    recolhido_ = true;
    conteudo_->hide();
    cabecalho_->defineAberto(false);
    emit OnCollapse();
}

TCategoryPanelGroup::TCategoryPanelGroup(QWidget *parent)
    : QWidget(parent), disposicao_(new QVBoxLayout(this)) {
    disposicao_->setContentsMargins(0, 0, 0, 0);
    disposicao_->setSpacing(6);
    disposicao_->addStretch(); // panels stay at the top of a taller column
}

TCategoryPanel *TCategoryPanelGroup::AdicionaPainel(const QString &Caption, const QString &Nome) {
    auto *painel = new TCategoryPanel(Caption, this);
    painel->setObjectName(Nome);
    // The stretch is the layout's last item, and inserting just before it keeps it last. With two
    // panels the count is 3, so the new panel goes in at index 2.
    disposicao_->insertWidget(disposicao_->count() - 1, painel);
    paineis_.append(painel);
    return painel;
}

void TCategoryPanelGroup::ExpandAll() {
    for (TCategoryPanel *painel : paineis_)
        painel->Expand();
}

void TCategoryPanelGroup::CollapseAll() {
    for (TCategoryPanel *painel : paineis_)
        painel->Collapse();
}
