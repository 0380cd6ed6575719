#!/usr/bin/env bash
# The real tavrok in an SDL window under an Xvfb of its own, killed with SIGKILL in the middle
# of editing: three blocks dropped, the autosave of a minute later awaited, one more drop, then
# kill -9. The next start must offer the work back; "y" restores it, CTRL-F2 saves it, ESC
# quits without the unsaved-changes box. The saved level must be the level of the last
# autosave, the level file must not have changed before that save, and the clean quit must
# remove the recovery file.
#
# usage: tavrok_recovery.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-recovery.XXXXXX")
source "$(dirname "$0")/window_session.sh"
start_xvfb

prepare_run_dir e2e.lev
cp "$work/run/e2e.lev" "$work/original.lev"
cd "$work/run"

start_tavrok() {
    SDL_AUDIODRIVER=dummy "$tavrok" e2e.lev >>"$work/tavrok.out" 2>&1 &
    tavrok_pid=$!
    find_tavrok_window
    sleep 0.5
    type_key space  # the beta notes
    sleep 5         # the welcome and the level's notices
}
recovery_files() { ls "$work/state/tavrok/"*.recovery 2>/dev/null || true; }

# --- first run: edit, wait for the autosave, edit on, kill ---
start_tavrok
# Normal Blocks at (1,1), (2,1) and (3,1), outside the level's room.
type_key space Right space Right space
echo "edited; waiting for the autosave"
wait_for 900 bash -c "ls '$work/state/tavrok/'*.recovery >/dev/null 2>&1" ||
    fail "no autosave within 90 s"
sleep 1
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
start_tavrok
type_key y        # "Restore unsaved work ?"
sleep 1
type_key ctrl+F2  # CTRL-F2's save
sleep 3
quit_tavrok       # nothing unsaved is left: no box before "Quit Now ?"

# The recovery file holds four header lines, then the level's bytes: the saved file is them.
header_bytes=$(head -n 4 "$work/autosave" | wc -c)
tail -c +"$((header_bytes + 1))" "$work/autosave" >"$work/autosaved.lev"
cmp -s e2e.lev "$work/autosaved.lev" || fail "the saved level is not the autosaved one"
cmp -s e2e.lev "$work/original.lev" && fail "the edits were not brought back"
[ -z "$(recovery_files)" ] || fail "the clean quit left the recovery file"
echo "PASS: the killed editor offered its autosave; restored, saved and quit cleanly"
