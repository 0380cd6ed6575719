#!/usr/bin/env bash
# The real tavrok in an SDL window under an Xvfb of its own, driven by real key presses:
# dismiss the beta notes, let the welcome and the command-line level pass, compare the window
# with the editor's framebuffer pixel for pixel, then ESC and Y; the editor must end with exit
# code 0 and rewrite SETTINGS.INF.
#
# usage: tavrok_window.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-window.XXXXXX")
source "$(dirname "$0")/window_session.sh"

# --- an X server of our own ---
start_xvfb
echo "Xvfb on $DISPLAY"

# --- a working directory with the settings, the styles and a level ---
prepare_run_dir e2e.lev
cd "$work/run"

start_tavrok e2e.lev
echo "window $wid: ${WIDTH}x${HEIGHT}"

# The beta notes wait for a key.
sleep 0.5
type_key space

# After the welcome (2.5 s) and the level's notices the editor idles and writes its screen.
shot_matches() {
    [ -s "$work/screen.ppm" ] || return 1
    cp "$work/screen.ppm" "$work/expected.ppm"
    import -window "$wid" "$work/shot.png" 2>/dev/null || return 1
    # Every framebuffer pixel is a scale x scale square; sampling keeps one pixel of each.
    convert "$work/shot.png" -sample 640x480\! "$work/shot.ppm" || return 1
    local differing
    differing=$(compare -metric AE "$work/expected.ppm" "$work/shot.ppm" null: 2>&1 || true)
    echo "differing pixels: $differing"
    [ "$differing" = "0" ]
}
matched=no
for _ in $(seq 40); do
    if shot_matches; then matched=yes; break; fi
    sleep 0.5
done
[ "$matched" = yes ] || fail "the window never showed the framebuffer"

# The picture is the editor with the level: a lit block differs from an empty cell, and the
# panels are not the map's colour.
pixel() { convert "$work/shot.ppm" -format "%[pixel:p{$1,$2}]" info:; }
lit=$(pixel 59 74)      # block (5,5) at zoom 2, cell (55,70)-(64,79)
empty=$(pixel 300 300)  # block (29,28), empty
panel=$(pixel 450 470)
[ "$lit" != "$empty" ] || fail "the level is not drawn (block (5,5) looks like an empty cell)"
[ "$panel" != "$empty" ] || fail "the panels look like the map"
echo "lit block $lit, empty cell $empty, panel $panel"

# --- quit: ESC asks, Y answers; then the goodbye (8 s) and the exit ---
quit_tavrok

settings=$(cat "$work/run/SETTINGS.INF")
expected=$(printf '[Directories]\r\n/opt/quake/id1/gfx/base.wad\r\n/opt/quake/qbsp/\r\n/opt/quake/\r\n\r\ne2e.lev\r')
[ "$settings" = "$expected" ] || fail "SETTINGS.INF was not rewritten with the level: $(od -c "$work/run/SETTINGS.INF" | head)"
echo "PASS: window session, exit code 0, SETTINGS.INF rewritten"
