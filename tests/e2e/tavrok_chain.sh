#!/usr/bin/env bash
# The build and test chain in the real tavrok window, under an Xvfb of its own: the shipped
# keep level (the whole 50 x 50 grid), opened from a level directory and run with a temporary
# directory whose names hold a space and shell characters; F5 with the real gridbake beside
# tavrok, the stand-in qbsp, light and vis and the stand-in game; F5 again with the leaking
# qbsp; F4 to a map name with shell characters; CTRL-F2; ESC and Y. Checked: the command
# lines, the working directories, what the game found (the ten autoexec lines, the copied
# config.cfg and map), the notices in the window, the cursor on the leak's block, and that
# nothing of a run is left behind (its files live in a directory of its own in TEMP), nothing
# was read by a shell, and the user's level file is untouched by F5.
#
# usage: tavrok_chain.sh TAVROK NOTICE_PICTURE STANDINS_DIR EXAMPLES_DIR
set -euo pipefail

tavrok=$1
notice_picture=$2
standins=$3
examples=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-chain.XXXXXX")
source "$(dirname "$0")/window_session.sh"
capture_pid=""
# The picture-taking loop goes first, then tavrok, the X server and the work directory.
trap 'if [ -n "$capture_pid" ]; then kill "$capture_pid" 2>/dev/null || true; fi
      window_session_cleanup' EXIT
# The stand-ins' record with the logs.
fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/xvfb.log "$work"/tavrok.out "$work"/standin.log; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

start_xvfb

# --- the directories: names with a space and shell characters that a shell would act on ---
run="$work/run"
level_name='my levels/a;b$(touch pwned-level).lev'
temp="$work/"'temp dir;$(touch pwned-temp)'
tools="$work/map tools"
quake="$work/quake"
mkdir -p "$run/my levels" "$temp" "$tools" "$quake/id1"
cp "$examples/styles.inf" "$run/"
cp -R "$examples/plug-ins" "$run/"
cp "$examples/levels/keep.lev" "$run/$level_name"
printf 'WAD2' >"$run/base.wad"
printf 'bind w +forward\r\n' >"$quake/id1/config.cfg"
for tool in qbsp light vis; do ln -s "$standins/sealed/$tool" "$tools/$tool"; done
ln -s "$standins/sealed/quake" "$quake/quake"
printf '[Directories]\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
    "$run/base.wad" "$tools/" "$quake/" "plug-ins/" "$level_name" >"$run/SETTINGS.INF"
run_before=$(cd "$run" && find . | sort)

cd "$run"
TEMP="$temp" TAVROK_STANDIN_LOG="$work/standin.log" SDL_AUDIODRIVER=dummy \
    TAVROK_DUMP_FRAMEBUFFER="$work/screen.ppm" "$tavrok" "$level_name" >"$work/tavrok.out" 2>&1 &
tavrok_pid=$!

find_tavrok_window

# The notice panel (475,370)-(630,425) of a 640 x 480 picture.
notice_of() { convert "$1" -crop 156x56+475+370 +repage "$2"; }
# The reference pictures of the notices to look for, drawn by the editor's own widgets.
reference() {
    "$notice_picture" "$1" "$2" "$3" "$work/ref.ppm" || fail "no reference picture of '$2'"
    notice_of "$work/ref.ppm" "$work/ref-$4.ppm"
}
reference "" "Building Level Done..." "" built
reference "" "Building level to BSP..." "" tobsp
reference "" "Clearing Traces..." "" clearing
reference "" "Done" "" done
reference "" "vis skipped: the map leaks" "" visskipped

