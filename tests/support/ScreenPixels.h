// Reading what a person sees: pixels taken from the X server's screen, not from a widget's own paint.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <functional>
#include <string>

class QWidget;

namespace screen {

// Names what the test waits for while it lives (an inner one hides the outer until it ends), so
// that a test still running at its deadline (support/ScreenDeadline.cpp) says what it waited for.
class Waiting {
public:
    explicit Waiting(std::string what);
    ~Waiting();
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;
};
// What the test waits for now and for how long it has; empty when it names no wait.
std::string CurrentWait();

// Fails the calling test unless the program runs on a real X server (tests/support/with-x.sh).
void RequireXServer();

// Shows the window (if hidden), waits until the window manager has mapped, framed and placed it
// and the program has painted it on the screen, or until timeoutMs passes. Returns whether all
// of that came about.
bool ShowAndWaitExposed(QWidget* window, int timeoutMs = 10000);

// Waits until the window manager has framed the shown top-level window and the window stands
// where the X server has put it, or until timeoutMs passes. True at once without a window manager
// and for windows it does not frame (tool tips, pop-ups).
bool WaitFramed(const QWidget* window, int timeoutMs = 10000);

// Runs the posted events, paints the program's shown windows at once and waits until the X server
// has taken those pixels: after it the screen shows the program's own drawing. What the window
// manager draws (frames, captions) comes in its own time: wait for it with WaitForPixels.
void Painted();

// Reads the screen's pixels in the rectangle until holds accepts them or timeoutMs passes, and
// returns the last read. Sleeps in the event loop between reads.
QImage WaitForPixels(const QRect& globalRect, const std::function<bool(const QImage&)>& holds,
                     int timeoutMs = 10000);

// Lets the event loop run for ms milliseconds (paints, window manager replies), without spinning.
// A fixed time proves nothing on a busy machine: prefer Painted or WaitForPixels.
void Settle(int ms = 150);

// The screen's pixels in a rectangle of global coordinates.
QImage Pixels(const QRect& globalRect);
// The screen's pixels where the widget's inside lies.
QImage PixelsOf(const QWidget* widget);
// The screen's pixels of a top-level window with its frame (title bar, borders).
QImage PixelsOfFrame(const QWidget* window);
// Where the window manager's frame of a top-level window stands, from the frame extents it has set
// on the window (Qt may have read them before the frame existed); the window's own rectangle when
// it has none.
QRect FrameRect(const QWidget* window);
// The frame's top part above the window's inside: the title bar with the frame's top edge.
QRect TitleBarRect(const QWidget* window);

// How many pixels are within tolerance (per channel) of the colour.
int CountNear(const QImage& image, const QColor& colour, int tolerance = 0);
// How many different colours the image holds (stops counting at limit).
int DistinctColours(const QImage& image, int limit = 1000);

// Saves the image under TARNVALE_SCREEN_SHOTS (if set) as name.png, for a person to look at.
void Keep(const QImage& image, const char* name);

}  // namespace screen
