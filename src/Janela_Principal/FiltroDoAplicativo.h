#pragma once

#include <QObject>

// What the whole program's input goes through before any window sees it:
// - while AtivarRodaDoMouseNosControlesNumericos is exactly "false", the
//   mouse wheel never changes the number of the spin box that has the focus
//   (over other controls it scrolls as usual);
// - Ctrl+P typed in the report editor does nothing;
// - whether Tab is held, for the status bar's hidden shortcut.
// A failure inside lets the event pass unchanged.
class FiltroDoAplicativo : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    bool tabPressionado() const { return tabPressionado_; }

    bool eventFilter(QObject *destino, QEvent *evento) override;

private:
    bool filtra(QObject *destino, QEvent *evento);
    bool tabPressionado_ = false;
};
