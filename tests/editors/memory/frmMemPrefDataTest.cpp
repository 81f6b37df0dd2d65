// The memory page data window: the copy it edits and what OK and Cancel do with it, New on a full
// or nearly full page with the real channel window, Edit and Delete, the heading sorts and the
// drag-move in the list.
#include "tests/editors/MemEditBench.h"
#include "tests/support/PrintToFile.h"

#include "editors/memory/frmMemPrefData.h"
#include "editors/memory/frmMemPrefDataDetail.h"
#include "editors/printing/PrinterDevice.h"
#include "editors/printing/frmPrinting.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

// Checks the memory page data window by opening it on page 3 of a small hand-filled bank. The
// window works on a copy, EditPage, so a test reads EditPage to see an edit at once and
// WorkMemPages[3] to see what OK stored or Cancel left alone. The channel window is reached
// through the replaceable function MemChannelWindow(): StandIn puts a recorder there, and the
// tests that skip it answer the real dialog through WhenModal. List rows count from 0 and slots
// from 1, so row r shows slot r + 1.
class PageWindow : public MemEditBench {
protected:
    // Slot 3 stays empty between programmed ones, so New, Edit, sorting and dragging all meet a
    // gap. Modes and delays differ so that a sort has something to order.
    void SetUp() override {
        MemEditBench::SetUp();
        MemoryPage& page = WorkMemPages[3];
        page.Title = QStringLiteral("Marine");
        page.Channels[1] = Ch(156.8, ModeNFM, 1, "Ch16");
        page.Channels[2] = Ch(121.5, ModeAM, 0, "Guard");
        page.Channels[4] = Ch(100.1, ModeWFM, 0, "Music");
        page.Channels[5] = Ch(156.3, ModeNFM, 1, "Ch06");
        // Copied only after the page is filled; the tests compare slots with it to show that
        // nothing moved or that a move was undone.
        before = page;
    }
    // The replacement function captures this fixture and lives outside it, so it has to go before
    // the fixture does; a later test would otherwise call into a destroyed object.
    void TearDown() override {
        MemChannelWindow() = nullptr;
        MemEditBench::TearDown();
    }
    // Can be called again within one test. The new window is built before the assignment destroys
    // the previous one, and it starts from whatever WorkMemPages holds by then.
    void Open() {
        window = std::make_unique<frmMemPrefData>();
        Activate(*window);
    }
    // The channel window replaced by one that records how it was asked and writes a slot.
    void StandIn(int writes, double mhz = 150) {
        // The edit mode is read from the global at the moment of the call, which is how the page
        // window passes it. The slot written is the one given to StandIn, whatever slot the caller
        // asked for.
        MemChannelWindow() = [this, writes, mhz](int slot, const QString& title, QWidget*) {
            asked.push_back({ChannelEditMode, slot, title});
            WrittenChannelNo = 0;
            // With writes at 0 it acts as a cancelled channel window: EditPage is untouched and
            // WrittenChannelNo stays 0.
            if (writes) {
                EditPage.Channels[writes] = Ch(mhz);
                WrittenChannelNo = static_cast<I2>(writes);
            }
        };
    }
    // Channels hold hertz and the tests read in MHz: 156'800'000 gives 156.8, and an empty slot
    // gives 0.
    double Slot(const MemoryPage& page, int slot) { return page.Channels[slot].Freq / 1'000'000.0; }
    QPoint RowCentre(int row) {
        return window->ClstMemoryChannel->visualItemRect(window->ClstMemoryChannel->item(row)).center();
    }
    // Sends the event straight to the viewport, so a point outside it still arrives there, as it
    // does while a real press holds the mouse. For a release, held must be NoButton, because Qt
    // reports the buttons still down after the event.
    void Mouse(QEvent::Type type, const QPoint& at, Qt::MouseButtons held) {
        QWidget* viewport = window->ClstMemoryChannel->viewport();
        QMouseEvent e(type, at, viewport->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(viewport, &e);
    }
    // One move event jumps from the first row to the target; the rows between get no event of
    // their own.
    void Drag(int fromRow, const QPoint& to) {
        Mouse(QEvent::MouseButtonPress, RowCentre(fromRow), Qt::LeftButton);
        Mouse(QEvent::MouseMove, to, Qt::LeftButton);
        Mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }

    struct Asked {
        I2 mode;
        int slot;
        QString title;
    };
    // One entry for each call, in call order, so asked.size() also tells whether the channel
    // window was opened at all.
    std::vector<Asked> asked;
    MemoryPage before;
    std::unique_ptr<frmMemPrefData> window;
};

TEST_F(PageWindow, ShowsTheCopyOfThePage) {
    Open();
    EXPECT_EQ(window->ClblPageNo->text(), QStringLiteral("Page3"));
    EXPECT_EQ(window->CtxtPageTitle->text(), QStringLiteral("Marine"));
    ASSERT_EQ(window->ClstMemoryChannel->count(), 30);
    // A programmed row shows the slot number in three places, then the frequency with four
    // decimals, mode, title and delay. An empty slot shows its number alone.
    EXPECT_EQ(window->ClstMemoryChannel->item(0)->text(),
              QStringLiteral("  1    156.8000    NFM   Ch16                  On "));
    EXPECT_EQ(window->ClstMemoryChannel->item(2)->text(), QStringLiteral("  3"));
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 0);
}

