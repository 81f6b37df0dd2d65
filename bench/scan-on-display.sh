#!/usr/bin/env bash
# Runs the shown-panel scan benchmark offscreen and then on a private X server with openbox (as the
# screen tests do), RUNS times each (default 1); extra arguments go to the benchmark (the seconds).
# Usage: bench/scan-on-display.sh [build folder] [seconds]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
shift || true
bench=$build/bench/bench_scan_display
[ -x "$bench" ] || { echo "no $bench: build first" >&2; exit 1; }
rc=0
for _ in $(seq "${RUNS:-1}"); do
  QT_QPA_PLATFORM=offscreen "$bench" "$@" || rc=$?
  "$here/../tests/support/with-x.sh" "$bench" "$@" || rc=$?
done
exit $rc
