#!/usr/bin/env bash
# The CPU an idle editor takes: the real tavrok in an SDL window under an Xvfb of its own, the
# beta notes dismissed, then left alone (tips running) for SECONDS; prints the share of one
# core it used in that time, from its user and system time in /proc.
#
# usage: idle_cpu.sh TAVROK SESSION_FIXTURE_DIR [SECONDS]
set -euo pipefail

tavrok=$(realpath "$1")
fixtures=$(realpath "$2")
seconds=${3:-60}

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-idle.XXXXXX")
xvfb_pid=""
tavrok_pid=""
cleanup() {
    if [ -n "$tavrok_pid" ] && kill -0 "$tavrok_pid" 2>/dev/null; then kill "$tavrok_pid" || true; fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 150); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY

mkdir "$work/run"
cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/run/"
cd "$work/run"
SDL_AUDIODRIVER=dummy "$tavrok" >"$work/tavrok.out" 2>&1 &
tavrok_pid=$!

wid=""
for _ in $(seq 300); do
    wid=$(xdotool search --onlyvisible --name '^Tavrok$' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ] && break
    sleep 0.1
done
[ -n "$wid" ] || { echo "no tavrok window appeared" >&2; cat "$work/tavrok.out" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$wid" 2>/dev/null || true
xdotool key space
sleep 4  # the welcome text's 2.5 s

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$tavrok_pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(cpu_ticks)
sleep "$seconds"
end=$(cpu_ticks)
awk -v used="$((end - start))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle editor: %.2f%% of one core over %d s\n", 100 * used / hz / s, s }'
