// Storage for the shared state declared in Globals.h.
#include "link/Globals.h"

#include "link/Debug.h"
#include "link/MainTimers.h"
#include "link/Session.h"

// Defines the state that the link and its windows share, with its starting values, and the fixed
// name tables. The panel mode is read through CurPanelMode and changed through SetPanelMode.
// ResetSharedState puts the changing values back to their start but leaves AppPath and
// DefaultBands as they are.
LastStatData LastStat;
namespace {
PanelMode PanelModeNow = ModeNoScanner;
}
// A constant reference to the private variable: readers see each change at once but cannot assign
// to it.
const PanelMode& CurPanelMode = PanelModeNow;

void SetPanelMode(PanelMode mode) {
    PanelModeNow = mode;
}

bool TestMode = false;
bool NoData = false;
bool PriorityDisplay = false;
bool SkipTuneOn = false;
int KeyRepeatGuard = 0;
I2 TuneTabRequest = 0;
bool TransferQuestionUp = false;
bool InStatusPoll = false;
int PausedChannel = 0;

int LinkErrorNo = 0;
std::uint32_t LinkErrorMask = 0;

IntelMemData IntelMemCache;

QString AppPath;

const std::array<QString, 3> ModeNames{QStringLiteral("NFM"), QStringLiteral("WFM"), QStringLiteral("AM")};
const std::array<QString, 2> DelayNames{QStringLiteral("Off"), QStringLiteral("On")};
const std::array<QString, ServiceCount + 1> ServiceNames{
    QString(), // services are counted from 1
    QStringLiteral("Weather"),
    QStringLiteral("Police"),
    QStringLiteral("Fire and Emergency"),
    QStringLiteral("Marine"),
    QStringLiteral("Aircraft(VHF)"),
    QStringLiteral("Aircraft(UHF)"),
    QStringLiteral("FM broadcast"),
    QStringLiteral("TV audio(VHF)"),
    QStringLiteral("TV audio(UHF)"),
};
// The extra element lets rows be counted from 1, as the band searches do.
std::array<ProgramBand, ProgramBandCount + 1> DefaultBands;

void ResetSharedState() {
    LastStat = LastStatData{};
    SetPanelMode(ModeNoScanner);
    TestMode = false;
    NoData = false;
    PriorityDisplay = false;
    SkipTuneOn = false;
    KeyRepeatGuard = 0;
    TuneTabRequest = 0;
    TransferQuestionUp = false;
    InStatusPoll = false;
    PausedChannel = 0;
    LinkErrorNo = 0;
    LinkErrorMask = 0;
    IntelMemCache = IntelMemData{};
    ReceiveBuffer.clear();
    SessionStart = 0;
    SessionCounters = SessionCounterSet{};
    ScanAnimTime = -1;
    ScanAnimFrame = ScanAnimFrameCount;
    TraceOn = false;
    SavedTimerEnabled = {};
}
