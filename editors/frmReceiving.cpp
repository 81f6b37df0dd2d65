// The import banner.
#include "editors/frmReceiving.h"

#include "editors/TransferJobs.h"

// Runs the import under a banner; ImportKind is read when the job starts, so callers set it
// beforehand.
frmReceiving::frmReceiving(QWidget* parent)
    : TransferBanner(QStringLiteral("frmReceiving"), QStringLiteral("Importing"), [] { RunImportJob(ImportKind); },
                     parent) {}
