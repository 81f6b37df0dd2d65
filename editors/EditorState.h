// Putting the editors' shared working copies and choices back as they are when the program starts.
#pragma once

namespace editors {
// Also resets the panel's and the link's shared state.
void ResetSharedState();
} // namespace editors
