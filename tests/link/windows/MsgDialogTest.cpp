// The message dialog: wrap and layout rules, and the window's buttons, keys, results and
// the quiet state it puts the panel in.
#include "link/Globals.h"
#include "link/PanelHooks.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/MsgDialogCaption.h"
#include "link/windows/frmMsgDialog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Every character 10 pixels wide, so widths read as character counts.
int Mono(const QString& line) {
    // With this measure a width of 50 means five characters and 120 means twelve, so the expected
    // breaks can be counted by hand and do not depend on an installed font.
    return 10 * static_cast<int>(line.size());
}

// One row of the wrap table. The width is in the pixels that Mono returns, and the expected text
// spells out each line end, since an added break is "\r\n" while a lone "\n" or "\r" from the
// input stays as it was.
struct WrapCase {
    const char* name;
    const char* text;
    int width;
    const char* expected;
};

// A line may fill the width exactly: at 50, "abcde" stays whole and the sixth character forces the
// break. In "ab cdef" the sixth character is "e", so the break goes back to the blank after "ab".
// In "a b\ncdefgh" the only blank lies before the line end, so the second line has to break inside
// the word, after "cdefg".
const WrapCase wrapCases[] = {
    {"short text unchanged", "ab cd", 50, "ab cd"},
    {"long word broken before the character that passes", "abcdefgh", 50, "abcde\r\nfgh"},
    {"broken at the last blank, which the line end replaces", "ab cdef", 50, "ab\r\ncdef"},
    {"a blank that passes the width becomes the line end", "ab cd ef", 50, "ab cd\r\nef"},
    {"several lines", "aa bb cc dd ee", 50, "aa bb\r\ncc dd\r\nee"},
    {"line end forgets the blank before it", "a b\ncdefgh", 50, "a b\ncdefg\r\nh"},
    {"carriage return forgets it too", "a b\rcdefgh", 50, "a b\rcdefg\r\nh"},
    {"line end starts a new line to measure", "abcd\r\nefgh", 50, "abcd\r\nefgh"},
    {"blank after a break is kept", "abcdef gh", 50, "abcde\r\nf gh"},
};

TEST(MsgDialogWrap, BreaksAsTheRulesSay) {
    for (const WrapCase& c : wrapCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WrapMsgText(QString::fromLatin1(c.text), c.width, Mono),
                  QString::fromLatin1(c.expected));
    }
}

// Checks the rule on a longer text, with a path and a word both wider than the twelve characters
// that 120 allows, so breaks at blanks and breaks inside words both occur.
TEST(MsgDialogWrap, NoLineOfAWrappedTextPassesTheWidth) {
    const QString text = QStringLiteral(
        "Do you want to save the changes you made to /home/user/Memory/untitled_m1.txt? "
        "Averyveryverylongwordwithoutanyblankatallthatmustbebroken somewhere.");
    const QString wrapped = WrapMsgText(text, 120, Mono);
    EXPECT_LE(WidestLineWidth(wrapped, Mono), 120);
    QString rejoined = wrapped;
    // The source text holds no line ends of its own, so what is removed here is just what the wrap
    // added.
    rejoined.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    // Only breaks were added, and each replaced blank is gone.
    QString original = text;
    // Blanks are dropped from both sides because a break at a blank replaces it while a break
    // inside a word does not. What remains must be the same characters in the same order.
    EXPECT_EQ(rejoined.remove(QLatin1Char(' ')), original.remove(QLatin1Char(' ')));
}

TEST(MsgDialogWrap, WrapWidthIsFiveEighthsOfTheScreenLess82) {
    // Five eighths of 800 is 500, and 500 - 82 = 418.
    EXPECT_EQ(MsgWrapWidth(800), 418);
    EXPECT_EQ(MsgWrapWidth(1024), 558);
    EXPECT_EQ(MsgWrapWidth(1366), 771); // 853.75 - 82: whole pixels compare the same
}

TEST(MsgDialogWrap, WidestLineCountsEveryLineEnd) {
    // The pair "\r\n", a lone "\r" and a lone "\n" each end a line. The widest is "abcd", 4
    // characters or 40; if the lone "\r" did not count, "abcd" and "abc" would be measured as one
    // line.
    EXPECT_EQ(WidestLineWidth(QStringLiteral("ab\r\nabcd\rabc\na"), Mono), 40);
    EXPECT_EQ(WidestLineWidth(QString(), Mono), 0);
}

