// libFuzzer entry: any bytes as a reply line, a status line and a stream of port reads.
#include "fuzz/LinkFuzzInput.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string fault = linkfuzz::RunOne(data, size, false);
    if (!fault.empty()) {
        std::fprintf(stderr, "broken promise: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
