// The front-panel buttons' mask tests over their mask pictures.
#include "panel/window/ButtonMasks.h"

#include "link/Types.h"
#include "resources/PanelPictures.h"

using panelpictures::Mask;

// Each of these tests ties a button shape to its own mask picture; x and y go to the lookup
// unchanged.
bool IsInScanButton(int x, int y) { return panelpictures::IsInMask(Mask::ScanBkWh, x, y); }
bool IsInMinusButton(int x, int y) { return panelpictures::IsInMask(Mask::MinusBkwh, x, y); }
bool IsInPlusButton(int x, int y) { return panelpictures::IsInMask(Mask::PlusBkwh, x, y); }
bool IsInSmallButton(int x, int y) { return panelpictures::IsInMask(Mask::SmallBtnBkWh, x, y); }
bool IsInPowerButton(int x, int y) { return panelpictures::IsInMask(Mask::PowerBkWh, x, y); }

// Chooses the mask by button number. Coordinates count from the corner of that button's hot area,
// not of the window.
bool IsInButton(int button, int x, int y) {
    switch (button) {
    case ButtonScan:
        return IsInScanButton(x, y);
    case ButtonMinus:
        return IsInMinusButton(x, y);
    case ButtonPlus:
        return IsInPlusButton(x, y);
    // These three share one mask, so a change to that picture alters the clickable shape of all of
    // them.
    case ButtonPriority:
    case ButtonSkip:
    case ButtonDelay:
        return IsInSmallButton(x, y);
    case ButtonPower:
        return IsInPowerButton(x, y);
    // An unknown button number contains no point.
    default:
        return false;
    }
}
