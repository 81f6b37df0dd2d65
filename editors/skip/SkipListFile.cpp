// Reads and writes the skip list file and compares it with the working list.
#include "editors/skip/SkipListFile.h"

#include "editors/ListFileErrors.h"
#include "editors/skip/SkipWork.h"
#include "link/Debug.h"
#include "link/Files.h"
#include "link/FreqEntry.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/windows/MsgDialog.h"
#include "platform/text/Cp1252.h"

#include <QLocale>

#include <cmath>
#include <optional>

namespace {

// Turns the working skip list into a text file and back, and tells whether the two differ. Saving
// formats WorkSkipList and writes it through WriteFileSafely; loading takes the head of the file,
// splits it into fields with FieldReader and checks each number and mode pair in ParseEntry.
// Loading and comparing share ReadSkipFile, so a file the loader would refuse also counts as
// changed. A successful load and a new file replace the working name and list together, while a
// save changes just the name.
const QByteArray CrLf = QByteArrayLiteral("\r\n");

// Fields of a comma separated file read one after another across line ends, as the file
// statements of the receiver's software read them; blank lines hold no field, but a comma
// always promises one, empty when the line ends after it.
class FieldReader {
public:
    // Keeps a reference and no copy, so the text must outlive the reader, as the local in
    // ParseSkipFile does.
    explicit FieldReader(const QString& text) : text_(text) {}

    // Takes one field together with the separator behind it. For 145.5,"FM" the first call gives
    // 145.5 and sets afterComma_; the second gives FM without its quotes and clears the flag at
    // the line end.
    std::optional<QString> Next() {
        // Right after a comma a line end means an empty field. Skipping it here would hand the
        // next line's number over as this line's mode.
        if (!afterComma_)
            SkipBlankLines();
        if (pos_ >= text_.size() && !afterComma_)
            return std::nullopt;
        SkipSpaces();
        QString field;
        if (pos_ < text_.size() && text_[pos_] == QLatin1Char('"')) {
            // A quoted field may hold commas and line ends; without a closing quote it runs to the
            // end of the text.
            const qsizetype close = text_.indexOf(QLatin1Char('"'), pos_ + 1);
            const qsizetype end = close < 0 ? text_.size() : close;
            field = text_.mid(pos_ + 1, end - pos_ - 1);
            pos_ = close < 0 ? text_.size() : close + 1;
            while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
                ++pos_; // what follows the closing quote up to the separator is dropped
        } else {
            const qsizetype start = pos_;
            while (pos_ < text_.size() && !IsSeparator(text_[pos_]))
                ++pos_;
            field = text_.mid(start, pos_ - start).trimmed();
        }
        SkipSeparator();
        return field;
    }

private:
    static bool IsLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
    static bool IsSeparator(QChar c) { return c == QLatin1Char(',') || IsLineEnd(c); }

