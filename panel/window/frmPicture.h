// The hidden picture holder of the panel's small pictures: scanning frames, mode titles, the
// pattern pictures of the display, the panel buttons' and the scan-kind buttons' pictures.
#pragma once

#include "resources/PanelPictures.h"

#include <QPixmap>
#include <QWidget>
#include <array>
#include <map>

class frmPicture : public QWidget {
public:
    explicit frmPicture(QWidget* parent = nullptr);

    // Pattern 1 to 4, frame 1 to 15; anything else gives an empty picture.
    const QPixmap& CimlScanning(int pattern, int frame) const;
    const QPixmap& CimlModeTitles(int index) const; // 1 to 11
    const QPixmap& CimgIndicaterFrame(int pattern) const;
    const QPixmap& CimgIndicater(int pattern) const;
    const QPixmap& CimgSkip(int pattern) const;
    const QPixmap& CimgDelay(int pattern) const;
    const QPixmap& CimgNumberTitle(int pattern) const;
    const QPixmap& CimgPauseIconUss(int pattern) const;
    const QPixmap& CimgPauseIcon5Sec(int pattern) const;
    const QPixmap& Button(panelpictures::ButtonPic which) const;
    const QPixmap& ScanKind(panelpictures::ScanKind kind, panelpictures::ScanLook look) const;

private:
    using PatternSet = std::array<QPixmap, panelpictures::PatternCount + 1>;
    std::array<std::array<QPixmap, panelpictures::ScanFrameCount + 1>,
               panelpictures::PatternCount + 1>
        scanning_;
    std::array<QPixmap, panelpictures::ModeTitleCount + 1> modeTitles_;
    PatternSet indicaterFrame_, indicater_, skip_, delay_, numberTitle_, pauseUss_, pause5Sec_;
    std::array<QPixmap, panelpictures::ButtonPicCount> buttons_;
    std::array<QPixmap, 12> scanKinds_;
    QPixmap none_;
};
