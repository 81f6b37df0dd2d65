// The band editor of the programmable scan preferences.
#include "editors/bands/frmProgBand.h"

#include "editors/TitleBox.h"
#include "editors/bands/BandEntryLayout.h"
#include "editors/bands/BandGlobals.h"
#include "link/FreqEntry.h"
#include "link/FreqRules.h"
#include "link/Globals.h"
#include "link/windows/FreqEntryLists.h"
#include "link/windows/HelpTopic.h"
#include "link/windows/WindowServices.h"
#include "platform/forms/DialogSetUp.h"
#include "platform/forms/Placement.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

namespace {

// Edits the band of WorkProgBands that CurProgBandNo names. The constructor builds the controls
// and InitBandEditor fills them from the band; Default refills them from DefaultBands, and Ok
// checks them and writes them back. Until Ok the working band is untouched, so Cancel has nothing
// to undo. IsBand guards each use of the number as an index, since slot 0 of the arrays is not a
// band.
bool IsBand(int n) { return n >= 1 && n <= ProgramBandCount; }

// Turns a stored step index into the step value that SelectStepCombo looks for; an index outside
// the table gives 0.
double StepOf(int index) {
    return index >= 0 && index < static_cast<int>(StepTable.size()) ? StepTable[static_cast<std::size_t>(index)] : 0;
}

QString WithoutTrailingBlanks(QString text) {
    while (text.endsWith(QLatin1Char(' ')))
        text.chop(1);
    return text;
}

} // namespace

frmProgBand::frmProgBand(QWidget* parent) : BandEntryDialog(parent) {
    setObjectName(QStringLiteral("frmProgBand"));
    platform::forms::SetFixedDialogSize(*this, 5550, 2550);

    auto* titleLabel = new QLabel(QStringLiteral("Title"), this);
    titleLabel->move(10, 13);
    CtxtFrequencyTitle = new QLineEdit(this);
    SetUpTitleBox(CtxtFrequencyTitle);
    CtxtFrequencyTitle->setGeometry(80, 10, 212, 21);
    CtxtFrequencyTitle->installEventFilter(this);
    LayOutBandEntry(this, 42);

    CcmdDefault = new QPushButton(QStringLiteral("Default"), this);
    CcmdOk = new QPushButton(QStringLiteral("OK"), this);
    CcmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    CcmdHelp = new QPushButton(QStringLiteral("Help"), this);
    int left = 10;
    for (QPushButton* b : {CcmdDefault, CcmdOk, CcmdCancel, CcmdHelp}) {
        b->setGeometry(left, 112, 80, 22);
        // Buttons in a dialog are auto-default unless told otherwise and would take Enter when
        // focused; switched off, Enter stays with OK.
        b->setAutoDefault(false);
        left += 88;
    }
    CcmdOk->setDefault(true);
    connect(CcmdOk, &QPushButton::clicked, this, &frmProgBand::Ok);
    connect(CcmdCancel, &QPushButton::clicked, this, &frmProgBand::reject);
    connect(CcmdDefault, &QPushButton::clicked, this, &frmProgBand::Default);
    connect(CcmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(HelpProgBandEditor); });
    // Must come after Cancel is made and before InitBandEditor, which uses the Entry that this
    // call creates.
    AttachEntry(CcmdCancel, ModeNFM);
    AddCheckOnReleaseButton(CcmdDefault);

    QWidget* order[] = {CtxtFrequencyTitle, CtxtFrequency[0], CvsbSpin[0], CtxtFrequency[1], CvsbSpin[1],
                        CcboMode, CcboStep, CcmdDefault, CcmdOk, CcmdCancel, CcmdHelp};
    for (std::size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    InitBandEditor();
    CtxtFrequencyTitle->setFocus();
    platform::forms::CentreOverActiveWindow(this);
}

void frmProgBand::InitBandEditor() {
    const int n = CurProgBandNo;
    // A copy, so nothing done here reaches the working band. A number outside 1 to 20 shows an
    // empty band.
    const ProgramBand band = IsBand(n) ? WorkProgBands[static_cast<std::size_t>(n)] : ProgramBand{};
    // The guard stays on while the fields are filled by code and is released after the last of
    // them.
    Entry->ValidationGuard = true;
    FillModeCombo(CcboMode, IsModeIndex(band.Mode) ? band.Mode : static_cast<I2>(ModeNFM), false);
    // The step list is filled from the mode list, so the mode has to be chosen first, and the
    // band's step can be selected only once the list has its entries.
    FillStepCombo(CcboStep, CcboMode, QString(), false);
    setWindowTitle(QStringLiteral("Band   No.") + QString::number(n));
    CtxtFrequencyTitle->setText(WithoutTrailingBlanks(band.Title));
    CtxtFrequency[0]->setText(FormatMHz(band.Lower));
    CtxtFrequency[1]->setText(FormatMHz(band.Upper));
    SelectStepCombo(CcboStep, StepOf(band.StepIndex));
    Entry->ValidationGuard = false;
}

void frmProgBand::Ok() {
    // A failed check leaves the window open and the band unchanged.
    if (!CheckEdgesForOk())
        return;
    const int n = CurProgBandNo;
    if (IsBand(n)) {
        ProgramBand& band = WorkProgBands[static_cast<std::size_t>(n)];
        // Held without its blank fill; the record pads it when stored.
        band.Title = WithoutTrailingBlanks(CtxtFrequencyTitle->text().left(TitleLength));
        // The edges are stored as typed, even with the lower one greater; PresetBandCommand puts
        // them in order when it builds its command.
        band.Lower = MHzToHz(CtxtFrequency[0]->text());
        band.Upper = MHzToHz(CtxtFrequency[1]->text());
        // The position in the list is stored as the mode number, so the list must keep the order
        // of the modes.
        band.Mode = static_cast<I2>(CcboMode->currentIndex());
        band.StepIndex = GetStepIndex(SelectedStep());
    }
    accept();
}

// Changes only the controls; the default values reach the working band when OK is pressed, and
// Cancel still drops them.
void frmProgBand::Default() {
    const int n = CurProgBandNo;
    if (!IsBand(n))
        return;
    const ProgramBand& band = DefaultBands[static_cast<std::size_t>(n)];
    CtxtFrequencyTitle->setText(WithoutTrailingBlanks(band.Title));
    CtxtFrequency[0]->setText(FormatMHz(band.Lower));
    CtxtFrequency[1]->setText(FormatMHz(band.Upper));
    // The lists' own click work follows each choice, as a user's choice would.
    CcboMode->setCurrentIndex(band.Mode);
    // Qt emits activated only for a user's choice, not for setCurrentIndex, so it is raised by
    // hand. The step is selected afterwards, so that it is looked up in the list as the mode's
    // handlers leave it.
    emit CcboMode->activated(band.Mode);
    SelectStepCombo(CcboStep, StepOf(band.StepIndex));
    emit CcboStep->activated(CcboStep->currentIndex());
}

bool frmProgBand::eventFilter(QObject* watched, QEvent* e) {
    // Only selects the text; the event still goes on to the base class, which has its own filter
    // work for the entry boxes.
    if (watched == CtxtFrequencyTitle && e->type() == QEvent::FocusIn)
        SelectAllText(CtxtFrequencyTitle);
    return BandEntryDialog::eventFilter(watched, e);
}
