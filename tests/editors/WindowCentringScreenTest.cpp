// Windows that open centred over the active window, under a window manager: the frame of the
// window and the frame of the window it opens over share their centre, whether or not the two
// frames are alike (a resizable owner has a grip along its bottom that a fixed dialog has not).
#include "editors/EditorState.h"
#include "editors/bands/frmProgBand.h"
#include "editors/bands/frmProgPref.h"
#include "editors/bands/frmSendProgData.h"
#include "editors/bands/frmServiceScanData.h"
#include "editors/bands/frmServiceScanDataService.h"
#include "editors/memory/frmMemPref.h"
#include "editors/memory/frmMemPrefData.h"
#include "editors/memory/frmMemPrefDataDetail.h"
#include "editors/reference/frmReference.h"
#include "editors/skip/frmSkipPref.h"
#include "editors/skip/frmSkipPrefData.h"
#include "editors/transfers/TransferBanner.h"
#include "editors/transfers/frmIntelMemData.h"
#include "editors/tune/frmTune.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "link/windows/frmVersion.h"
#include "support/ScreenPixels.h"

#include <QDialog>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// Opens the window over the owner, which is the active window, and returns where its frame
// stands on the screen once the window manager has framed it.
using OpenOver = std::function<QRect(QWidget& owner)>;

// Shown where it was placed while it loaded: the window manager did not move it, nor did the
// window move itself once framed.
QRect ShownFrame(QWidget& window) {
    const QPoint placed = window.geometry().topLeft();
    EXPECT_TRUE(screen::ShowAndWaitExposed(&window));
    EXPECT_EQ(window.mapToGlobal(QPoint(0, 0)), placed) << "moved after it was shown";
    return screen::FrameRect(&window);
}

template <typename Window> OpenOver Open() {
    return [](QWidget& owner) {
        Window window(&owner);
        return ShownFrame(window);
    };
}

MemoryPage referencePage;

struct CentringCase {
    const char* name;
    OpenOver open;
};

void PrintTo(const CentringCase& c, std::ostream* os) {
    *os << c.name;
}

// The window that the centred ones open over: a fixed dialog like the preference windows, or a
// resizable window, well away from the middle of the screen.
std::unique_ptr<QWidget> ShownOwner(bool resizable) {
    std::unique_ptr<QWidget> owner;
    if (resizable) {
        owner = std::make_unique<QWidget>();
        owner->resize(760, 560);
    } else {
        auto dialog = std::make_unique<QDialog>();
        dialog->setFixedSize(700, 520);
        owner = std::move(dialog);
    }
    owner->setWindowTitle(QStringLiteral("Owner"));
    owner->move(40, 30);
    EXPECT_TRUE(screen::ShowAndWaitExposed(owner.get()));
    owner->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(owner.get(), 10000));
    return owner;
}

class WindowCentringOnScreen : public ::testing::TestWithParam<CentringCase> {
protected:
    static void SetUpTestSuite() {
        editors::ResetSharedState();
        InitBandData();
        // The intelligent memory window then lists the panel's copy instead of asking the receiver.
        SetPanelMode(ModeIntelMemTune);
    }
    static void TearDownTestSuite() { editors::ResetSharedState(); }
};

TEST_P(WindowCentringOnScreen, FrameCentredOverTheActiveWindowsFrame) {
    screen::RequireXServer();
    for (const bool resizable : {false, true}) {
        SCOPED_TRACE(resizable ? "over a resizable window" : "over a fixed dialog");
        std::unique_ptr<QWidget> owner = ShownOwner(resizable);
        const QRect over = screen::FrameRect(owner.get());
        const QRect placed = GetParam().open(*owner);
        ASSERT_TRUE(placed.isValid()) << "the window did not open";
        screen::Keep(screen::Pixels(owner->screen()->geometry()), GetParam().name);
        EXPECT_NEAR(placed.center().x(), over.center().x(), 2)
            << "frame " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
        EXPECT_NEAR(placed.center().y(), over.center().y(), 2)
            << "frame " << placed.x() << "," << placed.y() << " " << placed.width() << "x" << placed.height();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Windows, WindowCentringOnScreen,
    ::testing::Values(
        CentringCase{"VersionInformation", Open<frmVersion>()},
        CentringCase{"Tune", Open<frmTune>()},
        CentringCase{"MemoryPreferences", Open<frmMemPref>()},
        CentringCase{"MemoryPageData", Open<frmMemPrefData>()},
        CentringCase{"MemoryChannelDetail",
                     [](QWidget& owner) {
                         frmMemPrefDataDetail window(1, QStringLiteral("Page"), &owner);
                         return ShownFrame(window);
                     }},
        CentringCase{"SkipPreferences", Open<frmSkipPref>()},
        CentringCase{"SkipNewData",
                     [](QWidget& owner) {
                         frmSkipPrefData window(0, &owner);
                         return ShownFrame(window);
                     }},
        CentringCase{"Reference",
                     [](QWidget& owner) {
                         frmReference window(referencePage, &owner);
                         return ShownFrame(window);
                     }},
        CentringCase{"ProgrammableScanPreferences", Open<frmProgPref>()},
        CentringCase{"ProgramBand", Open<frmProgBand>()},
        CentringCase{"SendProgrammableBand", Open<frmSendProgData>()},
        CentringCase{"ServiceScanData", Open<frmServiceScanData>()},
        CentringCase{"ServiceScanDataService", Open<frmServiceScanDataService>()},
        CentringCase{"IntelligentMemory", Open<frmIntelMemData>()},
        // The export, import and printing banners: read while their job holds the banner up.
        CentringCase{"TransferBanner",
                     [](QWidget& owner) {
                         QRect placed;
                         TransferBanner* shown = nullptr;
                         TransferBanner banner(
                             QStringLiteral("frmSending"), QStringLiteral("Exporting"),
                             [&] {
                                 if (screen::WaitFramed(shown))
                                     placed = screen::FrameRect(shown);
                             },
                             &owner);
                         shown = &banner;
                         banner.exec();
                         return placed;
                     }}),
    [](const ::testing::TestParamInfo<CentringCase>& p) { return std::string(p.param.name); });

} // namespace
