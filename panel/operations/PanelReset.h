// One reset of everything the panel's layers share, for tests and benches.
#pragma once

namespace panel {
// The link's and its windows' shared state and the panel's own values back as at start-up: the
// display values, the instance caption and the scan operations; and, since the panel is what
// runs them, the emulated receivers and the clock (real, no offsets).
void ResetSharedState();
} // namespace panel
