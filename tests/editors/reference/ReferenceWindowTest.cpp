// The reference window: row texts, which rows may be chosen, filling a page's empty channels,
// the scroll bars, and choosing rows with the mouse and the keyboard.
#include "tests/editors/SkipDialogs.h"

#include "editors/EditorState.h"
#include "editors/reference/RefTable.h"
#include "editors/reference/ReferenceRules.h"
#include "editors/reference/frmReference.h"
#include "link/Globals.h"
#include "link/Tables.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Checks the reference window on two levels. The plain rules for row texts, choice, page filling
// and key scrolling are called directly, while the window tests build a frmReference over the
// shared record table and drive its widgets. Record turns a frequency in MHz into an entry, and
// SetTable puts entries into the globals the window shows, so it has to run before the window is
// constructed. Rows chosen in the window are marked in that same table and reach the MemoryPage
// given to the window when OK is clicked.
RefRecord Record(double mhz, const QString& callsign = {}) {
    RefRecord r;
    r.Frequency = mhz * 1e6;
    r.callsign = callsign;
    return r;
}

// Records count from 1, so a blank record takes index 0 and RefCount leaves it out: four records
// give a table of five and a count of 4. Row 0 of an unscrolled window is therefore RefTable[1].
void SetTable(const std::vector<RefRecord>& records) {
    RefTable.assign(1, RefRecord{});
    RefTable.insert(RefTable.end(), records.begin(), records.end());
    RefCount = static_cast<long>(records.size());
    RefFileName = QStringLiteral("/somewhere/Reference/town.dbf");
}

class ReferenceTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitBandData();
        editors::ResetSharedState();
    }
    // The record table and its marks are globals that outlive a test's window, so the shared state
    // is reset after a test as well as before it.
    void TearDown() override { editors::ResetSharedState(); }
};

// Columns are cut or padded to a fixed width, so a long value must not push its neighbours. The
// nine-character scanner name loses its X and is followed by three blanks, which keeps the bank at
// position 11. The frequency is right-aligned in nine characters with four decimals, and the
// ampersand stays single in the text.
TEST_F(ReferenceTest, RowTextsPlaceEachColumnAtItsCharacterPosition) {
    RefRecord r = Record(162.55, QStringLiteral("KEC61 & a long one"));
    r.scanner = QStringLiteral("PRO-2006X");
    r.bank = QStringLiteral("3");
    r.channel = QStringLiteral("112");
    r.mode = QStringLiteral("F");
    r.xmit_long = QStringLiteral("1225055");
    r.radio_serv = QStringLiteral("PW");
    r.notes = QStringLiteral("end");
    const QString a = RefRowText1(r);
    const QString b = RefRowText2(r);
    ASSERT_EQ(a.size(), 223);
    ASSERT_EQ(b.size(), 82);
    EXPECT_EQ(a.mid(0, 11), QStringLiteral("PRO-2006   "));
    EXPECT_EQ(a.mid(11, 2), QStringLiteral("3 "));
    EXPECT_EQ(a.mid(17, 3), QStringLiteral("112"));
    EXPECT_EQ(a.mid(23, 9), QStringLiteral(" 162.5500"));
    EXPECT_EQ(a.mid(34, 12), QStringLiteral("KEC61 & a   "));
    EXPECT_EQ(a.mid(54, 1), QStringLiteral("F"));
    EXPECT_EQ(a.mid(214, 8), QStringLiteral("1225055 "));
    EXPECT_EQ(b.mid(3, 2), QStringLiteral("PW"));
    EXPECT_EQ(b.mid(40, 3), QStringLiteral("end"));
}

