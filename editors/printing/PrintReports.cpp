// Report lines and the page frame they are printed in.
#include "editors/printing/PrintReports.h"

#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/TextHelpers.h"

namespace {

// Names from the shared tables; a stored value outside them prints as an empty column.
QString ModeName(I2 mode) { return mode >= 0 && mode < 3 ? ModeNames[static_cast<std::size_t>(mode)] : QString(); }
QString DelayName(I2 delay) { return delay >= 0 && delay < 2 ? DelayNames[static_cast<std::size_t>(delay)] : QString(); }

// Fills the gap between frequency and mode. Four characters for the number, nine for the frequency
// and these six make 19, so the mode starts in column 20, under its heading.
const QString Six(6, QLatin1Char(' '));

// Printing a line opens the document on QtPrintDevice. Moving back to 0, 0 afterwards means that
// this first line takes no space on the page.
void StartPage(PrintDevice& d) {
    d.SetFont(QStringLiteral("Courier New"), 10);
    d.PrintLine(QStringLiteral(" "));
    d.SetCurrentX(0);
    d.SetCurrentY(0);
    d.SetFont(QStringLiteral("Courier New"), 12);
}

// The left margin is 20 in the device's current scale, millimetres once PrintReportOn has set it.
// It is set for each line because QtPrintDevice returns x to 0 after printing one.
void PrintText(PrintDevice& d, const QString& line) {
    if (line.isEmpty()) {
        d.PrintLine(QString());
        return;
    }
    d.SetCurrentX(20);
    d.PrintLine(line);
}

} // namespace

// Every slot gets a line, so the numbering has no gaps. A free slot, with frequency 0, shows its
// number alone.
ReportLines MemoryPageReport(int pageNo, const QString& titleText, const MemoryPage& page) {
    ReportLines r;
    r.Head = {QStringLiteral("Memory Scan Data"), QString(),
              QStringLiteral("Page %1  ").arg(pageNo) + titleText, QString(),
              QStringLiteral("No. Frequency(MHz) Mode   Frequency Title    Delay"),
              QStringLiteral("--- -------------- ---- -------------------- -----")};
    for (int i = 1; i <= ChannelsPerPage; ++i) {
        const MemoryChannel& c = page.Channels[static_cast<std::size_t>(i)];
        QString line = PadLeft(QString::number(i), 2);
        if (c.Freq != 0)
            line += QStringLiteral("  ") + PadLeft(FormatMHz(c.Freq), 9) + Six + PadRight(ModeName(c.Mode), 3) +
                    QStringLiteral("  ") + PadRight(c.Title, TitleLength) + QStringLiteral(" ") +
                    PadRight(DelayName(c.Delay), 3);
        r.Data << line;
    }
    return r;
}

ReportLines SkipDataReport(const std::array<SkipFrequency, SkipListSize + 1>& list) {
    ReportLines r;
    r.Head = {QStringLiteral("Skip Frequency Data"), QString(), QStringLiteral("No. Frequency(MHz) Mode"),
              QStringLiteral("--- -------------- ----")};
    // The first zero frequency ends the list, so entries after a gap are not printed.
    for (int i = 1; i <= SkipListSize; ++i) {
        const SkipFrequency& s = list[static_cast<std::size_t>(i)];
        if (s.Freq == 0)
            break;
        r.Data << PadLeft(QString::number(i), 3) + QStringLiteral(" ") + PadLeft(FormatMHz(s.Freq), 9) + Six +
                      PadRight(ModeName(s.Mode), 3);
    }
    return r;
}

ReportLines ServiceDataReport(const QString& serviceName, const QString& modeCaption,
                              const QStringList& listLines, int count) {
    ReportLines r;
    r.Head = {QStringLiteral("Service Scan Data"), QString(),
              serviceName + QStringLiteral("     Mode  ") + modeCaption, QString(),
              QStringLiteral("Frequency Coverage(MHz)"), QString(36, QLatin1Char('-'))};
    // Both limits apply: a count of 12 with 10 lines prints 10, and a count of 0 or less prints
    // none.
    for (int i = 0; i < count && i < listLines.size(); ++i)
        r.Data << listLines[i];
    return r;
}

ReportLines IntelligentDataReport(const QStringList& captions) {
    ReportLines r;
    r.Head = {QStringLiteral("Intelligent Memory Scan Data"), QString(), QStringLiteral("No. Frequency(MHz) Mode"),
              QStringLiteral("--- -------------- ----")};
    // Blank captions are left out. The others are printed unchanged, with whatever number and
    // spacing they carry.
    for (const QString& caption : captions) {
        if (!caption.trimmed().isEmpty())
            r.Data << caption;
    }
    return r;
}

// StartPage comes first, then the millimetre scale that PrintText's margin relies on. Only data
// lines are checked for a full page, each before it is printed, and the headings are printed once.
// A PrinterFailure passes to the caller and skips EndDoc; QtPrintDevice then closes the document
// in its destructor.
void PrintReportOn(PrintDevice& device, const ReportLines& report) {
    StartPage(device);
    device.SetScaleMillimetres();
    for (int i = 0; i < 3; ++i)
        device.PrintLine(QString());
    for (const QString& line : report.Head)
        PrintText(device, line);
    for (const QString& line : report.Data) {
        PrinterNewPageIfFull(device);
        PrintText(device, line);
    }
    device.EndDoc();
}
