// Pictures kept on the X server and drawn into a widget's place by the server alone.
#include "platform/forms/ServerPictures.h"

#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>

#include <cmath>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#endif

namespace platform::forms {

#if QT_CONFIG(xcb)

namespace {

// More pictures than this are not kept: the oldest go (the strips of four patterns fit).
constexpr std::size_t MostKept = 64;

xcb_connection_t* Connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

// A screen whose pixels are 0x00RRGGBB in 32 bits, least significant byte first: QImage's RGB32.
bool PixelsMatchRgb32(xcb_connection_t* c, xcb_window_t window) {
    const xcb_setup_t* setup = xcb_get_setup(c);
    if (setup->image_byte_order != XCB_IMAGE_ORDER_LSB_FIRST)
        return false;
    bool thirtyTwo = false;
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == 24)
            thirtyTwo = f.data->bits_per_pixel == 32 && f.data->scanline_pad == 32;
    if (!thirtyTwo)
        return false;
    std::unique_ptr<xcb_get_geometry_reply_t, decltype(&std::free)> geometry(
        xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr), &std::free);
    if (!geometry || geometry->depth != 24)
        return false;
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s)) {
        if (s.data->root != geometry->root)
            continue;
        for (auto d = xcb_screen_allowed_depths_iterator(s.data); d.rem; xcb_depth_next(&d)) {
            if (d.data->depth != 24)
                continue;
            for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
                if (v.data->visual_id == s.data->root_visual)
                    return v.data->_class == XCB_VISUAL_CLASS_TRUE_COLOR && v.data->red_mask == 0xff0000 &&
                           v.data->green_mask == 0xff00 && v.data->blue_mask == 0xff;
        }
    }
    return false;
}

// Whether a shown control of the same window lies over the widget (its later siblings, and
// theirs up the chain of parents, are drawn over it). Every widget that could change the answer
// (the widget, its parents and those later siblings) goes into watch.
bool Covered(const QWidget& widget, std::vector<QPointer<QObject>>& watch) {
    const QWidget* w = &widget;
    const QRect area(widget.mapTo(widget.window(), QPoint()), widget.size());
    bool covered = false;
    watch.emplace_back(const_cast<QWidget*>(w));
    while (w->parentWidget() && !w->isWindow()) {
        QWidget* parent = w->parentWidget();
        watch.emplace_back(parent);
        const QObjectList& siblings = parent->children();
        bool above = false;
        for (QObject* o : siblings) {
            if (o == w) {
                above = true;
                continue;
            }
            auto* s = qobject_cast<QWidget*>(o);
            if (!above || !s || s->isWindow())
                continue;
            watch.emplace_back(s);
            if (s->isVisible() && QRect(s->mapTo(widget.window(), QPoint()), s->size()).intersects(area))
                covered = true;
        }
        w = parent;
    }
    return covered;
}

bool ChangesPlace(QEvent::Type type) {
    switch (type) {
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
    case QEvent::ZOrderChange:
    case QEvent::ChildAdded:
    case QEvent::ChildRemoved:
    case QEvent::ParentChange:
        return true;
    default:
        return false;
    }
}

} // namespace

ServerPictures::~ServerPictures() {
    Forget();
    Release();
}

bool ServerPictures::eventFilter(QObject*, QEvent* event) {
    if (placeKnown_ && ChangesPlace(event->type()))
        placeKnown_ = false;
    return false;
}

void ServerPictures::Forget() {
    for (const QPointer<QObject>& o : watched_)
        if (o)
            o->removeEventFilter(this);
    watched_.clear();
    placeKnown_ = false;
}

void ServerPictures::LearnPlace(const QWidget& widget) {
    Forget();
    covered_ = Covered(widget, watched_);
    at_ = widget.mapTo(widget.window(), QPoint());
    for (const QPointer<QObject>& o : watched_)
        o->installEventFilter(this);
    placeKnown_ = true;
}

