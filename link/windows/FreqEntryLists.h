// The mode and step lists and the frequency box of an entry group, filled and read by the rules of
// link/FreqEntry.h.
#pragma once

#include "link/Types.h"

#include <QString>

class QComboBox;
class QLineEdit;

// --- List procedures (act on the window's lists) ----------------------------------------------
// "Default" (withDefault), "NFM", "WFM", "AM"; selects mode (mode + 1 with "Default"; -1 selects
// "Default", or nothing without it).
void FillModeCombo(QComboBox* modeList, I2 mode, bool withDefault);
// Refills the step list for the mode list's mode: ["Default"], "5", "10", "12.5", "25", "50", "100"
// (NFM, AM) or ["Default"], "50", "100" (WFM). A list of the right length is left alone. A
// frequency text that is not a number counts as an empty box.
void FillStepCombo(QComboBox* stepList, QComboBox* modeList, const QString& freqText, bool withDefault);
// Selects the first kHz item equal to step; item 0 when none is.
void SelectStepCombo(QComboBox* stepList, double step);
// The selected mode; "Default" gives the mode of freq's band. -1 when nothing is selected.
I2 GetComboMode(QComboBox* modeList, double freq);
// The selected step in Hz; "Default" gives the step of freq's band (with "WFM" chosen, 50 kHz
// unless that band's step is 100 kHz). 0 when nothing is selected.
double GetComboStep(QComboBox* modeList, QComboBox* stepList, double freq);

// One spin step of a frequency box, as StepFreqTextUp / StepFreqTextDown.
void StepFreqBoxUp(QLineEdit* box, double step);
void StepFreqBoxDown(QLineEdit* box, double step);
