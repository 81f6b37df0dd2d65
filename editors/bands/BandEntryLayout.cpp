// Layout of the two-box band entry rows.
#include "editors/bands/BandEntryLayout.h"

#include "editors/bands/BandEntryDialog.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>

namespace {

// Places the entry rows in fixed pixels: captions are made here as children of the dialog, while
// the boxes, spin bars and lists must already exist. The second row hangs 32 pixels below the
// first, so a caller moves both by changing top.
QLabel* Caption(QWidget* parent, const QString& text, int x, int y) {
    auto* l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    l->adjustSize();
    l->move(x, y + 3);
    return l;
}

} // namespace

void LayOutBandEntry(BandEntryDialog* d, int top) {
    Caption(d, QStringLiteral("Frequency"), 10, top);
    const int boxLeft[2] = {80, 222};
    for (int i = 0; i < 2; ++i) {
        d->CtxtFrequency[static_cast<std::size_t>(i)]->setGeometry(boxLeft[i], top, 70, 21);
        d->CvsbSpin[static_cast<std::size_t>(i)]->setGeometry(boxLeft[i] + 70, top, 16, 21);
        Caption(d, QStringLiteral("MHz"), boxLeft[i] + 90, top);
    }
    auto* dash = new QFrame(d);
    dash->setFrameStyle(QFrame::HLine | QFrame::Plain);
    // Fills the gap between the groups: the first "MHz" starts at 170, the line runs from 198 to
    // 214 and box 1 begins at 222.
    dash->setGeometry(boxLeft[0] + 118, top + 10, 16, 1);

    const int row2 = top + 32;
    Caption(d, QStringLiteral("Mode"), 10, row2);
    d->CcboMode->setGeometry(80, row2, 70, 21);
    Caption(d, QStringLiteral("Step"), 180, row2);
    d->CcboStep->setGeometry(222, row2, 70, 21);
    Caption(d, QStringLiteral("kHz"), 296, row2);
}