void ServerPictures::Release() {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    // Not once the application, and its connection with it, has gone.
    if (c && c == Connection()) {
        for (const auto& [key, pixmap] : uploaded_)
            xcb_free_pixmap(c, pixmap);
        if (gc_)
            xcb_free_gc(c, gc_);
        xcb_flush(c);
    }
    uploaded_.clear();
    gc_ = 0;
    window_ = 0;
    connection_ = nullptr;
}

bool ServerPictures::Ready(const QWidget& widget) {
    if (unusable_)
        return false;
    const QWidget* top = widget.window();
    const auto window = static_cast<xcb_window_t>(top->internalWinId());
    // At a whole scale factor each widget pixel is a square of device pixels, as Qt paints it.
    const qreal ratio = top->devicePixelRatioF();
    if (window == XCB_WINDOW_NONE || ratio < 1 || ratio != std::round(ratio))
        return false;
    scale_ = static_cast<int>(ratio);
    if (connection_ && window == window_)
        return true;
    // The application's connection stays the same for its life: asked once.
    xcb_connection_t* c = connection_ ? static_cast<xcb_connection_t*>(connection_) : Connection();
    if (!c) {
        unusable_ = true;
        return false;
    }
    Release();
    if (!PixelsMatchRgb32(c, window)) {
        unusable_ = true;
        return false;
    }
    connection_ = c;
    window_ = window;
    gc_ = xcb_generate_id(c);
    // No exposure events for the copies: nothing would read them, but each would wake the program.
    const std::uint32_t noExposures = 0;
    xcb_create_gc(c, gc_, window, XCB_GC_GRAPHICS_EXPOSURES, &noExposures);
    return true;
}

std::uint32_t ServerPictures::Upload(const QPixmap& picture) {
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const std::pair<qint64, int> key(picture.cacheKey(), scale_);
    if (const auto found = uploaded_.find(key); found != uploaded_.end())
        return found->second;
    if (uploaded_.size() >= MostKept) {
        xcb_free_pixmap(c, uploaded_.begin()->second);
        uploaded_.erase(uploaded_.begin());
    }
    QImage image = picture.toImage().convertToFormat(QImage::Format_RGB32);
    if (scale_ != 1)
        image = image.scaled(image.size() * scale_, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const xcb_pixmap_t pixmap = xcb_generate_id(c);
    xcb_create_pixmap(c, 24, pixmap, window_, static_cast<std::uint16_t>(image.width()),
                      static_cast<std::uint16_t>(image.height()));
    // One row at a time keeps each request small whatever the picture's size.
    for (int y = 0; y < image.height(); ++y)
        xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc_, static_cast<std::uint16_t>(image.width()), 1, 0,
                      static_cast<std::int16_t>(y), 0, 24, static_cast<std::uint32_t>(image.bytesPerLine()),
                      image.constScanLine(y));
    uploaded_[key] = pixmap;
    return pixmap;
}

bool ServerPictures::Draw(const QWidget& widget, const QPixmap& picture) {
    if (picture.isNull() || picture.hasAlphaChannel() || picture.size() != widget.size() ||
        !widget.isVisible() || !Ready(widget))
        return false;
    if (!placeKnown_)
        LearnPlace(widget);
    if (covered_)
        return false;
    auto* c = static_cast<xcb_connection_t*>(connection_);
    const xcb_pixmap_t pixmap = Upload(picture);
    const QPoint at = at_ * scale_;
    const QSize size = picture.size() * scale_;
    xcb_copy_area(c, pixmap, window_, gc_, 0, 0, static_cast<std::int16_t>(at.x()), static_cast<std::int16_t>(at.y()),
                  static_cast<std::uint16_t>(size.width()), static_cast<std::uint16_t>(size.height()));
    xcb_flush(c);
    return true;
}

#else

ServerPictures::~ServerPictures() = default;
bool ServerPictures::eventFilter(QObject*, QEvent*) { return false; }
void ServerPictures::Forget() {}
void ServerPictures::LearnPlace(const QWidget&) {}
void ServerPictures::Release() {}
bool ServerPictures::Ready(const QWidget&) { return false; }
std::uint32_t ServerPictures::Upload(const QPixmap&) { return 0; }
bool ServerPictures::Draw(const QWidget&, const QPixmap&) { return false; }

#endif

} // namespace platform::forms
