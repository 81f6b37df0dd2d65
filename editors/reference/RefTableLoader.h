// Picking a reference table, copying it into the program folder and reading it into RefTable.
// Failures: the dBASE reader raises DaoError; ReadReferenceTable catches it into a RefReadResult,
// and the others show the message and return false. Nothing leaves here as an exception.
#pragma once

#include "editors/reference/RefTable.h"

#include <QString>

class QWidget;
struct MemoryPage;
namespace platform::forms { class CommonDialog; }

// The temporary copy that is read: AppPath + "$REFTMP$.DBF".
QString RefTempFileName();

// The outcome of reading a table without any window: Message is empty on success.
struct RefReadResult {
    bool Ok = false;
    QString Message;
};

// Reads the dBASE III table at path into rows (1 to count, [0] unused) and count. An empty
// table leaves rows as they were and sets count 0. On failure rows and count are left alone.
RefReadResult ReadReferenceTable(const QString& path, std::vector<RefRecord>& rows, long& count);

// ReadReferenceTable into RefTable and RefCount under the hourglass; a failure shows its message.
bool LoadReferenceDbf(const QString& path);

// The open dialog for a table; false on cancel (silently) or a dialog error (after a message).
bool SelectReferenceFile(platform::forms::CommonDialog& dialog, QWidget* parent, QString& path);

// Copies the picked file over RefTempFileName(); false after a message on failure.
bool CopyReferenceFile(const QString& path);

// The page data window's Reference button: pick, copy, read, remove the copy and, when the table
// was read, show the reference window over page. True when the window was shown, so the caller
// refills its channel list.
bool DoReferenceButton(platform::forms::CommonDialog& dialog, QWidget* parent, MemoryPage& page);
