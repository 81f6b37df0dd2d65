// The receiver commands the skip editors send: a block of ten skip entries and the tune to one.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

constexpr int SkipBlockCount = 10;
constexpr int SkipBlockSize = 10;

// prefix & block digit, then for entries block * 10 + 1 to block * 10 + 10:
// "F" freq8 "M" mode "S" default step digit. prefix is "AW1" (stored) or "AW5" (working).
QString SkipBlockCommand(const QString& prefix, int block,
                         const std::array<SkipFrequency, SkipListSize + 1>& list);

// "AI1F" freq8 "M" mode: listen to one frequency.
QString SkipTuneOnCommand(const SkipFrequency& entry);
inline const QString SkipTuneOffCommand = QStringLiteral("AI0");
