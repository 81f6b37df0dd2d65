// The transfer jobs that the export and import banners run: what to move, the outcome, and the
// sessions of each kind. Callers set ExportKind or ImportKind, show frmSending or frmReceiving
// (editors/transfers/frmSending.h, editors/transfers/frmReceiving.h) modally and read the result afterwards.
#pragma once

#include "editors/transfers/TransferCommands.h"
#include "panel/operations/Skip.h"

#include <QString>
#include <vector>

enum TransferKind : I2 { TransferMemory = 0, TransferSkip = 1, TransferService = 2 };

extern I2 ExportKind;   // 0 memory bank, 1 skip list
extern I2 ImportKind;   // 0 memory bank, 1 skip list, 2 service data
extern I2 ExportResult; // -1 failed or not run, 0 done
extern I2 ImportResult;

// The jobs over given data; each answers 0 or -1. A failure has been reported through CommError.
// Sends the ten pages ("AW0").
I2 ExportMemoryPages(const MemoryBank& pages);
// Sends the ten blocks ("AW1"), then the committed list into the working blocks (SendSkipDataToRam).
I2 ExportSkipList(const SkipListData& list);
// All or nothing: the ten pages read ("AR0") replace pages, fileName becomes AppPath "Memory/received_data".
I2 ImportMemoryPages(MemoryBank& pages, QString& fileName);
// The ten blocks read ("AR1") replace list (in the receiver's order) and fileName becomes
// AppPath "Skip/received_data"; then SendSkipDataToRam, whose failure leaves the import in place.
I2 ImportSkipList(SkipListData& list, QString& fileName);
// The entries of one service (1 to 9) until "BF"; entries and count hold what was read so far.
I2 ImportServiceEntries(int serviceNo, std::vector<ServiceScanEntry>& entries, I2& count);

// The jobs on the shared working copies, each setting its result global.
void ExportMemoryData(); // WorkMemPages
void ExportSkipData();   // WorkSkipList
void ImportMemoryData(); // WorkMemPages, WorkMemFileName
void ImportSkipData();   // WorkSkipList, WorkSkipFileName
void ImportServiceData(); // ServiceEntries, ServiceEntryCount of CurServiceNo

// Result := -1, then the job of the kind; a kind without a job leaves -1.
void RunExportJob(I2 kind);
void RunImportJob(I2 kind);
