// The skip preference window's working list and its file path, and the write of the committed
// list into the receiver's working skip blocks, which the transfer jobs call too.
#pragma once

#include "panel/operations/Skip.h"

#include <QString>

extern SkipListData WorkSkipList; // 1 to 100; [0] unused
extern QString WorkSkipFileName;

// Writes LastStat.SkipList (the committed list, not the working one) into the ten working skip
// blocks ("AW5"), inside the power wrap. A failure has been reported through CommError.
bool SendSkipDataToRam();
