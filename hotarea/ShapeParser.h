// Readers of the shape text: from a shape file, from the ShapeString form (lines joined by "/"),
// and from a file into the ShapeString form. All-or-nothing: a failed reader leaves the record.
#pragma once

#include "hotarea/ShapeData.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace quarn {

constexpr int kShapeOk = 0;
constexpr int kShapeFileNotOpened = 4097;
constexpr int kShapeOutOfMemory = 4099;
constexpr int kShapeMalformed = 4100;

// One number of 1 to 32 digits at pos, no sign; above the 32-bit range it is held at the
// largest value. The position after it, or nullopt.
std::optional<std::size_t> ParseNumber(std::string_view text, std::size_t pos, std::int32_t& value);
// Two numbers from pos on; every character from pos to the end must be a digit, "(", ")",
// ",", blank or line feed. A number the text lacks stays 0.
std::optional<std::size_t> ParsePoint(std::string_view text, std::size_t pos, ShapePoint& point);
std::optional<std::size_t> ParseSize(std::string_view text, std::size_t pos, std::int32_t& width,
                                     std::int32_t& height);
// Cuts the next line off a ShapeString text: false when there is no further line.
bool NextShapeToken(std::string& line, std::string& rest);

bool ParseShapeString(ShapeData& record, const QString& text);
int ParseShapeFile(const QString& path, ShapeData& record);
int ReadShapeFileText(const QString& path, QString& text);

} // namespace quarn
