// The standard picture page: the object's picture properties, one at a time, each loaded from a
// picture file or cleared; written back on Apply.
#pragma once

#include "platform/com/Picture.h"
#include "platform/com/PropertyPageBase.h"
#include "platform/com/TypeLib.h"

#include <map>

class QComboBox;
class QLabel;

namespace platform::com {

class StdPicturePage final : public PropertyPageBase {
public:
    StdPicturePage();
    HRESULT Activate(QWidget* parent) override;

protected:
    void CreateControls(QWidget* page) override;

private:
    void ShowProperty();
    void Browse(QWidget* page);
    void Choose(ComPtr<IPicture> picture);
    DispId Current() const;

    std::vector<MemberInfo> properties_;
    std::map<DispId, ComPtr<IPicture>> values_;
    QComboBox* names_ = nullptr;
    QLabel* preview_ = nullptr;
};

} // namespace platform::com
