// Loads the six panel backgrounds into the hidden holder.
#include "panel/window/frmMainPicture.h"

#include "resources/PanelPictures.h"

frmMainPicture::frmMainPicture(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmMainPicture"));
    for (int i = 1; i <= 6; ++i)
        pictures_[i] = panelpictures::MainPicture(i);
}

const QPixmap& frmMainPicture::CimlMainPicture(int index) const {
    return index >= 1 && index <= 6 ? pictures_[index] : none_;
}
