// The printed reports: their lines, the page frame with its page breaks, and whole print-outs
// through the banner into a PDF that is read back as text.
#include "editors/bands/BandGlobals.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/printing/PrintReports.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/skip/SkipWork.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/windows/WindowServices.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Every test runs in a program folder of its own: SetUp points AppPath at a temporary folder and
// collects the system messages in a list, so that tests can check them. The report tests call the
// line builders directly, the page frame test prints onto a recording device, and the others go
// the whole way. Those first set PrintKind and the globals or windows that the chosen report
// reads, then call PrintToText, or PrintToPages when more than one page is expected.
class PrintingTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        AppPath = dir.path() + QStringLiteral("/");
        SetSystemMessageSink([this](const QString& text, MessageIcon) { messages << text; });
    }
    // The sink installed by SetUp holds a pointer to this fixture, so it must be replaced before
    // the fixture goes; a later message would otherwise be added to a destroyed list.
    void TearDown() override { SetSystemMessageSink({}); }

    // Prints PrintKind through the banner into a PDF and gives back the text of each page: lines
    // without the common left margin and without trailing blanks.
    std::vector<QStringList> PrintToPages() {
        const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
        // A test may print twice into the same name. Without the removal, a second print-out that
        // failed would be read as the text of the first.
        QFile::remove(pdf);
        // ShowPrintingWindow takes no printer, so format and file name have to be set on the
        // program's own one before the call.
        QPrinter& printer = ProgramPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        ShowPrintingWindow();
        QProcess p;
        // The option -fixed gives the width of a character in points: a Courier character is 0.6
        // of its size wide, so 12 point text takes 12 * 0.6 = 7.2. With another report font size
        // this number must change too, or the columns come back with the wrong number of blanks.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-fixed"),
                                               QStringLiteral("7.2"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(p.waitForFinished(30000));
        const QStringList pageTexts = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
        // The smallest indent over all pages is taken as the margin, not one for each line, so
        // that numbers set to the right keep their leading blank: with lines indented by 9 and 10
        // the margin is 9, and the second line keeps one blank. The start value only has to be
        // larger than a real indent.
        int margin = 1000;
        for (const QString& page : pageTexts) {
            for (const QString& l : page.split(QLatin1Char('\n'))) {
                if (!l.trimmed().isEmpty())
                    margin = std::min<int>(margin, static_cast<int>(l.indexOf(l.trimmed())));
            }
        }
        std::vector<QStringList> pages;
        for (const QString& page : pageTexts) {
            QStringList out;
            for (QString l : page.split(QLatin1Char('\n'))) {
                while (l.endsWith(QLatin1Char(' ')))
                    l.chop(1);
                // Blank lines are dropped here, so the line indexes in the tests count printed
                // text only.
                if (!l.isEmpty())
                    out << l.mid(margin);
            }
            // pdftotext ends each page with a form feed, so the split leaves an empty piece after
            // the last one. It must not count as a page.
            if (!out.isEmpty())
                pages.push_back(out);
        }
        return pages;
    }
    QStringList PrintToText() {
        const std::vector<QStringList> pages = PrintToPages();
        // An ASSERT needs a function returning void, so a wrong page count is only recorded here
        // and the test goes on with the first page or an empty list.
        EXPECT_EQ(pages.size(), 1u);
        return pages.empty() ? QStringList() : pages[0];
    }

    QTemporaryDir dir;
    QStringList messages;
};

// The lines with empty lines dropped: what pdftotext shows between page margins.
QStringList NonEmpty(const QStringList& lines) {
    QStringList out;
    for (const QString& l : lines) {
        if (!l.isEmpty())
            out << l;
    }
    return out;
}

