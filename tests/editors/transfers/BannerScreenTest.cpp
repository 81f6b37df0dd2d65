// The export, import and printing banners and the intelligent memory window as the screen shows
// them while their job holds the program's thread: their own look, not the pixels of what stood
// there before. The screen is read
// from a thread of the test on an X connection of its own, while the job waits for a receiver that
// does not answer yet, or for a printer output that nobody reads yet.
#include "tests/editors/MemoryBench.h"

#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"
#include "editors/skip/SkipWork.h"
#include "editors/transfers/TransferBanner.h"
#include "editors/transfers/TransferJobs.h"
#include "editors/transfers/frmIntelMemData.h"
#include "editors/transfers/frmReceiving.h"
#include "editors/transfers/frmSending.h"
#include "emulator/EmulatorPort.h"
#include "support/ScreenPixels.h"

#include <QLabel>
#include <QPalette>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWindow>

#include <xcb/xcb.h>

#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto ReadLimit = std::chrono::seconds(15);
constexpr auto HoldLimit = std::chrono::seconds(20);

// The root window's pixels on a connection of its own, usable from any one thread.
class RootPixels {
public:
    RootPixels() : conn_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(conn_) == 0)
            root_ = xcb_setup_roots_iterator(xcb_get_setup(conn_)).data->root;
    }
    ~RootPixels() { xcb_disconnect(conn_); }
    RootPixels(const RootPixels&) = delete;
    RootPixels& operator=(const RootPixels&) = delete;

    QImage Grab(const QRect& r) {
        QImage image;
        if (root_ == 0 || r.isEmpty())
            return image;
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            conn_,
            xcb_get_image(conn_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, static_cast<std::int16_t>(r.x()),
                          static_cast<std::int16_t>(r.y()), static_cast<std::uint16_t>(r.width()),
                          static_cast<std::uint16_t>(r.height()), ~0u),
            nullptr);
        if (reply == nullptr)
            return image;
        // A 24-bit screen comes as 32 bits a pixel, blue first: the layout of RGB32.
        const int length = xcb_get_image_data_length(reply);
        if (reply->depth == 24 && length == r.width() * r.height() * 4) {
            image = QImage(r.size(), QImage::Format_RGB32);
            const std::uint8_t* data = xcb_get_image_data(reply);
            for (int y = 0; y < r.height(); ++y)
                std::memcpy(image.scanLine(y), data + y * r.width() * 4,
                            static_cast<std::size_t>(r.width()) * 4);
        }
        std::free(reply);
        return image;
    }

private:
    xcb_connection_t* conn_;
    xcb_window_t root_ = 0;
};

// Pixels of seen that differ clearly from expected (same size, else all of them).
int Differing(const QImage& seen, const QImage& expected) {
    if (seen.size() != expected.size())
        return expected.width() * expected.height();
    int n = 0;
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            if (std::abs(qRed(a) - qRed(b)) > 40 || std::abs(qGreen(a) - qGreen(b)) > 40 ||
                std::abs(qBlue(a) - qBlue(b)) > 40)
                ++n;
        }
    return n;
}

// Where the watched part of a window stands and how it looks drawn on its window, taken on the
// program's thread whenever the window shows, moves or is exposed; read by the screen thread.
class BannerWatch : public QObject {
public:
    // The part to watch of a top-level window, or null for a window not watched.
    using PartOf = std::function<QWidget*(QWidget* window)>;
    // By default the label of a transfer or printing banner.
    BannerWatch()
        : partOf_([](QWidget* w) -> QWidget* {
              auto* banner = qobject_cast<TransferBanner*>(w);
              return banner != nullptr ? banner->Label : nullptr;
          }) {
        qApp->installEventFilter(this);
    }
    ~BannerWatch() override { qApp->removeEventFilter(this); }
    void Watch(PartOf partOf) { partOf_ = std::move(partOf); }

    std::pair<QRect, QImage> Part() {
        const std::lock_guard<std::mutex> lock(mutex_);
        return {rect_, expected_};
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type t = event->type();
        if (auto* w = qobject_cast<QWidget*>(watched); w && w->isWindow()) {
            if (t == QEvent::Show || t == QEvent::Move || t == QEvent::Resize)
                Publish(w, t == QEvent::Show);
        } else if (auto* window = qobject_cast<QWindow*>(watched); window && t == QEvent::Expose) {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->windowHandle() == window)
                    Publish(top, false);
        }
        return false;
    }

