// Texts and commands of the band and service windows: a band's row line, the preset band command
// and the service entry lines with their sort. Pure functions.
#pragma once

#include "link/Types.h"

#include <QString>
#include <vector>

// The step of a StepIndex in kHz as a plain number ("5", "12.5", "6000"); empty for an unknown index.
QString StepKHzText(int stepIndex);
// The name of a mode; empty for an unknown one.
QString ModeNameText(int mode);

// A band's row line before it becomes label text: edges in the stored order, mode, step and the
// title in its 20 characters.
QString BandRowLine(const ProgramBand& band);
// The character at which each field of a row line begins.
enum BandRowColumn { BandRowModeColumn = 22, BandRowStepColumn = 27, BandRowTitleColumn = 32 };

// "AW20L" lower "U" upper "M" mode "S" step index: the band goes out lowest edge first.
QString PresetBandCommand(double lo, double hi, int mode, int stepIndex);

// Ascending by Lower; entries with equal Lower keep their order. Sorts the first count entries.
void SortServiceEntries(std::vector<ServiceScanEntry>& entries, int count);
// One line of the service entry list: a range with its step, or a single frequency.
QString ServiceEntryLine(const ServiceScanEntry& entry);

// A row or title caption: blanks become no-break spaces so they keep their width; the panels show
// the text as it stands, so an "&" needs no doubling.
QString PanelCaption(const QString& text);