TEST_F(PrintingTest, MemoryPageReportLinesUpItsColumns) {
    MemoryPage page;
    // Channels count from 1, so channel 1 becomes Data[0]. The third value is the delay: 1 prints
    // as On, 0 as Off.
    page.Channels[1] = {162.55e6, ModeNFM, 1, QStringLiteral("Weather")};
    // The title is longer than its column of 20 characters and is expected back cut to "A title of
    // 24 letter".
    page.Channels[30] = {1295.0e6, ModeAM, 0, QStringLiteral("A title of 24 letters!!")};
    const ReportLines r = MemoryPageReport(3, QString(), page);
    ASSERT_EQ(r.Head.size(), 6);
    EXPECT_EQ(r.Head[2], QStringLiteral("Page 3  "));
    ASSERT_EQ(r.Data.size(), 30);
    EXPECT_EQ(r.Data[0], QStringLiteral(" 1   162.5500      NFM  Weather              On "));
    // An unused channel still gets its line, with nothing but the number, which is why the report
    // always has 30 data lines here.
    EXPECT_EQ(r.Data[1], QStringLiteral(" 2"));
    EXPECT_EQ(r.Data[29], QStringLiteral("30  1295.0000      AM   A title of 24 letter Off"));
    // The dashes stand over the columns.
    EXPECT_EQ(r.Head[5].indexOf(QLatin1Char(' ')), 3);
    // The delay column starts after the four columns before it and their blanks: 3+1 + 14+1 + 4+1
    // + 20+1 = 45.
    EXPECT_EQ(r.Data[29].mid(45, 3), QStringLiteral("Off"));
}

