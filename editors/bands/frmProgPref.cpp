// The programmable scan preferences window.
#include "editors/bands/frmProgPref.h"

#include "editors/PressRows.h"
#include "editors/bands/BandGlobals.h"
#include "editors/bands/BandText.h"
#include "editors/bands/frmProgBand.h"
#include "link/Globals.h"
#include "link/windows/HelpTopic.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"
#include "platform/forms/Twips.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTabBar>
#include <QTabWidget>

using platform::forms::TwipsToPixels;

namespace {

// Shows the 20 programmable bands as pressable rows, ten on each of two tabs, and opens the band
// editor on the chosen one. The constructor copies LastStat.Bands to WorkProgBands, the editor
// changes that copy, and Ok copies it back; leaving by reject keeps LastStat as it was.
// CurProgBandNo links the parts: the row list keeps it equal to the selected row, the arrow keys
// step from it, and the editor reads it to find its band.
constexpr int RowsPerTab = 10;

// Designed places in twips, relative to the tabbed control.
constexpr int NumberLeft = 195;
constexpr int TitleLeft = 660;
constexpr int FirstRowTop = 1125;
// At 96 dpi a pixel is 15 twips, so the pitch is 22 pixels and the 270 twip row height 18, which
// leaves 4 pixels between rows.
constexpr int RowPitchTwips = 330;
constexpr int NumberWidth = 480;
constexpr int TitleWidth = 5685;
constexpr int RowHeight = 270;

QLabel* Heading(QWidget* page, const QString& text, int leftPx, int topPx) {
    auto* l = new QLabel(text, page);
    l->setFont(platform::forms::ProgramFont(QStringLiteral("Arial"), 8.25));
    l->setTextFormat(Qt::PlainText);
    // The label is in no layout, so it must be sized by hand, after its font is set.
    l->adjustSize();
    l->move(leftPx, topPx);
    return l;
}

// Where the character at column of a title panel's caption begins, in the panel's parent. A framed
// label indents its text by half an "x" of its font.
int TitleColumnX(const QLabel* title, int column) {
    const QFontMetrics fm(title->font());
    // The caption's blanks are no-break spaces, so column 22 is 22 of their widths in. This holds
    // only for a fixed-pitch font, which the panel must already have when it is measured.
    return title->x() + title->frameWidth() + fm.horizontalAdvance(QLatin1Char('x')) / 2 +
           fm.horizontalAdvance(QString(column, QChar(0xA0)));
}

} // namespace

