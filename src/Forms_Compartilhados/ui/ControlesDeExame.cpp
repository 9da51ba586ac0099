#include "Forms_Compartilhados/ui/ControlesDeExame.h"

#include "Norv_RotinasGerais/ui/EventosDosControles.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QWheelEvent>

#include <type_traits>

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

template <typename Botao> class BotaoQuebravel : public Botao {
public:
    using Botao::Botao;

    // Its indicator and its longest word.
    QSize minimumSizeHint() const override {
        int palavra = 0;
        for (const QString &p : this->text().split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palavra = qMax(palavra, this->fontMetrics().horizontalAdvance(p));
        return {this->sizeHint().width() - larguraDoTexto() + palavra, this->sizeHint().height()};
    }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int largura) const override {
        if (largura >= this->sizeHint().width())
            return this->sizeHint().height();
        return this->sizeHint().height() + qMax(0, alturaDoTexto(largura) - this->fontMetrics().height());
    }

protected:
    void paintEvent(QPaintEvent *evento) override {
        if (this->width() >= this->sizeHint().width()) {
            Botao::paintEvent(evento);
            return;
        }
        QStylePainter pintor(this);
        QStyleOptionButton opcao;
        this->initStyleOption(&opcao);
        const QString texto = opcao.text;
        opcao.text.clear();
        const QRect conteudo = this->style()->subElementRect(elementoDoConteudo, &opcao, this);
        // The indicator beside the first line.
        QStyleOptionButton indicador = opcao;
        indicador.rect.setHeight(this->sizeHint().height());
        indicador.state &= ~QStyle::State_HasFocus;
        pintor.drawControl(controle, indicador);
        const QRect areaDoTexto(conteudo.left(), 0, this->width() - conteudo.left(), this->height());
        const int alinhamento = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
        pintor.drawItemText(areaDoTexto, alinhamento, this->palette(), this->isEnabled(), texto,
                            QPalette::WindowText);
        if (this->hasFocus()) {
            QStyleOptionFocusRect foco;
            foco.initFrom(this);
            foco.rect = this->fontMetrics()
                            .boundingRect(areaDoTexto, alinhamento, texto)
                            .adjusted(-1, 0, 1, 0)
                            .intersected(this->rect());
            pintor.drawPrimitive(QStyle::PE_FrameFocusRect, foco);
        }
    }
    bool hitButton(const QPoint &ponto) const override { return this->rect().contains(ponto); }

private:
    static constexpr bool exclusivo = std::is_same_v<Botao, QRadioButton>;
    static constexpr QStyle::ControlElement controle =
        exclusivo ? QStyle::CE_RadioButton : QStyle::CE_CheckBox;
    static constexpr QStyle::SubElement elementoDoConteudo =
        exclusivo ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;

    int larguraDoTexto() const { return this->fontMetrics().horizontalAdvance(this->text()); }
    // The text broken to the width left beside the indicator.
    int alturaDoTexto(int largura) const {
        const int disponivel = qMax(1, largura - (this->sizeHint().width() - larguraDoTexto()));
        return this->fontMetrics()
            .boundingRect(QRect(0, 0, disponivel, 100000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                          this->text())
            .height();
    }
};

// As wide as its longest item where its column lets it, also after its items
// were replaced (Qt keeps the minimum width of an editable box's first
// items); narrower, down to about eighteen characters, where the column is
// narrower. Its list still opens as wide as its items.
// A text longer than the box shows its beginning while the box has no focus.
class CaixaDeExame : public QComboBox {
public:
    CaixaDeExame() {
        connect(this, &QComboBox::currentTextChanged, this, [this] { mostraOInicio(); });
    }
    QSize minimumSizeHint() const override {
        QSize tamanho = sizeHint();
        tamanho.setWidth(qMin(tamanho.width(), fontMetrics().averageCharWidth() * 18));
        return tamanho;
    }

    // The list opens as wide as its widest item, whatever the box's width:
    // the list's items have margins of their own that the box's width hint
    // leaves out, and an item cut short reads as another finding.
    void showPopup() override {
        QAbstractItemView *lista = view();
        int largura = lista->sizeHintForColumn(0) + 2 * lista->frameWidth();
        if (count() > maxVisibleItems())
            largura += lista->verticalScrollBar()->sizeHint().width();
        lista->setMinimumWidth(largura);
        QComboBox::showPopup();
    }

protected:
    void resizeEvent(QResizeEvent *evento) override {
        QComboBox::resizeEvent(evento);
        mostraOInicio();
    }
    void focusOutEvent(QFocusEvent *evento) override {
        QComboBox::focusOutEvent(evento);
        mostraOInicio();
    }

private:
    void mostraOInicio() {
        if (lineEdit() && !hasFocus())
            lineEdit()->setCursorPosition(0);
    }
};

} // namespace

QComboBox *Cria_Caixa(const char *nome, const QStringList &itens, const QString &texto, TipoDeCaixa tipo) {
    auto *caixa = new CaixaDeExame;
    caixa->setObjectName(QLatin1String(nome));
    caixa->setEditable(tipo == TipoDeCaixa::Editavel);
    // As wide as its items, typed or not (Qt widens the typed ones), where
    // there is room.
    caixa->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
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

QAbstractButton *Cria_Botao_Quebravel(const QString &texto, bool exclusivo) {
    QAbstractButton *botao = exclusivo
                                 ? static_cast<QAbstractButton *>(new BotaoQuebravel<QRadioButton>(texto))
                                 : static_cast<QAbstractButton *>(new BotaoQuebravel<QCheckBox>(texto));
    QSizePolicy politica = botao->sizePolicy();
    // Narrower than its text where it must, and then taller.
    politica.setHorizontalPolicy(QSizePolicy::Preferred);
    politica.setVerticalPolicy(QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    botao->setSizePolicy(politica);
    return botao;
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
