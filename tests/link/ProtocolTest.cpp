// Reply and status-line checks: every row of the command and mode tables, and odd bytes.
#include "link/Globals.h"
#include "link/Protocol.h"
#include "tests/link/RecordingTrace.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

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
    Case{u"AA0"_s, u"OK"_s, 11, true, U}, Case{u"AD1"_s, u"OK"_s, 5, true, U}, Case{u"AE1P05"_s, u"OK"_s, 4, true, U},
    Case{u"AF0"_s, u"OK"_s, 11, true, U}, Case{u"AI0"_s, u"OK"_s, 11, true, U}, Case{u"AK1F01625500"_s, u"OK"_s, 3, true, U},
    Case{u"AO0"_s, u"OK"_s, 11, true, U}, Case{u"AS1"_s, u"OK"_s, 3, true, U}, Case{u"ATF01625500M0I1"_s, u"OK"_s, 11, true, U},
    Case{u"AW11"_s + Items(10), u"OK"_s, 2, true, U},
    // Only exactly "OK": nothing set, the session's number stays.
    Case{u"AF0"_s, u""_s, 11, false, U}, Case{u"AF0"_s, u"ok"_s, 11, false, U}, Case{u"AF0"_s, u"OK "_s, 11, false, U},
    Case{u"AF0"_s, u"OK\n"_s, 11, false, U}, Case{u"AF0"_s, u"BT0"_s, 11, false, U}, Case{u"AF0"_s, Bytes("OK\0", 3), 11, false, U},
    Case{u"AF0"_s, Bytes("O\xcb", 2), 11, false, U}, Case{u"AW0"_s, u"BCP05"_s, 11, false, U},
    Case{u"AC"_s, u"BT0"_s, 1, true, U}, Case{u"AC"_s, u"BT1"_s, 1, true, U}, Case{u"AC"_s, u"BT2"_s, 1, false, U},
    Case{u"AC"_s, u"BT"_s, 1, false, U}, Case{u"AC"_s, u"BT10"_s, 1, false, U}, Case{u"AC"_s, u"OK"_s, 1, false, U},
    // Commands the program never sends, and no command at all.
    Case{u"AX1"_s, u"OK"_s, 11, false, U}, Case{u""_s, u"OK"_s, 11, false, U}, Case{u"A"_s, u"OK"_s, 11, false, U},
    Case{u"aa0"_s, u"OK"_s, 11, false, U}));

// The "AJ" table by characters 3 and 4.
INSTANTIATE_TEST_SUITE_P(AJ, CheckRcvCmdTest, ::testing::Values(
    Case{u"AJ00"_s, u"BCP05"_s, 3, true, U}, Case{u"AJ00"_s, u"OK"_s, 3, false, 3000}, Case{u"AJ00"_s, u"BCP1"_s, 3, false, 3001},
    Case{u"AJ00"_s, u"BCP123"_s, 3, false, 3001}, Case{u"AJ00"_s, u"BCF05"_s, 3, false, 3000},
    Case{u"AJ01"_s + Items(30), u"OK"_s, 2, true, U}, Case{u"AJ01"_s, u"BCP05"_s, 2, false, 3000},
    Case{u"AJ10"_s, Freq13("BCF"), 5, true, U}, Case{u"AJ10"_s, u"BCF123"_s, 5, false, 3001},
    Case{u"AJ10"_s, Freq13("BPF"), 5, false, 3000},
    Case{u"AJ11L"_s, u"OK"_s, 2, true, U}, Case{u"AJ11L"_s, u"OK1"_s, 2, false, 3000},
    Case{u"AJ20"_s, Freq13("BCF"), 7, true, U}, Case{u"AJ20"_s, Freq13("BCF") + u"0"_s, 7, false, 3001},
    Case{u"AJ21N0D0AS1"_s, Fill(u"BSL"_s, 22), 2, true, U}, Case{u"AJ21N0D0AS1"_s, Fill(u"BSL"_s, 21), 2, false, 3001},
    Case{u"AJ21N0D0AS1"_s, Fill(u"BCF"_s, 22), 2, false, 3000},
    Case{u"AJ30"_s, Freq13("BCF") + u"BW40"_s + Items(10), 9, true, U},
    Case{u"AJ30"_s, Freq13("BCF") + u"BW41"_s + Items(10), 9, false, 3000},
    Case{u"AJ30"_s, Freq13("BCF") + u"BW40"_s + Items(10).left(109), 9, false, 3001},
    Case{u"AJ30"_s, Freq13("BPF") + u"BW40"_s + Items(10), 9, false, 3000},
    Case{u"AJ31D0AS1"_s, u"BW40"_s + Items(10), 2, true, U}, Case{u"AJ31D0AS1"_s, u"BW40X"_s + Items(10).mid(1), 2, false, 3000},
    Case{u"AJ31D0AS1"_s, u"BW40"_s + Items(10).left(109), 2, false, 3001},
    Case{u"AJ40"_s, u"OK"_s, 2, false, 3000}, Case{u"AJ"_s, u"OK"_s, 2, false, 3000}, Case{u"AJ0"_s, u"OK"_s, 2, false, 3000}));

