#!/usr/bin/env bash
# Builds the libFuzzer target over the reply checks, parsers and line assembly with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it for FUZZ_SECONDS (default 60).
# Extra arguments go to the fuzzer (e.g. a corpus folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
"$top/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVALE_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_link_replies
export QT_QPA_PLATFORM=offscreen
"$build/fuzz/fuzz_link_replies" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 "$@"
