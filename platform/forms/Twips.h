// Twips, the unit the window designs are measured in, and the frame a fixed dialog adds
// around its inner area, so designed outer sizes map onto Qt's client sizes.
#pragma once

#include <QRect>

#include <cmath>

namespace platform::forms {

inline constexpr int TwipsPerPixel = 15;

// Nearest whole pixel.
constexpr int TwipsToPixels(int twips) {
    return twips >= 0 ? (twips + TwipsPerPixel / 2) / TwipsPerPixel
                      : -((-twips + TwipsPerPixel / 2) / TwipsPerPixel);
}
// The same rule for a twip value held as a floating-point number, such as a stored position.
inline double TwipsToNearestPixel(double twips) {
    return std::round(twips / TwipsPerPixel);
}
constexpr int PixelsToTwips(int pixels) {
    return pixels * TwipsPerPixel;
}
// A rectangle given in twips, each value to its nearest pixel.
constexpr QRect TwipsRect(int left, int top, int width, int height) {
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

// A fixed dialog frame: 3-pixel borders and a 19-pixel caption. Outer sizes that a window sets
// by code include them; Qt sizes the inner area and the window manager adds its own frame.
inline constexpr int DialogBorderPx = 3;
inline constexpr int DialogCaptionPx = 19;
inline constexpr int DialogFrameWidthPx = 2 * DialogBorderPx;
inline constexpr int DialogFrameHeightPx = 2 * DialogBorderPx + DialogCaptionPx;

} // namespace platform::forms
