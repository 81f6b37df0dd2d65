// The editor windows as built: every control stands inside its window's client area, so none is
// cut off by a window made too small for its designed size.
#include "tests/editors/MemEditBench.h"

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
#include "editors/transfers/frmIntelMemData.h"
#include "editors/transfers/frmReceiving.h"
#include "editors/transfers/frmSending.h"
#include "editors/tune/frmTune.h"

#include <QDialog>

#include <functional>
#include <memory>

namespace {

// A bare widget wholly out of view is a tab-order sink, placed there on purpose.
bool IsSinkOutOfView(const QWidget& child, const QRect& inside) {
    // Comparing the meta-object matches the exact class, so a label or button is not excused
    // however far out it lies. A bare widget that is only partly outside still intersects the
    // window and is reported.
    return child.metaObject() == &QWidget::staticMetaObject && !inside.intersects(child.geometry());
}

// The shown controls placed directly on the window that reach past its inside.
QStringList ControlsOutside(const QWidget& window) {
    QStringList outside;
    // The rectangle starts at 0,0 in the window's own coordinates, the same ones in which the
    // geometry of a direct child is given. Deeper children are placed relative to their own
    // parent, so they could not be compared with it.
    const QRect inside = window.rect();
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // isHidden is asked rather than isVisible, since no child of a window that has not been
        // shown is visible and every control would be passed over. Touching the edge is allowed:
        // in a window 100 wide, a control at x 60 may be 40 wide but not 41.
        if (child->isWindow() || child->isHidden() || inside.contains(child->geometry()) ||
            IsSinkOutOfView(*child, inside))
            continue;
        const QRect g = child->geometry();
        // Gives for instance "ok (QPushButton) at 380,10 80x24 in 400x200", from which one can see
        // that the control ends 60 pixels too far right.
        outside << QStringLiteral("%1 (%2) at %3,%4 %5x%6 in %7x%8")
                       .arg(child->objectName(), QString::fromLatin1(child->metaObject()->className()))
                       .arg(g.x())
                       .arg(g.y())
                       .arg(g.width())
                       .arg(g.height())
                       .arg(inside.width())
                       .arg(inside.height());
    }
    return outside;
}

using WindowsClientArea = MemEditBench;

TEST_F(WindowsClientArea, EveryControlLiesInsideItsWindow) {
    // Declared before the table because the frmReference entry captures it by reference; it
    // outlives every window built in the loop.
    MemoryPage page;
    // The table holds functions, not windows, so each window is built in its own round after the
    // fixture's reset and destroyed before the next one is made.
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } windows[] = {
        {"frmMemPref", [] { return std::make_unique<frmMemPref>(); }},
        {"frmMemPrefData", [] { return std::make_unique<frmMemPrefData>(); }},
        {"frmMemPrefDataDetail", [] { return std::make_unique<frmMemPrefDataDetail>(1, QStringLiteral("Fire")); }},
        {"frmIntelMemData", [] { return std::make_unique<frmIntelMemData>(); }},
        {"frmProgPref", [] { return std::make_unique<frmProgPref>(); }},
        {"frmProgBand", [] { return std::make_unique<frmProgBand>(); }},
        {"frmSendProgData", [] { return std::make_unique<frmSendProgData>(); }},
        {"frmServiceScanData", [] { return std::make_unique<frmServiceScanData>(); }},
        {"frmServiceScanDataService", [] { return std::make_unique<frmServiceScanDataService>(); }},
        {"frmSkipPref", [] { return std::make_unique<frmSkipPref>(); }},
        {"frmSkipPrefData", [] { return std::make_unique<frmSkipPrefData>(0); }},
        {"frmReference", [&page] { return std::make_unique<frmReference>(page); }},
        {"frmTune", [] { return std::make_unique<frmTune>(); }},
        {"frmSending", [] { return std::make_unique<frmSending>(); }},
        {"frmReceiving", [] { return std::make_unique<frmReceiving>(); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        // The window is built but not shown, so the sizes checked are those it has straight after
        // construction.
        const std::unique_ptr<QWidget> window = w.make();
        // All offending controls are joined into one string and compared with an empty one, so a
        // failure prints the whole list for that window at once.
        EXPECT_EQ(ControlsOutside(*window).join(QStringLiteral("; ")).toStdString(), "");
    }
}

} // namespace
