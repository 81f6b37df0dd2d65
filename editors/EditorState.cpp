// One reset of everything the editor windows share, for a fresh start.
#include "editors/EditorState.h"

#include "editors/bands/BandGlobals.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/printing/frmPrinting.h"
#include "editors/reference/RefTable.h"
#include "editors/skip/SkipWork.h"
#include "editors/transfers/TransferJobs.h"
#include "panel/PanelState.h"
#include "panel/operations/PanelReset.h"

// The panel's reset runs first, then the editors' own values are set.
void editors::ResetSharedState() {
    panel::ResetSharedState();
    WorkProgBands = {};
    // Band, service and page numbers start at 1, while counts and kinds start at 0.
    CurProgBandNo = 1;
    CurServiceNo = 1;
    ServiceEntries.clear();
    ServiceEntryCount = 0;
    WorkMemPages = {};
    WorkMemFileName.clear();
    CurMemPageNo = 1;
    EditPage = MemoryPage{};
    ChannelEditMode = NewChannel;
    WrittenChannelNo = 0;
    WorkSkipList = SkipListData{};
    WorkSkipFileName.clear();
    ExportKind = 0;
    ImportKind = 0;
    // The results start at -1, which keeps them apart from a result of 0.
    ExportResult = -1;
    ImportResult = -1;
    // One blank record stays at index 0 although RefCount is 0, so the table's size is not the
    // number of records.
    RefTable.assign(1, RefRecord{});
    RefCount = 0;
    RefFileName.clear();
    PrintKind = 0;
}
