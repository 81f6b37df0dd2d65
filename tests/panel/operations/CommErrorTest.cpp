// Link failure reporting: which text the user sees and which windows a failure in the poll closes.
#include "panel/operations/CommError.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The battery text takes three things together: error 2002, DSR actually read, and DSR on. In the
// third case DSR counts as on but was not read, so the general text is used.
TEST(CommErrorTest, NoBatteryTextOnlyAfterATimeOutWithDsrOn) {
    struct Case {
        int error;
        bool dsrRead;
        bool dsrOn;
        bool noBattery;
    };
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
    // Checks the opening words alone, so the rest of the text may change without breaking this
    // test.
    EXPECT_TRUE(NoBatteryText.startsWith(
        QStringLiteral("Receiver has no battery or communication with receiver is delayed due to other application.\r\n"
                       "After pressing OK button")));
}

// Feeds the planner lists of window names, so no real windows are needed. The result keeps the
// order of the loaded list.
TEST(CommErrorTest, UnloadPlanByTheWindowsOpen) {
    struct Case {
        const char* name;
        QStringList loaded; // last loaded first
        bool question;
        QStringList closed;
    };
    // An open preference or about window keeps the others open, the tune window included. A
    // message box that holds a question is the exception and closes even then. In the last case
    // the box qualifies both as a question and as an ordinary window, yet must appear once.
    const Case cases[] = {
        {"tune window closes", {u"frmTune"_s, u"frmMainPicture"_s, u"frmPicture"_s, u"frmMain"_s}, false, {u"frmTune"_s}},
        {"kept windows stay",
         {u"frmCommonDlg"_s, u"frmDebug"_s, u"frmIntelMem"_s, u"frmMain"_s},
         false,
         {u"frmIntelMem"_s}},
        {"memory preferences keep everything", {u"frmMemData"_s, u"frmMemPref"_s, u"frmMain"_s}, false, {}},
        {"about window keeps everything", {u"frmVersion"_s, u"frmTune"_s, u"frmMain"_s}, false, {}},
        {"question box closes under a preference window",
         {u"frmMsgDialog"_s, u"frmSkipPref"_s, u"frmMain"_s},
         true,
         {u"frmMsgDialog"_s}},
        {"message box without a question stays under a preference window",
         {u"frmMsgDialog"_s, u"frmProgPref"_s, u"frmMain"_s},
         false,
         {}},
        {"message box closes in the second pass", {u"frmMsgDialog"_s, u"frmTune"_s, u"frmMain"_s}, false,
         {u"frmMsgDialog"_s, u"frmTune"_s}},
        {"question box listed once", {u"frmMsgDialog"_s, u"frmTune"_s, u"frmMain"_s}, true,
         {u"frmMsgDialog"_s, u"frmTune"_s}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlanUnloadSubForms(c.loaded, c.question), c.closed);
    }
}

} // namespace
