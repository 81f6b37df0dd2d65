// Factory coverage of the built-in services: Weather, Police, Fire and Emergency, Marine,
// Aircraft (VHF, UHF), FM broadcast and TV audio (VHF, UHF). A range has an upper edge, a single
// frequency has upper 0.
#include "emulator/ServiceTable.h"

namespace emulator {
namespace {

constexpr double MHz = 1e6;
enum { NFM = 0, WFM = 1, AM = 2 };

struct Row {
    int service; // 0 to 8
    double lower;
    double upper;
    int mode;
    int step;
};

constexpr Row Coverage[] = {
    {0, 162.400 * MHz, 162.550 * MHz, NFM, 3},
    {0, 163.275 * MHz, 0, NFM, 3},
    {1, 154.650 * MHz, 156.240 * MHz, NFM, 7},
    {1, 453.0375 * MHz, 453.9625 * MHz, NFM, 2},
    {1, 460.0125 * MHz, 460.6375 * MHz, NFM, 2},
    {2, 153.770 * MHz, 154.445 * MHz, NFM, 7},
    {2, 155.340 * MHz, 0, NFM, 7},
    {2, 155.280 * MHz, 0, NFM, 7},
    {3, 156.050 * MHz, 157.425 * MHz, NFM, 3},
    {3, 161.600 * MHz, 162.025 * MHz, NFM, 3},
    {4, 118.000 * MHz, 136.975 * MHz, AM, 3},
    {4, 121.500 * MHz, 0, AM, 3},
    {5, 225.000 * MHz, 399.950 * MHz, AM, 4},
    {5, 243.000 * MHz, 0, AM, 4},
    {6, 88.100 * MHz, 107.900 * MHz, WFM, 5},
    {7, 59.750 * MHz, 0, WFM, 6},
    {7, 65.750 * MHz, 71.750 * MHz, WFM, 6},
    {7, 81.750 * MHz, 87.750 * MHz, WFM, 6},
    {7, 179.750 * MHz, 215.750 * MHz, WFM, 6},
    {8, 475.750 * MHz, 805.750 * MHz, WFM, 6},
};

} // namespace

std::array<std::vector<ServiceRange>, ServiceCount> DefaultServices() {
    std::array<std::vector<ServiceRange>, ServiceCount> services;
    for (const Row& r : Coverage)
        services[static_cast<std::size_t>(r.service)].push_back({r.lower, r.upper, r.mode, r.step});
    return services;
}

} // namespace emulator
