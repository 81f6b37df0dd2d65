// The lines the intelligent memory window shows and prints: one per stored entry, in entry order.
#pragma once

#include "link/Types.h"

#include <QString>
#include <QStringList>

// Entry number right-aligned in 2, 2 blanks, the frequency in 9 characters, 6 blanks, the mode name.
QString IntelMemLine(int entry, double freq, I2 mode);
// Lines of the entries with a frequency, without gaps; each keeps its own entry number.
QStringList IntelMemLines(const IntelMemData& data);
