// The commands the panel's scan, tune, priority, skip, direction and delay operations send, built
// from plain values so they are tested apart from the window and the link.
#pragma once

#include "link/Types.h"

#include <QString>

// "AJ01", thirty channel items "F" f8 "M" m "D" d, "P" and the start channel in two digits, then
// "AS0" down or "AS1" up: 400 characters. A blocked channel goes out as frequency 0 unless
// testMode is set, keeping its own mode and delay digits.
QString MemScanStartCommand(const MemoryPage& page, int startChannel, bool down, bool testMode);
// "AJ11L" lower "U" upper "M" m "S" s "D" d "F" start, then the direction: 40 characters. The
// band's edges go out smaller first.
QString PrgScanStartCommand(const ProgramBand& band, I2 delay, double startFreq, bool down);
// "AJ21N" service - 1, "D" d, then the direction.
QString ServScanStartCommand(int service, I2 delay, bool down);
// "AJ31D" d "AS1": the intelligent scan always runs upward.
QString IntelScanStartCommand(I2 delay);

// The empty scans that match a "NO DATA" display.
QString MemScanNoDataCommand();
QString PrgScanNoDataCommand();

// "AS0" down, "AS1" up.
QString DirectionCommand(bool down);

// "ATF" f8 "M" m, then "I0" for an intelligent-memory entry, else "I1".
QString TuneCommand(double freq, I2 mode, bool intelEntry);

// "AE1P" or "AE0P" and the channel in two digits.
QString ChannelDelayCommand(bool on, int channel);
// "AD1" or "AD0".
QString ScanDelayCommand(bool on);

// "AO1F" f8 "M" m "D" d: the priority watch on this channel.
QString PriorityOnCommand(double freq, I2 mode, I2 delay);

// "AK1F" f8 adds a skip frequency, "AK0F" f8 removes it.
QString SkipCommand(bool add, double freq);
