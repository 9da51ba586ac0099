#pragma once

#include "Norv_RotinasGerais/AcessoRemoto.h"

#include <QBasicTimer>
#include <QWidget>

class QLabel;

// The small "Aguarde..." window shown while a remote transfer runs: caption
// "Solvan", centred on the screen, no border icons, wait cursor, a status
// line and a turning globe.
class JanelaDeEspera final : public QWidget, public Janela_de_Espera_de_Acesso_Remoto {
    Q_OBJECT
public:
    explicit JanelaDeEspera(const Aparencia_da_Janela_de_Espera &aparencia);
    void Define_Status(const QString &texto) override;
    QString status() const;

private:
    QLabel *status_ = nullptr;
};

// A globe that keeps turning while the window waits. It turns only while
// it is shown: a hidden window (the update window lives for the whole run)
// never wakes the program.
class GloboAnimado final : public QWidget {
    Q_OBJECT
public:
    explicit GloboAnimado(QWidget *pai);
    bool girando() const { return relogio_.isActive(); }

protected:
    void paintEvent(QPaintEvent *) override;
    void timerEvent(QTimerEvent *evento) override;
    void showEvent(QShowEvent *evento) override;
    void hideEvent(QHideEvent *evento) override;

private:
    QBasicTimer relogio_;
    int fase_ = 0;
};

// Makes every transfer that asks for it show this window (desktop program,
// once at start-up).
void Instala_Janela_de_Espera_de_Acesso_Remoto();
