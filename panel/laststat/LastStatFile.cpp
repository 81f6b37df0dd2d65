// Reading, writing, defaults and validation of the last-status record.
#include "panel/laststat/LastStatFile.h"

#include "link/Debug.h"
#include "link/Files.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/windows/WindowServices.h"
#include "panel/rules/ScanPosition.h"
#include "panel/rules/WindowPosition.h"
#include "platform/files/RegularFile.h"
#include "platform/forms/Twips.h"
#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>

using platform::files::CheckRegularFile;
using platform::files::CheckWriteTarget;
using platform::files::FileRefusal;
using platform::files::IsInTheWay;
using platform::files::RefusalWords;
using platform::files::RegularFile;

namespace {

// Turns the last-status record into a fixed byte layout and back, fills it with defaults,
// validates it, and loads and saves it with a message on failure. Encoding and decoding run the
// same WalkLayout, with a RecordWriter or a RecordReader behind it. ReadLastStat only decodes, so
// CheckLastStatData has to follow before the values are relied on; InitLastStat gives a complete
// set of defaults instead. SaveLastStat takes the global LastStat rather than a parameter, and
// writes nothing while the flag set through LeaveLastStatFile is on.
constexpr int HeaderLength = 32;
// Counted in stored bytes. A longer path is cut at 260 without any message, so it would come back
// shortened.
constexpr int PathLength = 260;

// The size used both to centre the window by default and to judge whether a stored position is
// still usable.
constexpr float MainWindowWidthTwips = 9080;
constexpr float MainWindowHeightTwips = 6850;
// Steps 0 to 5 are the ones a band or a direct tune may send.
constexpr std::uint16_t SendableStepCount = 6;

// --- field-by-field writing and reading -------------------------------------------------------

class RecordWriter {
public:
    RecordWriter() { Bytes.reserve(LastStatFileSize); }

    // Low byte first, whatever the machine's own order. The unsigned copy keeps the bit pattern of
    // a negative value: -2 becomes 0xFFFE and is stored as FE FF.
    void Int16(I2 value) {
        const auto bits = static_cast<std::uint16_t>(value);
        Bytes.append(static_cast<char>(bits & 0xFF));
        Bytes.append(static_cast<char>(bits >> 8));
    }
    void Single(float value) { Unsigned(std::bit_cast<std::uint32_t>(value), 4); }
    void Double(double value) { Unsigned(std::bit_cast<std::uint64_t>(value), 8); }
    // Puts out exactly length bytes, since the fields carry no length or separator and a reader
    // finds the next one by counting. The cut comes after encoding, so it counts bytes of the
    // stored form. The 28-character header, for example, gets four blanks to fill its 32 bytes.
    void Text(const QString& text, int length) {
        const QByteArray encoded = platform::text::ToCp1252(text).left(length);
        Bytes.append(encoded);
        Bytes.append(QByteArray(length - encoded.size(), ' '));
    }

    QByteArray Bytes;

private:
    void Unsigned(std::uint64_t bits, int size) {
        for (int i = 0; i < size; ++i)
            Bytes.append(static_cast<char>((bits >> (8 * i)) & 0xFF));
    }
};

// Reads fields strictly in sequence: each call starts at Offset and moves it on by the field's
// full size. It keeps a reference to the bytes, not a copy, so the array must outlive the reader.
class RecordReader {
public:
    explicit RecordReader(const QByteArray& bytes) : Bytes(bytes) {}

