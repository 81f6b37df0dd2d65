// Titles on the panel as the screen shows them: each reads as it is stored, "&" and blanks
// included, exactly as a plain label drawn from the stored title reads.
#include "tests/panel/PanelFixture.h"

#include "panel/operations/PauseModes.h"
#include "panel/operations/Tuning.h"
#include "panel/window/PanelModes.h"
#include "support/ScreenPixels.h"

#include <QLabel>

#include <functional>
#include <ostream>
#include <vector>

namespace {

// The label is given as a function because the test parameters are built before any window exists;
// it is looked up once the panel is arranged.
struct ShownTitle {
    std::function<PanelLabel*(frmMain&)> label;
    QString stored; // the text as the record holds it, with the list's two leading blanks
};

// The name also becomes the end of the test's name, so it must be unique and free of blanks and
// punctuation.
struct TitleCase {
    const char* name;
    std::function<void(frmMain&)> arrange;
    std::vector<ShownTitle> titles;
};

void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.name; }

// A list row's text: two blanks, then the 20 stored characters of the title.
QString ListText(const QString& title) { return QStringLiteral("  ") + title.leftJustified(20); }

PanelLabel* ListTitle(frmMain& f, int row) { return f.ClblTitle[static_cast<std::size_t>(row)]; }

class PanelTitlesOnScreen : public PanelFixture, public ::testing::WithParamInterface<TitleCase> {};

// Each title is judged by three pictures of the same spot: the panel's label, neither label, and
// the reference label.
TEST_P(PanelTitlesOnScreen, ReadAsStored) {
    screen::RequireXServer();
    // The titles carry what a label can lose: an "&", which Qt may take as a shortcut mark, and
    // two blanks in a row, which rich text would merge into one.
    SetChannel(1, 2, 155.4750, ModeNFM, 0, QStringLiteral("A&B  c"));
    SetChannel(2, 1, 460.1000, ModeNFM, 0, QStringLiteral("Fire"));
    LastStat.Pages[1].Title = QStringLiteral("R&D  one");
    LastStat.Pages[2].Title = QStringLiteral("R&D  two");
    LastStat.Bands[3].Title = QStringLiteral("B&C band");
    // The records are filled first, since arranging the panel copies their titles into the labels.
    GetParam().arrange(*f);
    ASSERT_TRUE(screen::ShowAndWaitExposed(f.get()));

    for (const ShownTitle& t : GetParam().titles) {
        PanelLabel* label = t.label(*f);
        SCOPED_TRACE(label->objectName().toStdString());
        ASSERT_TRUE(label->isVisible());
        // The same place, font and colours, the stored title as plain text.
        QLabel reference(label->parentWidget());
        // Plain text keeps tags and repeated blanks as they are stored.
        reference.setTextFormat(Qt::PlainText);
        reference.setMargin(0);
        reference.setIndent(0);
        reference.setFont(label->font());
        reference.setPalette(label->palette());
        reference.setAutoFillBackground(label->autoFillBackground());
        reference.setAlignment(label->alignment());
        reference.setText(t.stored);
        // The reference is never smaller than its own text needs, so a title cut short by the
        // panel's label shows up as a difference.
        reference.setGeometry(QRect(label->pos(), label->size().expandedTo(reference.sizeHint())));
        reference.hide();
        // Wide enough for a label that grew by a character or two.
        const QRect place = label->geometry().united(reference.geometry()).adjusted(0, 0, 40, 0);
        // Widget positions are relative to the parent, while the pictures are taken in screen
        // coordinates.
        const QRect onScreen(label->parentWidget()->mapToGlobal(place.topLeft()), place.size());

        screen::Painted();
        const QImage shown = screen::Pixels(onScreen);
        // Both labels are hidden for the empty picture, which later proves that the reference was
        // really drawn.
        label->hide();
        screen::Painted();
        const QImage bare = screen::Pixels(onScreen);
        reference.show();
        screen::Painted();
        const QImage expected = screen::Pixels(onScreen);
        reference.hide();
        // The panel is put back as it was, because a case may check another title next.
        label->show();

        screen::Keep(shown, qPrintable(label->objectName() + QStringLiteral("-shown")));
        screen::Keep(expected, qPrintable(label->objectName() + QStringLiteral("-stored")));
        // If the reference had not appeared, two empty pictures could match and the comparison
        // below would pass for nothing.
        ASSERT_TRUE(expected != bare) << "the reference title is not on the screen";
        EXPECT_TRUE(shown == expected) << "shown as \"" << label->text().toStdString() << "\"";
    }
}

// List rows expect 22 characters, two blanks and 20 of title. The paused scan expects "A&B  c"
// filled from 6 to 20 characters, while memory tune shows it without the filling.
INSTANTIATE_TEST_SUITE_P(
    Places, PanelTitlesOnScreen,
    ::testing::Values(
        TitleCase{"PageList",
                  [](frmMain& f) { EnterPanelMode(f, ModeMemScanRun); },
                  {{[](frmMain& f) { return ListTitle(f, 2); }, ListText(QStringLiteral("R&D  two"))}}},
        TitleCase{"BandList",
                  [](frmMain& f) { EnterPanelMode(f, ModePrgScanRun); },
                  {{[](frmMain& f) { return ListTitle(f, 3); }, ListText(QStringLiteral("B&C band"))}}},
        TitleCase{"PausedMemoryScan",
                  [](frmMain& f) {
                      // Page 1 and channel 2 point at the "A&B  c" record; the paused channel must
                      // be set before the pause display reads it.
                      LastStat.ScanPos.MemScanPage = 1;
                      EnterPanelMode(f, ModeMemScanRun);
                      PausedChannel = 2;
                      DoMemScanPauseMode(f);
                  },
                  {{[](frmMain& f) { return f.ClblFreqTitle; }, QStringLiteral("A&B  c").leftJustified(20)}}},
        TitleCase{"MemoryTune",
                  [](frmMain& f) {
                      // The same record reached by tuning; row 1 of the list then shows the title
                      // of its page, "R&D  one".
                      LastStat.TunePage = 1;
                      LastStat.TuneChannel = 2;
                      DispMemoryTune(f);
                  },
                  {{[](frmMain& f) { return f.ClblFreqTitle; }, QStringLiteral("A&B  c")},
                   {[](frmMain& f) { return ListTitle(f, 1); }, ListText(QStringLiteral("R&D  one"))}}}),
    [](const ::testing::TestParamInfo<TitleCase>& p) { return std::string(p.param.name); });

} // namespace
