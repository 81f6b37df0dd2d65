// Text form, reader and comparison of the memory scan list file.
#include "editors/memory/MemListFile.h"

#include "link/FreqEntry.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "platform/text/Cp1252.h"

#include <cmath>

namespace {

// Converts a memory bank to and from its text file and compares banks. The text is a quoted
// header, then for each page a title line, one line of four fields per channel, and an empty line.
// FormatMemFile writes this and ParseMemFile reads it back field by field through FieldReader, so
// the two must agree on the order and number of fields. Reading stops at the first failure, which
// Reading keeps as the result, and the caller's bank is replaced only when all of it was good.
// Pages and channels count from 1; element 0 is not used.
const QString CrLf = QStringLiteral("\r\n");
// A field that does not read as a number.
const ListFileError TypeMismatchError{QStringLiteral("Type mismatch"), 13};

// A double quote inside a text is written twice, as comma separated files escape it, so that a
// title holding one reads back as it was.
QString Quoted(const QString& text) {
    QString inner = text;
    inner.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

// The 20-character field as held in memory: cut to 20, blank fill removed, leading blanks kept.
QString TitleField(const QString& text) {
    QString t = text.left(TitleLength);
    qsizetype end = t.size();
    while (end > 0 && t.at(end - 1) == QLatin1Char(' '))
        --end;
    return t.left(end);
}

// Titles are compared in this 20-character form, so "Page1" and "Page1" followed by blanks count
// as the same title. Longer text is cut.
QString Padded(const QString& title) {
    return title.leftJustified(TitleLength, QLatin1Char(' '), true);
}

// An index outside the table gives an empty name instead of reading beyond it.
QString ModeName(I2 mode) {
    return mode >= 0 && mode < static_cast<int>(ModeNames.size()) ? ModeNames[static_cast<std::size_t>(mode)]
                                                                    : QString();
}

QString DelayName(I2 delay) {
    return delay >= 0 && delay < static_cast<int>(DelayNames.size()) ? DelayNames[static_cast<std::size_t>(delay)]
                                                                      : QString();
}

// Fields read one after another across line ends: a field ends at a comma or a line end, a
// quoted text keeps the commas inside its quotes, an empty line is one empty field.
class FieldReader {
public:
    explicit FieldReader(const QString& text) : text_(text) {}

    // False at the end of the text.
    bool Next(QString& field) {
        if (pos_ >= text_.size())
            return false;
        while (pos_ < text_.size() && text_.at(pos_) == QLatin1Char(' '))
            ++pos_;
        const bool quoted = pos_ < text_.size() && text_.at(pos_) == QLatin1Char('"');
        if (quoted) {
            field = QuotedText();
            // Anything between the closing quote and the delimiter is dropped.
            while (pos_ < text_.size() && !IsDelimiter(text_.at(pos_)))
                ++pos_;
        } else {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && !IsDelimiter(text_.at(pos_)))
                ++pos_;
            field = text_.mid(start, pos_ - start).trimmed();
        }
        SkipDelimiter();
        return true;
    }

private:
    static bool IsDelimiter(QChar c) { return c == QLatin1Char(',') || c == QLatin1Char('\r') || c == QLatin1Char('\n'); }

    // The text from the opening quote at pos_ to its closing quote (or the end), a doubled quote
    // taken as one; pos_ ends past the closing quote.
    QString QuotedText() {
        QString text;
        ++pos_;
        while (pos_ < text_.size()) {
            const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_);
            const qsizetype end = close < 0 ? text_.size() : close;
            text += QStringView(text_).mid(pos_, end - pos_);
            pos_ = close < 0 ? end : end + 1;
            if (close < 0 || pos_ >= text_.size() || text_.at(pos_) != QLatin1Char('"'))
                break;
            text += QLatin1Char('"');
            ++pos_;
        }
        return text;
    }

    // CR LF counts as one delimiter; taken as two, it would add an empty field after each line. A
    // lone CR or LF ends a line as well.
    void SkipDelimiter() {
        if (pos_ >= text_.size())
            return;
        const QChar c = text_.at(pos_++);
        if (c == QLatin1Char('\r') && pos_ < text_.size() && text_.at(pos_) == QLatin1Char('\n'))
            ++pos_;
    }

