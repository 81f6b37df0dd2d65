// An ending signal while the program waits: for a silent receiver in the start, in a scan and in a
// transfer, for an editor's question, for a box of the start. Nobody answers anything; each time
// the wait gives up at once, no box comes up or stays, the exit's own exchange waits at most its
// short while, and the record on disk is the run's.
#include "tests/panel/PanelBench.h"

#include "editors/EditorState.h"
#include "editors/memory/MemListFile.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/memory/frmMemPref.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmSending.h"
#include "emulator/EmulatorPort.h"
#include "platform/clock/EndWake.h"
#include "platform/forms/CommonDialog.h"
#include "platform/serial/SerialDevice.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <csignal>
#include <set>
#include <string>

#include <utime.h>

namespace {

namespace clk = platform::clock;

// What the test does inside the link's waits, and when the port closed (program time, ms).
struct Hand {
    std::string silentFrom;   // the receiver answers no more from the command that starts so
    std::uint32_t signalAfterMs = 0; // SIGTERM once the program has waited this long since Arm
    std::uint32_t armedAt = 0;
    std::uint32_t signalledAt = 0;
    std::uint32_t closedAt = 0;
    bool signalled = false;

    void Arm(std::uint32_t ms) {
        signalAfterMs = ms;
        armedAt = clk::TickCount();
    }
};
Hand hand;

// The emulator's port with the test's hand in it.
class HandPort : public platform::serial::Device {
public:
    explicit HandPort(emulator::Receiver& rx)
        : rx_(rx), inner_(std::shared_ptr<emulator::Receiver>(&rx, [](emulator::Receiver*) {})) {}

    bool SetQueueSizes(std::size_t in, std::size_t out) override { return inner_.SetQueueSizes(in, out); }
    bool Configure(const platform::serial::LineSettings& s) override { return inner_.Configure(s); }
    bool SetNonBlockingTimeouts() override { return inner_.SetNonBlockingTimeouts(); }
    long Read(char* buffer, std::size_t max) override { return inner_.Read(buffer, max); }
    long Write(const char* data, std::size_t size) override {
        if (!hand.silentFrom.empty() && std::string(data, size).rfind(hand.silentFrom, 0) == 0) {
            rx_.InjectReplyFault(emulator::ReplyFault::NoReply, 1000);
            hand.silentFrom.clear();
            hand.armedAt = clk::TickCount();
        }
        return inner_.Write(data, size);
    }
    bool GetModemStatus(std::uint32_t& bits) override { return inner_.GetModemStatus(bits); }
    bool SetRts(bool on) override { return inner_.SetRts(on); }
    bool SetDtr(bool on) override { return inner_.SetDtr(on); }
    bool TakeErrors(std::uint32_t& mask) override { return inner_.TakeErrors(mask); }
    bool InQueueCount(std::uint32_t& count) override { return inner_.InQueueCount(count); }
    void WaitForInput(std::uint64_t us) override {
        inner_.WaitForInput(UntilSignal(us));
        SignalWhenDue();
    }
    void WaitForModemChange(std::uint64_t us) override {
        inner_.WaitForModemChange(UntilSignal(us));
        SignalWhenDue();
    }
    bool Close() override {
        hand.closedAt = clk::TickCount();
        return inner_.Close();
    }

private:
    static bool Armed() { return hand.signalAfterMs != 0 && !hand.signalled && hand.silentFrom.empty(); }
    // A wait that would sleep past the signal's time sleeps until it: the signal comes in the
    // middle of the link's wait, as a logout's would.
    static std::uint64_t UntilSignal(std::uint64_t us) {
        if (!Armed())
            return us;
        const std::uint32_t waited = clk::TickCount() - hand.armedAt;
        const std::uint64_t left = waited >= hand.signalAfterMs ? 0 : (hand.signalAfterMs - waited) * 1000ULL;
        return std::min(us, left);
    }
    static void SignalWhenDue() {
        if (!Armed() || clk::TickCount() - hand.armedAt < hand.signalAfterMs)
            return;
        hand.signalled = true;
        hand.signalledAt = clk::TickCount();
        raise(SIGTERM);
    }

    emulator::Receiver& rx_;
    emulator::EmulatorPort inner_;
};

// Every modal window that came up, by class.
class ModalWatch {
public:
    ModalWatch() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (QWidget* m = QApplication::activeModalWidget(); m && m != last_) {
                last_ = m;
                seen.insert(m->metaObject()->className());
            }
        });
        timer_.start();
    }
    std::set<std::string> seen;

private:
    QTimer timer_;
    QPointer<QWidget> last_;
};

// Counts the dialogs shown while it lives.
class DialogShows : public QObject {
public:
    DialogShows() { qApp->installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QDialog*>(watched))
            ++count;
        return false;
    }
    int count = 0;
};

class EndingTest : public PanelBench {
protected:
    void ResetLayers() override { editors::ResetSharedState(); }

