#include "Forms_Compartilhados/ui/ControlesDeExame.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QWheelEvent>

namespace {

class FiltroDeTeclas : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *evento) override {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto *tecla = static_cast<QKeyEvent *>(evento);
        return tecla->key() != Qt::Key_Tab && tecla->key() != Qt::Key_Backtab;
    }
};

class FiltroDaRodaSemFoco : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() != QEvent::Wheel || static_cast<QWidget *>(objeto)->hasFocus())
            return false;
        evento->ignore(); // handed on to the parent
        return true;
    }
};

// As wide as its longest item, also after its items were replaced (Qt keeps
// the minimum width of an editable box's first items).
class CaixaDeExame : public QComboBox {
public:
    using QComboBox::QComboBox;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace

QComboBox *Cria_Caixa(const char *nome, const QStringList &itens, const QString &texto, TipoDeCaixa tipo) {
    auto *caixa = new CaixaDeExame;
    caixa->setObjectName(QLatin1String(nome));
    caixa->setEditable(tipo == TipoDeCaixa::Editavel);
    // As wide as its items, typed or not (Qt widens the typed ones).
    caixa->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Typed text is taken as it stands; it never becomes an item.
    caixa->setInsertPolicy(QComboBox::NoInsert);
    caixa->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    caixa->addItems(itens);
    Define_Texto(caixa, texto);
    if (tipo == TipoDeCaixa::SemTeclado)
        Impede_Digitacao(caixa);
    Roda_Somente_com_Foco(caixa);
    return caixa;
}

void Impede_Digitacao(QComboBox *caixa) {
    caixa->installEventFilter(new FiltroDeTeclas(caixa));
}

void Roda_Somente_com_Foco(QWidget *controle) {
    controle->setFocusPolicy(Qt::StrongFocus);
    controle->installEventFilter(new FiltroDaRodaSemFoco(controle));
}

void Troca_Itens(QComboBox *caixa, const QStringList &itens) {
    caixa->clear();
    caixa->addItems(itens);
    if (!itens.isEmpty())
        Define_Texto(caixa, itens.first());
}

void Mostra_Sobre_a_Base(QWidget *painel, const QWidget *area) {
    painel->adjustSize();
    const QRect geometria = area->geometry();
    painel->move(geometria.left() + (geometria.width() - painel->width()) / 2,
                 geometria.top() + geometria.height() - painel->height());
    painel->show();
    painel->raise();
}

void Habilita(std::initializer_list<QWidget *> controles, bool habilitado) {
    for (QWidget *controle : controles)
        controle->setEnabled(habilitado);
}
