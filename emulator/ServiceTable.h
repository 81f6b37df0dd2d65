// The coverage of the receiver's nine built-in services, as it comes from the factory.
#pragma once

#include "emulator/Receiver.h"

#include <array>
#include <vector>

namespace emulator {

std::array<std::vector<ServiceRange>, ServiceCount> DefaultServices();

} // namespace emulator
