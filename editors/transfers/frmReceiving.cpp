// The import banner.
#include "editors/transfers/frmReceiving.h"

#include "editors/transfers/TransferJobs.h"

// Gives the shared banner its import job as a callback; ImportKind is read when that runs.
frmReceiving::frmReceiving(QWidget* parent)
    : TransferBanner(QStringLiteral("frmReceiving"), QStringLiteral("Importing"), [] { RunImportJob(ImportKind); },
                     parent) {}
