// Which display controls each panel mode shows: the visibility table and its conditions.
#pragma once

#include <array>

// The display controls (or groups shown together) the table speaks of.
enum class DispItem : int {
    ModeTitle,   // CimgModeTitle
    Scanning,    // CpicScanning
    RcvFreq,     // ClblRcvFreq
    RcvMHz,      // ClblRcvMHz
    RcvMode,     // ClblRcvMode
    StepFreq,    // ClblStepFreq
    Preset,      // ClblPreset and ClblPresetNo
    FreqTitle,   // ClblFreqTitle
    BandLimits,  // ClblLowerFreq, ClblIndiMHz(0), ClblUpperFreq, ClblIndiMHz(1), the indicator
    SkipMark,    // CimgSkip
    DelayMark,   // CimgDelay
    NumberTitle, // CimgNumberTitle
    PauseIcon,   // CimgPauseIcon
};
constexpr int DispItemCount = 13;

// Shown, hidden, or left as the mode before left it.
enum class Vis : int { Off, On, Keep };

// The facts the conditional cells of the table depend on.
struct DispFacts {
    bool noData = false;
    bool known = false;   // the shown frequency is one of the intelligent-memory entries
    bool skipped = false; // the shown frequency is in the skip list
    bool delayOn = false; // the delay flag that the mode's DELAY mark follows
};

// Visibility of every item for a mode (1 to 13); modes outside that range hide everything.
std::array<Vis, DispItemCount> DisplayVisibility(int mode, const DispFacts& facts);

// What the list of a mode holds.
enum class ListKind : int { Hidden, Pages, Bands, Services, TunedPage };
ListKind ListKindOf(int mode);

// The caption of ClblPreset in a mode, or nullptr when the mode writes none.
const char* PresetCaption(int mode);
// x of ClblPresetNo for the preset caption: 214 after "PRESET", 241 after "INTELLIGENT", or
// further right when the caption as drawn ends less than PresetNoGap before that place.
int PresetNoLeft(int mode, int captionRight);
// The pixels between the end of "PRESET" (163 + 48) and its number at 214.
inline constexpr int PresetNoGap = 3;
