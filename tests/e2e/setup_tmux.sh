#!/usr/bin/env bash
# tavrok-setup in a real terminal: gridbake without a SETTINGS.INF says to run it; tmux runs
# it as a new user would in a fresh directory, types the three directories, resizes the
# terminal meanwhile and saves with Esc; the written SETTINGS.INF is compared byte for byte
# and gridbake then starts with it. Then the failures: TERM unset or unknown, a start in the
# background, a SETTINGS.INF that cannot be saved; and terminals without colours and with 8.
#
# usage: setup_tmux.sh TAVROK_SETUP GRIDBAKE EXAMPLES_DIR
set -euo pipefail

setup=$1
gridbake=$2
examples=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-setup-e2e.XXXXXX")
# A tmux server of our own, on a socket in the work directory, without any user config.
tmux_() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
trap 'tmux_ kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
fail() {
    echo "FAIL: $*" >&2
    echo "--- screen:" >&2
    tmux_ capture-pane -p -t "$pane" 2>/dev/null >&2 || true
    exit 1
}

# Waits until the pane shows the text (up to 10 s).
wait_for() {
    for _ in $(seq 100); do
        tmux_ capture-pane -p -t "$pane" 2>/dev/null | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "the screen never showed \"$1\""
}
# Waits until the file exists (the program has ended).
wait_file() {
    for _ in $(seq 100); do
        [ -s "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 never appeared"
}

# Starts the program in a new 80 x 25 session, in directory $1, with TERM $2 (set in the
# command: tmux gives its panes a TERM of its own) and LANG $3 (C.UTF-8 unless given); its exit
# code goes to $1/rc and its standard error to $1/err.
start() {
    pane=$(tmux_ new-session -d -P -F '#{pane_id}' -x 80 -y 25 -c "$1" \
        -e LANG="${3:-C.UTF-8}" -e HOME="$work/home" \
        "TERM='$2' '$setup' 2>'$1/err'; echo \$? >'$1/rc'")
}

mkdir -p "$work/home" "$work/fresh" "$work/first"

# --- Before setup: gridbake says how to get a SETTINGS.INF.
cp "$examples/styles.inf" "$work/first/"
set +e
(cd "$work/first" && "$gridbake" "$examples/levels/demo.lev" demo >"$work/first.out" 2>&1)
code=$?
set -e
[ "$code" -eq 1 ] || fail "gridbake without SETTINGS.INF: exit code $code"
grep -qx "Error Openin SETTINGS.INF !" "$work/first.out" &&
    grep -q "^To create it, run tavrok-setup" "$work/first.out" ||
    fail "gridbake without SETTINGS.INF: $(cat "$work/first.out")"
echo "PASS: gridbake without SETTINGS.INF names tavrok-setup"

# --- A fresh directory: the three directories typed, Esc saves.
start "$work/fresh" tmux-256color
wait_for "Tavrok Lame Setup Program"
screen=$(tmux_ capture-pane -p -e -t "$pane")
# The title bar: light cyan (bright cyan, SGR 96) on blue (44).
head -1 <<<"$screen" | grep -q $'\e\\[96m\e\\[44m' || head -1 <<<"$screen" | grep -q $'\e\\[44m\e\\[96m' ||
    fail "the title bar is not light cyan on blue: $(head -1 <<<"$screen" | cat -v)"
tmux_ capture-pane -p -t "$pane" | sed -n 5p | grep -qF "╔═══════════════════════════╗" ||
    fail "the menu box is not drawn with the double-line characters"

tmux_ send-keys -t "$pane" 1
wait_for "Enter Plug-Ins Directory"
tmux_ send-keys -t "$pane" -l "~/plug-ins"
tmux_ send-keys -t "$pane" Enter
wait_for "1-Plug-ins directory"
tmux_ send-keys -t "$pane" 2
wait_for "Enter Quake Directory"
tmux_ send-keys -t "$pane" -l "$work/quake//"
tmux_ send-keys -t "$pane" Enter

# A terminal too small: the menu box still shows, with a note of what is shown.
tmux_ resize-window -t "$pane" -x 40 -y 12
wait_for "Showing columns 15-54, rows 5-15"
tmux_ capture-pane -p -t "$pane" | grep -qF "3-BSP utils directory" || fail "the menu is not shown when small"
tmux_ send-keys -t "$pane" 3
wait_for "Enter BSP Utils Directory"
# Down to a single cell and back: nothing is drawn outside the terminal, and it keeps working.
for size in "1 1" "3 1" "10 3"; do
    read -r columns rows <<<"$size"
    tmux_ resize-window -t "$pane" -x "$columns" -y "$rows"
    sleep 0.2
done
tmux_ resize-window -t "$pane" -x 80 -y 25
wait_for "Tavrok Lame Setup Program"
tmux_ capture-pane -p -t "$pane" | grep -qF "Showing columns" && fail "the note stays on a large terminal"
tmux_ send-keys -t "$pane" -l "/opt/quake-toolsXY"
tmux_ send-keys -t "$pane" BSpace BSpace Enter
wait_for "1-Plug-ins directory"
tmux_ send-keys -t "$pane" x 9 Up F1
tmux_ send-keys -t "$pane" Escape
wait_file "$work/fresh/rc"
[ "$(cat "$work/fresh/rc")" = 0 ] || fail "exit code $(cat "$work/fresh/rc") after Esc; $(cat "$work/fresh/err")"
[ ! -s "$work/fresh/err" ] || fail "standard error: $(cat "$work/fresh/err")"
printf '%s\r\n' "[Directories]" "$work/home/qbsp/quake101.wad" "/opt/quake-tools/" "$work/quake/" \
    "$work/home/plug-ins/" "mymap.lev" >"$work/expected"
cmp "$work/expected" "$work/fresh/SETTINGS.INF" ||
    fail "SETTINGS.INF: $(cat -A "$work/fresh/SETTINGS.INF")"
[ "$(ls -A "$work/fresh")" = "$(printf 'SETTINGS.INF\nerr\nrc')" ] || fail "other files: $(ls -A "$work/fresh")"
echo "PASS: a fresh directory gets its SETTINGS.INF"

# gridbake starts with it.
cp "$examples/styles.inf" "$work/fresh/"
(cd "$work/fresh" && "$gridbake" "$examples/levels/demo.lev" demo >"$work/gridbake.out" 2>&1) ||
    fail "gridbake did not start with the written SETTINGS.INF: $(cat "$work/gridbake.out")"
[ -s "$work/fresh/demo.map" ] || fail "gridbake wrote no map"
echo "PASS: gridbake starts with it"

# --- TERM unset: one line, without touching the terminal.
set +e
env -u TERM "$setup" >"$work/unset.out" 2>&1
code=$?
set -e
[ "$code" -ne 0 ] || fail "TERM unset: exit code 0"
[ "$(wc -l <"$work/unset.out")" -eq 1 ] && grep -q "TERM is not set" "$work/unset.out" ||
    fail "TERM unset: $(cat "$work/unset.out")"
echo "PASS: TERM unset"

# --- TERM unknown, in a real terminal: one line on standard error, exit code 1.
mkdir "$work/unknown"
start "$work/unknown" no-such-terminal-type
wait_file "$work/unknown/rc"
[ "$(cat "$work/unknown/rc")" = 1 ] || fail "unknown TERM: exit code $(cat "$work/unknown/rc")"
[ "$(wc -l <"$work/unknown/err")" -eq 1 ] && grep -q "no-such-terminal-type" "$work/unknown/err" ||
    fail "unknown TERM: $(cat "$work/unknown/err")"
[ ! -e "$work/unknown/SETTINGS.INF" ] || fail "unknown TERM: SETTINGS.INF written"
echo "PASS: TERM unknown"

# --- TERM holding an escape sequence: shown with its control characters escaped.
mkdir "$work/escaped"
start "$work/escaped" $'bad\e[31mterm'
wait_file "$work/escaped/rc"
[ "$(cat "$work/escaped/rc")" = 1 ] || fail "escaped TERM: exit code $(cat "$work/escaped/rc")"
grep -qF 'TERM=bad\x1b[31mterm is not a terminal type' "$work/escaped/err" ||
    fail "escaped TERM: $(cat -v "$work/escaped/err")"
! grep -q $'\e' "$work/escaped/err" || fail "escaped TERM: a raw escape byte on standard error"
echo "PASS: TERM with an escape code is shown escaped"

# --- Bytes that are no character (0xE9 typed under LANG=C, 0xFF in UTF-8) are passed over: the
# next keys work, in the menu and in the field.
for lang in C C.UTF-8; do
    mkdir "$work/bytes-$lang"
    start "$work/bytes-$lang" tmux-256color "$lang"
    wait_for "Tavrok Lame Setup Program"
    tmux_ send-keys -t "$pane" -H e9 ff
    tmux_ send-keys -t "$pane" 2
    wait_for "Enter Quake Directory"
    tmux_ send-keys -t "$pane" -l "/q"
    tmux_ send-keys -t "$pane" -H e9 ff
    tmux_ send-keys -t "$pane" -l "uake"
    tmux_ send-keys -t "$pane" Enter
    wait_for "1-Plug-ins directory"
    tmux_ send-keys -t "$pane" Escape
    wait_file "$work/bytes-$lang/rc"
    [ "$(cat "$work/bytes-$lang/rc")" = 0 ] || fail "bytes under $lang: exit code $(cat "$work/bytes-$lang/rc")"
    sed -n 4p "$work/bytes-$lang/SETTINGS.INF" | grep -qx $'/quake/\r' ||
        fail "bytes under $lang: the Quake directory is $(sed -n 4p "$work/bytes-$lang/SETTINGS.INF" | cat -v)"
done
echo "PASS: bytes that are no character are passed over"

# --- A SETTINGS.INF that cannot be read as its lines (CR line ends) is kept unless Y.
mkdir "$work/unread"
printf '[Directories]\rold.wad\r' >"$work/unread/SETTINGS.INF"
cp "$work/unread/SETTINGS.INF" "$work/unread.before"
start "$work/unread" tmux-256color
wait_for "Tavrok Lame Setup Program"
tmux_ send-keys -t "$pane" Escape
wait_for "SETTINGS.INF could not be read"
tmux_ send-keys -t "$pane" n
wait_file "$work/unread/rc"
[ "$(cat "$work/unread/rc")" = 1 ] || fail "unreadable file: exit code $(cat "$work/unread/rc")"
cmp -s "$work/unread/SETTINGS.INF" "$work/unread.before" || fail "unreadable file: replaced after N"
grep -q "kept as it was" "$work/unread/err" || fail "unreadable file: $(cat "$work/unread/err")"
echo "PASS: an unreadable SETTINGS.INF is kept without a Yes"

# --- Started in the background of its terminal (a parent run with "&"): one line, exit code 1,
# instead of being stopped by the terminal while its parent waits.
mkdir "$work/background"
pane=$(tmux_ new-session -d -P -F '#{pane_id}' -x 80 -y 25 -c "$work/background" \
    "bash -c 'set -m; \"$setup\" 2>err & wait \$!; echo \$? >rc'")
wait_file "$work/background/rc"
[ "$(cat "$work/background/rc")" = 1 ] || fail "in the background: exit code $(cat "$work/background/rc")"
grep -q "started in the background" "$work/background/err" ||
    fail "in the background: $(cat "$work/background/err")"
echo "PASS: started in the background"

# --- A SETTINGS.INF that cannot be saved (a directory of that name): the reason on the screen
# until a key, exit code 1, the reason on standard error.
mkdir -p "$work/blocked/SETTINGS.INF"
start "$work/blocked" tmux-256color
wait_for "Tavrok Lame Setup Program"
tmux_ send-keys -t "$pane" Escape
wait_for "SETTINGS.INF was not saved"
wait_for "Is a directory"
tmux_ send-keys -t "$pane" Space
wait_file "$work/blocked/rc"
[ "$(cat "$work/blocked/rc")" = 1 ] || fail "failed save: exit code $(cat "$work/blocked/rc")"
grep -q "cannot save SETTINGS.INF: Is a directory" "$work/blocked/err" ||
    fail "failed save: standard error $(cat "$work/blocked/err")"
[ -d "$work/blocked/SETTINGS.INF" ] || fail "failed save: the directory is gone"
echo "PASS: a failed save is reported"

# --- A terminal without colours: the coloured backgrounds in reverse video.
mkdir "$work/mono"
start "$work/mono" xterm-mono
wait_for "Tavrok Lame Setup Program"
tmux_ capture-pane -p -e -t "$pane" | head -1 | grep -q $'\e\\[7m' ||
    fail "no colours: the title bar is not in reverse video"
tmux_ send-keys -t "$pane" Escape
wait_file "$work/mono/rc"
[ "$(cat "$work/mono/rc")" = 0 ] || fail "no colours: exit code $(cat "$work/mono/rc")"
echo "PASS: a terminal without colours"

# --- A terminal of 8 colours: the bright ones in bold.
mkdir "$work/eight"
start "$work/eight" screen
wait_for "Tavrok Lame Setup Program"
title=$(tmux_ capture-pane -p -e -t "$pane" | head -1)
grep -q $'\e\\[1m' <<<"$title" && grep -q '44m' <<<"$title" ||
    fail "8 colours: the title bar is not bold on blue: $(cat -v <<<"$title")"
tmux_ send-keys -t "$pane" Escape
wait_file "$work/eight/rc"
[ "$(cat "$work/eight/rc")" = 0 ] || fail "8 colours: exit code $(cat "$work/eight/rc")"
echo "PASS: a terminal of 8 colours"
