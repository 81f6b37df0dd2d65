// The commands of the scan, tune, priority, skip, direction and delay operations, as built from values.
#include "link/Globals.h"
#include "link/Tables.h"
#include "panel/rules/ScanCommands.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Compares whole command strings with the values they are built from. Frequencies go out as eight
// digits in units of 100 Hz, so 162'550'000 becomes F01625500, and modes NFM, WFM and AM as M0, M1
// and M2. The scan starts have fixed lengths, which the no-data commands keep too.
TEST(ScanCommands, MemoryScanSendsThirtyChannelsStartAndDirection) {
    MemoryPage page;
    page.Channels[1] = {162'550'000, ModeNFM, 1, QStringLiteral("wx")};
    // Outside test mode only the frequency of a blocked channel is replaced with zeros; its mode
    // and delay still go out as M2D1.
    page.Channels[7] = {830'000'000, ModeAM, 1, QString()}; // blocked
    page.Channels[30] = {1'300'000'000, ModeWFM, 0, QString()};
    struct Case {
        const char* name;
        int start;
        bool down;
        bool testMode;
        const char* ch7;
        const char* tail;
    };
    const Case cases[] = {
        {"up from 1", 1, false, false, "F00000000M2D1", "P01AS1"},
        {"down from 30", 30, true, false, "F00000000M2D1", "P30AS0"},
        {"test mode keeps the blocked channel", 7, false, true, "F08300000M2D1", "P07AS1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString cmd = MemScanStartCommand(page, c.start, c.down, c.testMode);
        // The length is 4 for the head, 30 times 13 for the channels and 6 for the start channel
        // and direction, 400 in all. The offsets below depend on it: channel n begins at 4 + 13 *
        // (n - 1).
        ASSERT_EQ(cmd.size(), 400);
        EXPECT_EQ(cmd.left(4), u"AJ01"_s);
        EXPECT_EQ(cmd.mid(4, 13), u"F01625500M0D1"_s);
        EXPECT_EQ(cmd.mid(4 + 13 * 1, 13), u"F00000000M0D0"_s);
        EXPECT_EQ(cmd.mid(4 + 13 * 6, 13), QString::fromUtf8(c.ch7));
        EXPECT_EQ(cmd.mid(4 + 13 * 29, 13), u"F13000000M1D0"_s);
        EXPECT_EQ(cmd.right(6), QString::fromUtf8(c.tail));
    }
}

TEST(ScanCommands, ProgramServiceAndIntelligentStarts) {
    // The upper limit comes first in the initializer, while the command sends the lower one first,
    // as L and then U.
    ProgramBand band{145'000'000, 144'000'000, 3, ModeNFM, QStringLiteral("2m")};
    const QString prg = PrgScanStartCommand(band, 1, 144'512'500, true);
    EXPECT_EQ(prg, u"AJ11L01440000U01450000M0S3D1F01445125AS0"_s);
    EXPECT_EQ(prg.size(), 40);
    // The current frequency may equal the lower limit. The last 12 characters are the F item of 9
    // and the direction of 3.
    EXPECT_EQ(PrgScanStartCommand(band, 0, 144'000'000, false).right(12), u"F01440000AS1"_s);
    // The service number goes out less one, so services 1 to 9 fit in one digit, 0 to 8.
    EXPECT_EQ(ServScanStartCommand(1, 0, false), u"AJ21N0D0AS1"_s);
    EXPECT_EQ(ServScanStartCommand(9, 1, true), u"AJ21N8D1AS0"_s);
    // The intelligent scan start takes no direction argument, and both delay values end in the
    // upward AS1.
    EXPECT_EQ(IntelScanStartCommand(1), u"AJ31D1AS1"_s);
    EXPECT_EQ(IntelScanStartCommand(0), u"AJ31D0AS1"_s);
}

// A scan without data sends a command of the same shape and length with all its frequencies zero,
// starting upward from channel 1 in the memory case.
TEST(ScanCommands, EmptyScansAndShortCommands) {
    const QString mem = MemScanNoDataCommand();
    EXPECT_EQ(mem.size(), 400);
    EXPECT_EQ(mem, u"AJ01"_s + QStringLiteral("F00000000M0D0").repeated(30) + u"P01AS1"_s);
    EXPECT_EQ(PrgScanNoDataCommand(), u"AJ11L00000000U00000000M0S0D0F00000000AS1"_s);
    // Two flags are inverted on the way out: down gives AS0, and the last argument of TuneCommand
    // gives I0 when true and I1 when false. Channel numbers are padded to two digits, 7 becoming
    // P07.
    const std::pair<QString, const char*> cases[] = {
        {DirectionCommand(false), "AS1"},
        {DirectionCommand(true), "AS0"},
        {TuneCommand(162'550'000, ModeNFM, false), "ATF01625500M0I1"},
        {TuneCommand(851'012'500, ModeAM, true), "ATF08510125M2I0"},
        {TuneCommand(0, 0, false), "ATF00000000M0I1"},
        {TuneCommand(0, 0, true), "ATF00000000M0I0"},
        {ChannelDelayCommand(true, 7), "AE1P07"},
        {ChannelDelayCommand(false, 30), "AE0P30"},
        {ScanDelayCommand(true), "AD1"},
        {ScanDelayCommand(false), "AD0"},
        {PriorityOnCommand(155'250'000, ModeWFM, 1), "AO1F01552500M1D1"},
        {SkipCommand(true, 146'000'000), "AK1F01460000"},
        {SkipCommand(false, 1'300'000'000), "AK0F13000000"},
    };
    for (const auto& [built, expected] : cases)
        EXPECT_EQ(built, QString::fromUtf8(expected));
}

} // namespace
