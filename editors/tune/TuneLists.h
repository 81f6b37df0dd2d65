// The tune window's rules apart from the window: the tab it opens with, and the lines of its
// page, channel and intelligent-memory lists.
#pragma once

#include "link/Types.h"

#include <QString>

enum TuneTab : I2 { TuneTabDirect = 0, TuneTabPreset = 1, TuneTabIntelligent = 2, TuneTabLastShown = 3 };

// The request, or the stored tab for TuneTabLastShown; in a scan mode the Intelligent tab gives
// way to Direct.
I2 TuneStartTab(I2 request, I2 storedTab, int panelMode);

// p right-aligned in 6, 6 blanks, the stored title in 20.
QString TunePageItem(int pageNo, const QString& title);
// The channel's number in 2, then for a programmed channel its frequency, mode, title and delay.
QString TuneChannelLine(int channelNo, const MemoryChannel& channel);
// n in 2, 2 blanks, the aligned frequency (9), 6 blanks, the mode name.
QString TuneIntelLine(int entryNo, double freq, I2 mode);
// The entry number in the first 4 characters of an intelligent line; 0 when there is none.
int TuneIntelLineNo(const QString& line);
