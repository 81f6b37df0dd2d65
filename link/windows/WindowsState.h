// Putting the shared windows' request records and choices back as they are when the program starts.
#pragma once

namespace link_windows {
// The message request, the file dialog's mode and answers, the help file name and the system
// message sink; also resets the link's shared state.
void ResetSharedState();
} // namespace link_windows
