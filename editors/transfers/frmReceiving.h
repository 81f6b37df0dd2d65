// The import banner "Importing": reads the list that ImportKind names and leaves ImportResult.
#pragma once

#include "editors/transfers/TransferBanner.h"

class frmReceiving : public TransferBanner {
    Q_OBJECT
public:
    explicit frmReceiving(QWidget* parent = nullptr);
};
