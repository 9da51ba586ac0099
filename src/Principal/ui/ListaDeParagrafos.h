#pragma once

#include <QListWidget>
#include <QPoint>
#include <QStringList>

// The paragraph order of a settings dialog: one name per line, rearranged by
// dragging a name onto another one within the list. The name under the point
// where the mouse went down moves to the position of the name under the drop
// point (the names between shift by one); a drop beside the names, or a drag
// that did not start on one, moves nothing. Only drags from this list itself
// are accepted.
class ListaDeParagrafos : public QListWidget {
    Q_OBJECT

public:
    explicit ListaDeParagrafos(QWidget *parent = nullptr);

    QStringList nomes() const;
    void defineNomes(const QStringList &nomes);

    // The move of a drop: the name at `inicio` to the place of the name at
    // `destino` (viewport coordinates). False when either point is beside the
    // names.
    bool move(const QPoint &inicio, const QPoint &destino);

signals:
    // The mouse went down on the list (every drag begins so).
    void clicada();
    // A drop moved a name.
    void movida();

protected:
    void mousePressEvent(QMouseEvent *evento) override;
    void startDrag(Qt::DropActions acoes) override;
    void dragEnterEvent(QDragEnterEvent *evento) override;
    void dragMoveEvent(QDragMoveEvent *evento) override;
    void dropEvent(QDropEvent *evento) override;

private:
    QPoint inicioDoArrasto_;
};
