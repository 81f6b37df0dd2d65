// Picture holder: draws each panel picture on first use and keeps it for the program's life.
#include "resources/PanelPictures.h"

#include "resources/PictureDrawing.h"

#include <array>
#include <functional>
#include <optional>

namespace panelpictures {

namespace {

// Hands out panel pictures by number, drawing each one through picturedrawing the first time it is
// asked for. Every accessor owns a static store, checks its numbers before they become a slot, and
// then lets Kept fill or reuse that slot; numbers out of range give a shared null picture. The
// returned references stay valid because the stores never move or shrink. Masks are kept as images
// instead of pixmaps, so that IsInMask can read their pixels. As QPixmap requires, calls belong on
// the GUI thread once the application object exists.
const QPixmap& Null() {
    static const QPixmap none;
    return none;
}

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// An empty optional means not drawn yet, so draw runs once for each slot, even if its result is a
// null picture. It is called before Kept returns, which is why the callers' lambdas may capture by
// reference. The slot is not checked here.
template <std::size_t N>
const QPixmap& Kept(std::array<std::optional<QPixmap>, N>& store, std::size_t slot,
                    const std::function<QImage()>& draw) {
    std::optional<QPixmap>& kept = store[slot];
    if (!kept)
        kept = QPixmap::fromImage(draw());
    return *kept;
}

// One store per kind of pattern picture, indexed by pattern.
using PatternStore = std::array<std::optional<QPixmap>, PatternCount + 1>;

// Patterns count from 1, so slot 0 stays empty and the store has one extra place. The check comes
// before the cast, because a negative pattern would turn into a huge index.
const QPixmap& PatternPicture(PatternStore& store, int pattern, QImage (*draw)(int)) {
    if (!InRange(pattern, 1, PatternCount))
        return Null();
    return Kept(store, static_cast<std::size_t>(pattern), [&] { return draw(pattern); });
}

// PatternPicture takes a plain function of one int, so these two fix the fiveSeconds flag for it.
QImage DrawPauseUss(int pattern) { return picturedrawing::PauseIcon(pattern, false); }
QImage DrawPause5Sec(int pattern) { return picturedrawing::PauseIcon(pattern, true); }

} // namespace

const QPixmap& MainPicture(int background) {
    // The size is a literal: slots 0 to 6, so a background number above 6 would need a larger
    // store.
    static std::array<std::optional<QPixmap>, 7> store;
    if (!InRange(background, BackPattern1, BackPowerOff))
        return Null();
    return Kept(store, static_cast<std::size_t>(background),
                [&] { return picturedrawing::Background(background); });
}

const QPixmap& ScanningFrame(int pattern, int frame) {
    static std::array<std::optional<QPixmap>, (PatternCount + 1) * (ScanFrameCount + 1)> store;
    if (!InRange(pattern, 1, PatternCount) || !InRange(frame, 1, ScanFrameCount))
        return Null();
    // Each pattern has a row of ScanFrameCount + 1 slots. Frame never exceeds ScanFrameCount, so
    // rows cannot overlap, and the highest pattern and frame land on the last slot.
    return Kept(store, static_cast<std::size_t>(pattern * (ScanFrameCount + 1) + frame),
                [&] { return picturedrawing::ScanningFrame(pattern, frame); });
}

const QPixmap& ModeTitle(int index) {
    static std::array<std::optional<QPixmap>, ModeTitleCount + 1> store;
    if (!InRange(index, 1, ModeTitleCount))
        return Null();
    return Kept(store, static_cast<std::size_t>(index), [&] { return picturedrawing::ModeTitle(index); });
}

const QPixmap& IndicaterFrame(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, picturedrawing::IndicaterFrame);
}

const QPixmap& Indicater(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, picturedrawing::Indicater);
}

const QPixmap& SkipMark(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, picturedrawing::SkipMark);
}

const QPixmap& DelayMark(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, picturedrawing::DelayMark);
}

const QPixmap& NumberTitle(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, picturedrawing::NumberTitle);
}

const QPixmap& PauseIconUss(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, DrawPauseUss);
}

const QPixmap& PauseIcon5Sec(int pattern) {
    static PatternStore store;
    return PatternPicture(store, pattern, DrawPause5Sec);
}

const QPixmap& ButtonPicture(ButtonPic which) {
    static std::array<std::optional<QPixmap>, ButtonPicCount> store;
    // The enum is checked as a number, so a value cast from an unknown int gives the null picture.
    const int i = static_cast<int>(which);
    if (!InRange(i, 0, ButtonPicCount - 1))
        return Null();
    return Kept(store, static_cast<std::size_t>(i), [&] { return picturedrawing::Button(which); });
}

const QPixmap& ScanKindPicture(ScanKind kind, ScanLook look) {
    static std::array<std::optional<QPixmap>, 12> store;
    const int k = static_cast<int>(kind);
    const int l = static_cast<int>(look);
    if (!InRange(k, 0, 3) || !InRange(l, 0, 2))
        return Null();
    // Three looks for each of four kinds: kind 2 with look 1 is slot 7, and the highest is 3 * 3 +
    // 2 = 11. A new kind or look means changing the store size, the limits above and the loops in
    // DrawAll together.
    return Kept(store, static_cast<std::size_t>(k * 3 + l),
                [&] { return picturedrawing::ScanKindButton(kind, look); });
}

const QImage& MaskPicture(Mask which) {
    static std::array<std::optional<QImage>, MaskCount> store;
    static const QImage none;
    const int i = static_cast<int>(which);
    if (!InRange(i, 0, MaskCount - 1))
        return none;
    // Same first-use scheme as Kept, written out because that one stores pixmaps.
    std::optional<QImage>& kept = store[static_cast<std::size_t>(i)];
    if (!kept)
        kept = picturedrawing::MaskPixels(which).toMono();
    return *kept;
}

bool IsInMask(Mask which, int x, int y) {
    const QImage& m = MaskPicture(which);
    // Index 0 marks a point inside the button. valid() must come first, since pixelIndex needs a
    // point within the image; it is also false for the null image of an unknown mask, so the
    // answer is then no.
    return m.valid(x, y) && m.pixelIndex(x, y) == 0;
}

// Fills all the stores ahead of use by asking for each picture and dropping the result. Slots
// already filled are left as they are, so a second call draws nothing.
void DrawAll() {
    for (int b = BackPattern1; b <= BackPowerOff; ++b)
        MainPicture(b);
    for (int p = 1; p <= PatternCount; ++p) {
        for (int f = 1; f <= ScanFrameCount; ++f)
            ScanningFrame(p, f);
        IndicaterFrame(p);
        Indicater(p);
        SkipMark(p);
        DelayMark(p);
        NumberTitle(p);
        PauseIconUss(p);
        PauseIcon5Sec(p);
    }
    for (int i = 1; i <= ModeTitleCount; ++i)
        ModeTitle(i);
    for (int i = 0; i < ButtonPicCount; ++i)
        ButtonPicture(static_cast<ButtonPic>(i));
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 3; ++l)
            ScanKindPicture(static_cast<ScanKind>(k), static_cast<ScanLook>(l));
    for (int m = 0; m < MaskCount; ++m)
        MaskPicture(static_cast<Mask>(m));
}

} // namespace panelpictures
