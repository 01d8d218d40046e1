# Shared by the end-to-end scripts (sourced, not run): the tally of checks, waiting, an X server of their
# own with a window manager, and screenshots of the game's window.
#
# The sourcing script sets WORK (a scratch folder this removes at exit) and, for pictures, WID (the game's
# window) and SHOTS (where numbered pictures are kept). GAME_PID is the game's process; while
# GAME_EXPECTED is set, waits give up at once when the game has gone away.

XVFB_PID=""
WM_PID=""
GAME_PID=""
GAME_EXPECTED=""
WID=""
LAST_SHOT=""
passed=0
failed=0
shot_count=0
started=$(date +%s)

# Debian's ImageMagick by its full path when it is there.
CONVERT=convert
COMPARE=compare
[ -x /usr/bin/convert ] && CONVERT=/usr/bin/convert
[ -x /usr/bin/compare ] && COMPARE=/usr/bin/compare

log() { echo "  .. $*"; }
pass() {
    echo "PASS: $*"
    passed=$((passed + 1))
}
fail() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

stop_pid() {
    local pid=$1
    [ -n "$pid" ] || return 0
    kill -0 "$pid" 2>/dev/null || return 0
    kill "$pid" 2>/dev/null
    for _ in $(seq 50); do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null
}

# Stops the game, the window manager and the X server and removes the scratch folder; scripts with more
# to undo call it from their own exit trap.
x11_cleanup() {
    stop_pid "$GAME_PID"
    stop_pid "$WM_PID"
    stop_pid "$XVFB_PID"
    [ -n "${WORK:-}" ] && rm -rf "$WORK"
}

game_alive() { [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; }
game_ended() { ! game_alive; }

# wait_until SECONDS COMMAND...: polls the command until it succeeds; fails after the deadline, or at once
# when the game was expected to run and has gone away.
wait_until() {
    local seconds=$1
    shift
    local end=$(($(date +%s) + seconds))
    until "$@"; do
        [ "$(date +%s)" -ge "$end" ] && return 1
        if [ -n "$GAME_EXPECTED" ] && ! game_alive; then
            log "the game is no longer running"
            return 1
        fi
        sleep 0.2
    done
}

# start_x WIDTHxHEIGHT: an X server on a display it picks itself (-displayfd, so parallel runs cannot
# collide) and openbox on it, which lets the scripts focus and close windows as a player does.
start_x() {
    Xvfb -displayfd 3 -screen 0 "${1}x24" -nolisten tcp -noreset 3>"$WORK/display" 2>"$WORK/xvfb.log" &
    XVFB_PID=$!
    wait_until 30 test -s "$WORK/display" || return 1
    DISPLAY=":$(head -n 1 "$WORK/display")"
    export DISPLAY
    unset XAUTHORITY
    wait_until 30 xdpyinfo >/dev/null 2>&1 || return 1
    local attempt
    for attempt in 1 2 3; do
        openbox --sm-disable >"$WORK/openbox.log" 2>&1 &
        WM_PID=$!
        if wait_until 20 wmctrl -m >/dev/null 2>&1; then
            return 0
        fi
        log "window manager did not come up (attempt $attempt)"
        stop_pid "$WM_PID"
    done
    return 1
}

# capture FILE: the window's own pixels (PNG or PPM by the name), as the player sees them.
capture() { xwd -id "$WID" -silent 2>/dev/null | "$CONVERT" xwd:- "$1" 2>/dev/null; }

# shot NAME: a numbered picture kept in $SHOTS for looking at afterwards.
shot() {
    shot_count=$((shot_count + 1))
    LAST_SHOT="$SHOTS/$(printf '%02d' "$shot_count")-$1.png"
    capture "$LAST_SHOT"
}

# rgb FILE X Y: "r g b" of one pixel.
rgb() {
    "$CONVERT" "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$WID" ]; }
focus_game() {
    wmctrl -i -a "$WID" 2>/dev/null || xdotool windowactivate "$WID" 2>/dev/null
    wait_until 20 is_active
}

# lone_binary: the game under test (BINARY) hard-linked, or copied, into the scratch folder, where no data
# folder stands beside it: run on a broken data/ in its working directory, it shows what a game with no other
# data folder does, instead of falling back to its build's.
lone_binary() {
    mkdir -p "$WORK/lone"
    ln -f "$BINARY" "$WORK/lone/" 2>/dev/null || cp "$BINARY" "$WORK/lone/"
    printf '%s\n' "$WORK/lone/$(basename "$BINARY")"
}
