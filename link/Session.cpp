// Command sessions and status collections over the port layer, with their trace lines.
#include "link/Session.h"

#include "link/Clocks.h"
#include "link/CommPort.h"
#include "link/Debug.h"
#include "link/EndingWaits.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/LineAssembly.h"
#include "link/LinkErrors.h"
#include "link/PanelHooks.h"
#include "link/Parsers.h"
#include "link/Protocol.h"
#include "link/SessionClock.h"
#include "platform/clock/Clock.h"

#include <algorithm>

// Runs the two exchanges with the receiver, a command with its reply and a status poll, and builds
// the power and memory-read sequences on them. Both start with ReadyToStart, set SessionStart as
// the base of their time limits, signal on a control line and wait for CTS, then take the line
// through ReceiveReply and CheckRcvCmd. ReceiveBuffer outlives an exchange, so characters after
// one CR are examined first by the next ReceiveReply. The wait loops step the scanning picture
// themselves.
QString ReceiveBuffer;
double SessionStart = 0;
SessionCounterSet SessionCounters;
// Negative means no image has been timed yet, which makes the first one due at once.
double ScanAnimTime = -1;
// Starting on the last image makes the first step wrap round to image 1.
int ScanAnimFrame = ScanAnimFrameCount;

namespace {

constexpr int CommandPieceLength = 42;
constexpr double WaitLimitSeconds = 60;
constexpr double GreetingCtsLimitSeconds = 0.2; // the receiver answers "AC" at once or not at all
constexpr double AnimStepSeconds = 0.05;
constexpr int ScanAnimStillImage = 8;
// A wait that is due at once still lets this much pass, so no loop looks without pause.
constexpr double ShortestWaitSeconds = 0.0005;

const QChar Cr(13);

// How long a wait may block before its loop looks again: until the exchange's limit has passed
// on the clock, and no later than the animation's next image.
double WaitBudget(double limit) {
    double budget = SecondsUntilElapsed(SessionStart, limit, true);
    const double animation = ScanAnimationDueIn();
    if (animation >= 0)
        budget = std::min(budget, animation);
    const double end = EndWaitLeft();
    if (end >= 0)
        budget = std::min(budget, end);
    return std::max(budget, ShortestWaitSeconds);
}

// An end asked gives the wait up as a time-out; the trace says why.
bool CutByEnd() {
    if (!EndCutsWait())
        return false;
    DebugPrint(QStringLiteral("Wait ended: the program is ending"), 1);
    LinkErrorNo = ErrTimeOut;
    return true;
}

// Reads and clears the port's error state; pending line errors end the exchange with ErrLineErrors.
bool NoPortErrors() {
    std::uint32_t mask = 0;
    LinkErrorNo = GetCommErrors(mask);
    if (LinkErrorNo != 0)
        return false;
    // The mask is copied only when it has bits, so LinkErrorMask keeps older ones and belongs to
    // the present failure only when LinkErrorNo is ErrLineErrors.
    if (mask != 0) {
        LinkErrorMask = mask;
        LinkErrorNo = ErrLineErrors;
        return false;
    }
    return true;
}

// What must hold before either exchange begins: no line errors, a receiver (DSR), CTS at rest.
bool ReadyToStart() {
    if (!NoPortErrors())
        return false;
    I2 flag = 0;
    LinkErrorNo = GetDSR(flag);
    if (LinkErrorNo != 0)
        return false;
    if (!flag) {
        LinkErrorNo = ErrDsrOff;
        DebugPrint(QStringLiteral("Error: DSR OFF"), 1);
        return false;
    }
    // CTS must be off beforehand, because WaitForCts would otherwise take the old level for the
    // receiver's answer.
    LinkErrorNo = GetCTS(flag);
    if (LinkErrorNo != 0)
        return false;
    if (flag) {
        LinkErrorNo = ErrCtsAlreadyOn;
        DebugPrint(QStringLiteral("Error: CTS Still ON"), 1);
        return false;
    }
    return true;
}

// Polls CTS until it reads `wanted`; past limit seconds since SessionStart it fails with ErrTimeOut.
bool WaitForCts(bool wanted, double limit, const QString& timeoutTrace) {
    for (;;) {
        StepScanAnimation();
        if (!NoPortErrors())
            return false;
        I2 flag = 0;
        LinkErrorNo = GetCTS(flag);
        if (LinkErrorNo != 0)
            return false;
        if ((flag != 0) == wanted)
            return true;
        if (TimerElapsed(SessionStart) > limit) {
            DebugPrint(timeoutTrace, 1);
            LinkErrorNo = ErrTimeOut;
            return false;
        }
        if (CutByEnd())
            return false;
        WaitCommLines(WaitBudget(limit));
    }
}

QString ErrorTrace(const char* who) {
    return QStringLiteral("%1 error: errno = %2 errmask = %3")
        .arg(QLatin1String(who))
        .arg(LinkErrorNo)
        .arg(LinkErrorMask);
}

bool SessionFailed() {
    DebugPrint(ErrorTrace("DoSession()"), 0);
    SessionCounters.Commands = 0;
    SessionCounters.Replies = 0;
    // The result is not stored, so LinkErrorNo keeps the cause of the failure.
    SetRTSLine(CLRRTS);
    return false;
}

bool StatusFailed() {
    DebugPrint(ErrorTrace("GetScannerStatus()"), 0);
    // DTR set is the resting state; a poll that fails after clearing it must not leave it cleared.
    SetDTRLine(SETDTR);
    return false;
}

bool RunSession(const QString& cmd, QString* reply) {
    if (!ReadyToStart())
        return SessionFailed();
    // One clock covers the CTS wait and the reply: if CTS takes 20 seconds, about 40 of the 60
    // remain for the reply.
    SessionStart = SecondsClock();
    LinkErrorNo = SetRTSLine(SETRTS);
    if (LinkErrorNo != 0)
        return SessionFailed();
    const double ctsLimit = cmd == QLatin1String("AC") ? GreetingCtsLimitSeconds : WaitLimitSeconds;
    if (!WaitForCts(true, ctsLimit, QStringLiteral("CTS not Up")))
        return SessionFailed();
    if (!SendCommandText(cmd))
        return SessionFailed();
    ++SessionCounters.Commands;
    DebugPrint(QString::number(SessionCounters.Commands) + QLatin1Char(':') + cmd + QLatin1Char('@'), 4);
    // RTS is held until the last piece is written, and dropped before the reply is awaited.
    LinkErrorNo = SetRTSLine(CLRRTS);
    if (LinkErrorNo != 0)
        return SessionFailed();
    QString line;
    if (!ReceiveReply(line))
        return SessionFailed();
    ++SessionCounters.Replies;
    DebugPrint(QString::number(SessionCounters.Replies) + QLatin1Char(':') + line + QLatin1Char('@'), 3);
    // A refused "OK" fails here with LinkErrorNo still 0 from the last read, so callers must go by
    // the result.
    if (!CheckRcvCmd(cmd, line))
        return SessionFailed();
    // The caller's text is written only after the check, so a refused reply does not reach it.
    if (reply)
        *reply = line;
    // When this is true, a completed exchange is still reported as failed, with number 0 and reply
    // already filled.
    if (TraceErrorOnNextSession()) {
        LinkErrorNo = 0;
        return SessionFailed();
    }
    return true;
}

} // namespace

