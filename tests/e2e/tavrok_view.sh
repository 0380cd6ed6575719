#!/usr/bin/env bash
# The 3D view of the real tavrok. tavrok --view draws every example level into a PNG of the
# asked size, and refuses bad positions, directions, sizes and levels with one line and no
# file. Then, in the SDL window under an Xvfb of its own: V shows the view in the map view,
# walks and turns with the arrow keys, and ESC gives the window back pixel for pixel.
#
# usage: tavrok_view.sh TAVROK SESSION_FIXTURE_DIR MAKE_E2E_LEVEL EXAMPLES_DIR
set -euo pipefail

tavrok=$1
fixtures=$2
make_level=$3
examples=$4

work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-view.XXXXXX")
source "$(dirname "$0")/window_session.sh"

# --- tavrok --view without a display, in a copy of the examples ---
cp -r "$examples" "$work/examples"
cd "$work/examples"
size_of() { identify -format '%wx%h' "$1"; }
for level in demo first tour keep; do
    env -u DISPLAY "$tavrok" --view "levels/$level.lev" "$level.png" || fail "--view $level: status $?"
    [ "$(size_of "$level.png")" = 640x480 ] || fail "$level.png is $(size_of "$level.png")"
    # Not one colour: walls, floor and ceiling differ.
    colours=$(convert "$level.png" -format '%k' info:)
    [ "$colours" -gt 20 ] || fail "$level.png has $colours colours"
done
"$tavrok" --view levels/keep.lev small.png --at 25,25 --facing West --size 320x200 ||
    fail "--view with --at, --facing and --size"
[ "$(size_of small.png)" = 320x200 ] || fail "small.png is $(size_of small.png)"
# Another place and way give another picture.
"$tavrok" --view levels/keep.lev other.png --at 25,25 --facing north --size 320x200
[ "$(compare -metric AE small.png other.png null: 2>&1 || true)" != 0 ] || fail "facing changed nothing"

refused() {  # expected status, then the arguments; one line on stderr and no picture
    local want=$1 status=0
    shift
    rm -f refused.png
    "$tavrok" "$@" > out 2> err || status=$?
    [ "$status" -eq "$want" ] || fail "$* gave status $status, not $want: $(cat err)"
    [ "$(wc -l < err)" -eq 1 ] || fail "$* wrote $(wc -l < err) lines: $(cat err)"
    [ ! -e refused.png ] || fail "$* wrote a picture"
    echo "refused ($status): $(cat err)"
}
refused 2 --view levels/keep.lev refused.png --at 0,5
refused 2 --view levels/keep.lev refused.png --at 51,1
refused 2 --view levels/keep.lev refused.png --at 3
refused 2 --view levels/keep.lev refused.png --facing up
refused 2 --view levels/keep.lev refused.png --size 0x10
refused 2 --view levels/keep.lev refused.png --size 640
refused 2 --view levels/keep.lev refused.png --size 5000x10
refused 2 --view levels/keep.lev refused.png --zoom 2
refused 2 --view levels/keep.lev
refused 2 --facing east levels/keep.lev
cp levels/keep.lev copy.lev
refused 2 --view copy.lev copy.lev
cmp -s copy.lev levels/keep.lev || fail "the level was written over"
refused 1 --view missing.lev refused.png
grep -q "missing.lev: No such file or directory" err || fail "the missing level is not named"
head -c 100 levels/keep.lev > short.lev
refused 1 --view short.lev refused.png
grep -q "short.lev: the file ends before the level" err || fail "$(cat err)"

# --- V in the window ---
start_xvfb
prepare_run_dir e2e.lev
cd "$work/run"
start_tavrok e2e.lev
sleep 0.5
type_key space  # the beta notes

shot() { import -window "$wid" "$work/$1.png" 2>/dev/null && convert "$work/$1.png" -sample 640x480\! "$work/$1.ppm"; }
differing() { compare -metric AE "$work/$1.ppm" "$work/$2.ppm" null: 2>&1 || true; }
# The editor idles with the level drawn once the window shows what it last wrote of its screen
# (it writes it when idle after a change).
settled=no
for _ in $(seq 40); do
    sleep 0.5
    [ -s "$work/screen.ppm" ] || continue
    cp "$work/screen.ppm" "$work/dumped.ppm"
    shot a && [ "$(differing a dumped)" = 0 ] && { settled=yes; break; }
done
[ "$settled" = yes ] || fail "the window never showed the editor's screen"
cp "$work/a.ppm" "$work/before.ppm"
# The map view's cells alone: 400 x 400 at (15, 30).
cells() { convert "$work/$1.ppm" -crop 400x400+15+30 +repage "$work/$1-cells.ppm"; }

type_key v
shown=no
for _ in $(seq 20); do
    sleep 0.3
    shot view && [ "$(differing before view)" != 0 ] && { shown=yes; break; }
done
[ "$shown" = yes ] || fail "V showed nothing"
cells before
cells view
changed=$(compare -metric AE "$work/before-cells.ppm" "$work/view-cells.ppm" null: 2>&1 || true)
[ "$changed" -gt 10000 ] ||
    fail "V did not draw over the map view ($changed pixels changed)"
type_key Right
sleep 0.5
shot turned
[ "$(differing view turned)" != 0 ] || fail "Right did not turn the view"
type_key Left
sleep 0.5
shot back
[ "$(differing view back)" = 0 ] || fail "Left did not turn the view back"
type_key Escape
restored=no
for _ in $(seq 20); do
    sleep 0.3
    shot after && [ "$(differing before after)" = 0 ] && { restored=yes; break; }
done
[ "$restored" = yes ] || fail "ESC did not give the window back: $(differing before after) pixels differ"
quit_tavrok
echo "PASS: --view on every example level and its refusals; V, the turns and ESC in the window"
