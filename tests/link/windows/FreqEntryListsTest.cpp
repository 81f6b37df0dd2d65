// The mode and step lists of an entry group: filled with and without "Default", the choice kept
// across a refill, and the band's mode and step behind "Default".
#include "link/windows/FreqEntryLists.h"

#include "link/FreqEntry.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <QComboBox>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The tables must be loaded before a list is filled or a band looked up. Shared state is reset on
// both sides, so tests neither inherit nor leave any.
class FreqEntryListsTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        ResetSharedState();
    }
    void TearDown() override { ResetSharedState(); }
};

QStringList Items(const QComboBox& list) {
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items << list.itemText(i);
    return items;
}

TEST_F(FreqEntryListsTest, ModeListWithAndWithoutDefault) {
    QComboBox mode;
    FillModeCombo(&mode, ModeWFM, true);
    EXPECT_EQ(Items(mode), (QStringList{u"Default"_s, u"NFM"_s, u"WFM"_s, u"AM"_s}));
    EXPECT_EQ(mode.currentText(), QStringLiteral("WFM"));
    // -1 is no mode and selects "Default", which is why a band has to supply the mode in the lines
    // below.
    FillModeCombo(&mode, -1, true);
    EXPECT_EQ(mode.currentText(), QStringLiteral("Default"));
    EXPECT_EQ(GetComboMode(&mode, 100'000'000), ModeWFM); // the band's mode
    EXPECT_EQ(GetComboMode(&mode, 120'000'000), ModeAM);
    EXPECT_EQ(GetComboMode(&mode, 0), ModeNFM); // in no band
    FillModeCombo(&mode, ModeAM, false);
    EXPECT_EQ(Items(mode), (QStringList{u"NFM"_s, u"WFM"_s, u"AM"_s}));
    // A chosen mode wins over the band: 100 MHz gave WFM under "Default" and gives AM here.
    EXPECT_EQ(GetComboMode(&mode, 100'000'000), ModeAM);
}

TEST_F(FreqEntryListsTest, StepListFollowsTheModeAndKeepsItsChoice) {
    QComboBox mode, step;
    FillModeCombo(&mode, ModeNFM, true);
    FillStepCombo(&step, &mode, QString(), true);
    EXPECT_EQ(Items(step), (QStringList{u"Default"_s, u"5"_s, u"10"_s, u"12.5"_s, u"25"_s, u"50"_s, u"100"_s}));
    EXPECT_EQ(step.currentIndex(), 0);

    step.setCurrentIndex(1); // "5"
    mode.setCurrentIndex(2); // WFM
    FillStepCombo(&step, &mode, QStringLiteral("100.0000"), true);
    EXPECT_EQ(Items(step), (QStringList{u"Default"_s, u"50"_s, u"100"_s}));
    // "5" does not exist for WFM, so the first real step is taken.
    EXPECT_EQ(step.currentText(), QStringLiteral("50"));

    step.setCurrentIndex(2); // "100"
    FillStepCombo(&step, &mode, QStringLiteral("100.0000"), true); // right length: untouched
    EXPECT_EQ(step.currentText(), QStringLiteral("100"));
    mode.setCurrentIndex(1); // NFM
    FillStepCombo(&step, &mode, QStringLiteral("100.0000"), true);
    // The choice is kept by its text, not its place: "100" moves from index 2 to index 6.
    EXPECT_EQ(step.currentText(), QStringLiteral("100"));

    // "Default" mode: the frequency's band decides; a text that is no number counts as empty.
    mode.setCurrentIndex(0);
    FillStepCombo(&step, &mode, QStringLiteral("95.0000"), true);
    // 95 MHz lies in a WFM band, so "Default" and two steps are listed. The unreadable text below
    // counts as no band, which means NFM and its seven entries.
    EXPECT_EQ(step.count(), 3);
    FillStepCombo(&step, &mode, QStringLiteral("9x5"), true);
    EXPECT_EQ(step.count(), 7);

    QComboBox plain;
    FillModeCombo(&mode, ModeWFM, false);
    FillStepCombo(&plain, &mode, QString(), false);
    EXPECT_EQ(Items(plain), (QStringList{u"50"_s, u"100"_s}));
    SelectStepCombo(&plain, 100'000);
    EXPECT_EQ(plain.currentText(), QStringLiteral("100"));
    SelectStepCombo(&plain, 12'500);
    // 12.5 kHz is not in this list, so the selection falls back to the first entry.
    EXPECT_EQ(plain.currentIndex(), 0);
}

TEST_F(FreqEntryListsTest, DefaultStepComesFromTheBand) {
    QComboBox mode, step;
    FillModeCombo(&mode, -1, true);
    FillStepCombo(&step, &mode, QString(), true);
    // Frequencies and steps are in hertz here, while the list shows kilohertz.
    EXPECT_EQ(GetComboStep(&mode, &step, 145'000'000), 5'000.0);
    EXPECT_EQ(GetComboStep(&mode, &step, 120'000'000), 12'500.0);
    mode.setCurrentIndex(2); // WFM chosen
    EXPECT_EQ(GetComboStep(&mode, &step, 100'000'000), 100'000.0); // band step 100 kHz
    // The band's own 5 kHz is not a WFM step, so the result is 50 kHz, the first one for that
    // mode.
    EXPECT_EQ(GetComboStep(&mode, &step, 145'000'000), 50'000.0);
    step.setCurrentIndex(3); // "12.5"
    // The step list was not refilled after the mode change, and a chosen step is returned as it
    // stands, without a look at the mode.
    EXPECT_EQ(GetComboStep(&mode, &step, 145'000'000), 12'500.0);
    step.setCurrentIndex(-1);
    // With nothing selected the result is 0, which a caller must not use as a step.
    EXPECT_EQ(GetComboStep(&mode, &step, 145'000'000), 0.0);
}

} // namespace
