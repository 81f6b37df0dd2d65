// Coloured rule lines of the window designs.
#include "platform/forms/RuleLine.h"

#include "platform/forms/Twips.h"

#include <QColor>
#include <QFrame>
#include <QPalette>

namespace platform::forms {

// Makes a one-pixel-high frame filled with the given colour through its palette; the parent owns
// it.
QFrame* NewRuleLine(QWidget* parent, int x1Twips, int x2Twips, int yTwips, const QColor& colour) {
    auto* line = new QFrame(parent);
    // Width is the difference of the rounded ends: 20 to 40 twips gives pixels 1 to 3, so lines
    // sharing an end meet.
    line->setGeometry(TwipsToPixels(x1Twips), TwipsToPixels(yTwips), TwipsToPixels(x2Twips) - TwipsToPixels(x1Twips), 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

} // namespace platform::forms