// Builds a layout request whose label, 40 by 15 pixels, is too small to widen or heighten the
// window, so a test sees the minimum sizes unless it enlarges a field itself.
MsgLayoutInput SmallLabel(I2 buttons, I2 defaultButton = MsgDefault1) {
    MsgLayoutInput in;
    in.Buttons = buttons;
    in.DefaultButton = defaultButton;
    in.LabelWidth = 40;
    in.LabelHeight = 15;
    in.LetterHeight = 15;
    return in;
}

// Twips turn into pixels at 15 to 1 with the remainder dropped, then the frame is taken off: 3420
// / 15 - 6 = 222 and 4775 / 15 - 6 = 312 across, 1815 / 15 - 25 = 96 down.
TEST(MsgDialogLayout, ShortTextGivesTheMinimumWindow) {
    struct Case {
        I2 buttons;
        int widthTwips;
        int innerWidth;
        std::vector<int> lefts;
    };
    // Buttons are 75 wide and start 81 apart, and the row is centred with the half pixel dropped.
    // Two buttons take 156, so the first stands at (222 - 156) / 2 = 33; three take 237, giving
    // (312 - 237) / 2 = 37. The sets 2 and 99 are laid out like the single OK button.
    const Case cases[] = {
        {MsgOK, 3420, 222, {73}},
        {MsgOKCancel, 3420, 222, {33, 114}},
        {2, 3420, 222, {73}},
        {MsgYesNoCancel, 4775, 312, {37, 118, 199}},
        {MsgYesNo, 3420, 222, {33, 114}},
        {99, 3420, 222, {73}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buttons);
        const MsgLayout l = LayoutMsgDialog(SmallLabel(c.buttons));
        EXPECT_EQ(l.WidthTwips, c.widthTwips);
        EXPECT_EQ(l.HeightTwips, 1815);
        EXPECT_EQ(l.InnerWidth, c.innerWidth);
        EXPECT_EQ(l.InnerHeight, 96);
        EXPECT_EQ(l.ButtonTop, 96 - 21 - 15);
        EXPECT_EQ(l.LabelLeft, 65);
        // Integer division again: (96 - 15 - 27 - 15) / 2 is 39 / 2, so the label's top is 19.
        EXPECT_EQ(l.LabelTop, (96 - 15 - 27 - 15) / 2);
        std::vector<int> lefts;
        for (const auto& p : l.Shown)
            lefts.push_back(p.Left);
        EXPECT_EQ(lefts, c.lefts);
    }
}

// Here the label decides both sizes: 65 + 400 + 17 + 8 = 490 pixels across against a minimum of
// 228, and 55 + 90 + 21 + 15 = 181 down against 121.
TEST(MsgDialogLayout, LargeLabelWidensAndHeightensTheWindow) {
    MsgLayoutInput in = SmallLabel(MsgOK);
    in.LabelWidth = 400;
    in.LabelHeight = 90;
    const MsgLayout l = LayoutMsgDialog(in);
    EXPECT_EQ(l.WidthTwips, (65 + 400 + 17 + 8) * 15);
    EXPECT_EQ(l.HeightTwips, (55 + 90 + 21 + 15) * 15);
    EXPECT_EQ(l.InnerWidth, 65 + 400 + 17 + 8 - 6);
    EXPECT_EQ(l.InnerHeight, 55 + 90 + 21 + 15 - 25);
    // The label stays clear of the buttons.
    EXPECT_LT(l.LabelTop + in.LabelHeight, l.ButtonTop);
    // The button is centred in the widened window, not left where the minimum window had it.
    EXPECT_EQ(l.Shown.front().Left, GetFirstButtonLeft(l.InnerWidth, 1));
}

