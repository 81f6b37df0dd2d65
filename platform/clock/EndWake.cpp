// The end's wake: a pipe that holds one byte from the end's ask until the exit reads it out.
#include "platform/clock/EndWake.h"

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace platform::clock {
namespace {

int wakeFds[2] = {-1, -1}; // [0] polled by the waits, [1] written by AskEnd
volatile std::sig_atomic_t asked = 0;
volatile std::sig_atomic_t quiet = 0;

void Drain() {
    char bytes[16];
    while (wakeFds[0] >= 0 && read(wakeFds[0], bytes, sizeof bytes) > 0) {
    }
}

} // namespace

void ResetEnd() {
    if (wakeFds[0] < 0 && pipe2(wakeFds, O_NONBLOCK | O_CLOEXEC) != 0)
        wakeFds[0] = wakeFds[1] = -1;
    asked = 0;
    quiet = 0;
    Drain();
}

void AskEnd() noexcept {
    if (asked)
        return;
    asked = 1;
    if (wakeFds[1] < 0)
        return;
    const int saved = errno;
    const char byte = 1;
    (void)!write(wakeFds[1], &byte, 1);
    errno = saved;
}

bool EndAsked() noexcept { return asked != 0; }

int EndWakeDescriptor() noexcept { return wakeFds[0]; }

void QuietEndWake() {
    quiet = 1;
    Drain();
}

bool EndWakeQuiet() noexcept { return quiet != 0; }

} // namespace platform::clock
