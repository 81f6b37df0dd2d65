// The memory channel window: its three editing cases, the snapping of what the user changed to
// the step on OK, the mode taken from the band plan, the title and delay, and what Cancel and Esc
// leave.
#include "tests/editors/MemEditBench.h"

#include "editors/memory/MemListFile.h"
#include "editors/memory/frmMemPrefDataDetail.h"
#include "link/windows/FreqEntryGroup.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include <functional>
#include <ostream>
#include <string>

using namespace Qt::StringLiterals;

namespace {

// Opens the channel window in each of its editing modes, works its boxes and buttons, and checks
// what reaches the shared EditPage. The page has to be prepared before Open, which sets the global
// mode, builds the window and activates it so that it fills its boxes. OK stores the channel in
// EditPage and its slot in WrittenChannelNo, where 0 means nothing was written. Refusals are
// collected in messages.
class ChannelWindow : public MemEditBench {
protected:
    // Opens the window for the slot selected in the page window and lets it fill itself.
    void Open(I2 editMode, int selectedSlot, const QString& pageTitle = QStringLiteral("Fire")) {
        // Set before the window is built, since the window takes its editing case from this global
        // and not from an argument.
        ChannelEditMode = editMode;
        window = std::make_unique<frmMemPrefDataDetail>(selectedSlot, pageTitle);
        Activate(*window);
        // The flag drops once the first activation has run, so the boxes are filled when Open
        // returns. A failure here leaves Open only, not the calling test.
        ASSERT_FALSE(window->FirstActivation);
    }
    QStringList Items(QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    }
    std::unique_ptr<frmMemPrefDataDetail> window;
};

TEST_F(ChannelWindow, NewOffersTheFreeSlotsAndWritesTheOneChosen) {
    for (int slot = 1; slot <= 4; ++slot)
        EditPage.Channels[slot] = Ch(150 + slot);
    Open(NewChannel, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Page3     Fire"));
    // Four of the thirty slots are taken, which leaves 26 to offer, the first being 5. The
    // selected slot 1 is occupied and is not offered.
    EXPECT_EQ(window->CcboDataNo->count(), 26);
    EXPECT_EQ(window->CcboDataNo->currentText(), QStringLiteral("5"));
    EXPECT_TRUE(window->CcboDataNo->isEnabled());
    EXPECT_EQ(window->CcboMode->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(window->CcboStep->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(window->CcboDelayOnOff->currentText(), QStringLiteral("On"));
    EXPECT_EQ(window->CvsbSpin->value(), SpinRestValue);
    EXPECT_TRUE(window->CtxtFrequency->hasFocus());

    // Picks a slot other than the one proposed, so the check that slot 5 stays empty shows that
    // the choice is followed.
    window->CcboDataNo->setCurrentIndex(window->CcboDataNo->findText(QStringLiteral("12")));
    window->CtxtFrequency->setText(QStringLiteral("100"));
    window->CtxtFrequencyTitle->setText(QStringLiteral("  Radio 1   "));
    window->CcmdOk->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(WrittenChannelNo, 12);
    const MemoryChannel& ch = EditPage.Channels[12];
    EXPECT_EQ(ch.Freq, 100'000'000.0);
    EXPECT_EQ(ch.Mode, ModeWFM); // "Default": the mode of the band
    EXPECT_EQ(ch.Delay, 1);
    // The blanks typed in front are kept and those at the end are cut.
    EXPECT_EQ(ch.Title, QStringLiteral("  Radio 1"));
    EXPECT_EQ(EditPage.Channels[5].Freq, 0);
    EXPECT_TRUE(messages.isEmpty());
}

// What is typed as a title is what the list file and the record hold: double quotes stay, a
// character their code page lacks shows as the "?" it would be stored as, a pasted line end as a
// blank, and the saved page reads back with the title as typed.
TEST_F(ChannelWindow, ATypedTitleIsWhatTheFilesHold) {
    Open(NewChannel, 1);
    window->CtxtFrequency->setText(QStringLiteral("446.0062"));
    window->CcboStep->setCurrentIndex(window->CcboStep->findText(QStringLiteral("Default")));
    // Typed one character at a time, as a keyboard with these letters would.
    for (const char32_t c : u"\"A\" \u0141\u00f3d\u017a \u20ac\U0001F600!"_s.toUcs4()) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
        QApplication::sendEvent(window->CtxtFrequencyTitle, &press);
    }
    const QString shown = u"\"A\" ?\u00f3d? \u20ac?!"_s;
    EXPECT_EQ(window->CtxtFrequencyTitle->text(), shown);
    EXPECT_EQ(window->CtxtFrequencyTitle->cursorPosition(), shown.size());
    window->CtxtFrequencyTitle->clear();
    window->CtxtFrequencyTitle->insert(u"two\r\nlines"_s); // as pasted
    EXPECT_EQ(window->CtxtFrequencyTitle->text(), u"two  lines"_s);
    window->CtxtFrequencyTitle->setText(shown);
    window->CcmdOk->click();
    ASSERT_EQ(WrittenChannelNo, 1);
    EXPECT_EQ(EditPage.Channels[1].Title, shown);
    MemoryBank bank = DefaultBank();
    bank[1] = EditPage;
    MemoryBank read;
    ASSERT_EQ(ParseMemFile(FormatMemFile(bank), read).Status, MemFileRead::Ok);
    EXPECT_TRUE(SameBank(read, bank));
}

TEST_F(ChannelWindow, EditOfAnEmptySlotShowsOnlyThatSlot) {
    Open(EditEmpty, 7);
    EXPECT_EQ(Items(window->CcboDataNo), QStringList{u"7"_s});
    EXPECT_FALSE(window->CcboDataNo->isEnabled());
    EXPECT_EQ(window->CtxtFrequency->text(), QString());
    EXPECT_EQ(window->CcboMode->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(window->CcboStep->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(Items(window->CcboDelayOnOff), (QStringList{u"On"_s, u"Off"_s}));
    EXPECT_EQ(window->CcboDelayOnOff->currentText(), QStringLiteral("On"));
    // OK with the box still empty is refused.
    window->CcmdOk->click();
    EXPECT_EQ(messages, QStringList{FreqRangeMessage});
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(WrittenChannelNo, 0);
}

TEST_F(ChannelWindow, EditOfAProgrammedChannelShowsItAndOkKeepsWhatWasNotTouched) {
    EditPage.Channels[4] = Ch(145.0125, ModeAM, 0, "Repeater");
    Open(EditProgrammed, 4);
    EXPECT_EQ(window->CtxtFrequency->text(), QStringLiteral("145.0125"));
    EXPECT_EQ(window->CcboMode->currentText(), QStringLiteral("AM"));
    EXPECT_EQ(window->CcboStep->currentText(), QStringLiteral("Default"));
    EXPECT_EQ(window->CtxtFrequencyTitle->text(), QStringLiteral("Repeater"));
    EXPECT_EQ(window->CcboDelayOnOff->currentText(), QStringLiteral("Off"));
    window->CtxtFrequencyTitle->setText(QStringLiteral("Repeater 2"));
    window->CcmdOk->click();
    EXPECT_EQ(WrittenChannelNo, 4);
    // Off the 5 kHz raster of the band's "Default" step, and still where it was.
    EXPECT_EQ(EditPage.Channels[4].Freq, 145'012'500.0);
    EXPECT_EQ(EditPage.Channels[4].Mode, ModeAM);
    EXPECT_EQ(EditPage.Channels[4].Delay, 0);
    EXPECT_EQ(EditPage.Channels[4].Title, QStringLiteral("Repeater 2"));
}

// What the user does before OK on a channel at 145.0125 MHz (band 137-148 MHz, default step
// 5 kHz): passing through the box or looking at the step list keeps it; typing it or picking a
// step snaps it as every typed frequency is snapped.
struct UntouchedCase {
    const char* name;
    std::function<void(frmMemPrefDataDetail&)> act;
    double storedHz;
};
void PrintTo(const UntouchedCase& c, std::ostream* os) { *os << c.name; }

class ChannelWindowOk : public ChannelWindow,
                        public ::testing::WithParamInterface<UntouchedCase> {};

TEST_P(ChannelWindowOk, SnapsOnlyWhatTheUserChanged) {
    EditPage.Channels[6] = Ch(145.0125);
    Open(EditProgrammed, 6);
    GetParam().act(*window);
    Settle();
    EXPECT_TRUE(window->isVisible());
    window->CcmdOk->click();
    EXPECT_EQ(WrittenChannelNo, 6);
    EXPECT_EQ(EditPage.Channels[6].Freq, GetParam().storedHz);
    EXPECT_TRUE(messages.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Actions, ChannelWindowOk,
    ::testing::Values(
        UntouchedCase{"Nothing", [](frmMemPrefDataDetail&) {}, 145'012'500.0},
        UntouchedCase{"LeaveTheBox",
                      [](frmMemPrefDataDetail& w) {
                          QTest::keyClick(w.CtxtFrequency, Qt::Key_Tab);
                          EXPECT_FALSE(w.CtxtFrequency->hasFocus());
                          EXPECT_EQ(w.CtxtFrequency->text(), QStringLiteral("145.0125"));
                      },
                      145'012'500.0},
        UntouchedCase{"DropTheStepList",
                      [](frmMemPrefDataDetail& w) {
                          w.CcboStep->DropDown();
                          EXPECT_EQ(w.CtxtFrequency->text(), QStringLiteral("145.0125"));
                      },
                      145'012'500.0},
        UntouchedCase{"TypeTheSameFrequency",
                      [](frmMemPrefDataDetail& w) {
                          w.CtxtFrequency->selectAll();
                          QTest::keyClicks(w.CtxtFrequency, QStringLiteral("145.0125"));
                      },
                      145'010'000.0},
        UntouchedCase{"PickTheStepShown",
                      [](frmMemPrefDataDetail& w) {
                          const int five = w.CcboStep->findText(QStringLiteral("5"));
                          w.CcboStep->setCurrentIndex(five);
                          emit w.CcboStep->activated(five);
                          EXPECT_EQ(w.CtxtFrequency->text(), QStringLiteral("145.0100"));
                      },
                      145'010'000.0},
        UntouchedCase{"SpinUp",
                      [](frmMemPrefDataDetail& w) { QTest::keyClick(w.CtxtFrequency, Qt::Key_Up); },
                      145'015'000.0}),
    [](const ::testing::TestParamInfo<UntouchedCase>& p) { return std::string(p.param.name); });

TEST_F(ChannelWindow, AChosenStepSnapsBeforeStoring) {
    EditPage.Channels[1] = Ch(145.0137);
    Open(EditProgrammed, 1);
    window->CcboStep->setCurrentIndex(window->CcboStep->findText(QStringLiteral("12.5")));
    // Changing the index from code does not make a combo box emit activated, which is kept for a
    // user's choice, so the signal is sent by hand.
    emit window->CcboStep->activated(window->CcboStep->currentIndex());
    EXPECT_EQ(window->CtxtFrequency->text(), QStringLiteral("145.0125"));
    window->CtxtFrequencyTitle->setText(QStringLiteral("                    "));
    window->CcmdOk->click();
    // The chosen 12.5 kHz step holds on OK too. The band's default step would have moved the value
    // to 145.010, as in the test above.
    EXPECT_EQ(EditPage.Channels[1].Freq, 145'012'500.0);
    EXPECT_EQ(EditPage.Channels[1].Title, QString()); // blanks, held without their fill
}

TEST_F(ChannelWindow, RefusesBadAndBlockedFrequencies) {
    Open(NewChannel, 1);
    window->CtxtFrequency->setText(QStringLiteral("830"));
    window->CcmdOk->click();
    EXPECT_EQ(messages, QStringList{FreqBlockedMessage});
    // The refused text stays in the box, rewritten with four decimals.
    EXPECT_EQ(window->CtxtFrequency->text(), QStringLiteral("830.0000"));
    EXPECT_EQ(WrittenChannelNo, 0);
    Settle();
    // With this global set, the same frequency passes the blocked check and goes to slot 1, the
    // first free one.
    TestMode = true;
    window->CcmdOk->click();
    EXPECT_EQ(WrittenChannelNo, 1);
    EXPECT_EQ(EditPage.Channels[1].Freq, 830'000'000.0);
}

TEST_F(ChannelWindow, EscClosesWithoutAnyCheck) {
    EditPage.Channels[2] = Ch(150);
    Open(EditProgrammed, 2);
    // Far above the range, so any check on the way out would add a message.
    window->CtxtFrequency->setText(QStringLiteral("99999"));
    QTest::keyClick(window->CtxtFrequency, Qt::Key_Escape);
    Settle();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_EQ(WrittenChannelNo, 0);
    EXPECT_EQ(EditPage.Channels[2].Freq, 150'000'000.0);
}

TEST_F(ChannelWindow, CancelChecksAtItsReleaseOnlyAfterAPress) {
    Open(NewChannel, 1);
    window->CtxtFrequency->setText(QStringLiteral("20"));
    // A release with no press before it must do nothing, even with 20 MHz in the box, which is
    // below the range.
    QTest::mouseRelease(window->CcmdCancel, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_TRUE(messages.isEmpty());
    // The full click does run the check and reports the range, yet Cancel writes nothing to the
    // page.
    QTest::mouseClick(window->CcmdCancel, Qt::LeftButton);
    EXPECT_EQ(messages, QStringList{FreqRangeMessage});
    Settle();
    EXPECT_EQ(WrittenChannelNo, 0);
    EXPECT_EQ(EditPage.Channels[1].Freq, 0);
}

} // namespace
