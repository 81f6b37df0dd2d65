// The library's texts (Japanese, language 1041): the string table, the mouse-pointer names of
// the property browser, and the items of the property page's combo box.
#pragma once

#include <QString>
#include <QStringList>

namespace quarn {

constexpr int IDS_QUARNAREA = 1;
constexpr int IDS_QUARNAREA_PPG = 2;
constexpr int IDS_QUARNAREA_PPG_CAPTION = 101;
constexpr int IDS_SHAPE_FILE_NOT_OPENED = 61216;
constexpr int IDS_SHAPE_MALFORMED = 61218;
constexpr int IDS_OUT_OF_MEMORY = 61219;
constexpr int IDS_SET_NOT_PERMITTED = 61221;

// Empty for an id the table lacks.
QString LoadString(int id);
// The framework's text for error 380.
QString InvalidPropertyValueText();

// "0 - 既定値" ... "99 - ﾕｰｻﾞｰ定義": index = MousePointer value 0 to 16.
const QStringList& MousePointerNames();
// The combo box of the page: as above but the first item says standard.
const QStringList& PropPageComboItems();

} // namespace quarn