    I2 Int16() { return static_cast<I2>(static_cast<std::uint16_t>(Unsigned(2))); }
    float Single() { return std::bit_cast<float>(static_cast<std::uint32_t>(Unsigned(4))); }
    double Double() { return std::bit_cast<double>(Unsigned(8)); }
    QString Text(int length) {
        QByteArray field(length, '\0');
        for (int i = 0; i < length; ++i)
            field[i] = Byte(Offset + i);
        Offset += length;
        // Only trailing blanks are dropped, so a text that really ended in blanks loses them over
        // a save and a load.
        QString text = platform::text::FromCp1252(field);
        // Held in memory without the blank fill.
        while (text.endsWith(QLatin1Char(' ')))
            text.chop(1);
        return text;
    }

private:
    // Past the end every byte is zero, while Offset still advances. With a single byte 05 left,
    // Int16 gives 5 and the numbers after it give 0; a short file is therefore not an error here
    // and is left to validation.
    char Byte(qsizetype at) const { return at < Bytes.size() ? Bytes[at] : '\0'; }
    // Assembles the value from its lowest byte up. The cast to unsigned char matters: a byte such
    // as FE held in a signed char would otherwise widen to a negative number and set all the
    // higher bits.
    std::uint64_t Unsigned(int size) {
        std::uint64_t bits = 0;
        for (int i = 0; i < size; ++i)
            bits |= static_cast<std::uint64_t>(static_cast<unsigned char>(Byte(Offset + i))) << (8 * i);
        Offset += size;
        return bits;
    }

    const QByteArray& Bytes;
    qsizetype Offset = 0;
};

// One routine walks the layout for both directions, so the order cannot drift between them.
struct Writing {
    // A reference, because WalkLayout takes its Io by value: the copy still appends to the
    // caller's writer. Reading holds its reader the same way, so the offset is shared too.
    RecordWriter& W;
    void I(const I2& v) { W.Int16(v); }
    void F(const float& v) { W.Single(v); }
    void D(const double& v) { W.Double(v); }
    void T(const QString& v, int n) { W.Text(v, n); }
};

struct Reading {
    RecordReader& R;
    void I(I2& v) { v = R.Int16(); }
    void F(float& v) { v = R.Single(); }
    void D(double& v) { v = R.Double(); }
    void T(QString& v, int n) { v = R.Text(n); }
};

// The order of these calls is the file format. Moving, adding or resizing a field shifts
// everything behind it, makes existing files decode wrongly, and calls for a matching
// LastStatFileSize, which limits how much is read back. Record deduces to a const type when
// writing, so the encoder cannot alter its source.
template <typename Io, typename Record> void WalkLayout(Io io, Record& r) {
    io.T(r.Header, HeaderLength);
    io.I(r.PauseTime);
    io.I(r.PriorityOn);
    io.I(r.RestoreMode);
    io.I(r.Pattern);
    io.I(r.Guide);
    io.T(r.SkipFileName, PathLength);
    // The record's lists are used from index 1; element 0 is neither written nor read, here and in
    // the loops below.
    for (int i = 1; i <= SkipListSize; ++i) {
        io.D(r.SkipList[i].Freq);
        io.I(r.SkipList[i].Mode);
    }
    io.T(r.MemFileName, PathLength);
    for (int p = 1; p <= MemoryPageCount; ++p) {
        auto& page = r.Pages[p];
        io.T(page.Title, TitleLength);
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            auto& ch = page.Channels[c];
            io.D(ch.Freq);
            io.I(ch.Mode);
            io.I(ch.Delay);
            io.T(ch.Title, TitleLength);
        }
    }
    // The selection flags form their own block after the last page instead of sitting with each
    // page; the bands are stored the same way.
    for (int p = 1; p <= MemoryPageCount; ++p)
        io.I(r.PageSelected[p]);
    for (int b = 1; b <= ProgramBandCount; ++b) {
        auto& band = r.Bands[b];
        io.D(band.Lower);
        io.D(band.Upper);
        io.I(band.StepIndex);
        io.I(band.Mode);
        io.T(band.Title, TitleLength);
    }
    for (int b = 1; b <= ProgramBandCount; ++b)
        io.I(r.BandSelected[b]);
    io.I(r.PrgScanDelay);
    for (int s = 1; s <= ServiceCount; ++s)
        io.I(r.ServiceSelected[s]);
    io.I(r.ServScanDelay);
    io.I(r.IntelScanDelay);
    io.D(r.DirectTunePos.Freq);
    io.I(r.DirectTunePos.Mode);
    io.I(r.DirectTunePos.Step);
    io.I(r.TunePage);
    io.I(r.TuneChannel);
    io.I(r.TuneTab);
    io.I(r.ScanKind);
    io.T(r.FreqSearchPath, PathLength);
    io.F(r.WindowLeft);
    io.F(r.WindowTop);
    auto& pos = r.ScanPos;
    io.I(pos.MemScanPage);
    io.I(pos.MemScanChannel);
    io.I(pos.MemScanDown);
    io.I(pos.PrgScanBand);
    io.D(pos.PrgScanFreq);
    io.I(pos.PrgScanDown);
    io.I(pos.PrgScanIndicator);
    io.I(pos.ServScanService);
    io.I(pos.ServScanDown);
    io.I(pos.ServScanIndicator);
}

