// Where the main window opens from the position kept in the last-status record, and the record's
// float twips to and from the window's whole pixels. Pure: screens come in as rectangles.
#pragma once

#include <QList>
#include <QRect>
#include <QSizeF>

// Whether a stored top-left (twips) may be used for a window of `size` twips. It may not when a
// value is not a finite number, when left is at or past the primary screen's width or top at or
// past its height, or when the window placed there would show no pixel on any screen. Screens are
// in pixels, the primary first; with none, nothing is usable.
bool IsStoredWindowPositionUsable(float left, float top, QSizeF size, const QList<QRect>& screens);

// A stored twips value as the nearest whole pixel; a value out of the int range, or not a number,
// is held at the range's end (0 for not a number), so the conversion is always defined.
int StoredTwipsToPixels(float twips);

// A window's pixel position as stored twips; any int is exact enough and never overflows.
float PixelsToStoredTwips(int pixels);
