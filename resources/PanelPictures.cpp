// Picture holder: draws each panel picture on first use and keeps it.
#include "resources/PanelPictures.h"

#include <QColor>
#include <QSize>
#include <map>

namespace panelpictures {

namespace {

const QPixmap& Plain(int key, QSize size) {
    static std::map<int, QPixmap> cache;
    auto it = cache.find(key);
    if (it == cache.end()) {
        QPixmap pm(size);
        pm.fill(QColor(128, 128, 128));
        it = cache.emplace(key, pm).first;
    }
    return it->second;
}

const QPixmap& Null() {
    static const QPixmap none;
    return none;
}

bool InPattern(int p) { return p >= 1 && p <= PatternCount; }

} // namespace

const QPixmap& MainPicture(int b) { return b >= 1 && b <= 6 ? Plain(100 + b, {599, 411}) : Null(); }
const QPixmap& ScanningFrame(int p, int f) {
    return InPattern(p) && f >= 1 && f <= ScanFrameCount ? Plain(200 + p * 20 + f, {230, 32}) : Null();
}
const QPixmap& ModeTitle(int i) { return i >= 1 && i <= ModeTitleCount ? Plain(400 + i, {474, 21}) : Null(); }
const QPixmap& IndicaterFrame(int p) { return InPattern(p) ? Plain(500 + p, {120, 12}) : Null(); }
const QPixmap& Indicater(int p) { return InPattern(p) ? Plain(510 + p, {6, 10}) : Null(); }
const QPixmap& SkipMark(int p) { return InPattern(p) ? Plain(520 + p, {34, 12}) : Null(); }
const QPixmap& DelayMark(int p) { return InPattern(p) ? Plain(530 + p, {48, 11}) : Null(); }
const QPixmap& NumberTitle(int p) { return InPattern(p) ? Plain(540 + p, {69, p >= 3 ? 9 : 10}) : Null(); }
const QPixmap& PauseIconUss(int p) { return InPattern(p) ? Plain(550 + p, {134, 41}) : Null(); }
const QPixmap& PauseIcon5Sec(int p) { return InPattern(p) ? Plain(560 + p, {134, 41}) : Null(); }

const QPixmap& ButtonPicture(ButtonPic which) {
    const int i = static_cast<int>(which);
    QSize size = i <= 4 ? QSize(51, 51) : i <= 7 ? QSize(44, 28) : i <= 10 ? QSize(43, 28)
               : i <= 13 ? QSize(35, 18) : QSize(33, 16);
    return Plain(600 + i, size);
}

const QPixmap& ScanKindPicture(ScanKind kind, ScanLook look) {
    return Plain(700 + static_cast<int>(kind) * 3 + static_cast<int>(look), {68, 19});
}

const QImage& MaskPicture(Mask which) {
    static std::map<int, QImage> cache;
    const int i = static_cast<int>(which);
    auto it = cache.find(i);
    if (it == cache.end()) {
        static const QSize sizes[] = {{39, 39}, {39, 18}, {40, 18}, {35, 18}, {33, 16}};
        QImage img(sizes[i], QImage::Format_Mono);
        img.fill(1);
        it = cache.emplace(i, img).first;
    }
    return it->second;
}

bool IsInMask(Mask which, int x, int y) {
    const QImage& m = MaskPicture(which);
    return m.valid(x, y) && m.pixelIndex(x, y) == 0;
}

void DrawAll() {}

} // namespace panelpictures
