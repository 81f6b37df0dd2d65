// Beside a CUPS server with a default printer, as on a desktop with a printer: the printer dialog
// opens on that printer; the tests' stand-in of the dialog still prints to the test's own file and
// no job reaches the printer, while the dialog confirmed as it opens prints there, as the program
// does for a user. The server is a cupsd of the test's own, with its settings, socket, spool and
// logs in the test's folder; without cupsd on the machine the test is skipped.
#include "tests/support/PrintToFile.h"

#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/skip/SkipWork.h"
#include "link/Globals.h"
#include "link/windows/WindowServices.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

const QString Queue = QStringLiteral("Trap");

// A cupsd with one raw queue, the default printer, that holds whatever it is sent in its spool.
class PrivateCups {
public:
    PrivateCups() {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                                             {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        if (cupsd.isEmpty() || !dir_.isValid())
            return;
        found_ = true;
        for (const char* sub : {"etc", "spool", "tmp", "cache", "state", "log"})
            QDir(dir_.path()).mkdir(QString::fromLatin1(sub));
        Write(QStringLiteral("etc/cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nBrowsing No\nWebInterface No\nDefaultAuthType None\n"
                             "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                             "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n")
                  .arg(Socket()));
        Write(QStringLiteral("etc/cups-files.conf"),
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/tmp\nCacheDir %1/cache\n"
                             "StateDir %1/state\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                             "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                             "FileDevice Yes\n")
                  .arg(dir_.path()));
        Write(QStringLiteral("etc/printers.conf"),
              QStringLiteral("<DefaultPrinter %1>\nInfo %1\nDeviceURI file://%2/printed\nState Idle\n"
                             "Accepting Yes\nShared No\n</DefaultPrinter>\n")
                  .arg(Queue, dir_.path()));
        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                             dir_.filePath(QStringLiteral("etc/cupsd.conf")), QStringLiteral("-s"),
                             dir_.filePath(QStringLiteral("etc/cups-files.conf"))});
        if (!cupsd_.waitForStarted(10000))
            return;
        QElapsedTimer t;
        t.start();
        while (!ready_ && t.elapsed() < 30000 && cupsd_.state() == QProcess::Running) {
            QLocalSocket probe;
            probe.connectToServer(Socket());
            ready_ = probe.waitForConnected(1000);
            if (!ready_)
                QThread::msleep(20);
        }
    }
    ~PrivateCups() {
        if (cupsd_.state() == QProcess::NotRunning)
            return;
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }

    bool Found() const { return found_; }
    bool Ready() const { return ready_; }
    QString Socket() const { return dir_.filePath(QStringLiteral("cups.sock")); }
    QString Folder() const { return dir_.path(); }
    // The documents of the jobs the queue was sent.
    QStringList Jobs() const {
        return QDir(dir_.filePath(QStringLiteral("spool"))).entryList({QStringLiteral("d*")}, QDir::Files);
    }
    QString Log() const {
        QFile log(dir_.filePath(QStringLiteral("log/error_log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

private:
    void Write(const QString& name, const QString& text) {
        QFile f(dir_.filePath(name));
        if (f.open(QIODevice::WriteOnly))
            f.write(text.toLocal8Bit());
    }

    // Short: the socket's path must stay under 108 bytes.
    QTemporaryDir dir_{QDir::tempPath() + QStringLiteral("/tvc-XXXXXX")};
    QProcess cupsd_;
    bool found_ = false;
    bool ready_ = false;
};

class MachinePrinterTest : public ::testing::Test {
protected:
    // One server for the process: the print support asks for CUPS_SERVER only once.
    static void SetUpTestSuite() { cups_ = new PrivateCups; }
    static void TearDownTestSuite() {
        delete cups_;
        cups_ = nullptr;
    }

    void SetUp() override {
        if (!cups_->Found())
            GTEST_SKIP() << "cupsd is not installed: no CUPS server with a default printer to print beside";
        ASSERT_TRUE(cups_->Ready()) << cups_->Log().toStdString();
        // Before the first printer of the process is made.
        setenv("CUPS_SERVER", QFile::encodeName(cups_->Socket()).constData(), 1);
        AppPath = dir.path() + QStringLiteral("/");
        SetSystemMessageSink([this](const QString& text, MessageIcon) { messages << text; });
        WorkSkipList[1] = {150'000'000, ModeNFM};
        PrintKind = PrintSkipList;
        pdf = dir.filePath(QStringLiteral("skip.pdf"));
        ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
        ProgramPrinter().setOutputFileName(pdf);
        jobsBefore = cups_->Jobs().size();
    }
    void TearDown() override { SetSystemMessageSink({}); }

    // The jobs the queue was sent since the test began.
    qsizetype NewJobs() const { return cups_->Jobs().size() - jobsBefore; }

    // The program's printer dialog, answered by the given hand, then the report when confirmed.
    bool PrintThroughTheDialog(const std::function<void(QPrintDialog&)>& answer) {
        QTimer hand;
        QObject::connect(&hand, &QTimer::timeout, [&] {
            if (auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
                hand.stop();
                answer(*d);
            }
        });
        hand.start(10);
        const bool confirmed = ShowPrinterDialog(ProgramPrinter());
        if (confirmed)
            ShowPrintingWindow();
        return confirmed;
    }

    static PrivateCups* cups_;
    QTemporaryDir dir;
    QString pdf;
    QStringList messages;
    qsizetype jobsBefore = 0;
};

PrivateCups* MachinePrinterTest::cups_ = nullptr;

TEST_F(MachinePrinterTest, TheDialogsStandInPrintsToItsFileAndNoJobReachesTheDefaultPrinter) {
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), Queue) << "the machine has a default printer";
    ASSERT_TRUE(PrintThroughTheDialog([&](QPrintDialog& d) { PrintToFile(d, pdf); }));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(NewJobs(), 0);
}

// What a user gets, and what a test that confirms the dialog as it stands would do.
TEST_F(MachinePrinterTest, TheDialogConfirmedAsItOpensPrintsOnTheDefaultPrinter) {
    ASSERT_TRUE(PrintThroughTheDialog([](QPrintDialog& d) { d.accept(); }));
    EXPECT_EQ(ProgramPrinter().printerName(), Queue);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'\n').toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
    EXPECT_EQ(NewJobs(), 1) << cups_->Log().toStdString();
}

} // namespace