bool DoSession(const QString& cmd) { return RunSession(cmd, nullptr); }

bool DoSession(const QString& cmd, QString& reply) { return RunSession(cmd, &reply); }

bool GetScannerStatus(QString& text) {
    ++SessionCounters.Status;
    const QString tag = QLatin1Char('S') + QString::number(SessionCounters.Status) + QLatin1Char(':');
    DebugPrint(tag, 4);
    if (!ReadyToStart())
        return StatusFailed();
    SessionStart = SecondsClock();
    LinkErrorNo = SetDTRLine(CLRDTR);
    if (LinkErrorNo != 0)
        return StatusFailed();
    if (!WaitForCts(true, WaitLimitSeconds, QStringLiteral("CTS not Up")))
        return StatusFailed();
    LinkErrorNo = SetDTRLine(SETDTR);
    if (LinkErrorNo != 0)
        return StatusFailed();
    // The queue is examined only after CTS has fallen.
    if (!WaitForCts(false, WaitLimitSeconds, QStringLiteral("CTS still on")))
        return StatusFailed();
    std::uint32_t waiting = 0;
    LinkErrorNo = GetInQueueCount(waiting);
    if (LinkErrorNo != 0)
        return StatusFailed();
    // No waiting characters is a success without a status; the empty text tells the caller so.
    if (waiting == 0) {
        text.clear();
        return true;
    }
    // The line goes straight into text, so after a failed check text holds the refused line.
    if (!ReceiveReply(text))
        return StatusFailed();
    DebugPrint(tag + text + QLatin1Char('@'), 3);
    if (!CheckRcvCmd(QStringLiteral("AH"), text))
        return StatusFailed();
    return true;
}

