// Tests of the skip preference window's row texts and button table, and of the intelligent
// memory window's lines.
#include "editors/skip/SkipPrefRules.h"
#include "editors/transfers/IntelMemLines.h"

#include <gtest/gtest.h>

// Checks the pure functions behind the skip preference window and the intelligent memory window,
// without creating a window. Lists go through SortSkipList and SkipRows to fixed-width row texts,
// SkipButtonsFor maps the panel mode, the presence of rows and the tune state to enabled buttons,
// and IntelMemLines formats the filled entries of a memory. The PrintTo overload lets failed
// comparisons print a QString as readable text; it sits outside the anonymous namespace so that it
// is found through the namespace of QString.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using SkipRowsTest = ::testing::Test;

// Sorting moves the four entries to indexes 1 to 4 and the gaps behind them. The number is
// right-aligned in three characters, the frequency ends at the same position whether it is 25 or
// 1300 MHz, and AM gets a blank to match the three-letter modes.
TEST_F(SkipRowsTest, RowsAreNumberedInSortedOrderWithoutEmptyEntries) {
    SkipListData list{};
    list[1] = {400'000'000, ModeAM};
    list[3] = {150'000'000, ModeNFM};
    list[4] = {1'300'000'000, ModeWFM};
    list[6] = {25'000'000, ModeNFM};
    SortSkipList(list);
    const QStringList rows = SkipRows(list);
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringLiteral("  1     25.0000    NFM"));
    EXPECT_EQ(rows[1], QStringLiteral("  2    150.0000    NFM"));
    EXPECT_EQ(rows[2], QStringLiteral("  3    400.0000    AM "));
    EXPECT_EQ(rows[3], QStringLiteral("  4   1300.0000    WFM"));
    EXPECT_EQ(SkipRowText(100, list[4]), QStringLiteral("100   1300.0000    WFM"));
}

// SkipRows relies on a compacted list: the entry at 3 is dropped because index 2 is empty, so
// SortSkipList has to run first.
TEST_F(SkipRowsTest, RowsStopAtTheFirstEmptyEntry) {
    SkipListData list{};
    list[1] = {150'000'000, ModeNFM};
    list[3] = {160'000'000, ModeNFM}; // not compacted yet
    EXPECT_EQ(SkipRows(list).size(), 1);
    EXPECT_TRUE(SkipRows(SkipListData{}).isEmpty());
}

struct ButtonCase {
    int mode;
    bool rows;
    bool tuned;
    SkipButtonStates want;
};

class SkipButtonTable : public ::testing::TestWithParam<ButtonCase> {};

// Delete needs rows. Without a scanner neither transfers nor tuning are offered, even if the tuned
// flag is still set. With power off, transfers remain but tuning does not. Listening in
// ModeIntelMemTune holds all but the tune button, while the tuned flag in ModeDirectTune holds
// nothing.
TEST_P(SkipButtonTable, FollowsModeListAndTuneState) {
    const ButtonCase& c = GetParam();
    const SkipButtonStates s = SkipButtonsFor(c.mode, c.rows, c.tuned);
    EXPECT_EQ(s.Others, c.want.Others);
    EXPECT_EQ(s.Delete, c.want.Delete);
    EXPECT_EQ(s.Transfer, c.want.Transfer);
    EXPECT_EQ(s.TuneOn, c.want.TuneOn);
    EXPECT_EQ(s.TuneOff, c.want.TuneOff);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, SkipButtonTable,
    ::testing::Values(ButtonCase{ModeNoScanner, true, false, {true, true, false, false, false}},
                      ButtonCase{ModeNoScanner, true, true, {true, true, false, false, false}},
                      ButtonCase{ModeNoScanner, false, false, {true, false, false, false, false}},
                      ButtonCase{ModePowerOff, true, true, {true, true, true, false, false}},
                      ButtonCase{ModePowerOff, false, false, {true, false, true, false, false}},
                      ButtonCase{ModeMemScanRun, true, false, {true, true, true, true, false}},
                      ButtonCase{ModeIntelMemTune, true, true, {false, false, false, true, true}},
                      ButtonCase{ModeDirectTune, false, true, {true, false, true, false, false}}));

// Entries 2, 5 and 10 keep their own numbers although the gaps between them are skipped, whereas
// SkipRows numbers its rows afresh. The mode comes last and is not padded, so AM has no blank
// after it.
TEST_F(SkipRowsTest, IntelMemLinesKeepEntryNumbersWithoutGaps) {
    IntelMemData mem{};
    mem.Freq[2] = 89'100'000;
    mem.Mode[2] = ModeWFM;
    mem.Freq[5] = 162'550'000;
    mem.Mode[5] = ModeNFM;
    mem.Freq[10] = 1'295'000'000;
    mem.Mode[10] = ModeAM;
    const QStringList lines = IntelMemLines(mem);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" 2    89.1000      WFM"));
    EXPECT_EQ(lines[1], QStringLiteral(" 5   162.5500      NFM"));
    EXPECT_EQ(lines[2], QStringLiteral("10  1295.0000      AM"));
    EXPECT_TRUE(IntelMemLines(IntelMemData{}).isEmpty());
}

} // namespace
