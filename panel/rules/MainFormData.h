// The main window's stored form data of its seven hot areas: where each lies, its class id and
// the persisted property stream the control loads from.
#pragma once

#include "platform/com/Dispatch.h"
#include "platform/com/Guid.h"

#include <QByteArray>
#include <QRect>
#include <QSize>

#include <array>
#include <cstdint>

// The hot-area control class the window's stored controls name.
extern const platform::com::Clsid QuarnAreaClassId;

// Members of the hot-area control the panel sets at run time (its type library's ids).
constexpr platform::com::DispId HotAreaDispEnabled = platform::com::DISPID_ENABLED;
constexpr platform::com::DispId HotAreaDispHintText = 8;

// One stored hot area, indexed by PanelButton.
struct StoredHotArea {
    const char* name;        // QuarnAreaScan ...
    QRect twips;             // left, top, width, height as the window stores them
    QSize extentHimetric;    // the control's stored extent
    const char* fileName;    // design-time shape file; plays no part at run time
    const char* shapeString; // the one filled polygon of the button's outline
    std::uint32_t borderColor;
    std::int16_t mousePointer;
    bool enabled, autoScale, autoSize, showAreaAtRuntime;
};

constexpr int StoredHotAreaCount = 7;
const std::array<StoredHotArea, StoredHotAreaCount>& StoredHotAreas();

// Twips of the stored form to the window's pixels.
QRect HotAreaPixels(const StoredHotArea& area);

// The persisted property stream of one stored hot area.
QByteArray HotAreaStream(const StoredHotArea& area);
// The form data of hot area `button`: 32-bit length, class id, stream.
QByteArray HotAreaStoredForm(int button);
