#!/usr/bin/env bash
# Reads the scanning strip from the screen while the scan benchmark runs, on a private X server with
# openbox (scaled by 2 too when QT_SCALE_FACTOR=2): how far apart its images come as a user sees them.
# Usage: bench/strip-on-screen.sh [build folder] [seconds] [scan]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build}
seconds=${2:-20}
scan=${3:-memory}
for b in bench_scan_display bench_strip_on_screen; do
  [ -x "$build/bench/$b" ] || { echo "no $build/bench/$b: build first" >&2; exit 1; }
done
if [ -z "${STRIP_ON_X:-}" ]; then
  STRIP_ON_X=1 exec "$here/../tests/support/with-x.sh" "$0" "$build" "$seconds" "$scan"
fi
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$build/bench/bench_scan_display" $((seconds + 5)) "$scan" >"$out" 2>&1 &
bench=$!
place=""
for _ in $(seq 600); do
  place=$(sed -n 's/^scanning strip on the screen at \([0-9-]*\),\([0-9-]*\) size \([0-9]*\)x\([0-9]*\)$/\1 \2 \3 \4/p' "$out")
  [ -n "$place" ] && break
  kill -0 "$bench" 2>/dev/null || break
  sleep 0.1
done
[ -n "$place" ] || { cat "$out" >&2; echo "the benchmark did not show the strip" >&2; exit 1; }
# The benchmark's own first second settles the window; the reader starts after it.
sleep 2
"$build/bench/bench_strip_on_screen" $place "$seconds"
rc=$?
wait "$bench"
exit $rc
