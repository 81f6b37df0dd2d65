// Link failure reporting: which text the user sees and which windows a failure in the poll closes.
#include "panel/operations/CommError.h"

#include <gtest/gtest.h>

namespace {

// Tests the two decisions behind a link failure as plain functions, with no window or receiver:
// CommErrorText picks the text from the error number and the DSR state, and PlanUnloadSubForms
// picks the windows to close from a list of names. Both tests run through tables.
TEST(CommErrorTest, NoBatteryTextOnlyAfterATimeOutWithDsrOn) {
    struct Case {
        int error;
        bool dsrRead;
        bool dsrOn;
        bool noBattery;
    };
    // All three conditions must hold: error 2002, DSR read successfully, and DSR on. An unread DSR
    // counts as not on, whatever dsrOn says.
    const Case cases[] = {
        {2002, true, true, true},   {2002, true, false, false}, {2002, false, true, false},
        {2000, true, true, false},  {2001, true, true, false},  {3000, true, true, false},
        {0, true, true, false},     {1005, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.error << " read " << c.dsrRead << " on " << c.dsrOn);
        EXPECT_EQ(CommErrorText(c.error, c.dsrRead, c.dsrOn),
                  c.noBattery ? NoBatteryText : FailedToConnectText);
    }
    EXPECT_TRUE(NoBatteryText.startsWith(
        "Receiver has no battery or communication with receiver is delayed due to other application.\r\n"
        "After pressing OK button"));
}

TEST(CommErrorTest, UnloadPlanByTheWindowsOpen) {
    struct Case {
        const char* name;
        QStringList loaded; // last loaded first
        bool question;
        QStringList closed;
    };
    // An open preference or about window keeps the others open, and only a message box that
    // carries a question still closes. With no such window, the message box and the tune window
    // both go, in the order of the list. A question box qualifies on both grounds but must appear
    // once.
    const Case cases[] = {
        {"tune window closes", {"frmTune", "frmMainPicture", "frmPicture", "frmMain"}, false, {"frmTune"}},
        {"kept windows stay",
         {"frmCommonDlg", "frmDebug", "frmIntelMem", "frmMain"},
         false,
         {"frmIntelMem"}},
        {"memory preferences keep everything", {"frmMemData", "frmMemPref", "frmMain"}, false, {}},
        {"about window keeps everything", {"frmVersion", "frmTune", "frmMain"}, false, {}},
        {"question box closes under a preference window",
         {"frmMsgDialog", "frmSkipPref", "frmMain"},
         true,
         {"frmMsgDialog"}},
        {"message box without a question stays under a preference window",
         {"frmMsgDialog", "frmProgPref", "frmMain"},
         false,
         {}},
        {"message box closes in the second pass", {"frmMsgDialog", "frmTune", "frmMain"}, false,
         {"frmMsgDialog", "frmTune"}},
        {"question box listed once", {"frmMsgDialog", "frmTune", "frmMain"}, true,
         {"frmMsgDialog", "frmTune"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanUnloadSubForms(c.loaded, c.question), c.closed);
    }
}

} // namespace
