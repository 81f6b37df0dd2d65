// The splash window.
#include "link/frmOpening.h"

#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "resources/SplashPicture.h"

#include <QLabel>
#include <QPainter>

namespace forms = platform::forms;

// The size is fixed before the window is centred at the end. The label is a child with a
// translucent background, so the picture drawn by paintEvent shows behind its text.
frmOpening::frmOpening(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmOpening"));
    setFixedSize(forms::TwipsToPixels(6000), forms::TwipsToPixels(3375));

    ClblMsg = new QLabel(QStringLiteral("Connecting with receiver..."), this);
    ClblMsg->setObjectName(QStringLiteral("ClblMsg"));
    ClblMsg->setFont(QFont(QStringLiteral("Arial"), 9));
    ClblMsg->setAttribute(Qt::WA_TranslucentBackground);
    ClblMsg->setAutoFillBackground(false);
    QPalette palette = ClblMsg->palette();
    palette.setColor(QPalette::WindowText, QColor(0x8C, 0x8C, 0x8C));
    ClblMsg->setPalette(palette);
    ClblMsg->move(forms::TwipsToPixels(285), forms::TwipsToPixels(2730));
    ClblMsg->adjustSize();

    forms::CentreOnScreen(this);
}

void frmOpening::SetMessage(const QString& text) {
    ClblMsg->setText(text);
    // Without a new size a longer text would be cut at the old label's width.
    ClblMsg->adjustSize();
    ClblMsg->repaint();
}

void frmOpening::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The picture is drawn unscaled from the top left corner; the label paints itself over it
    // afterwards.
    p.drawPixmap(0, 0, programart::SplashPicture());
}
