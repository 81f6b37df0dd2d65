// The stored window position: its check against the screens and its unit conversions.
#include "panel/rules/WindowPosition.h"

#include <cmath>
#include <limits>

namespace {

// Stored positions are in twips and screens in pixels, so both the position check and the
// conversions go through one rounding at 15 twips to the pixel. The check first tests the raw
// twips against the primary screen, then looks for an overlap with any screen.
constexpr double TwipsPerPixel = 15;

// Halves round away from zero: 7.5 twips give 1 pixel and -7.5 give -1.
double NearestPixel(double twips) { return std::round(twips / TwipsPerPixel); }

} // namespace

bool IsStoredWindowPositionUsable(float left, float top, QSizeF size, const QList<QRect>& screens) {
    if (!std::isfinite(left) || !std::isfinite(top) || screens.isEmpty())
        return false;
    const QRect& primary = screens.front();
    // A primary screen 1920 pixels wide refuses any left from 28800 twips on, even where a second
    // screen lies there.
    if (left >= primary.width() * TwipsPerPixel || top >= primary.height() * TwipsPerPixel)
        return false;
    // In doubles, so a position far out cannot overflow on the way.
    const double x = NearestPixel(left);
    const double y = NearestPixel(top);
    const double w = NearestPixel(size.width());
    const double h = NearestPixel(size.height());
    for (const QRect& s : screens) {
        // The comparisons are strict, so a window that only touches a screen's edge does not count
        // as showing.
        const bool acrossX = x < s.x() + double(s.width()) && x + w > s.x();
        const bool acrossY = y < s.y() + double(s.height()) && y + h > s.y();
        if (acrossX && acrossY)
            return true;
    }
    return false;
}

int StoredTwipsToPixels(float twips) {
    if (std::isnan(twips))
        return 0;
    const double pixels = NearestPixel(twips);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    // The ends are handled before the cast, because casting a double outside the int range is
    // undefined.
    if (pixels <= lowest)
        return std::numeric_limits<int>::min();
    if (pixels >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(pixels);
}

float PixelsToStoredTwips(int pixels) { return static_cast<float>(static_cast<double>(pixels) * TwipsPerPixel); }