// The limits 25 and 1300 MHz are themselves allowed. The two refused neighbours, 24.995 and
// 1300.0125, lie on the 5 kHz and 12.5 kHz rasters, so only the range can refuse them. 150.0125 is
// a multiple of 12.5 kHz but not of 5 kHz and passes, while 162.553 is a multiple of neither. Test
// mode lifts the block at 835 MHz.
TEST_F(ReferenceTest, ChoiceNeedsRangeReceivabilityAndARaster) {
    struct Case {
        double mhz;
        bool testMode;
        RefRefusal expected;
    } cases[] = {
        {24.995, false, RefRefusal::OutOfRange},   {1300.0125, false, RefRefusal::OutOfRange},
        {835.0, false, RefRefusal::Blocked},       {835.0, true, RefRefusal::None},
        {162.553, false, RefRefusal::OffRaster},   {162.55, false, RefRefusal::None},
        {146.52, false, RefRefusal::None},         {150.0125, false, RefRefusal::None},
        {1300.0, false, RefRefusal::None},         {25.0, false, RefRefusal::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mhz);
        TestMode = c.testMode;
        EXPECT_EQ(CheckRefChoice(c.mhz * 1e6), c.expected);
    }
    EXPECT_EQ(RefRefusalMessage(RefRefusal::OffRaster), QStringLiteral("This frequency can't be received."));
}

