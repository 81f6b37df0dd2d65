// Frequency, mode and step entry rules and the list procedures of the entry group.
#include "link/FreqEntry.h"

#include "link/FreqRules.h"
#include "link/Globals.h"

#include <QComboBox>
#include <QLineEdit>
#include <cmath>
#include <cstdint>

namespace {

constexpr double LowEdge = 25'000'000.0;
constexpr double HighEdge = 1'300'000'000.0;
constexpr int BandPlanRows = 17;

double ScaleToHz(const QString& text, double factor, bool* ok) {
    bool good = false;
    const double value = text.trimmed().toDouble(&good);
    if (ok)
        *ok = good;
    return good ? std::round(value * factor) : 0.0;
}

// The two stepping directions share the blocked-range skip: f keeps moving by step until its
// raster point is receivable.
double StepWhileBlocked(double freq, double step, int direction) {
    double g = 0;
    do {
        freq += direction * step;
        g = SnapFreqDown(freq, step);
    } while (!TestMode && IsBlockedFreq(g));
    return g;
}

const char* const ModeTexts[] = {"NFM", "WFM", "AM"};
const char* const OnOffTexts[] = {"Off", "On"};

} // namespace

double MHzToHz(double mhz) { return std::round(mhz * 1'000'000.0); }
double MHzToHz(const QString& mhzText, bool* ok) { return ScaleToHz(mhzText, 1'000'000.0, ok); }
double KHzToHz(double khz) { return std::round(khz * 1000.0); }
double KHzToHz(const QString& khzText, bool* ok) { return ScaleToHz(khzText, 1000.0, ok); }

bool IsFreqChars(const QString& text) {
    for (const QChar c : text)
        if (!(c.isDigit() && c.unicode() < 128) && c != QLatin1Char('.'))
            return false;
    return true;
}

bool IsFreqNumberText(const QString& text) {
    if (text.isEmpty() || !IsFreqChars(text))
        return false;
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

bool IsOnFreqRaster(double freq, I2 mode) {
    const std::int64_t f = std::llround(freq);
    if (f < INT32_MIN || f > INT32_MAX)
        return false;
    const std::int32_t hz = static_cast<std::int32_t>(f);
    if (mode == ModeWFM)
        return hz % 50'000 == 0;
    return hz % 5'000 == 0 || hz % 12'500 == 0;
}

I2 GetModeIndex(const QString& text) {
    for (int i = 0; i < 3; ++i)
        if (text == QLatin1String(ModeTexts[i]))
            return static_cast<I2>(i);
    return -1;
}

I2 GetOnOffIndex(const QString& text) {
    for (int i = 0; i < 2; ++i)
        if (text == QLatin1String(OnOffTexts[i]))
            return static_cast<I2>(i);
    return -1;
}

I2 GetStepIndex(double step) {
    for (int i = 0; i <= 5; ++i)
        if (StepTable[i] == step)
            return static_cast<I2>(i);
    return -1;
}

double GetStepDownBandFreq(double freq) {
    for (int n = 2; n <= BandPlanRows; ++n)
        if (freq == DefaultBands[n].Lower)
            return DefaultBands[n - 1].Lower;
    if (freq == DefaultBands[1].Lower)
        return DefaultBands[BandPlanRows].Lower;
    return freq;
}

double SnapFreqDown(double freq, double step) {
    if (!(step > 0))
        return freq;
    return step * std::floor(freq / step);
}

QString StepFreqTextUp(const QString& text, double step) {
    bool ok = false;
    const double f = MHzToHz(text, &ok);
    if (text.trimmed().isEmpty() || !ok || !(step > 0))
        return text;
    QString result = FormatMHz(StepWhileBlocked(f, step, 1));
    if (MHzToHz(result) > HighEdge)
        result = QStringLiteral("25.0000");
    return result;
}

QString StepFreqTextDown(const QString& text, double step) {
    bool ok = false;
    const double f = MHzToHz(text, &ok);
    if (text.trimmed().isEmpty() || !ok || !(step > 0))
        return text;
    QString result = FormatMHz(StepWhileBlocked(f, step, -1));
    if (MHzToHz(result) < LowEdge)
        result = QStringLiteral("1300.0000");
    return result;
}

QString FreqCheckMessage(FreqCheck check) {
    switch (check) {
    case FreqCheck::OutOfRange:
        return FreqRangeMessage;
    case FreqCheck::Blocked:
        return FreqBlockedMessage;
    case FreqCheck::Valid:
        break;
    }
    return {};
}

FreqCheck CheckFreqTextRange(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty())
        return FreqCheck::Valid;
    if (!IsFreqNumberText(t) || !IsFreqTextInRange(t))
        return FreqCheck::OutOfRange;
    return FreqCheck::Valid;
}

FreqCheck SnapFreqText(const QString& text, double step, QString* snapped) {
    const QString result = FormatMHz(SnapFreqDown(MHzToHz(text), step));
    if (snapped)
        *snapped = result;
    if (TestMode || !IsBlockedFreq(MHzToHz(result)))
        return FreqCheck::Valid;
    return FreqCheck::Blocked;
}

void FillModeCombo(QComboBox* modeList, I2 mode, bool withDefault) {
    modeList->clear();
    if (withDefault)
        modeList->addItem(DefaultItemText);
    for (const char* name : ModeTexts)
        modeList->addItem(QString::fromLatin1(name));
    const int index = withDefault ? mode + 1 : mode;
    modeList->setCurrentIndex(index >= 0 && index < modeList->count() ? index : -1);
}

void FillStepCombo(QComboBox* stepList, QComboBox* modeList, const QString& freqText, bool withDefault) {
    bool ok = false;
    double f = MHzToHz(freqText, &ok);
    if (!ok)
        f = 0;
    const bool wfm = GetComboMode(modeList, f) == ModeWFM;
    const int count = stepList->count();
    if (count > 0 && (wfm ? (count == 2 || count == 3) : (count == 6 || count == 7)))
        return;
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
        return GetBandInfo(freq).Mode;
    return GetModeIndex(text);
}

double GetComboStep(QComboBox* modeList, QComboBox* stepList, double freq) {
    if (stepList->currentIndex() < 0)
        return 0;
    const QString text = stepList->currentText();
    if (text != DefaultItemText)
        return KHzToHz(text);
    const I2 index = GetBandInfo(freq).StepIndex;
    if (modeList->currentIndex() >= 0 && modeList->currentText() == QLatin1String(ModeTexts[ModeWFM]) && index != 5)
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