// The first round makes each kind of edit and cancels, the second repeats New and a title change
// with OK, and the third stores an emptied title.
TEST_F(PageWindow, OkWritesThePageBackAndCancelDropsEveryEdit) {
    StandIn(3);
    Open();
    window->CcmdNew->click();
    window->ClstMemoryChannel->setCurrentRow(1);
    window->CcmdDelete->click();
    window->CcmdSort[0]->click();
    Drag(0, RowCentre(2));
    window->CtxtPageTitle->setText(QStringLiteral("Changed"));
    window->CcmdCancel->click();
    EXPECT_EQ(window->result(), QDialog::Rejected);
    // Slot 3 matters most here: New had put 150 MHz into the copy, and it must still read 0 in the
    // bank.
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        EXPECT_EQ(WorkMemPages[3].Channels[slot].Freq, before.Channels[slot].Freq) << slot;
    EXPECT_EQ(WorkMemPages[3].Title, QStringLiteral("Marine"));

    Open();
    window->CcmdNew->click();
    window->CtxtPageTitle->setText(QStringLiteral("  Harbour  "));
    window->CcmdEnd->click();
    EXPECT_EQ(window->result(), QDialog::Accepted);
    EXPECT_EQ(Slot(WorkMemPages[3], 3), 150);
    // Trailing blanks are dropped on storing, leading ones are part of the title.
    EXPECT_EQ(WorkMemPages[3].Title, QStringLiteral("  Harbour"));
    // Slot 3 of the neighbouring page is still empty, so OK wrote only to the page that was
    // opened.
    EXPECT_EQ(Slot(WorkMemPages[2], 3), 0);

    Open();
    window->CtxtPageTitle->clear();
    window->CcmdEnd->click();
    EXPECT_EQ(WorkMemPages[3].Title, QString()); // twenty blanks once stored
}

TEST_F(PageWindow, NewOnAFullPageRefusesWithoutTheChannelWindow) {
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        WorkMemPages[3].Channels[slot] = Ch(140 + slot);
    // Installed just to record: if New opened the channel window in spite of the full page, asked
    // would not be empty.
    StandIn(0);
    Open();
    EXPECT_TRUE(window->IsFullPage());
    window->CcmdNew->click();
    EXPECT_EQ(messages, QStringList{u"All memories of this page are already programmed."_s});
    EXPECT_TRUE(asked.empty());
}

TEST_F(PageWindow, NewWithTheLastFreeSlotSelectsItAndScrollsItIntoView) {
    for (int slot = 1; slot <= ChannelsPerPage; ++slot)
        if (slot != 25)
            WorkMemPages[3].Channels[slot] = Ch(140 + slot);
    WorkMemPages[3].Channels[25] = MemoryChannel{};
    Open();
    QStringList offered;
    // Set up before the click, because click() returns only after the modal channel window has
    // closed.
    WhenModal<frmMemPrefDataDetail>([&offered](frmMemPrefDataDetail& d) {
        for (int i = 0; i < d.CcboDataNo->count(); ++i)
            offered << d.CcboDataNo->itemText(i);
        d.CtxtFrequency->setText(QStringLiteral("162.55"));
        d.CcmdOk->click();
    });
    window->CcmdNew->click();
    // All other slots are programmed, so 25 is the only choice and OK writes there without one
    // being picked.
    EXPECT_EQ(offered, QStringList{u"25"_s});
    EXPECT_EQ(WrittenChannelNo, 25);
    EXPECT_EQ(Slot(EditPage, 25), 162.55);
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 24);
    const int top = window->TopRow();
    // Ten rows are in view, so row 24 shows for a top row from 15 to 24. A list still at its start
    // would show rows 0 to 9 and fail.
    EXPECT_TRUE(top <= 24 && 24 < top + 10) << top;
    EXPECT_EQ(Slot(WorkMemPages[3], 25), 0); // not before OK
}

