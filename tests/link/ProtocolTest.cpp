// Reply and status-line checks: every row of the command and mode tables, and odd bytes.
#include "link/Globals.h"
#include "link/Protocol.h"
#include "tests/link/RecordingTrace.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands for "whatever the session left": a check without an error number must not touch it.
constexpr int Untouched = 77;

const QString F8 = QStringLiteral("01625500");
QString Freq13(const char* head) { return QLatin1String(head) + F8 + QStringLiteral("M0"); } // 13 chars
QString Items(int n) { return QStringLiteral("F%1M1").arg(F8).repeated(n); }
QString Fill(const QString& head, int length) { return head + QString(length - head.size(), QLatin1Char('0')); }
QString Bytes(const char* data, int size) { return QString::fromLatin1(data, size); }

struct Case {
    QString cmd;
    QString reply;
    int mode;
    bool ok;
    int error; // the error number of a failure, 0 for none
    bool skipTune = false;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.cmd.toStdString() << " <- \"" << c.reply.toStdString() << "\" mode " << c.mode
        << (c.skipTune ? " skip-tune" : "");
}

class CheckRcvCmdTest : public ::testing::TestWithParam<Case> {
protected:
    void TearDown() override { ResetSharedState(); }
};

TEST_P(CheckRcvCmdTest, AcceptsOrRejectsWithError) {
    const Case& c = GetParam();
    // The shared state says otherwise: the check goes by what it is given.
    SetPanelMode(c.mode == ModeMemScanRun ? ModeDirectTune : ModeMemScanRun);
    SkipTuneOn = !c.skipTune;
    const ReplyCheck check = CheckReply(c.cmd, c.reply, c.mode, c.skipTune);
    EXPECT_EQ(check.Ok, c.ok);
    EXPECT_EQ(check.Error, c.error);

    // The session's form reads the shared state and leaves the number in LinkErrorNo.
    SetPanelMode(static_cast<PanelMode>(c.mode));
    SkipTuneOn = c.skipTune;
    LinkErrorNo = Untouched;
    EXPECT_EQ(CheckRcvCmd(c.cmd, c.reply), c.ok);
    EXPECT_EQ(LinkErrorNo, c.error != 0 ? c.error : Untouched);
}

const int U = 0;

// Plain "OK" commands and the greeting.
INSTANTIATE_TEST_SUITE_P(Plain, CheckRcvCmdTest, ::testing::Values(
    Case{"AA0", "OK", 11, true, U}, Case{"AD1", "OK", 5, true, U}, Case{"AE1P05", "OK", 4, true, U},
    Case{"AF0", "OK", 11, true, U}, Case{"AI0", "OK", 11, true, U}, Case{"AK1F01625500", "OK", 3, true, U},
    Case{"AO0", "OK", 11, true, U}, Case{"AS1", "OK", 3, true, U}, Case{"ATF01625500M0I1", "OK", 11, true, U},
    Case{"AW11" + Items(10), "OK", 2, true, U},
    // Only exactly "OK": nothing set, the session's number stays.
    Case{"AF0", "", 11, false, U}, Case{"AF0", "ok", 11, false, U}, Case{"AF0", "OK ", 11, false, U},
    Case{"AF0", "OK\n", 11, false, U}, Case{"AF0", "BT0", 11, false, U}, Case{"AF0", Bytes("OK\0", 3), 11, false, U},
    Case{"AF0", Bytes("O\xcb", 2), 11, false, U}, Case{"AW0", "BCP05", 11, false, U},
    Case{"AC", "BT0", 1, true, U}, Case{"AC", "BT1", 1, true, U}, Case{"AC", "BT2", 1, false, U},
    Case{"AC", "BT", 1, false, U}, Case{"AC", "BT10", 1, false, U}, Case{"AC", "OK", 1, false, U},
    // Commands the program never sends, and no command at all.
    Case{"AX1", "OK", 11, false, U}, Case{"", "OK", 11, false, U}, Case{"A", "OK", 11, false, U},
    Case{"aa0", "OK", 11, false, U}));