# Pictures of the window's notice panel, taken while the chain runs (the window is hidden,
# and import fails, while the game runs).
start_capture() {
    rm -rf "$work/caps"
    mkdir "$work/caps"
    (
        n=0
        while [ ! -e "$work/caps/stop" ]; do
            n=$((n + 1))
            if import -window "$wid" "$work/caps/shot.png" 2>/dev/null; then
                convert "$work/caps/shot.png" -sample 640x480\! -crop 156x56+475+370 +repage \
                    "$work/caps/$n.ppm" 2>/dev/null || true
            fi
            sleep 0.2
        done
    ) &
    capture_pid=$!
}
stop_capture() {
    touch "$work/caps/stop"
    wait "$capture_pid" 2>/dev/null || true
    capture_pid=""
}
saw_notice() {
    local picture
    for picture in "$work"/caps/*.ppm; do
        [ -e "$picture" ] || continue
        [ "$(compare -metric AE "$picture" "$work/ref-$1.ppm" null: 2>&1 || true)" = "0" ] &&
            return 0
    done
    return 1
}

# The editor idles after the chain and writes its screen again: a dump newer than the mark.
chain_returned() { [ "$work/screen.ppm" -nt "$work/mark" ]; }
# Waits until the editor has written its screen and not changed it for a second and a half.
wait_idle_dump() {
    wait_for 300 test -s "$work/screen.ppm" || fail "the editor never wrote its screen"
    local last="" now
    for _ in $(seq 40); do
        now=$(stat -c %y "$work/screen.ppm")
        [ "$now" = "$last" ] && return 0
        last=$now
        sleep 1.5
    done
    fail "the editor's screen never kept still"
}

# Every file of the run is gone with its directory, and the Quake directory holds what it held
# before.
expect_nothing_left() {
    local name=$1
    local left
    left=$(cd "$temp" && find . -mindepth 1 | sort | tr '\n' ' ')
    [ -z "$left" ] || fail "the temporary directory holds: $left"
    left=$(cd "$quake" && find . -mindepth 1 | sort | tr '\n' ' ')
    [ "$left" = "./id1 ./id1/config.cfg ./quake " ] || fail "the Quake directory holds: $left"
    [ "$(cd "$run" && find . | sort)" = "$run_before" ] ||
        fail "the working directory changed: $(cd "$run" && find . | sort | tr '\n' ' ')"
    [ -z "$(find "$work" -name 'pwned*')" ] || fail "a shell ran a name: $(find "$work" -name 'pwned*')"
    [ ! -e "$quake/$name" ] || fail "the game directory $name is left"
}

logged() { grep -qxF -- "$1" "$work/standin.log"; }

# --- start: the beta notes, the welcome; the tips off (F9) so the screen keeps still ---
sleep 0.5
type_key space
sleep 3.5
type_key F9
wait_idle_dump
cp "$work/screen.ppm" "$work/before.ppm"

# --- F5 with the sealed stand-ins ---
touch "$work/mark"
start_capture
type_key F5
wait_for 900 chain_returned || fail "F5 did not come back to the editor"
stop_capture
[ -s "$work/standin.log" ] || fail "no stand-in tool ran"

n=$(sed -n 's/^qbsp argv: .*|.*\/\(TAVZ[0-9]*\)\.map$/\1/p' "$work/standin.log")
[ -n "$n" ] || fail "qbsp was not given a TAVZnnnn.map"
t=$(sed -n 's/^qbsp argv: [^|]*|\(.*\)\.map$/\1/p' "$work/standin.log")
run_dir=$(dirname "$t")
[ "$(dirname "$run_dir")" = "$temp" ] && [[ "$(basename "$run_dir")" == tavrok-* ]] ||
    fail "the run's files are not in a directory of its own in TEMP: $t"
logged "qbsp argv: $tools/qbsp|$t.map" || fail "qbsp command line"
logged "light argv: $tools/light|$t" || fail "light command line"
logged "vis argv: $tools/vis|$t" || fail "vis command line"
for tool in qbsp light vis; do
    logged "$tool cwd: $run_dir" || fail "$tool did not run in $run_dir"
done
logged "quake argv: $quake/quake|-basedir|$quake/|-game|$n" || fail "the game's command line"
logged "quake cwd: $quake" || fail "the game's working directory"
order=$(sed -n 's/^\([a-z]*\) argv: .*/\1/p' "$work/standin.log" | tr '\n' ' ')
[ "$order" = "qbsp light vis quake " ] || fail "the programs ran as: $order"
for held in autoexec.cfg config.cfg maps "maps/$n.bsp"; do
    logged "quake holds: $held" || fail "the game directory did not hold $held"
done
autoexec='// Tavrok temp autoexec.cfg\r\n// This quake dir is only to test a quake map.\r\n'
autoexec+="// If it hasn't been deleted yet, you may do so.\\r\\n"
autoexec+='// But only delete autoexec.cfg of this dir, and the contents of the maps dir!\r\n'
autoexec+='// ************************\r\n\r\n+mlook\r\njoystick 0\r\nexec vexil.cfg\r\n'
autoexec+="map $n\\r\\n"
logged "quake autoexec: $autoexec" || fail "the ten autoexec lines"
logged 'quake config: bind w +forward\r\n' || fail "the copy of id1/config.cfg"
# The copy of the map is the whole of what qbsp and then vis wrote.
brushes=$(sed -n 's/^qbsp: \([0-9]*\) brushes$/\1/p' "$work/tavrok.out")
[ -n "$brushes" ] && [ "$brushes" -gt 1000 ] || fail "qbsp read ${brushes:-no} brushes from gridbake's map"
logged "quake bsp: BSP of $brushes brushes\\nvisible\\n" || fail "the copied map"
grep -qF "Wrote $t.map" "$work/tavrok.out" || fail "gridbake did not write $t.map"
grep -qxF "Tavrok ** Now building light info" "$work/tavrok.out" || fail "the light step's line"
grep -qxF "Tavrok ** Now optimising level" "$work/tavrok.out" || fail "the vis step's line"
for seen in built tobsp clearing done; do saw_notice "$seen" || fail "no '$seen' notice in the window"; done
expect_nothing_left "$n"
cmp -s "$run/$level_name" "$examples/levels/keep.lev" || fail "F5 changed the user's level file"
echo "sealed run $n: $brushes brushes, command lines, game directory and clean-up as expected"

# --- F5 with the leaking qbsp: "Map leaks" at the block where the path leaves the level ---
# The path runs west from the player start at (2, 2) and leaves the keep at column 1.
rm "$tools/qbsp"
ln -s "$standins/leaky/qbsp" "$tools/qbsp"
: >"$work/standin.log"
reference "" "Map leaks" "at block (1, 2)" leak
touch "$work/mark"
start_capture
type_key F5
wait_for 900 chain_returned || fail "the leaking F5 did not come back to the editor"
stop_capture
leaky=$(sed -n 's/^qbsp argv: .*|.*\/\(TAVZ[0-9]*\)\.map$/\1/p' "$work/standin.log")
[ -n "$leaky" ] || fail "the leaking run's name: '$leaky'"
saw_notice leak || fail "no 'Map leaks' 'at block (1, 2)' notice in the window"
saw_notice visskipped || fail "no 'vis skipped: the map leaks' notice (there is no T.prt)"
logged "quake argv: $quake/quake|-basedir|$quake/|-game|$leaky" || fail "the chain did not go on"
expect_nothing_left "$leaky"

# The cursor is on block (1, 2): its cell looks as the editor draws that block with the
# cursor on it, block (1, 1) has lost the mark, and no other cell of the map view changed.
wait_idle_dump
cp "$work/screen.ppm" "$work/after.ppm"
differ() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != "0" ]; }
cell() { convert "$1" -crop "10x10+15+$((30 + ($2 - 1) * 10))" +repage "$3"; }
"$tavrok" --render "$run/$level_name" --at 1,2 "$work/at12.png" || fail "tavrok --render"
convert "$work/at12.png" -crop 10x10+15+30 +repage "$work/cursor-ref.ppm" # (1, 2) top left
for row in 1 2; do
    cell "$work/before.ppm" "$row" "$work/before-$row.ppm"
    cell "$work/after.ppm" "$row" "$work/after-$row.ppm"
    differ "$work/before-$row.ppm" "$work/after-$row.ppm" || fail "block (1, $row) did not change"
