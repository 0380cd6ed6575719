#!/usr/bin/env bash
# F8 in the real editor: tavrok runs in a terminal (a tmux pane) with its window on an Xvfb of
# its own. F8 hides the window and runs the tavrok-setup beside tavrok in that terminal; the
# Quake directory is typed there and Esc saves. The window comes back, and at the quit the
# editor writes back the settings it read again: the new Quake directory, with the level it
# had, not the settings it started with.
#
# usage: tavrok_f8_setup.sh TAVROK SESSION_FIXTURE_DIR
set -euo pipefail

tavrok=$1
fixtures=$2
[ -x "$(dirname "$tavrok")/tavrok-setup" ] || { echo "FAIL: no tavrok-setup beside $tavrok" >&2; exit 1; }

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-f8.XXXXXX")
source "$(dirname "$0")/window_session.sh"
use_tmux
# The terminal's screen and the editor's standard error with the logs.
fail() {
    echo "FAIL: $*" >&2
    echo "--- terminal:" >&2
    tmux_ capture-pane -p 2>/dev/null >&2 || true
    for log in "$work"/xvfb.log "$work"/run/err; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

screen_shows() { tmux_ capture-pane -p 2>/dev/null | grep -qF -- "$1"; }
visible_window() { xdotool search --onlyvisible --name '^Tavrok( - |$)' 2>/dev/null | head -n 1; }
window_hidden() { [ -z "$(visible_window)" ]; }

start_xvfb
echo "Xvfb on $DISPLAY"
mkdir -p "$work/run" "$work/home"
cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/run/"

# The editor in a terminal, as a user starts it: an inner shell writes its process id to pid
# and becomes tavrok; the pane's shell writes tavrok's exit code to rc.
tmux_ new-session -d -x 80 -y 25 -c "$work/run" -e DISPLAY="$DISPLAY" -e SDL_AUDIODRIVER=dummy \
    -e LANG=C.UTF-8 -e HOME="$work/home" \
    "sh -c 'echo \$\$ >pid; exec \"\$0\" 2>err' '$tavrok'; echo \$? >rc"
wait_for 100 test -s "$work/run/pid" || fail "tavrok did not start in the terminal"
tavrok_pid=$(cat "$work/run/pid")
find_tavrok_window

# The beta notes wait for a key; then the welcome (2.5 s) passes.
sleep 0.5
type_key space
sleep 4

type_key F8
wait_for 100 screen_shows "Tavrok Lame Setup Program" || fail "F8 did not show tavrok-setup in the terminal"
window_hidden || fail "the editor window stays on the screen while tavrok-setup runs"
echo "PASS: F8 runs tavrok-setup in the terminal, the window hidden"

tmux_ send-keys 2
wait_for 100 screen_shows "Enter Quake Directory" || fail "tavrok-setup did not ask for the Quake directory"
tmux_ send-keys -l "$work/new-quake"
tmux_ send-keys Enter
wait_for 100 screen_shows "1-Plug-ins directory" || fail "tavrok-setup did not come back to its menu"
tmux_ send-keys Escape
find_tavrok_window
echo "PASS: the editor is back after tavrok-setup"

# ESC asks, Y answers; the goodbye takes 8 s. tavrok is the pane's, so its code comes in rc.
sleep 1
type_key Escape
sleep 0.5
type_key y
wait_for 400 test -s "$work/run/rc" || fail "tavrok did not end after ESC, Y"
tavrok_pid=""
[ "$(cat "$work/run/rc")" = 0 ] || fail "tavrok ended with exit code $(cat "$work/run/rc")"

printf '%s\r\n' "[Directories]" "/opt/quake/id1/gfx/base.wad" "/opt/quake/qbsp/" "$work/new-quake/" \
    "" "mymap.lev" >"$work/expected"
cmp "$work/expected" "$work/run/SETTINGS.INF" ||
    fail "SETTINGS.INF after the quit: $(cat -A "$work/run/SETTINGS.INF")"
echo "PASS: the editor uses the settings tavrok-setup wrote"
