/*
 * Answers modal windows by watching show and hide events across the application. eventFilter hands
 * a newly shown modal window to comecou, which enters it in respostas_ and queues responde;
 * responde sends one answer and queues itself again while the window stays, and terminou removes
 * the entry once it is hidden or destroyed. That table is the shared state: it stops a window from
 * being started twice and turns late timers into no-ops. The filter returns false on every path,
 * so events still reach their receivers.
 */
#include "Janela_Principal/VigiaDeJanelasModais.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

namespace {

// A press and a release of `tecla`, delivered to `alvo` as the keyboard
// delivers them (an ignored key goes on to the widget's parents).
void Pressiona(QWidget *alvo, Qt::Key tecla, const QString &texto) {
    // The key press may close and delete the widget; the guarded pointer turns null then and the
    // release is not sent.
    QPointer<QWidget> destino(alvo);
    QKeyEvent aperta(QEvent::KeyPress, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &aperta);
    if (!destino)
        return;
    QKeyEvent solta(QEvent::KeyRelease, tecla, Qt::NoModifier, texto);
    QCoreApplication::sendEvent(destino, &solta);
}

QString tituloDe(const QWidget *janela) {
    return janela->windowTitle().isEmpty() ? janela->objectName() : janela->windowTitle();
}

} // namespace

VigiaDeJanelasModais::VigiaDeJanelasModais(Acoes acoes, int intervaloMs, int tentativas)
    : acoes_(std::move(acoes)), intervaloMs_(intervaloMs), tentativas_(tentativas) {
    // The application object must exist before the watcher is built and must outlive it, as the
    // destructor uses it too.
    qApp->installEventFilter(this);
}

VigiaDeJanelasModais::~VigiaDeJanelasModais() {
    qApp->removeEventFilter(this);
}

QString VigiaDeJanelasModais::linhaDeJanelaEncerrada() {
    return QStringLiteral("Uma janela modal surgiu e foi encerrada");
}

bool VigiaDeJanelasModais::eventFilter(QObject *objeto, QEvent *evento) {
    const QEvent::Type tipo = evento->type();
    // Spontaneous show and hide events come from the window system, as when a window is minimised,
    // and do not mean that it opened or closed.
    if ((tipo != QEvent::Show && tipo != QEvent::Hide) || evento->spontaneous() || !objeto->isWidgetType())
        return false;
    auto *janela = static_cast<QWidget *>(objeto);
    if (!janela->isWindow())
        return false;
    if (tipo == QEvent::Show && janela->isModal())
        comecou(janela);
    else if (tipo == QEvent::Hide && respostas_.contains(janela))
        terminou(janela);
    return false;
}

void VigiaDeJanelasModais::comecou(QWidget *janela) {
    if (respostas_.contains(janela))
        return;
    respostas_.insert(janela, 0);
    // A window destroyed while up has gone too.
    connect(janela, &QObject::destroyed, this, [this, janela] {
        // A hide usually comes first and has removed the entry, so the window is not logged twice.
        // terminou uses the pointer only as a key and never dereferences it.
        if (respostas_.contains(janela))
            terminou(janela);
    });
    // Counted on opening, whatever the answer. A text "Disco cheio" is logged as "Erro: Disco
    // cheio"; one that already starts with "Erro:" stays as it is.
    if (auto *caixa = qobject_cast<QMessageBox *>(janela); caixa && caixa->icon() == QMessageBox::Critical)
        falha(caixa->text().startsWith(QLatin1String("Erro:")) ? caixa->text()
                                                               : QStringLiteral("Erro: ") + caixa->text());
    // Answered once its own event loop runs: a window closed before that
    // would leave the loop waiting for good.
    QTimer::singleShot(0, this, [this, alvo = QPointer<QWidget>(janela)] { responde(alvo); });
}

void VigiaDeJanelasModais::terminou(QWidget *janela) {
    respostas_.remove(janela);
    if (acoes_.registra)
        acoes_.registra(linhaDeJanelaEncerrada());
    if (acoes_.aoEncerrar)
        QTimer::singleShot(0, this, acoes_.aoEncerrar);
}

void VigiaDeJanelasModais::responde(QPointer<QWidget> janela) {
    if (!janela || !respostas_.contains(janela) || !janela->isVisible())
        return;
    // The watcher is the timer's context, so a retry still pending when it is destroyed does not
    // run.
    auto tentaDeNovo = [this, janela] {
        QTimer::singleShot(intervaloMs_, this, [this, janela] { responde(janela); });
    };
    // A window opened over this one is answered first.
    if (QApplication::activeModalWidget() != janela) {
        // Being covered by another window uses up no attempt.
        tentaDeNovo();
        return;
    }
    int &respostas = respostas_[janela];
    if (respostas >= tentativas_) {
        falha(QStringLiteral("Erro: a janela \"%1\" não se fechou com %2 toques de Enter; fechada pela "
                             "moldura")
                  .arg(tituloDe(janela))
                  .arg(tentativas_));
        janela->close();
        // One that asks first and stays (its question answered by its
        // default, "Não") goes all the same: an unattended run never waits.
        if (auto *dialogo = qobject_cast<QDialog *>(janela.data()); dialogo && dialogo->isVisible())
            dialogo->done(QDialog::Rejected);
        if (janela && janela->isVisible())
            janela->hide();
        return;
    }
    // Counted before the key is sent: the key may close the window, and terminou then removes the
    // entry this reference points into.
    ++respostas;
    auto *concordo = janela->findChild<QAbstractButton *>(QStringLiteral("btnConcordo"));
    if (concordo && concordo->isVisible() && concordo->isEnabled()) {
        // Space presses the focused button itself, whichever button is the default.
        Pressiona(concordo, Qt::Key_Space, QStringLiteral(" "));
    } else {
        // Without a focused widget of its own the window receives Enter directly, and a dialog
        // passes it to its default button.
        QWidget *alvo = janela->focusWidget();
        Pressiona(alvo && alvo->window() == janela ? alvo : janela.data(), Qt::Key_Return,
                  QStringLiteral("\r"));
    }
    if (janela && janela->isVisible())
        tentaDeNovo();
}

void VigiaDeJanelasModais::falha(const QString &motivo) {
    ++falhas_;
    if (acoes_.registra)
        acoes_.registra(motivo);
}