TEST_F(PageWindow, NewCancelledKeepsTopRowAndSelection) {
    StandIn(0);
    Open();
    window->SetTopRow(5);
    // Row 8 lies within the ten rows from 5 to 14, so selecting it does not scroll the list away
    // from top row 5.
    window->ClstMemoryChannel->setCurrentRow(8);
    window->CcmdNew->click();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].mode, NewChannel);
    EXPECT_EQ(window->TopRow(), 5);
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 8);
}

// Row 1 holds a programmed slot and row 2 the empty one, so the button and the double click must
// report different modes. The title handed over is the text now in the box, not the stored
// "Marine".
TEST_F(PageWindow, EditTellsProgrammedFromEmptyAndDeleteClearsOneSlot) {
    StandIn(0);
    Open();
    window->CtxtPageTitle->setText(QStringLiteral("Typed"));
    window->ClstMemoryChannel->setCurrentRow(1);
    window->CcmdEdit->click();
    window->ClstMemoryChannel->setCurrentRow(2);
    QTest::mouseDClick(window->ClstMemoryChannel->viewport(), Qt::LeftButton, {}, RowCentre(2));
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].mode, EditProgrammed);
    EXPECT_EQ(asked[0].slot, 2);
    EXPECT_EQ(asked[0].title, QStringLiteral("Typed"));
    EXPECT_EQ(asked[1].mode, EditEmpty);
    EXPECT_EQ(asked[1].slot, 3);
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 2);

    window->ClstMemoryChannel->setCurrentRow(1);
    window->CcmdDelete->click();
    EXPECT_EQ(Slot(EditPage, 2), 0);
    EXPECT_EQ(Slot(EditPage, 4), 100.1); // the others do not move
    EXPECT_EQ(window->ClstMemoryChannel->item(1)->text(), QStringLiteral("  2"));
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 1);
}

TEST_F(PageWindow, HeadingClicksSortTheCopy) {
    Open();
    window->CcmdSort[1]->click();
    // A second click on the same heading turns the direction round. The four programmed channels
    // fill slots 1 to 4 and the empty slots stay behind them in this direction too.
    window->CcmdSort[1]->click();
    EXPECT_EQ(EditPage.Channels[1].Mode, ModeWFM);
    EXPECT_EQ(EditPage.Channels[2].Mode, ModeNFM);
    EXPECT_EQ(EditPage.Channels[3].Mode, ModeNFM);
    EXPECT_EQ(EditPage.Channels[4].Mode, ModeAM);
    EXPECT_EQ(EditPage.Channels[5].Freq, 0);
    window->CcmdSort[3]->click(); // another heading: first direction, "On" first
    EXPECT_EQ(EditPage.Channels[1].Delay, 1);
    EXPECT_EQ(EditPage.Channels[2].Delay, 1);
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 0);
}

TEST_F(PageWindow, DraggingMovesASlotAndKeepsItSelected) {
    Open();
    Drag(1, RowCentre(4)); // slot 2 onto row 5
    EXPECT_EQ(Slot(EditPage, 2), 0);     // old slot 3 (empty)
    EXPECT_EQ(Slot(EditPage, 3), 100.1); // old slot 4
    EXPECT_EQ(Slot(EditPage, 4), 156.3); // old slot 5
    EXPECT_EQ(Slot(EditPage, 5), 121.5); // old slot 2
    EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 4);
    // The reverse drag takes slot 5 back to slot 2 and pushes the three between down again, which
    // restores the starting order.
    Drag(4, RowCentre(1));
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(EditPage.Channels[slot].Freq, before.Channels[slot].Freq) << slot;

    // A drop on the starting row, or a release outside the list, moves nothing.
    Drag(0, RowCentre(0));
    // Level with row 3 but 40 pixels right of the viewport. The move before the release is over
    // row 3 itself, so only the place of the release can stop the drop.
    const QPoint outside(window->ClstMemoryChannel->viewport()->width() + 40, RowCentre(3).y());
    Mouse(QEvent::MouseButtonPress, RowCentre(0), Qt::LeftButton);
    Mouse(QEvent::MouseMove, RowCentre(3), Qt::LeftButton);
    Mouse(QEvent::MouseButtonRelease, outside, Qt::NoButton);
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(EditPage.Channels[slot].Freq, before.Channels[slot].Freq) << slot;
}

