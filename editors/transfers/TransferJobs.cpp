// The export and import jobs: one session per page, block or entry inside the power wrap.
#include "editors/transfers/TransferJobs.h"

#include "editors/bands/BandGlobals.h"
#include "editors/memory/MemoryEditing.h"
#include "editors/skip/SkipCommands.h"
#include "editors/skip/SkipWork.h"
#include "link/Debug.h"
#include "link/Globals.h"
#include "link/LinkErrors.h"
#include "link/Parsers.h"
#include "link/Session.h"
#include "panel/operations/CommError.h"

// Moves memory pages, skip blocks and service entries to or from the receiver as a run of sessions
// between TempPowerOn and TempPowerOff. RunExportJob and RunImportJob pick the job by kind, and
// the job leaves its outcome in ExportResult or ImportResult. Memory and skip imports gather the
// replies in a local copy and replace the working data only after TempPowerOff succeeds, while the
// service import fills its vector as it reads. Failed sessions and unreadable replies go through
// Fail, which calls CommError and yields -1.
I2 ExportKind = 0;
I2 ImportKind = 0;
I2 ExportResult = -1;
I2 ImportResult = -1;

namespace {

constexpr I2 Done = 0;
constexpr I2 Failed = -1;

I2 Fail() {
    CommError();
    return Failed;
}

// The session itself succeeded here, so the error number is set by hand before Fail calls
// CommError.
I2 FailParse() {
    LinkErrorNo = ErrFreqItem;
    return Fail();
}

} // namespace

I2 ExportMemoryPages(const MemoryBank& pages) {
    if (!TempPowerOn())
        return Failed;
    for (int p = 0; p < MemoryPageCount; ++p) {
        // Commands count pages from 0 but the bank from 1: p = 0 sends pages[1].
        if (!DoSession(MemPageExportCommand(p, pages[static_cast<std::size_t>(p + 1)])))
            return Fail();
    }
    return TempPowerOff() ? Done : Failed;
}

I2 ExportSkipList(const SkipListData& list) {
    if (!TempPowerOn())
        return Failed;
    for (int g = 0; g < SkipBlockCount; ++g) {
        if (!DoSession(SkipBlockCommand(QStringLiteral("AW1"), g, list)))
            return Fail();
    }
    if (!TempPowerOff())
        return Failed;
    // Comes after the power wrap has closed. A failure here makes the result -1 although the
    // stored blocks have already been sent.
    return SendSkipDataToRam() ? Done : Failed;
}

I2 ImportMemoryPages(MemoryBank& pages, QString& fileName) {
    if (!TempPowerOn())
        return Failed;
    // Local copy, so a failure at a later page leaves the caller's pages and file name untouched.
    MemoryBank read;
    for (int p = 0; p < MemoryPageCount; ++p) {
        QString reply;
        if (!DoSession(MemPageImportCommand(p), reply))
            return Fail();
        MemoryPage parsed;
        if (!ParseMemPageReply(reply, parsed))
            return FailParse();
        read[static_cast<std::size_t>(p + 1)] = ImportedPage(p + 1, parsed);
    }
    if (!TempPowerOff())
        return Failed;
    fileName = AppPath + QStringLiteral("Memory/") + ReceivedDataName;
    pages = read;
    return Done;
}

I2 ImportSkipList(SkipListData& list, QString& fileName) {
    if (!TempPowerOn())
        return Failed;
    SkipListData read{};
    for (int g = 0; g < SkipBlockCount; ++g) {
        QString reply;
        if (!DoSession(SkipBlockImportCommand(g), reply))
            return Fail();
        SkipBlock block{};
        if (!ParseSkipPageReply(reply, block))
            return FailParse();
        // Block 0 fills slots 1 to SkipBlockSize and block 1 carries on at SkipBlockSize + 1, so
        // the blocks join without gaps or overlap.
        for (int j = 1; j <= SkipBlockSize; ++j)
            read[static_cast<std::size_t>(g * SkipBlockSize + j)] = block[static_cast<std::size_t>(j)];
    }
    if (!TempPowerOff())
        return Failed;
    fileName = AppPath + QStringLiteral("Skip/") + ReceivedDataName;
    // Copies from slot 1 on; slot 0 of the caller's list is left alone.
    for (int i = 1; i <= SkipListSize; ++i)
        list[static_cast<std::size_t>(i)] = read[static_cast<std::size_t>(i)];
    return SendSkipDataToRam() ? Done : Failed;
}

I2 ImportServiceEntries(int serviceNo, std::vector<ServiceScanEntry>& entries, I2& count) {
    if (!TempPowerOn())
        return Failed;
    // Cleared only after TempPowerOn succeeds, so a failed power-on keeps the entries of an
    // earlier import.
    entries.clear();
    count = 0;
    int index = 0;
    for (;;) {
        QString reply;
        if (!DoSession(ServiceEntryCommand(serviceNo, index), reply))
            return Fail();
        // Tested before parsing, because the end reply is not an entry and must not count as a
        // parse failure.
        if (IsServiceListEnd(reply))
            return TempPowerOff() ? Done : Failed;
        ServiceScanEntry entry;
        if (!ParseServiceReply(reply, entry))
            return FailParse();
        entries.push_back(entry);
        // Updated with each entry, so count matches the vector even if a later session fails.
        count = static_cast<I2>(entries.size());
        index = NextServiceIndex(index, entry);
        // The index can run ahead of the entry count, since ranges advance it by two. The limit
        // ends a list that never sends its end reply and keeps the index within three digits.
        if (index >= ServiceIndexLimit) {
            LinkErrorNo = ErrServiceEntries;
            return Fail();
        }
    }
}

void ExportMemoryData() {
    DebugPrint(QStringLiteral("ExportMemoryData()"));
    ExportResult = ExportMemoryPages(WorkMemPages);
}

void ExportSkipData() {
    DebugPrint(QStringLiteral("ExportSkipData()"));
    ExportResult = ExportSkipList(WorkSkipList);
}

void ImportMemoryData() {
    DebugPrint(QStringLiteral("ImportMemoryData()"));
    ImportResult = ImportMemoryPages(WorkMemPages, WorkMemFileName);
}

void ImportSkipData() {
    DebugPrint(QStringLiteral("ImportSkipData()"));
    ImportResult = ImportSkipList(WorkSkipList, WorkSkipFileName);
}

void ImportServiceData() {
    DebugPrint(QStringLiteral("ImportServiceData()"));
    ImportResult = ImportServiceEntries(CurServiceNo, ServiceEntries, ServiceEntryCount);
}

void RunExportJob(I2 kind) {
    // Wipes the outcome of an earlier run, so an old 0 cannot pass for success.
    ExportResult = -1;
    if (kind == TransferMemory)
        ExportMemoryData();
    else if (kind == TransferSkip)
        ExportSkipData();
}

void RunImportJob(I2 kind) {
    // Reset for the same reason as in RunExportJob; the chosen job then overwrites it.
    ImportResult = -1;
    if (kind == TransferMemory)
        ImportMemoryData();
    else if (kind == TransferSkip)
        ImportSkipData();
    else if (kind == TransferService)
        ImportServiceData();
}
