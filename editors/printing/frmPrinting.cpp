// The printing banner and the reading of the report's sources from the windows that show them.
#include "editors/printing/frmPrinting.h"

#include "editors/bands/BandGlobals.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/skip/SkipWork.h"
#include "editors/transfers/TransferBanner.h"
#include "link/Globals.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Selects the report. It is read when the job runs, so it must be set before ShowPrintingWindow is
// called.
I2 PrintKind = 0;

namespace {

// The loaded window of that name, if any.
QWidget* LoadedWindow(const QString& name) {
    // Hidden windows are in this list too, so a window counts as loaded from its creation until
    // its destruction, not just while visible.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name)
            return w;
    }
    return nullptr;
}

// Gives null when the window is not loaded or has no such child of type T; the readers below turn
// that into empty text. The names must match the object names set in those windows.
template <typename T> T* ChildOf(const QString& window, const QString& child) {
    QWidget* w = LoadedWindow(window);
    return w != nullptr ? w->findChild<T*>(child) : nullptr;
}

// Reads the title as now typed in the box.
QString PageTitleText() {
    auto* box = ChildOf<QLineEdit>(QStringLiteral("frmMemPrefData"), QStringLiteral("CtxtPageTitle"));
    return box != nullptr ? box->text() : QString();
}

QString ServiceModeCaption() {
    auto* label = ChildOf<QLabel>(QStringLiteral("frmServiceScanDataService"), QStringLiteral("ClblMode"));
    return label != nullptr ? label->text() : QString();
}

QStringList ServiceListLines() {
    QStringList lines;
    auto* list = ChildOf<QListWidget>(QStringLiteral("frmServiceScanDataService"),
                                      QStringLiteral("ClstServiceFrequency"));
    if (list == nullptr)
        return lines;
    for (int i = 0; i < list->count(); ++i)
        lines << list->item(i)->text();
    return lines;
}

// Has one entry for each number from 1 to IntelMemSize, empty where the label is not found, so a
// missing label does not shift the others.
QStringList IntelligentCaptions() {
    QStringList captions;
    for (int i = 1; i <= IntelMemSize; ++i) {
        auto* label = ChildOf<QLabel>(QStringLiteral("frmIntelMemData"),
                                      QStringLiteral("ClblIntelligentFrequency%1").arg(i));
        captions << (label != nullptr ? label->text() : QString());
    }
    return captions;
}

// The names are indexed from 1, and a number outside the table gives an empty name.
QString ServiceName(int n) { return n >= 1 && n <= ServiceCount ? ServiceNames[static_cast<std::size_t>(n)] : QString(); }

} // namespace

// For a kind with no case it returns false and leaves the report untouched.
bool BuildReport(I2 kind, ReportLines& report) {
    switch (kind) {
    case PrintMemoryPage:
        // The channels come from the edit copy, so changes not yet confirmed with OK are printed
        // as well.
        report = MemoryPageReport(CurMemPageNo, PageTitleText(), EditPage);
        return true;
    case PrintSkipList:
        report = SkipDataReport(WorkSkipList);
        return true;
    case PrintServiceData:
        report = ServiceDataReport(ServiceName(CurServiceNo), ServiceModeCaption(), ServiceListLines(),
                                   ServiceEntryCount);
        return true;
    case PrintIntelMemory:
        report = IntelligentDataReport(IntelligentCaptions());
        return true;
    default:
        return false;
    }
}

// The report is built first, so an unknown kind returns before a device exists and no document is
// started. Creating the device opens nothing either; its first printed line does. A printer
// failure ends the job with a message instead of leaving this function.
void RunPrintJob(QPrinter& printer) {
    ReportLines report;
    if (!BuildReport(PrintKind, report))
        return;
    QtPrintDevice device(printer);
    try {
        PrintReportOn(device, report);
    } catch (const PrinterFailure& e) {
        ShowSystemMessage(platform::forms::ErrorMessageText({e.Number, e.Description}), MessageIcon::Exclamation);
    }
}

// Passes the job to the banner as a callback, and exec() keeps the caller here until the banner
// closes. The report is therefore read from the windows when the callback runs, not when the
// banner is built.
void ShowPrintingWindow(QWidget* parent) {
    namespace forms = platform::forms;
    TransferBanner banner(QStringLiteral("frmPrinting"), QStringLiteral("Printing"),
                          [] { RunPrintJob(ProgramPrinter()); }, parent);
    banner.Label->move(forms::TwipsToPixels(1230), forms::TwipsToPixels(435));
    banner.Label->setAttribute(Qt::WA_TranslucentBackground);
    // The width is the difference of two converted positions, 1230 and 2595 twips, so the rule
    // ends on the same pixel as anything else placed at 2595.
    const int left = forms::TwipsToPixels(1230);
    const int width = forms::TwipsToPixels(2595) - left;
    banner.RuleBlack->setGeometry(left, forms::TwipsToPixels(930), width, 1);
    // 15 twips below the black rule, which is one pixel at 96 dpi, so the two lines touch and look
    // engraved.
    banner.RuleWhite->setGeometry(left, forms::TwipsToPixels(945), width, 1);
    banner.exec();
}
