// The entry group wired into a window: spin by arrow keys and bar, the check on leaving the box,
// on Cancel's release and on list clicks, the mode list refilling the step list, the guards, and
// the two-box group.
#include "link/Globals.h"
#include "link/Tables.h"
#include "link/windows/FreqEntryGroup.h"
#include "link/windows/MsgDialog.h"
#include "link/windows/frmMsgDialog.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Message dialogs are answered with OK; their texts are kept.
void Settle() { QTest::qWait(5); }

// A modal dialog blocks the test inside the call that opened it, but its event loop still serves
// timers. This one fires there and presses OK; without it the test would hang at the first
// message.
class Answerer {
public:
    Answerer() {
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            auto* d = qobject_cast<frmMsgDialog*>(QApplication::activeModalWidget());
            // The timer can fire again before the dialog is gone, and the same one must not be
            // answered twice. The QPointer turns null when the dialog is deleted, so a later
            // dialog at the same address still counts as new.
            if (!d || d == answered)
                return;
            answered = d;
            // MsgRequest is shared, so the text is copied before OK lets the program go on and
            // perhaps ask for another message.
            texts.push_back(MsgRequest.Text);
            // The window below comes back to the front, as a window manager brings it.
            QPointer<QWidget> below = d->parentWidget();
            d->CcmdOK->click();
            // Queued, so that it runs after the click has been dealt with; by then the parent may
            // be gone, hence the QPointer.
            QTimer::singleShot(0, [below] {
                if (below)
                    QApplication::setActiveWindow(below);
            });
        });
        timer.start();
    }
    QStringList texts;

private:
    QTimer timer;
    QPointer<frmMsgDialog> answered;
};

// Focus changes and the entry check depend on the active window, so a test may only go on once the
// window really is active.
void Activate(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

class OneBox : public ::testing::Test {
protected:
    // The band tables and shared state come first, because the lists are filled from them. The
    // widgets are children of the window, which deletes them.
    void SetUp() override {
        InitBandData();
        ResetSharedState();
        box = new QLineEdit(&window);
        spin = new QScrollBar(Qt::Vertical, &window);
        step = new EntryComboBox(&window);
        mode = new QComboBox(&window);
        other = new QPushButton(QStringLiteral("OK"), &window);
        cancel = new QPushButton(QStringLiteral("Cancel"), &window);
        box->setGeometry(10, 10, 80, 22);
        spin->setGeometry(95, 10, 16, 22);
        step->setGeometry(120, 10, 60, 22);
        mode->setGeometry(190, 10, 60, 22);
        other->setGeometry(10, 50, 60, 24);
        cancel->setGeometry(80, 50, 60, 24);
        connect(other, [this] { ++okClicks; });
        group = new FreqEntryGroup(&window, {box, spin, step, mode, cancel});
        // The guard is up while the lists are filled, so that nothing done to them can run the
        // check on a half-built window.
        group->ValidationGuard = true;
        FillModeCombo(mode, -1, true);
        FillStepCombo(step, mode, QString(), true);
        group->ValidationGuard = false;
        group->ValidationMessages = true;
        Activate(window);
    }
    void TearDown() override { ResetSharedState(); }
    void connect(QPushButton* button, std::function<void()> f) {
        QObject::connect(button, &QPushButton::clicked, f);
    }
    // The focus is set first: the check on leaving the box needs a box that had the focus to lose.
    void Type(const QString& text) {
        box->setFocus();
        box->setText(text);
    }

    QDialog window;
    QLineEdit* box;
    QScrollBar* spin;
    EntryComboBox* step;
    QComboBox* mode;
    QPushButton* other;
    QPushButton* cancel;
    FreqEntryGroup* group;
    Answerer answers;
    int okClicks = 0;
};

TEST_F(OneBox, ArrowKeysStepThroughTheSpinBarAndItRestsAgain) {
    Type(QStringLiteral("145"));
    // The step is 5 kHz, so 145 becomes 145.0050, written with four decimals. The bar returns to
    // its rest value, which leaves room for the next step in either direction.
    QTest::keyClick(box, Qt::Key_Up);
    EXPECT_EQ(box->text(), QStringLiteral("145.0050"));
    EXPECT_EQ(spin->value(), SpinRestValue);
    QTest::keyClick(box, Qt::Key_Down);
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("144.9950"));
    // Leaving a band at its lower edge takes the band below's default step.
    box->setText(QStringLiteral("137.0000"));
    // 137.0000 less 12.5 kHz is 136.9875; the 5 kHz step of the band above would have given
    // 136.9950.
    QTest::keyClick(box, Qt::Key_Down);
    EXPECT_EQ(box->text(), QStringLiteral("136.9875"));
    box->setText(QString());
    // A bar value below rest means a step up. With an empty box there is nothing to step, and no
    // message appears either.
    spin->setValue(SpinRestValue - 1);
    EXPECT_EQ(box->text(), QString());
    EXPECT_TRUE(answers.texts.isEmpty());
}

