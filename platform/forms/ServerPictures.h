// Pictures kept on the X server and drawn into a widget's place by the server alone.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class QWidget;

namespace platform::forms {

// Each picture is sent to the server once; a draw is then one small copy request, with no
// picture data and no answer awaited. Only where the program runs on an X server whose screen
// holds 24-bit true colour in 32-bit pixels, at a whole scale factor; elsewhere Draw answers false
// and the caller paints. Where the widget lies and whether a control covers it is learnt once and
// kept until a control on the way to it, or one that may lie over it, moves, shows, hides, comes or
// goes.
class ServerPictures : public QObject {
public:
    ServerPictures() = default;
    ServerPictures(const ServerPictures&) = delete;
    ServerPictures& operator=(const ServerPictures&) = delete;
    ~ServerPictures();

    // Draws the picture at the widget's place in its window, the widget's size, when the server
    // can: the widget shown, none of its window's other controls over it. False leaves the
    // drawing to the caller.
    bool Draw(const QWidget& widget, const QPixmap& picture);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool Ready(const QWidget& widget);
    std::uint32_t Upload(const QPixmap& picture);
    void Release();
    // Learns the widget's place and cover, and watches what may change them.
    void LearnPlace(const QWidget& widget);
    void Forget();

    void* connection_ = nullptr; // the Qt application's xcb connection
    std::uint32_t window_ = 0;   // the top-level window drawn into
    std::uint32_t gc_ = 0;
    int scale_ = 1;              // device pixels per widget pixel
    bool unusable_ = false;      // the display does not fit: never try again
    // (picture cache key, scale) -> server pixmap
    std::map<std::pair<qint64, int>, std::uint32_t> uploaded_;
    bool placeKnown_ = false;
    bool covered_ = false;
    QPoint at_;                  // the widget's top left in its window, widget pixels
    std::vector<QPointer<QObject>> watched_;
};

} // namespace platform::forms
