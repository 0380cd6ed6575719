#!/usr/bin/env bash
# The real tavrok in an SDL window under an Xvfb of its own, used as a careless and as a hostile
# user would:
# - started without a level while SETTINGS.INF's LastFile names a level of an earlier day:
#   ESC then S, ESC then ENTER and CTRL-F2, each followed by more ENTERs, leave that file as it
#   was, and the title names no file; so does CTRL-F2 after CTRL-F1 of the opened level; the
#   opened level itself is saved by CTRL-F2 at once.
# - SIGTERM, SIGHUP and SIGINT seconds after an edit: exit status 128 + the signal, the level
#   file untouched, an owner-only recovery file in an owner-only directory; the next start
#   offers exactly that edit.
# - a symbolic link planted at the recovery file's path: the linked file stays as it was and
#   the editor says the work could not be kept.
#
# usage: tavrok_keep_work.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-keep-work.XXXXXX")
source "$(dirname "$0")/window_session.sh"
start_xvfb

prepare_run_dir e2e.lev
# The level of an earlier day is the last file of the settings.
sed -i 's/^mymap\.lev\r$/e2e.lev\r/' "$work/run/SETTINGS.INF"
grep -q '^e2e.lev' "$work/run/SETTINGS.INF" || fail "LastFile was not set"
cp "$work/run/e2e.lev" "$work/original.lev"
cd "$work/run"
state="$work/state/tavrok"

# Started with job control, so that SIGINT reaches tavrok as it would from a terminal (an
# asynchronous command of a script starts with SIGINT ignored).
start_tavrok() {
    set -m
    SDL_AUDIODRIVER=dummy "$tavrok" "$@" >>"$work/tavrok.out" 2>&1 &
    tavrok_pid=$!
    set +m
    find_tavrok_window
    sleep 0.5
    type_key space # the beta notes
    sleep 5        # the welcome and the level's notices
}
# Keys one at a time, each given time to be taken by the box or field that is up then.
press() {
    for key in "$@"; do
        type_key "$key"
        sleep 0.6
    done
    sleep 1.5 # "Not Saved" or "Done"
}
title() { xdotool getwindowname "$wid"; }
unchanged() { cmp -s e2e.lev "$work/original.lev" || fail "$1: the level of an earlier day changed"; }
ended_with() {
    local expected=$1 code
    set +e
    wait "$tavrok_pid"
    code=$?
    set -e
    tavrok_pid=""
    [ "$code" -eq "$expected" ] || fail "tavrok ended with $code, not $expected"
}
recovery_files() { ls "$state/"*.recovery 2>/dev/null || true; }

# --- habits on a level of no file ---
start_tavrok
press space # a Normal Block at (1,1)
[ "$(title)" = "Tavrok *" ] || fail "a start without a level is titled '$(title)'"
press Escape s Return Return Return n
unchanged "ESC, S"
press Escape Return Return Return n
unchanged "ESC, ENTER"
press ctrl+F2 Return Return n
unchanged "CTRL-F2"
quit_tavrok unsaved
unchanged "the quit"

start_tavrok e2e.lev
press ctrl+F1 space
[ "$(title)" = "Tavrok *" ] || fail "after CTRL-F1 the title is '$(title)'"
press ctrl+F2 Return Return n
unchanged "CTRL-F2 after CTRL-F1"
quit_tavrok unsaved

start_tavrok e2e.lev
press space ctrl+F2
cmp -s e2e.lev "$work/original.lev" && fail "CTRL-F2 did not save the opened level"
[ "$(title)" = "Tavrok - e2e.lev" ] || fail "after the save the title is '$(title)'"
quit_tavrok
cp "$work/original.lev" e2e.lev
echo "habits: no file replaced unasked"

# --- stop signals ---
for signal in TERM HUP INT; do
    start_tavrok e2e.lev
    press Right space # a Normal Block at (2,1)
    sleep 2
    kill -s "$signal" "$tavrok_pid"
    ended_with $((128 + $(kill -l "$signal")))
    unchanged "SIG$signal"
    recovery=$(recovery_files)
    [ "$(echo "$recovery" | wc -l)" -eq 1 ] && [ -n "$recovery" ] ||
        fail "SIG$signal: not one recovery file: $recovery"
    [ "$(stat -c %a "$state")" = 700 ] || fail "the state directory is $(stat -c %a "$state")"
    [ "$(stat -c %a "$recovery")" = 600 ] || fail "the recovery file is $(stat -c %a "$recovery")"
    name=$(basename "$recovery")
    cp "$recovery" "$work/autosave"

    start_tavrok e2e.lev
    press y ctrl+F2
    quit_tavrok
    header_bytes=$(head -n 4 "$work/autosave" | wc -c)
    tail -c +"$((header_bytes + 1))" "$work/autosave" >"$work/autosaved.lev"
    cmp -s e2e.lev "$work/autosaved.lev" || fail "SIG$signal: the saved level is not the kept one"
    cmp -s e2e.lev "$work/original.lev" && fail "SIG$signal: the edit was not brought back"
    [ -z "$(recovery_files)" ] || fail "SIG$signal: the clean quit left a recovery file"
    cp "$work/original.lev" e2e.lev
    echo "SIG$signal: ended with $((128 + $(kill -l "$signal"))), the edit offered and restored"
done

# --- a link at the recovery path ---
echo "precious" >"$work/victim"
start_tavrok e2e.lev
# The name of this editor's recovery file: the level's name and hash, then its process id.
link="$state/${name%.*.recovery}.$tavrok_pid.recovery"
ln -s "$work/victim" "$link"
press space
kill -s TERM "$tavrok_pid"
ended_with 143
[ "$(cat "$work/victim")" = precious ] || fail "the autosave wrote through the planted link"
[ -L "$link" ] || fail "the planted link was replaced"
grep -q "the unsaved work could not be kept" "$work/tavrok.out" ||
    fail "the refusal was not reported"
echo "PASS: habits, stop signals and a planted link keep every file and the work"
