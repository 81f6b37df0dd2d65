#!/usr/bin/env bash
# Runs one command on a private X server (Xvfb) with the openbox window manager, so that windows
# are mapped, placed, decorated and exposed as on a desktop; the server goes away afterwards.
set -euo pipefail
[ $# -ge 1 ] || { echo "usage: with-x.sh command [args...]" >&2; exit 2; }
geometry=${TARNVALE_X_SCREEN:-1280x1024x24}
tmp=$(mktemp -d)
xvfb_pid=""; wm_pid=""
cleanup() {
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
# -displayfd picks a free display number, so tests can run side by side.
Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || { cat "$tmp/xvfb.log" >&2; exit 1; }
  sleep 0.05
done
[ -s "$tmp/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$tmp/display")"
HOME="$tmp" openbox --sm-disable >"$tmp/wm.log" 2>&1 &
wm_pid=$!
# The window manager claims the root window early in its start-up, and maps nothing until the
# start-up is over: it is ready once it has framed a probe window (listed as a client), and that
# may take long on a busy machine.
managed() { xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -q 'window id # 0x'; }
xev -name tarnvale-probe >/dev/null 2>&1 &
probe_pid=$!
for _ in $(seq 1200); do
  managed && break
  sleep 0.05
done
managed || echo "with-x.sh: the window manager framed no window within 60 s" >&2
kill "$probe_pid" 2>/dev/null || true
wait "$probe_pid" 2>/dev/null || true
for _ in $(seq 200); do
  managed || break
  sleep 0.05
done
export QT_QPA_PLATFORM=xcb
set +e
"$@"
rc=$?
exit $rc
