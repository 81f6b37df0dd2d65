// Reads a rectangle of the X server's screen every 2 ms for a number of seconds, as a separate
// client, and prints how far apart its changes came: the scanning strip as a user sees it, also
// while the program waits in an exchange. Exits with 2 when more than 2 % of the intervals are
// longer than 75 ms (a stop a user sees).
// Usage: bench_strip_on_screen x y width height seconds
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr double StopMs = 75;
constexpr double StopShareGoal = 0.02;

} // namespace

int main(int argc, char** argv) {
    if (argc != 6) {
        std::fprintf(stderr, "usage: bench_strip_on_screen x y width height seconds\n");
        return 1;
    }
    const auto x = static_cast<std::int16_t>(std::atoi(argv[1]));
    const auto y = static_cast<std::int16_t>(std::atoi(argv[2]));
    const auto w = static_cast<std::uint16_t>(std::atoi(argv[3]));
    const auto h = static_cast<std::uint16_t>(std::atoi(argv[4]));
    const double seconds = std::atof(argv[5]);
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c)) {
        std::fprintf(stderr, "no X server\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    std::string last;
    std::vector<double> changes;
    for (;;) {
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        if (ms > seconds * 1000)
            break;
        std::unique_ptr<xcb_get_image_reply_t, decltype(&std::free)> image(
            xcb_get_image_reply(c, xcb_get_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, root, x, y, w, h, ~0u), nullptr),
            &std::free);
        if (image) {
            const auto* data = reinterpret_cast<const char*>(xcb_get_image_data(image.get()));
            std::string seen(data, static_cast<std::size_t>(xcb_get_image_data_length(image.get())));
            if (!last.empty() && seen != last)
                changes.push_back(ms);
            last = std::move(seen);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    xcb_disconnect(c);
    if (changes.size() < 2) {
        std::printf("strip on the screen: it did not move\n");
        return 2;
    }
    std::size_t stops = 0;
    double largest = 0;
    for (std::size_t i = 1; i < changes.size(); ++i) {
        const double gap = changes[i] - changes[i - 1];
        stops += gap > StopMs ? 1 : 0;
        largest = std::max(largest, gap);
    }
    const auto intervals = static_cast<double>(changes.size() - 1);
    const double share = static_cast<double>(stops) / intervals;
    std::printf("strip on the screen, read every 2 ms for %.0f s: %zu changes, %.1f ms apart on average, the "
                "largest %.1f ms, %zu of %.0f intervals over %.0f ms = %.1f %% (goal at most %.0f %%)\n",
                seconds, changes.size(), (changes.back() - changes.front()) / intervals, largest, stops, intervals,
                StopMs, 100 * share, 100 * StopShareGoal);
    return share <= StopShareGoal ? 0 : 2;
}