// "AP1", and "AP0" whose stop report depends on the panel mode.
INSTANTIATE_TEST_SUITE_P(AP, CheckRcvCmdTest, ::testing::Values(
    Case{u"AP1"_s, u"OK"_s, 2, true, U}, Case{u"AP1"_s, u"BCP05"_s, 2, false, 3000},
    Case{u"AP0"_s, u"BCP05"_s, 3, true, U}, Case{u"AP0"_s, u"BCP05"_s, 4, true, U}, Case{u"AP0"_s, Freq13("BCF"), 3, false, 3000},
    Case{u"AP0"_s, u"BCP5"_s, 4, false, 3001}, Case{u"AP0"_s, Freq13("BCF"), 11, true, U},
    Case{u"AP0"_s, Freq13("BCF"), 5, true, U}, Case{u"AP0"_s, u"BCP05"_s, 11, false, 3000},
    Case{u"AP0"_s, u"BCF12"_s, 12, false, 3001}, Case{u"AP0"_s, u"OK"_s, 1, false, 3000},
    Case{u"AP2"_s, u"anything"_s, 3, true, U}, Case{u"AP"_s, u""_s, 3, true, U}));

// The "AR" table by character 3, with the echo of characters 3 and 4.
INSTANTIATE_TEST_SUITE_P(AR, CheckRcvCmdTest, ::testing::Values(
    Case{u"AR03"_s, Fill(u"BW03"_s, 394), 2, true, U}, Case{u"AR03"_s, Fill(u"BW04"_s, 394), 2, false, 3000},
    Case{u"AR03"_s, Fill(u"BW03"_s, 393), 2, false, 3001}, Case{u"AR03"_s, u"OK"_s, 2, false, 3000},
    Case{u"AR15"_s, u"BW15"_s + Items(10), 2, true, U}, Case{u"AR15"_s, u"BW16"_s + Items(10), 2, false, 3000},
    Case{u"AR15"_s, u"BW15"_s + Items(10) + u"0"_s, 2, false, 3001},
    Case{u"AR30005"_s, u"BF"_s, 2, true, U}, Case{u"AR84005"_s, u"BF"_s, 2, true, U},
    Case{u"AR30005"_s, u"BW30L01625500M0S3"_s, 2, true, U},
    Case{u"AR30005"_s, u"BW30L01625500U01625600M0S3"_s, 2, true, U},
    Case{u"AR30005"_s, u"BW30L01625500U016256"_s, 2, false, 3001}, // char 14 "U" wants 26
    Case{u"AR30005"_s, u"BW30L01625500M0S31"_s, 2, false, 3001},
    Case{u"AR30005"_s, u"BW31L01625500M0S3"_s, 2, false, 3000}, Case{u"AR30005"_s, u"BFX"_s, 2, false, 3000},
    Case{u"AR40"_s, u"BW40"_s + Items(10), 2, true, U}, Case{u"AR40"_s, u"BW41"_s + Items(10), 2, false, 3000},
    Case{u"AR40"_s, u"BW40"_s + Items(9), 2, false, 3001},
    Case{u"AR5"_s, u"anything"_s, 2, true, U}, Case{u"AR"_s, u""_s, 2, true, U}));

