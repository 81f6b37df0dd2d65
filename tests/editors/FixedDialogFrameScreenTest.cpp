// Fixed dialogs under a window manager: the title bar holds the caption and the close button,
// none of the minimise and maximise buttons that a plain resizable dialog gets, and the window
// manager allows neither minimising, maximising nor resizing.
#include "editors/EditorState.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/memory/frmMemPref.h"
#include "editors/memory/frmMemPrefData.h"
#include "editors/transfers/frmIntelMemData.h"
#include "link/Globals.h"
#include "link/Tables.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"
#include "link/windows/frmVersion.h"
#include "support/ScreenPixels.h"

#include <QCursor>
#include <QDialog>
#include <QHash>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <vector>

namespace {

// The items of a property that the window manager keeps on the window, as xprop prints them.
QStringList WindowProperty(const QWidget& window, const char* name) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("-notype"), QLatin1String(name)});
    if (!xprop.waitForFinished(10000))
        return {};
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const qsizetype eq = out.indexOf(QLatin1Char('='));
    if (eq < 0)
        return {};
    QStringList items = out.mid(eq + 1).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// The title bar with the frame's top edge, in screen coordinates. The window manager's frame
// extents are read afresh: Qt may have asked for them before the frame existed and kept none.
QRect TitleBarRect(const QWidget& window) {
    const QStringList extents = WindowProperty(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return {};
    const int left = extents[0].toInt(), right = extents[1].toInt(), top = extents[2].toInt();
    const QRect inside = window.geometry();
    return QRect(inside.left() - left, inside.top() - top, left + inside.width() + right, top);
}

std::vector<QImage> ButtonsFromRight(const QImage& bar, std::size_t count);

// Shows the window as the active one, the pointer away from its title bar so that no button is
// drawn as hovered, and returns the screen's pixels of its title bar once the window manager has
// drawn it for the active window: with a button, and the same in two reads in a row.
QImage ShownTitleBar(QWidget& window) {
    QCursor::setPos(0, 0);
    EXPECT_TRUE(screen::ShowAndWaitExposed(&window));
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window, 10000));
    const QRect bar = TitleBarRect(window);
    EXPECT_GT(bar.height(), 5) << "the window manager gave the window no title bar";
    if (bar.isEmpty())
        return QImage();
    QImage last;
    return screen::WaitForPixels(bar, [&](const QImage& seen) {
        const bool steady = seen == last && !ButtonsFromRight(seen, 1).empty();
        last = seen;
        return steady;
    });
}

QImage Column(const QImage& image, int x) {
    return image.copy(x, 0, 1, image.height());
}

// The title bar's ground: the column that occurs most often.
QImage GroundColumn(const QImage& bar) {
    QHash<QByteArray, int> count;
    QByteArray best;
    for (int x = 0; x < bar.width(); ++x) {
        const QImage c = Column(bar, x);
        const QByteArray key(reinterpret_cast<const char*>(c.constBits()), c.sizeInBytes());
        if (++count[key] > count.value(best))
            best = key;
    }
    for (int x = 0; x < bar.width(); ++x)
        if (const QImage c = Column(bar, x);
            QByteArray(reinterpret_cast<const char*>(c.constBits()), c.sizeInBytes()) == best)
            return c;
    return {};
}

// The title bar's buttons from the right end: runs of columns off the ground at least a few
// pixels wide (the frame's one-pixel edge is none).
std::vector<QImage> ButtonsFromRight(const QImage& bar, std::size_t count) {
    const QImage ground = GroundColumn(bar);
    std::vector<QImage> buttons;
    int x = bar.width() - 1;
    while (x >= 0 && buttons.size() < count) {
        while (x >= 0 && Column(bar, x) == ground)
            --x;
        const int right = x;
        while (x >= 0 && Column(bar, x) != ground)
            --x;
        if (right - x >= 5)
            buttons.push_back(bar.copy(x + 1, 0, right - x, bar.height()));
    }
    return buttons;
}

// Whether the button's picture stands anywhere in the title bar.
bool Shows(const QImage& bar, const QImage& button) {
    if (bar.height() != button.height())
        return false;
    for (int x = 0; x + button.width() <= bar.width(); ++x)
        if (bar.copy(x, 0, button.width(), bar.height()) == button)
            return true;
    return false;
}

struct Buttons {
    QImage close, maximise, minimise;
};

// The buttons as the window manager draws them on a plain resizable dialog, shown the same way.
std::optional<Buttons> PlainDialogButtons() {
    QDialog plain;
    plain.setWindowTitle(QStringLiteral("Plain"));
    plain.resize(400, 200);
    const std::vector<QImage> found = ButtonsFromRight(ShownTitleBar(plain), 3);
    if (found.size() < 3)
        return std::nullopt;
    return Buttons{found[0], found[1], found[2]};
}

struct FixedDialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
};

void PrintTo(const FixedDialogCase& c, std::ostream* os) {
    *os << c.name;
}

class FixedDialogFrameOnScreen : public ::testing::TestWithParam<FixedDialogCase> {
protected:
    static void SetUpTestSuite() {
        editors::ResetSharedState();
        InitBandData();
        // The intelligent memory window then lists the panel's copy instead of asking the receiver.
        SetPanelMode(ModeIntelMemTune);
        MsgRequest.Text = QStringLiteral("The list has changed.");
        MsgRequest.Icon = 48;
    }
    static void TearDownTestSuite() { editors::ResetSharedState(); }
};

TEST_P(FixedDialogFrameOnScreen, TitleBarHoldsTheCloseButtonOnly) {
    screen::RequireXServer();
    const std::optional<Buttons> plain = PlainDialogButtons();
    ASSERT_TRUE(plain) << "the plain dialog's title bar shows no three buttons";

    std::unique_ptr<QWidget> window = GetParam().make();
    const QImage bar = ShownTitleBar(*window);
    screen::Keep(bar, GetParam().name);
    EXPECT_TRUE(Shows(bar, plain->close)) << "no close button";
    EXPECT_FALSE(Shows(bar, plain->minimise)) << "a minimise button";
    EXPECT_FALSE(Shows(bar, plain->maximise)) << "a maximise button";

    const QStringList actions = WindowProperty(*window, "_NET_WM_ALLOWED_ACTIONS");
    ASSERT_FALSE(actions.isEmpty()) << "the window manager gave no allowed actions";
    for (const char* refused : {"_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_RESIZE"})
        EXPECT_FALSE(actions.contains(QLatin1String(refused))) << refused;
}

template <typename Window> std::unique_ptr<QWidget> Make() {
    return std::make_unique<Window>();
}

INSTANTIATE_TEST_SUITE_P(
    Windows, FixedDialogFrameOnScreen,
    ::testing::Values(FixedDialogCase{"IntelligentMemory", Make<frmIntelMemData>},
                      FixedDialogCase{"MemoryPageData", Make<frmMemPrefData>},
                      FixedDialogCase{"MemoryPreferences", Make<frmMemPref>},
                      FixedDialogCase{"Message", Make<frmMsgDialog>},
                      FixedDialogCase{"VersionInformation", Make<frmVersion>}),
    [](const ::testing::TestParamInfo<FixedDialogCase>& p) { return std::string(p.param.name); });

} // namespace
