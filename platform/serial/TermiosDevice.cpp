// Terminal devices through POSIX termios and Linux ioctls: raw line, no flow control, reads and
// writes that do not wait for data, modem lines, and line errors from the driver's counters.
#include "platform/serial/TermiosDevice.h"

#include "platform/clock/Clock.h"
#include "platform/clock/EndWake.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

namespace platform::serial {
namespace {

speed_t SpeedOf(unsigned baud) {
    switch (baud) {
    case 110: return B110;
    case 300: return B300;
    case 600: return B600;
    case 1200: return B1200;
    case 2400: return B2400;
    case 4800: return B4800;
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 115200: return B115200;
    default: return B0;
    }
}

// A write that the driver cannot take at once waits this long in all for room.
constexpr int WriteRoomTimeoutMs = 2000;

} // namespace

std::unique_ptr<TermiosDevice> TermiosDevice::Open(const std::string& path, int* error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        if (error)
            *error = errno;
        return nullptr;
    }
    // Not shared: a second open of the port by another program fails.
    if (::ioctl(fd, TIOCEXCL) != 0) {
        if (error)
            *error = errno;
        ::close(fd);
        return nullptr;
    }
    termios found{};
    const bool haveFound = ::tcgetattr(fd, &found) == 0;
    auto device = std::unique_ptr<TermiosDevice>(new TermiosDevice(fd, found, haveFound));
    // Errors counted before the open are not this program's.
    bool supported = false;
    device->ReadCounters(device->last_, supported);
    return device;
}

TermiosDevice::TermiosDevice(int fd, const termios& found, bool haveFound)
    : fd_(fd), found_(found), haveFound_(haveFound) {}

TermiosDevice::~TermiosDevice() { Close(); }

bool TermiosDevice::SetQueueSizes(std::size_t, std::size_t) {
    // The Linux driver keeps its own buffers; the sizes only need a valid port.
    return fd_ >= 0 && ::fcntl(fd_, F_GETFL) != -1;
}

bool TermiosDevice::Configure(const LineSettings& settings) {
    const speed_t speed = SpeedOf(settings.baud);
    termios t{};
    if (speed == B0 || ::tcgetattr(fd_, &t) != 0)
        return false;
    cfmakeraw(&t);
    t.c_cflag &= ~(CSIZE | PARENB | PARODD | CSTOPB | CRTSCTS | CMSPAR | HUPCL);
    t.c_cflag |= CREAD | CLOCAL;
    switch (settings.dataBits) {
    case 5: t.c_cflag |= CS5; break;
    case 6: t.c_cflag |= CS6; break;
    case 7: t.c_cflag |= CS7; break;
    default: t.c_cflag |= CS8; break;
    }
    t.c_iflag &= ~(IXON | IXOFF | IXANY | IGNPAR | PARMRK | ISTRIP | INPCK);
    switch (settings.parity) {
    case Parity::None: break;
    case Parity::Even: t.c_cflag |= PARENB; break;
    case Parity::Odd: t.c_cflag |= PARENB | PARODD; break;
    case Parity::Mark: t.c_cflag |= PARENB | PARODD | CMSPAR; break;
    case Parity::Space: t.c_cflag |= PARENB | CMSPAR; break;
    }
    // A byte with a parity error arrives as NUL and is counted by the driver.
    if (settings.parity != Parity::None)
        t.c_iflag |= INPCK;
    // termios has no 1.5 stop bits; two is the nearest that a receiver accepts.
    if (settings.stopBits != StopBits::One)
        t.c_cflag |= CSTOPB;
    if (cfsetispeed(&t, speed) != 0 || cfsetospeed(&t, speed) != 0 || ::tcsetattr(fd_, TCSANOW, &t) != 0)
        return false;
    charUs_ = CharacterMicroseconds(settings);
    return true;
}

bool TermiosDevice::SetNonBlockingTimeouts() {
    termios t{};
    if (::tcgetattr(fd_, &t) != 0)
        return false;
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    return ::tcsetattr(fd_, TCSANOW, &t) == 0;
}

long TermiosDevice::Read(char* buffer, std::size_t max) {
    const ssize_t n = ::read(fd_, buffer, max);
    if (n > 0)
        return static_cast<long>(n);
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
        return -1;
    // No bytes: nothing waiting, or a line that is gone (an unplugged adapter reads 0 bytes and
    // polls ready for ever). A gone line is a failed read, not an empty one.
    return HungUp() ? -1 : 0;
}