    void SetUp() override {
        PanelBench::SetUp();
        hand = Hand{};
        platform::serial::SetEmulatorFactory([this](const std::string& name) -> std::unique_ptr<platform::serial::Device> {
            emulator::Receiver& r = emulator::ReceiverOn(name);
            if (r.Attached())
                return nullptr;
            return std::make_unique<HandPort>(r);
        });
    }

    void TearDown() override {
        PanelBench::TearDown();
        emulator::Install();
        clk::ResetEnd();
        // The ending left every event loop; a loop of the next test must run again.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        QCoreApplication::exec();
    }

    // A record of this run with a file time long past, so that a written record shows.
    void StoreOldRecord(const std::function<void(LastStatData&)>& edit) {
        StoreRecord(edit);
        const utimbuf old{1'000'000, 1'000'000};
        ASSERT_EQ(utime(QFile::encodeName(LastStatPath()).constData(), &old), 0);
    }
    static bool RecordWritten() { return QFileInfo(LastStatPath()).lastModified().toSecsSinceEpoch() > 1'000'000; }

    // Runs the event loops until the port is closed, at most a generous while.
    bool UntilClosed() {
        return QTest::qWaitFor([] { return hand.closedAt != 0 && !MainForm()->isVisible(); }, 20000);
    }
    static std::uint32_t EndingMs() { return hand.closedAt - hand.signalledAt; }
};

constexpr std::uint32_t EndLimitMs = 10'000;

TEST_F(EndingTest, SilentReceiverInTheStartEndsTheStartAtOnce) {
    StoreOldRecord([](LastStatData& r) {
        r.TunePage = 0; // the start moves it to the first receivable channel
        r.Pages[2].Channels[7] = {162'550'000, ModeNFM, 0, QString()};
    });
    UsePorts({1, 2});
    hand.silentFrom = "AF"; // the greeting is answered, the pause time is not
    hand.Arm(2000);
    ModalWatch boxes;
    EXPECT_FALSE(Start()) << "the start ends in the exit";
    ASSERT_TRUE(hand.signalled);
    EXPECT_LE(EndingMs(), 10u) << "the reply wait gives up at once";
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_FALSE(rx(1).Attached());
    EXPECT_TRUE(rx(2).Log().empty()) << "no other port is tried";
    ASSERT_TRUE(RecordWritten());
    const LastStatData stored = StoredRecord();
    EXPECT_EQ(stored.TunePage, 2);
    EXPECT_EQ(stored.TuneChannel, 7);
}

TEST_F(EndingTest, SilentReceiverInAScanEndsWithAShortSwitchOff) {
    StoreOldRecord([](LastStatData& r) {
        r.RestoreMode = ModeMemScanRun;
        r.Pages[1].Channels[5] = {162'550'000, 0, 0, QString()};
        r.PageSelected[1] = 1;
        r.ScanPos.MemScanPage = 1;
        r.ScanPos.MemScanChannel = 5;
    });
    UsePorts({1});
    ASSERT_TRUE(Start());
    ASSERT_EQ(CurPanelMode, ModeMemScanRun);
    window->CmnuViewPat[3]->trigger();
    const I2 channel = LastStat.ScanPos.MemScanChannel;
    rx(1).SetNoCts(true); // the next status collection waits for CTS
    hand.Arm(2000);
    clk::AdvanceMicroseconds(200'000); // a collection is due
    ModalWatch boxes;
    ASSERT_TRUE(UntilClosed());
    ASSERT_TRUE(hand.signalled);
    EXPECT_GE(EndingMs(), 1900u) << "the exit tried its switch-off";
    EXPECT_LE(EndingMs(), 2100u) << "for its short while only";
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_TRUE(boxes.seen.empty());
    EXPECT_EQ(CurPanelMode, ModeMemScanRun) << "the cut wait is no link failure";
    const LastStatData stored = StoredRecord();
    EXPECT_TRUE(RecordWritten());
    EXPECT_EQ(stored.Pattern, 3);
    EXPECT_EQ(stored.ScanPos.MemScanChannel, channel) << "the silent receiver gave no stop channel";
}

TEST_F(EndingTest, SilentReceiverInAnExportEndsTheTransferAndTheProgram) {
    StartPanel();
    window->CmnuViewPat[2]->trigger();
    hand.silentFrom = "AW0"; // the first memory page gets no answer
    hand.Arm(2000);
    ModalWatch boxes;
    ExportKind = TransferMemory;
    ExportResult = 5;
    {
        frmSending banner;
        banner.exec();
    }
    ASSERT_TRUE(UntilClosed());
    ASSERT_TRUE(hand.signalled);
    EXPECT_EQ(ExportResult, -1);
    EXPECT_EQ(rx(1).Commands().back(), "AP0");
    EXPECT_GE(EndingMs(), 1900u) << "the silent receiver had its short while for \"AP0\"";
    EXPECT_LE(EndingMs(), EndLimitMs);
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    EXPECT_EQ(boxes.seen, std::set<std::string>{"frmSending"});
    EXPECT_EQ(StoredRecord().Pattern, 2);
}

// The two ordinary endings: a signal, and the session manager's Quit.
const struct Ending {
    const char* name;
    void (*end)();
} Endings[] = {
    {"SIGTERM", [] { kill(getpid(), SIGTERM); }},
    {"session end", [] {
         QEvent quit(QEvent::Quit);
         QCoreApplication::sendEvent(qApp, &quit);
     }},
};

// Closing the memory window with unsaved changes asks whether to save them; the ending leaves the
// window without asking and without saving, and the record keeps the bank as it was committed.
TEST_F(EndingTest, EditorWithUnsavedChangesClosesWithoutItsQuestion) {
    for (const Ending& c : Endings) {
        SCOPED_TRACE(c.name);
        StartPanel([](LastStatData& r) { r.MemFileName = AppPath + QStringLiteral("Memory/bank.txt"); });
        ASSERT_TRUE(QDir().mkpath(AppPath + QStringLiteral("Memory")));
        const QString bankFile = AppPath + QStringLiteral("Memory/bank.txt");
        MemoryBank bank;
        for (int p = 1; p <= MemoryPageCount; ++p)
            bank[p] = LastStat.Pages[p];
        ListFileError error;
        ASSERT_TRUE(WriteMemFile(bankFile, bank, error));
        QFile file(bankFile);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray onDisk = file.readAll();
        file.close();

        ModalWatch boxes;
        QElapsedTimer t;
        {
            frmMemPref w;
            QTimer::singleShot(0, &w, [&] {
                ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
                // A new list with an edit: closing the window now would ask about saving it.
                w.CcmdNewFile->click();
                WorkMemPages[2].Channels[5] = {145'500'000, ModeNFM, 0, QStringLiteral("edit")};
                t.start();
                c.end();
            });
            // Nobody answers: past a generous while the test gives up the window's loop itself.
            QTimer::singleShot(20000, &w, [] { QCoreApplication::exit(1); });
            w.exec();
        }
        EXPECT_LT(t.elapsed(), EndLimitMs) << "the window did not wait for an answer";
        EXPECT_EQ(boxes.seen, std::set<std::string>{"frmMemPref"}) << "no question came up";
        EXPECT_FALSE(rx(1).Attached());
        EXPECT_EQ(rx(1).Commands().back(), "AP0");
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), onDisk) << "nothing was saved";
        EXPECT_EQ(StoredRecord().Pages[2].Channels[5].Freq, 0) << "nothing was committed";
        EXPECT_TRUE(messages.empty());
        TearDown(); // the next case on a fresh bench
        SetUp();
    }
}

