# The opening every end-to-end script shares (sourced, not run), and where the game's data folder is: the
# one place scripts look for it.
#
#   source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
#   e2e_begin NAME "$@"
#
# checks the arguments (the game's binary) and the working directory (the repository root), then sets
# BINARY, REPO, GAME_DATA (the data folder to copy for the game), SHOTS (pictures kept, $E2E_SHOTS or a new
# temporary folder) and WORK (a scratch folder removed at exit, with the player's settings and records in
# it through XDG_CONFIG_HOME and XDG_DATA_HOME), sources lib/x11.sh and sets DEADLINE.

# shellcheck source=x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/x11.sh"

# Generous: the machine may be busy compiling while a script runs.
DEADLINE=60

# game_data BINARY: the data folder the build assembled beside the binary.
game_data() {
    realpath "$(dirname "$1")/data"
}

e2e_begin() {
    local name=$1
    shift
    if [ $# -lt 1 ] || [ ! -x "$1" ]; then
        echo "usage: $0 path/to/rotmarch (run from the repository root)" >&2
        exit 2
    fi
    BINARY=$(realpath "$1")
    REPO=$(pwd)
    if [ ! -d "$REPO/data" ]; then
        echo "run from the repository root: no data/ in $REPO" >&2
        exit 2
    fi
    GAME_DATA=$(game_data "$BINARY")
    SHOTS=${E2E_SHOTS:-$(mktemp -d -t "rotmarch-$name-shots-XXXXXX")}
    mkdir -p "$SHOTS"
    WORK=$(mktemp -d -t "rotmarch-$name-XXXXXX")
    # The game's settings and records stay in the scratch folder, whatever this machine's user has saved.
    export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/share"
    trap x11_cleanup EXIT
}

# find_window: WID gets the game's window, looked up by its title each time (fullscreen makes it again,
# under a new id).
find_window() {
    WID=$(xdotool search --onlyvisible --name '^Rotmarch$' 2>/dev/null | tail -n 1)
    [ -n "$WID" ]
}

# wait_for_end: STATUS gets the game's exit status once it has ended, "hung" when it does not within the
# deadline.
wait_for_end() {
    local pid=$GAME_PID
    GAME_EXPECTED=""
    if wait_until "$DEADLINE" bash -c "! kill -0 $pid 2>/dev/null"; then
        wait "$pid"
        STATUS=$?
    else
        stop_pid "$pid"
        STATUS=hung
    fi
    GAME_PID=""
}

# close_game: closes the window as a player does; STATUS gets the game's exit status.
close_game() {
    GAME_EXPECTED=""
    if find_window; then
        wmctrl -i -c "$WID" 2>/dev/null || wmctrl -c Rotmarch
    else
        wmctrl -c Rotmarch
    fi
    wait_for_end
}

# check_closed WHAT: closes the game and counts a pass when that close ended it with status 0.
check_closed() {
    if ! game_alive; then
        wait_for_end
        fail "$1: the game ended by itself (status $STATUS) before the window was closed"
        return
    fi
    close_game
    if [ "$STATUS" = 0 ]; then
        pass "$1: closing the window ends the game with status 0"
    else
        fail "$1: closing the window ends the game with status 0 (got $STATUS)"
    fi
}