// The caption's room widens the window beyond its minimum and its label, never narrows it.
TEST(MsgDialogLayout, CaptionWidthWidensTheWindowWithinTheWidthRules) {
    struct Case {
        const char* name;
        I2 buttons;
        int labelWidth;
        int captionWidth;
        int widthTwips;
    };
    // The width is the largest of three: the set's minimum (228 pixels, or 318 for three buttons),
    // the label's need and the caption's need. In the last row the label needs 65 + 300 + 17 + 8 =
    // 390, so the caption's 420 wins.
    const Case cases[] = {
        {"caption within the minimum", MsgOK, 40, 200, 3420},
        {"caption within three buttons' minimum", MsgYesNoCancel, 40, 300, 4775},
        {"caption wider than the minimum", MsgOK, 40, 351, 351 * 15},
        {"caption wider than three buttons' minimum", MsgYesNoCancel, 40, 351, 351 * 15},
        {"label wider than the caption", MsgOK, 400, 351, (65 + 400 + 17 + 8) * 15},
        {"caption wider than the label", MsgOK, 300, 420, 420 * 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MsgLayoutInput in = SmallLabel(c.buttons);
        in.LabelWidth = c.labelWidth;
        in.CaptionWidth = c.captionWidth;
        const MsgLayout l = LayoutMsgDialog(in);
        EXPECT_EQ(l.WidthTwips, c.widthTwips);
        EXPECT_EQ(l.InnerWidth, c.widthTwips / 15 - 6);
        EXPECT_EQ(l.HeightTwips, 1815);
        // The buttons stay centred in the wider window.
        const int rightMargin = l.InnerWidth - (l.Shown.back().Left + MsgButtonWidth);
        // The margins may differ by one pixel when the free space is odd. At 420 pixels the inner
        // width is 414, which leaves 339 beside one button: 169 on the left and 170 on the right.
        EXPECT_NEAR(rightMargin, l.Shown.front().Left, 1);
    }
}

// Just the value 32 asks for the question picture. The icon's place stays the same for each value,
// even 0.
TEST(MsgDialogLayout, IconFollowsTheRequest) {
    for (const I2 icon : {I2(32), I2(48), I2(16), I2(0)}) {
        SCOPED_TRACE(icon);
        MsgLayoutInput in = SmallLabel(MsgOK);
        in.Icon = icon;
        const MsgLayout l = LayoutMsgDialog(in);
        EXPECT_EQ(l.Question, icon == 32);
        EXPECT_EQ(l.IconLeft, 12);
        EXPECT_EQ(l.IconTop, 12);
    }
}

using B = MsgButton;

// One row pairs a request with the buttons from left to right, the order Tab visits them, and the
// button that Escape stands for. The first two orders differ as soon as the default is not the
// first button.
struct ButtonSetCase {
    I2 buttons;
    I2 defaultButton;
    std::vector<B> shown;
    std::vector<B> tabOrder;
    B escape;
};

// The default button never moves a button on screen; it rotates the tab order so that it comes
// first. Yes, No, Cancel with the second as default is walked as No, Cancel, Yes. A default beyond
// the set, such as the third of two buttons, falls back to the first.
const ButtonSetCase buttonSetCases[] = {
    {MsgOK, MsgDefault1, {B::OK}, {B::OK}, B::OK},
    {2, MsgDefault1, {B::OK}, {B::OK}, B::OK},
    {MsgOKCancel, MsgDefault1, {B::OK, B::Cancel}, {B::OK, B::Cancel}, B::Cancel},
    {MsgOKCancel, MsgDefault2, {B::OK, B::Cancel}, {B::Cancel, B::OK}, B::Cancel},
    {MsgOKCancel, MsgDefault3, {B::OK, B::Cancel}, {B::OK, B::Cancel}, B::Cancel},
    {MsgYesNoCancel,
     MsgDefault1,
     {B::Yes, B::No, B::Cancel},
     {B::Yes, B::No, B::Cancel},
     B::Cancel},
    {MsgYesNoCancel,
     MsgDefault2,
     {B::Yes, B::No, B::Cancel},
     {B::No, B::Cancel, B::Yes},
     B::Cancel},
    {MsgYesNoCancel,
     MsgDefault3,
     {B::Yes, B::No, B::Cancel},
     {B::Cancel, B::Yes, B::No},
     B::Cancel},
    {MsgYesNo, MsgDefault1, {B::Yes, B::No}, {B::Yes, B::No}, B::No},
    {MsgYesNo, MsgDefault2, {B::Yes, B::No}, {B::No, B::Yes}, B::No},
};

TEST(MsgDialogLayout, ButtonSetsTabOrderAndEscape) {
    for (const ButtonSetCase& c : buttonSetCases) {
        SCOPED_TRACE(testing::Message() << "set " << c.buttons << " default " << c.defaultButton);
        const MsgLayout l = LayoutMsgDialog(SmallLabel(c.buttons, c.defaultButton));
        std::vector<B> shown;
        for (const auto& p : l.Shown)
            shown.push_back(p.Button);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(l.TabOrder, c.tabOrder);
        EXPECT_EQ(l.CancelButton, c.escape);
    }
}

// --- the window ------------------------------------------------------------------------------

// Stands in for a preference window whose pressed row the message must end.
class PressedRowsWindow : public QWidget {
    Q_OBJECT
public:
    // The object name matters: it is one of the names StopAllButtonDown looks for. The list is
    // kept by reference, so it must outlive this window.
    explicit PressedRowsWindow(std::vector<std::string>& calls) : calls_(calls) {
        setObjectName(QStringLiteral("frmMemPref"));
    }
public slots:
    void StopButtonDown() { calls_.push_back("StopButtonDown"); }

private:
    // The same list the test's hooks write to, so the order between hooks and this slot can be
    // compared in one go.
    std::vector<std::string>& calls_;
};

// The hooks are shared by the whole program, so each test starts and ends with an empty set.
class MsgDialogWindow : public ::testing::Test {
protected:
    void SetUp() override { Hooks() = PanelHooks{}; }
    // Hooks set by a test may hold references to its local variables, which are gone once the test
    // body ends, so they must not stay installed.
    void TearDown() override { Hooks() = PanelHooks{}; }

    // Runs ShowMsgDialog while action works on the open window; action must close it.
    I2 Show(const QString& text, I2 buttons, I2 icon, I2 defaultButton,
            const std::function<void(frmMsgDialog&)>& action) {
        bool acted = false;
        // ShowMsgDialog does not return until the window is closed, so the action has to be queued
        // beforehand; the timer fires once the dialog's own event loop runs.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<frmMsgDialog*>(QApplication::activeModalWidget());
            // A failed assertion leaves just this lambda, not the test. The flag then stays false
            // and the check after the dialog reports it.
            ASSERT_NE(dialog, nullptr);
            acted = true;
            action(*dialog);
        });
        const I2 result = ShowMsgDialog(text, buttons, icon, defaultButton);
        EXPECT_TRUE(acted);
        return result;
    }
};

