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
// What stands at the record's path: nothing (or not even its folder), a file (which may still be
// unreadable), or something in the way (a folder, a pipe, a device, a socket, a link to a missing
// file or in a loop), which has been named in a message.
enum class LastStatPlace { Empty, File, InTheWay };
LastStatPlace CheckLastStatPlace();
// Reads the file whole into the record; a failure shows its message, which names the file and
// why and says that the start goes on with the defaults and leaves the file alone, and gives
// false. The file is never changed.
bool ReadLastStat(LastStatData& record);
// After a start that could not read the file: SaveLastStat writes nothing, so a record this run
// could not read (for a permission, a failing disk) is there as it was for a later run that can.
void LeaveLastStatFile(bool leave);
// Writes LastStat to the file through a new file that then replaces the old one, so a failed
// write leaves the previous file as it was; in a folder that takes no new file, over the file in
// place when the file may be written. Never through a link to a missing file or over what is not
// a file. A failure shows its message, naming the file and why, and gives false.
bool SaveLastStat();
// Validates the record, stopping at the first bad field; re-centres a window that would
// open at no real number or wholly off the screens.
bool CheckLastStatData(LastStatData& record);
