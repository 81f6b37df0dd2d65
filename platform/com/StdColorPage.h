// The standard colour page: the object's colour properties, one at a time, each set from the
// standard colours, the system colours or a custom colour; written back on Apply.
#pragma once

#include "platform/com/PropertyPageBase.h"
#include "platform/com/TypeLib.h"

#include <map>

class QComboBox;
class QLabel;
class QListWidget;

namespace platform::com {

class StdColorPage final : public PropertyPageBase {
public:
    StdColorPage();
    HRESULT Activate(QWidget* parent) override;

protected:
    void CreateControls(QWidget* page) override;

private:
    // Shows the chosen property's colour: its set, its entry, its swatch.
    void ShowProperty();
    void FillPalette(int set);
    void Choose(std::uint32_t colour);
    DispId Current() const;

    std::vector<MemberInfo> properties_;
    std::map<DispId, std::uint32_t> values_;
    QComboBox* names_ = nullptr;
    QComboBox* set_ = nullptr;
    QListWidget* palette_ = nullptr;
    QLabel* swatch_ = nullptr;
};

} // namespace platform::com