bool ReceiveReply(QString& text) {
    for (;;) {
        StepScanAnimation();
        if (!NoPortErrors())
            break;
        QString bytes;
        LinkErrorNo = ReadCommPort(bytes);
        if (LinkErrorNo != 0)
            break;
        if (!bytes.isEmpty()) {
            ++SessionCounters.Reads;
            DebugPrint(QString::number(SessionCounters.Reads) + QLatin1Char(':') + bytes, 5);
            ReceiveBuffer += bytes;
        }
        const LineState state = TakeLine(ReceiveBuffer, text);
        if (state == LineState::Complete)
            return true;
        if (state == LineState::Overlong) {
            LinkErrorNo = ErrNoLineEnd;
            break;
        }
        if (TimerElapsed(SessionStart) > WaitLimitSeconds) {
            LinkErrorNo = ErrTimeOut;
            break;
        }
        if (CutByEnd())
            break;
        WaitCommInput(WaitBudget(WaitLimitSeconds));
    }
    std::uint32_t ignored = 0;
    GetCommErrors(ignored); // clears the port's error state
    ReceiveBuffer.clear();
    return false;
}

bool SendCommandText(const QString& cmd) {
    const QString data = cmd + Cr;
    for (qsizetype at = 0;; at += CommandPieceLength) {
        const QString piece = data.mid(at, CommandPieceLength);
        LinkErrorNo = WriteCommPort(piece);
        if (LinkErrorNo != 0)
            return false;
        StepScanAnimation();
        // A piece shorter than 42 ends the loop. A 41-character command with its CR fills one
        // piece exactly, so an empty second piece is written and ends it.
        if (piece.size() < CommandPieceLength)
            return true;
    }
}

bool TempPowerOn() {
    // CurPanelMode is not changed, so TempPowerOff later makes the same decision.
    if (CurPanelMode != ModePowerOff)
        return true;
    WaitSeconds(0.5);
    if (DoSession(QStringLiteral("AP1")))
        return true;
    CallHook(Hooks().CommError);
    return false;
}

bool TempPowerOff() {
    if (CurPanelMode != ModePowerOff)
        return true;
    QString reply;
    double position = 0; // where the receiver stopped; not needed here
    // A position that does not parse also counts as failure; ParseStopPosition has then set the
    // number before the hook runs.
    if (DoSession(QStringLiteral("AP0"), reply) && ParseStopPosition(reply, position))
        return true;
    CallHook(Hooks().CommError);
    return false;
}

bool ReadIntelMemory(IntelMemData& data) {
    // TempPowerOn has already called CommError, so calling it again here would report one failure
    // twice.
    if (!TempPowerOn())
        return false;
    QString reply;
    if (!DoSession(QStringLiteral("AR40"), reply)) {
        CallHook(Hooks().CommError);
        return false;
    }
    if (!ParseIntelMemReply(reply, data)) {
        // The parser sets no number itself, so it is set before the hook is called.
        LinkErrorNo = ErrFreqItem;
        CallHook(Hooks().CommError);
        return false;
    }
    // data is already filled at this point, even if switching off fails and the result is false.
    return TempPowerOff();
}

namespace {

// The exact time of day of the last image. The 0.05 s between images is measured on it: on the
// single-precision clock, whose steps are up to 7.8 ms, it would stretch to 54.7 ms, and two
// images would no longer fit between two collections 0.1 s apart.
double scanAnimExact = -1;

double ExactSinceLastImage() {
    double now = platform::clock::SecondsSinceMidnight();
    if (now < scanAnimExact)
        now += 86400;
    return now - scanAnimExact;
}

bool ImageDue() { return ScanAnimTime < 0 || scanAnimExact < 0 || ExactSinceLastImage() > AnimStepSeconds; }

} // namespace

double ScanAnimationDueIn() {
    if (!IsScanMode(CurPanelMode) || NoData || SkipTuneOn || PriorityDisplay)
        return -1;
    if (ImageDue())
        return 0;
    // Strictly more than the step: a microsecond past it.
    return std::max(AnimStepSeconds + 1e-6 - ExactSinceLastImage(), 0.0);
}

void StepScanAnimation() {
    if (!IsScanMode(CurPanelMode) || NoData)
        return;
    if (SkipTuneOn || PriorityDisplay) {
        CallHook(Hooks().ShowScanningImage, static_cast<int>(LastStat.Pattern), ScanAnimStillImage, false);
        return;
    }
    if (!ImageDue())
        return;
    ScanAnimFrame = ScanAnimFrame % ScanAnimFrameCount + 1;
    CallHook(Hooks().ShowScanningImage, static_cast<int>(LastStat.Pattern), ScanAnimFrame, true);
    ScanAnimTime = SecondsClock();
    scanAnimExact = platform::clock::SecondsSinceMidnight();
}
