// The about box, laid out in dialog units as dialog 100 is.
#include "hotarea/AboutBox.h"

#include "hotarea/DialogUnits.h"
#include "hotarea/Pictures.h"
#include "hotarea/StringTable.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace quarn {

// Builds the dialog on the stack, places its parts by dialog units taken from its own font, and
// blocks in exec until it is closed. The labels and the button are children of the box and are
// deleted with it.
void ShowAboutBox(QWidget* owner) {
    QDialog box(owner);
    box.setObjectName(QStringLiteral("dialog100"));
    box.setWindowTitle(QStringLiteral("About NORVICK QuarnShapeArea"));
    const DialogUnits du(box.font());
    auto* icon = new QLabel(&box);
    icon->setPixmap(LibraryIcon(10));
    icon->setGeometry(du.Rect(10, 10, 20, 20));
    auto* name = new QLabel(LoadString(IDS_QUARNAREA) + QStringLiteral(", Version 1.01"), &box);
    QRect nameRect = du.Rect(32, 12, 170, 8);
    // The line is never cut: a font wider than the layout assumed widens the box instead.
    nameRect.setWidth(std::max(nameRect.width(), name->sizeHint().width()));
    name->setGeometry(nameRect);
    // How far the name, plus a gap of 4 units, would run into the OK button at 220. At the planned
    // width it ends near 202, so this is 0.
    const int wider = std::max(0, nameRect.right() + du.X(4) - du.X(220));
    box.setFixedSize(du.Size(260, 55) + QSize(wider, 0));
    auto* ok = new QPushButton(QStringLiteral("OK"), &box);
    ok->setObjectName(QStringLiteral("1"));
    ok->setDefault(true);
    // Moves by the same amount the box grew, so the button keeps its distance from the right edge.
    ok->setGeometry(du.Rect(220, 10, 32, 14).translated(wider, 0));
    QObject::connect(ok, &QPushButton::clicked, &box, &QDialog::accept);
    auto* second = new QLabel(QStringLiteral("Shaped hot areas for pictures"), &box);
    second->setGeometry(du.Rect(32, 28, 148, 8));
    auto* mark = new QLabel(&box);
    mark->setPixmap(LibraryIcon(202).scaled(du.Size(16, 16)));
    mark->setGeometry(du.Rect(188, 28, 16, 16));
    box.exec();
}

} // namespace quarn
