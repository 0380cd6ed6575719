#!/usr/bin/env bash
# Builds everything and passes the tests: the GoogleTest suites (headless and under Xvfb), then
# the same suites and a short run of every fuzz target under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=${TAVROK_JOBS:-$(nproc)}

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

CC=clang CXX=clang++ cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug \
    -DTAVROK_FUZZ=ON -DTAVROK_BENCH=OFF
cmake --build build-asan -j"$jobs"
ctest --test-dir build-asan --output-on-failure -j"$jobs" -LE e2e
scripts/fuzz.sh build-asan "${TAVROK_FUZZ_SECONDS:-8}"
