// The stored window position: its check against the screens and its unit conversions.
#include "panel/rules/WindowPosition.h"

#include "platform/forms/Twips.h"

#include <cmath>
#include <limits>

using platform::forms::TwipsPerPixel;
using platform::forms::TwipsToNearestPixel;

// The limits against the primary screen apply even if another screen lies to its right or below.
// Negative positions pass them, so a window on a screen to the left stays usable if it overlaps
// that screen.
bool IsStoredWindowPositionUsable(float left, float top, QSizeF size, const QList<QRect>& screens) {
    if (!std::isfinite(left) || !std::isfinite(top) || screens.isEmpty())
        return false;
    const QRect& primary = screens.front();
    // Compared in twips, so the screen's pixel size is scaled up and the stored values stay
    // unrounded.
    if (left >= double(primary.width()) * TwipsPerPixel || top >= double(primary.height()) * TwipsPerPixel)
        return false;
    // In doubles, so a position far out cannot overflow on the way.
    const double x = TwipsToNearestPixel(left);
    const double y = TwipsToNearestPixel(top);
    const double w = TwipsToNearestPixel(size.width());
    const double h = TwipsToNearestPixel(size.height());
    for (const QRect& s : screens) {
        // The edges are exclusive: on a screen starting at 0, a window 800 wide at x = -800 ends
        // at 0 and shows nothing, while at -799 it shows one column.
        const bool acrossX = x < s.x() + double(s.width()) && x + w > s.x();
        const bool acrossY = y < s.y() + double(s.height()) && y + h > s.y();
        if (acrossX && acrossY)
            return true;
    }
    return false;
}

int StoredTwipsToPixels(float twips) {
    // Has to come first: not-a-number fails both range comparisons below and would reach the cast,
    // which is undefined for it.
    if (std::isnan(twips))
        return 0;
    const double pixels = TwipsToNearestPixel(twips);
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    if (pixels <= lowest)
        return std::numeric_limits<int>::min();
    if (pixels >= highest)
        return std::numeric_limits<int>::max();
    return static_cast<int>(pixels);
}

float PixelsToStoredTwips(int pixels) { return static_cast<float>(static_cast<double>(pixels) * TwipsPerPixel); }
