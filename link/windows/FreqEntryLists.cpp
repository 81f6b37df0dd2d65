// The list procedures of the entry group.
#include "link/windows/FreqEntryLists.h"

#include "link/FreqEntry.h"
#include "link/FreqRules.h"
#include "link/Globals.h"

#include <QComboBox>
#include <QLineEdit>

// Fills and reads the mode and step lists beside a frequency box. The steps offered depend on the
// mode, and with "Default" selected the mode comes from the frequency's band in DefaultBands, so
// fill the mode list before calling FillStepCombo. Items are recognised by their text, because
// "Default" shifts their positions.
void FillModeCombo(QComboBox* modeList, I2 mode, bool withDefault) {
    modeList->clear();
    if (withDefault)
        modeList->addItem(DefaultItemText);
    for (const char* name : ModeItemTexts)
        modeList->addItem(QString::fromLatin1(name));
    const int index = withDefault ? mode + 1 : mode;
    // An index outside the list clears the selection, and GetComboMode then answers -1.
    modeList->setCurrentIndex(index >= 0 && index < modeList->count() ? index : -1);
}

void FillStepCombo(QComboBox* stepList, QComboBox* modeList, const QString& freqText, bool withDefault) {
    bool ok = false;
    double f = MHzToHz(freqText, &ok);
    if (!ok)
        f = 0;
    const bool wfm = GetComboMode(modeList, f) == ModeWFM;
    const int count = stepList->count();
    // With or without "Default", the WFM list has two or three items and the other six or seven,
    // so the count alone tells whether the list already fits; if so, its selection is kept.
    if (count > 0 && (wfm ? (count == 2 || count == 3) : (count == 6 || count == 7)))
        return;
    // Read before clear() drops the selection, so a step found in both lists, such as "50",
    // survives a mode change.
    const QString remembered = stepList->currentIndex() >= 0 ? stepList->currentText() : QString();
    stepList->clear();
    if (withDefault)
        stepList->addItem(DefaultItemText);
    if (!wfm)
        for (const char* khz : {"5", "10", "12.5", "25"})
            stepList->addItem(QString::fromLatin1(khz));
    stepList->addItem(QStringLiteral("50"));
    stepList->addItem(QStringLiteral("100"));
    if (remembered.isEmpty()) {
        stepList->setCurrentIndex(0);
        return;
    }
    // A step missing from the WFM list, such as "12.5", falls back to "50", which is item 1 after
    // "Default" and item 0 without it.
    const int found = stepList->findText(remembered, Qt::MatchExactly);
    if (found >= 0)
        stepList->setCurrentIndex(found);
    else if (wfm)
        stepList->setCurrentIndex(withDefault ? 1 : 0);
    else
        stepList->setCurrentIndex(-1);
}

void SelectStepCombo(QComboBox* stepList, double step) {
    for (int i = 0; i < stepList->count(); ++i) {
        const QString text = stepList->itemText(i);
        // The comparison is exact: a step even 1 Hz off matches nothing and ends at item 0.
        if (text != DefaultItemText && KHzToHz(text) == step) {
            stepList->setCurrentIndex(i);
            return;
        }
    }
    stepList->setCurrentIndex(0);
}

I2 GetComboMode(QComboBox* modeList, double freq) {
    if (modeList->currentIndex() < 0)
        return -1;
    const QString text = modeList->currentText();
    if (text == DefaultItemText)
        return GetBandInfo(freq, DefaultBands).Mode;
    return GetModeIndex(text);
}

double GetComboStep(QComboBox* modeList, QComboBox* stepList, double freq) {
    if (stepList->currentIndex() < 0)
        return 0;
    const QString text = stepList->currentText();
    if (text != DefaultItemText)
        return KHzToHz(text);
    const I2 index = GetBandInfo(freq, DefaultBands).StepIndex;
    // At 140 MHz the default band has step index 0, but the WFM list offers nothing below 50 kHz,
    // so index 4 is used instead.
    if (modeList->currentIndex() >= 0 && modeList->currentText() == QLatin1String(ModeItemTexts[ModeWFM]) && index != 5)
        return StepTable[4];
    return (index >= 0 && index < static_cast<I2>(StepTable.size())) ? StepTable[index] : 0;
}

void StepFreqBoxUp(QLineEdit* box, double step) {
    if (box->text().isEmpty())
        return;
    box->setText(StepFreqTextUp(box->text(), step));
    box->update();
}

void StepFreqBoxDown(QLineEdit* box, double step) {
    if (box->text().isEmpty())
        return;
    box->setText(StepFreqTextDown(box->text(), step));
    box->update();
}
