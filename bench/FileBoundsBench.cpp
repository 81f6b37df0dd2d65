// Benchmark of the readers at their bounds: the time and the peak memory each takes for the
// largest input it accepts (a help file of every context id, a help file and a registry store at
// their size bounds, a shape file one byte under its bound, a reference table of five million
// records of which 32,000 are read). Each should cost in proportion to what it keeps.
#include "editors/reference/RefTableLoader.h"
#include "hotarea/ShapeData.h"
#include "hotarea/ShapeParser.h"
#include "link/Globals.h"
#include "platform/com/RegistryStore.h"
#include "platform/help/HelpFile.h"
#include "tests/editors/reference/RefTableBuilder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

namespace {

// The peak resident size since the last reset, in MB.
double PeakMb() {
    // Linux gives VmHWM in kB, so a line "VmHWM:  20480 kB" yields 20480 / 1024 = 20 MB; stod
    // skips the leading blanks and stops at the unit.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    // Without a VmHWM line the peak counts as 0, which also makes the growth printed by Measure 0.
    return 0;
}

// Writing 5 makes the kernel lower the recorded peak to the present resident size. The temporary
// stream is closed at the end of the statement, so the reset is done on return.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Measure(const char* what, const std::function<bool()>& run) {
    ResetPeak();
    // Right after the reset the peak equals the present size, so the later difference is what run
    // added, even if it has freed the memory again.
    const double base = PeakMb();
    QElapsedTimer timer;
    timer.start();
    const bool ok = run();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    std::printf("%-44s %s %9.1f ms  %7.1f MB above the start\n", what, ok ? "read  " : "failed", ms, PeakMb() - base);
}

// Only head is written; resize extends the file with bytes that read as zero. They hold no line
// end, so whatever follows the last newline in head is one long line.
bool WriteSparse(const QString& path, const QByteArray& head, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(head) == head.size() && f.resize(size);
}

} // namespace

int main(int argc, char** argv) {
    // The platform plugin is chosen when QApplication is constructed, so the variable must be set
    // before it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const auto path = [&dir](const char* name) { return dir.filePath(QLatin1String(name)); };

    QByteArray topics;
    for (int id = 1; id <= 65535; ++id)
        topics += ".topic " + QByteArray::number(id) + " T\n.keywords all\n";
    {
        // The block closes the file, which flushes Qt's buffer before the reader opens it by name.
        QFile f(path("topics.hlp"));
        f.open(QIODevice::WriteOnly);
        f.write(topics);
    }
    Measure("help file, 65,535 topics with one keyword", [&] {
        const platform::help::HelpLoad load = platform::help::LoadHelpFile(path("topics.hlp"));
        // All the topics share the keyword "all", so a right index has exactly one entry.
        return load.Ok && platform::help::BuildKeywordIndex(load.Document).size() == 1;
    });
    WriteSparse(path("big.hlp"), ".topic 1 T\n", platform::help::HelpFileMaxBytes);
    Measure("help file at its bound, one long line", [&] { return platform::help::LoadHelpFile(path("big.hlp")).Ok; });

    QFile store(path("store.ini"));
    store.open(QIODevice::WriteOnly);
    store.write("[Key]\n@=");
    // The other bytes are "[Key]\n" (6), "@=" (2) and the last "\n" (1), 9 together, so the file
    // is exactly RegistryStoreMaxBytes long.
    store.write(QByteArray(platform::com::RegistryStoreMaxBytes - 9, 'x'));
    store.write("\n");
    store.close();
    Measure("registry store at its bound, one value", [&] {
        platform::com::RegistryStore s(path("store.ini"));
        return s.Load() && s.Value(QStringLiteral("Key"))->size() > 0;
    });

    WriteSparse(path("big.shp"), "40,18\n1\nI;Polygon,1,", static_cast<qint64>(quarn::kMaxShapeBlock) - 1);
    Measure("shape file under its bound, one long line", [&] {
        quarn::ShapeData r;
        const int code = quarn::ParseShapeFile(path("big.shp"), r);
        quarn::FreeShape(r);
        // Only a file that could not be opened counts as failed; another parse code still prints
        // "read".
        return code != quarn::kShapeFileNotOpened;
    });

    AppPath = dir.path() + QStringLiteral("/");
    WriteRefTable(path("huge.dbf"), {}, NumberedRefRows(32000));
    {
        QFile f(path("huge.dbf"));
        f.open(QIODevice::ReadWrite);
        // In a dBASE header, bytes 4 to 7 hold the record count, 8 and 9 the header length, 10 and
        // 11 the record length, each with the low byte first.
        const QByteArray header = f.read(12);
        // Through unsigned char, a byte above 0x7f does not turn negative before the shifts.
        const auto byte = [&header](int i) { return static_cast<unsigned char>(header[i]); };
        const qint64 headerLength = byte(8) | (byte(9) << 8);
        const qint64 recordLength = byte(10) | (byte(11) << 8);
        const quint32 claimed = 5'000'000;
        // recordLength is 64 bits wide, so the product is too. The file must really have the
        // claimed length, and the added records read as zeros.
        f.resize(headerLength + claimed * recordLength);
        f.seek(4);
        // 5,000,000 is 0x004C4B40, stored as 40 4B 4C 00.
        const char count[4] = {static_cast<char>(claimed & 0xff), static_cast<char>((claimed >> 8) & 0xff),
                               static_cast<char>((claimed >> 16) & 0xff), static_cast<char>(claimed >> 24)};
        f.write(count, 4);
    }
    Measure("reference table of 5,000,000 records", [&] {
        std::vector<RefRecord> rows;
        long count = 0;
        return ReadReferenceTable(path("huge.dbf"), rows, count).Ok && count == 32000;
    });
    return 0;
}