TEST_F(ReferenceTest, ChosenRowsFillTheEmptyChannelsInOrder) {
    // Index 0 is the unused slot, so the rows pushed below are 1 to 4. Row 2 stays unmarked to
    // show that it takes up no channel.
    std::vector<RefRecord> rows(1);
    rows.push_back(Record(600.05, QStringLiteral("WFM ON RASTER")));
    rows.push_back(Record(155.0, QStringLiteral("not chosen")));
    rows.push_back(Record(600.025, QStringLiteral("WFM OFF RASTER")));
    rows.push_back(Record(20.0, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ")));
    // A mark is -1 and an unmarked row is 0.
    for (int i : {1, 3, 4})
        rows[static_cast<std::size_t>(i)].Selected = -1;
    MemoryPage page;
    // A channel counts as empty when its frequency is 0, so a dummy 100 MHz occupies the page
    // before channels 2, 5 and 30 are cleared again.
    for (int ch = 1; ch <= ChannelsPerPage; ++ch)
        page.Channels[static_cast<std::size_t>(ch)].Freq = 1e8;
    for (int ch : {2, 5, 30})
        page.Channels[static_cast<std::size_t>(ch)] = MemoryChannel{};

    MemoryPage tooSmall = page;
    // Occupying channel 30 leaves two empty channels for three chosen rows. The fill must count
    // before it writes: channel 2 is still 0 afterwards, so a refused page is not left half
    // filled.
    tooSmall.Channels[30].Freq = 1e8;
    EXPECT_EQ(FillPageFromReference(rows, 4, tooSmall), RefFillResult::Insufficient);
    EXPECT_EQ(tooSmall.Channels[2].Freq, 0);

    ASSERT_EQ(FillPageFromReference(rows, 4, page), RefFillResult::Filled);
    // Rows 1, 3 and 4 go to channels 2, 5 and 30 in that order. 600.05 MHz is a multiple of 50 kHz
    // and gets WFM; 600.025 MHz is not and falls back to NFM. The 20 MHz row is taken as well,
    // because filling does not repeat the range check made when a row is chosen. Titles are cut to
    // 20 characters.
    const MemoryChannel& a = page.Channels[2];
    const MemoryChannel& b = page.Channels[5];
    const MemoryChannel& c = page.Channels[30];
    EXPECT_EQ(a.Freq, 600050000.0);
    EXPECT_EQ(a.Mode, ModeWFM);
    EXPECT_EQ(a.Delay, 1);
    EXPECT_EQ(a.Title, QStringLiteral("WFM ON RASTER"));
    EXPECT_EQ(b.Freq, 600025000.0);
    EXPECT_EQ(b.Mode, ModeNFM);
    EXPECT_EQ(c.Mode, ModeNFM); // outside the band plan
    EXPECT_EQ(c.Title, QStringLiteral("ABCDEFGHIJKLMNOPQRST"));

    // The page is full by now, yet the result is NoneChosen and not Insufficient, because nothing
    // asks for a channel.
    rows[1].Selected = rows[3].Selected = rows[4].Selected = 0;
    EXPECT_EQ(FillPageFromReference(rows, 4, page), RefFillResult::NoneChosen);
}

// A step that would pass an end stops there instead: 253 + 2 gives 254, and 1 - 2 gives 0.
TEST_F(ReferenceTest, HorizontalScrollStepsTwoCharactersWithinItsRange) {
    EXPECT_EQ(RefHScrollMax(RefBaseWidth), 254);
    struct Case {
        int value;
        bool right;
        int expected;
    } cases[] = {{0, true, 2}, {253, true, 254}, {254, true, 254}, {1, false, 0}, {0, false, 0}, {10, false, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(RefHScrollByKey(c.value, 254, c.right), c.expected);
    }
}

// Ten rows fit, so the bar appears from the eleventh record and its maximum is the number of
// records that do not fit: 11 - 10 = 1 and 25 - 10 = 15. With no records OK is disabled.
TEST_F(ReferenceTest, VerticalBarAndRowsFollowTheRecordCount) {
    struct Case {
        int records;
        bool bar;
        int max;
    } cases[] = {{0, false, 0}, {3, false, 0}, {10, false, 0}, {11, true, 1}, {25, true, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        std::vector<RefRecord> records;
        for (int i = 0; i < c.records; ++i)
            records.push_back(Record(150.0 + i * 0.0125));
        SetTable(records);
        MemoryPage page;
        frmReference w(page);
        // The window is not shown here, and children of an unshown window are not visible in Qt,
        // so the test asks isHidden, which tells whether the widget itself was hidden.
        EXPECT_EQ(!w.CvsbBase->isHidden(), c.bar);
        if (c.bar) {
            EXPECT_EQ(w.CvsbBase->maximum(), c.max);
        }
        for (int i = 0; i < RefVisibleRows; ++i)
            EXPECT_EQ(!w.CsscNo[static_cast<std::size_t>(i)]->isHidden(), i < c.records);
        EXPECT_EQ(w.CcmdOk->isEnabled(), c.records > 0);
        EXPECT_EQ(w.ChsbBase->maximum(), 254);
    }
}

TEST_F(ReferenceTest, ScrolledRowsShowTheirRecordsAndAmpersandsOnce) {
    std::vector<RefRecord> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(Record(150.0 + i * 0.0125, QStringLiteral("C%1").arg(i + 1)));
    records[11].callsign = QStringLiteral("A&B");
    SetTable(records);
    MemoryPage page;
    frmReference w(page);
    // A bar value of 2 puts record 3 in row 0 and record 12 in row 9. Record 3 is 150 + 2 × 0.0125
    // = 150.0250 MHz, and the blank padding it on the left is a no-break space in the label.
    w.CvsbBase->setValue(2);
    EXPECT_EQ(w.CsscNo[9]->text(), QStringLiteral("12"));
    EXPECT_EQ(w.ClblFrequency[9]->text().mid(34, 3), QStringLiteral("A&B"));
    EXPECT_EQ(w.ClblFrequency[0]->text().mid(23, 9), QStringLiteral("\u00a0150.0250"));
    // The horizontal bar counts characters and the picture moves 7 pixels for one, so 5 gives -35.
    w.ChsbBase->setValue(5);
    EXPECT_EQ(w.CpicScroll->x(), -35);
}

// Mouse and keyboard choice on a shown window; refused rows give their message and stay.
TEST_F(ReferenceTest, RowsAreChosenByMouseAndByKeyOnlyOnceTheMouseWasUsed) {
    // The second record, 162.553 MHz, is off the rasters and serves as the refused row.
    SetTable({Record(150.0), Record(162.553), Record(155.0), Record(156.0)});
    MemoryPage page;
    // Leaves channels 29 and 30 free.
    for (int ch = 1; ch <= 28; ++ch)
        page.Channels[static_cast<std::size_t>(ch)].Freq = 1e8;
    DialogAnswerer answers;
    frmReference w(page);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));

    // QAbstractButton::click() emits clicked without a mouse event, as a key press would. It has
    // no effect until a real mouse click has been seen; after that, the same call toggles the
    // mark.
    w.CsscNo[0]->click(); // a keyboard-style click before any mouse use
    EXPECT_EQ(RefTable[1].Selected, 0);
    QTest::mouseClick(w.CsscNo[0], Qt::LeftButton);
    EXPECT_EQ(RefTable[1].Selected, -1);
    EXPECT_EQ(w.ClblFrequency[0]->palette().color(QPalette::Window), w.palette().color(QPalette::Highlight));
    w.CsscNo[0]->click();
    EXPECT_EQ(RefTable[1].Selected, 0);

    // The second label of a row chooses too; row 2 is record 3. The right button on row 3 changes
    // nothing.
    QTest::mouseClick(w.ClblFrequency2[2], Qt::LeftButton);
    EXPECT_EQ(RefTable[3].Selected, -1);
    QTest::mouseClick(w.ClblFrequency[3], Qt::RightButton);
    EXPECT_EQ(RefTable[4].Selected, 0);

    // The refusal opens a message that may hold up the click until it is answered, so the click is
    // queued and qWait runs the event loop in which both happen.
    QTimer::singleShot(0, [&] { QTest::mouseClick(w.ClblFrequency[1], Qt::LeftButton); });
    QTest::qWait(50);
    EXPECT_EQ(RefTable[2].Selected, 0);
    ASSERT_EQ(answers.texts.size(), 1u);
    EXPECT_EQ(answers.texts[0], QStringLiteral("This frequency can't be received."));

    // Three chosen for two empty channels.
    QTest::mouseClick(w.CsscNo[0], Qt::LeftButton);
    QTest::mouseClick(w.CsscNo[3], Qt::LeftButton);
    QTimer::singleShot(0, [&] { w.CcmdOk->click(); });
    QTest::qWait(50);
    ASSERT_EQ(answers.texts.size(), 2u);
    EXPECT_EQ(answers.texts[1], QStringLiteral("Insufficient memory."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(page.Channels[29].Freq, 0);

    // Taking back record 4 leaves records 1 and 3 for the two free channels. A plain click() is
    // enough because the mouse has been used, and with no message expected OK can be clicked
    // directly.
    w.CsscNo[3]->click();
    w.CcmdOk->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(page.Channels[29].Freq, 150e6);
    EXPECT_EQ(page.Channels[30].Freq, 155e6);
}

// Tab from the last button and Shift+Tab from the first one go round through the number buttons
// that are shown: with three records, forwards to CsscNo0 and backwards to CsscNo2. Without
// records the focus stays among the command buttons.
TEST_F(ReferenceTest, TabSinksWrapTheFocusAndFunctionKeysScroll) {
    struct Case {
        int records;
        int from; // 0 Help forwards, 1 OK backwards
        const char* expected;
    } cases[] = {{0, 0, "Cancel"}, {3, 0, "CsscNo0"}, {0, 1, "Help"}, {3, 1, "CsscNo2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.records << " " << c.from);
        std::vector<RefRecord> records;
        for (int i = 0; i < c.records; ++i)
            records.push_back(Record(150.0 + i * 0.0125));
        SetTable(records);
        MemoryPage page;
        frmReference w(page);
        w.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        // Keyboard focus belongs to the active window, so the window is activated before setFocus
        // and before the focus widget is read.
        QApplication::setActiveWindow(&w);
        (c.from == 0 ? w.CcmdHelp : w.CcmdOk)->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, c.from == 0 ? Qt::NoModifier : Qt::ShiftModifier);
        QWidget* now = QApplication::focusWidget();
        ASSERT_NE(now, nullptr);
        const QString name = now == w.CcmdCancel ? QStringLiteral("Cancel")
                             : now == w.CcmdHelp ? QStringLiteral("Help")
                                                 : now->objectName();
        EXPECT_EQ(name, QLatin1String(c.expected));
        if (c.records > 0) {
            // Two F8 steps of two characters give 4, and one F7 goes back to 2.
            QTest::keyClick(&w, Qt::Key_F8);
            QTest::keyClick(&w, Qt::Key_F8);
            EXPECT_EQ(w.ChsbBase->value(), 4);
            QTest::keyClick(&w, Qt::Key_F7);
            EXPECT_EQ(w.ChsbBase->value(), 2);
        }
    }
}

} // namespace
