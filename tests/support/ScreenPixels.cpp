// Screen pixels for the tests of what is seen, read back from the X server's root window.
#include "ScreenPixels.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;

namespace screen {

namespace {

// An xcb reply is one malloc'd block that the caller must free, so the deleter is free rather than
// delete.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// Owns a reply until the end of its scope. A failed request yields a null reply, so each use tests
// the pointer before reading a field.
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// Null when no application exists yet or Qt runs on a platform other than X11; callers then skip
// their X queries. The connection is Qt's own and must not be closed here.
xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// The 0 asks the server to create the atom if the name is unknown, so None comes back only when
// the request itself fails. Each call waits for the server's answer.
xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Root(xcb_connection_t* c) {
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

// A window manager that follows the EWMH convention sets this property on the root window. One
// window id is asked for, a single 32-bit item, hence at least 4 bytes; an unset property comes
// back with format 0 and no bytes.
bool WindowManagerRuns(xcb_connection_t* c) {
    Reply<xcb_get_property_reply_t> check(xcb_get_property_reply(
        c, xcb_get_property(c, 0, Root(c), Atom(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    return check && check->format == 32 && xcb_get_property_value_length(check.get()) >= 4;
}

// Left, right, top and bottom widths of the window manager's frame, once it has set them.
std::optional<std::array<int, 4>> FrameExtents(xcb_connection_t* c, xcb_window_t id) {
    Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 0, id, Atom(c, "_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 0, 4), nullptr));
    // Four 32-bit numbers make 16 bytes. A shorter or missing value counts as not set yet, which
    // lets WaitFramed ask again.
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) < 16)
        return std::nullopt;
    // Points into the reply's own memory, so the numbers are copied into the array before the
    // reply is freed.
    const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    return std::array<int, 4>{int(v[0]), int(v[1]), int(v[2]), int(v[3])};
}

// Whether the window manager has taken the window into its frame and the window stands where Qt
// believes it does; else what is missing.
QString Unframed(xcb_connection_t* c, const QWidget* window) {
    // An empty string means all three checks passed. They run in turn, and the first that fails
    // gives the reason that WaitFramed reports if its time runs out.
    const auto id = static_cast<xcb_window_t>(window->winId());
    if (!FrameExtents(c, id))
        return QStringLiteral("no frame extents");
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    // An unmanaged top-level window is a direct child of the root; a window manager that frames it
    // puts a window of its own in between, so the parent is then no longer the root.
    if (!tree || tree->parent == tree->root)
        return QStringLiteral("not in a frame");
    Reply<xcb_translate_coordinates_reply_t> at(
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, id, tree->root, 0, 0), nullptr));
    // Qt learns its new position from events, so it can lag behind the server. Until both agree, a
    // rectangle worked out with mapToGlobal would read the wrong part of the screen.
    const QPoint believed = window->mapToGlobal(QPoint(0, 0));
    if (!at || QPoint(at->dst_x, at->dst_y) != believed)
        return QStringLiteral("at %1,%2 on the screen, at %3,%4 for Qt")
            .arg(at ? at->dst_x : -1)
            .arg(at ? at->dst_y : -1)
            .arg(believed.x())
            .arg(believed.y());
    return QString();
}

// What the X server says of a window that Qt has not seen exposed.
QString WhyUnexposed(const QWidget* window) {
    xcb_connection_t* c = Connection();
    if (!c)
        return QStringLiteral("no X connection");
    const auto id = static_cast<xcb_window_t>(window->winId());
    Reply<xcb_get_window_attributes_reply_t> attributes(
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, id), nullptr));
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, id), nullptr));
    // Map state is 0 for unmapped, 1 for mapped under an unmapped ancestor and 2 for viewable; -1
    // stands for no reply.
    return QStringLiteral("window manager %1, map state %2, %3")
        .arg(WindowManagerRuns(c) ? QStringLiteral("running") : QStringLiteral("absent"))
        .arg(attributes ? int(attributes->map_state) : -1)
        .arg(tree && tree->parent != tree->root ? QStringLiteral("in a frame") : QStringLiteral("on the root"));
}