bool TermiosDevice::HungUp() const {
    pollfd p{fd_, 0, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

long TermiosDevice::Write(const char* data, std::size_t size) {
    // All bytes go to the driver before the call returns, as with a blocking write; when the
    // driver has no room, wait for it in poll() rather than drop the rest of a command.
    std::size_t done = 0;
    int waitedMs = 0;
    if (size == 0)
        return fd_ >= 0 && ::fcntl(fd_, F_GETFL) != -1 ? 0 : -1;
    while (done < size) {
        const ssize_t n = ::write(fd_, data + done, size - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
            return -1;
        if (waitedMs >= WriteRoomTimeoutMs)
            return -1;
        pollfd p{fd_, POLLOUT, 0};
        ::poll(&p, 1, 10);
        waitedMs += 10;
    }
    return static_cast<long>(done);
}

bool TermiosDevice::GetModemStatus(std::uint32_t& bits) {
    int lines = 0;
    if (::ioctl(fd_, TIOCMGET, &lines) != 0)
        return false;
    bits = 0;
    if (lines & TIOCM_CTS)
        bits |= ModemCtsOn;
    if (lines & TIOCM_DSR)
        bits |= ModemDsrOn;
    return true;
}

bool TermiosDevice::SetModemBit(int bit, bool on) {
    return ::ioctl(fd_, on ? TIOCMBIS : TIOCMBIC, &bit) == 0;
}

bool TermiosDevice::SetRts(bool on) { return SetModemBit(TIOCM_RTS, on); }
bool TermiosDevice::SetDtr(bool on) { return SetModemBit(TIOCM_DTR, on); }

bool TermiosDevice::ReadCounters(ErrorCounters& c, bool& supported) {
    serial_icounter_struct ic{};
    if (::ioctl(fd_, TIOCGICOUNT, &ic) == 0) {
        supported = true;
        c = {ic.frame, ic.overrun, ic.parity, ic.brk, ic.buf_overrun};
        return true;
    }
    // A driver without counters (pseudo-terminals, some adapters) has no errors to report.
    supported = false;
    return errno == ENOTTY || errno == EINVAL || errno == EOPNOTSUPP;
}

std::uint32_t ErrorMaskBetween(const ErrorCounters& before, const ErrorCounters& after) {
    // Counters only grow but may wrap, so any change counts.
    std::uint32_t mask = 0;
    if (after.bufOverrun != before.bufOverrun)
        mask |= ErrRxOver;
    if (after.overrun != before.overrun)
        mask |= ErrOverrun;
    if (after.parity != before.parity)
        mask |= ErrParity;
    if (after.frame != before.frame)
        mask |= ErrFrame;
    if (after.brk != before.brk)
        mask |= ErrBreak;
    return mask;
}

bool TermiosDevice::TakeErrors(std::uint32_t& mask) {
    ErrorCounters now{};
    bool supported = false;
    if (!ReadCounters(now, supported))
        return false;
    mask = 0;
    if (!supported)
        return true;
    mask = ErrorMaskBetween(last_, now);
    last_ = now;
    return true;
}

bool TermiosDevice::InQueueCount(std::uint32_t& count) {
    int n = 0;
    if (::ioctl(fd_, FIONREAD, &n) != 0)
        return false;
    count = n < 0 ? 0 : static_cast<std::uint32_t>(n);
    return true;
}

void TermiosDevice::WaitForInput(std::uint64_t microseconds) {
    if (fd_ < 0)
        return;
    pollfd p{fd_, POLLIN, 0};
    if (platform::clock::IsManual()) {
        // The test clock passes only when told: look, then let the time pass.
        if (::poll(&p, 1, 0) == 0)
            platform::clock::SleepMicroseconds(static_cast<unsigned>(std::min(microseconds, charUs_)));
        return;
    }
    if (platform::clock::EndAsked() && !platform::clock::EndWakeQuiet())
        return;
    const timespec limit{static_cast<time_t>(microseconds / 1'000'000),
                         static_cast<long>(microseconds % 1'000'000 * 1000)};
    // The end's wake beside the port: an ending signal ends the wait at once.
    pollfd set[2] = {p, {platform::clock::EndWakeDescriptor(), POLLIN, 0}};
    const int n = ::ppoll(set, set[1].fd >= 0 ? 2 : 1, &limit, nullptr);
    // A hung-up or failed line reports at once, again and again (the next Read says so): look no
    // more often than a character could arrive.
    if (n > 0 && !(set[0].revents & POLLIN) && !(set[1].revents & POLLIN))
        platform::clock::SleepMicroseconds(static_cast<unsigned>(std::min(microseconds, charUs_)));
}

void TermiosDevice::WaitForModemChange(std::uint64_t microseconds) {
    if (fd_ < 0)
        return;
    platform::clock::SleepMicroseconds(static_cast<unsigned>(std::min(microseconds, charUs_)));
}

bool TermiosDevice::Close() {
    if (fd_ < 0)
        return false;
    const int fd = fd_;
    fd_ = -1;
    if (haveFound_)
        ::tcsetattr(fd, TCSANOW, &found_);
    // The exclusive flag can outlive our descriptor (a pseudo-terminal keeps its state while the
    // far end is open), so give it up before letting go.
    ::ioctl(fd, TIOCNXCL);
    return ::close(fd) == 0;
}

} // namespace platform::serial