    void SkipSpaces() {
        while (pos_ < text_.size() && (text_[pos_] == QLatin1Char(' ') || text_[pos_] == QLatin1Char('\t')))
            ++pos_;
    }
    void SkipBlankLines() {
        for (;;) {
            // Looks ahead on a copy so that pos_ moves only past a line end; blanks in front of a
            // real field are left for SkipSpaces. A CR LF takes two rounds.
            qsizetype p = pos_;
            while (p < text_.size() && (text_[p] == QLatin1Char(' ') || text_[p] == QLatin1Char('\t')))
                ++p;
            if (p < text_.size() && IsLineEnd(text_[p]))
                pos_ = p + 1;
            else
                return;
        }
    }
    void SkipSeparator() {
        afterComma_ = false;
        if (pos_ >= text_.size())
            return;
        if (text_[pos_] == QLatin1Char(',')) {
            ++pos_;
            afterComma_ = true;
        } else if (text_[pos_] == QLatin1Char('\r')) {
            // CR LF is taken as one line end; a lone CR or a lone LF ends a line too.
            ++pos_;
            if (pos_ < text_.size() && text_[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else if (text_[pos_] == QLatin1Char('\n')) {
            ++pos_;
        }
    }

    const QString& text_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
};

// One entry from its number and text fields; nullopt when it breaks a rule of the file.
std::optional<SkipFrequency> ParseEntry(const QString& numberText, const QString& modeText) {
    double mhz = 0;
    if (!numberText.isEmpty()) {
        bool ok = false;
        mhz = QLocale::c().toDouble(numberText, &ok);
        if (!ok || !std::isfinite(mhz))
            return std::nullopt;
    }
    if (mhz == 0) {
        if (!modeText.isEmpty())
            return std::nullopt;
        return SkipFrequency{};
    }
    // Any frequency the receiver can hold, not only the mode's raster: a list read from it may
    // hold 446.0062 MHz, and a list that was saved has to load again.
    const double hz = MHzToHz(mhz);
    const I2 mode = GetModeIndex(modeText);
    if (!IsFreqInRangeOrZero(hz) || mode < 0 || !IsInFreqUnits(hz))
        return std::nullopt;
    return SkipFrequency{hz, mode};
}

// The header line and the 100 entry lines; what follows is not read. Blank lines, which the
// reader passes over, are not among them.
constexpr int SkipFileLineCount = 101;

// Reads and parses the head of the file at path. nullopt with error set when it cannot be read;
// a line too long to be read makes the file NotValid.
std::optional<SkipFileRead> ReadSkipFile(const QString& path, SkipListData& out, ListFileError& error) {
    // Blank lines must be left out of the count here because FieldReader skips them too; otherwise
    // they would use up the 101 lines and cut off entries.
    const std::optional<ListFileHead> head = ReadListFileHead(path, SkipFileLineCount, BlankLines::Skip, error);
    if (!head)
        return std::nullopt;
    const SkipFileRead result = ParseSkipFile(head->Bytes, out);
    // Running out inside an over-long line: that line is what is wrong.
    if (head->OverLongLine && result == SkipFileRead::PastEnd)
        return SkipFileRead::NotValid;
    return result;
}

void ShowFileError(const ListFileError& error) {
    ShowMsgDialog(ListFileErrorText(error), MsgOK, MsgIconExclamation);
}

} // namespace

QString SkipFileMHzText(double hz) {
    const double mhz = hz / 1000000.0;
    const double magnitude = std::fabs(mhz);
    // Digits before the point, at least 1, which leaves 15 - whole for the decimals. 145500000 Hz
    // is 145.5 MHz: whole is 3, so 12 decimals are printed, and cutting the zeros gives 145.5.
    const int whole = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 1;
    QString text = QString::number(mhz, 'f', whole >= 15 ? 0 : 15 - whole);
    // Without a point the zeros belong to the whole number and must stay.
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QByteArray FormatSkipFile(const SkipListData& list) {
    QString text = QStringLiteral("\"") + SkipFileHeader + QStringLiteral("\"\r\n");
    for (int i = 1; i <= SkipListSize; ++i) {
        const SkipFrequency& e = list[static_cast<std::size_t>(i)];
        if (e.Freq == 0)
            text += QStringLiteral("0,\"\"");
        else
            text += SkipFileMHzText(e.Freq) + QStringLiteral(",\"") +
                    (IsModeIndex(e.Mode) ? ModeNames[static_cast<std::size_t>(e.Mode)] : QString()) +
                    QStringLiteral("\"");
        if (i < SkipListSize)
            text += QStringLiteral("\r\n");
    }
    return platform::text::ToCp1252(text) + CrLf;
}

SkipFileRead ParseSkipFile(const QByteArray& bytes, SkipListData& out) {
    const QString text = platform::text::FromCp1252(bytes);
    FieldReader reader(text);
    const std::optional<QString> header = reader.Next();
    if (!header)
        return SkipFileRead::PastEnd;
    if (*header != SkipFileHeader)
        return SkipFileRead::NotValid;
    SkipListData list{};
    for (int i = 1; i <= SkipListSize; ++i) {
        const std::optional<QString> number = reader.Next();
        const std::optional<QString> mode = reader.Next();
        if (!number || !mode)
            return SkipFileRead::PastEnd;
        const std::optional<SkipFrequency> entry = ParseEntry(*number, *mode);
        if (!entry)
            return SkipFileRead::NotValid;
        list[static_cast<std::size_t>(i)] = *entry;
    }
    out = list;
    return SkipFileRead::Ok;
}

bool SaveSkipFile(const QString& path) {
    DebugPrint(QStringLiteral("SaveSkipFile()"));
    const SafeWriteResult result = WriteFileSafely(path, FormatSkipFile(WorkSkipList));
    if (!result.Ok()) {
        ShowFileError(SaveError(path, result));
        return false;
    }
    WorkSkipFileName = path;
    return true;
}

bool LoadSkipFile(const QString& path) {
    DebugPrint(QStringLiteral("LoadSkipFile()"));
    ListFileError error;
    SkipListData list{};
    const std::optional<SkipFileRead> read = ReadSkipFile(path, list, error);
    if (!read) {
        ShowFileError(error);
        return false;
    }
    switch (*read) {
    case SkipFileRead::Ok:
        WorkSkipFileName = path;
        WorkSkipList = list;
        return true;
    case SkipFileRead::NotValid:
        ShowMsgDialog(QStringLiteral("Cannot load file.\r\nNot a valid file."), MsgOK, MsgIconExclamation);
        return false;
    case SkipFileRead::PastEnd:
        ShowFileError(PastEndOfFileError);
        return false;
    }
    return false;
}

bool IsSkipDataEmpty() {
    for (int i = 1; i <= SkipListSize; ++i)
        if (WorkSkipList[static_cast<std::size_t>(i)].Freq != 0)
            return false;
    return true;
}

// Compares position by position, so the same entries in another order count as changed.
bool IsSkipFileChanged(const QString& path) {
    if (!FileExists(path))
        return !IsSkipDataEmpty();
    ListFileError error;
    SkipListData list{};
    // An unreadable file gives nullopt, which is unequal to Ok and so also ends here.
    if (ReadSkipFile(path, list, error) != SkipFileRead::Ok)
        return true;
    for (int i = 1; i <= SkipListSize; ++i) {
        const auto k = static_cast<std::size_t>(i);
        if (list[k].Freq != WorkSkipList[k].Freq || list[k].Mode != WorkSkipList[k].Mode)
            return true;
    }
    return false;
}

QString SkipFolder() { return AppPath + QStringLiteral("Skip/"); }

void NewSkipFile() {
    QString path;
    // The name comes first: when none can be made, the working list and path stay as they were.
    if (!MakeUniqueFileName(path, SkipFolder(), QStringLiteral("untitled_s"), QStringLiteral(".txt"))) {
        ShowMsgDialog(QStringLiteral("We can't make a new file."), MsgOK, MsgIconExclamation);
        return;
    }
    WorkSkipFileName = path;
    WorkSkipList = SkipListData{};
}