// --- helpers ----------------------------------------------------------------------------------

QSizeF ScreenSizeTwips() {
    // Without a primary screen the result is a default QSizeF, which is -1 by -1 and not zero.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const QSize pixels = screen->geometry().size();
    return {static_cast<qreal>(platform::forms::PixelsToTwips(pixels.width())),
            static_cast<qreal>(platform::forms::PixelsToTwips(pixels.height()))};
}

// Every screen's rectangle in pixels, the primary first.
QList<QRect> ScreenRects() {
    QList<QRect> rects;
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary)
        rects.append(primary->geometry());
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen != primary)
            rects.append(screen->geometry());
    return rects;
}

// Stored integers are compared as unsigned, so a negative value fails an upper bound.
constexpr std::uint16_t U(I2 value) { return static_cast<std::uint16_t>(value); }

// The unsigned comparison tests both bounds at once: 0 and 1 pass, while -1 turns into 65535 and
// fails.
bool IsFlag(I2 value) { return U(value) <= 1; }

bool IsOneOf(I2 value, std::initializer_list<int> allowed) {
    for (const int a : allowed)
        if (U(value) == a)
            return true;
    return false;
}

// File errors are reported as description and number, in the numbering the receiver's software used.
struct FileError {
    const char* Description;
    int Number;
};
constexpr FileError FileNotFound{"File not found", 53};
constexpr FileError DeviceIoError{"Device I/O error", 57};
constexpr FileError DiskFull{"Disk full", 61};
constexpr FileError PermissionDenied{"Permission denied", 70};
constexpr FileError PathAccessError{"Path/File access error", 75};

// "Description: path words(number)"; without words, "Description: path(number)". The words say
// what is wrong with the file, so that the user knows which file to look at and what to change.
void ReportFileError(const FileError& error, const QString& path, const QString& words,
                     const QString& afterwards = {}) {
    QString text = QString::fromLatin1(error.Description) + QStringLiteral(": ") + QDir::toNativeSeparators(path);
    if (!words.isEmpty())
        text += QLatin1Char(' ') + words;
    text += QStringLiteral("(%1)").arg(error.Number) + afterwards;
    ShowSystemMessage(text, MessageIcon::Critical);
}

// The start's kept record: a file it could not read is neither written over nor removed.
bool leaveFile = false;

// What the start does with a record file it cannot read.
const QString KeptAtStart = QStringLiteral(
    "\r\n\r\nThe program starts with the default settings and leaves this file as it is.");

// Obstacles and a missing folder are sorted out first, as they share one error number and take
// their words from RefusalWords. The switch then words the rest, and its default also serves
// ReadFailed, which ReadLastStat passes when the file opened but its bytes could not be fetched.
void ReportReadFailure(const QString& path, FileRefusal refusal) {
    if (IsInTheWay(refusal) || refusal == FileRefusal::MissingFolder)
        return ReportFileError(PathAccessError, path, RefusalWords(refusal), KeptAtStart);
    switch (refusal) {
    case FileRefusal::Missing:
        return ReportFileError(FileNotFound, path, RefusalWords(refusal), KeptAtStart);
    case FileRefusal::Denied:
        return ReportFileError(PermissionDenied, path, QStringLiteral("may not be read"), KeptAtStart);
    default:
        return ReportFileError(DeviceIoError, path, QStringLiteral("cannot be read"), KeptAtStart);
    }
}

