// Storage of the memory editors' shared state.
#include "editors/memory/MemoryEditing.h"

std::array<MemoryPage, MemoryPageCount + 1> WorkMemPages;
QString WorkMemFileName;
I2 CurMemPageNo = 1;
MemoryPage EditPage;
I2 ChannelEditMode = NewChannel;
I2 WrittenChannelNo = 0;
