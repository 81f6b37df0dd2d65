// The list fills' shared rule over the three kinds of entry.
#include "panel/rules/ListRows.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "panel/rules/ColorPatterns.h"

#include <functional>

namespace {

// A pattern outside 1 to 4 gives white instead of indexing past the colour table.
std::uint32_t Slot(int pattern, int slot) {
    return pattern >= 1 && pattern <= 4 ? ColorPatterns[pattern][slot] : 0xFFFFFF;
}

ListRows Fill(int pattern, int length, int current, const std::function<bool(int)>& shown,
              const std::function<QString(int)>& name, const std::function<bool(int)>& selected) {
    ListRows rows{};
    // Entries beyond the twentieth are dropped, since rows has no place for them.
    for (int i = 1; i <= length && i <= PanelListRows; ++i) {
        // A skipped entry leaves its row hidden but keeps its number: if page 2 is not receivable,
        // page 3 still lands in row 3.
        if (!shown(i)) continue;
        ListRow r = RowLook(pattern, i == current, selected(i));
        r.shown = true;
        r.caption = ListTitleCaption(name(i));
        rows[i] = r;
    }
    return rows;
}

} // namespace

QString StoredTitle(const QString& title) {
    return PadRight(title, TitleLength);
}

QString ListTitleCaption(const QString& name) {
    return PanelTitleText(QStringLiteral("  ") + name);
}

QString PanelTitleText(const QString& title) {
    QString text = title;
    text.replace(QLatin1Char(' '), QChar(0xA0));
    return text;
}

// Being current outranks being selected, so a current entry looks the same either way. The other
// two cases leave opaque false and backColor 0.
ListRow RowLook(int pattern, bool current, bool selected) {
    ListRow r;
    if (current) {
        r.numberColor = Slot(pattern, ColorSlot::NoCurrent);
        r.titleColor = Slot(pattern, ColorSlot::TitleCurrent);
        r.backColor = Slot(pattern, ColorSlot::TitleCurrentBack);
        r.opaque = true;
    } else if (selected) {
        r.numberColor = Slot(pattern, ColorSlot::NoSelected);
        r.titleColor = Slot(pattern, ColorSlot::TitleSelected);
    } else {
        r.numberColor = Slot(pattern, ColorSlot::NoUnselected);
        r.titleColor = Slot(pattern, ColorSlot::TitleUnselected);
    }
    return r;
}

ListRows PageTitleRows(int pattern, const LastStatData& record, bool testMode) {
    return Fill(
        pattern, MemoryPageCount, record.ScanPos.MemScanPage,
        [&](int i) { return IsPageReceivable(record.Pages[i], testMode); },
        [&](int i) { return StoredTitle(record.Pages[i].Title); },
        [&](int i) { return record.PageSelected[i] == 1; });
}

ListRows BandTitleRows(int pattern, const LastStatData& record) {
    return Fill(
        pattern, ProgramBandCount, record.ScanPos.PrgScanBand, [](int) { return true; },
        [&](int i) { return StoredTitle(record.Bands[i].Title); },
        [&](int i) { return record.BandSelected[i] == 1; });
}

ListRows ServiceTitleRows(int pattern, const LastStatData& record) {
    return Fill(
        pattern, ServiceCount, record.ScanPos.ServScanService, [](int) { return true; },
        [](int i) { return ServiceNames[i]; },
        [&](int i) { return record.ServiceSelected[i] == 1; });
}
