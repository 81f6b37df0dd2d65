// The four printed reports as lines, and the page frame that puts them on a printer: titles and
// column headers first, then data lines, each of which may start a new page.
#pragma once

#include "link/PrintTarget.h"
#include "link/Types.h"

#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

// A report: the heading lines (an empty text is an empty line), then the data lines.
struct ReportLines {
    QStringList Head;
    QStringList Data;
};

ReportLines MemoryPageReport(int pageNo, const QString& titleText, const MemoryPage& page);
ReportLines SkipDataReport(const std::array<SkipFrequency, SkipListSize + 1>& list);
// The first count lines of the service window's list (fewer when the list holds fewer).
ReportLines ServiceDataReport(const QString& serviceName, const QString& modeCaption,
                              const QStringList& listLines, int count);
// The captions of the ten entry labels, 1 to 10 in order.
ReportLines IntelligentDataReport(const QStringList& captions);

// A run-time failure of the printer: description and number.
class PrinterFailure : public std::runtime_error {
public:
    PrinterFailure(int number, const QString& description)
        : std::runtime_error(description.toStdString()), Number(number), Description(description) {}
    int Number;
    QString Description;
};

// The printer as the reports use it; any operation may throw PrinterFailure.
class PrintDevice : public PrintTarget {
public:
    virtual void SetScaleMillimetres() = 0;
    virtual void EndDoc() = 0;
};

// The page frame around a report, ending the document after its last line.
void PrintReportOn(PrintDevice& device, const ReportLines& report);
