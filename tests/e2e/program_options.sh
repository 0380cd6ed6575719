#!/usr/bin/env bash
# --help, --version and bad options of the real programs, without a display: each is handled
# before anything else, so nothing in the working directory is read or written, and no option
# is taken for a level name.
#
# usage: program_options.sh SESSION_FIXTURE_DIR TAVROK GRIDBAKE [PROGRAM]...
# (the other programs of the suite: tavrok-setup, tavrok-shot2png, levelgen)
set -euo pipefail

fixtures=$1
tavrok=$2
gridbake=$3
shift 3
others=("$@")
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-options.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/"
cd "$work"
listing() { ls -la --time-style=+%s.%N . | grep -v ' \.\.\?$'; md5sum SETTINGS.INF; }
before=$(listing)
run() { env -u DISPLAY -u WAYLAND_DISPLAY "$@" > out 2> err; }

for program in "$tavrok" "$gridbake" "${others[@]}"; do
    name=$(basename "$program")
    run "$program" --help || fail "$name --help: status $?"
    grep -q "^Usage: $name\( \|$\)" out || fail "$name --help: no usage line"
    [ ! -s err ] || fail "$name --help wrote to standard error"
    run "$program" --version || fail "$name --version: status $?"
    grep -qx "$name (Tavrok) [0-9.]*" out || fail "$name --version: $(cat out)"
    status=0
    run "$program" --no-such-option x || status=$?
    [ "$status" -eq 2 ] || fail "$name: an unknown option gave status $status, not 2"
    [ "$(wc -l < err)" -eq 1 ] || fail "$name: an unknown option is not one line"
    grep -q "^$name: unknown option '--no-such-option'" err || fail "$name: $(cat err)"
    rm -f out err
    [ "$(listing)" = "$before" ] || fail "$name touched its working directory"
done

# tavrok --help must not load or store a level named --help, whatever follows it.
run "$tavrok" --help levels/x.lev || fail "tavrok --help with a level"
rm -f out err
[ "$(listing)" = "$before" ] || fail "tavrok --help touched its working directory"
status=0
run "$tavrok" --zoom 2 || status=$?
[ "$status" -eq 2 ] && grep -q "goes with --render" err || fail "--zoom without --render"
names=$(for program in "$tavrok" "$gridbake" "${others[@]}"; do basename "$program"; done)
echo "PASS: options of" $names
