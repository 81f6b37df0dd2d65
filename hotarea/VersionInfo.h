// The library's version block.
#pragma once

#include <QString>

#include <array>
#include <utility>

namespace quarn {

constexpr std::array<int, 4> kFileVersion = {1, 0, 0, 1};

// Name and text of each entry of the block, in order.
const std::array<std::pair<QString, QString>, 8>& VersionStrings();

} // namespace quarn
