// SIGTERM, SIGHUP and SIGINT through a socket pair into the event loop.
#include "platform/forms/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace platform::forms {

namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};

int pair[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler
volatile std::sig_atomic_t received = 0;
struct sigaction previous[sizeof Caught / sizeof Caught[0]];

void OnEndSignal(int sig) {
    if (received) {
        // The exit is under way and someone insists: end as the signal would have.
        signal(sig, SIG_DFL);
        raise(sig); // delivered when the handler returns
        return;
    }
    received = sig;
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    (void)!write(pair[1], &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) != 0) {
        qWarning("The end signals cannot be caught: %s", strerror(errno));
        return;
    }
    received = 0;
    notifier_ = new QSocketNotifier(pair[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
    struct sigaction action{};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < sizeof Caught / sizeof Caught[0]; ++i)
        sigaction(Caught[i], &action, &previous[i]);
}

EndSignals::~EndSignals() {
    if (!notifier_)
        return;
    for (std::size_t i = 0; i < sizeof Caught / sizeof Caught[0]; ++i)
        sigaction(Caught[i], &previous[i], nullptr);
    delete notifier_;
    close(pair[0]);
    close(pair[1]);
    pair[0] = pair[1] = -1;
}

void EndSignals::Read() {
    unsigned char byte = 0;
    if (read(pair[0], &byte, 1) != 1)
        return;
    notifier_->setEnabled(false); // later signals no longer come this way
    emit Received(byte);
}

} // namespace platform::forms
