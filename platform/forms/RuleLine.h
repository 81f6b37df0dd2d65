// A one-pixel coloured line across a window, as the window designs draw their rules.
#pragma once

class QColor;
class QFrame;
class QWidget;

namespace platform::forms {

// From x1 to x2 at y, all in twips.
QFrame* NewRuleLine(QWidget* parent, int x1Twips, int x2Twips, int yTwips, const QColor& colour);

} // namespace platform::forms
