#!/usr/bin/env bash
# Without a display tavrok says so in one clear line and ends with exit code 1, before it
# touches anything in its working directory.
#
# usage: tavrok_no_display.sh TAVROK SESSION_FIXTURE_DIR
set -euo pipefail

tavrok=$1
fixtures=$2
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-nodisplay.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/"
cd "$work"
mkdir -m 700 "$work/runtime"

set +e
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$work/runtime" \
    "$tavrok" >"$work/out" 2>"$work/err"
code=$?
set -e
echo "exit code $code; stdout:"; cat "$work/out"; echo "stderr:"; cat "$work/err"

[ "$code" -eq 1 ] || fail "exit code $code, not 1"
[ ! -s "$work/out" ] || fail "something was written to standard output"
[ "$(wc -l <"$work/err")" -eq 1 ] || fail "not exactly one line"
grep -q '^tavrok: cannot open a display' "$work/err" || fail "the line does not say there is no display"
cmp -s "$fixtures/SETTINGS.INF" "$work/SETTINGS.INF" || fail "SETTINGS.INF was touched"
echo "PASS: no display"
