// The skip working list and the write of the committed list into the receiver's working blocks.
#include "editors/skip/SkipWork.h"

#include "editors/skip/SkipCommands.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/Session.h"
#include "panel/operations/CommError.h"

SkipListData WorkSkipList;
QString WorkSkipFileName;

bool SendSkipDataToRam() {
    DebugPrint(QStringLiteral("SendSkipDataToRam()"));
    if (!TempPowerOn())
        return false;
    for (int block = 0; block < SkipBlockCount; ++block) {
        if (!DoSession(SkipBlockCommand(QStringLiteral("AW5"), block, LastStat.SkipList))) {
            CommError();
            return false;
        }
    }
    return TempPowerOff();
}