// The named waits under way, innermost last; the deadline's thread reads them.
struct Waits {
    std::mutex lock;
    std::vector<std::pair<std::string, std::chrono::steady_clock::time_point>> names;
};
// Built on first use, so it is ready whichever thread or static initializer asks first.
Waits& OpenWaits() {
    static Waits waits;
    return waits;
}

// The meta-object knows only classes declared with Q_OBJECT: a plain subclass of QWidget without
// it is reported as QWidget.
std::string ClassOf(const QWidget* window) { return window->metaObject()->className(); }

// Windows for which no frame is awaited; WaitFramed would otherwise run into its timeout on them.
bool LeftToItself(const QWidget* window) {
    const Qt::WindowType type = window->windowType();
    return type == Qt::ToolTip || type == Qt::Popup || type == Qt::SplashScreen ||
           window->windowFlags().testFlag(Qt::X11BypassWindowManagerHint);
}

} // namespace

Waiting::Waiting(std::string what) {
    Waits& w = OpenWaits();
    const std::lock_guard<std::mutex> hold(w.lock);
    w.names.emplace_back(std::move(what), std::chrono::steady_clock::now());
}

// Removes the last entry, not a particular one, so Waiting objects must end in the reverse order
// of their creation, as locals of nested scopes on one thread do.
Waiting::~Waiting() {
    Waits& w = OpenWaits();
    const std::lock_guard<std::mutex> hold(w.lock);
    w.names.pop_back();
}

std::string CurrentWait() {
    Waits& w = OpenWaits();
    const std::lock_guard<std::mutex> hold(w.lock);
    if (w.names.empty())
        return {};
    // Both names refer into the vector, so the text is put together while the lock is still held.
    // Seconds are cut, not rounded: a wait of 2.9 s ends in "(for 2 s)".
    const auto& [what, since] = w.names.back();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - since);
    return what + " (for " + std::to_string(seconds.count()) + " s)";
}

void RequireXServer() {
    // Fails rather than skips, so a run without an X server cannot pass unnoticed.
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test reads the screen: run it through tests/support/with-x.sh";
}

void Settle(int ms) {
    // qWait sleeps between event batches, so this costs no CPU while it waits.
    QTest::qWait(ms);
}

bool ShowAndWaitExposed(QWidget* window, int timeoutMs) {
    const Waiting naming(ClassOf(window) + " shown and painted on the screen");
    QElapsedTimer clock;
    clock.start();
    if (!window->isVisible())
        window->show();
    const bool exposed = QTest::qWaitForWindowExposed(window, timeoutMs);
    if (!exposed)
        ADD_FAILURE() << window->metaObject()->className() << " not exposed: " << WhyUnexposed(window).toStdString();
    // Both waits share one time budget: of 5000 ms with 1200 spent on exposure, 3800 are left for
    // the frame. A window never exposed is not checked for a frame, so it adds one failure, not
    // two.
    const bool framed = exposed && WaitFramed(window, std::max(0, timeoutMs - int(clock.elapsed())));
    Painted();
    return exposed && framed;
}

bool WaitFramed(const QWidget* window, int timeoutMs) {
    xcb_connection_t* c = Connection();
    // With nothing to wait for, the answer is true, so callers work the same with no window
    // manager, for child widgets and for popups.
    if (!c || !window->isWindow() || LeftToItself(window) || !WindowManagerRuns(c))
        return true;
    const Waiting naming("the window manager's frame around " + ClassOf(window));
    QString missing;
    if (QTest::qWaitFor([&] { return (missing = Unframed(c, window)).isEmpty(); }, timeoutMs))
        return true;
    ADD_FAILURE() << window->metaObject()->className() << " not framed: " << missing.toStdString();
    return false;
}

