// The link error numbers left in LinkErrorNo beyond those of the port operations (1000 to 1010,
// link/CommPort.h). 0 is no error.
#pragma once

// Handshake and time-outs of one exchange.
constexpr int ErrDsrOff = 2000;       // no receiver on the port
constexpr int ErrCtsAlreadyOn = 2001; // CTS on before an exchange began
constexpr int ErrTimeOut = 2002;      // CTS did not rise or fall in time, or no complete reply
constexpr int ErrNoLineEnd = 2003;    // more than 1024 characters received without CR

// Contents of a reply or status line.
constexpr int ErrReplyCode = 3000;      // wrong kind (code, echo)
constexpr int ErrReplyLength = 3001;    // wrong length
constexpr int ErrNumberRange = 3002;    // a channel not 1 to 30, an indicator digit not 0 to 9
constexpr int ErrFreqItem = 3003;       // a frequency item that does not parse
constexpr int ErrFreqZero = 3004;       // frequency 0 where one is required
constexpr int ErrSkipFreq = 3005;       // the paused or priority frequency is a skip frequency
constexpr int ErrNoDataStatus = 3006;   // "BP" or "BE" status while the scan has no data
constexpr int ErrPriorityOff = 3007;    // "BO" status while the priority watch is off
constexpr int ErrServiceEntries = 3009; // service entry number reached 1000 without "BF"

// The port reported line errors; their bits are in LinkErrorMask.
constexpr int ErrLineErrors = 4000;