// The "AJ" table by characters 3 and 4.
INSTANTIATE_TEST_SUITE_P(AJ, CheckRcvCmdTest, ::testing::Values(
    Case{"AJ00", "BCP05", 3, true, U}, Case{"AJ00", "OK", 3, false, 3000}, Case{"AJ00", "BCP1", 3, false, 3001},
    Case{"AJ00", "BCP123", 3, false, 3001}, Case{"AJ00", "BCF05", 3, false, 3000},
    Case{"AJ01" + Items(30), "OK", 2, true, U}, Case{"AJ01", "BCP05", 2, false, 3000},
    Case{"AJ10", Freq13("BCF"), 5, true, U}, Case{"AJ10", "BCF123", 5, false, 3001},
    Case{"AJ10", Freq13("BPF"), 5, false, 3000},
    Case{"AJ11L", "OK", 2, true, U}, Case{"AJ11L", "OK1", 2, false, 3000},
    Case{"AJ20", Freq13("BCF"), 7, true, U}, Case{"AJ20", Freq13("BCF") + "0", 7, false, 3001},
    Case{"AJ21N0D0AS1", Fill("BSL", 22), 2, true, U}, Case{"AJ21N0D0AS1", Fill("BSL", 21), 2, false, 3001},
    Case{"AJ21N0D0AS1", Fill("BCF", 22), 2, false, 3000},
    Case{"AJ30", Freq13("BCF") + "BW40" + Items(10), 9, true, U},
    Case{"AJ30", Freq13("BCF") + "BW41" + Items(10), 9, false, 3000},
    Case{"AJ30", Freq13("BCF") + "BW40" + Items(10).left(109), 9, false, 3001},
    Case{"AJ30", Freq13("BPF") + "BW40" + Items(10), 9, false, 3000},
    Case{"AJ31D0AS1", "BW40" + Items(10), 2, true, U}, Case{"AJ31D0AS1", "BW40X" + Items(10).mid(1), 2, false, 3000},
    Case{"AJ31D0AS1", "BW40" + Items(10).left(109), 2, false, 3001},
    Case{"AJ40", "OK", 2, false, 3000}, Case{"AJ", "OK", 2, false, 3000}, Case{"AJ0", "OK", 2, false, 3000}));

// "AP1", and "AP0" whose stop report depends on the panel mode.
INSTANTIATE_TEST_SUITE_P(AP, CheckRcvCmdTest, ::testing::Values(
    Case{"AP1", "OK", 2, true, U}, Case{"AP1", "BCP05", 2, false, 3000},
    Case{"AP0", "BCP05", 3, true, U}, Case{"AP0", "BCP05", 4, true, U}, Case{"AP0", Freq13("BCF"), 3, false, 3000},
    Case{"AP0", "BCP5", 4, false, 3001}, Case{"AP0", Freq13("BCF"), 11, true, U},
    Case{"AP0", Freq13("BCF"), 5, true, U}, Case{"AP0", "BCP05", 11, false, 3000},
    Case{"AP0", "BCF12", 12, false, 3001}, Case{"AP0", "OK", 1, false, 3000},
    Case{"AP2", "anything", 3, true, U}, Case{"AP", "", 3, true, U}));

// The "AR" table by character 3, with the echo of characters 3 and 4.
INSTANTIATE_TEST_SUITE_P(AR, CheckRcvCmdTest, ::testing::Values(
    Case{"AR03", Fill("BW03", 394), 2, true, U}, Case{"AR03", Fill("BW04", 394), 2, false, 3000},
    Case{"AR03", Fill("BW03", 393), 2, false, 3001}, Case{"AR03", "OK", 2, false, 3000},
    Case{"AR15", "BW15" + Items(10), 2, true, U}, Case{"AR15", "BW16" + Items(10), 2, false, 3000},
    Case{"AR15", "BW15" + Items(10) + "0", 2, false, 3001},
    Case{"AR30005", "BF", 2, true, U}, Case{"AR84005", "BF", 2, true, U},
    Case{"AR30005", "BW30L01625500M0S3", 2, true, U},
    Case{"AR30005", "BW30L01625500U01625600M0S3", 2, true, U},
    Case{"AR30005", "BW30L01625500U016256", 2, false, 3001}, // char 14 "U" wants 26
    Case{"AR30005", "BW30L01625500M0S31", 2, false, 3001},
    Case{"AR30005", "BW31L01625500M0S3", 2, false, 3000}, Case{"AR30005", "BFX", 2, false, 3000},
    Case{"AR40", "BW40" + Items(10), 2, true, U}, Case{"AR40", "BW41" + Items(10), 2, false, 3000},
    Case{"AR40", "BW40" + Items(9), 2, false, 3001},
    Case{"AR5", "anything", 2, true, U}, Case{"AR", "", 2, true, U}));

