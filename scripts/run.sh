#!/usr/bin/env bash
# The first command: installs what is missing, builds every program of the suite, prepares a
# working directory in build/work (a copy of examples/ with a SETTINGS.INF for this machine)
# and opens an example level there in the editor. Without a display it converts the level
# with gridbake instead and says where the .map went.
# Usage: scripts/run.sh [level.lev]   (a path inside build/work, default levels/demo.lev)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"${TAVROK_JOBS:-$(nproc)}" --target programs
built=()
for program in tavrok gridbake tavrok-setup levelgen tavrok-shot2png; do
    [ -x "build/bin/$program" ] && built+=("$program")
done
echo "Built in build/bin: ${built[*]}"

# The working directory: what the user changes there stays; files missing there are copied
# from examples/ again, so a level edited in build/work is never overwritten.
work=build/work
mkdir -p "$work"
if [ ! -f "$work/SETTINGS.INF" ]; then
    # Map tools and a Quake engine already on PATH are used; otherwise the settings name the
    # places under the home directory where the README suggests putting them.
    qbsp=$(command -v qbsp || true)
    bspdir=${qbsp:+$(dirname "$qbsp")/}
    printf '[Directories]\r\n%s\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
        "${bspdir:-$HOME/qbsp/}quake101.wad" "${bspdir:-$HOME/qbsp/}" "$HOME/quake/" \
        "$root/$work/plug-ins/" "levels/demo.lev" > "$work/SETTINGS.INF"
fi
(cd examples && find . -type f ! -name '*.map') | while read -r file; do
    if [ ! -e "$work/$file" ]; then
        mkdir -p "$work/$(dirname "$file")"
        cp "examples/$file" "$work/$file"
    fi
done
echo "Working directory: $root/$work"

level=${1:-levels/demo.lev}
cd "$work"
convert() {
    ../bin/gridbake "$level" "$PWD/${level%.*}"
}
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "No display for the editor: converting $level with gridbake instead."
    convert
    exit
fi
# The editor's own line tells when the display named cannot be opened after all.
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
set +e
../bin/tavrok "$level" 2> >(tee "$errors" >&2)
status=$?
set -e
wait
if [ "$status" -ne 0 ] && grep -q '^tavrok: cannot open a display' "$errors"; then
    echo "Converting $level with gridbake instead."
    convert
    exit
fi
exit "$status"
