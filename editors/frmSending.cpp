// The export banner.
#include "editors/frmSending.h"

#include "editors/TransferJobs.h"

// Runs the export under a banner; ExportKind is likewise read when the job starts.
frmSending::frmSending(QWidget* parent)
    : TransferBanner(QStringLiteral("frmSending"), QStringLiteral("Exporting"), [] { RunExportJob(ExportKind); },
                     parent) {}
