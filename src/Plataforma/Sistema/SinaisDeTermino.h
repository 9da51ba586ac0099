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

} // namespace Plataforma
