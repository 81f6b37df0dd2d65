// The record's part of the start-up dialogue: the pause time, the ten skip blocks with the default
// steps of the band plan given, and the priority channel.
#include "link/Tables.h"
#include "panel/rules/PriorityData.h"
#include "panel/rules/StartUpCommands.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class StartUpCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        record.PauseTime = 1;
        record.SkipList[1] = {162'512'500, ModeNFM};  // 12.5 kHz off a 5 kHz band: step 2
        record.SkipList[12] = {100'100'000, ModeWFM}; // 100 kHz in the broadcast band: step 5
        record.SkipList[100] = {162'550'000, ModeAM}; // a 5 kHz multiple: step 0
        record.PriorityOn = 1;
        record.Pages[10].Channels[30] = {155'500'000, ModeNFM, 1, QString()};
    }
    LastStatData record;
    const BandTable plan = DefaultBandTable();
};

TEST_F(StartUpCommandsTest, PauseTimeTenSkipBlocksAndPriorityInOrder) {
    const QStringList commands = StartUpCommands(record, GetPriorityData(record, false), plan);
    ASSERT_EQ(commands.size(), 12);
    EXPECT_EQ(commands[0], u"AF1"_s);
    const QString empty = u"F00000000M0S0"_s;
    EXPECT_EQ(commands[1], u"AW50F01625125M0S2"_s + empty.repeated(9));
    EXPECT_EQ(commands[2], u"AW51"_s + empty + u"F01001000M1S5"_s + empty.repeated(8));
    EXPECT_EQ(commands[10], u"AW59"_s + empty.repeated(9) + u"F01625500M2S0"_s);
    for (int block = 1; block <= 10; ++block)
        EXPECT_EQ(commands[block].size(), 134) << block;
    EXPECT_EQ(commands[11], u"AO1F01555000M0D1"_s);
}

TEST_F(StartUpCommandsTest, TheStepsComeFromThePlanGiven) {
    // Band9 (148 to 174 MHz) made a 12.5 kHz band: its 12.5 kHz multiples go out with step 2.
    BandTable wide = plan;
    wide[9].StepIndex = 2;
    EXPECT_TRUE(SkipBlockCommand(record, 9, plan).endsWith(u"F01625500M2S0"_s));
    EXPECT_TRUE(SkipBlockCommand(record, 9, wide).endsWith(u"F01625500M2S2"_s));
}

TEST_F(StartUpCommandsTest, PriorityOffOrBlockedSendsTheWatchOff) {
    record.PriorityOn = 0;
    EXPECT_EQ(PriorityCommand(record, GetPriorityData(record, false)), u"AO0"_s);
    record.PriorityOn = 1;
    record.Pages[10].Channels[30].Freq = 830'000'000;
    EXPECT_EQ(PriorityCommand(record, GetPriorityData(record, false)), u"AO0"_s);
    EXPECT_EQ(PriorityCommand(record, GetPriorityData(record, true)), u"AO1F08300000M0D1"_s);
}

} // namespace
