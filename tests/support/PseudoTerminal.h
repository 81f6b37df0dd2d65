// A pseudo-terminal pair for port tests: the far end (master) plays the line, the near end
// (slave path) is opened by the code under test.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <string>
#include <unistd.h>

class PseudoTerminal {
public:
    PseudoTerminal() {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ >= 0 && grantpt(master_) == 0 && unlockpt(master_) == 0) {
            if (const char* name = ptsname(master_))
                path_ = name;
            const int flags = fcntl(master_, F_GETFL);
            fcntl(master_, F_SETFL, flags | O_NONBLOCK);
        }
    }
    ~PseudoTerminal() {
        if (master_ >= 0)
            close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    bool Ok() const { return master_ >= 0 && !path_.empty(); }
    // Lets go of the far end, as an unplugged adapter does: the near end hangs up (reads 0 bytes,
    // polls ready with POLLHUP and POLLERR, its ioctls fail).
    void HangUp() {
        if (master_ >= 0)
            close(master_);
        master_ = -1;
    }
    const std::string& Path() const { return path_; }

    // Bytes to the near end.
    bool Send(const std::string& bytes) const {
        return write(master_, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    }
    // What the near end has written, waiting up to a second for at least `expected` bytes.
    std::string Drain(std::size_t expected = 0) const {
        std::string out;
        char buffer[4096];
        for (int waits = 0; waits < 1000;) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) {
                out.append(buffer, static_cast<std::size_t>(n));
                continue;
            }
            if (out.size() >= expected)
                break;
            usleep(1000);
            ++waits;
        }
        return out;
    }

private:
    int master_ = -1;
    std::string path_;
};
