// The serial port layer: the one open port to the receiver, its line settings, raw reads and
// writes that never wait, the modem lines and the port's error state. Each operation returns
// its error number (0 success; the session turns it into LinkErrorNo) and never raises or shows
// anything; only a port that cannot be opened is also said in words, on the terminal and in the
// trace window. Two waits let the link's loops block on the port between their looks.
#pragma once

#include "link/Types.h"

#include <QString>
#include <cstdint>

// Function codes of SetRTSLine and SetDTRLine.
constexpr std::uint32_t SETRTS = 3;
constexpr std::uint32_t CLRRTS = 4;
constexpr std::uint32_t SETDTR = 5;
constexpr std::uint32_t CLRDTR = 6;

// Error numbers of the port operations.
constexpr I2 ErrCommErrors = 1000;  // GetCommErrors, GetInQueueCount
constexpr I2 ErrModemStatus = 1001; // GetDSR, GetCTS
constexpr I2 ErrTimeouts = 1002;    // SetCommParams: time-outs
constexpr I2 ErrSwitchLine = 1003;  // SetRTSLine, SetDTRLine
constexpr I2 ErrWrite = 1004;       // WriteCommPort
constexpr I2 ErrRead = 1005;        // ReadCommPort
constexpr I2 ErrOpen = 1006;        // OpenCommPort
constexpr I2 ErrQueueSizes = 1007;  // SetCommParams: queue sizes
constexpr I2 ErrBuildState = 1008;  // SetCommParams: settings text
constexpr I2 ErrApplyState = 1009;  // SetCommParams: applying the line state
constexpr I2 ErrClose = 1010;       // CloseCommPort: releasing the handle

// Most bytes one ReadCommPort returns (the size of the driver queues).
constexpr int CommQueueSize = 1024;

// Opens "COM" followed by port (COMn as the serial platform resolves it) and makes it the one
// port of the layer, replacing any handle held. 1006 when it cannot be opened; the device and
// the reason are then said once (again only when the reason changes or after the port opened).
I2 OpenCommPort(I2 port);

// Queue sizes, the line state from settings ("9600,e,8,2") and the "return at once" time-outs,
// stopping at the first step that fails: 1007, 1008, 1009, 1002.
I2 SetCommParams(const QString& settings);

// One read of at most 1024 bytes, without waiting; text is empty when nothing was waiting and on
// failure (1005). One character per byte (Latin-1), so any byte comes through as itself.
I2 ReadCommPort(QString& text);

// Writes text (one byte per character) in one write; 1004 on failure. The empty text is a write
// of 0 bytes.
I2 WriteCommPort(const QString& text);

// Drains the input, drops RTS and DTR, clears the error state (results ignored), then releases
// the port: 1010 when there was nothing to release, else 0.
I2 CloseCommPort();

// Reads and clears the port's error state: mask holds the line error bits that were pending
// (CE_RXOVER 0x1, CE_OVERRUN 0x2, CE_RXPARITY 0x4, CE_FRAME 0x8, CE_BREAK 0x10). 1000 on failure.
I2 GetCommErrors(std::uint32_t& mask);

// Clears the error state (the bits are dropped) and gives the bytes waiting. 1000 on failure.
I2 GetInQueueCount(std::uint32_t& count);

// Block until received bytes are waiting, or until the modem lines may have changed (about one
// character time on a real port), for at most `seconds`; at once when no port is open.
void WaitCommInput(double seconds);
void WaitCommLines(double seconds);

// flag := 1 when the line is on, else 0; 1001 on failure, flag then unchanged.
I2 GetDSR(I2& flag);
I2 GetCTS(I2& flag);

// Only SETRTS/CLRRTS (SETDTR/CLRDTR) are accepted; 1003 for any other code (the line is not
// touched) and when the line cannot be switched.
I2 SetRTSLine(std::uint32_t code);
I2 SetDTRLine(std::uint32_t code);
