/*
 * Adds small behaviours to existing widgets, mostly by event filters or signal connections, and
 * drives the mouse pointer from code. The two filter classes only recognise the event; the
 * decision lies in the free functions, which can also be called directly. Each filter or
 * connection belongs to the widget it serves and ends with it. The pointer routines work in global
 * screen coordinates, and LeftMouseClick acts wherever the pointer was last left.
 */
#include "Norv_RotinasGerais/ui/Controles.h"

#include "Norv_RotinasGerais/ui/Dialogos.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// Returning true swallows the press before the button sees it. The double click is handled too,
// because Qt sends the second press of a quick pair as MouseButtonDblClick, which would otherwise
// clear the option.
class FiltroDaOpcaoNormal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() == QEvent::MouseButtonPress || evento->type() == QEvent::MouseButtonDblClick) {
            const auto *mouse = static_cast<QMouseEvent *>(evento);
            if (mouse->button() == Qt::LeftButton)
                return Impede_Desmarcacao_de_CheckBox_Normal(qobject_cast<QAbstractButton *>(objeto));
        }
        return false;
    }
};

// Acts on the release, when the field has already applied the key press and its text is up to
// date. It returns false so the field still gets the event.
class FiltroDeZeros : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override {
        if (evento->type() == QEvent::KeyRelease)
            Seleciona_Texto_dos_Controles_Numericos_Zerados(qobject_cast<QWidget *>(objeto),
                                                            static_cast<QKeyEvent *>(evento)->key());
        return false;
    }
};

int passoPara(int de, int para) {
    return de < para ? 1 : de > para ? -1 : 0;
}

} // namespace

bool Impede_Desmarcacao_de_CheckBox_Normal(QAbstractButton *Sender) {
    // A null Sender covers the filter's failed cast, and false lets the click through.
    if (!Sender || !Sender->isChecked())
        return false;
    Mostra_Mensagem(Mensagem_Opcao_Normal_Nao_Se_Desmarca, TipoDeDialogo::Informacao);
    Sender->setChecked(true);
    return true;
}

void Protege_Opcao_Normal(QAbstractButton *opcao) {
    opcao->installEventFilter(new FiltroDaOpcaoNormal(opcao));
}

void Seleciona_Texto_dos_Controles_Numericos_Zerados(QWidget *Sender, int Key) {
    if (Key != Qt::Key_Backspace && Key != Qt::Key_Delete)
        return;
    auto zerado = [](const QString &texto) {
        return texto == QLatin1String("0,0") || texto == QLatin1String("0") || texto == QLatin1String("0.0");
    };
    if (auto *campo = qobject_cast<QAbstractSpinBox *>(Sender)) {
        if (zerado(campo->text()))
            campo->selectAll();
    } else if (auto *edicao = qobject_cast<QLineEdit *>(Sender)) {
        if (zerado(edicao->text()))
            edicao->selectAll();
    }
}

void Seleciona_Zeros_ao_Apagar(QAbstractSpinBox *campo) {
    campo->installEventFilter(new FiltroDeZeros(campo));
}

void Move_Mouse_Para_Posicao(int X, int Y) {
    // The position is read once and then computed, so a user moving the mouse meanwhile cannot
    // keep the loop from ending. From (0,0) to (3,1) it goes (1,1), (2,1), (3,1).
    QPoint posicao = QCursor::pos();
    while (posicao != QPoint(X, Y)) {
        posicao += QPoint(passoPara(posicao.x(), X), passoPara(posicao.y(), Y));
        QCursor::setPos(posicao);
        QCoreApplication::processEvents();
    }
    QCursor::setPos(X, Y);
}

void LeftMouseClick() {
    const QPoint global = QCursor::pos();
    QWindow *janela = QGuiApplication::topLevelAt(global);
    if (!janela)
        return;
    const QPointF local = janela->mapFromGlobal(QPointF(global));
    QMouseEvent aperta(QEvent::MouseButtonPress, local, QPointF(global), Qt::LeftButton, Qt::LeftButton,
                       QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(janela, &aperta);
    // The button list is NoButton because at release the left button is no longer held.
    QMouseEvent solta(QEvent::MouseButtonRelease, local, QPointF(global), Qt::LeftButton, Qt::NoButton,
                      QGuiApplication::keyboardModifiers());
    QCoreApplication::sendEvent(janela, &solta);
}

void Limita_Texto(QPlainTextEdit *campo, int limite) {
    QObject::connect(campo, &QPlainTextEdit::textChanged, campo, [campo, limite] {
        // characterCount() includes the document's final paragraph separator, hence the -1.
        if (campo->document()->characterCount() - 1 <= limite)
            return;
        // Taken before setPlainText, which resets the caret: with limite 10, a caret at 12 goes to
        // 10. That call also emits textChanged again, and the nested run returns at the length
        // test.
        const int posicao = qMin(campo->textCursor().position(), limite);
        campo->setPlainText(campo->toPlainText().left(limite));
        QTextCursor cursor = campo->textCursor();
        cursor.setPosition(posicao);
        campo->setTextCursor(cursor);
    });
}

QPushButton *Monta_Janela_de_Leitura(QDialog *janela, QWidget *conteudo, const QString &legenda) {
    auto *botao = new QPushButton(legenda, janela);
    botao->setDefault(true);
    QObject::connect(botao, &QPushButton::clicked, janela, &QDialog::accept);
    auto *botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(botao);
    botoes->addStretch();
    auto *disposicao = new QVBoxLayout(janela);
    disposicao->setContentsMargins(8, 8, 8, 8);
    disposicao->addWidget(conteudo, 1);
    disposicao->addLayout(botoes);
    return botao;
}
