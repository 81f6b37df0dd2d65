// Transfer commands and reply rules.
#include "editors/transfers/TransferCommands.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

// Composes the command strings of the memory page, skip block and service transfers and reads the
// simple facts out of their replies, keeping no state between calls. In a service scan,
// ServiceEntryCommand asks for an entry, IsServiceListEnd tells whether the reply closes the list,
// and NextServiceIndex gives the index of the next request.
QString MemPageExportCommand(int page0, const MemoryPage& page) {
    QString cmd = QStringLiteral("AW0") + QString::number(page0);
    static const QString stepDigits = QStringLiteral("0123456789AB");
    for (int ch = 1; ch <= ChannelsPerPage; ++ch) {
        const MemoryChannel& c = page.Channels[static_cast<std::size_t>(ch)];
        // The step is worked out from frequency and mode through DefaultBands; index 10 goes out
        // as "A" and 11 as "B".
        const int step = GetDefaultStepIndex(c.Freq, c.Mode, DefaultBands);
        cmd += QLatin1Char('F') + FormatFreq8(c.Freq) + QLatin1Char('M') + QString::number(c.Mode) +
               QLatin1Char('S') + stepDigits.mid(step, 1) + QLatin1Char('D') + QString::number(c.Delay);
    }
    return cmd;
}

QString MemPageImportCommand(int page0) {
    return QStringLiteral("AR0") + QString::number(page0);
}

QString SkipBlockImportCommand(int block) {
    return QStringLiteral("AR1") + QString::number(block);
}

// Service 1 with index 7 gives "AR30007".
QString ServiceEntryCommand(int serviceNo, int index) {
    return QStringLiteral("AR3") + QString::number(serviceNo - 1) +
           QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0'));
}

bool IsServiceListEnd(const QString& reply) {
    return reply == QLatin1String("BF");
}

// A zero Upper marks a single frequency: after index 4 comes 5, but after a range at 4 comes 6.
int NextServiceIndex(int index, const ServiceScanEntry& entry) {
    return index + (entry.Upper != 0 ? 2 : 1);
}

MemoryPage ImportedPage(int pageNo, const MemoryPage& parsed) {
    MemoryPage page;
    page.Title = QStringLiteral("Page") + QString::number(pageNo);
    for (int ch = 1; ch <= ChannelsPerPage; ++ch) {
        const auto i = static_cast<std::size_t>(ch);
        page.Channels[i].Freq = parsed.Channels[i].Freq;
        page.Channels[i].Mode = parsed.Channels[i].Mode;
        page.Channels[i].Delay = parsed.Channels[i].Delay;
    }
    return page;
}
