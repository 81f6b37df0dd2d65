// Loads the small pictures of the panel into the hidden holder.
#include "panel/window/frmPicture.h"

namespace pp = panelpictures;

namespace {
// Patterns count from 1, so slot 0 of each pattern array stays a null picture and an index of 0 is
// refused like one above PatternCount.
bool InPattern(int p) {
    return p >= 1 && p <= pp::PatternCount;
}
} // namespace

frmPicture::frmPicture(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmPicture"));
    // Runs from 1 up to and including the count, because the pattern arrays have one slot more
    // than there are patterns.
    for (int p = 1; p <= pp::PatternCount; ++p) {
        for (int f = 1; f <= pp::ScanFrameCount; ++f)
            scanning_[p][f] = pp::ScanningFrame(p, f);
        indicaterFrame_[p] = pp::IndicaterFrame(p);
        indicater_[p] = pp::Indicater(p);
        skip_[p] = pp::SkipMark(p);
        delay_[p] = pp::DelayMark(p);
        numberTitle_[p] = pp::NumberTitle(p);
        pauseUss_[p] = pp::PauseIconUss(p);
        pause5Sec_[p] = pp::PauseIcon5Sec(p);
    }
    for (int i = 1; i <= pp::ModeTitleCount; ++i)
        modeTitles_[i] = pp::ModeTitle(i);
    // Unlike the pattern and title arrays, this one starts at 0: the enumerator's own value is the
    // slot.
    for (int i = 0; i < pp::ButtonPicCount; ++i)
        buttons_[i] = pp::ButtonPicture(static_cast<pp::ButtonPic>(i));
    // Four kinds of three looks lie flat, one kind after the other: kind 2 with look 1 lands in
    // slot 2 * 3 + 1 = 7. ScanKind() computes the same index, so both must change together.
    for (int k = 0; k < 4; ++k)
        for (int l = 0; l < 3; ++l)
            scanKinds_[k * 3 + l] =
                pp::ScanKindPicture(static_cast<pp::ScanKind>(k), static_cast<pp::ScanLook>(l));
}

// The reference points into this holder, or to the shared empty none_, and is valid only as long
// as the holder lives.
const QPixmap& frmPicture::CimlScanning(int pattern, int frame) const {
    return InPattern(pattern) && frame >= 1 && frame <= pp::ScanFrameCount
               ? scanning_[pattern][frame]
               : none_;
}
const QPixmap& frmPicture::CimlModeTitles(int index) const {
    return index >= 1 && index <= pp::ModeTitleCount ? modeTitles_[index] : none_;
}
const QPixmap& frmPicture::CimgIndicaterFrame(int p) const {
    return InPattern(p) ? indicaterFrame_[p] : none_;
}
const QPixmap& frmPicture::CimgIndicater(int p) const {
    return InPattern(p) ? indicater_[p] : none_;
}
const QPixmap& frmPicture::CimgSkip(int p) const {
    return InPattern(p) ? skip_[p] : none_;
}
const QPixmap& frmPicture::CimgDelay(int p) const {
    return InPattern(p) ? delay_[p] : none_;
}
const QPixmap& frmPicture::CimgNumberTitle(int p) const {
    return InPattern(p) ? numberTitle_[p] : none_;
}
const QPixmap& frmPicture::CimgPauseIconUss(int p) const {
    return InPattern(p) ? pauseUss_[p] : none_;
}
const QPixmap& frmPicture::CimgPauseIcon5Sec(int p) const {
    return InPattern(p) ? pause5Sec_[p] : none_;
}

const QPixmap& frmPicture::Button(pp::ButtonPic which) const {
    const int i = static_cast<int>(which);
    return i >= 0 && i < pp::ButtonPicCount ? buttons_[i] : none_;
}

const QPixmap& frmPicture::ScanKind(pp::ScanKind kind, pp::ScanLook look) const {
    // Kind 3 with look 2 gives 3 * 3 + 2 = 11, the last slot.
    const int i = static_cast<int>(kind) * 3 + static_cast<int>(look);
    return i >= 0 && i < 12 ? scanKinds_[i] : none_;
}
