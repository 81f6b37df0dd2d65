// The standard picture page: the object's picture properties, one at a time, each loaded from a
// picture file or cleared; written back on Apply.
#pragma once

#include "platform/com/Picture.h"
#include "platform/com/StandardPage.h"

class QLabel;

namespace platform::com {

class StdPicturePage final : public StandardPage<ComPtr<IPicture>> {
public:
    StdPicturePage();

protected:
    void CreateControls(QWidget* page) override;

private:
    void ShowProperty() override;
    void Browse(QWidget* page);
    void Choose(ComPtr<IPicture> picture);

    QLabel* preview_ = nullptr;
};

} // namespace platform::com
