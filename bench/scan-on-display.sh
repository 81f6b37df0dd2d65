#!/usr/bin/env bash
# Runs the shown-panel scan benchmark for each scan (SCANS, default: the memory scan over a full
# page and over one channel, and the programmable scan) offscreen, then on a private X server with
# openbox (as the screen tests do), then on that server scaled by 2 (as on a 4K screen), RUNS times
# each (default 1), SECONDS each (default 20).
# Usage: bench/scan-on-display.sh [build folder] [seconds]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-${SECONDS_EACH:-20}}
bench=$build/bench/bench_scan_display
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 1; }
rc=0
for _ in $(seq "${RUNS:-1}"); do
  for scan in ${SCANS:-memory memory1 program}; do
    QT_QPA_PLATFORM=offscreen "$bench" "$seconds" "$scan" || rc=$?
    "$here/../tests/support/with-x.sh" "$bench" "$seconds" "$scan" || rc=$?
    QT_SCALE_FACTOR=2 "$here/../tests/support/with-x.sh" "$bench" "$seconds" "$scan" || rc=$?
  done
done
exit $rc
