/*
 * Reorders names by drag and drop without the item view's own move. A press records its point;
 * startDrag begins a drag from the name there, dragMoveEvent selects the name under the mouse, and
 * dropEvent passes the recorded point and the drop point to move. The dragged data is not read
 * back: the source of the drag decides whether it is accepted.
 */
#include "Principal/ui/ListaDeParagrafos.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>

namespace {
constexpr char TipoDoArrasto[] = "application/x-solvan-paragrafo";
}

ListaDeParagrafos::ListaDeParagrafos(QWidget *parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDefaultDropAction(Qt::MoveAction);
}

QStringList ListaDeParagrafos::nomes() const {
    QStringList lista;
    for (int i = 0; i < count(); ++i)
        lista.append(item(i)->text());
    return lista;
}

void ListaDeParagrafos::defineNomes(const QStringList &nomes) {
    clear();
    addItems(nomes);
}

// True also when a name is dropped on itself, though the order stays the same; dropEvent then
// still emits movida.
bool ListaDeParagrafos::move(const QPoint &inicio, const QPoint &destino) {
    QListWidgetItem *origem = itemAt(inicio);
    QListWidgetItem *alvo = itemAt(destino);
    if (!origem || !alvo)
        return false;
    // Both rows are read before anything is taken out. In A B C D, A dropped on C has de = 0 and
    // para = 2: taking it leaves B C D, and inserting at 2 gives B C A D. D dropped on B gives A D
    // B C.
    const int de = row(origem);
    const int para = row(alvo);
    if (de != para) {
        // takeItem removes the item without deleting it, so the same object can be inserted again.
        takeItem(de);
        insertItem(para, origem);
    }
    setCurrentRow(para);
    return true;
}

void ListaDeParagrafos::mousePressEvent(QMouseEvent *evento) {
    // Kept because the drag starts only after the mouse has moved some way, perhaps onto another
    // name.
    inicioDoArrasto_ = evento->position().toPoint();
    QListWidget::mousePressEvent(evento);
    emit clicada();
}

// Does not call the base class, which would remove the selected row after a completed move and so
// lose a name that the drop has already put in place.
void ListaDeParagrafos::startDrag(Qt::DropActions) {
    QListWidgetItem *origem = itemAt(inicioDoArrasto_);
    if (!origem)
        return;
    auto *dados = new QMimeData;
    dados->setData(QString::fromLatin1(TipoDoArrasto), origem->text().toUtf8());
    auto *arrasto = new QDrag(this);
    arrasto->setMimeData(dados);
    arrasto->setPixmap(viewport()->grab(visualItemRect(origem)));
    // The drop does the move itself; what exec() answers changes nothing.
    arrasto->exec(Qt::MoveAction);
}

void ListaDeParagrafos::dragEnterEvent(QDragEnterEvent *evento) {
    if (evento->source() == this)
        evento->acceptProposedAction();
    else
        evento->ignore();
}

void ListaDeParagrafos::dragMoveEvent(QDragMoveEvent *evento) {
    if (evento->source() != this) {
        evento->ignore();
        return;
    }
    // The name that would give way is shown selected.
    if (QListWidgetItem *alvo = itemAt(evento->position().toPoint()))
        setCurrentItem(alvo);
    evento->acceptProposedAction();
}

void ListaDeParagrafos::dropEvent(QDropEvent *evento) {
    if (evento->source() != this) {
        evento->ignore();
        return;
    }
    // The base class is not called here either, so it inserts no copy. The signal comes last, when
    // nomes() already gives the new order.
    const bool moveu = move(inicioDoArrasto_, evento->position().toPoint());
    evento->acceptProposedAction();
    if (moveu)
        emit movida();
}
