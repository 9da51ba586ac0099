/*
 * Turns SIGTERM and SIGINT into a callback that runs in Qt's event loop, where ordinary code is
 * allowed. The signal handler only sets a flag and writes one byte to a socket pair; a notifier on
 * the other end wakes the loop, drains the bytes and calls back. The flag can also be polled. Pair
 * and flag are shared by the whole process, so only one TerminoPorSinal should live at a time.
 */
#include "Plataforma/Sistema/SinaisDeTermino.h"

#include <QSocketNotifier>

#include <atomic>

#include <cerrno>
#include <csignal>

#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Plataforma {

namespace {

// End 0 is read by the notifier, end 1 written by the handler, which has no object to reach them
// through.
int canal[2] = {-1, -1};

std::atomic<bool> solicitado{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void aoReceberSinal(int) {
    solicitado.store(true, std::memory_order_relaxed);
    // write may change errno, and the interrupted code may be about to read its own value.
    const int erroAnterior = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t escrito = ::write(canal[1], &byte, 1);
    errno = erroAnterior;
}

void instala(void (*tratador)(int)) {
    struct sigaction acao {};
    acao.sa_handler = tratador;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, nullptr);
    ::sigaction(SIGINT, &acao, nullptr);
}

} // namespace

TerminoPorSinal::TerminoPorSinal(std::function<void()> aoTerminar, QObject *parent)
    : QObject(parent), aoTerminar_(std::move(aoTerminar)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canal) != 0)
        return;
    aviso_ = new QSocketNotifier(canal[0], QSocketNotifier::Read, this);
    connect(aviso_, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        // Reads until the non-blocking socket is empty, so several signals in quick succession can
        // end in a single callback.
        while (::read(canal[0], bytes, sizeof bytes) > 0) {
        }
        if (aoTerminar_)
            aoTerminar_();
    });
    // Cleared before the handlers go in; afterwards it could wipe out a signal that had just
    // arrived.
    solicitado = false;
    instala(aoReceberSinal);
    // A program that replaced its own process (substituiEsteProcesso) may
    // have come with these signals held back and one of them pending: it is
    // taken now, by the handler.
    sigset_t termino;
    sigemptyset(&termino);
    sigaddset(&termino, SIGTERM);
    sigaddset(&termino, SIGINT);
    ::pthread_sigmask(SIG_UNBLOCK, &termino, nullptr);
}

TerminoPorSinal::~TerminoPorSinal() {
    if (!aviso_)
        return;
    // The default action returns before the sockets close, so the handler cannot write to a closed
    // descriptor. The notifier likewise goes before the socket it watches.
    instala(SIG_DFL);
    delete aviso_;
    ::close(canal[0]);
    ::close(canal[1]);
    canal[0] = canal[1] = -1;
    solicitado = false;
}

bool terminoSolicitado() {
    return solicitado.load(std::memory_order_relaxed);
}

} // namespace Plataforma
