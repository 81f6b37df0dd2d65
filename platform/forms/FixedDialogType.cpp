// Announcing a fixed dialog's window type to the window manager, just before each map.
#include "platform/forms/FixedDialogType.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace platform::forms {

namespace {

#if QT_CONFIG(xcb)

// Gets a fixed dialog treated as one by Openbox, which needs a special window type.
// AnnounceFixedDialog hangs an event filter on the window, and the filter calls
// WriteFixedDialogType at each show the program makes. That function looks up the atoms, asks the
// X server for the window manager's name and replaces the type property only when the name is
// "Openbox". A build without xcb keeps the filter, but the write does nothing.
struct FreeReply {
    void operator()(void* reply) const { std::free(reply); }
};
// An xcb reply is malloc'd memory that the caller must free; a null reply, which stands for a
// failed request, never reaches the deleter.
template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

// These values index both AtomNames and the atoms array, so the order here must match the strings
// below, and AtomCount must stay last to size the arrays.
enum AtomName {
    SupportingWmCheck,
    WmName,
    Utf8String,
    WindowType,
    TypeToolbar,
    TypeDialog,
    AtomCount
};

constexpr std::array<const char*, AtomCount> AtomNames{"_NET_SUPPORTING_WM_CHECK",
                                                       "_NET_WM_NAME",
                                                       "UTF8_STRING",
                                                       "_NET_WM_WINDOW_TYPE",
                                                       "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                                       "_NET_WM_WINDOW_TYPE_DIALOG"};

// Sends all the requests before reading any reply, so the six lookups cost about one round trip
// instead of six.
bool InternAtoms(xcb_connection_t* c, std::array<xcb_atom_t, AtomCount>& atoms) {
    std::array<xcb_intern_atom_cookie_t, AtomCount> cookies{};
    for (std::size_t i = 0; i < AtomCount; ++i)
        cookies[i] = xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(AtomNames[i])),
                                     AtomNames[i]);
    bool all = true;
    for (std::size_t i = 0; i < AtomCount; ++i) {
        Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(c, cookies[i], nullptr));
        atoms[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        // The loop goes on after a failure so that each cookie's reply is still collected and
        // freed.
        all = all && atoms[i] != XCB_ATOM_NONE;
    }
    return all;
}

// The name the running window manager gives itself on its check window, or empty.
QByteArray WindowManagerName(xcb_connection_t* c, xcb_window_t window,
                             const std::array<xcb_atom_t, AtomCount>& atoms) {
    // The tree query is made for its root field: the check property sits on the root window of the
    // screen this window is on.
    Reply<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
    if (!tree)
        return {};
    Reply<xcb_get_property_reply_t> check(xcb_get_property_reply(
        c, xcb_get_property(c, 0, tree->root, atoms[SupportingWmCheck], XCB_ATOM_WINDOW, 0, 1),
        nullptr));
    // The value is read as one 32-bit window id, so it must have format 32 and at least 4 bytes;
    // an absent property has format 0 and ends here.
    if (!check || check->format != 32 || xcb_get_property_value_length(check.get()) < 4)
        return {};
    const xcb_window_t wm = *static_cast<const xcb_window_t*>(xcb_get_property_value(check.get()));
    // The length counts 4-byte units, so 64 reads at most 256 bytes of the name.
    Reply<xcb_get_property_reply_t> name(xcb_get_property_reply(
        c, xcb_get_property(c, 0, wm, atoms[WmName], atoms[Utf8String], 0, 64), nullptr));
    if (!name || name->format != 8)
        return {};
    return QByteArray(static_cast<const char*>(xcb_get_property_value(name.get())),
                      xcb_get_property_value_length(name.get()));
}

void WriteFixedDialogType(QWidget& window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // internalWinId gives 0 while there is no native window, where winId would create one.
    const auto id = static_cast<xcb_window_t>(window.internalWinId());
    if (!x11 || !x11->connection() || id == XCB_WINDOW_NONE)
        return;
    xcb_connection_t* c = x11->connection();
    std::array<xcb_atom_t, AtomCount> atoms{};
    if (!InternAtoms(c, atoms) || WindowManagerName(c, id, atoms) != "Openbox")
        return;
    // The order is the preference: a window manager takes the first type it knows.
    const std::array<xcb_atom_t, 2> types{atoms[TypeToolbar], atoms[TypeDialog]};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, atoms[WindowType], XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(types.size()), types.data());
    // xcb only buffers the request; the flush sends it now, ahead of the map.
    xcb_flush(c);
}

#else

void WriteFixedDialogType(QWidget&) {}

#endif

// Qt writes the window type when it creates the native window and whenever the flags change;
// the show event comes after both and before the window is mapped.
class FixedDialogTypeFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Spontaneous shows come from the window system, not from a show call. The parent test
        // also makes the cast valid, as the parent is the QWidget given to AnnounceFixedDialog.
        if (event->type() == QEvent::Show && !event->spontaneous() && watched == parent())
            WriteFixedDialogType(*static_cast<QWidget*>(watched));
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void AnnounceFixedDialog(QWidget& window) {
    // A second call for the same window finds the first filter and adds none. The class has no
    // Q_OBJECT, so dynamic_cast is what can tell it apart.
    for (QObject* child : window.children())
        if (dynamic_cast<FixedDialogTypeFilter*>(child))
            return;
    // The window is the filter's parent and deletes it.
    window.installEventFilter(new FixedDialogTypeFilter(&window));
}

} // namespace platform::forms
