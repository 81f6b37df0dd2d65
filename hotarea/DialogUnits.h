// Dialog units to pixels for a dialog font: x in quarters of the average character width,
// y in eighths of the character height. The average is taken over the letters, as dialogs
// were laid out: a font's own average width is often well below what its texts need.
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QRect>

namespace quarn {

class DialogUnits {
public:
    explicit DialogUnits(const QFont& font) {
        const QFontMetrics fm(font);
        const int letters = fm.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        baseX_ = (letters / 26 + 1) / 2;
        baseY_ = fm.height();
    }
    int X(int du) const { return du * baseX_ / 4; }
    int Y(int du) const { return du * baseY_ / 8; }
    QSize Size(int w, int h) const { return {X(w), Y(h)}; }
    QRect Rect(int x, int y, int w, int h) const { return {X(x), Y(y), X(w), Y(h)}; }

private:
    int baseX_;
    int baseY_;
};

} // namespace quarn
