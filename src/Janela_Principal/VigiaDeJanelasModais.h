#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

// The test mode's answer to every modal window: whenever one comes up it is
// answered with the Enter key (its default button, or the focused button,
// takes it), as a user at the keyboard would; a legal notice ("Concordo",
// btnConcordo) is accepted. A window still up after an answer (a wizard
// walks one page per Enter) is answered again after `intervaloMs`; one that
// has not gone after `tentativas` answers is closed through its frame (and
// ended if it still stays) and counted as a failure, as is every error message shown meanwhile (a
// handler caught an exception). When a modal window has gone, `aoEncerrar`
// runs once the event loop is back. Installed on the application while it
// lives; main thread only.
class VigiaDeJanelasModais : public QObject {
public:
    struct Acoes {
        std::function<void(const QString &)> registra; // one line of the test log
        std::function<void()> aoEncerrar;              // after a modal window has gone
    };

    VigiaDeJanelasModais(Acoes acoes, int intervaloMs, int tentativas = 40);
    ~VigiaDeJanelasModais() override;

    // Error messages seen and windows that had to be closed.
    int falhas() const { return falhas_; }

    // The line logged for every modal window that came up and went.
    static QString linhaDeJanelaEncerrada();

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void comecou(QWidget *janela);
    void terminou(QWidget *janela);
    void responde(QPointer<QWidget> janela);
    void falha(const QString &motivo);

    Acoes acoes_;
    int intervaloMs_;
    int tentativas_;
    int falhas_ = 0;
    QHash<QWidget *, int> respostas_; // the modal windows up, with the answers given so far
};
