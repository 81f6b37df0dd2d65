// The default bands, built once at start-up: rows 1 to 17 are the band plan.
#pragma once

#include "link/Types.h"

#include <QString>

// The default bands, rows 1 to 20, as InitBandData stores them in DefaultBands.
BandTable DefaultBandTable();

// Fills DefaultBands rows 1 to 20.
void InitBandData();

// Stores one row of DefaultBands (frequencies in Hz). The title is kept without its blank fill.
void SetDefaultBand(int n, double lower, double upper, I2 stepIndex, I2 mode, const QString& title);
