#!/usr/bin/env bash
# Builds the libFuzzer target over the reply checks, parsers and line assembly with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer, and runs it for FUZZ_SECONDS (default 60).
# Extra arguments go to the fuzzer (e.g. a corpus folder).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$top/build-fuzz}
"$top/scripts/install-deps.sh"
CC=clang CXX=clang++ cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTARNVALE_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link"
cmake --build "$build" -j"$(nproc)" --target fuzz_link_replies
# A few good replies to start from; the fuzzer adds what it finds to the same folder.
corpus=$build/fuzz-corpus
mkdir -p "$corpus"
item=F01625500M1
intel=BW40$(printf "$item%.0s" {1..10})
page=BW02$(printf "${item}D1%.0s" {1..30})
for line in OK BT1 BCP05 BCF01625500M0 BI4BPF01625500M0 BSL01080000U01360000M2 \
  BW30L01625500M0SB BW34L01080000U01360000M2SA "$intel" "BCF01625500M0$intel" "$page" \
  "OK${intel}" "BR${page}"; do
  printf '%s' "$line" >"$corpus/seed-${#line}-$(printf '%s' "$line" | md5sum | cut -c1-8)"
done
export QT_QPA_PLATFORM=offscreen
"$build/fuzz/fuzz_link_replies" -max_total_time="${FUZZ_SECONDS:-60}" -max_len=4096 "$@" "$corpus"