TEST_F(OneBox, RefusedSpinLeavesTheBoxAndTheBarAtRest) {
    Type(QStringLiteral("1400"));
    spin->setValue(SpinRestValue - 1);
    // A refused value is not even brought to four decimals, and the bar still has to return to
    // rest.
    EXPECT_EQ(box->text(), QStringLiteral("1400"));
    EXPECT_EQ(spin->value(), SpinRestValue);
    EXPECT_EQ(answers.texts, QStringList{FreqRangeMessage});
    // Lets the queued window activation run, as the check refuses to work while its window is not
    // the active one.
    Settle();
    // The next click is judged by its own direction.
    box->setText(QStringLiteral("145"));
    // One above rest is a step down, 145 less 5 kHz, even though the refused step before it went
    // up.
    spin->setValue(SpinRestValue + 1);
    EXPECT_EQ(box->text(), QStringLiteral("144.9950"));
}

TEST_F(OneBox, ChecksTheBoxOnLeavingItButNotTowardsCancel) {
    // The blanks are trimmed and the text formatted although the frequency is refused, and the
    // focus comes back to the box.
    Type(QStringLiteral(" 830 "));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(answers.texts, QStringList{FreqBlockedMessage});
    Settle();
    EXPECT_TRUE(box->hasFocus());
    EXPECT_EQ(box->text(), QStringLiteral("830.0000"));

    box->setText(QStringLiteral("abc"));
    // The count stays at 1: moving to Cancel must not raise a message about the text being
    // abandoned.
    cancel->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(answers.texts.size(), 1);
    // A left release on Cancel runs the check the focus change skipped.
    QTest::mouseRelease(cancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(answers.texts.size(), 2);
    EXPECT_EQ(answers.texts.last(), FreqRangeMessage);
    Settle();

    // In test mode the same 830 passes, so the number of messages stays at 2.
    TestMode = true;
    box->setText(QStringLiteral("830"));
    other->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(answers.texts.size(), 2);
}

TEST_F(OneBox, AClickThatMovedTheFocusFromABadBoxIsDropped) {
    Type(QStringLiteral("20"));
    // The press moves the focus and so runs the check, whose dialog opens in the middle of the
    // click. The button must then neither report a click nor stay pressed.
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(answers.texts, QStringList{FreqRangeMessage});
    EXPECT_EQ(okClicks, 0);
    EXPECT_FALSE(other->isDown());
    Settle();
    box->setText(QStringLiteral("146"));
    QTest::mouseClick(other, Qt::LeftButton);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(box->text(), QStringLiteral("146.0000"));
}

TEST_F(OneBox, GuardsAndSilentChecks) {
    Type(QStringLiteral("abc"));
    // The guard is looked at before the text, so the call returns false without changing the box.
    group->ValidationGuard = true;
    EXPECT_FALSE(group->ValidateFrequency());
    EXPECT_EQ(box->text(), QStringLiteral("abc")); // not even trimmed
    group->ValidationGuard = false;
    // With messages off the check still judges and returns false; only the dialog is left out.
    group->ValidationMessages = false;
    EXPECT_FALSE(group->ValidateFrequency());
    EXPECT_TRUE(answers.texts.isEmpty());
    group->ValidationMessages = true;
    QDialog elsewhere;
    // With another window in front the check returns false without a message, although messages
    // are on again.
    Activate(elsewhere);
    EXPECT_FALSE(group->ValidateFrequency());
    EXPECT_TRUE(answers.texts.isEmpty());
    elsewhere.hide();
    // Without this the next check would fail because of the inactive window and say nothing about
    // the empty box.
    Activate(window);
    box->setText(QString());
    EXPECT_TRUE(group->ValidateFrequency()); // an empty box is valid
}

TEST_F(OneBox, ModeListRefillsTheStepListAndResnaps) {
    Type(QStringLiteral("145.0125"));
    step->setCurrentIndex(1); // "5"
    mode->setCurrentIndex(2); // WFM
    // setCurrentIndex does not emit activated, which Qt sends for a user's choice only, so the
    // test emits it by hand.
    emit mode->activated(2);
    QStringList items;
    for (int i = 0; i < step->count(); ++i)
        items << step->itemText(i);
    EXPECT_EQ(items, (QStringList{u"Default"_s, u"50"_s, u"100"_s}));
    // "5" is not a WFM step, so the choice moves to the first real step instead of to "Default".
    EXPECT_EQ(step->currentText(), QStringLiteral("50"));
    // 145.0125 lies between 145.0000 and 145.0500 on the 50 kHz grid and goes to the lower one.
    EXPECT_EQ(box->text(), QStringLiteral("145.0000"));
    EXPECT_FALSE(group->ModeClickPending);
    // A step click re-snaps to the new step.
    box->setText(QStringLiteral("95.0700"));
    step->setCurrentIndex(2); // "100"
    emit step->activated(2);
    // Snapping goes down, not to the nearest step: 95.0700 is closer to 95.1000, yet becomes
    // 95.0000.
    EXPECT_EQ(box->text(), QStringLiteral("95.0000"));
}

TEST_F(OneBox, StepListDropDownChecksSilently) {
    // The focus leaves the box before the text is set, so it is opening the list, not leaving the
    // box, that checks 830.
    step->setFocus();
    box->setText(QStringLiteral("830"));
    step->showPopup();
    step->hidePopup();
    EXPECT_TRUE(answers.texts.isEmpty());
    EXPECT_EQ(box->text(), QStringLiteral("830.0000"));
    // The flag has to be up after the silent check, or later errors would go unreported.
    EXPECT_TRUE(group->ValidationMessages);
}

// Two boxes with a bar each share one step list and one mode list. Neither list has a "Default"
// entry, so the step is always a listed one, here 25 kHz.
class TwoBoxes : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        ResetSharedState();
        for (int i = 0; i < 2; ++i) {
            boxes[i] = new QLineEdit(&window);
            spins[i] = new QScrollBar(Qt::Vertical, &window);
        }
        step = new QComboBox(&window);
        mode = new QComboBox(&window);
        cancel = new QPushButton(QStringLiteral("Cancel"), &window);
        pair = new FreqEntryPair(&window, {{boxes[0], boxes[1]}, {spins[0], spins[1]}, step, mode, cancel});
        pair->ValidationGuard = true;
        FillModeCombo(mode, ModeNFM, false);
        FillStepCombo(step, mode, QString(), false);
        SelectStepCombo(step, 25'000);
        pair->ValidationGuard = false;
        Activate(window);
    }
    QDialog window;
    std::array<QLineEdit*, 2> boxes;
    std::array<QScrollBar*, 2> spins;
    QComboBox* step;
    QComboBox* mode;
    QPushButton* cancel;
    FreqEntryPair* pair;
    Answerer answers;
};

