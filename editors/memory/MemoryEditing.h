// The memory editors' shared state: the preference window's working bank and its file, the page
// open in the page data window, and what the channel window was asked to do and wrote.
#pragma once

#include "link/Types.h"

#include <QString>
#include <array>

// Working bank of the memory scan preferences window (pages 1 to 10; [0] unused).
extern std::array<MemoryPage, MemoryPageCount + 1> WorkMemPages;
extern QString WorkMemFileName;
// The page the page data window edits, 1 to 10.
extern I2 CurMemPageNo;
// Copy of WorkMemPages(CurMemPageNo) while the page data window is open.
extern MemoryPage EditPage;

enum ChannelEditKind : I2 { NewChannel = 0, EditProgrammed = 1, EditEmpty = 2 };
// Set by the page data window before it opens the channel window.
extern I2 ChannelEditMode;
// The slot the channel window's OK wrote; 0 none.
extern I2 WrittenChannelNo;
