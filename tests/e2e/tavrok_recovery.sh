#!/usr/bin/env bash
# The real tavrok in an SDL window under an Xvfb of its own, killed with SIGKILL in the middle
# of editing: three blocks dropped, the autosave of a minute later awaited, then kill -9. The
# next start must offer the work back; "y" restores it, CTRL-F2 saves it, ESC quits without a
# question. The saved level must be the level of the last autosave, the level file must not
# have been touched before that save, and the clean quit must remove the recovery file.
#
# usage: tavrok_recovery.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-recovery.XXXXXX")
xvfb_pid=""
tavrok_pid=""
cleanup() {
    if [ -n "$tavrok_pid" ] && kill -0 "$tavrok_pid" 2>/dev/null; then kill "$tavrok_pid" || true; fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/xvfb.log "$work"/tavrok*.out; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

wait_for() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 150 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(head -n 1 "$work/display")"
unset WAYLAND_DISPLAY
export XDG_STATE_HOME="$work/state"
export SDL_AUDIODRIVER=dummy

mkdir "$work/run"
cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/run/"
"$make_level" "$work/run/e2e.lev"
cp "$work/run/e2e.lev" "$work/original.lev"
cd "$work/run"

wid=""
start_tavrok() {
    "$tavrok" e2e.lev >"$work/tavrok$1.out" 2>&1 &
    tavrok_pid=$!
    find_window() {
        kill -0 "$tavrok_pid" 2>/dev/null || fail "tavrok ended before its window showed"
        wid=$(xdotool search --onlyvisible --name '^Tavrok( - |$)' 2>/dev/null | head -n 1 || true)
        [ -n "$wid" ]
    }
    wait_for 300 find_window || fail "no tavrok window appeared"
}
type_key() {
    xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" || true
    xdotool key --delay 80 "$@"
}
recovery_files() { ls "$work/state/tavrok/"*.recovery 2>/dev/null || true; }

# --- first run: edit, wait for the autosave, kill ---
start_tavrok 1
sleep 0.5
type_key space      # the beta notes
sleep 5             # the welcome and the level's notices
# Normal Blocks at (1,1), (2,1) and (3,1), outside the level's room.
type_key space Right space Right space
echo "edited; waiting for the autosave"
wait_for 900 bash -c "ls '$work/state/tavrok/'*.recovery >/dev/null 2>&1" ||
    fail "no autosave within 90 s"
sleep 1             # one whole autosave is there; kill in the middle of editing
type_key Down space
kill -KILL "$tavrok_pid"
set +e
wait "$tavrok_pid"
code=$?
set -e
tavrok_pid=""
[ "$code" -eq 137 ] || fail "tavrok was not ended by SIGKILL (status $code)"
cmp -s e2e.lev "$work/original.lev" || fail "the level file changed without a save"
recovery=$(recovery_files)
[ "$(echo "$recovery" | wc -l)" -eq 1 ] || fail "not one recovery file: $recovery"
cp "$recovery" "$work/autosave"
echo "killed; recovery file $(basename "$recovery")"

# --- second run: the offer, restore, save, quit ---
start_tavrok 2
sleep 0.5
type_key space      # the beta notes
sleep 5
type_key y          # "Restore unsaved work ?"
sleep 1
type_key ctrl+F2    # CTRL-F2's save
sleep 3
type_key Escape
sleep 0.5
type_key y          # "Quit Now ?" with nothing unsaved left
wait_for 400 bash -c "! kill -0 $tavrok_pid 2>/dev/null" || fail "tavrok did not end after ESC, Y"
set +e
wait "$tavrok_pid"
code=$?
set -e
tavrok_pid=""
[ "$code" -eq 0 ] || fail "tavrok ended with exit code $code"

# The recovery file holds the header lines, then the level's bytes: the saved file is them.
header_bytes=$(head -n 4 "$work/autosave" | wc -c)
tail -c +"$((header_bytes + 1))" "$work/autosave" >"$work/autosaved.lev"
cmp -s e2e.lev "$work/autosaved.lev" || fail "the saved level is not the autosaved one"
cmp -s e2e.lev "$work/original.lev" && fail "the edits were not brought back"
[ -z "$(recovery_files)" ] || fail "the clean quit left the recovery file"
echo "PASS: killed editor offered its autosave; restored, saved and quit cleanly"
