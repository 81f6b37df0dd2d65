// Frequency entry rules: conversions, the range and snapping check, the spin steps with their
// wraps and blocked-range skip and the step-down band rule.
#include "link/FreqEntry.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <gtest/gtest.h>

namespace {

// Follows a typed frequency from text in MHz to whole hertz, through the range check and the snap
// to a step, and then through the spin steps. CheckFreqTextRange comes first and SnapFreqText runs
// only on what it accepted. Steps are given in hertz, results come back as text with four
// decimals. The global TestMode lifts the blocked ranges, so shared state is reset before and
// after each test.
class FreqEntryTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        ResetSharedState();
    }
    void TearDown() override { ResetSharedState(); }
};

TEST_F(FreqEntryTest, ConversionsRoundToWholeHertz) {
    EXPECT_EQ(MHzToHz(QStringLiteral("145.0125")), 145'012'500.0);
    EXPECT_EQ(MHzToHz(145.0125), 145'012'500.0);
    EXPECT_EQ(MHzToHz(QStringLiteral("0.0000005")), 1.0); // a half rounds away from zero
    EXPECT_EQ(KHzToHz(QStringLiteral("12.5")), 12'500.0);
    // Starts as true, so the false must come from the call. Text that is no number gives 0, which
    // only this flag tells apart from a typed zero.
    bool ok = true;
    EXPECT_EQ(MHzToHz(QStringLiteral("abc"), &ok), 0.0);
    EXPECT_FALSE(ok);
    EXPECT_EQ(KHzToHz(QString(), &ok), 0.0);
    EXPECT_FALSE(ok);
}

TEST_F(FreqEntryTest, TextTestsAndNameLookups) {
    // Only the characters are judged, so empty text passes. Exponent and sign are refused here
    // although a number parser would take "1e3" and "-5".
    EXPECT_TRUE(IsFreqChars(QString()));
    EXPECT_TRUE(IsFreqChars(QStringLiteral("12.5")));
    EXPECT_FALSE(IsFreqChars(QStringLiteral("1e3")));
    EXPECT_FALSE(IsFreqChars(QStringLiteral("-5")));
    EXPECT_FALSE(IsFreqChars(QStringLiteral("1 2")));
    EXPECT_FALSE(IsFreqChars(QString::fromUtf8("١٢"))); // digits of another script
    // Names must match in case too: "nfm" and "ON" are not found and give -1.
    EXPECT_EQ(GetModeIndex(QStringLiteral("AM")), 2);
    EXPECT_EQ(GetModeIndex(QStringLiteral("nfm")), -1);
    EXPECT_EQ(GetOnOffIndex(QStringLiteral("On")), 1);
    EXPECT_EQ(GetOnOffIndex(QStringLiteral("Off")), 0);
    EXPECT_EQ(GetOnOffIndex(QStringLiteral("ON")), -1);
    EXPECT_EQ(GetStepIndex(12'500), 2);
    EXPECT_EQ(GetStepIndex(100'000), 5);
    EXPECT_EQ(GetStepIndex(15'000), -1); // service-only steps are not searched
}

TEST_F(FreqEntryTest, RasterDependsOnMode) {
    // 145.0125 MHz is 11601 steps of 12.5 kHz and 145.005 MHz is 29001 steps of 5 kHz, while
    // 145.001 MHz fits neither. In WFM 100.050 MHz passes, but 100.025 MHz, halfway between
    // 100.000 and 100.050, does not.
    EXPECT_TRUE(IsOnFreqRaster(145'012'500, ModeNFM));
    EXPECT_TRUE(IsOnFreqRaster(145'005'000, ModeAM));
    EXPECT_FALSE(IsOnFreqRaster(145'001'000, ModeNFM));
    EXPECT_TRUE(IsOnFreqRaster(100'050'000, ModeWFM));
    EXPECT_FALSE(IsOnFreqRaster(100'025'000, ModeWFM));
}

struct CheckCase {
    const char* typed;
    double step;
    bool testMode;
    FreqCheck expected;
    const char* shown; // box text afterwards; empty when the range check refused it
};

// Snapping goes down, not to the nearest step: 145.0125 MHz is 5800.5 steps of 25 kHz, so 5800
// steps remain and the box shows 145.0000. A blocked frequency still gets its snapped text, unlike
// one out of range.
const CheckCase checkCases[] = {
    {"145.0125", 25'000, false, FreqCheck::Valid, "145.0000"},
    {"145.0125", 12'500, false, FreqCheck::Valid, "145.0125"},
    {"145.0137", 12'500, false, FreqCheck::Valid, "145.0125"},
    {"25", 5'000, false, FreqCheck::Valid, "25.0000"},
    {"1300", 5'000, false, FreqCheck::Valid, "1300.0000"},
    {"  146.5  ", 5'000, false, FreqCheck::Valid, "146.5000"},
    {"1300.0001", 5'000, false, FreqCheck::OutOfRange, ""},
    {"24.9999", 5'000, false, FreqCheck::OutOfRange, ""},
    {"1e3", 5'000, false, FreqCheck::OutOfRange, ""},
    {"-100", 5'000, false, FreqCheck::OutOfRange, ""},
    {"14 5", 5'000, false, FreqCheck::OutOfRange, ""},
    {"145.0.1", 5'000, false, FreqCheck::OutOfRange, ""},
    {".", 5'000, false, FreqCheck::OutOfRange, ""},
    {"830", 12'500, false, FreqCheck::Blocked, "830.0000"},
    {"830", 12'500, true, FreqCheck::Valid, "830.0000"},
    {"823.98", 5'000, false, FreqCheck::Blocked, "823.9800"},
    {"849.02", 5'000, false, FreqCheck::Blocked, "849.0200"},
    {"849.0249", 5'000, false, FreqCheck::Blocked, "849.0200"}, // snapped down into the range
    {"145.0125", 0, false, FreqCheck::Valid, "145.0125"},        // no step selected: no snap
};

TEST_F(FreqEntryTest, CheckAndSnapOfATypedFrequency) {
    for (const CheckCase& c : checkCases) {
        SCOPED_TRACE(c.typed);
        // Must be set before the calls, which read it as a global; every case sets it, so none
        // inherits the previous value.
        TestMode = c.testMode;
        const QString typed = QString::fromLatin1(c.typed);
        // The check gets the text as typed, outer spaces included; only the snap below gets it
        // trimmed.
        FreqCheck result = CheckFreqTextRange(typed);
        QString shown;
        if (result == FreqCheck::Valid)
            result = SnapFreqText(typed.trimmed(), c.step, &shown);
        EXPECT_EQ(result, c.expected);
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
    }
    EXPECT_EQ(CheckFreqTextRange(QStringLiteral("   ")), FreqCheck::Valid); // an empty box is valid
    EXPECT_EQ(FreqCheckMessage(FreqCheck::OutOfRange),
              QStringLiteral("Frequency must be between 25MHz and 1300MHz."));
    EXPECT_EQ(FreqCheckMessage(FreqCheck::Blocked),
              QStringLiteral("823.980-849.020MHz & 868.980-894.020MHz can't be received."));
}

struct SpinCase {
    const char* from;
    double step;
    bool up;
    bool testMode;
    const char* to;
};

// From 823.9750 a step of 25 kHz up would land on 824.0000, which is blocked, so stepping goes on
// to 849.0250, the first point above 849.020. Off the raster the step is taken first and then
// snapped down: 145.0130 + 0.0125 = 145.0255 becomes 145.0250. Empty text or a step of 0 changes
// nothing.
const SpinCase spinCases[] = {
    {"1299.9000", 100'000, true, false, "1300.0000"},
    {"1300.0000", 100'000, true, false, "25.0000"},
    {"25.0000", 5'000, false, false, "1300.0000"},
    {"823.9750", 25'000, true, false, "849.0250"},
    {"849.0250", 25'000, false, false, "823.9750"},
    {"823.9750", 25'000, true, true, "824.0000"},
    {"145.0130", 12'500, true, false, "145.0250"}, // off the raster: to the next point at or below
    {"145.0130", 12'500, false, false, "145.0000"},
    {"", 5'000, true, false, ""},
    {"145.0000", 0, true, false, "145.0000"},
};

TEST_F(FreqEntryTest, SpinStepsWrapAndSkipBlockedRanges) {
    for (const SpinCase& c : spinCases) {
        SCOPED_TRACE(std::string(c.from) + (c.up ? " up" : " down"));
        TestMode = c.testMode;
        const QString from = QString::fromLatin1(c.from);
        EXPECT_EQ(c.up ? StepFreqTextUp(from, c.step) : StepFreqTextDown(from, c.step),
                  QString::fromLatin1(c.to));
    }
}

TEST_F(FreqEntryTest, StepDownUsesTheBandBelowAtALowerEdge) {
    // Exactly on a lower edge the result is the lower edge of the band below, and 25 MHz wraps to
    // the last band at 1000 MHz. Just 5 kHz above an edge the frequency is returned unchanged.
    EXPECT_EQ(GetStepDownBandFreq(137'000'000), 108'000'000.0);
    EXPECT_EQ(GetStepDownBandFreq(25'000'000), 1'000'000'000.0);
    EXPECT_EQ(GetStepDownBandFreq(1'000'000'000), 806'000'000.0);
    EXPECT_EQ(GetStepDownBandFreq(137'005'000), 137'005'000.0);
}

} // namespace
