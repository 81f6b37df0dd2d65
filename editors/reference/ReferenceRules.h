// The reference window's rules, apart from the window: the two texts of a grid row, whether a row
// may be chosen, the horizontal scroll steps, and filling a page's empty channels with chosen rows.
#pragma once

#include "editors/reference/RefTable.h"

#include <QString>
#include <vector>

struct MemoryPage;

// Grid geometry in pixels: the two row labels and the clipping box, one character of the font.
inline constexpr int RefLabel1Width = 1561;
inline constexpr int RefLabel2Width = 588;
inline constexpr int RefBaseWidth = 371;
inline constexpr int RefBaseHeight = 188;
inline constexpr int RefCharWidth = 7;
inline constexpr int RefVisibleRows = 10;

// The row texts before they become label captions: 223 and 82 characters.
QString RefRowText1(const RefRecord& r);
QString RefRowText2(const RefRecord& r);

// Why a row cannot be chosen, or None.
enum class RefRefusal { None, OutOfRange, Blocked, OffRaster };
RefRefusal CheckRefChoice(double freq); // reads TestMode
QString RefRefusalMessage(RefRefusal refusal);

// The horizontal scroll bar's Max for a clipping box of that width.
int RefHScrollMax(int baseWidth);
// F7 (left) and F8 (right): two characters, one when only one is left, nothing at the end.
int RefHScrollByKey(int value, int max, bool right);

// What OK does with the chosen rows.
enum class RefFillResult { NoneChosen, Insufficient, Filled };
// Rows 1 to count; each chosen one, in table order, goes into the page's first channel with no
// frequency. Nothing is written when there are more chosen rows than empty channels.
RefFillResult FillPageFromReference(const std::vector<RefRecord>& rows, long count, MemoryPage& page);
