// The main window's controls: names, places, sizes and fonts, the menu tree with its captions and
// shortcuts, the top row, the list rows, and the hooks it fills in for the link.
#include "tests/panel/PanelFixture.h"

#include "link/PanelHooks.h"
#include "panel/window/frmPicture.h"

#include <QAction>
#include <QFontInfo>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>

namespace {

// Compares the freshly built main window with tables of what it should contain. Controls are
// looked up by object name and checked for place, size and font; the menu is flattened by Walk and
// compared entry by entry with MenuTree, so there the order counts. The remaining tests follow
// behaviour: enabling a list row, and the hooks that are set while the window lives and emptied
// when it is destroyed. The fixture supplies the window as f, and the tests run without showing
// it.
class frmMainWindow : public PanelFixture {};

TEST_F(frmMainWindow, NameCaptionAndClientArea) {
    EXPECT_EQ(f->objectName(), QStringLiteral("frmMain"));
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Korvel Scanning Receiver Controller MAIN MENU"));
    EXPECT_EQ(f->Surface->size(), QSize(599, 411));
    // The window has not been shown, so its layout may not have been applied yet. Activating it by
    // hand gives Surface its final position before it is read.
    f->layout()->activate();
    EXPECT_EQ(f->Surface->mapTo(f.get(), QPoint(0, 0)).y(), f->menuBar()->sizeHint().height());
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(MainForm(), f.get());
    EXPECT_EQ(f->Picture().objectName(), QStringLiteral("frmPicture"));
    EXPECT_FALSE(f->Picture().isVisible());
}

struct Place {
    const char* name;
    // An x of -1 leaves the horizontal position unchecked, as for ClblRcvMHz.
    int x, y, w, h; // w, h 0: sized by content
    // Null skips all three font checks, so the pixels and bold of such a row have no effect.
    const char* family;
    int pixels; // font size in pixels at 96 dpi, 0: none
    bool bold;
};

// Coordinates are relative to the control's parent, as QWidget::x() and y() report them. Rows are
// found by name, so their order is free.
const Place Places[] = {
    {"CimgModeTitle", 110, 67, 474, 21, nullptr, 0, false},
    {"CpicScanning", 120, 100, 230, 32, nullptr, 0, false},
    {"ClblRcvFreq", 122, 100, 0, 0, "Arial", 27, false},
    {"ClblRcvMHz", -1, 105, 0, 0, "Arial", 24, false},
    {"ClblRcvMode", 122, 140, 0, 0, "Arial", 13, true},
    {"ClblStepFreq", 163, 140, 186, 16, "Arial", 13, true},
    {"ClblPreset", 163, 141, 0, 0, "Arial", 12, true},
    {"ClblPresetNo", 214, 139, 0, 0, "Arial", 15, true},
    {"ClblFreqTitle", 122, 169, 0, 0, "Courier New", 15, true},
    {"ClblLowerFreq", 122, 218, 0, 0, "Arial", 11, false},
    {"ClblIndiMHz0", 152, 231, 0, 0, "Arial", 11, false},
    {"ClblUpperFreq", 299, 219, 53, 14, "Arial", 11, false},
    {"ClblIndiMHz1", 329, 231, 0, 0, "Arial", 11, false},
    {"CimgIndicaterFrame", 177, 224, 120, 12, nullptr, 0, false},
    {"CimgIndicater", 180, 225, 6, 10, nullptr, 0, false},
    {"ClblPriority", 122, 273, 0, 0, "Arial", 12, true},
    {"ClblPriorityFreq", 122, 285, 0, 0, "Arial", 24, false},
    {"ClblPriorityMHz", 211, 287, 0, 0, "Arial", 21, false},
    {"ClblPriorityMode", 304, 287, 0, 0, "Arial", 21, false},
    {"CimgSkip", 122, 347, 34, 12, nullptr, 0, false},
    {"CimgDelay", 122, 371, 48, 11, nullptr, 0, false},
    {"CimgPauseIcon", 215, 343, 134, 41, nullptr, 0, false},
    {"CimgNumberTitle", 377, 97, 69, 10, nullptr, 0, false},
    {"CimgScan", 49, 101, 51, 51, nullptr, 0, false},
    {"CimgMinus", 12, 160, 44, 28, nullptr, 0, false},
    {"CimgPlus", 56, 160, 43, 28, nullptr, 0, false},
    {"CimgPriority", 67, 281, 35, 18, nullptr, 0, false},
    {"CimgSkipButton", 67, 344, 35, 18, nullptr, 0, false},
    {"CimgDelayButton", 67, 369, 35, 18, nullptr, 0, false},
    {"CimgPower", 67, 66, 33, 16, nullptr, 0, false},
    {"CsscMemScan", 17, 24, 72, 24, nullptr, 0, false},
    {"CsscPrgScan", 92, 24, 72, 24, nullptr, 0, false},
    {"CsscServScan", 167, 24, 72, 24, nullptr, 0, false},
    {"CsscIntelScan", 242, 24, 72, 24, nullptr, 0, false},
    {"CsscTune", 326, 24, 50, 24, nullptr, 0, false},
    {"CsscMemPref", 388, 24, 63, 25, nullptr, 0, false},
    {"CsscPrgPref", 455, 24, 63, 25, nullptr, 0, false},
    {"CsscSkipPref", 522, 24, 63, 25, nullptr, 0, false},
};

TEST_F(frmMainWindow, DisplayControlsAtTheirPlacesSizesAndFonts) {
    for (const Place& p : Places) {
        SCOPED_TRACE(p.name);
        // Searches all descendants by object name, so a renamed control gives null. The assertion
        // then ends the whole test, and the rows after it stay unchecked.
        auto* w = f->Surface->findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        if (p.x >= 0) {
            EXPECT_EQ(w->x(), p.x);
        }
        EXPECT_EQ(w->y(), p.y);
        // Labels sized by their content depend on the installed fonts, so only rows with a fixed
        // width have their size compared.
        if (p.w > 0) {
            EXPECT_EQ(w->size(), QSize(p.w, p.h));
        }
        if (p.family) {
            EXPECT_EQ(w->font().family(), QString::fromLatin1(p.family));
            EXPECT_EQ(w->font().pixelSize(), p.pixels);
            EXPECT_EQ(w->font().bold(), p.bold);
        }
    }
}

TEST_F(frmMainWindow, ListRowsAtTheirPlaces) {
    // Rows count from 1 and sit 14 pixels apart. Row 20 has its button at y 112 + 14 * 19 = 378.
    // Buttons are 14 high and just touch, while titles are 16 high and start one pixel higher, so
    // neighbouring titles overlap by two rows of pixels.
    for (int i = 1; i <= 20; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(f->CsscNo[i]->objectName(), QStringLiteral("CsscNo%1").arg(i));
        EXPECT_EQ(f->CsscNo[i]->geometry(), QRect(370, 112 + 14 * (i - 1), 28, 14));
        EXPECT_EQ(f->CsscNo[i]->text(), QString::number(i));
        EXPECT_EQ(f->ClblTitle[i]->geometry(), QRect(397, 111 + 14 * (i - 1), 187, 16));
        EXPECT_EQ(f->ClblTitle[i]->font().family(), QStringLiteral("Courier New"));
        EXPECT_EQ(f->ClblTitle[i]->font().pixelSize(), 13);
        EXPECT_EQ(f->ClblTitle[i]->cursor().shape(), Qt::PointingHandCursor);
    }
    // One call has to change both halves of the row: the button's enabled state and the title's
    // cursor, which shows whether a click is accepted. Enabling again must bring the hand back.
    f->SetNoButtonEnabled(4, false);
    EXPECT_FALSE(f->CsscNo[4]->isEnabled());
    EXPECT_EQ(f->ClblTitle[4]->cursor().shape(), Qt::ArrowCursor);
    f->SetNoButtonEnabled(4, true);
    EXPECT_TRUE(f->CsscNo[4]->isEnabled());
    EXPECT_EQ(f->ClblTitle[4]->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(frmMainWindow, TopRowCaptions) {
    // The four scan buttons are expected to have no text at all; an empty caption here is a
    // requirement, not a gap.
    const std::pair<ThreeDButton*, const char*> captions[] = {
        {f->CsscTune, "TUNE"},     {f->CsscMemPref, "MEMORY"}, {f->CsscPrgPref, "PROGRAM"},
        {f->CsscSkipPref, "SKIP"}, {f->CsscMemScan, ""},       {f->CsscPrgScan, ""},
        {f->CsscServScan, ""},     {f->CsscIntelScan, ""},
    };
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(button->text(), QString::fromLatin1(caption))
            << button->objectName().toStdString();
}

struct MenuItem {
    const char* name;
    // An empty caption marks a separator, and MenuTreeInOrder relies on that.
    const char* caption;
    // In Qt's portable text form, which does not change with platform or language. Empty means the
    // entry must have no shortcut.
    const char* shortcut;
};

// The menu tree in order, depth-first, separators included.
const MenuItem MenuTree[] = {
    {"CmnuFile", "&File", ""},
    {"CmnuFileExit", "E&xit", ""},
    {"CmnuOperations", "Ope&rations", ""},
    {"CmnuOperationsTune", "&Tune", ""},
    {"CmnuOperationsTuneDirect", "&Direct", ""},
    {"CmnuOperationsTunePreset", "&Preset", ""},
    {"CmnuOperationsTuneIntel", "&Intelligent", ""},
    {"CmnuOperationsLine", "", ""},
    {"CmnuOperationsScan", "&Scan", "Ctrl+S"},
    {"CmnuOperationsMinus", "&Minus", "Ctrl+M"},
    {"CmnuOperationsPlus", "P&lus", "Ctrl+L"},
    {"CmnuOperationsPriority", "P&riority", "Ctrl+R"},
    {"CmnuOperationsSkip", "S&kip", "Ctrl+K"},
    {"CmnuOperationsDelay", "&Delay", "Ctrl+D"},
    {"CmnuOperationsPower", "&Power", "Ctrl+P"},
    {"CmnuPref", "&Preferences", ""},
    {"CmnuPrefMemScan", "&Memory Scan Preferences", ""},
    {"CmnuPrefPrgScan", "&Programmable Scan Preferences", ""},
    {"CmnuPrefSkipFreq", "&Skip Frequency Preferences", ""},
    {"CmnuPrefPause", "Pause &Time", ""},
    {"CmnuPrefPauseUSS", "&Until The Signal Stops", ""},
    {"CmnuPrefPause5sec", "5 &Seconds", ""},
    {"CmnuView", "&View", ""},
    {"CmnuViewPat1", "Pattern&1", ""},
    {"CmnuViewPat2", "Pattern&2", ""},
    {"CmnuViewPat3", "Pattern&3", ""},
    {"CmnuViewPat4", "Pattern&4", ""},
    {"CmnuViewLine", "", ""},
    {"CmnuViewGuide", "&Guide", ""},
    {"CmnuOpt", "&Options", ""},
    {"CmnuOptFreqSearch", "&Frequency Search", ""},
    {"CmnuOptSendPrgData", "Send &Programmable Data To Receiver", ""},
    {"CmnuOptServScan", "&Service Scan Data", ""},
    {"CmnuOptIntelMem", "&Intelligent Memory Data", ""},
    {"CmnuOptAllClear", "&All Clear", ""},
    {"CmnuOptAllClearMem", "&Memory Data Of The Receiver", ""},
    {"CmnuOptAllClearSkip", "&Skip Data Of The Receiver", ""},
    {"CmnuHelp", "&Help", ""},
    {"CmnuHelpContents", "&Contents", ""},
    {"CmnuHelpKeyWord", "&Key Word Search", ""},
    {"CmnuHelpVerInfo", "&Version Information", ""},
};

// Adds an entry before going into its submenu, so the result reads like the open menu from top to
// bottom: CmnuOperations, CmnuOperationsTune, CmnuOperationsTuneDirect and so on. Menu titles and
// separators are included as entries of their own.
void Walk(const QList<QAction*>& actions, std::vector<QAction*>& out) {
    for (QAction* a : actions) {
        out.push_back(a);
        if (a->menu()) Walk(a->menu()->actions(), out);
    }
}

TEST_F(frmMainWindow, MenuTreeInOrder) {
    std::vector<QAction*> items;
    Walk(f->menuBar()->actions(), items);
    // Has to be an assertion: the loop uses one index for both lists, and a surplus menu entry
    // would read past the end of MenuTree.
    ASSERT_EQ(items.size(), std::size(MenuTree));
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(MenuTree[i].name);
        EXPECT_EQ(items[i]->objectName(), QString::fromLatin1(MenuTree[i].name));
        // Works both ways: a separator must have an empty caption in the table, and an ordinary
        // entry must not.
        EXPECT_EQ(items[i]->isSeparator(), *MenuTree[i].caption == 0);
        if (!items[i]->isSeparator()) {
            EXPECT_EQ(items[i]->text(), QString::fromLatin1(MenuTree[i].caption));
        }
        EXPECT_EQ(items[i]->shortcut().toString(QKeySequence::PortableText),
                  QString::fromLatin1(MenuTree[i].shortcut));
    }
    // Samples three checkable entries; of the four patterns only index 3 is looked at.
    EXPECT_TRUE(f->CmnuViewGuide->isCheckable() && f->CmnuPrefPauseUSS->isCheckable() &&
                f->CmnuViewPat[3]->isCheckable());
}

TEST_F(frmMainWindow, HooksForTheLinkLiveWithTheWindow) {
    ASSERT_TRUE(static_cast<bool>(Hooks().DisableQuarnArea));
    ASSERT_TRUE(static_cast<bool>(Hooks().EnableQuarnArea));
    ASSERT_TRUE(static_cast<bool>(Hooks().ShowScanningImage));
    // Calls the hook the way the link would. Equal cache keys mean the control holds the very
    // picture that Picture() keeps for pattern 3, frame 12, not just one that looks alike.
    Hooks().ShowScanningImage(3, 12, true);
    EXPECT_EQ(f->CpicScanning->PictureKey(), f->Picture().CimlScanning(3, 12).cacheKey());
    // Destroying the window has to empty the hooks as well; one left set would call into a window
    // that no longer exists. Nothing after this line may use f.
    f.reset();
    EXPECT_FALSE(static_cast<bool>(Hooks().DisableQuarnArea));
    EXPECT_FALSE(static_cast<bool>(Hooks().ShowScanningImage));
    EXPECT_EQ(MainForm(), nullptr);
}

TEST_F(frmMainWindow, FontsResolveToMetricCompatibleFaces) {
    // Liberation Sans and Mono stand in for Arial and Courier New when installed.
    const QFontInfo sans(f->ClblRcvFreq->font());
    // QFontInfo describes the font actually in use, not the one asked for, so a proportional
    // substitute for Courier New is caught by the fixed pitch check below.
    const QFontInfo mono(f->ClblFreqTitle->font());
    EXPECT_EQ(sans.pixelSize(), 27);
    EXPECT_TRUE(mono.fixedPitch());
}

} // namespace
