#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a few seconds each: scripts/fuzz.sh BUILD SECONDS
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-8}
shopt -s nullglob
found=0
for target in "$build"/bin/fuzz_*; do
    [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    corpus="fuzz/corpus/$name"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    # Seeds the build made of its own data files.
    [ -d "$build/fuzz-corpus/$name" ] && cp -r "$build/fuzz-corpus/$name"/. "$work"/
    echo "== $name for ${seconds}s"
    "$target" -max_total_time="$seconds" -max_len=65536 "$work" 2>&1 | tail -n 3
    rm -rf "$work"
done
[ "$found" = 1 ] || echo "no fuzz targets built"
