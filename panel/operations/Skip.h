// The skip list on the panel: the Skip button adds the shown frequency or removes it, the list
// kept compact and sorted, and the re-check of the panel after the list changed.
#pragma once

#include "link/Types.h"

#include <array>

class frmMain;

// Used slots first in ascending frequency, the empty ones behind them cleared.
void SortSkipList(SkipListData& list);
// The same on LastStat.SkipList.
void SortSkipData();

// The Skip button: the priority channel's frequency while the receiver is on it, else the shown one.
bool PushSkip(frmMain& f);
// After the skip list changed: the priority watch off when its channel is now skipped, the
// intelligent scan stopped when every entry is skipped, a paused scan sent on, the tune mark refreshed.
bool CheckSkipStatus(frmMain& f);
