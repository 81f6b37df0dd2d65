// The standard colour page: the object's colour properties, one at a time, each set from the
// standard colours, the system colours or a custom colour; written back on Apply.
#pragma once

#include "platform/com/StandardPage.h"

#include <cstdint>

class QComboBox;
class QLabel;
class QListWidget;

namespace platform::com {

class StdColorPage final : public StandardPage<std::uint32_t> {
public:
    StdColorPage();

protected:
    void CreateControls(QWidget* page) override;

private:
    // Shows the chosen property's colour: its set, its entry, its swatch.
    void ShowProperty() override;
    void FillPalette(int set);
    void Choose(std::uint32_t colour);

    QComboBox* set_ = nullptr;
    QListWidget* palette_ = nullptr;
    QLabel* swatch_ = nullptr;
};

} // namespace platform::com
