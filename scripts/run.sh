#!/usr/bin/env bash
# Installs what is missing, builds, and starts Tarnvale. With no receiver named, COM1 is the
# built-in receiver emulator; name a real one with TARNVALE_COM1=/dev/ttyUSB0 (or COM2..COM4).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
export TARNVALE_COM1=${TARNVALE_COM1:-emulator}
# The emulator's signals that come and go, so scans pause and resume; set it empty for none.
export TARNVALE_EMULATOR_SIGNALS=${TARNVALE_EMULATOR_SIGNALS-demo}
exec "${BUILD_DIR:-$top/build}/program/Tarnvale" "$@"