done
! differ "$work/after-2.ppm" "$work/cursor-ref.ppm" || fail "block (1, 2) does not show the cursor"
view=(-crop 400x400+15+30 +repage -fill black -draw "rectangle 0,0 9,19")
convert "$work/before.ppm" "${view[@]}" "$work/before-view.ppm"
convert "$work/after.ppm" "${view[@]}" "$work/after-view.ppm"
! differ "$work/before-view.ppm" "$work/after-view.ppm" || fail "other blocks of the view changed"
echo "leaking run $leaky: Map leaks at block (1, 2), the cursor there, nothing left"

# --- F4 to a map name with shell characters: one argument to gridbake, no shell ---
map_name='my levels/b;c$(touch pwned-map)'
touch "$work/mark"
type_key F4
sleep 0.5
type_key BackSpace BackSpace BackSpace BackSpace BackSpace
focus_window
xdotool type --delay 60 "$map_name"
type_key Return
wait_for 300 chain_returned || fail "F4 did not come back to the editor"
grep -q '"info_player_start"' "$run/$map_name.map" || fail "F4 did not write '$map_name.map'"
[ -z "$(find "$work" -name 'pwned*')" ] || fail "a shell ran a name: $(find "$work" -name 'pwned*')"

# --- CTRL-F2 saves the level under its name, ESC and Y quit ---
# A save writes a new file and renames it over the old one: a new inode.
inode_before=$(stat -c %i "$run/$level_name")
saved() { [ "$(stat -c %i "$run/$level_name")" != "$inode_before" ]; }
type_key ctrl+F2
wait_for 50 saved || fail "CTRL-F2 did not save '$level_name'"
sleep 1.5
quit_tavrok
[ -z "$(find "$work" -name 'pwned*')" ] || fail "a shell ran a name: $(find "$work" -name 'pwned*')"
tail -n 1 "$run/SETTINGS.INF" | grep -qxF "$level_name"$'\r' || fail "SETTINGS.INF does not name the level"
echo "PASS: F5 sealed and leaking, F4 and CTRL-F2 with shell characters in every name"