frmProgPref::frmProgPref(QWidget* parent) : QDialog(parent) {
    // The hourglass stays up until event() sees the window's first activation.
    platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Hourglass);
    setObjectName(QStringLiteral("frmProgPref"));
    setWindowTitle(QStringLiteral("Programmable Scan Preferences"));
    platform::forms::SetUpFixedDialogLook(*this);

    CsstTab = new QTabWidget(this);
    CsstTab->setGeometry(TwipsToPixels(150), TwipsToPixels(165), TwipsToPixels(6555), TwipsToPixels(4575));
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    CsstTab->addTab(page1, QStringLiteral("1 -10"));
    CsstTab->addTab(page2, QStringLiteral("11 -20"));
    // Fills the panel arrays for bands 1 to 10, and the next call for 11 to 20; the row list below
    // is built from them.
    BuildTab(page1, 1);
    BuildTab(page2, 11);

    // The buttons go under the tabbed control; the window grows to hold them.
    const int buttonTop = TwipsToPixels(165 + 4575 + 120);
    setFixedSize(TwipsToPixels(6855) - platform::forms::DialogFrameWidthPx, buttonTop + 20 + TwipsToPixels(120));
    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    // Right-aligns three 60 pixel buttons with gaps of 4 to the tabbed control. At 15 twips to a
    // pixel its right edge is 447, so they start at 259, 323 and 387, and the last one ends at
    // 447.
    int left = TwipsToPixels(150 + 6555) - 3 * 60 - 2 * 4;
    for (QPushButton* b : {CcmdOk, CcmdCancel, CcmdHelp}) {
        b->setGeometry(left, buttonTop, 60, 20);
        left += 64;
    }
    CcmdOk->setDefault(true);
    CcmdOk->setAutoDefault(false);
    CcmdCancel->setAutoDefault(false);
    CcmdHelp->setAutoDefault(false);
    connect(CcmdOk, &QPushButton::clicked, this, &frmProgPref::Ok);
    connect(CcmdCancel, &QPushButton::clicked, this, &frmProgPref::reject);
    connect(CcmdHelp, &QPushButton::clicked, this, &frmProgPref::Help);
    setTabOrder(CsstTab, CcmdOk);
    setTabOrder(CcmdOk, CcmdCancel);
    setTabOrder(CcmdCancel, CcmdHelp);

    std::vector<PressRowWidgets> widgets;
    // Rows are pushed in band order because the list finds row n at position n - 1.
    for (int i = 1; i <= ProgramBandCount; ++i)
        widgets.push_back({CsspPageNo[static_cast<std::size_t>(i)], CsspTitle[static_cast<std::size_t>(i)],
                           ClblShadow[static_cast<std::size_t>(i)]});
    // The list takes CurProgBandNo by reference, so selecting a row also sets the band that the
    // editor will open.
    rows_ = new PressRowList(this, CurProgBandNo, std::move(widgets));
    // Reads the places of rows 1 and 2 from their panels, so the tabs must be built by now. With
    // ten rows to a set, row 11 uses the place of row 1.
    rows_->InitLayout(RowsPerTab);
    // Replaces the list's default test, so the active-window condition is repeated here along with
    // the tab condition.
    rows_->AcceptsMouse = [this](int row) {
        return QApplication::activeWindow() == this && IsRowOnCurrentTab(row);
    };
    // The row number can be ignored: the row was selected before this call, so CurProgBandNo
    // already holds it.
    rows_->OnOpen = [this](int) { OpenBandEditor(); };
    rows_->OnReleasedOutside = [this] { CsstTab->setFocus(); };

    // Editing works on this copy. It must be filled before the rows are first drawn from it.
    for (int i = 1; i <= ProgramBandCount; ++i)
        WorkProgBands[static_cast<std::size_t>(i)] = LastStat.Bands[static_cast<std::size_t>(i)];
    RefreshBandRows();
    CurProgBandNo = 1;
    CsstTab->setCurrentIndex(0);
    SelectRow(1);

    // Connected only after the first tab and row are set, so the set-up does not run ShowTabRows.
    // Index 0 starts at row 1, index 1 at row 11.
    connect(CsstTab, &QTabWidget::currentChanged, this,
            [this](int index) { ShowTabRows(index == 0 ? 1 : RowsPerTab + 1); });
    // The tab bar takes the focus on behalf of the tab widget, so the arrow keys are watched for
    // on both.
    CsstTab->tabBar()->installEventFilter(this);
    CsstTab->installEventFilter(this);
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    connect(f5, &QShortcut::activated, this, [this] {
        // Lets go of a row still held by the mouse, so that it is not left drawn pressed behind
        // the editor.
        StopButtonDown();
        OpenBandEditor();
    });
    CsstTab->setFocus();
    platform::forms::CentreOverActiveWindow(this);
}

void frmProgPref::BuildTab(QWidget* page, int first) {
    // The page starts below the tab strip; the designed tops count from the control's top.
    const int stripPx = CsstTab->tabBar()->sizeHint().height();
    // The strip's height comes from its tabs, so both must be added before this runs. With a strip
    // of 25 pixels, for example, the designed 75 pixels become 50 on the page.
    const int top0 = TwipsToPixels(FirstRowTop) - stripPx;
    auto* rule = new QFrame(page);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    rule->setGeometry(TwipsToPixels(NumberLeft), top0 - 10, TwipsToPixels(TitleLeft + TitleWidth - NumberLeft), 2);

    const QFont mono = platform::forms::ProgramFont(QStringLiteral("Courier New"), 9);
    for (int k = 1; k <= RowsPerTab; ++k) {
        const int band = first + k - 1;
        // The pitch is converted before it is multiplied, so any rounding is the same for each row
        // and the spacing stays even.
        const QRect numberRect(TwipsToPixels(NumberLeft), top0 + TwipsToPixels(RowPitchTwips) * (k - 1),
                               TwipsToPixels(NumberWidth), TwipsToPixels(RowHeight));
        // The panels share one pixel of border, as PanelOverlap expects: 13 + 32 - 1 = 44 pixels,
        // which is also TitleLeft at 15 twips to a pixel.
        const int titleLeft = numberRect.left() + numberRect.width() - 1;
        PressRowWidgets w = MakePressRow(page, QString::number(band), numberRect, titleLeft, TwipsToPixels(TitleWidth));
        // Has to be set before the headings below are placed, because TitleColumnX measures with
        // this font.
        w.Title->setFont(mono);
        CsspPageNo[static_cast<std::size_t>(band)] = w.Number;
        CsspTitle[static_cast<std::size_t>(band)] = w.Title;
        ClblShadow[static_cast<std::size_t>(band)] = w.Shadow;
    }

    // The mode, step and title headings start where their fields start in the fixed-pitch rows
    // below them; the edges' heading is as wide as its field and clears "Band No.".
    const QLabel* title = CsspTitle[static_cast<std::size_t>(first)];
    const int top = top0 - 28;
    Heading(page, QStringLiteral("Band No."), TwipsToPixels(NumberLeft), top);
    Heading(page, QStringLiteral("Frequency Coverage(MHz)"), TwipsToPixels(TitleLeft + 300), top);
    Heading(page, QStringLiteral(" Mode"), TitleColumnX(title, BandRowModeColumn), top);
    Heading(page, QStringLiteral("Step (kHz)"), TitleColumnX(title, BandRowStepColumn), top);
    Heading(page, QStringLiteral("       Title"), TitleColumnX(title, BandRowTitleColumn), top);
}