// Takes Qt's error code and returns this file's own FileError. Qt reports a write that finds no
// space left as ResourceError; the other codes become a device error.
FileError WriteFailure(QFileDevice::FileError error) {
    return error == QFileDevice::ResourceError ? DiskFull : DeviceIoError;
}

// The first free list file name, or the end of the program.
QString NewListFileName(const QString& folder, const QString& base) {
    // On failure this does not return: std::exit ends the process with code 0 without running the
    // destructors of the callers' local objects.
    QString path;
    if (!MakeUniqueFileName(path, AppPath + folder, base, QStringLiteral(".txt"))) {
        ShowSystemMessage(QStringLiteral("We can't make a new file."), MessageIcon::Critical);
        std::exit(0);
    }
    return path;
}

} // namespace

// No separator is added, so AppPath must already end with one.
QString LastStatPath() { return AppPath + QStringLiteral("LastStat.dat"); }

QByteArray EncodeLastStat(const LastStatData& record) {
    RecordWriter writer;
    WalkLayout(Writing{writer}, record);
    return writer.Bytes;
}

// Accepts input of any length and reports nothing; damaged bytes simply become odd values in the
// record.
LastStatData DecodeLastStat(const QByteArray& bytes) {
    LastStatData record;
    RecordReader reader(bytes);
    WalkLayout(Reading{reader}, record);
    return record;
}

float DefaultWindowLeft() {
    // Centres by halving the space left over: on a screen 28,800 twips wide, (28,800 - 9,080) / 2
    // gives 9,860. Rounding comes before halving, so the result may end in .5.
    return static_cast<float>(std::round(ScreenSizeTwips().width() - MainWindowWidthTwips) / 2);
}

float DefaultWindowTop() {
    // Taking 350 off before the halving raises the window by 175. For a height of 16,200 twips the
    // top is 4,500 instead of 4,675.
    return static_cast<float>(
        std::round(ScreenSizeTwips().height() - MainWindowHeightTwips - 350) / 2);
}

// Also picks new names for the skip and memory lists, so it may end the program partway through,
// when the record is only partly filled.
void InitLastStat(LastStatData& record) {
    DebugPrint(QStringLiteral("InitLastStat()"), 0);
    record.Header = LastStatHeader;
    record.PauseTime = 0;
    record.PriorityOn = 0;
    record.RestoreMode = ModePrgScanRun;
    record.Pattern = 1;
    record.Guide = 1;
    record.SkipFileName = NewListFileName(QStringLiteral("Skip/"), QStringLiteral("untitled_s"));
    for (int i = 1; i <= SkipListSize; ++i)
        record.SkipList[i] = SkipFrequency{};
    record.MemFileName = NewListFileName(QStringLiteral("Memory/"), QStringLiteral("untitled_m"));
    for (int p = 1; p <= MemoryPageCount; ++p) {
        record.Pages[p] = MemoryPage{};
        record.Pages[p].Title = QStringLiteral("Page%1").arg(p);
        record.PageSelected[p] = 0;
    }
    for (int b = 1; b <= ProgramBandCount; ++b) {
        record.Bands[b] = DefaultBands[b];
        record.BandSelected[b] = 0;
    }
    record.BandSelected[1] = 1;
    record.PrgScanDelay = 1;
    for (int s = 1; s <= ServiceCount; ++s)
        record.ServiceSelected[s] = 0;
    record.ServiceSelected[1] = 1;
    record.ServScanDelay = 1;
    record.IntelScanDelay = 1;
    record.DirectTunePos = DirectTuneData{25'000'000.0, ModeAM, 0};
    record.TunePage = 0;
    record.TuneChannel = 0;
    record.TuneTab = 0;
    record.ScanKind = ModePrgScanRun;
    record.FreqSearchPath.clear();
    record.WindowLeft = DefaultWindowLeft();
    record.WindowTop = DefaultWindowTop();
    // These come last because the scan positions are worked out from the pages, bands and
    // selections set above.
    InitMemScanPosition(record, TestMode);
    InitPrgScanPosition(record, TestMode);
    InitServScanPosition(record);
}

