// The commands of the start-up dialogue that come from the record: the pause time, the skip list
// in ten blocks and the priority channel, in the order they are sent after the greeting.
#pragma once

#include "link/LastStatData.h"

#include <QStringList>

// "AF0" or "AF1".
QString PauseTimeCommand(const LastStatData& record);

// "AW5" and the block digit g, then entries 10 g + 1 to 10 g + 10 as "F" freq8 "M" mode "S" step,
// the step the default one of the band plan in bands.
QString SkipBlockCommand(const LastStatData& record, int block, const BandTable& bands);

// "AO1F" freq8 "M" mode "D" delay when the watch is on and the channel is not empty, else "AO0".
// priority: the priority channel as GetPriorityData gives it.
QString PriorityCommand(const LastStatData& record, const PriorityData& priority);

// All of them in order: the pause time, the ten skip blocks, the priority channel.
QStringList StartUpCommands(const LastStatData& record, const PriorityData& priority,
                            const BandTable& bands);
