// The about window.
#include "link/windows/frmVersion.h"

#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"
#include "resources/ProgramIcon.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace forms = platform::forms;

namespace {

QLabel* MakeTitle(QWidget* parent, const QString& text, int leftTwips, int topTwips) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->move(forms::TwipsToPixels(leftTwips), forms::TwipsToPixels(topTwips));
    return label;
}

} // namespace

frmVersion::frmVersion(QWidget* parent) : QDialog(parent) {
    forms::SetFixedDialogFrame(*this);
    forms::SetScreenPointer(forms::ScreenPointer::Hourglass);

    setObjectName(QStringLiteral("frmVersion"));
    setWindowTitle(QStringLiteral("Version Information"));
    setFont(QFont(QStringLiteral("Arial"), 8.25));
    setFixedSize(forms::TwipsToPixels(4875), forms::TwipsToPixels(1875));

    CimgIcon = new QLabel(this);
    CimgIcon->setObjectName(QStringLiteral("CimgIcon"));
    CimgIcon->setPixmap(programart::ProgramIcon());
    CimgIcon->setGeometry(forms::TwipsToPixels(375), forms::TwipsToPixels(555),
                          forms::TwipsToPixels(480), forms::TwipsToPixels(480));

    ClblTitle[0] =
        MakeTitle(this, QStringLiteral("Korvel Scanning Receiver Controller Ver.1.0"), 1035, 510);
    ClblTitle[0]->setFont(QFont(QStringLiteral("Arial"), 9));
    ClblTitle[1] = MakeTitle(
        this, QStringLiteral("Linux edition, built with Qt %1").arg(QLatin1String(QT_VERSION_STR)),
        1050, 855);
    for (std::size_t i = 0; i < ClblTitle.size(); ++i) {
        ClblTitle[i]->setObjectName(QStringLiteral("ClblTitle%1").arg(i));
        ClblTitle[i]->adjustSize();
    }

    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdOk->setObjectName(QStringLiteral("CcmdOk"));
    CcmdOk->setFont(QFont(QStringLiteral("Arial"), 9));
    CcmdOk->setGeometry(forms::TwipsToPixels(2025), forms::TwipsToPixels(1425),
                        forms::TwipsToPixels(900), forms::TwipsToPixels(300));
    // Default and cancel button: Enter and Esc (QDialog's reject) both close the window.
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &QDialog::accept);

    forms::CentreOverActiveWindow(this);
}

// Never leave the hourglass behind, even when the window goes without being shown.
frmVersion::~frmVersion() {
    forms::SetScreenPointer(forms::ScreenPointer::Default);
}

// The hourglass lasts only while the window loads: it goes when the window is first active,
// or once it is up should the window manager not activate it.
void frmVersion::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QTimer::singleShot(0, this, [] { forms::SetScreenPointer(forms::ScreenPointer::Default); });
}

void frmVersion::changeEvent(QEvent* event) {
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        forms::SetScreenPointer(forms::ScreenPointer::Default);
}
