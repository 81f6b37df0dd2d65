// The message window: text wrap with its own font, layout, icon, buttons and results.
#include "link/windows/frmMsgDialog.h"

#include "link/windows/MsgDialogCaption.h"

#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Twips.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace forms = platform::forms;

namespace {

// Builds the message window from the shared MsgRequest, which must be filled in beforehand, and
// writes the answer back to its Result. The constructor creates the icons and buttons hidden,
// wraps and measures the text, passes the sizes to LayoutMsgDialog() and then shows what the
// layout names. A click goes through Answer(), which ends the dialog; Escape is turned into a
// click on the layout's cancel button.
QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    b->setFixedSize(MsgButtonWidth, MsgButtonHeight);
    // Enter presses the button that has the focus, as the first in the tab order has at first.
    b->setAutoDefault(true);
    b->hide();
    return b;
}

QLabel* MakeIcon(QWidget* parent, const char* name, QStyle::StandardPixmap which) {
    auto* image = new QLabel(parent);
    image->setObjectName(QLatin1String(name));
    image->setPixmap(parent->style()->standardIcon(which).pixmap(32, 32));
    image->setFixedSize(32, 32);
    image->hide();
    return image;
}

// Line ends as the label draws them.
QString DisplayText(QString text) {
    // The pair has to go first: "a\r\nb" then gives one line feed. In the other order it would
    // give two, and a blank line would appear.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

} // namespace

frmMsgDialog::frmMsgDialog(QWidget* parent) : QDialog(parent) {
    forms::SetFixedDialogFrame(*this, false);
    setObjectName(QStringLiteral("frmMsgDialog"));
    setWindowTitle(ProgramTitle);
    setFont(QFont(QStringLiteral("Arial"), 9));

    ClblMsg = new QLabel(this);
    ClblMsg->setObjectName(QStringLiteral("ClblMsg"));
    ClblMsg->setTextFormat(Qt::PlainText); // ampersands shown as typed
    ClblMsg->setWordWrap(false);
    ClblMsg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ClblMsg->setContentsMargins(0, 0, 0, 0);
    CimgExclamation = MakeIcon(this, "CimgExclamation", QStyle::SP_MessageBoxWarning);
    CimgQuestion = MakeIcon(this, "CimgQuestion", QStyle::SP_MessageBoxQuestion);
    CimgCritical = MakeIcon(this, "CimgCritical", QStyle::SP_MessageBoxCritical);
    CcmdOK = MakeButton(this, "CcmdOK", QStringLiteral("OK"));
    CcmdYes = MakeButton(this, "CcmdYes", QStringLiteral("Yes"));
    CcmdNo = MakeButton(this, "CcmdNo", QStringLiteral("No"));
    CcmdCancel = MakeButton(this, "CcmdCancel", QStringLiteral("Cancel"));
    // The button is captured by value, as the loop variable no longer exists when a click comes.
    for (const MsgButton b : {MsgButton::OK, MsgButton::Yes, MsgButton::No, MsgButton::Cancel})
        connect(Button(b), &QPushButton::clicked, this, [this, b] { Answer(b); });

    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);

    // The wrap is measured with the window's own font.
    const QFontMetrics metrics(font());
    const auto width = [&metrics](const QString& line) { return metrics.horizontalAdvance(line); };
    ClblMsg->clear();
    // The breaks are put into the text here because the label's own wrapping is off; adjustSize()
    // then gives the size the layout is worked out from.
    ClblMsg->setText(
        DisplayText(WrapMsgText(MsgRequest.Text, MsgWrapWidth(screenRect.width()), width)));
    ClblMsg->adjustSize();

    MsgLayoutInput in;
    in.Buttons = MsgRequest.Buttons;
    in.Icon = MsgRequest.Icon;
    in.DefaultButton = MsgRequest.DefaultButton;
    in.LabelWidth = ClblMsg->width();
    in.LabelHeight = ClblMsg->height();
    in.LetterHeight = metrics.height(); // the height of "A" is the font's line height
    in.CaptionWidth = CaptionOuterWidth(windowTitle());
    layout_ = LayoutMsgDialog(in);

    setFixedSize(layout_.InnerWidth, layout_.InnerHeight);
    QLabel* icon = layout_.Question ? CimgQuestion : CimgExclamation;
    icon->move(layout_.IconLeft, layout_.IconTop);
    icon->show();
    ClblMsg->move(layout_.LabelLeft, layout_.LabelTop);
    // Buttons the layout leaves out stay hidden, as MakeButton() made them.
    for (const MsgLayout::Placed& placed : layout_.Shown) {
        QPushButton* b = Button(placed.Button);
        b->move(placed.Left, layout_.ButtonTop);
        b->show();
    }
    // Each step links a button to the one before it, so a single button needs no link. TabOrder
    // must not be empty, because front() is read below without a test.
    for (std::size_t i = 1; i < layout_.TabOrder.size(); ++i)
        setTabOrder(Button(layout_.TabOrder[i - 1]), Button(layout_.TabOrder[i]));
    Button(layout_.TabOrder.front())->setFocus(Qt::OtherFocusReason);

    // Centred on the screen by the window's outer size.
    const QSize outer(forms::TwipsToPixels(layout_.WidthTwips),
                      forms::TwipsToPixels(layout_.HeightTwips));
    // On a 1920 by 1080 screen at the origin, an outer size of 400 by 150 goes to 760, 465. The
    // screen's own left and top are added because they need not be 0.
    move(screenRect.left() + (screenRect.width() - outer.width()) / 2,
         screenRect.top() + (screenRect.height() - outer.height()) / 2);

    // Closed without a button, for instance by the panel after a link failure: Cancel.
    MsgRequest.Result = MsgResultCancel;
}

QPushButton* frmMsgDialog::Button(MsgButton button) const {
    switch (button) {
    case MsgButton::OK:
        return CcmdOK;
    case MsgButton::Yes:
        return CcmdYes;
    case MsgButton::No:
        return CcmdNo;
    case MsgButton::Cancel:
        break;
    }
    return CcmdCancel;
}

// The result is stored before done() ends exec(), so a caller finds it set on return; exec()
// returns the same number.
void frmMsgDialog::Answer(MsgButton button) {
    MsgRequest.Result = MsgButtonResult(button);
    done(MsgRequest.Result);
}

// Left to QDialog, Escape would call reject() and bypass Answer(), leaving the Result set by the
// constructor. The click stores the result of whichever button the layout chose for cancelling.
// Other keys go on to QDialog, where Enter presses the default button.
void frmMsgDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button(layout_.CancelButton)->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