// A question of the program's own and a file dialog, each open when the ending comes, answer as
// cancelled; asked again afterwards, neither shows at all.
TEST_F(EndingTest, OpenQuestionAndFileDialogAnswerCancel) {
    const struct {
        const char* name;
        std::function<bool()> ask; // true when the answer is a cancel
    } cases[] = {
        {"question", [] {
             return ShowMsgDialog(QStringLiteral("Do you want to Export?"), MsgOKCancel, MsgIconQuestion,
                                  MsgDefault2) == MsgResultCancel;
         }},
        {"file dialog", [] {
             platform::forms::CommonDialog dialog;
             dialog.CancelError = true;
             return dialog.ShowOpen(MainForm()).Number == platform::forms::CdlCancel;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartPanel();
        bool signalled = false;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() && !signalled) {
                signalled = true;
                kill(getpid(), SIGTERM);
            }
        });
        look.start(1);
        QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
        QElapsedTimer t;
        t.start();
        EXPECT_TRUE(c.ask());
        EXPECT_LT(t.elapsed(), EndLimitMs);
        EXPECT_TRUE(signalled);
        EXPECT_FALSE(rx(1).Attached()) << "the exit ran";
        DialogShows shows;
        EXPECT_TRUE(c.ask());
        EXPECT_EQ(shows.count, 0) << "a dialog came up after the ending";
        TearDown();
        SetUp();
    }
}

// The start's box about a record that failed its check is up, shown for real, and nobody
// answers: the signal closes it, and the start ends as after its OK (the record deleted, so the
// next start begins with the defaults).
TEST_F(EndingTest, BoxOfTheStartClosesAtTheSignal) {
    StoreRecord([](LastStatData& r) { r.RestoreMode = 2; });
    UsePorts({1});
    SetSystemMessageSink({});
    QString shown;
    QTimer look;
    QObject::connect(&look, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && shown.isEmpty()) {
            shown = box->text();
            kill(getpid(), SIGTERM);
        }
    });
    look.start(1);
    // Nobody answers: past a generous while the test gives up the box's loop itself.
    QTimer::singleShot(20000, qApp, [] { QCoreApplication::exit(1); });
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Start());
    EXPECT_LT(t.elapsed(), EndLimitMs) << "the box did not wait for its OK";
    EXPECT_TRUE(shown.startsWith(QStringLiteral("Problem in data file."))) << shown.toStdString();
    EXPECT_FALSE(QFile::exists(LastStatPath()));
    EXPECT_TRUE(rx(1).Log().empty()) << "the start went no further";
}

} // namespace
