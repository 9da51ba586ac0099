#pragma once

#include <QStatusBar>

#include <functional>

class QLabel;
class QProgressBar;
class QToolButton;

// The main window's status bar, in three panels from the left: the three
// small buttons (tutorial, message to the maker, update check), the notice
// panel (the update thread's text, red and bold while it is the update
// notice) and the report's progress bar. A click anywhere on the bar outside
// the buttons, and a double-click, go to the main window.
class BarraDeStatus : public QStatusBar {
    Q_OBJECT
public:
    BarraDeStatus(QProgressBar *progresso, QWidget *parent);

    // Shows `texto` in the notice panel; `destacado`: red and bold.
    void defineAviso(const QString &texto, bool destacado);

    QToolButton *btnAbreTutorial = nullptr;
    QToolButton *btnEnviaMensagem = nullptr;
    QToolButton *btnProcurarAtualizacoes = nullptr;
    QLabel *lblAviso = nullptr;

    std::function<void()> aoClicar;
    std::function<void(Qt::KeyboardModifiers)> aoClicarDuasVezes;

protected:
    void mouseReleaseEvent(QMouseEvent *evento) override;
    void mouseDoubleClickEvent(QMouseEvent *evento) override;
};
