# Shell functions for the runs of the real tavrok in an SDL window under an X server of their
# own. Source it with `work` set to a fresh directory: its EXIT trap ends tavrok ($tavrok_pid)
# and the X server and removes $work; `fail` shows the logs kept there.

xvfb_pid=""
tavrok_pid=""
wid=""

window_session_cleanup() {
    if [ -n "$tavrok_pid" ] && kill -0 "$tavrok_pid" 2>/dev/null; then kill "$tavrok_pid" || true; fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap window_session_cleanup EXIT

# A tmux server of the run's own, on a socket in the work directory and without any user
# config; use_tmux makes the EXIT trap end it before the X server and the work directory go.
tmux_() { tmux -S "$work/tmux.sock" -f /dev/null "$@"; }
use_tmux() { trap 'tmux_ kill-server 2>/dev/null || true; window_session_cleanup' EXIT; }

fail() {
    echo "FAIL: $*" >&2
    for log in "$work"/xvfb.log "$work"/tavrok.out; do
        [ -s "$log" ] && { echo "--- $log" >&2; cat "$log" >&2; }
    done
    exit 1
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    local tries=$1
    shift
    for _ in $(seq "$tries"); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}

# Xvfb chooses a free display and names it on fd 3; DISPLAY is set to it.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 150 test -s "$work/display" || fail "Xvfb did not start"
    export DISPLAY=":$(head -n 1 "$work/display")"
    unset WAYLAND_DISPLAY
    # The server takes clients before anything is started on it.
    wait_for 100 bash -c 'xdotool getdisplaygeometry >/dev/null 2>&1' ||
        fail "the X server on $DISPLAY does not answer"
    # Autosaves go into the run's own state directory, never the user's.
    export XDG_STATE_HOME="$work/state"
}

tavrok_window_shown() {
    kill -0 "$tavrok_pid" 2>/dev/null || fail "tavrok ended before its window showed"
    # The title is "Tavrok", then the level file's name and a mark while it is unsaved.
    wid=$(xdotool search --onlyvisible --name '^Tavrok( - |$)' 2>/dev/null | head -n 1 || true)
    [ -n "$wid" ]
}

# Waits for the window of $tavrok_pid; sets wid, WIDTH, HEIGHT and scale (window pixels per
# screen pixel).
find_tavrok_window() {
    wait_for 300 tavrok_window_shown || fail "no tavrok window appeared"
    eval "$(xdotool getwindowgeometry --shell "$wid")"
    scale=$((WIDTH / 640))
    [ "$scale" -ge 1 ] && [ "$WIDTH" -eq $((640 * scale)) ] && [ "$HEIGHT" -eq $((480 * scale)) ] ||
        fail "the window is not a whole multiple of 640 x 480: ${WIDTH}x${HEIGHT}"
}

# $work/run, the working directory of a run, with the fixtures' settings and styles ($fixtures)
# and, given a name, an e2e level of that name made by $make_level.
prepare_run_dir() {
    mkdir "$work/run"
    cp "$fixtures/SETTINGS.INF" "$fixtures/styles.inf" "$work/run/"
    [ -z "${1:-}" ] || "$make_level" "$work/run/$1"
}

# tavrok with the arguments in the background, its output in $work/tavrok.out and its
# framebuffer written to $work/screen.ppm; waits for its window.
start_tavrok() {
    SDL_AUDIODRIVER=dummy TAVROK_DUMP_FRAMEBUFFER="$work/screen.ppm" \
        "$tavrok" "$@" >"$work/tavrok.out" 2>&1 &
    tavrok_pid=$!
    find_tavrok_window
}

# Real key presses (XTEST) go to the window that has the input focus.
focus_window() { xdotool windowfocus --sync "$wid" 2>/dev/null || xdotool windowfocus "$wid" || true; }
type_key() {
    focus_window
    xdotool key --delay 60 "$@"
}

# ESC asks, Y answers; then the goodbye and the exit, which must be exit code 0. With the
# argument "unsaved", D first answers the box about unsaved changes: go on without saving.
quit_tavrok() {
    type_key Escape
    sleep 0.5
    if [ "${1:-}" = unsaved ]; then
        type_key d
        sleep 0.5
    fi
    type_key y
    wait_for 400 bash -c "! kill -0 $tavrok_pid 2>/dev/null" || fail "tavrok did not end after ESC, Y"
    local code
    set +e
    wait "$tavrok_pid"
    code=$?
    set -e
    tavrok_pid=""
    [ "$code" -eq 0 ] || fail "tavrok ended with exit code $code"
}