TEST_F(PrintingTest, SkipServiceAndIntelligentReports) {
    // Element 0 is not used; the list runs from 1 to SkipListSize. All frequencies start as 0,
    // which makes the list empty.
    std::array<SkipFrequency, SkipListSize + 1> skip{};
    EXPECT_TRUE(SkipDataReport(skip).Data.isEmpty());
    for (int i = 1; i <= SkipListSize; ++i)
        skip[static_cast<std::size_t>(i)] = {100e6 + i * 12500.0, ModeWFM};
    const ReportLines full = SkipDataReport(skip);
    ASSERT_EQ(full.Data.size(), 100);
    EXPECT_EQ(full.Data[0], QStringLiteral("  1  100.0125      WFM"));
    EXPECT_EQ(full.Data[99], QStringLiteral("100  101.2500      WFM"));
    // The first zero frequency ends the list: entries 6 to 100 are still filled, but only the 4
    // before the gap are reported.
    skip[5].Freq = 0;
    EXPECT_EQ(SkipDataReport(skip).Data.size(), 4);

    const ReportLines none = ServiceDataReport(QStringLiteral("Marine"), QStringLiteral("NFM"), {}, 0);
    EXPECT_EQ(none.Head[2], QStringLiteral("Marine     Mode  NFM"));
    EXPECT_EQ(none.Head[5], QString(36, QLatin1Char('-')));
    EXPECT_TRUE(none.Data.isEmpty());
    const QStringList list{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    EXPECT_EQ(ServiceDataReport({}, {}, list, 2).Data, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(ServiceDataReport({}, {}, list, 9).Data.size(), 3); // never past the list's end

    QStringList captions(10);
    captions[0] = QStringLiteral(" 1  156.8000   NFM");
    // Here a blank caption is skipped and does not end the report, unlike a zero in the skip list:
    // slots 3 and 10 after it are still expected.
    captions[1] = QStringLiteral("   ");
    captions[2] = QStringLiteral(" 3  121.5000   AM");
    captions[9] = QStringLiteral("10  462.5625   NFM");
    EXPECT_EQ(IntelligentDataReport(captions).Data,
              (QStringList{captions[0], captions[2], captions[9]}));
}

// A device that keeps what was printed, with a line of 5 units on a page of the given height.
class RecordingDevice : public PrintDevice {
public:
    explicit RecordingDevice(double pageHeight) : height_(pageHeight) {}
    double CurrentY() const override { return y; }
    void SetCurrentX(double v) override { x = v; }
    void SetCurrentY(double v) override { y = v; }
    double ScaleHeight() const override { return height_; }
    // A fixed height for every text and font lets the break positions be worked out by hand.
    double TextHeight(const QString&) const override { return 5; }
    void SetFont(const QString& name, double points) override { log << QStringLiteral("font %1 %2").arg(name).arg(points); }
    // The position is logged before it moves on. X falls back to 0 after each line, so the report
    // has to set its indent again for every line that needs one.
    void PrintLine(const QString& text) override {
        log << QStringLiteral("%1@%2,%3").arg(text).arg(x).arg(y);
        y += 5;
        x = 0;
    }
    void NewPage() override {
        log << QStringLiteral("page");
        y = 0;
    }
    void SetScaleMillimetres() override { log << QStringLiteral("mm"); }
    void EndDoc() override { log << QStringLiteral("end"); }
    QStringList log;
    double x = 0, y = 0;

private:
    double height_;
};

TEST_F(PrintingTest, PageFrameBreaksBeforeADataLineThatLeavesNoRoomForThree) {
    ReportLines r;
    r.Head = {QStringLiteral("T"), QString()};
    r.Data = {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
    RecordingDevice d(45); // room for lines at 0 .. 25 before three more no longer fit
    // Line "a" stands at 25, and 25 + 15 = 40 is still below 45, so it stays on the first page;
    // the check before "b" starts from 30.
    PrintReportOn(d, r);
    // After the first small line Y is 5, yet the next line is expected at 0: the report moves back
    // to the top, and that call leaves no entry of its own in the log. The second page repeats the
    // blank lines but neither the head nor the change of scale.
    const QStringList expected{
        QStringLiteral("font Courier New 10"), QStringLiteral(" @0,0"), QStringLiteral("font Courier New 12"),
        QStringLiteral("mm"), QStringLiteral("@0,0"), QStringLiteral("@0,5"), QStringLiteral("@0,10"),
        QStringLiteral("T@20,15"), QStringLiteral("@0,20"), QStringLiteral("a@20,25"),
        // y 30 + 15 reaches 45: a new page with its blank line and three empty lines.
        QStringLiteral("page"), QStringLiteral("font Courier New 10"), QStringLiteral(" @0,0"),
        QStringLiteral("font Courier New 12"), QStringLiteral("@0,0"), QStringLiteral("@0,5"),
        QStringLiteral("@0,10"), QStringLiteral("b@20,15"), QStringLiteral("c@20,20"), QStringLiteral("end")};
    EXPECT_EQ(d.log, expected);
}

TEST_F(PrintingTest, MemoryPagePrintsTheTitleAsTypedInThePageWindow) {
    QDialog standIn;
    // The dialog is never handed to the printing code, which has to find it and its title field by
    // these object names. Renaming either in the program breaks the link.
    standIn.setObjectName(QStringLiteral("frmMemPrefData"));
    auto* title = new QLineEdit(&standIn);
    title->setObjectName(QStringLiteral("CtxtPageTitle"));
    title->setText(QStringLiteral("Not stored yet"));
    CurMemPageNo = 7;
    EditPage = MemoryPage{};
    // The stored title differs from the typed one, so the expected "Page 7" line shows which of
    // the two was printed.
    EditPage.Title = QStringLiteral("Stored title");
    EditPage.Channels[2] = {462.5625e6, ModeNFM, 0, QStringLiteral("FRS 1")};
    PrintKind = PrintMemoryPage;
    const QStringList text = NonEmpty(PrintToText());
    // 34 lines are the title, the page line, two lines of column heads and the 30 channels.
    ASSERT_EQ(text.size(), 34) << text.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text[0], QStringLiteral("Memory Scan Data"));
    EXPECT_EQ(text[1], QStringLiteral("Page 7  Not stored yet"));
    EXPECT_EQ(text[2], QStringLiteral("No. Frequency(MHz) Mode   Frequency Title    Delay"));
    EXPECT_EQ(text[3], QStringLiteral("--- -------------- ---- -------------------- -----"));
    EXPECT_EQ(text[4], QStringLiteral(" 1"));
    EXPECT_EQ(text[5], QStringLiteral(" 2   462.5625      NFM  FRS 1                Off"));
    EXPECT_EQ(text[33], QStringLiteral("30"));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(PrintingTest, FullSkipListRunsOntoASecondPageWithoutItsHeader) {
    for (int i = 1; i <= SkipListSize; ++i)
        WorkSkipList[static_cast<std::size_t>(i)] = {150e6 + i * 5000.0, ModeNFM};
    PrintKind = PrintSkipList;
    const std::vector<QStringList> pages = PrintToPages();
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(pages[0][0], QStringLiteral("Skip Frequency Data"));
    EXPECT_EQ(pages[0][1], QStringLiteral("No. Frequency(MHz) Mode"));
    EXPECT_EQ(pages[0][3], QStringLiteral("  1  150.0050      NFM"));
    // How many lines fit on a page is taken from the print-out. The first page has 3 head lines,
    // so with 60 lines it would hold entries 1 to 57, and the second page would start with 60 - 2
    // = 58 at 150.2900.
    const QString next = QStringLiteral("%1  %2      NFM")
                             .arg(pages[0].size() - 2, 3)
                             .arg(FormatMHz(150e6 + static_cast<double>(pages[0].size() - 2) * 5000.0));
    EXPECT_EQ(pages[1][0], next); // no header on the second page
    EXPECT_EQ(pages[1].last(), QStringLiteral("100  150.5000      NFM"));
    // Together the pages must hold each entry once, with none lost or doubled at the break.
    EXPECT_EQ(pages[0].size() - 3 + pages[1].size(), 100);
}

TEST_F(PrintingTest, ServiceAndIntelligentReportsReadTheWindowsLines) {
    QDialog service;
    service.setObjectName(QStringLiteral("frmServiceScanDataService"));
    auto* mode = new QLabel(QStringLiteral("AM"), &service);
    mode->setObjectName(QStringLiteral("ClblMode"));
    auto* list = new QListWidget(&service);
    list->setObjectName(QStringLiteral("ClstServiceFrequency"));
    list->addItems({QStringLiteral(" 118.0000 - 136.9750  25.0kHz"), QStringLiteral(" 121.5000")});
    CurServiceNo = 5;
    // The count limits how many lines of the list are printed, so it has to match the two items
    // added above.
    ServiceEntryCount = 2;
    PrintKind = PrintServiceData;
    EXPECT_EQ(NonEmpty(PrintToText()),
              (QStringList{QStringLiteral("Service Scan Data"), QStringLiteral("Aircraft(VHF)     Mode  AM"),
                           QStringLiteral("Frequency Coverage(MHz)"), QString(36, QLatin1Char('-')),
                           QStringLiteral(" 118.0000 - 136.9750  25.0kHz"), QStringLiteral(" 121.5000")}));

    QDialog intel;
    intel.setObjectName(QStringLiteral("frmIntelMemData"));
    // All ten labels exist, but only the first three have text; the empty ones must leave no line
    // in the report.
    for (int i = 1; i <= 10; ++i) {
        auto* l = new QLabel(i <= 3 ? QStringLiteral("%1  15%2.0000      NFM").arg(i, 2).arg(i) : QString(), &intel);
        l->setObjectName(QStringLiteral("ClblIntelligentFrequency%1").arg(i));
    }
    PrintKind = PrintIntelMemory;
    EXPECT_EQ(NonEmpty(PrintToText()),
              (QStringList{QStringLiteral("Intelligent Memory Scan Data"), QStringLiteral("No. Frequency(MHz) Mode"),
                           QStringLiteral("--- -------------- ----"), QStringLiteral(" 1  151.0000      NFM"),
                           QStringLiteral(" 2  152.0000      NFM"), QStringLiteral(" 3  153.0000      NFM")}));
}

TEST_F(PrintingTest, APrinterThatCannotPrintIsReportedOnce) {
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The folder does not exist, so the PDF cannot be opened for writing and the print-out fails.
    printer.setOutputFileName(dir.filePath(QStringLiteral("no/such/folder/out.pdf")));
    PrintKind = PrintSkipList;
    ShowPrintingWindow();
    EXPECT_EQ(messages, QStringList{QStringLiteral("Printer error(482)")});
    messages.clear();
    // The printer still has the unusable file name, so an attempt to print would bring the message
    // again.
    PrintKind = 7; // prints nothing
    ShowPrintingWindow();
    EXPECT_TRUE(messages.isEmpty());
}

} // namespace
