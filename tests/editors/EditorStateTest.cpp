// One reset puts everything the layers share back as at start-up, so that a fixture using it
// starts clean whatever the test before it left behind.
#include "editors/EditorState.h"
#include "editors/bands/BandGlobals.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/printing/frmPrinting.h"
#include "editors/reference/RefTable.h"
#include "editors/skip/SkipWork.h"
#include "editors/transfers/TransferJobs.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/MainTimers.h"
#include "link/Session.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/WindowsState.h"
#include "link/windows/frmCommonDlg.h"
#include "panel/PanelState.h"
#include "panel/operations/PanelReset.h"
#include "panel/operations/ScanOps.h"
#include "panel/operations/StartUp.h"
#include "panel/operations/Tuning.h"

#include <gtest/gtest.h>

namespace {

// What a test might leave behind, in every layer.
void LeaveEverythingChanged() {
    // Each value set here differs from the one the first test expects after the reset, so a
    // variable the reset misses shows up there. A new shared variable needs a line here and an
    // expectation below.
    LastStat.Pattern = 3;
    SetPanelMode(ModeMemScanPause);
    TestMode = NoData = PriorityDisplay = SkipTuneOn = TransferQuestionUp = InStatusPoll = true;
    KeyRepeatGuard = 2;
    TuneTabRequest = 3;
    PausedChannel = 7;
    LinkErrorNo = ErrTimeOut;
    LinkErrorMask = 4;
    // For arrays one element stands for the whole: the check reads back the same index that is
    // changed here.
    IntelMemCache.Freq[1] = 146.52e6;
    ReceiveBuffer = QStringLiteral("BR\r");
    SessionStart = 100;
    SessionCounters.Commands = 5;
    ScanAnimTime = 3;
    ScanAnimFrame = 2;
    TraceOn = true;
    SavedTimerEnabled[2] = -1;
    MsgRequest.Text = QStringLiteral("Left open");
    MsgRequest.Result = MsgResultYes;
    CommonDlgMode = CommonDlgSave;
    CommonDlgCancelled = -1;
    CommonDlgFileName = QStringLiteral("bank.mem");
    AppHelpFile = QStringLiteral("/elsewhere/Tarnvale.hlp");
    RcvFreq = 162.55e6;
    RcvMode = 2;
    IntelTuneNo = 4;
    InstanceCaption = QStringLiteral("Tarnvale test 1");
    // The hook only has to be non-empty: the check converts it to bool and never calls it.
    ScanOps().SetPriority = [](int) { return true; };
    WorkProgBands[2].Lower = 30e6;
    CurProgBandNo = 5;
    CurServiceNo = 4;
    // The list and its count are separate variables, so both are changed and the reset has to put
    // back both.
    ServiceEntries.resize(3);
    ServiceEntryCount = 3;
    WorkMemPages[1].Title = QStringLiteral("Page1");
    WorkMemFileName = QStringLiteral("bank.mem");
    CurMemPageNo = 6;
    EditPage.Channels[1].Freq = 150e6;
    ChannelEditMode = EditEmpty;
    WrittenChannelNo = 9;
    WorkSkipList[1].Freq = 150e6;
    WorkSkipFileName = QStringLiteral("skip.skp");
    ExportKind = ImportKind = 1;
    // Zero is the changed value here: at rest both results are -1, so a reset that merely zeroed
    // them would fail.
    ExportResult = ImportResult = 0;
    // Row 0 is unused, so four rows go with a count of 3; after the reset one row remains and the
    // count is 0.
    RefTable.resize(4);
    RefCount = 3;
    RefFileName = QStringLiteral("town.dbf");
    PrintKind = 2;
}

TEST(ResetSharedState, EveryLayerIsBackAsAtStartUp) {
    // Without this step the checks could pass on values that nothing had touched yet.
    LeaveEverythingChanged();
    editors::ResetSharedState();

    EXPECT_EQ(LastStat.Pattern, 0);
    EXPECT_EQ(CurPanelMode, ModeNoScanner);
    // The six flags are joined by OR, so a single one left on fails the line.
    EXPECT_FALSE(TestMode || NoData || PriorityDisplay || SkipTuneOn || TransferQuestionUp || InStatusPoll);
    EXPECT_EQ(KeyRepeatGuard, 0);
    EXPECT_EQ(TuneTabRequest, 0);
    EXPECT_EQ(PausedChannel, 0);
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_EQ(LinkErrorMask, 0u);
    EXPECT_EQ(IntelMemCache.Freq[1], 0);
    EXPECT_TRUE(ReceiveBuffer.isEmpty());
    EXPECT_EQ(SessionStart, 0);
    EXPECT_EQ(SessionCounters.Commands, 0);
    // At rest these two are not zero: the time is -1 and the frame equals the frame count.
    EXPECT_EQ(ScanAnimTime, -1);
    EXPECT_EQ(ScanAnimFrame, ScanAnimFrameCount);
    EXPECT_FALSE(TraceOn);
    EXPECT_EQ(SavedTimerEnabled[2], 0);

    EXPECT_TRUE(MsgRequest.Text.isEmpty());
    EXPECT_EQ(MsgRequest.Result, MsgResultCancel);
    EXPECT_EQ(CommonDlgMode, CommonDlgOpen);
    EXPECT_EQ(CommonDlgCancelled, 0);
    EXPECT_TRUE(CommonDlgFileName.isEmpty());
    EXPECT_TRUE(AppHelpFile.isEmpty());

    EXPECT_EQ(RcvFreq, 0);
    EXPECT_EQ(RcvMode, 0);
    EXPECT_EQ(IntelTuneNo, 0);
    // The caption goes back to the main one, not to an empty string.
    EXPECT_EQ(InstanceCaption, MainCaption);
    EXPECT_FALSE(ScanOps().SetPriority);

    EXPECT_EQ(WorkProgBands[2].Lower, 0);
    // The current band, service and page numbers start at 1, unlike the counts, which start at 0.
    EXPECT_EQ(CurProgBandNo, 1);
    EXPECT_EQ(CurServiceNo, 1);
    EXPECT_TRUE(ServiceEntries.empty());
    EXPECT_EQ(ServiceEntryCount, 0);
    EXPECT_TRUE(WorkMemPages[1].Title.isEmpty());
    EXPECT_TRUE(WorkMemFileName.isEmpty());
    EXPECT_EQ(CurMemPageNo, 1);
    EXPECT_EQ(EditPage.Channels[1].Freq, 0);
    EXPECT_EQ(ChannelEditMode, NewChannel);
    EXPECT_EQ(WrittenChannelNo, 0);
    EXPECT_EQ(WorkSkipList[1].Freq, 0);
    EXPECT_TRUE(WorkSkipFileName.isEmpty());
    EXPECT_EQ(ExportKind, 0);
    EXPECT_EQ(ImportKind, 0);
    EXPECT_EQ(ExportResult, -1);
    EXPECT_EQ(ImportResult, -1);
    EXPECT_EQ(RefTable.size(), 1u); // row 0 unused
    EXPECT_EQ(RefCount, 0);
    EXPECT_TRUE(RefFileName.isEmpty());
    EXPECT_EQ(PrintKind, 0);
}

// The lower layers' resets leave what lies above them alone.
TEST(ResetSharedState, EachLayerResetsItselfAndBelow) {
    // One variable stands for each layer: LinkErrorNo for the link, MsgRequest for its windows,
    // RcvFreq for the panel and CurMemPageNo for the editors.
    LeaveEverythingChanged();
    panel::ResetSharedState();
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_TRUE(MsgRequest.Text.isEmpty());
    EXPECT_EQ(RcvFreq, 0);
    // 6 is the value set before the reset, so the editors' state came through the panel's reset
    // untouched.
    EXPECT_EQ(CurMemPageNo, 6);

    // Everything is changed again, since the previous reset has already cleared the lower layers
    // and their checks would otherwise prove nothing.
    LeaveEverythingChanged();
    link_windows::ResetSharedState();
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_TRUE(MsgRequest.Text.isEmpty());
    EXPECT_EQ(RcvFreq, 162.55e6);

    LeaveEverythingChanged();
    // Unqualified, this is the link's own reset, the lowest: the error number is cleared while the
    // message text and the frequency stay.
    ResetSharedState();
    EXPECT_EQ(LinkErrorNo, 0);
    EXPECT_FALSE(MsgRequest.Text.isEmpty());
    EXPECT_EQ(RcvFreq, 162.55e6);
    // The link's reset left the upper layers changed, so the full reset cleans up for whichever
    // test runs next in this process.
    editors::ResetSharedState();
}

} // namespace
