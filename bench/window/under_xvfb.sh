#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb of its own, e.g.
#   bench/window/under_xvfb.sh build/bin/window_bench
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-xvfb.XXXXXX")
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 150); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
SDL_AUDIODRIVER=dummy "$@"
