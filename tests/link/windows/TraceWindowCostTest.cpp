// The trace window's work for a new line: the bytes it takes per line stay the same however long
// its boxes have grown, rather than growing with the text already there.
#include "link/Debug.h"
#include "link/windows/frmDebug.h"

#include <atomic>
#include <cstddef>
#include <gtest/gtest.h>
#include <malloc.h>

// Every allocation of the program, Qt's included, is counted on its way to the C library (not
// under AddressSanitizer, which keeps the allocator for itself).
namespace {
std::atomic<std::size_t> AllocatedBytes{0};
} // namespace

#ifndef __SANITIZE_ADDRESS__
extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* block, std::size_t size);
}

extern "C" {
void* malloc(std::size_t size) {
    AllocatedBytes += size;
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) {
    AllocatedBytes += count * size;
    return __libc_calloc(count, size);
}
// A block that grows counts what it grows by: growing a buffer by half its size at a time
// costs each byte once, however the C library moves it.
void* realloc(void* block, std::size_t size) {
    const std::size_t had = block ? malloc_usable_size(block) : 0;
    if (size > had)
        AllocatedBytes += size - had;
    return __libc_realloc(block, size);
}
}
#endif

namespace {

TEST(TraceWindowCost, TheNextLinesCostWhatTheFirstDid) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
#endif
    auto* window = new frmDebug;
    window->show();
    const QString line = QStringLiteral("GetScannerStatus() error: errno = 4000 errmask = 12");
    // Bytes taken for the next count lines in each of box 0 and box 5.
    const auto bytesFor = [&line](int count) {
        const std::size_t before = AllocatedBytes;
        for (int i = 0; i < count; ++i) {
            DebugPrint(line, 0);
            DebugPrint(line, 5);
        }
        return static_cast<double>(AllocatedBytes - before);
    };
    // Work in proportion to the line costs the same for lines 2001 to 4000 as for 1 to 2000;
    // work in proportion to the box's text costs about three times as much.
    const double first = bytesFor(2000);
    const double next = bytesFor(2000);
    delete window;
    EXPECT_LT(next, 1.5 * first) << "first 2000 lines " << first / 4000 << " bytes a line, next "
                                 << next / 4000;
}

} // namespace
