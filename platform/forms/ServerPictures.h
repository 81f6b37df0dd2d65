// Pictures kept on the X server and drawn into a widget's place by the server alone.
#pragma once

#include <QPixmap>

#include <cstdint>
#include <map>

class QWidget;

namespace platform::forms {

// Each picture is sent to the server once; a draw is then one small copy request, with no
// picture data and no answer awaited. Only where the program runs on an X server whose screen
// holds 24-bit true colour in 32-bit pixels; elsewhere Draw answers false and the caller paints.
class ServerPictures {
public:
    ServerPictures() = default;
    ServerPictures(const ServerPictures&) = delete;
    ServerPictures& operator=(const ServerPictures&) = delete;
    ~ServerPictures();

    // Draws the picture at the widget's place in its window, the widget's size, when the server
    // can: the widget shown, none of its window's other controls over it. False leaves the
    // drawing to the caller.
    bool Draw(const QWidget& widget, const QPixmap& picture);

private:
    bool Ready(const QWidget& widget);
    std::uint32_t Upload(const QPixmap& picture);
    void Release();

    void* connection_ = nullptr; // the Qt application's xcb connection
    std::uint32_t window_ = 0;   // the top-level window drawn into
    std::uint32_t gc_ = 0;
    bool unusable_ = false;      // the display does not fit: never try again
    std::map<qint64, std::uint32_t> uploaded_; // picture cache key -> server pixmap
};

} // namespace platform::forms