// The result belongs to the button, not to its position or set: Cancel answers 2 beside OK as well
// as beside Yes and No.
TEST_F(MsgDialogWindow, EachButtonAnswersItsResult) {
    struct Case {
        I2 buttons;
        B button;
        I2 result;
    };
    const Case cases[] = {
        {MsgOK, B::OK, 1},           {MsgOKCancel, B::OK, 1},    {MsgOKCancel, B::Cancel, 2},
        {MsgYesNoCancel, B::Yes, 6}, {MsgYesNoCancel, B::No, 7}, {MsgYesNoCancel, B::Cancel, 2},
        {MsgYesNo, B::Yes, 6},       {MsgYesNo, B::No, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "set " << c.buttons << " button " << int(c.button));
        const I2 result = Show(QStringLiteral("Question?"), c.buttons, 32, 0, [&](frmMsgDialog& d) {
            QTest::mouseClick(d.Button(c.button), Qt::LeftButton);
        });
        EXPECT_EQ(result, c.result);
        // The answer is also left in the global request, where it can still be read after the
        // window has closed.
        EXPECT_EQ(MsgRequest.Result, c.result);
    }
}

// A set without a Cancel button still has an answer for Escape: No (7) for the Yes and No pair,
// and OK (1) where that is the sole button.
TEST_F(MsgDialogWindow, EscapeAnswersTheCancelButtonOfEachSet) {
    struct Case {
        I2 buttons;
        I2 result;
    };
    for (const Case c : {Case{MsgOK, 1}, Case{MsgOKCancel, 2}, Case{MsgYesNoCancel, 2},
                         Case{MsgYesNo, 7}, Case{2, 1}}) {
        SCOPED_TRACE(c.buttons);
        const I2 result = Show(QStringLiteral("Esc"), c.buttons, 32, 0, [](frmMsgDialog& d) {
            // The key goes to the focused button, as it would from a keyboard, or to the dialog
            // itself if nothing has the focus.
            QWidget* target = d.focusWidget() ? d.focusWidget() : &d;
            QTest::keyClick(target, Qt::Key_Escape);
        });
        EXPECT_EQ(result, c.result);
    }
}

