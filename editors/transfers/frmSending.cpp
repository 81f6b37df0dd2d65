// The export banner.
#include "editors/transfers/frmSending.h"

#include "editors/transfers/TransferJobs.h"

// Hands the shared banner the export job; ExportKind is read when the callback runs.
frmSending::frmSending(QWidget* parent)
    : TransferBanner(QStringLiteral("frmSending"), QStringLiteral("Exporting"), [] { RunExportJob(ExportKind); },
                     parent) {}
