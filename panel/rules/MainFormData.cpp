// The seven hot areas as the main window's form stores them.
#include "panel/rules/MainFormData.h"

#include "platform/com/StoredForm.h"
#include "platform/forms/Twips.h"
#include "resources/PanelShapes.h"

// Keeps the seven hot areas as a constant table and turns an entry into pixels or into the bytes
// its control loads. HotAreaStoredForm looks up the entry by button index, HotAreaStream
// serialises it, and WriteStoredForm wraps the result with this class id. The table order must
// therefore follow the button numbering.
const platform::com::Clsid QuarnAreaClassId = platform::com::GuidOf("{4F2B71C0-6E19-11D0-8A35-00608C5D2E47}");

namespace {

constexpr std::uint32_t HotAreaStreamVersion = 0x00010000;
constexpr std::uint32_t WindowFrameColor = 0x80000006;
constexpr std::uint32_t StockPropEnabled = 0x40; // the stock-property mask: Enabled only
constexpr std::uint8_t NoPicture = 0xFF;
constexpr std::uint8_t StoredTrue = 0xFF; // the designer wrote True as all bits set

// Writes the low byte first, whatever the host's byte order: 0x00010000 in 4 bytes becomes 00 00
// 01 00. Higher bytes that do not fit in the count are dropped.
void PutLe(QByteArray& out, std::uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A counted text: one length byte, or 0xFF and a 16-bit length from 255 characters on.
void PutCounted(QByteArray& out, const char* text) {
    const QByteArray bytes(text);
    // A length of 255 must take the long form, because 0xFF as first byte is the marker: 254 is
    // written as FE, 255 as FF FF 00. The long form holds lengths up to 65535.
    if (bytes.size() < 255) {
        PutLe(out, static_cast<std::uint64_t>(bytes.size()), 1);
    } else {
        PutLe(out, 0xFF, 1);
        PutLe(out, static_cast<std::uint64_t>(bytes.size()), 2);
    }
    out += bytes;
}

// name, twips, extent, file, shape, border, pointer, Enabled, AutoScale, AutoSize, ShowAreaAtRuntime
const std::array<StoredHotArea, StoredHotAreaCount> kStored{{
    {"QuarnAreaScan", QRect(825, 1620, 585, 585), QSize(1032, 1032), "D:\\Panel\\Shapes\\Scan.shp",
     panelshapes::ScanShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaMinus", QRect(240, 2475, 600, 270), QSize(1058, 476), "D:\\Panel\\Shapes\\Minus.shp",
     panelshapes::MinusShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaPlus", QRect(840, 2475, 585, 270), QSize(1032, 476), "D:\\Panel\\Shapes\\Plus.shp",
     panelshapes::PlusShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaPriority", QRect(1020, 4230, 495, 240), QSize(873, 423), "D:\\Panel\\Shapes\\Small.shp",
     panelshapes::SmallShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaSkip", QRect(1020, 5175, 495, 240), QSize(873, 423), "D:\\Panel\\Shapes\\Small.shp",
     panelshapes::SmallShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaDelay", QRect(1020, 5550, 495, 240), QSize(873, 423), "D:\\Panel\\Shapes\\Small.shp",
     panelshapes::SmallShapeString, WindowFrameColor, 0, true, false, true, false},
    {"QuarnAreaPower", QRect(1005, 990, 495, 240), QSize(873, 423), "D:\\Panel\\Shapes\\Small.shp",
     panelshapes::SmallShapeString, WindowFrameColor, 0, true, false, true, false},
}};

} // namespace

const std::array<StoredHotArea, StoredHotAreaCount>& StoredHotAreas() { return kStored; }

QRect HotAreaPixels(const StoredHotArea& area) {
    const QRect& t = area.twips;
    return platform::forms::TwipsRect(t.x(), t.y(), t.width(), t.height());
}

// The fields carry no names or tags, so a reader can tell them apart by position and width alone.
// Changing the order or a size shifts what follows.
QByteArray HotAreaStream(const StoredHotArea& area) {
    QByteArray s;
    PutLe(s, HotAreaStreamVersion, 4);
    PutLe(s, static_cast<std::uint32_t>(area.extentHimetric.width()), 4);
    PutLe(s, static_cast<std::uint32_t>(area.extentHimetric.height()), 4);
    PutLe(s, StockPropEnabled, 4);
    // Enabled is written as 1, whereas the three Booleans at the end use 0xFF for true.
    PutLe(s, area.enabled ? 1 : 0, 1);
    PutLe(s, NoPicture, 1); // MouseIcon
    PutCounted(s, area.fileName);
    PutCounted(s, "");      // HintText, set per mode at run time
    PutCounted(s, area.shapeString);
    PutLe(s, area.borderColor, 4);
    // The pointer takes two bytes, unlike the four-byte colour before it.
    PutLe(s, static_cast<std::uint16_t>(area.mousePointer), 2);
    PutLe(s, area.autoScale ? StoredTrue : 0, 1);
    PutLe(s, area.autoSize ? StoredTrue : 0, 1);
    PutLe(s, area.showAreaAtRuntime ? StoredTrue : 0, 1);
    return s;
}

QByteArray HotAreaStoredForm(int button) {
    // The checked at() throws std::out_of_range for a button outside 0 to 6. A negative number
    // becomes a huge index in the cast and throws too.
    return platform::com::WriteStoredForm(QuarnAreaClassId, HotAreaStream(kStored.at(static_cast<std::size_t>(button))));
}