private:
    void Publish(QWidget* window, bool look) {
        QWidget* part = partOf_(window);
        if (part == nullptr)
            return;
        const QRect rect(part->mapToGlobal(QPoint(0, 0)), part->size());
        QImage expected;
        if (look)
            expected = window->grab(QRect(part->mapTo(window, QPoint(0, 0)), part->size()))
                           .toImage()
                           .convertToFormat(QImage::Format_RGB32);
        const std::lock_guard<std::mutex> lock(mutex_);
        rect_ = rect;
        if (look)
            expected_ = expected;
    }

    PartOf partOf_;
    std::mutex mutex_;
    QRect rect_;
    QImage expected_;
};

// What one look at the screen during the job found.
struct Look {
    std::string when;
    bool shown = false;
    int differing = -1;
    QImage seen;
};

// Reads the watched part's place from the screen until it shows the part, or until the limit.
Look ReadLabel(BannerWatch& watch, const std::string& when) {
    RootPixels root;
    Look look{when};
    const auto end = Clock::now() + ReadLimit;
    for (;;) {
        const auto [rect, expected] = watch.Part();
        if (!rect.isEmpty() && !expected.isNull()) {
            look.seen = root.Grab(rect);
            look.differing = Differing(look.seen, expected);
            // Antialiased edges may differ a little; stale pixels differ all over.
            look.shown = look.differing <= expected.width() * expected.height() / 50;
        }
        if (look.shown || Clock::now() > end)
            return look;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

// The port of the emulated receiver, holding the job in its first wait after chosen commands went
// out, for as long as the screen thread reads the banner.
class HoldingPort : public emulator::EmulatorPort {
public:
    HoldingPort(std::shared_ptr<emulator::Receiver> receiver,
                std::function<void(const std::string&)>& written, std::function<void()>& waiting)
        : EmulatorPort(std::move(receiver)), written_(written), waiting_(waiting) {}
    long Write(const char* data, std::size_t size) override {
        if (written_)
            written_(std::string(data, size));
        return EmulatorPort::Write(data, size);
    }
    void WaitForInput(std::uint64_t microseconds) override {
        if (waiting_)
            waiting_();
        EmulatorPort::WaitForInput(microseconds);
    }
    void WaitForModemChange(std::uint64_t microseconds) override {
        if (waiting_)
            waiting_();
        EmulatorPort::WaitForModemChange(microseconds);
    }

private:
    std::function<void(const std::string&)>& written_;
    std::function<void()>& waiting_;
};

class BannerOnScreen : public MemoryBench {
protected:
    void SetUp() override {
        MemoryBench::SetUp();
        // The receivers of the emulator, reached through ports that can hold the job.
        platform::serial::SetEmulatorFactory([this](const std::string& portName) {
            emulator::Receiver& rx = emulator::ReceiverOn(portName);
            std::unique_ptr<platform::serial::Device> port;
            // Not owned: the emulator keeps its receivers until the fixture resets them.
            std::shared_ptr<emulator::Receiver> shared(std::shared_ptr<int>(), &rx);
            if (!rx.Attached())
                port = std::make_unique<HoldingPort>(shared, written, waiting);
            return port;
        });
    }
    void TearDown() override {
        written = {};
        waiting = {};
        MemoryBench::TearDown();
    }

    // A window of one plain colour, active, for the banner to open over: what a banner that is
    // not painted shows in its place.
    void ShowGround() {
        ground = std::make_unique<QWidget>();
        QPalette p = ground->palette();
        p.setColor(QPalette::Window, QColor(20, 40, 160));
        ground->setPalette(p);
        ground->setAutoFillBackground(true);
        ground->setGeometry(200, 150, 640, 480);
        ASSERT_TRUE(screen::ShowAndWaitExposed(ground.get()));
        ground->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ground.get()));
    }

    // Holds the job at the first wait after each command that starts with one of these.
    void HoldAfter(std::vector<std::string> commands) {
        auto pending = std::make_shared<std::string>();
        written = [commands, pending](const std::string& data) {
            for (const std::string& c : commands)
                if (data.rfind(c, 0) == 0)
                    *pending = c;
        };
        waiting = [this, pending] {
            if (pending->empty())
                return;
            const std::string when = "in the wait after " + *pending;
            pending->clear();
            // The program's thread stays here, in the job, until the screen has been read.
            std::thread reader([this, when] { looks.push_back(ReadLabel(watch, when)); });
            reader.join();
        };
    }

    void ExpectShown(std::size_t count) {
        ASSERT_EQ(looks.size(), count) << "the job was not held where expected";
        for (const Look& look : looks) {
            screen::Keep(look.seen, ("banner " + look.when).c_str());
            EXPECT_TRUE(look.shown) << look.when << ": " << look.differing << " pixels are not the window's";
        }
    }

    std::function<void(const std::string&)> written;
    std::function<void()> waiting;
    std::unique_ptr<QWidget> ground;
    BannerWatch watch;
    std::vector<Look> looks;
};

