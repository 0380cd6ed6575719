#!/usr/bin/env bash
# The real tavrok in an SDL window under an Xvfb of its own, driven by the real mouse and keys:
# a small room built with clicks in the map view and SPACE, a click on a variant button, a
# screen shot with CTRL-S, then ESC, D (the room is not saved) and Y. The shot must be 307,200
# bytes that show what the editor drew (its framebuffer, written by TAVROK_DUMP_FRAMEBUFFER):
# the cursor where the last click put it, the variant button pressed.
#
# usage: tavrok_mouse_shot.sh TAVROK SHOT2PNG SESSION_FIXTURE_DIR
set -euo pipefail

tavrok=$1
shot2png=$2
fixtures=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-mouse.XXXXXX")
source "$(dirname "$0")/window_session.sh"
start_xvfb

prepare_run_dir
cd "$work/run"
start_tavrok

# A left click at the screen pixel (x, y), in the middle of its square of window pixels.
click() {
    focus_window
    xdotool mousemove --window "$wid" $(($1 * scale + scale / 2)) $(($2 * scale + scale / 2))
    sleep 0.1
    xdotool click 1
    sleep 0.2
}
# The palette index the shot holds for the pixel (x, y).
shot_pixel() { od -An -tu1 -j $(($2 * 640 + $1)) -N1 "$work/run/shot.raw" | tr -d ' '; }

sleep 0.5
type_key space # the beta notes
sleep 3.5      # the welcome text

# A room of three by two blocks at zoom 2 (cells of 10 pixels from (15,30)): each block's
# cursor set by a click in its cell, then SPACE drops the current item, a block.
for block in "5 5" "6 5" "7 5" "5 6" "6 6" "7 6"; do
    set -- $block
    click $((15 + ($1 - 1) * 10 + 4)) $((30 + ($2 - 1) * 10 + 4))
    type_key space
done
click 445 110 # the variant 2 button
click 600 300 # off every button: the arrow

# The tips off (F9), so that no tip changes the status bar between the shot and the picture
# of the framebuffer it is compared with.
type_key F9
type_key ctrl+s
sleep 0.3
type_key s h o t period r a w Return
# Every row of the picture is counted off with a notice, in well under a second.
wait_for 100 test -f "$work/run/shot.raw" || fail "no screen shot was written"
size=$(stat -c %s "$work/run/shot.raw")
[ "$size" -eq 307200 ] || fail "the screen shot holds $size bytes, not 307200"

# The clicks moved the cursor: its mark stands in the cell of the last block clicked, which
# no longer looks like an empty cell; and the variant 2 button is pressed in (top edge dark).
"$shot2png" "$work/run/shot.raw" "$work/shot.png" || fail "tavrok-shot2png failed"
cell() { convert "$work/shot.png" -crop "10x10+$((15 + ($1 - 1) * 10))+$((30 + ($2 - 1) * 10))" +repage "$3"; }
cell 7 6 "$work/cursor-cell.png"
cell 20 20 "$work/empty-cell.png"
marked=$(compare -metric AE "$work/cursor-cell.png" "$work/empty-cell.png" null: 2>&1 || true)
[ "$marked" != "0" ] || fail "no cursor mark at block (7,6), the last block clicked"
[ "$(shot_pixel 441 105)" = "212" ] || fail "the variant 2 button is not pressed in the shot"

# The shot is the framebuffer: once the editor is idle again, its dump matches the shot
# everywhere but the notice panel, which counted the rows off while they were read.
# A loaded machine may take a while to get there, so the comparison is tried again for 15 s.
mask=(-fill black -draw "rectangle 475,370 631,426")
convert "$work/shot.png" "${mask[@]}" "$work/shot.ppm"
shot_matches_screen() {
    convert "$work/screen.ppm" "${mask[@]}" "$work/screen-masked.ppm" 2>/dev/null || return 1
    differing=$(compare -metric AE "$work/shot.ppm" "$work/screen-masked.ppm" null: 2>&1 || true)
    [ "$differing" = "0" ]
}
differing=""
if ! wait_for 150 shot_matches_screen; then
    # Where they differ: the bounding box of the differing pixels.
    box=$(compare "$work/shot.ppm" "$work/screen-masked.ppm" -compose src -highlight-color white \
        -lowlight-color black miff:- 2>/dev/null | convert - -trim -format '%wx%h%O' info: || true)
    fail "the shot and the framebuffer differ in $differing pixels, within $box"
fi

# The room built is not saved.
quit_tavrok unsaved
echo "PASS: clicks and keys, a screen shot of 307200 bytes that matches the framebuffer"