// Ties the tab order to the result: with the second button as default, Enter answers Cancel (2) in
// the OK and Cancel set but No (7) in the three-button set.
TEST_F(MsgDialogWindow, EnterPressesTheFirstButtonOfTheTabOrder) {
    struct Case {
        I2 buttons;
        I2 defaultButton;
        I2 result;
    };
    for (const Case c : {Case{MsgOKCancel, MsgDefault2, 2}, Case{MsgOKCancel, MsgDefault1, 1},
                         Case{MsgYesNoCancel, MsgDefault1, 6}, Case{MsgYesNoCancel, MsgDefault2, 7},
                         Case{MsgYesNoCancel, MsgDefault3, 2}, Case{MsgYesNo, MsgDefault2, 7}}) {
        SCOPED_TRACE(testing::Message() << c.buttons << "/" << c.defaultButton);
        const I2 result =
            Show(QStringLiteral("Enter"), c.buttons, 32, c.defaultButton, [](frmMsgDialog& d) {
                ASSERT_NE(d.focusWidget(), nullptr);
                QTest::keyClick(d.focusWidget(), Qt::Key_Return);
            });
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(MsgDialogWindow, TabWalksTheButtonsInTheTableOrder) {
    Show(QStringLiteral("Tab"), MsgYesNoCancel, 32, MsgDefault2, [](frmMsgDialog& d) {
        EXPECT_EQ(d.focusWidget(), d.CcmdNo);
        // The focus starts on No, so three Tabs pass Cancel and Yes and wrap round to No again.
        // The single step back must then land on Yes.
        const QWidget* expected[] = {d.CcmdCancel, d.CcmdYes, d.CcmdNo};
        for (const QWidget* next : expected) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            EXPECT_EQ(d.focusWidget(), next);
        }
        QTest::keyClick(d.focusWidget(), Qt::Key_Backtab);
        EXPECT_EQ(d.focusWidget(), d.CcmdYes);
        d.CcmdCancel->click();
    });
}

// Closes the dialog directly instead of through a button or key; the caller must still get a
// definite answer.
TEST_F(MsgDialogWindow, ClosedWithoutAButtonAnswersCancel) {
    const I2 result = Show(QStringLiteral("Export now?"), MsgYesNoCancel, 32, 0,
                           [](frmMsgDialog& d) { d.close(); });
    EXPECT_EQ(result, MsgResultCancel);
}

// A short text gives the minimum window, widened where the whole caption needs more.
TEST_F(MsgDialogWindow, ShortTextShowsTheMinimumWindowWithTheRightControls) {
    // The caption's width depends on the machine, so the expected width is worked out as the
    // larger of the minimum and this value rather than written as a number.
    const int captionTwips = CaptionOuterWidth(ProgramTitle) * 15;
    Show(QStringLiteral("Hello"), MsgYesNoCancel, 32, 0, [&](frmMsgDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Korvel Scanning Receiver Controller"));
        EXPECT_EQ(d.Layout().WidthTwips, std::max(4775, captionTwips));
        EXPECT_EQ(d.Layout().HeightTwips, 1815);
        EXPECT_EQ(d.size(), QSize(d.Layout().WidthTwips / 15 - 6, 96));
        // These checks have to run while the message is open, because a child widget counts as
        // visible only while its window is shown.
        EXPECT_TRUE(d.CimgQuestion->isVisible());
        EXPECT_FALSE(d.CimgExclamation->isVisible());
        EXPECT_FALSE(d.CimgCritical->isVisible());
        EXPECT_FALSE(d.CcmdOK->isVisible());
        EXPECT_TRUE(d.CcmdYes->isVisible() && d.CcmdNo->isVisible() && d.CcmdCancel->isVisible());
        EXPECT_EQ(d.ClblMsg->text(), QStringLiteral("Hello"));
        d.CcmdNo->click();
    });
    Show(QStringLiteral("Hello"), MsgOK, 48, 0, [&](frmMsgDialog& d) {
        const int inner = std::max(3420, captionTwips) / 15 - 6;
        EXPECT_EQ(d.size(), QSize(inner, 96));
        EXPECT_TRUE(d.CimgExclamation->isVisible());
        EXPECT_FALSE(d.CimgQuestion->isVisible());
        // The top is 96 - 21 - 15 = 60. At the minimum inner width of 222 the left edge is (222 -
        // 75) / 2 = 73.
        EXPECT_EQ(d.CcmdOK->geometry(), QRect((inner - 75) / 2, 60, 75, 21));
        d.CcmdOK->click();
    });
}

TEST_F(MsgDialogWindow, LongTextIsWrappedWithTheWindowFontAndAmpersandsShown) {
    QString text;
    for (int i = 0; i < 40; ++i)
        text += QStringLiteral("word%1 & ").arg(i);
    text += QStringLiteral("\r\nlast line");
    Show(text, MsgOK, 48, 0, [](frmMsgDialog& d) {
        const QFontMetrics fm(d.font());
        const QString shown = d.ClblMsg->text();
        EXPECT_TRUE(shown.contains(QStringLiteral("word0 & word1")));
        // One line end comes from the text itself, so more than two means that wrapping added at
        // least two.
        EXPECT_GT(shown.count(QLatin1Char('\n')), 2);
        // The limit is taken from the screen the dialog stands on, and the lines are measured with
        // the dialog's own font.
        const int wrap = MsgWrapWidth(d.screen()->geometry().width());
        for (const QString& line : shown.split(QLatin1Char('\n')))
            EXPECT_LE(fm.horizontalAdvance(line), wrap) << line.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("\nlast line")));
        // The window grew to hold the label above the buttons.
        EXPECT_GE(d.width(), d.ClblMsg->x() + d.ClblMsg->width());
        EXPECT_LT(d.ClblMsg->y() + d.ClblMsg->height(), d.CcmdOK->y());
        d.CcmdOK->click();
    });
}

