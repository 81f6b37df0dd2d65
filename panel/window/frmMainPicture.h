// The hidden picture holder of the six panel backgrounds: patterns 1 to 4, No Scanner, Power Off.
#pragma once

#include <QPixmap>
#include <QWidget>
#include <array>

class frmMainPicture : public QWidget {
public:
    explicit frmMainPicture(QWidget* parent = nullptr);
    // Picture 1 to 6 of CimlMainPicture; anything else gives an empty picture.
    const QPixmap& CimlMainPicture(int index) const;

private:
    std::array<QPixmap, 7> pictures_;
    QPixmap none_;
};
