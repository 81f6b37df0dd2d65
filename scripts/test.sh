#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors, and runs every test.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh" -DTARNVALE_WERROR=ON
export QT_QPA_PLATFORM=offscreen
ctest --test-dir "${BUILD_DIR:-$top/build}" --output-on-failure -j"$(nproc)"
# The receiver link's reply checks, parsers, line assembly and sessions once more under
# AddressSanitizer and UndefinedBehaviorSanitizer (a few minutes).
asan=${ASAN_BUILD_DIR:-$top/build-asan}
cmake -S "$top" -B "$asan" -DTARNVALE_SANITIZE=ON -DTARNVALE_WERROR=ON
link_tests=(test_link_ProtocolTest test_link_ParsersTest test_link_SessionTest test_link_LinkFuzzTest)
cmake --build "$asan" -j"$(nproc)" --target "${link_tests[@]}"
for t in "${link_tests[@]}"; do
  "$asan/tests/link/$t" --gtest_brief=1
done
# The shape readers and the hot-area control's stream loader, with the built QUARN32, likewise.
hotarea_tests=(test_hotarea_ShapeParserTest test_hotarea_ShapeFuzzTest)
cmake --build "$asan" -j"$(nproc)" --target "${hotarea_tests[@]}"
for t in "${hotarea_tests[@]}"; do
  "$asan/tests/hotarea/$t" --gtest_brief=1
done
