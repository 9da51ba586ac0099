#pragma once

#include <QLabel>

class QTextLayout;

// A label of plain text that wraps at word boundaries and, where a word is
// longer than the line (a long unbroken value of the RIS), anywhere inside
// it: its text never makes the window that holds it wider. Its height
// follows its width.
class RotuloQuebravel : public QLabel {
    Q_OBJECT
public:
    explicit RotuloQuebravel(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override;

protected:
    void paintEvent(QPaintEvent *evento) override;

private:
    // Lays the text out in lines of `largura` pixels; the text's height.
    qreal dispoe(QTextLayout &layout, qreal largura) const;
};