// Records the calls from the hooks, the preference window and the action in one list, to prove
// that the panel is quiet before the message appears and is enabled again only after it closes.
TEST_F(MsgDialogWindow, QuietensThePanelAroundTheMessageAndClearsTheKeyGuard) {
    std::vector<std::string> calls;
    Hooks().StopButtonRepeatMode = [&] { calls.push_back("StopButtonRepeatMode"); };
    Hooks().DisableQuarnArea = [&] { calls.push_back("DisableQuarnArea"); };
    // Never shown: it is enough that the window exists for its slot to be called.
    PressedRowsWindow pref(calls);
    Hooks().EnableQuarnArea = [&] { calls.push_back("EnableQuarnArea"); };
    // Any value but 0 would do; it makes the clearing visible both while the message is open and
    // after it.
    KeyRepeatGuard = 2;
    Show(QStringLiteral("Warning"), MsgOK, 48, 0, [&](frmMsgDialog& d) {
        calls.push_back("shown");
        EXPECT_EQ(KeyRepeatGuard, 0);
        d.close();
    });
    EXPECT_EQ(KeyRepeatGuard, 0);
    const std::vector<std::string> expected{"StopButtonRepeatMode", "DisableQuarnArea",
                                            "StopButtonDown", "shown", "EnableQuarnArea"};
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(MsgRequest.Text, QStringLiteral("Warning"));
    EXPECT_EQ(MsgRequest.DefaultButton, 0);
}

TEST_F(MsgDialogWindow, WindowIsGoneAfterTheAnswer) {
    Show(QStringLiteral("x"), MsgOK, 48, 0, [](frmMsgDialog& d) { d.CcmdOK->click(); });
    // An object given to deleteLater() lives on until its deferred delete event is handled.
    // Handling those events now keeps a window that is merely waiting for deletion from being
    // found below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_NE(w->objectName(), QStringLiteral("frmMsgDialog"));
}

} // namespace

#include "MsgDialogTest.moc"
