// The export banner "Exporting": sends the list that ExportKind names and leaves ExportResult.
#pragma once

#include "editors/transfers/TransferBanner.h"

class frmSending : public TransferBanner {
    Q_OBJECT
public:
    explicit frmSending(QWidget* parent = nullptr);
};
