// The last-status record's defaults, validation and its file "LastStat.dat": a packed little-endian
// layout of 12,560 bytes written and read field by field, texts in Windows-1252 filled with blanks.
#pragma once

#include "link/LastStatData.h"

#include <QByteArray>
#include <QString>

inline constexpr int LastStatFileSize = 12560;
inline const QString LastStatHeader = QStringLiteral("Tarn Vale Ver1.0 Last Status");

// AppPath & "LastStat.dat".
QString LastStatPath();

// The stored form of a record, and back. Bytes past the end of a short input read as zero.
QByteArray EncodeLastStat(const LastStatData& record);
LastStatData DecodeLastStat(const QByteArray& bytes);

// The main window centred on the primary screen, 175 twips above its middle (twips).
float DefaultWindowLeft();
float DefaultWindowTop();

// Defaults; ends the program after "We can't make a new file." when no free list name is left.
void InitLastStat(LastStatData& record);
// Reads the file whole into the record; a failure shows its message and gives false.
bool ReadLastStat(LastStatData& record);
// Writes LastStat to the file through a new file that then replaces the old one, so a failed
// write leaves the previous file as it was. A failure shows its message and gives false.
bool SaveLastStat();
// Validates the record, stopping at the first bad field; re-centres a window that would
// open at no real number or wholly off the screens.
bool CheckLastStatData(LastStatData& record);