    // This is a reference, not a copy, so the text must outlive the reader.
    const QString& text_;
    qsizetype pos_ = 0;
};

// A number field: its text, quoted or not, read as a double; an empty field is 0.
bool NumberField(const QString& field, double& value) {
    if (field.isEmpty()) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = field.toDouble(&ok);
    return ok && std::isfinite(value);
}

// Couples the reader with the outcome. Each helper that fails records the reason in result and
// returns false, and the caller must then stop at once, so the first failure is the one reported.
struct Reading {
    FieldReader& reader;
    MemFileResult result;

    bool Text(QString& out) {
        if (!reader.Next(out))
            return PastEnd();
        return true;
    }
    bool Number(double& out) {
        QString field;
        if (!reader.Next(field))
            return PastEnd();
        if (!NumberField(field, out)) {
            result = {MemFileRead::ReadError, TypeMismatchError};
            return false;
        }
        return true;
    }
    bool PastEnd() {
        result = {MemFileRead::ReadError, PastEndOfFileError};
        return false;
    }
    // For fields that could be read but break a rule of the format; unlike ReadError, this status
    // comes with an empty error.
    bool Invalid() {
        result = {MemFileRead::NotValid, {}};
        return false;
    }
};

bool ReadChannel(Reading& r, MemoryChannel& ch) {
    double mhz = 0;
    QString mode, title, delay;
    if (!r.Number(mhz) || !r.Text(mode) || !r.Text(title) || !r.Text(delay))
        return false;
    if (mhz == 0) {
        if (!mode.isEmpty() || !title.isEmpty() || !delay.isEmpty())
            return r.Invalid();
        ch = MemoryChannel{};
        return true;
    }
    const double hz = MHzToHz(mhz);
    if (!IsFreqInRangeOrZero(hz))
        return r.Invalid();
    // Any frequency the receiver can hold, not only the mode's raster: a page read from it may
    // hold 446.0062 MHz, and a bank that was saved has to load again.
    const I2 modeIndex = GetModeIndex(mode);
    if (modeIndex < 0 || !IsInFreqUnits(hz))
        return r.Invalid();
    const I2 delayIndex = GetOnOffIndex(delay);
    if (delayIndex < 0)
        return r.Invalid();
    ch.Freq = hz;
    ch.Mode = modeIndex;
    ch.Title = TitleField(title);
    ch.Delay = delayIndex;
    return true;
}

} // namespace

// Six decimals of a MHz are single Hz: 145500000 gives "145.500000" and then "145.5", while
// 100000000 loses the point too and gives "100".
QString MemFileMHzText(double hz) {
    QString text = QString::number(hz / 1e6, 'f', 6);
    // Whole Hz have at most six decimals in MHz; the shortest form drops the trailing zeros.
    if (text.contains(QLatin1Char('.'))) {
        // Zeros are dropped only when there is a point; otherwise those of a whole number such as
        // 100 would go as well.
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    if (text == QLatin1String("-0"))
        text = QStringLiteral("0");
    return text;
}

QByteArray FormatMemFile(const MemoryBank& pages) {
    QString out = Quoted(MemFileHeader) + CrLf;
    const QString empty = QStringLiteral("0,\"\",\"\",\"\"");
    for (int p = 1; p <= MemoryPageCount; ++p) {
        const MemoryPage& page = pages[static_cast<std::size_t>(p)];
        out += Quoted(TitleField(page.Title)) + CrLf;
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            const MemoryChannel& ch = page.Channels[static_cast<std::size_t>(c)];
            if (ch.Freq == 0) {
                out += empty + CrLf;
                continue;
            }
            out += MemFileMHzText(ch.Freq) + QLatin1Char(',') + Quoted(ModeName(ch.Mode)) + QLatin1Char(',') +
                   Quoted(TitleField(ch.Title)) + QLatin1Char(',') + Quoted(DelayName(ch.Delay)) + CrLf;
        }
        out += CrLf;
    }
    return platform::text::ToCp1252(out);
}