// A file that exists but may not be read still counts as File; ReadLastStat is the one to report
// that. A missing file or folder gives Empty without a message.
LastStatPlace CheckLastStatPlace() {
    const QString path = LastStatPath();
    const FileRefusal refusal = CheckRegularFile(path);
    if (refusal == FileRefusal::Missing || refusal == FileRefusal::MissingFolder)
        return LastStatPlace::Empty;
    if (IsInTheWay(refusal)) {
        ReportFileError(PathAccessError, path, RefusalWords(refusal));
        return LastStatPlace::InTheWay;
    }
    return LastStatPlace::File;
}

bool ReadLastStat(LastStatData& record) {
    DebugPrint(QStringLiteral("ReadLastStat()"), 0);
    const QString path = LastStatPath();
    RegularFile file(path);
    if (!file.IsOpen()) {
        ReportReadFailure(path, file.Refusal());
        return false;
    }
    // The record is the file's first bytes; a longer file's surplus is not read.
    const std::optional<QByteArray> bytes = file.ReadAtMost(LastStatFileSize);
    if (!bytes) {
        ReportReadFailure(path, FileRefusal::ReadFailed);
        return false;
    }
    // Reached only after both failure exits, so a failed read leaves the caller's record
    // untouched. The values are not validated yet.
    record = DecodeLastStat(*bytes);
    return true;
}

// ReadLastStat does not set this flag on failure; its caller has to. It stays in force for later
// saves until it is called with false.
void LeaveLastStatFile(bool leave) { leaveFile = leave; }

bool SaveLastStat() {
    DebugPrint(QStringLiteral("SaveLastStat()"), 0);
    const QString path = LastStatPath();
    // Tested before the path is looked at, so a held-back save shows the user no message and
    // leaves only a debug line.
    if (leaveFile) {
        DebugPrint(QStringLiteral("SaveLastStat(): the file is left as the start found it"), 0);
        return false;
    }
    // Nothing is written through a link to a missing file, nor over what is not a file.
    if (const FileRefusal refusal = CheckWriteTarget(path); refusal != FileRefusal::None) {
        ReportFileError(PathAccessError, path, RefusalWords(refusal));
        return false;
    }
    // Noted before the write, since afterwards it could no longer tell which of the two messages
    // below applies: a file that may not be written, or one that could not be created.
    const bool existed = QFileInfo::exists(path);
    const SafeWriteResult result = WriteFileSafelyOrInPlace(path, EncodeLastStat(LastStat));
    if (result.Failed == SafeWriteResult::Step::Open) {
        ReportFileError(PermissionDenied, path,
                        existed ? QStringLiteral("may not be written, and its folder takes no new file")
                                : QStringLiteral("cannot be made: its folder takes no new file"));
        return false;
    }
    if (!result.Ok()) {
        ReportFileError(WriteFailure(result.Error), path, QStringLiteral("cannot be written"));
        return false;
    }
    return true;
}

