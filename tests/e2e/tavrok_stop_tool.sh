#!/usr/bin/env bash
# F5 with a slow qbsp (a line every 0.2 s for a minute) in the real editor: tavrok runs in a
# terminal (a tmux pane) with its window on an Xvfb of its own and a shared TEMP (mode 1777).
# While qbsp runs the window stays mapped and its picture changes as lines come. ESC in the
# window stops qbsp within 4 s; then, in a second F5, Ctrl-C in the terminal does the same
# while the editor lives on. Neither run starts the game or leaves anything in TEMP.
#
# usage: tavrok_stop_tool.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL STANDINS_DIR
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3
standins=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-stop.XXXXXX")
source "$(dirname "$0")/window_session.sh"
use_tmux
fail() {
    echo "FAIL: $*" >&2
    echo "--- terminal:" >&2
    tmux_ capture-pane -p 2>/dev/null >&2 || true
    for log in "$work"/xvfb.log "$work"/run/err "$work"/standin.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; tail -n 20 "$log" >&2; }
    done
    exit 1
}

start_xvfb
mkdir -p "$work/run" "$work/tmp" "$work/tools" "$work/quake/id1" "$work/home"
chmod 1777 "$work/tmp"
for tool in qbsp light vis; do ln -s "$standins/sealed/$tool" "$work/tools/$tool"; done
ln -s "$standins/sealed/quake" "$work/quake/quake"
echo "WAD2" >"$work/run/base.wad"
cp "$fixtures/styles.inf" "$work/run/"
printf '%s\r\n' "[Directories]" "base.wad" "$work/tools/" "$work/quake/" "" "e2e.lev" \
    >"$work/run/SETTINGS.INF"
"$make_level" "$work/run/e2e.lev"

tmux_ new-session -d -x 80 -y 25 -c "$work/run" -e DISPLAY="$DISPLAY" -e SDL_AUDIODRIVER=dummy \
    -e LANG=C.UTF-8 -e HOME="$work/home" -e XDG_STATE_HOME="$work/state" -e TEMP="$work/tmp" \
    -e TAVROK_STANDIN_QBSP=slow -e TAVROK_STANDIN_LOG="$work/standin.log" \
    "sh -c 'echo \$\$ >pid; exec \"\$0\" e2e.lev 2>err' '$tavrok'; echo \$? >rc"
wait_for 100 test -s "$work/run/pid" || fail "tavrok did not start in the terminal"
tavrok_pid=$(cat "$work/run/pid")
find_tavrok_window
sleep 0.5
type_key space # the beta notes
sleep 5

slow_lines() { grep -c '^qbsp printed: slow line' "$work/standin.log" 2>/dev/null || echo 0; }
visible() { [ -n "$(xdotool search --onlyvisible --name '^Tavrok( - |$)' 2>/dev/null | head -n 1)" ]; }
nothing_in_temp() {
    [ -z "$(find "$work/tmp" -mindepth 1)" ] || fail "TEMP holds: $(find "$work/tmp" -mindepth 1)"
}
# Runs F5 until qbsp has printed a few lines; the window must show them coming.
f5_until_qbsp_prints() {
    : >"$work/standin.log"
    type_key F5
    wait_for 400 bash -c "[ \$(grep -c '^qbsp printed: slow line' '$work/standin.log' 2>/dev/null) -ge 3 ]" ||
        fail "qbsp did not start printing"
    visible || fail "the window is not mapped while qbsp runs"
    import -window "$wid" "$work/first.png" || fail "no picture of the window while qbsp runs"
    sleep 1
    import -window "$wid" "$work/second.png" || fail "no second picture of the window"
    [ "$(compare -metric AE "$work/first.png" "$work/second.png" null: 2>&1 || true)" != "0" ] ||
        fail "the window's picture did not change as qbsp's lines came"
}
# qbsp ends within 4 s of the stop; the chain then skips the rest, cleans up and comes back.
expect_stopped() {
    local how=$1
    wait_for 40 bash -c "! pgrep -f '$work/tools/[q]bsp' >/dev/null" ||
        fail "$how did not stop qbsp within 4 s"
    kill -0 "$tavrok_pid" 2>/dev/null || fail "the editor ended with $how"
    # The waits of the clean-up and of the closing notice end at a key; F6 does nothing after.
    sleep 1
    type_key F6
    sleep 1
    type_key F6
    wait_for 200 bash -c "[ -z \"\$(find '$work/tmp' -mindepth 1)\" ]" || nothing_in_temp
    ! grep -q '^quake argv' "$work/standin.log" || fail "the game started after $how"
    ! grep -q '^light argv' "$work/standin.log" || fail "light ran after $how"
    kill -0 "$tavrok_pid" 2>/dev/null || fail "the editor ended after $how"
}

f5_until_qbsp_prints
type_key Escape
expect_stopped ESC
echo "PASS: ESC in the window stopped qbsp ($(slow_lines) lines), no game, TEMP empty"

sleep 2
f5_until_qbsp_prints
tmux_ send-keys C-c
expect_stopped Ctrl-C
echo "PASS: Ctrl-C in the terminal stopped qbsp, the editor lives on, no game, TEMP empty"

sleep 2
type_key Escape
sleep 0.5
type_key y
wait_for 400 test -s "$work/run/rc" || fail "tavrok did not end after ESC, Y"
tavrok_pid=""
[ "$(cat "$work/run/rc")" = 0 ] || fail "tavrok ended with exit code $(cat "$work/run/rc")"
echo "PASS: the editor quit cleanly after both stops"
