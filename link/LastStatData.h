// The panel's whole persistent state, held in the global LastStat while the program runs.
// Its stored form ("LastStat.dat") is written and read field by field elsewhere; this is only
// the in-memory record. Arrays are indexed from 1 as the stored form counts them; [0] is unused.
#pragma once

#include "link/Types.h"

struct LastStatData {
    QString Header; // 32 characters stored
    I2 PauseTime = 0;
    I2 PriorityOn = 0;
    I2 RestoreMode = 0;
    I2 Pattern = 0;
    I2 Guide = 0;
    QString SkipFileName; // 260 characters stored
    std::array<SkipFrequency, SkipListSize + 1> SkipList;
    QString MemFileName; // 260 characters stored
    std::array<MemoryPage, MemoryPageCount + 1> Pages;
    std::array<I2, MemoryPageCount + 1> PageSelected{};
    std::array<ProgramBand, ProgramBandCount + 1> Bands;
    std::array<I2, ProgramBandCount + 1> BandSelected{};
    I2 PrgScanDelay = 0;
    std::array<I2, ServiceCount + 1> ServiceSelected{};
    I2 ServScanDelay = 0;
    I2 IntelScanDelay = 0;
    DirectTuneData DirectTunePos;
    I2 TunePage = 0;
    I2 TuneChannel = 0;
    I2 TuneTab = 0;
    I2 ScanKind = 0;
    QString FreqSearchPath; // 260 characters stored
    float WindowLeft = 0;   // twips
    float WindowTop = 0;
    ScanPositionData ScanPos;
};
