// The focus ring of the started panel: Tab and Shift+Tab run through the enabled top-row buttons
// and the shown list buttons, wrap at both ends and never stop on a hot area or a catcher.
#include "tests/panel/ButtonBench.h"

#include "panel/window/Focus.h"

#include <QApplication>

namespace {

void MemoryScanRecord(LastStatData& r) {
    r.RestoreMode = ModeMemScanRun;
    r.ScanKind = ModeMemScanRun;
    for (int p : {2, 5, 7}) {
        r.Pages[p].Channels[1] = {150'000'000 + p * 1e6, ModeNFM, 0, QString()};
        r.PageSelected[p] = 1;
    }
    r.ScanPos.MemScanPage = 2;
    r.ScanPos.MemScanChannel = 1;
}

class FocusTest : public ButtonBench {
protected:
    // The widgets the focus visits from `start`, n keys of Tab (or Shift+Tab).
    std::vector<QWidget*> Walk(QWidget* start, int n, bool back) {
        start->setFocus(Qt::TabFocusReason);
        std::vector<QWidget*> seen;
        for (int i = 0; i < n; ++i) {
            QWidget* at = QApplication::focusWidget();
            if (!at)
                break;
            QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    }

    // The stops expected, in Tab order, in the panel's current state.
    std::vector<QWidget*> Ring() {
        std::vector<QWidget*> ring;
        for (QWidget* w : std::initializer_list<QWidget*>{f().CsscMemScan, f().CsscPrgScan, f().CsscServScan,
                                                          f().CsscIntelScan, f().CsscTune, f().CsscMemPref,
                                                          f().CsscPrgPref, f().CsscSkipPref})
            if (w->isEnabled())
                ring.push_back(w);
        for (int i = 1; i <= 20; ++i) {
            QWidget* no = f().CsscNo[static_cast<std::size_t>(i)];
            if (no->isVisible() && no->isEnabled())
                ring.push_back(no);
        }
        return ring;
    }
};

TEST_F(FocusTest, TabAndShiftTabWrapAroundTheTopRowAndTheList) {
    Open(MemoryScanRecord);
    const std::vector<QWidget*> ring = Ring();
    ASSERT_GE(ring.size(), 9u);
    ASSERT_EQ(ring.back(), f().CsscNo[7]) << "the rows of the pages with data are listed";
    const int n = static_cast<int>(ring.size());

    std::vector<QWidget*> forward = Walk(ring.front(), 2 * n, false);
    std::vector<QWidget*> expected;
    for (int i = 1; i <= 2 * n; ++i)
        expected.push_back(ring[static_cast<std::size_t>(i % n)]);
    EXPECT_EQ(forward, expected) << "from the last list button back to the first top-row button";

    std::vector<QWidget*> backward = Walk(ring.front(), 2 * n, true);
    expected.clear();
    for (int i = 1; i <= 2 * n; ++i)
        expected.push_back(ring[static_cast<std::size_t>(((-i) % n + n) % n)]);
    EXPECT_EQ(backward, expected) << "from the first top-row button back to the last list button";
}

TEST_F(FocusTest, DisabledButtonsAreSkippedAndTheCatchersPassTheFocusOn) {
    Open(MemoryScanRecord);
    f().SetNoButtonEnabled(7, false);
    f().CsscMemScan->setEnabled(false);
    EXPECT_EQ(FirstRingStop(f()), f().CsscPrgScan);
    EXPECT_EQ(LastRingStop(f()), f().CsscNo[5]);
    f().CchkDummy[3]->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), f().CsscPrgScan) << "the catcher after the hot areas leads to the first";
    f().CchkDummy[2]->setFocus(Qt::BacktabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), f().CsscNo[5]) << "the catcher before the hot areas leads to the last";

    // The scan picture, focused by a click, hands the focus on with the arrow keys.
    ASSERT_TRUE(f().CpicScanning->isVisible());
    f().CpicScanning->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f().CpicScanning, Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), f().CsscPrgScan);
    f().CpicScanning->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f().CpicScanning, Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), f().CsscNo[5]);
}

} // namespace
