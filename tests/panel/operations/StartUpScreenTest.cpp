// The splash as it stands on the screen while the start-up works: the picture and the message of
// each step are there before the work that follows the message is done.
#include "tests/panel/PanelBench.h"

#include "link/windows/frmOpening.h"
#include "platform/serial/SerialDevice.h"
#include "support/ScreenPixels.h"

#include <QApplication>
#include <QLabel>

#include <functional>

namespace {

frmOpening* Splash() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* splash = qobject_cast<frmOpening*>(w))
            return splash;
    return nullptr;
}

// What a person sees of the splash at this moment, taken without letting the program run on.
struct SplashSeen {
    QString text;
    QImage screen;
    QImage painted;
};

SplashSeen LookAtSplash() {
    frmOpening* splash = Splash();
    if (splash == nullptr || !splash->isVisible())
        return {};
    return {splash->ClblMsg->text(), screen::PixelsOf(splash),
            splash->grab().toImage().convertToFormat(QImage::Format_RGB32)};
}

int DifferentPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size())
        return a.width() * a.height() + b.width() * b.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return n;
}

class StartUpScreenTest : public PanelBench {
public:
    using PanelBench::StoreRecord; // for the cases' set-up

protected:
    void TearDown() override {
        emulator::Install(); // the emulator's own port factory back
        PanelBench::TearDown();
    }
};

TEST_F(StartUpScreenTest, SplashShowsEachMessageBeforeItsWorkIsDone) {
    screen::RequireXServer();
    // Each case arranges for the start-up to look at the splash from inside one step's work.
    struct Case {
        const char* step;
        QString text;
        std::function<void(StartUpScreenTest&, SplashSeen&)> arrange;
    };
    const Case cases[] = {
        {"loading the record", QStringLiteral("Loading files..."),
         [](StartUpScreenTest& bench, SplashSeen& seen) {
             // A record that fails its checks is reported from inside the loading.
             bench.StoreRecord([](LastStatData& r) { r.RestoreMode = 99; });
             // Only the record's message: the later cases start without the buttons' library.
             SetSystemMessageSink([&seen](const QString& text, MessageIcon) {
                 if (!text.startsWith(HotAreaNoticeLead))
                     seen = LookAtSplash();
             });
         }},
        {"opening the first port", QStringLiteral("Connecting with receiver..."),
         [](StartUpScreenTest&, SplashSeen& seen) {
             // The search opens COM1 first; this one is not there.
             setenv("TARNVALE_COM1", "emulator", 1);
             platform::serial::SetEmulatorFactory([&seen](const std::string&) {
                 seen = LookAtSplash();
                 return std::unique_ptr<platform::serial::Device>();
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        SplashSeen seen;
        c.arrange(*this, seen);
        Start();
        window.reset();
        ASSERT_FALSE(seen.screen.isNull()) << "the splash is up";
        EXPECT_EQ(seen.text, c.text);
        screen::Keep(seen.screen, c.step);
        // The screen shows what the splash paints, picture and message, not an empty window.
        EXPECT_LT(DifferentPixels(seen.screen, seen.painted), 20);
        EXPECT_GT(screen::DistinctColours(seen.screen), 50);
    }
}

} // namespace
