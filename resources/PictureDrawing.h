// The drawers behind the picture holder: each makes one picture afresh (no caching here).
#pragma once

#include <QImage>

#include "resources/PanelPictures.h"
#include "resources/ShapeRaster.h"

namespace picturedrawing {

// The button's hot-area region in the pixels of its image (PanelButton 0 to 6).
shaperaster::PixelGrid ButtonOutline(int button);
// The black pixels of a mask picture.
shaperaster::PixelGrid MaskPixels(panelpictures::Mask which);

QImage Button(panelpictures::ButtonPic which);
QImage ScanKindButton(panelpictures::ScanKind kind, panelpictures::ScanLook look);
QImage Background(int background);
QImage ScanningFrame(int pattern, int frame);
QImage ModeTitle(int index);
QImage IndicaterFrame(int pattern);
QImage Indicater(int pattern);
QImage SkipMark(int pattern);
QImage DelayMark(int pattern);
QImage NumberTitle(int pattern);
QImage PauseIcon(int pattern, bool fiveSeconds);

} // namespace picturedrawing
