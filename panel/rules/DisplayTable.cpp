// The visibility table as data: one cell per control and mode, evaluated against the facts.
#include "panel/rules/DisplayTable.h"

#include "link/Types.h"

#include <algorithm>

namespace {

enum Cell : unsigned char {
    Off,
    On,
    Keep,  // not touched
    ND,    // only with no data
    NotND, // only with data
    Known, // the shown frequency is an intelligent-memory entry
    NotNDKnown,
    Skipped,
    NotNDSkipped,
    Delay, // the mode's delay flag is on
    NotNDDelay,
};

constexpr int Columns = 13; // modes 1 to 13

// Rows follow DispItem, columns modes 1 to 13.
// clang-format off
constexpr Cell Table[DispItemCount][Columns] = {
    /* ModeTitle   */ {Off, Off, On,    On,    On,    On,  On,  On,  On,    On,    On,      On,           On},
    /* Scanning    */ {Off, Off, NotND, Off,   NotND, Off, On,  Off, NotND, Off,   Off,     Off,          Off},
    /* RcvFreq     */ {Off, Off, ND,    On,    ND,    On,  Off, On,  ND,    On,    On,      On,           On},
    /* RcvMHz      */ {Off, Off, Off,   On,    Off,   On,  Off, On,  Off,   On,    On,      NotND,        NotND},
    /* RcvMode     */ {Off, Off, Off,   On,    NotND, On,  On,  On,  Off,   On,    On,      NotND,        NotND},
    /* StepFreq    */ {Off, Off, Off,   Off,   NotND, On,  Off, Off, Off,   Keep,  On,      Off,          Off},
    /* Preset      */ {Off, Off, Off,   On,    Off,   Off, Off, Off, Off,   Known, Off,     NotND,        NotNDKnown},
    /* FreqTitle   */ {Off, Off, Off,   On,    Off,   Off, Off, Off, Off,   Off,   Off,     NotND,        Off},
    /* BandLimits  */ {Off, Off, Off,   Off,   NotND, On,  On,  On,  Off,   Off,   Off,     Off,          Off},
    /* SkipMark    */ {Off, Off, Off,   Off,   Off,   Off, Off, Off, Off,   Off,   Skipped, NotNDSkipped, NotNDSkipped},
    /* DelayMark   */ {Off, Off, Off,   Delay, Delay, Delay, Delay, Delay, Delay, Delay, Off, NotNDDelay, Off},
    /* NumberTitle */ {Off, Off, On,    On,    On,    On,  On,  On,  Off,   Off,   Off,     On,           Off},
    /* PauseIcon   */ {Off, Off, On,    On,    On,    On,  On,  On,  On,    On,    Off,     Off,          Off},
};
// clang-format on

Vis Evaluate(Cell c, const DispFacts& f) {
    auto on = [](bool b) { return b ? Vis::On : Vis::Off; };
    switch (c) {
    case Off:
        return Vis::Off;
    case On:
        return Vis::On;
    case Keep:
        return Vis::Keep;
    case ND:
        return on(f.noData);
    case NotND:
        return on(!f.noData);
    case Known:
        return on(f.known);
    case NotNDKnown:
        return on(!f.noData && f.known);
    case Skipped:
        return on(f.skipped);
    case NotNDSkipped:
        return on(!f.noData && f.skipped);
    case Delay:
        return on(f.delayOn);
    case NotNDDelay:
        return on(!f.noData && f.delayOn);
    }
    return Vis::Off;
}

} // namespace

std::array<Vis, DispItemCount> DisplayVisibility(int mode, const DispFacts& facts) {
    std::array<Vis, DispItemCount> v{};
    v.fill(Vis::Off);
    if (mode < 1 || mode > Columns) return v;
    for (int item = 0; item < DispItemCount; ++item)
        v[item] = Evaluate(Table[item][mode - 1], facts);
    return v;
}

ListKind ListKindOf(int mode) {
    switch (mode) {
    case ModeMemScanRun:
    case ModeMemScanPause:
        return ListKind::Pages;
    case ModePrgScanRun:
    case ModePrgScanPause:
        return ListKind::Bands;
    case ModeServScanRun:
    case ModeServScanPause:
        return ListKind::Services;
    case ModeMemoryTune:
        return ListKind::TunedPage;
    default:
        return ListKind::Hidden;
    }
}

const char* PresetCaption(int mode) {
    switch (mode) {
    case ModeMemScanPause:
    case ModeMemoryTune:
        return "PRESET";
    case ModeIntelScanPause:
    case ModeIntelMemTune:
        return "INTELLIGENT";
    default:
        return nullptr;
    }
}

int PresetNoLeft(int mode, int captionRight) {
    const int place = mode == ModeIntelScanPause || mode == ModeIntelMemTune ? 241 : 214;
    // "INTELLIGENT" fills its place to the last pixel; a face a pixel or two wider would run it
    // into its number.
    return std::max(place, captionRight + PresetNoGap);
}