// Delivers queued events first, so pending layout changes are in the pixels, then repaints at once
// instead of leaving it to the event loop.
void Painted() {
    QCoreApplication::sendPostedEvents();
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible())
            w->repaint();
    if (xcb_connection_t* c = Connection()) {
        // A round trip: the server has handled every request sent before it, the pixels among them.
        Reply<xcb_get_input_focus_reply_t> focus(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
}

// Events are handled between grabs, so the program can go on painting. A timeout is not reported
// here: the last image comes back either way, and the caller checks it.
QImage WaitForPixels(const QRect& globalRect, const std::function<bool(const QImage&)>& holds, int timeoutMs) {
    const Waiting naming(QStringLiteral("the screen's pixels at %1,%2 (%3 x %4) to show what the test looks for")
                             .arg(globalRect.x())
                             .arg(globalRect.y())
                             .arg(globalRect.width())
                             .arg(globalRect.height())
                             .toStdString());
    QImage seen;
    (void)QTest::qWaitFor(
        [&] {
            seen = Pixels(globalRect);
            return holds(seen);
        },
        timeoutMs);
    return seen;
}

QImage Pixels(const QRect& globalRect) {
    QScreen* s = QGuiApplication::screenAt(globalRect.center());
    if (!s)
        s = QGuiApplication::primaryScreen();
    // grabWindow counts from the screen's own corner: on a screen that starts at x 1920, global x
    // 2000 becomes 80. A rectangle whose centre lies on no screen is taken relative to the primary
    // one.
    const QRect local = globalRect.translated(-s->geometry().topLeft());
    // Window id 0 is the root window: what the X server shows, whoever drew it.
    return s->grabWindow(0, local.x(), local.y(), local.width(), local.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage PixelsOf(const QWidget* widget) {
    return Pixels(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
}

QImage PixelsOfFrame(const QWidget* window) {
    return Pixels(FrameRect(window));
}

// With extents of 1 left, 1 right, 20 top and 1 bottom, an inside of 120 x 80 at 100,100 gives a
// frame of 122 x 101 at 99,80. Without extents the result is the inside itself, and TitleBarRect
// then has no height.
QRect FrameRect(const QWidget* window) {
    const QRect inside(window->mapToGlobal(QPoint(0, 0)), window->size());
    xcb_connection_t* c = Connection();
    const auto extents = c ? FrameExtents(c, static_cast<xcb_window_t>(window->winId())) : std::nullopt;
    if (!extents)
        return inside;
    const auto [left, right, top, bottom] = *extents;
    return inside.adjusted(-left, -top, right, bottom);
}

QRect TitleBarRect(const QWidget* window) {
    const QRect frame = FrameRect(window);
    return QRect(frame.topLeft(), QSize(frame.width(), window->mapToGlobal(QPoint(0, 0)).y() - frame.top()));
}

int CountNear(const QImage& image, const QColor& colour, int tolerance) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Each channel is compared on its own and the limit is inclusive: for 200,30,40 with
            // tolerance 2, the pixel 202,28,40 counts and 203,30,40 does not.
            if (std::abs(c.red() - colour.red()) <= tolerance &&
                std::abs(c.green() - colour.green()) <= tolerance &&
                std::abs(c.blue() - colour.blue()) <= tolerance)
                ++n;
        }
    return n;
}

int DistinctColours(const QImage& image, int limit) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            seen.insert(image.pixel(x, y));
            // Stops as soon as the limit is reached, so a result equal to the limit means that
            // many or more. An empty image gives 0.
            if (seen.size() >= limit)
                return limit;
        }
    return static_cast<int>(seen.size());
}

// Does nothing unless the environment variable names a directory, which is created if needed. The
// name alone makes the file name, so a later image of the same name replaces the earlier one.
void Keep(const QImage& image, const char* name) {
    const char* dir = std::getenv("TARNVALE_SCREEN_SHOTS");
    if (!dir || !*dir)
        return;
    QDir().mkpath(QString::fromLocal8Bit(dir));
    image.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + u".png"_s));
}

}  // namespace screen
