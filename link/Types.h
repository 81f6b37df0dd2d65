// The records every part of the program shares: channels, pages, skip entries, bands,
// service coverage, intelligent memory and the panel's modes and buttons.
// Texts are held without their blank fill; the stored forms add it on writing and strip it on reading.
#pragma once

#include <QString>
#include <array>
#include <cstdint>

using I2 = std::int16_t;

// Every stored title (page, channel, band, service) is this many characters, blank-filled.
constexpr int TitleLength = 20;

enum ReceiveMode : I2 { ModeNFM = 0, ModeWFM = 1, ModeAM = 2 };

struct SkipFrequency {
    double Freq = 0; // Hz, 0 empty
    I2 Mode = 0;
};

struct MemoryChannel {
    double Freq = 0;
    I2 Mode = 0;
    I2 Delay = 0;
    QString Title; // 20 characters stored
};

struct MemoryPage {
    QString Title;                          // 20 characters stored
    std::array<MemoryChannel, 31> Channels; // 1 to 30 are used; [0] is unused
};

struct ProgramBand {
    double Lower = 0;
    double Upper = 0;
    I2 StepIndex = 0;
    I2 Mode = 0;
    QString Title; // 20 characters stored
};

struct DirectTuneData {
    double Freq = 0;
    I2 Mode = 0;
    I2 Step = 0; // a StepIndex 0 to 5
};

struct ScanPositionData {
    I2 MemScanPage = 0;
    I2 MemScanChannel = 0;
    I2 MemScanDown = 0;
    I2 PrgScanBand = 0;
    double PrgScanFreq = 0;
    I2 PrgScanDown = 0;
    I2 PrgScanIndicator = 0;
    I2 ServScanService = 0;
    I2 ServScanDown = 0;
    I2 ServScanIndicator = 0;
};

struct ServiceScanEntry {
    double Lower = 0;
    double Upper = 0; // 0 for a single frequency
    I2 Mode = 0;
    I2 StepIndex = 0; // 0 to 11
};

struct IntelMemData {
    std::array<double, 11> Freq{}; // 1 to 10 used
    std::array<I2, 11> Mode{};
};

struct PriorityData {
    double Freq = 0;
    I2 Mode = 0;
    I2 Delay = 0;
};

enum PanelMode : I2 {
    ModeNoScanner = 1,
    ModePowerOff = 2,
    ModeMemScanRun = 3,
    ModeMemScanPause = 4,
    ModePrgScanRun = 5,
    ModePrgScanPause = 6,
    ModeServScanRun = 7,
    ModeServScanPause = 8,
    ModeIntelScanRun = 9,
    ModeIntelScanPause = 10,
    ModeDirectTune = 11,
    ModeMemoryTune = 12,
    ModeIntelMemTune = 13,
};

// The modes in their order; each scan's pause mode follows its run mode.
constexpr PanelMode FirstPanelMode = ModeNoScanner;
constexpr PanelMode LastPanelMode = ModeIntelMemTune;
constexpr bool IsPanelMode(int value) { return value >= FirstPanelMode && value <= LastPanelMode; }
constexpr PanelMode PauseModeOf(PanelMode run) { return static_cast<PanelMode>(run + 1); }

enum PanelButton : I2 {
    ButtonScan = 0,
    ButtonMinus = 1,
    ButtonPlus = 2,
    ButtonPriority = 3,
    ButtonSkip = 4,
    ButtonDelay = 5,
    ButtonPower = 6,
    ButtonNone = 7,
};

// The argument how of the four scan starters.
enum ScanHow : I2 {
    HowShowAgain = 0,     // the receiver is already scanning: show the run mode, send nothing
    HowSavedPosition = 1, // start the scan kind at its saved position
    HowNextSelection = 2, // go on to the next selected page, band or service and start there
};

enum TuneMode : I2 {
    TuneShowOnly = 0,
    TuneGiven = 1,
    TuneResume = 2,
    TuneUp = 3,
    TuneDown = 4,
};

constexpr int MemoryPageCount = 10;
constexpr int ChannelsPerPage = 30;
constexpr int SkipListSize = 100;
constexpr int ProgramBandCount = 20;
constexpr int ServiceCount = 9;
constexpr int IntelMemSize = 10;

// A skip list, slots 1 to 100, and a table of bands, rows 1 to 20 ([0] unused in both).
using SkipListData = std::array<SkipFrequency, SkipListSize + 1>;
using BandTable = std::array<ProgramBand, ProgramBandCount + 1>;
