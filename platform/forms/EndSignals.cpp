// SIGTERM, SIGHUP and SIGINT through a socket pair into the event loop.
#include "platform/forms/EndSignals.h"

#include "platform/clock/EndWake.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <sys/socket.h>
#include <unistd.h>

namespace platform::forms {

namespace {

constexpr int Caught[] = {SIGTERM, SIGHUP, SIGINT};
constexpr std::size_t CaughtCount = sizeof Caught / sizeof Caught[0];

// The newest catcher gets the signals; the handling from before the first comes back when it goes.
const EndSignals* active = nullptr;
volatile std::sig_atomic_t activeWrite = -1;
volatile std::sig_atomic_t received = 0;
struct sigaction previous[CaughtCount];

void OnEndSignal(int sig) {
    if (received) {
        // The exit is under way and someone insists: end as the signal would have.
        signal(sig, SIG_DFL);
        raise(sig); // delivered when the handler returns
        return;
    }
    received = sig;
    // A link wait in progress ends now, not when the event loop next runs.
    platform::clock::AskEnd();
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(sig);
    (void)!write(activeWrite, &byte, 1);
    errno = saved;
}

} // namespace

EndSignals::EndSignals(QObject* parent) : QObject(parent) {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, fds_) != 0) {
        qWarning("The end signals cannot be caught: %s", strerror(errno));
        fds_[0] = fds_[1] = -1;
        return;
    }
    notifier_ = new QSocketNotifier(fds_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndSignals::Read);
    received = 0;
    platform::clock::ResetEnd();
    activeWrite = fds_[1];
    if (!active) {
        struct sigaction action{};
        action.sa_handler = OnEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (std::size_t i = 0; i < CaughtCount; ++i)
            sigaction(Caught[i], &action, &previous[i]);
    }
    active = this;
}

EndSignals::~EndSignals() {
    if (!notifier_)
        return;
    if (active == this) {
        for (std::size_t i = 0; i < CaughtCount; ++i)
            sigaction(Caught[i], &previous[i], nullptr);
        active = nullptr;
        activeWrite = -1;
    }
    delete notifier_;
    close(fds_[0]);
    close(fds_[1]);
}

void EndSignals::Read() {
    unsigned char byte = 0;
    if (read(fds_[0], &byte, 1) != 1)
        return;
    notifier_->setEnabled(false); // later signals no longer come this way
    emit Received(byte);
}

} // namespace platform::forms
