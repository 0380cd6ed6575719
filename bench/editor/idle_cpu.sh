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
source "$(dirname "$0")/../../tests/e2e/window_session.sh"
start_xvfb

mkdir "$work/run"
cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/run/"
cd "$work/run"
SDL_AUDIODRIVER=dummy "$tavrok" >"$work/tavrok.out" 2>&1 &
tavrok_pid=$!

find_tavrok_window
sleep 0.5
type_key space
sleep 4  # the welcome text's 2.5 s

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$tavrok_pid/stat"; }
hz=$(getconf CLK_TCK)
start=$(cpu_ticks)
sleep "$seconds"
end=$(cpu_ticks)
awk -v used="$((end - start))" -v hz="$hz" -v s="$seconds" \
    'BEGIN { printf "idle editor: %.2f%% of one core over %d s\n", 100 * used / hz / s, s }'
