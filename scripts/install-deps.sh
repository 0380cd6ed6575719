#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the editor need, when any is missing.
# Run by scripts/run.sh and scripts/test.sh, so each of them works on a fresh machine. The
# names are those of every Debian release from 12 (bookworm) on: libclang-rt-dev follows the
# release's default clang.
set -euo pipefail
packages=(
    build-essential cmake pkg-config git
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang libclang-rt-dev
    libsdl2-dev libpng-dev libhersheyfont-dev hershey-fonts-data xfonts-base
    xvfb xauth xdotool x11-apps imagemagick tmux libncurses-dev procps
)
missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
        missing+=("$package")
done
[ "${#missing[@]}" -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"