TEST_F(BannerOnScreen, ExportingShowsWhileTheReceiverDoesNotAnswerAndTheJobFails) {
    screen::RequireXServer();
    StartPanel();
    ShowGround();
    WorkMemPages = {};
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    HoldAfter({"AW00"});
    ExportKind = TransferMemory;
    frmSending banner;
    {
        const screen::Waiting job("the export banner's job to fail on the silent receiver and the banner to close");
        banner.exec();
    }
    EXPECT_EQ(ExportResult, -1);
    EXPECT_EQ(messages.size(), 1u) << "the link failure report";
    ExpectShown(1);
}

TEST_F(BannerOnScreen, ImportingShowsFromTheFirstPageToTheLastOfAJobThatSucceeds) {
    screen::RequireXServer();
    StartPanel();
    ShowGround();
    rx(1).SetWireTiming(emulator::WireTiming::Baud9600); // each reply takes its time on the wire
    HoldAfter({"AR00", "AR09"});
    ImportKind = TransferMemory;
    frmReceiving banner;
    {
        const screen::Waiting job("the import banner's job over ten pages and the banner to close");
        banner.exec();
    }
    EXPECT_EQ(ImportResult, 0);
    EXPECT_TRUE(messages.empty());
    ExpectShown(2);
}

TEST_F(BannerOnScreen, PrintingShowsWhileThePrinterTakesNothing) {
    screen::RequireXServer();
    ShowGround();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("printer")));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    // Our end is open first, so the printer's opens at once; a pipe of one page holds the printer
    // in its first write beyond it.
    const int in = open(fifo.constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(in, 0);
    const int pipeSize = fcntl(in, F_SETPIPE_SZ, 4096);
    ASSERT_GT(pipeSize, 0);
    for (int i = 1; i <= SkipListSize; ++i)
        WorkSkipList[static_cast<std::size_t>(i)] = {(150.0 + i) * 1e6, ModeNFM};
    PrintKind = PrintSkipList;
    QPrinter& printer = ProgramPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QFile::decodeName(fifo));

    qint64 taken = 0;
    std::thread reader([&] {
        const auto end = Clock::now() + HoldLimit;
        int queued = 0;
        while ((ioctl(in, FIONREAD, &queued) != 0 || queued < pipeSize) && Clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (queued >= pipeSize)
            looks.push_back(ReadLabel(watch, "while the printer's output waits"));
        // Then the printer may go on: everything up to its end of file.
        char buffer[4096];
        for (;;) {
            pollfd p{in, POLLIN, 0};
            if (poll(&p, 1, 20'000) <= 0)
                break;
            const ssize_t n = read(in, buffer, sizeof buffer);
            if (n <= 0)
                break;
            taken += n;
        }
    });
    {
        const screen::Waiting job("the printing window's job into the held printer output, and its reader");
        ShowPrintingWindow(ground.get());
        reader.join();
    }
    close(in);
    EXPECT_GT(taken, pipeSize);
    ExpectShown(1);
}

TEST_F(BannerOnScreen, IntelligentMemoryShowsWhileTheReceiverDoesNotAnswer) {
    screen::RequireXServer();
    StartPanel();
    ShowGround();
    rx(1).InjectReplyFault(emulator::ReplyFault::NoReply);
    HoldAfter({"AR40"});
    watch.Watch([](QWidget* w) { return qobject_cast<frmIntelMemData*>(w) != nullptr ? w : nullptr; });
    frmIntelMemData window;
    {
        const screen::Waiting job("the intelligent memory read to fail on the silent receiver and the window to close");
        window.exec();
    }
    EXPECT_EQ(messages.size(), 1u) << "the link failure report";
    ExpectShown(1);
}

} // namespace