TEST_F(PageWindow, PrintPrintsThePageAsEditedBeforeOk) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
    ProgramPrinter().setOutputFormat(QPrinter::PdfFormat);
    ProgramPrinter().setOutputFileName(pdf);
    Open();
    window->ClstMemoryChannel->setCurrentRow(0);
    window->CcmdDelete->click();
    window->CtxtPageTitle->setText(QStringLiteral("Typed title"));
    // A value no print sets here, so a cancelled print dialog can be told from one that went
    // through.
    PrintKind = -1;
    WhenModal<QPrintDialog>([](QPrintDialog& d) { d.reject(); });
    window->CcmdPrint->click();
    EXPECT_EQ(PrintKind, -1);
    EXPECT_FALSE(QFile::exists(pdf));

    Activate(*window);
    WhenModal<QPrintDialog>([pdf](QPrintDialog& d) { PrintToFile(d, pdf); });
    window->CcmdPrint->click();
    EXPECT_EQ(PrintKind, PrintMemoryPage);
    ASSERT_TRUE(QFile::exists(pdf));
    QProcess text;
    // The -layout option keeps the page number and its title on one line, as the pattern below
    // expects, and "-" sends the text to standard output. Where pdftotext cannot be started, the
    // wait fails and the test stops there.
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(10000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("Page 3 +Typed title")))) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("Ch16"))) << out.toStdString(); // deleted in the window
    EXPECT_TRUE(out.contains(QStringLiteral("Guard")));
    EXPECT_EQ(WorkMemPages[3].Title, QStringLiteral("Marine"));
}

} // namespace

namespace {

// The last row picked from the keyboard: Edit opens that slot; New still proposes the first
// free slot and offers every free one, the picked row among them.
TEST_F(PageWindow, EndKeyPicksTheLastRowForEditAndNew) {
    // Slots 11 to 30 stay free, which gives New its 20 choices with 11 as the first.
    for (int slot = 1; slot <= 10; ++slot)
        WorkMemPages[3].Channels[slot] = Ch(140 + slot);
    Open();
    window->ClstMemoryChannel->setFocus();
    QTest::keyClick(window->ClstMemoryChannel, Qt::Key_End);
    ASSERT_EQ(window->ClstMemoryChannel->currentRow(), 29);
    // Edit on the empty slot 30 offers that number alone in a disabled list; New enables the list
    // and starts at 11.
    const struct {
        QPushButton* button;
        const char* shown;
        int count;
        bool enabled;
    } cases[] = {{window->CcmdEdit, "30", 1, false}, {window->CcmdNew, "11", 20, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        QString shown;
        int count = 0;
        bool enabled = false, offersPicked = false;
        // Capturing locals by reference works because the click below does not return before the
        // dialog has closed.
        WhenModal<frmMemPrefDataDetail>([&](frmMemPrefDataDetail& d) {
            shown = d.CcboDataNo->currentText();
            count = d.CcboDataNo->count();
            enabled = d.CcboDataNo->isEnabled();
            offersPicked = d.CcboDataNo->findText(QStringLiteral("30")) >= 0;
            d.CcmdCancel->click();
        });
        c.button->click();
        EXPECT_EQ(shown, QString::fromLatin1(c.shown));
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(enabled, c.enabled);
        EXPECT_TRUE(offersPicked);
        // Cancelling leaves the selection alone, and the New case depends on that: it starts with
        // row 29 still picked.
        EXPECT_EQ(window->ClstMemoryChannel->currentRow(), 29);
    }
}

} // namespace