TEST_F(TwoBoxes, ChecksEachBoxWithTheListedStep) {
    boxes[0]->setText(QStringLiteral("145.0125"));
    boxes[1]->setText(QStringLiteral("1301"));
    EXPECT_TRUE(pair->ValidateFrequencyField(0));
    // On the 25 kHz grid 145.0125 lies halfway between two steps and goes down to 145.0000.
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("145.0000"));
    EXPECT_FALSE(pair->ValidateBothFields());
    EXPECT_EQ(answers.texts, QStringList{FreqRangeMessage});
    Settle();
    // The first box passes, so the focus goes to the second, the one that was refused.
    EXPECT_TRUE(boxes[1]->hasFocus());
}

TEST_F(TwoBoxes, SpinStepsItsOwnBoxAfterBothPass) {
    boxes[0]->setText(QStringLiteral("145"));
    boxes[1]->setText(QStringLiteral("146"));
    spins[1]->setValue(SpinRestValue - 1);
    // 146 plus 25 kHz. The other box is checked too, which shows only in its four decimals.
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("146.0250"));
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("145.0000"));
    EXPECT_EQ(spins[1]->value(), SpinRestValue);
    Settle();
    boxes[0]->setText(QStringLiteral("x"));
    spins[1]->setValue(SpinRestValue + 1);
    // The bar belongs to the second box, but the bad text in the first one stops the step; one
    // message is shown.
    EXPECT_EQ(boxes[1]->text(), QStringLiteral("146.0250"));
    EXPECT_EQ(answers.texts.size(), 1);
}

TEST_F(TwoBoxes, ModeListRefillsWithoutDefault) {
    boxes[0]->setText(QStringLiteral("88.0250"));
    mode->setCurrentIndex(1); // WFM
    // Without "Default" WFM is at index 1, not 2 as in the one-box group.
    emit mode->activated(1);
    EXPECT_EQ(step->count(), 2);
    EXPECT_EQ(step->currentText(), QStringLiteral("50"));
    EXPECT_EQ(boxes[0]->text(), QStringLiteral("88.0000"));
}

} // namespace