// Status lines by panel mode ("AH" names the status-line check; it is never sent).
INSTANTIATE_TEST_SUITE_P(AH, CheckRcvCmdTest, ::testing::Values(
    Case{"AH", "BR", 3, true, U}, Case{"AH", "BO", 3, true, U}, Case{"AH", "BE", 4, true, U},
    Case{"AH", "BPP05", 3, true, U}, Case{"AH", "BPP5", 3, false, 3001}, Case{"AH", Freq13("BPF"), 3, false, 3000},
    Case{"AH", "BX", 4, false, 3000}, Case{"AH", "", 3, false, 3000},
    Case{"AH", "BR", 5, true, U}, Case{"AH", "BI3BR", 6, true, U}, Case{"AH", "BI3BE", 7, true, U},
    Case{"AH", "BI0BO", 8, true, U}, Case{"AH", "BI3" + Freq13("BPF"), 5, true, U},
    Case{"AH", Freq13("BPF"), 8, true, U}, Case{"AH", "BI3" + Freq13("BPF") + "0", 5, false, 3001},
    Case{"AH", "BI", 7, false, 3000}, Case{"AH", "BI3", 7, false, 3000}, Case{"AH", "BPP05", 5, false, 3000},
    Case{"AH", "BR", 9, true, U}, Case{"AH", "BO", 10, true, U}, Case{"AH", Freq13("BPF"), 9, true, U},
    Case{"AH", "BE", 9, false, 3000}, Case{"AH", "BE", 10, false, 3000},
    Case{"AH", "BI3" + Freq13("BPF"), 9, false, 3000},
    Case{"AH", "BO", 12, true, U}, Case{"AH", Freq13("BCF"), 11, true, U}, Case{"AH", "BR", 12, false, 3000},
    Case{"AH", "BCF0162", 13, false, 3001},
    Case{"AH", "anything", 1, true, U}, Case{"AH", "anything", 2, true, U},
    // Listening to a skip frequency: only the current frequency, whatever the mode.
    Case{"AH", "BR", 3, false, 3000, true}, Case{"AH", Freq13("BCF"), 3, true, U, true},
    Case{"AH", "BCF1", 5, false, 3001, true}, Case{"AH", "BO", 12, false, 3000, true}));

// A line with NUL bytes or bytes above 127 is just a wrong reply.
INSTANTIATE_TEST_SUITE_P(OddBytes, CheckRcvCmdTest, ::testing::Values(
    Case{"AJ00", Bytes("BCP\0\xff", 5), 3, true, U}, // the check measures; the parser rejects it
    Case{"AJ00", Bytes("\0CP05", 5), 3, false, 3000}, Case{"AH", Bytes("B\xd2", 2), 3, false, 3000},
    Case{"AR40", Bytes("BW40\0", 5), 2, false, 3001}, Case{Bytes("A\0", 2), "OK", 2, false, U},
    Case{Bytes("AJ\xff\xff", 4), "OK", 2, false, 3000}));

// The trace lines of a rejected reply.
TEST(CheckRcvCmdTrace, RejectionIsTracedByCheckerAndDispatcher) {
    auto trace = std::make_unique<RecordingTrace>();
    SetPanelMode(ModeMemScanRun);
    EXPECT_FALSE(CheckRcvCmd("AJ00", "BCP1"));
    EXPECT_TRUE(trace->BoxText(2).startsWith(
        "Abnormal Receive Command: Send Command=AJ00, Receive Command=BCP1\r\n"
        "CheckRcvCmd_AJ error : errorno = 3001\r\n"));
    EXPECT_FALSE(CheckRcvCmd("AH", "BX"));
    EXPECT_TRUE(trace->BoxText(0).startsWith("CheckRcvCmd_AH error: errno = 3000\r\nCheckRcvCmd_AH()\r\n"));
    SetPanelMode(ModeNoScanner);
}

} // namespace
