#!/usr/bin/env bash
# Builds the suite and runs its main job in the example working directory: gridbake converts the
# example level into a Quake .map, then the editor opens the level in its window.
# Usage: scripts/run.sh [level.lev]   (a path relative to examples/, default levels/demo.lev)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build build -j"$(nproc)" --target gridbake tavrok
level=${1:-levels/demo.lev}
cd examples
../build/bin/gridbake "$level"
echo "Wrote ${level%.*}.map"
exec ../build/bin/tavrok "$level"
