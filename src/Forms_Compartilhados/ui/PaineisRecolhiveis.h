#pragma once

#include <QAbstractButton>
#include <QFrame>
#include <QList>
#include <QWidget>

class QVBoxLayout;

// The collapsible panels of the exam forms: a column of panels, each with a
// header that collapses or expands it when clicked. The group draws no
// border of its own; its height is that of its panels, so a column of groups
// scrolls with the form that holds it.

// The clickable header of a panel: its caption and an arrow that shows
// whether the panel is open.
class CabecalhoDoPainel : public QAbstractButton {
    Q_OBJECT
public:
    explicit CabecalhoDoPainel(const QString &caption, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void defineAberto(bool aberto);

protected:
    void paintEvent(QPaintEvent *evento) override;
    void enterEvent(QEnterEvent *evento) override;
    void leaveEvent(QEvent *evento) override;

private:
    bool aberto_ = true;
    bool sobre_ = false;
};

class TCategoryPanel : public QFrame {
    Q_OBJECT
public:
    explicit TCategoryPanel(const QString &Caption, QWidget *parent = nullptr);

    QString Caption() const;
    // The panel's controls go into this widget (give it a layout).
    QWidget *Conteudo() const { return conteudo_; }
    CabecalhoDoPainel *Cabecalho() const { return cabecalho_; }

    bool Collapsed() const { return recolhido_; }
    // Each raises its signal only when the state changes.
    void Expand();
    void Collapse();

signals:
    void OnExpand();
    void OnCollapse();

private:
    CabecalhoDoPainel *cabecalho_;
    QWidget *conteudo_;
    bool recolhido_ = false;
};

class TCategoryPanelGroup : public QWidget {
    Q_OBJECT
public:
    explicit TCategoryPanelGroup(QWidget *parent = nullptr);

    // A new expanded panel at the bottom of the column; `Nome` is its object
    // name.
    TCategoryPanel *AdicionaPainel(const QString &Caption, const QString &Nome);
    const QList<TCategoryPanel *> &Paineis() const { return paineis_; }

    void ExpandAll();
    void CollapseAll();

private:
    QVBoxLayout *disposicao_;
    QList<TCategoryPanel *> paineis_;
};