// Changes nothing in the record except the window position, which is repaired instead of refused.
// False means the record should not be used, though fields before the bad one were in order.
bool CheckLastStatData(LastStatData& record) {
    DebugPrint(QStringLiteral("CheckLastStatData()"), 0);
    const auto invalid = [] {
        DebugPrint(QStringLiteral("The Data of the LastStat.Dat is invalid."), 0);
        return false;
    };
    // The decoder already drops the blank fill; trimming here as well lets a record that still
    // carries it compare equal.
    QString header = record.Header;
    while (header.endsWith(QLatin1Char(' ')))
        header.chop(1);
    if (header != LastStatHeader)
        return invalid();
    if (!IsFlag(record.PauseTime) || !IsFlag(record.PriorityOn))
        return invalid();
    if (!IsOneOf(record.RestoreMode, {3, 5, 7, 9, 11, 12, 13}))
        return invalid();
    // Pattern runs from 1 to 4, so a zero from a short file is refused here, and a negative value
    // fails the upper bound.
    if (U(record.Pattern) < 1 || U(record.Pattern) > 4 || !IsFlag(record.Guide))
        return invalid();
    for (int i = 1; i <= SkipListSize; ++i)
        if (!IsFreqInRangeOrZero(record.SkipList[i].Freq) || !IsModeIndex(U(record.SkipList[i].Mode)))
            return invalid();
    for (int p = 1; p <= MemoryPageCount; ++p) {
        for (int c = 1; c <= ChannelsPerPage; ++c) {
            const MemoryChannel& ch = record.Pages[p].Channels[c];
            if (!IsFreqInRangeOrZero(ch.Freq) || !IsModeIndex(U(ch.Mode)) || !IsFlag(ch.Delay))
                return invalid();
        }
        if (!IsFlag(record.PageSelected[p]))
            return invalid();
    }
    for (int b = 1; b <= ProgramBandCount; ++b) {
        // Bands are checked whether selected or not, so one damaged entry refuses the entire
        // record. Step indexes 0 to 5 pass; 6 fails, and so does -1, which is compared as 65535.
        const ProgramBand& band = record.Bands[b];
        // A step the receiver refuses would fail every start, so it is a damaged record too.
        if (!IsFreqInRange(band.Lower) || !IsFreqInRange(band.Upper) || !IsModeIndex(U(band.Mode)) ||
            U(band.StepIndex) >= SendableStepCount)
            return invalid();
        if (!IsFlag(record.BandSelected[b]))
            return invalid();
    }
    if (!IsFlag(record.PrgScanDelay))
        return invalid();
    for (int s = 1; s <= ServiceCount; ++s)
        if (!IsFlag(record.ServiceSelected[s]))
            return invalid();
    if (!IsFlag(record.ServScanDelay) || !IsFlag(record.IntelScanDelay))
        return invalid();
    const DirectTuneData& tune = record.DirectTunePos;
    if (!IsFreqInRange(tune.Freq) || !IsModeIndex(U(tune.Mode)) || U(tune.Step) >= SendableStepCount)
        return invalid();
    // Zero is allowed for both, being the value InitLastStat stores, and ChannelAt answers it with
    // an empty channel.
    if (U(record.TunePage) > MemoryPageCount || U(record.TuneChannel) > ChannelsPerPage)
        return invalid();
    if (U(record.TuneTab) > 2)
        return invalid();
    // Zero is not in the list, so a file cut off before this field, which then reads as 0, is
    // refused here at the latest.
    if (!IsOneOf(record.ScanKind, {3, 5, 7, 9}))
        return invalid();
    // A position can go stale without damage to the file, for instance when a screen is removed,
    // so it falls back to the centre and checking goes on. A record refused further down has
    // already had its position replaced.
    if (!IsStoredWindowPositionUsable(record.WindowLeft, record.WindowTop,
                                      {MainWindowWidthTwips, MainWindowHeightTwips}, ScreenRects())) {
        record.WindowLeft = DefaultWindowLeft();
        record.WindowTop = DefaultWindowTop();
    }
    // Page, channel and band may be 0, and the frequency too: with no receivable page or usable
    // band there is no starting point to store. Both indicators must lie between 0 and 9.
    const ScanPositionData& pos = record.ScanPos;
    if (U(pos.MemScanPage) > MemoryPageCount || U(pos.MemScanChannel) > ChannelsPerPage ||
        !IsFlag(pos.MemScanDown) || U(pos.PrgScanBand) > ProgramBandCount ||
        !IsFreqInRangeOrZero(pos.PrgScanFreq) || !IsFlag(pos.PrgScanDown) ||
        U(pos.PrgScanIndicator) >= 10 || U(pos.ServScanIndicator) >= 10)
        return invalid();
    return true;
}
