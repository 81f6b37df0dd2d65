// Cutting reply lines out of the characters received so far: the line ends at the first CR, and
// a buffer that grows past the longest line without one is given up.
#pragma once

#include <QString>

constexpr int MaxReplyLineLength = 1024;

enum class LineState {
    Complete, // line holds the characters before the first CR; buffer keeps what followed it
    Waiting,  // no CR yet; buffer and line untouched
    Overlong, // no CR and more than MaxReplyLineLength characters
};

// The search for CR comes before the length test, so a CR in the read that passes the limit
// still completes the line. A line feed is an ordinary character.
LineState TakeLine(QString& buffer, QString& line);
