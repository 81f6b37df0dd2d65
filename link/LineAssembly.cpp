// Reply line assembly from the receive buffer.
#include "link/LineAssembly.h"

// Cuts one line off the front of the buffer: with "OK", CR, "BR" three characters go and "BR"
// stays.
LineState TakeLine(QString& buffer, QString& line) {
    const qsizetype end = buffer.indexOf(QChar(13));
    if (end >= 0) {
        line = buffer.left(end);
        buffer.remove(0, end + 1);
        return LineState::Complete;
    }
    return buffer.size() > MaxReplyLineLength ? LineState::Overlong : LineState::Waiting;
}
