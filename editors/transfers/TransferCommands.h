// The commands of the memory, skip and service transfers and the small rules of their replies,
// kept apart from the sessions so they are tested without a receiver.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

using MemoryBank = std::array<MemoryPage, MemoryPageCount + 1>; // pages 1 to 10; [0] unused

// "AW0" p, then for channels 1 to 30 "F" freq8 "M" mode "S" default step digit "D" delay:
// stored memory page p (0 to 9). Nothing is checked: an empty channel goes out as "00000000".
QString MemPageExportCommand(int page0, const MemoryPage& page);
// "AR0" p: read stored memory page p (0 to 9).
QString MemPageImportCommand(int page0);
// "AR1" g: read stored skip block g (0 to 9).
QString SkipBlockImportCommand(int block);
// "AR3" (service - 1) and the entry index as three digits: one entry of a service (1 to 9).
QString ServiceEntryCommand(int serviceNo, int index);

// The reply that ends a service's entries.
bool IsServiceListEnd(const QString& reply);
// The next entry index: a range takes two, a single frequency one.
int NextServiceIndex(int index, const ServiceScanEntry& entry);
// Service entry indexes run below this; reaching it is a failure.
constexpr int ServiceIndexLimit = 1000;

// A page read from the receiver: "Page" & number as its title, the channels' frequencies, modes
// and delays from the reply and blank titles.
MemoryPage ImportedPage(int pageNo, const MemoryPage& parsed);

// The name a received list gets in its folder ("received_data", no extension).
inline const QString ReceivedDataName = QStringLiteral("received_data");
