#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix, and runs the installed programs
# from a directory that has nothing to do with the build; then stages an install with DESTDIR.
#
# usage: install_test.sh CMAKE BUILD_DIR
set -euo pipefail

cmake=$1
build=$2

# Run as root (as CI runs), the script runs itself again as the user nobody, so that the
# install is tried as a normal user would make it: a step that writes outside the prefix then
# fails instead of passing unnoticed. Where nobody cannot read the build, it stays root.
if [ "$(id -u)" -eq 0 ] && [ -z "${TAVROK_INSTALL_AS_USER:-}" ] && command -v setpriv > /dev/null &&
    id nobody > /dev/null 2>&1; then
    as_nobody=(setpriv --reuid=nobody --regid="$(id -g nobody)" --clear-groups --reset-env)
    if "${as_nobody[@]}" test -r "$0" -a -r "$build/cmake_install.cmake" -a -x "$build/bin/tavrok"; then
        echo "installing as the user nobody"
        # The one file an install writes into the build tree, which a user who built it owns.
        manifest=$build/install_manifest.txt
        touch "$manifest"
        chmod o+w "$manifest"
        set +e
        # nobody's login shell refuses to run anything; tmux runs its command with SHELL.
        "${as_nobody[@]}" env TAVROK_INSTALL_AS_USER=1 PATH="$PATH" SHELL=/bin/sh bash "$0" "$@"
        status=$?
        set -e
        chmod o-w "$manifest"
        exit "$status"
    fi
    echo "nobody cannot read $build: installing as root"
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-install.XXXXXX")
# The tmux server of the tavrok-setup run below, if there was one, goes with the work directory.
trap 'tmux -S "$work/tmux.sock" kill-server 2>/dev/null || true; rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$work/first" > "$work/install.log" ||
    { cat "$work/install.log"; fail "cmake --install into a fresh prefix"; }

# What a user of the install needs, and nothing of the build's tests.
expected=(
    bin/tavrok bin/gridbake bin/tavrok-setup bin/tavrok-shot2png
    share/tavrok/tavrok.plt share/tavrok/FreeTav.IIN share/tavrok/ShutTav.IIN
    share/tavrok/arrow.cur share/tavrok/hand.cur share/tavrok/futural.jhf
    share/tavrok/5x8.pcf share/tavrok/4x6.pcf share/tavrok/6x13.pcf
    share/tavrok/styles.inf share/tavrok/ReadMe.txt share/tavrok/Beta.txt
    share/tavrok/plug-ins/PILLAR.PLG share/tavrok/examples/SETTINGS.INF
    share/tavrok/examples/styles.inf share/tavrok/examples/levels/demo.lev
    share/tavrok/examples/ReadMe.txt share/tavrok/examples/Beta.txt
    share/man/man1/tavrok.1 share/man/man1/gridbake.1 share/man/man1/tavrok-setup.1
    share/man/man1/tavrok-shot2png.1
)
for file in "${expected[@]}"; do
    [ -f "$work/first/$file" ] || fail "not installed: $file"
done
[ -z "$(find "$work/first/bin" -name '*test*' -o -name 'fuzz_*' -o -name 'bench_*')" ] ||
    fail "tests, fuzz targets or benchmarks were installed"
for name in "$work"/first/bin/*; do
    case $(basename "$name") in
        tavrok | gridbake | tavrok-*) ;;
        *) fail "a program name that may clash on PATH: $(basename "$name")" ;;
    esac
done

# The programs find their data relative to themselves, so the install can be moved.
mv "$work/first" "$work/moved"
bin=$work/moved/bin
elsewhere=$work/somewhere/else
mkdir -p "$elsewhere"
cp -R "$work/moved/share/tavrok/examples/." "$elsewhere/"
cd "$elsewhere"

"$bin/gridbake" --version | grep -q '^gridbake (Tavrok) ' || fail "gridbake --version"
"$bin/tavrok" --version | grep -q '^tavrok (Tavrok) ' || fail "tavrok --version"
"$bin/tavrok-setup" --version | grep -q '^tavrok-setup (Tavrok) ' || fail "tavrok-setup --version"
"$bin/gridbake" levels/demo.lev > out.txt || { cat out.txt; fail "installed gridbake"; }
grep -qx 'Wrote levels/demo.map' out.txt || fail "gridbake did not name its map"
[ -s levels/demo.map ] || fail "no map written"
for level in levels/*.lev; do
    "$bin/gridbake" --check "$level" > check.txt || { cat check.txt; fail "--check $level"; }
done
if "$bin/tavrok" --help > /dev/null && "$bin/tavrok" --render levels/demo.lev demo.png 2> err.txt; then
    [ "$(head -c 8 demo.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "--render wrote no PNG"
else
    cat err.txt
    fail "installed tavrok --render (its palette, icons and font from ../share/tavrok)"
fi

# The screen-shot converter finds the editor's palette in ../share/tavrok too.
head -c 307200 /dev/zero > shot.raw
"$bin/tavrok-shot2png" shot.raw > shot.txt 2>&1 || { cat shot.txt; fail "installed tavrok-shot2png"; }
[ "$(head -c 8 shot.png | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
    fail "tavrok-shot2png wrote no PNG"

# tavrok-setup in a terminal (tmux) in a fresh directory: Esc at once writes the defaults,
# whose plug-ins directory is the moved install's own.
if command -v tmux > /dev/null; then
    fresh=$work/fresh-setup
    mkdir "$fresh"
    tmux_() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
    tmux_ new-session -d -x 80 -y 25 -c "$fresh" -e LANG=C.UTF-8 \
        "'$bin/tavrok-setup' 2>'$fresh/err'; echo \$? >'$fresh/rc'"
    for _ in $(seq 100); do
        tmux_ capture-pane -p 2>/dev/null | grep -q "Tavrok Lame Setup Program" && break
        sleep 0.1
    done
    tmux_ send-keys Escape
    for _ in $(seq 100); do
        [ -s "$fresh/rc" ] && break
        sleep 0.1
    done
    [ "$(cat "$fresh/rc" 2>/dev/null)" = 0 ] || fail "installed tavrok-setup: $(cat "$fresh/err")"
    [ "$(sed -n 5p "$fresh/SETTINGS.INF" | tr -d '\r')" = "$work/moved/share/tavrok/plug-ins/" ] ||
        fail "tavrok-setup's default plug-ins: $(sed -n 5p "$fresh/SETTINGS.INF")"
fi

# A staged install: everything under DESTDIR, at the prefix given.
DESTDIR="$work/stage" "$cmake" --install "$build" --prefix /opt/tavrok > "$work/stage.log" ||
    { cat "$work/stage.log"; fail "DESTDIR install"; }
for file in "${expected[@]}"; do
    [ -f "$work/stage/opt/tavrok/$file" ] || fail "not staged: $file"
done
echo "PASS: install into a prefix, moved, and staged, as the user $(id -un)"
