// The one port of the receiver link, on top of the serial platform's devices.
#include "link/CommPort.h"

#include "link/Debug.h"
#include "platform/serial/LineSettings.h"
#include "platform/serial/SerialDevice.h"

#include <QtGlobal>
#include <map>
#include <memory>

namespace serial = platform::serial;

namespace {

// The open port; empty when none is open or the last open failed.
std::unique_ptr<serial::Device> CommPortHandle;

// What was last said about each port that could not be opened; the port search retries every
// second, and the user needs to read it once.
std::map<I2, std::string> saidOpenFailure;

// Builds one line such as "Cannot open COM3 (ttyS2): reason." and prints it only if it differs
// from the last line kept for that port. The device is put in brackets only when it adds something
// to the COM name.
void SayOpenFailure(I2 port, const serial::OpenFailure& failure) {
    const std::string name = "COM" + std::to_string(port);
    std::string text = "Cannot open " + name;
    if (!failure.device.empty() && failure.device != name)
        text += " (" + failure.device + ")";
    text += ": " + failure.reason + ".";
    // A port with no entry yet gets an empty text here, which no message equals, so its first
    // failure is printed.
    std::string& said = saidOpenFailure[port];
    if (said == text)
        return;
    said = text;
    qWarning("%s", text.c_str());
    DebugPrint(QString::fromStdString(text), 2);
}

// Zero, negative and NaN waits become 0, because converting a negative double to an unsigned
// integer is undefined. 0.25 s gives 250000.
std::uint64_t Microseconds(double seconds) {
    return seconds > 0 ? static_cast<std::uint64_t>(seconds * 1e6) : 0;
}

} // namespace

// After a failed open no port is held, so the other operations return their own error numbers
// until an open succeeds.
I2 OpenCommPort(I2 port) {
    // A port still held is let go first so it does not stay locked against the next open.
    CommPortHandle.reset();
    serial::OpenFailure failure;
    CommPortHandle = serial::OpenDevice("COM" + std::to_string(port), &failure);
    if (!CommPortHandle) {
        SayOpenFailure(port, failure);
        return ErrOpen;
    }
    // Forgetting the last message lets the same failure be told again if the port is lost later.
    saidOpenFailure.erase(port);
    return 0;
}

void WaitCommInput(double seconds) {
    if (CommPortHandle)
        CommPortHandle->WaitForInput(Microseconds(seconds));
}

void WaitCommLines(double seconds) {
    if (CommPortHandle)
        CommPortHandle->WaitForModemChange(Microseconds(seconds));
}

I2 SetCommParams(const QString& settings) {
    // The null test comes first in the condition, so a call with no open port ends here with 1007
    // and the later steps can use the handle freely.
    if (!CommPortHandle || !CommPortHandle->SetQueueSizes(CommQueueSize, CommQueueSize))
        return ErrQueueSizes;
    // The text is parsed in full before Configure, so bad settings leave the line state as it was.
    serial::LineSettings line;
    if (!serial::ParseLineSettings(settings.toStdString(), line))
        return ErrBuildState;
    if (!CommPortHandle->Configure(line))
        return ErrApplyState;
    if (!CommPortHandle->SetNonBlockingTimeouts())
        return ErrTimeouts;
    return 0;
}

I2 ReadCommPort(QString& text) {
    text.clear();
    if (!CommPortHandle)
        return ErrRead;
    // One call takes at most this many bytes; a caller expecting more has to read again.
    char buffer[CommQueueSize];
    const long n = CommPortHandle->Read(buffer, sizeof buffer);
    if (n < 0)
        return ErrRead;
    // A count of 0 gives an empty text with result 0, so only the result tells an idle line from a
    // failed read.
    text = QString::fromLatin1(buffer, static_cast<qsizetype>(n));
    return 0;
}

I2 WriteCommPort(const QString& text) {
    if (!CommPortHandle)
        return ErrWrite;
    // Latin-1 holds only characters up to U+00FF; others do not survive this conversion.
    const QByteArray bytes = text.toLatin1();
    return CommPortHandle->Write(bytes.constData(), static_cast<std::size_t>(bytes.size())) < 0
               ? ErrWrite
               : 0;
}

I2 CloseCommPort() {
    if (!CommPortHandle)
        return ErrClose;
    // These calls need the handle, so they run before Close. Their results are dropped because a
    // port that no longer answers must still be released.
    QString dropped;
    std::uint32_t mask = 0;
    ReadCommPort(dropped);
    SetRTSLine(CLRRTS);
    SetDTRLine(CLRDTR);
    GetCommErrors(mask);
    const bool released = CommPortHandle->Close();
    // The handle is dropped even when Close failed, so a second CloseCommPort returns 1010 and a
    // new open starts from nothing.
    CommPortHandle.reset();
    return released ? 0 : ErrClose;
}

I2 GetCommErrors(std::uint32_t& mask) {
    std::uint32_t bits = 0;
    if (!CommPortHandle || !CommPortHandle->TakeErrors(bits))
        return ErrCommErrors;
    // Written only on success; after a failure the caller's mask keeps its former value.
    mask = bits;
    return 0;
}

I2 GetInQueueCount(std::uint32_t& count) {
    std::uint32_t dropped = 0;
    std::uint32_t n = 0;
    if (!CommPortHandle || !CommPortHandle->TakeErrors(dropped) || !CommPortHandle->InQueueCount(n))
        return ErrCommErrors;
    count = n;
    return 0;
}

namespace {

// Shared by GetDSR and GetCTS: reads the whole modem status and reduces the one bit asked for to 0
// or 1, whatever its place in the word.
I2 GetModemBit(std::uint32_t bit, I2& flag) {
    std::uint32_t bits = 0;
    if (!CommPortHandle || !CommPortHandle->GetModemStatus(bits))
        return ErrModemStatus;
    flag = (bits & bit) ? 1 : 0;
    return 0;
}

} // namespace

I2 GetDSR(I2& flag) { return GetModemBit(serial::ModemDsrOn, flag); }
I2 GetCTS(I2& flag) { return GetModemBit(serial::ModemCtsOn, flag); }

I2 SetRTSLine(std::uint32_t code) {
    // The code is tested before the port is used, so a DTR code passed here, such as SETDTR (5),
    // gives 1003 without moving RTS.
    if ((code != SETRTS && code != CLRRTS) || !CommPortHandle)
        return ErrSwitchLine;
    return CommPortHandle->SetRts(code == SETRTS) ? 0 : ErrSwitchLine;
}

I2 SetDTRLine(std::uint32_t code) {
    if ((code != SETDTR && code != CLRDTR) || !CommPortHandle)
        return ErrSwitchLine;
    return CommPortHandle->SetDtr(code == SETDTR) ? 0 : ErrSwitchLine;
}
