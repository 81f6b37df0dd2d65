// What each of the panel list's twenty rows shows for memory pages, program bands and services:
// pure results from the record, applied to the window by the list fills.
#pragma once

#include "link/LastStatData.h"

#include <QString>
#include <array>
#include <cstdint>

constexpr int PanelListRows = 20;

struct ListRow {
    bool shown = false;
    QString caption;               // label text of the title
    std::uint32_t numberColor = 0; // colour references
    std::uint32_t titleColor = 0;
    bool opaque = false; // the current entry has a filled title background
    std::uint32_t backColor = 0;
};
using ListRows = std::array<ListRow, PanelListRows + 1>; // rows 1 to 20, [0] unused

// Colours of a row: current entry, else selected or not.
ListRow RowLook(int pattern, bool current, bool selected);

// The rows of a record's pages with a receivable channel (blocked ones count with testMode),
// current MemScanPage; of all 20 bands, current PrgScanBand; of the 9 services, current
// ServScanService.
ListRows PageTitleRows(int pattern, const LastStatData& record, bool testMode);
ListRows BandTitleRows(int pattern, const LastStatData& record);
ListRows ServiceTitleRows(int pattern, const LastStatData& record);

// The caption of a list title: two blanks and the name, as a panel label shows it.
QString ListTitleCaption(const QString& name);
// A title as the panel's labels show it: as stored, its blanks non-breaking so that none is
// trimmed or wrapped. The panel's labels take no access keys, so "&" stays as it is.
QString PanelTitleText(const QString& title);
// A stored 20-character title: the text padded with blanks to its full width.
QString StoredTitle(const QString& title);