void frmProgPref::RefreshBandRows() {
    for (int i = 1; i <= ProgramBandCount; ++i)
        CsspTitle[static_cast<std::size_t>(i)]->setText(
            PanelCaption(BandRowLine(WorkProgBands[static_cast<std::size_t>(i)])));
}

bool frmProgPref::IsRowOnCurrentTab(int row) const {
    // Row 10 is the last on tab 0 and row 11 the first on tab 1.
    return CsstTab->currentIndex() == (row <= RowsPerTab ? 0 : 1);
}

void frmProgPref::SelectRow(int row) { rows_->SelectRow(row); }

void frmProgPref::ShowTabRows(int first) {
    // A press begun on the tab being left must not carry on here. The rows are then drawn plain
    // before the first is selected, so just one is highlighted; the selection on the other tab is
    // not remembered.
    rows_->RowHeld = false;
    for (int row = first; row < first + RowsPerTab; ++row)
        rows_->DrawRowPlain(row);
    rows_->SelectRow(first);
}

void frmProgPref::StopButtonDown() { rows_->StopButtonDown(); }

void frmProgPref::OpenBandEditor() {
    {
        // The inner block destroys the editor before the rows are redrawn. Its result is not
        // needed: after Cancel the working bands are unchanged and the same texts are set again.
        frmProgBand editor(this);
        editor.exec();
    }
    RefreshBandRows();
}

void frmProgPref::Ok() {
    StopButtonDown();
    // The only place in this window where edited bands reach LastStat.
    for (int i = 1; i <= ProgramBandCount; ++i)
        LastStat.Bands[static_cast<std::size_t>(i)] = WorkProgBands[static_cast<std::size_t>(i)];
    accept();
}

// Escape and the title bar's close button also end here through QDialog, so a held row is released
// on those ways out too.
void frmProgPref::reject() {
    StopButtonDown();
    QDialog::reject();
}

void frmProgPref::Help() {
    StopButtonDown();
    ShowHelpTopic(HelpProgPref);
}

bool frmProgPref::event(QEvent* e) {
    // Later activations, such as the return from the editor, leave the pointer alone.
    if (e->type() == QEvent::WindowActivate && firstActivate_) {
        firstActivate_ = false;
        platform::forms::SetScreenPointer(platform::forms::ScreenPointer::Default);
    }
    return QDialog::event(e);
}

bool frmProgPref::eventFilter(QObject* watched, QEvent* e) {
    if (e->type() == QEvent::KeyPress && (watched == CsstTab || watched == CsstTab->tabBar())) {
        const int key = static_cast<QKeyEvent*>(e)->key();
        const bool first = CsstTab->currentIndex() == 0;
        if (key == Qt::Key_Up) {
            // Up stops at row 1 or 11, the top of the tab shown, and Down below stops at row 10 or
            // 20, so the arrows do not cross to the other tab.
            if (CurProgBandNo >= (first ? 2 : RowsPerTab + 2))
                SelectRow(CurProgBandNo - 1);
            // Swallowed even at the end of the rows, so Up and Down do not reach the tab control;
            // other keys, such as Left and Right, pass on to it.
            return true;
        }
        if (key == Qt::Key_Down) {
            if (CurProgBandNo < (first ? RowsPerTab : ProgramBandCount))
                SelectRow(CurProgBandNo + 1);
            return true;
        }
    }
    return QDialog::eventFilter(watched, e);
}
