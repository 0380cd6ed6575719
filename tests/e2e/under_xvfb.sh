#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb of its own, e.g.
#   tests/e2e/under_xvfb.sh build/bin/window_bench
set -euo pipefail
work=$(mktemp -d "${TMPDIR:-/tmp}/tavrok-xvfb.XXXXXX")
source "$(dirname "$0")/window_session.sh"
start_xvfb
SDL_AUDIODRIVER=dummy "$@"