MemFileResult ParseMemFile(const QByteArray& bytes, MemoryBank& out) {
    const QString text = platform::text::FromCp1252(bytes);
    FieldReader reader(text);
    Reading r{reader, {MemFileRead::Ok, {}}};
    QString header;
    if (!r.Text(header))
        return r.result;
    if (header != MemFileHeader) {
        r.Invalid();
        return r.result;
    }
    MemoryBank bank;
    for (int p = 1; p <= MemoryPageCount; ++p) {
        MemoryPage& page = bank[static_cast<std::size_t>(p)];
        QString title;
        if (!r.Text(title))
            return r.result;
        page.Title = TitleField(title);
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            if (!ReadChannel(r, page.Channels[static_cast<std::size_t>(c)]))
                return r.result;
        }
        QString blank;
        if (!r.Text(blank))
            return r.result;
    }
    out = bank;
    return r.result;
}

// A file that cannot be read gives ReadError with the reader's own error; otherwise the outcome of
// ParseMemFile is passed on, apart from the one case below.
MemFileResult ReadMemFile(const QString& path, MemoryBank& out) {
    ListFileError error;
    const std::optional<ListFileHead> head = ReadListFileHead(path, MemFileLineCount, BlankLines::Count, error);
    if (!head)
        return {MemFileRead::ReadError, error};
    MemFileResult result = ParseMemFile(head->Bytes, out);
    // Running out inside an over-long line: that line is what is wrong.
    if (head->OverLongLine && result.Status == MemFileRead::ReadError && result.Error.Number == PastEndOfFileError.Number)
        result = {MemFileRead::NotValid, {}};
    return result;
}

// error is set only on failure and keeps its old content when the write succeeds.
bool WriteMemFile(const QString& path, const MemoryBank& pages, ListFileError& error) {
    const SafeWriteResult result = WriteFileSafely(path, FormatMemFile(pages));
    if (!result.Ok()) {
        error = SaveError(path, result);
        return false;
    }
    return true;
}

// Of the channels only the frequency is looked at, because 0 alone marks one as empty. The titles
// must match those that DefaultBank gives.
bool IsDefaultBank(const MemoryBank& pages) {
    for (int p = 1; p <= MemoryPageCount; ++p) {
        const MemoryPage& page = pages[static_cast<std::size_t>(p)];
        if (Padded(page.Title) != Padded(QStringLiteral("Page") + QString::number(p)))
            return false;
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            if (page.Channels[static_cast<std::size_t>(c)].Freq != 0)
                return false;
        }
    }
    return true;
}

// Only the titles are set, "Page1", "Page2" and so on; the channels keep the initial values of
// their type. A change to the titles must be made in IsDefaultBank as well.
MemoryBank DefaultBank() {
    MemoryBank bank;
    for (int p = 1; p <= MemoryPageCount; ++p)
        bank[static_cast<std::size_t>(p)].Title = QStringLiteral("Page") + QString::number(p);
    return bank;
}

// Compares every field, also in channels with frequency 0. An empty channel therefore has to hold
// the initial MemoryChannel values, as ReadChannel leaves them, to match one read from a file.
// Frequencies are compared exactly, without a tolerance.
bool SameBank(const MemoryBank& a, const MemoryBank& b) {
    for (int p = 1; p <= MemoryPageCount; ++p) {
        const MemoryPage& x = a[static_cast<std::size_t>(p)];
        const MemoryPage& y = b[static_cast<std::size_t>(p)];
        if (Padded(x.Title) != Padded(y.Title))
            return false;
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            const MemoryChannel& s = x.Channels[static_cast<std::size_t>(c)];
            const MemoryChannel& t = y.Channels[static_cast<std::size_t>(c)];
            if (s.Freq != t.Freq || s.Mode != t.Mode || s.Delay != t.Delay || Padded(s.Title) != Padded(t.Title))
                return false;
        }
    }
    return true;
}
