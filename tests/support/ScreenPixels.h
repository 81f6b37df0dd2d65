// Reading what a person sees: pixels taken from the X server's screen, not from a widget's own paint.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QWidget;

namespace screen {

// Fails the calling test unless the program runs on a real X server (tests/support/with-x.sh).
void RequireXServer();

// Shows the window (if hidden), waits until the window manager has mapped and exposed it and the
// program has painted it, or until timeoutMs passes. Returns whether it was exposed.
bool ShowAndWaitExposed(QWidget* window, int timeoutMs = 5000);

// Lets the event loop run for ms milliseconds (paints, window manager replies), without spinning.
void Settle(int ms = 150);

// The screen's pixels in a rectangle of global coordinates.
QImage Pixels(const QRect& globalRect);
// The screen's pixels where the widget's inside lies.
QImage PixelsOf(const QWidget* widget);
// The screen's pixels of a top-level window with its frame (title bar, borders).
QImage PixelsOfFrame(const QWidget* window);

// How many pixels are within tolerance (per channel) of the colour.
int CountNear(const QImage& image, const QColor& colour, int tolerance = 0);
// How many different colours the image holds (stops counting at limit).
int DistinctColours(const QImage& image, int limit = 1000);

// Saves the image under TARNVALE_SCREEN_SHOTS (if set) as name.png, for a person to look at.
void Keep(const QImage& image, const char* name);

}  // namespace screen
