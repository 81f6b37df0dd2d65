// The reference grid's row texts and the choice and fill rules.
#include "editors/reference/ReferenceRules.h"

#include "link/FreqEntry.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"
#include "link/Types.h"

#include <cmath>

namespace {

// Puts value, cut or padded to width, at the 1-based character position of line.
void Place(QString& line, int position, const QString& value) {
    // Old and new text have the same length, so the line keeps its size and later positions stay
    // valid. Position 12 with two characters overwrites indexes 11 and 12. The value must end
    // within the line, or the line would grow.
    line.replace(position - 1, value.size(), value);
}

bool IsMultipleOf(double freq, double step) {
    // Rounding first absorbs small errors of the MHz conversion: 462562499.9999999 becomes
    // 462562500, a multiple of 12500.
    return std::fmod(std::round(freq), step) == 0;
}

} // namespace

QString RefRowText1(const RefRecord& r) {
    // 223 characters of 7 pixels make 1561, the width of the first label. A changed position must
    // stay in step with the column table of the window: character 24 starts at pixel 161, the left
    // edge of the Frequency column.
    QString line(223, QLatin1Char(' '));
    Place(line, 1, PadRight(r.scanner, 8));
    Place(line, 12, PadRight(r.bank, 2));
    Place(line, 18, PadRight(r.channel, 3));
    Place(line, 24, PadLeft(FormatMHz(r.Frequency), 9));
    Place(line, 35, PadRight(r.callsign, 10));
    Place(line, 47, PadRight(r.pltone, 5));
    Place(line, 55, PadRight(r.mode, 1));
    Place(line, 59, PadRight(r.dba_name, 40));
    Place(line, 101, PadRight(r.xmit_addr, 40));
    Place(line, 143, PadRight(r.xmit_city, 20));
    Place(line, 165, PadRight(r.xmit_count, 30));
    Place(line, 200, PadRight(r.xmit_state, 2));
    Place(line, 207, PadRight(r.xmit_lat, 6));
    Place(line, 215, PadRight(r.xmit_long, 7));
    return line;
}

QString RefRowText2(const RefRecord& r) {
    // Positions count from the left edge of the second label: notes at 41 start at 1561 + 40 * 7 =
    // 1841, the left edge of the Notes column.
    QString line(82, QLatin1Char(' '));
    Place(line, 4, PadRight(r.radio_serv, 2));
    Place(line, 13, PadRight(r.class_stat, 4));
    Place(line, 21, PadRight(r.date_first, 8));
    Place(line, 31, PadRight(r.time_first, 8));
    Place(line, 41, PadRight(r.notes, 40));
    return line;
}

// The first failing test decides the message, so range comes before the blocked bands and those
// before the raster. TestMode lifts the blocked bands alone.
RefRefusal CheckRefChoice(double freq) {
    if (!IsFreqInRange(freq))
        return RefRefusal::OutOfRange;
    if (!TestMode && IsBlockedFreq(freq))
        return RefRefusal::Blocked;
    // Either raster will do: 462562500 Hz is no multiple of 5000 but is 37005 * 12500, so it
    // passes, while 155002500 fits neither and is refused.
    if (!IsMultipleOf(freq, 5000) && !IsMultipleOf(freq, 12500))
        return RefRefusal::OffRaster;
    return RefRefusal::None;
}

QString RefRefusalMessage(RefRefusal refusal) {
    switch (refusal) {
    case RefRefusal::OutOfRange:
        return FreqRangeMessage;
    case RefRefusal::Blocked:
        return FreqBlockedMessage;
    case RefRefusal::OffRaster:
        return QStringLiteral("This frequency can't be received.");
    case RefRefusal::None:
        break;
    }
    return {};
}

int RefHScrollMax(int baseWidth) {
    // For the normal box this is (1561 + 588 - 371) / 7 = 254. The division drops any part of a
    // character.
    return (RefLabel1Width + RefLabel2Width - baseWidth) / RefCharWidth;
}

// With max 254, a step right from 253 stops at 254, and a step left from 1 stops at 0.
int RefHScrollByKey(int value, int max, bool right) {
    if (right)
        return MinOf(value + 2, max);
    return MaxOf(value - 2, 0);
}

RefFillResult FillPageFromReference(const std::vector<RefRecord>& rows, long count, MemoryPage& page) {
    long chosen = 0;
    for (long i = 1; i <= count && i < static_cast<long>(rows.size()); ++i)
        chosen += rows[static_cast<std::size_t>(i)].Selected != 0 ? 1 : 0;
    long empty = 0;
    for (int ch = 1; ch <= ChannelsPerPage; ++ch)
        empty += page.Channels[static_cast<std::size_t>(ch)].Freq == 0 ? 1 : 0;
    if (chosen == 0)
        return RefFillResult::NoneChosen;
    if (chosen > empty)
        return RefFillResult::Insufficient;
    int ch = 1;
    for (long i = 1; i <= count && i < static_cast<long>(rows.size()); ++i) {
        const RefRecord& r = rows[static_cast<std::size_t>(i)];
        if (r.Selected == 0)
            continue;
        while (page.Channels[static_cast<std::size_t>(ch)].Freq != 0)
            ++ch;
        MemoryChannel& c = page.Channels[static_cast<std::size_t>(ch)];
        c.Freq = r.Frequency;
        c.Mode = GetBandInfo(r.Frequency, DefaultBands).Mode;
        if (c.Mode == ModeWFM && !IsMultipleOf(r.Frequency, 50000))
            c.Mode = ModeNFM;
        c.Delay = 1;
        // Titles are kept without their blank fill.
        QString title = r.callsign.left(TitleLength);
        while (title.endsWith(QLatin1Char(' ')))
            title.chop(1);
        c.Title = title;
    }
    return RefFillResult::Filled;
}
