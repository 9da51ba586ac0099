#pragma once

#include <QObject>

#include <functional>

class QSocketNotifier;

namespace Plataforma {

// Turns SIGTERM (systemd stopping a service) and SIGINT into a call of
// `aoTerminar` on the event loop of the thread that made the object: the
// signal handler only writes a byte, so the program ends where it is safe,
// after the work in hand. One object per process.
class TerminoPorSinal : public QObject {
    Q_OBJECT

public:
    explicit TerminoPorSinal(std::function<void()> aoTerminar, QObject *parent = nullptr);
    ~TerminoPorSinal() override;

private:
    std::function<void()> aoTerminar_;
    QSocketNotifier *aviso_ = nullptr;
};

// True from the moment the signal arrives (while the object lives), before
// its event loop gets to `aoTerminar`: work that blocks the loop for long
// (a network wait) looks at it to stop early. Any thread.
bool terminoSolicitado();

} // namespace Plataforma
