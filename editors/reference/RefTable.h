// The reference table in memory: its rows, their count and the file they came from.
#pragma once

#include "link/Types.h"

#include <QString>
#include <vector>

struct RefRecord {
    QString scanner, bank, channel;
    double Frequency = 0; // Hz
    QString callsign, pltone, mode, dba_name, xmit_addr, xmit_city, xmit_count, xmit_state,
        xmit_lat, xmit_long, radio_serv, class_stat, date_first, time_first, notes;
    I2 Selected = 0; // -1 when chosen in the reference window
};

// At most this many rows are read from one table.
inline constexpr long RefMaxRows = 32000;

extern std::vector<RefRecord> RefTable; // rows 1 to RefCount; [0] unused
extern long RefCount;
extern QString RefFileName; // the file the user picked, not the temporary copy
