// CQuarnAreaPropPage: dialog 101, the control's own property page.
#pragma once

#include "platform/com/PropertyPageBase.h"

class QLineEdit;

namespace quarn {

class CQuarnAreaPropPage final : public platform::com::PropertyPageBase {
public:
    CQuarnAreaPropPage();

protected:
    void CreateControls(QWidget* page) override;

private:
    void BrowseShapeFile(QLineEdit* target);
};

} // namespace quarn
