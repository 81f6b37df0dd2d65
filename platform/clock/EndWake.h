// The program's end as the waits see it. Once the end is asked (an ending signal, the end of the
// session), every sleep of this layer returns at once, and so does any wait that polls
// EndWakeDescriptor() beside its own descriptor: no wait holds the end back. The exit then quiets
// the wake, so its own short waits block again as usual.
#pragma once

namespace platform::clock {

// Makes the wake descriptor (once) and clears an end asked before: a new program window.
void ResetEnd();

// Marks the end asked and wakes the waits. Safe inside a signal handler.
void AskEnd() noexcept;
// The end has been asked since the last ResetEnd.
bool EndAsked() noexcept;

// Readable from the moment the end is asked until QuietEndWake; -1 before the first ResetEnd.
int EndWakeDescriptor() noexcept;

// The exit has begun: the sleeps and the descriptor no longer wake. The end stays asked.
void QuietEndWake();
bool EndWakeQuiet() noexcept;

} // namespace platform::clock
