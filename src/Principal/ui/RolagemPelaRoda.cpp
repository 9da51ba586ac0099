/*
 * Replaces the wheel scrolling of a scroll area by a fixed number of pixels per notch, through an
 * event filter on its viewport that the area owns.
 */
#include "Principal/ui/RolagemPelaRoda.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

class FiltroDaRoda : public QObject {
public:
    FiltroDaRoda(QAbstractScrollArea *area, int pixelsPorEntalhe)
        : QObject(area), area_(area), pixelsPorEntalhe_(pixelsPorEntalhe) {}

protected:
    bool eventFilter(QObject *, QEvent *evento) override {
        if (evento->type() != QEvent::Wheel)
            return false;
        auto *roda = static_cast<QWheelEvent *>(evento);
        // One notch is 120; what is left of a fine step counts for the next.
        resto_ += roda->angleDelta().y() * pixelsPorEntalhe_;
        // With 60 pixels a notch, a fine step of 15 gives 900: 7 pixels and 60 left over. The next
        // one gives 960: 8 pixels and nothing left.
        const int pixels = resto_ / 120;
        resto_ -= pixels * 120;
        QScrollBar *barra = area_->verticalScrollBar();
        // Turning the wheel away from the user gives a positive delta and moves towards the top;
        // setValue keeps the result within the bar's range.
        barra->setValue(barra->value() - pixels);
        roda->accept();
        // Stops the event here, or the area would scroll a second time by its own step.
        return true;
    }

private:
    QAbstractScrollArea *area_;
    int pixelsPorEntalhe_;
    int resto_ = 0;
};

} // namespace

void Rola_Pela_Roda(QAbstractScrollArea *area, int pixelsPorEntalhe) {
    area->viewport()->installEventFilter(new FiltroDaRoda(area, pixelsPorEntalhe));
}