// Status lines by panel mode ("AH" names the status-line check; it is never sent).
INSTANTIATE_TEST_SUITE_P(AH, CheckRcvCmdTest, ::testing::Values(
    Case{u"AH"_s, u"BR"_s, 3, true, U}, Case{u"AH"_s, u"BO"_s, 3, true, U}, Case{u"AH"_s, u"BE"_s, 4, true, U},
    Case{u"AH"_s, u"BPP05"_s, 3, true, U}, Case{u"AH"_s, u"BPP5"_s, 3, false, 3001}, Case{u"AH"_s, Freq13("BPF"), 3, false, 3000},
    Case{u"AH"_s, u"BX"_s, 4, false, 3000}, Case{u"AH"_s, u""_s, 3, false, 3000},
    Case{u"AH"_s, u"BR"_s, 5, true, U}, Case{u"AH"_s, u"BI3BR"_s, 6, true, U}, Case{u"AH"_s, u"BI3BE"_s, 7, true, U},
    Case{u"AH"_s, u"BI0BO"_s, 8, true, U}, Case{u"AH"_s, u"BI3"_s + Freq13("BPF"), 5, true, U},
    Case{u"AH"_s, Freq13("BPF"), 8, true, U}, Case{u"AH"_s, u"BI3"_s + Freq13("BPF") + u"0"_s, 5, false, 3001},
    Case{u"AH"_s, u"BI"_s, 7, false, 3000}, Case{u"AH"_s, u"BI3"_s, 7, false, 3000}, Case{u"AH"_s, u"BPP05"_s, 5, false, 3000},
    Case{u"AH"_s, u"BR"_s, 9, true, U}, Case{u"AH"_s, u"BO"_s, 10, true, U}, Case{u"AH"_s, Freq13("BPF"), 9, true, U},
    Case{u"AH"_s, u"BE"_s, 9, false, 3000}, Case{u"AH"_s, u"BE"_s, 10, false, 3000},
    Case{u"AH"_s, u"BI3"_s + Freq13("BPF"), 9, false, 3000},
    Case{u"AH"_s, u"BO"_s, 12, true, U}, Case{u"AH"_s, Freq13("BCF"), 11, true, U}, Case{u"AH"_s, u"BR"_s, 12, false, 3000},
    Case{u"AH"_s, u"BCF0162"_s, 13, false, 3001},
    Case{u"AH"_s, u"anything"_s, 1, true, U}, Case{u"AH"_s, u"anything"_s, 2, true, U},
    // Listening to a skip frequency: only the current frequency, whatever the mode.
    Case{u"AH"_s, u"BR"_s, 3, false, 3000, true}, Case{u"AH"_s, Freq13("BCF"), 3, true, U, true},
    Case{u"AH"_s, u"BCF1"_s, 5, false, 3001, true}, Case{u"AH"_s, u"BO"_s, 12, false, 3000, true}));

// A line with NUL bytes or bytes above 127 is just a wrong reply.
INSTANTIATE_TEST_SUITE_P(OddBytes, CheckRcvCmdTest, ::testing::Values(
    Case{u"AJ00"_s, Bytes("BCP\0\xff", 5), 3, true, U}, // the check measures; the parser rejects it
    Case{u"AJ00"_s, Bytes("\0CP05", 5), 3, false, 3000}, Case{u"AH"_s, Bytes("B\xd2", 2), 3, false, 3000},
    Case{u"AR40"_s, Bytes("BW40\0", 5), 2, false, 3001}, Case{Bytes("A\0", 2), u"OK"_s, 2, false, U},
    Case{Bytes("AJ\xff\xff", 4), u"OK"_s, 2, false, 3000}));

// The trace lines of a rejected reply.
TEST(CheckRcvCmdTrace, RejectionIsTracedByCheckerAndDispatcher) {
    auto trace = std::make_unique<RecordingTrace>();
    SetPanelMode(ModeMemScanRun);
    EXPECT_FALSE(CheckRcvCmd(u"AJ00"_s, u"BCP1"_s));
    EXPECT_TRUE(trace->BoxText(2).startsWith(
        u"Abnormal Receive Command: Send Command=AJ00, Receive Command=BCP1\r\n"
        "CheckRcvCmd_AJ error : errorno = 3001\r\n"_s));
    EXPECT_FALSE(CheckRcvCmd(u"AH"_s, u"BX"_s));
    EXPECT_TRUE(trace->BoxText(0).startsWith(u"CheckRcvCmd_AH error: errno = 3000\r\nCheckRcvCmd_AH()\r\n"_s));
    SetPanelMode(ModeNoScanner);
}

} // namespace
