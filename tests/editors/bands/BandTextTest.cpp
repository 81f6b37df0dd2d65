// Band row lines, the preset band command and the service entry lines and their order.
#include "editors/bands/BandText.h"

#include "link/Globals.h"
#include "link/Tables.h"

#include <gtest/gtest.h>

namespace {

// Checks the text functions and the sort of the bands against literal results, so that a changed
// width, digit or order shows at once. InitBandData runs before each test because the row test
// reads DefaultBands. The functions take frequencies in Hz; the Band helper takes MHz and
// multiplies.
class BandTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
    }
};

ProgramBand Band(double lowMHz, double highMHz, I2 step, I2 mode, const QString& title) {
    ProgramBand b;
    b.Lower = lowMHz * 1e6;
    b.Upper = highMHz * 1e6;
    b.StepIndex = step;
    b.Mode = mode;
    b.Title = title;
    return b;
}

// Every row has fixed columns: lower edge 10, dash, upper edge 9, two blanks, mode 3, two blanks,
// step 4, one blank, title 20. In the last case mode, step and title are all blank, which gives
// the 2+3+2+4+1+20 = 32 blanks at its end.
TEST_F(BandTextTest, RowLinesOfTheDefaultAndOddBands) {
    struct Case {
        ProgramBand band;
        QString line;
    } cases[] = {
        {DefaultBands[1], QStringLiteral("   25.0000-  29.0000  AM   5    Band1               ")},
        {DefaultBands[18], QStringLiteral("   50.0000-  54.0000  NFM  5    Amateur_band1       ")},
        // Edges in the stored order, even when the lower one is higher.
        {Band(300, 200, 2, ModeWFM, QStringLiteral("x")),
         QStringLiteral("  300.0000- 200.0000  WFM  12.5 x                   ")},
        {Band(1300, 1000, 5, ModeNFM, QStringLiteral("A & B")),
         QStringLiteral(" 1300.0000-1000.0000  NFM  100  A & B               ")},
        // A record with indices out of range still gives a line.
        {Band(0, 0, 42, 9, QString()),
         QStringLiteral("    0.0000-   0.0000") + QString(2 + 3 + 2 + 4 + 1 + 20, QLatin1Char(' '))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(BandRowLine(c.band), c.line);
    }
}

// Edges are sent as eight digits in units of 100 Hz, so 144 MHz becomes 01440000. M carries the
// mode value and S the step index.
TEST_F(BandTextTest, PresetCommandSendsTheLowerEdgeFirst) {
    EXPECT_EQ(PresetBandCommand(144e6, 148e6, ModeNFM, 2), QStringLiteral("AW20L01440000U01480000M0S2"));
    EXPECT_EQ(PresetBandCommand(148e6, 144e6, ModeNFM, 2), QStringLiteral("AW20L01440000U01480000M0S2"));
    EXPECT_EQ(PresetBandCommand(450e6, 420e6, ModeWFM, 5), QStringLiteral("AW20L04200000U04500000M1S5"));
    EXPECT_EQ(PresetBandCommand(1300e6, 25e6, ModeAM, 0), QStringLiteral("AW20L00250000U13000000M2S0"));
}

// An Upper of 0 makes the entry a single frequency, and the line then has neither dash nor step.
TEST_F(BandTextTest, ServiceLines) {
    ServiceScanEntry range{25e6, 29e6, ModeAM, 0};
    EXPECT_EQ(ServiceEntryLine(range), QStringLiteral("  25.0000 -   29.0000 (5kHz Step)"));
    range.StepIndex = 6;
    EXPECT_EQ(ServiceEntryLine(range), QStringLiteral("  25.0000 -   29.0000 (6000kHz Step)"));
    range = {1240e6, 1300e6, ModeNFM, 2};
    EXPECT_EQ(ServiceEntryLine(range), QStringLiteral("1240.0000 - 1300.0000 (12.5kHz Step)"));
    EXPECT_EQ(ServiceEntryLine({162.55e6, 0, ModeNFM, 0}), QStringLiteral(" 162.5500"));
}

TEST_F(BandTextTest, SortIsAscendingAndKeepsEqualEdgesInReceivedOrder) {
    std::vector<ServiceScanEntry> e = {
        {162.55e6, 0, 0, 0}, {162.40e6, 0, 0, 1}, {162.475e6, 0, 0, 0},
        {162.40e6, 0, 0, 2}, {25e6, 29e6, 2, 0},
    };
    SortServiceEntries(e, 5);
    const double lower[] = {25e6, 162.40e6, 162.40e6, 162.475e6, 162.55e6};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(e[static_cast<std::size_t>(i)].Lower, lower[i]) << i;
    // The two 162.40 MHz entries differ only in step index, which shows that the sort is stable.
    EXPECT_EQ(e[1].StepIndex, 1);
    EXPECT_EQ(e[2].StepIndex, 2);

    // Only the counted entries move, and a count beyond the list is safe.
    std::vector<ServiceScanEntry> part = {{3, 0, 0, 0}, {2, 0, 0, 0}, {1, 0, 0, 0}};
    // With a count of 2, {3, 2, 1} becomes {2, 3, 1}: the 1 stays last although it is the
    // smallest.
    SortServiceEntries(part, 2);
    EXPECT_EQ(part[0].Lower, 2);
    EXPECT_EQ(part[2].Lower, 1);
    SortServiceEntries(part, 99);
    EXPECT_EQ(part[0].Lower, 1);
    std::vector<ServiceScanEntry> none;
    SortServiceEntries(none, 0);
}

} // namespace
