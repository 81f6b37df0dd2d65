// The only road to the receiver: one command session, one status collection, the reply line
// assembly, the power wrap around command sequences in Power Off Mode, the intelligent memory
// read, and the scan animation stepped while an exchange waits. All synchronous; the waits look
// at the port without running the event loop and block on it between their looks: for reply
// bytes until they arrive, for CTS about one character time, never past the exchange's limit or
// the animation's next image.
// Failures: the port returns error numbers and the reply checks a ReplyCheck; here both become one
// form, false with the number left in LinkErrorNo (the bits of line errors in LinkErrorMask).
// Nothing here raises; TempPowerOn, TempPowerOff and ReadIntelMemory also report through CommError.
#pragma once

#include "link/Types.h"

#include <QString>

// Characters received but not yet handed out as a line; what follows a line's CR waits here for
// the next ReceiveReply, even one of another exchange. The start-up dialogue empties it.
extern QString ReceiveBuffer;
// Time of day (seconds since midnight) at which the current exchange began; every time-out of the
// exchange counts from it.
extern double SessionStart;

// Counters for the trace lines only.
struct SessionCounterSet {
    long Status = 0;   // status collections
    long Commands = 0; // commands sent (back to 0 after a failed session)
    long Replies = 0;  // replies received (back to 0 after a failed session)
    long Reads = 0;    // reads that brought bytes
};
extern SessionCounterSet SessionCounters;

constexpr int ScanAnimFrameCount = 15;
// The scan animation: time of day of the last step (negative: none yet) and the image shown (1 to 15).
extern double ScanAnimTime;
extern int ScanAnimFrame;

// Sends cmd (without CR) under the RTS/CTS handshake and reads and checks its reply; reply gets the
// line only once it passed its check. False leaves the reason in LinkErrorNo (0 after a failed
// plain comparison) and, for ErrLineErrors, the bits in LinkErrorMask.
bool DoSession(const QString& cmd);
bool DoSession(const QString& cmd, QString& reply);

// Collects the status line the receiver holds ready (DTR pulse, CTS up and down). text is empty
// when there was none; on a rejected line it holds that line.
bool GetScannerStatus(QString& text);

// One line up to CR from ReceiveBuffer and the port; text is set only on success.
bool ReceiveReply(QString& text);

// cmd and CR in pieces of 42 characters; a data length that is a multiple of 42 ends with an
// empty write.
bool SendCommandText(const QString& cmd);

// In Power Off Mode: switch the receiver on before ("AP1", after 0.5 s) and off after ("AP0") a
// command sequence; in every other mode they send nothing. A failure is reported through the
// panel's CommError before false is returned.
bool TempPowerOn();
bool TempPowerOff();

// The receiver's intelligent memory ("AR40"), wrapped in TempPowerOn and TempPowerOff; failures
// are reported through CommError. Entries before a bad item are already in data.
bool ReadIntelMemory(IntelMemData& data);

// One step of the panel's scanning picture in the scan modes: the still image 8 while a skip
// frequency or the priority channel is heard, else the next image at most every 0.05 s.
void StepScanAnimation();
// Seconds until StepScanAnimation shows the next moving image (0: at its next call); negative
// while it shows none (no scan mode, no data, or the still image).
double ScanAnimationDueIn();
