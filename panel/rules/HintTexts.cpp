// The hint texts as data: one line per hot area for the disabled case and per mode group.
#include "panel/rules/HintTexts.h"

#include "link/FreqRules.h"

namespace {

// Picks one text for each front-panel area from a snapshot of the panel state. HintTexts fills the
// result by button index. The two step buttons share StepHint, which reads a text set per
// direction, and the on/off buttons go through Pick, except where the priority display fixes the
// Skip text. Nothing is kept between calls, so the caller must ask again after the state changes.
struct StepHints {
    const char* disabled;
    const char* scanRunning;
    const char* scanPaused;
    const char* directTune;
    const char* memoryTune;
};

constexpr StepHints MinusHints = {"Down", "Change The Direction of Scanning For Lower Frequencies",
                                  "Start Scanning For Lower Frequencies",
                                  "Move Frequency Lower by Step", "Move Memory Lower"};
constexpr StepHints PlusHints = {"Up", "Change The Direction of Scanning For Higher Frequencies",
                                 "Start Scanning For Higher Frequencies",
                                 "Move Frequency Higher by Step", "Move Memory Higher"};

// The disabled test comes first, so a disabled button shows its plain name even while a scan runs.
QString StepHint(const StepHints& h, bool enabled, int mode) {
    if (!enabled) return QString::fromLatin1(h.disabled);
    if (IsScanRunMode(mode)) return QString::fromLatin1(h.scanRunning);
    if (IsScanPauseMode(mode)) return QString::fromLatin1(h.scanPaused);
    if (mode == ModeDirectTune) return QString::fromLatin1(h.directTune);
    // Both memory tune modes step from entry to entry, so they share one text.
    if (mode == ModeMemoryTune || mode == ModeIntelMemTune)
        return QString::fromLatin1(h.memoryTune);
    // Enabled outside scan and tune modes does not happen with the table; keep the plain name.
    return QString::fromLatin1(h.disabled);
}

// The texts for ifTrue name what a press would do next, so a set flag selects the "Off" wording.
QString Pick(bool enabled, const char* disabled, bool which, const char* ifTrue,
             const char* ifFalse) {
    if (!enabled) return QString::fromLatin1(disabled);
    return QString::fromLatin1(which ? ifTrue : ifFalse);
}

} // namespace

std::array<QString, 7> HintTexts(const HintState& s) {
    std::array<QString, 7> h;
    // With the guide off the seven strings stay default constructed, which the caller sees as
    // empty.
    if (!s.guide) return h;
    const auto& en = s.buttonEnabled;

    if (!en[ButtonScan])
        h[ButtonScan] = QStringLiteral("Start/Stop Scan");
    else
        h[ButtonScan] =
            IsScanMode(s.mode) ? QStringLiteral("Stop Scan") : QStringLiteral("Start Scan");
    h[ButtonMinus] = StepHint(MinusHints, en[ButtonMinus], s.mode);
    h[ButtonPlus] = StepHint(PlusHints, en[ButtonPlus], s.mode);
    h[ButtonPriority] =
        Pick(en[ButtonPriority], "Priority On/Off", s.priorityOn, "Priority Off", "Priority On");
    h[ButtonPower] =
        Pick(en[ButtonPower], "Power On/Off", s.mode == ModePowerOff, "Power On", "Power Off");

    // This branch overrides the button flags for Skip and Delay, so shownFreqSkipped is not
    // consulted here.
    if (s.priorityDisplay) {
        // On the priority channel Skip and Delay act on that channel whatever the button flags say.
        h[ButtonSkip] = QStringLiteral("Skip On");
        // Passing true bypasses the disabled text, leaving delayOn alone to decide.
        h[ButtonDelay] = Pick(true, "", s.delayOn, "Delay Off", "Delay On");
    } else {
        h[ButtonSkip] =
            Pick(en[ButtonSkip], "Skip On/Off", s.shownFreqSkipped, "Skip Off", "Skip On");
        h[ButtonDelay] = Pick(en[ButtonDelay], "Delay On/Off", s.delayOn, "Delay Off", "Delay On");
    }
    return h;
}
