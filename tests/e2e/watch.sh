#!/usr/bin/env bash
# End-to-end checks of watching and recording in the real window: the built-in bot plays a minute as an
# attract mode (scoring, through a pause the watcher opens and closes) and its game is rotmarch-sim's frame
# for frame; a short recording from the sim plays in the window to its last frame and ends with status 0; a
# player's game recorded in fullscreen (cursor, keys, a click, a pause, F5) plays back in the sim to the same
# run. The game's --log-rounds lines say what happened (points, rounds, kills), and are compared with the sim's.
#
# Usage, from the repository root (it holds data/):  bash tests/e2e/watch.sh path/to/rotmarch
# rotmarch-sim is taken from beside it. Screenshots go to $E2E_SHOTS (a new temporary folder by default).
set -uo pipefail

if [ $# -lt 1 ] || [ ! -x "$1" ]; then
    echo "usage: $0 path/to/rotmarch (run from the repository root)" >&2
    exit 2
fi
BINARY=$(realpath "$1")
SIM=$(dirname "$BINARY")/rotmarch-sim
REPO=$(pwd)
if [ ! -d "$REPO/data" ] || [ ! -x "$SIM" ]; then
    echo "run from the repository root, with rotmarch-sim beside $BINARY" >&2
    exit 2
fi
SHOTS=${E2E_SHOTS:-$(mktemp -d -t rotmarch-watch-shots-XXXXXX)}
mkdir -p "$SHOTS"
WORK=$(mktemp -d -t rotmarch-watch-XXXXXX)
# The game's settings and records stay in the scratch folder, whatever this machine's user has saved.
export XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/share"
# shellcheck source=lib/x11.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/x11.sh"
trap x11_cleanup EXIT

# Generous: the machine may be busy compiling while this runs.
DEADLINE=60
# The bot's minute of watching, in seconds of the wall clock.
WATCH_SECONDS=60
SEED=3
SCREEN_W=1024
SCREEN_H=768

find_window() {
    WID=$(xdotool search --onlyvisible --name '^Rotmarch$' 2>/dev/null | tail -n 1)
    [ -n "$WID" ]
}
# brightest FILE: the brightest value (0-255) of any channel; 0 means all black.
brightest() { "$CONVERT" "$1" -separate -append -format "%[fx:int(255*maxima+0.5)]" info:; }
# differing FILE FILE: how many pixels differ.
differing() { "$COMPARE" -metric AE "$1" "$2" null: 2>&1 | cut -d' ' -f1; }
# mean FILE: the mean brightness (0-255).
mean() { "$CONVERT" "$1" -colorspace Gray -format "%[fx:int(255*mean+0.5)]" info:; }

# start_game NAME ARGS...: the game in the background, its output in $WORK/NAME.log.
start_game() {
    local name=$1
    shift
    "$BINARY" "$@" >"$WORK/$name.log" 2>&1 &
    GAME_PID=$!
}
# close_game: closes the window as a player does; STATUS gets the game's exit status.
close_game() {
    find_window && wmctrl -i -c "$WID" 2>/dev/null || wmctrl -c Rotmarch
    wait_for_end
}
# wait_for_end: STATUS gets the game's exit status once it has ended, "hung" when it does not within the deadline.
wait_for_end() {
    local pid=$GAME_PID
    if wait_until "$DEADLINE" bash -c "! kill -0 $pid 2>/dev/null"; then
        wait "$pid"
        STATUS=$?
    else
        stop_pid "$pid"
        STATUS=hung
    fi
    GAME_PID=""
}

# The run log's lines, without the seed and the summary (which holds the wall clock).
run_lines() { grep -E '^(round|died|stall) ' "$1"; }
# summary_field FILE NAME: a figure of the summary line.
summary_field() { awk -v name="$2" '/^summary / { for (i = 2; i < NF; i++) if ($i == name) value = $(i + 1) } END { print value }' "$1"; }
# Recording lines without the comment that names the program and the file.
events_of() { grep -v '^#' "$1"; }

echo "== watch end-to-end: $BINARY (screenshots in $SHOTS)"
if ! start_x "${SCREEN_W}x${SCREEN_H}"; then
    fail "X server and window manager start"
    echo "watch: $passed passed, $failed failed"
    exit 1
fi
log "display $DISPLAY, screen ${SCREEN_W}x${SCREEN_H}"

# --- 1. the bot plays a minute in the window ------------------------------------------------------------

start_game bot --bot --seed "$SEED" --log-rounds --record "$WORK/bot.replay" --windowed
if ! wait_until "$DEADLINE" find_window; then
    fail "rotmarch --bot opens its window"
    cat "$WORK/bot.log"
else
    opened=$(date +%s)
    focus_game || log "the window did not become active"
    sleep 20
    capture "$WORK/a.png"
    sleep 1
    capture "$WORK/b.png"
    cp "$WORK/b.png" "$SHOTS/01-bot-playing.png"
    moved=$(differing "$WORK/a.png" "$WORK/b.png")
    if [ "$(brightest "$WORK/b.png")" -gt 100 ] && [ "${moved:-0}" -gt 500 ]; then
        pass "the bot's game is drawn and moves on its own ($moved pixels changed in a second)"
    else
        fail "the bot's game is drawn and moves on its own (brightest $(brightest "$WORK/b.png"), $moved pixels changed)"
    fi
    # The watcher's pause: the veil darkens the picture, and the game stands still under it.
    xdotool key Escape
    sleep 1.5
    capture "$WORK/c.png"
    sleep 1
    capture "$WORK/d.png"
    cp "$WORK/d.png" "$SHOTS/02-bot-paused.png"
    still=$(differing "$WORK/c.png" "$WORK/d.png")
    if [ "$(mean "$WORK/d.png")" -lt "$(mean "$WORK/b.png")" ] && [ "${still:-1}" -eq 0 ]; then
        pass "Esc pauses the bot under the menu's veil (mean $(mean "$WORK/d.png") from $(mean "$WORK/b.png"))"
    else
        fail "Esc pauses the bot under the menu's veil (mean $(mean "$WORK/d.png") from $(mean "$WORK/b.png"), $still pixels changed)"
    fi
    # Keys the watcher presses in the menu and after it never reach the bot's game.
    xdotool key Down w
    xdotool key Escape
    sleep 1
    xdotool key a d space
    sleep $((WATCH_SECONDS - ($(date +%s) - opened)))
    # A machine busy with other work draws fewer frames a second: then the bot gets until its second round.
    if ! grep -q '^round 2 ' "$WORK/bot.log"; then
        log "no second round after ${WATCH_SECONDS}s; waiting for it"
        wait_until $((2 * DEADLINE)) grep -q '^round 2 ' "$WORK/bot.log"
    fi
    close_game
    frames=$(summary_field "$WORK/bot.log" frames)
    points=$(summary_field "$WORK/bot.log" points)
    rounds=$(summary_field "$WORK/bot.log" rounds)
    kills=$(summary_field "$WORK/bot.log" kills)
    log "after a minute: frames ${frames:-?}, points ${points:-?}, rounds ${rounds:-?}, kills ${kills:-?}"
    if [ "$STATUS" = 0 ]; then
        pass "closing the window ends the bot's game with status 0"
    else
        fail "closing the window ends the bot's game with status 0 (got $STATUS)"
    fi
    if [ "${points:-0}" -gt 0 ] && { [ "${rounds:-0}" -gt 1 ] || [ "${kills:-0}" -gt 0 ]; }; then
        pass "after a minute the bot has points and has killed or reached a new round"
    else
        fail "after a minute the bot has points and has killed or reached a new round"
        tail -n 5 "$WORK/bot.log"
    fi
    if [ -n "$frames" ] && "$SIM" --bot --seed "$SEED" --frames "$frames" --record "$WORK/sim.replay" \
        >"$WORK/sim.log" 2>&1 &&
        diff <(run_lines "$WORK/bot.log") <(run_lines "$WORK/sim.log") >/dev/null &&
        diff <(events_of "$WORK/bot.replay") <(events_of "$WORK/sim.replay") >/dev/null; then
        pass "the window's bot played rotmarch-sim --bot --seed $SEED frame for frame ($frames frames, $(grep -c '^[0-9]' "$WORK/bot.replay") events)"
    else
        fail "the window's bot played rotmarch-sim --bot --seed $SEED frame for frame"
        diff <(events_of "$WORK/bot.replay") <(events_of "$WORK/sim.replay") | head -n 5
    fi
fi

# --- 2. a short recording from the sim plays in the window and ends by itself ------------------------

"$SIM" --bot --seed "$SEED" --frames 600 --record "$WORK/short.replay" >"$WORK/short-sim.log" 2>&1
start_game replay --replay "$WORK/short.replay" --log-rounds
wait_for_end
if [ "$STATUS" = 0 ] && [ "$(summary_field "$WORK/replay.log" frames)" = 600 ]; then
    pass "rotmarch --replay of a 600-frame recording ends by itself with status 0"
else
    fail "rotmarch --replay of a 600-frame recording ends by itself with status 0 (got $STATUS)"
    tail -n 5 "$WORK/replay.log"
fi
if diff <(run_lines "$WORK/replay.log") <(run_lines "$WORK/short-sim.log") >/dev/null; then
    pass "the replay in the window logs what the sim logged"
else
    fail "the replay in the window logs what the sim logged"
fi

# --- 3. a player's game recorded in fullscreen plays back in the sim -------------------------------------

start_game player --record "$WORK/player.replay" --seed 5 --log-rounds --fullscreen
if wait_until "$DEADLINE" find_window && focus_game; then
    sleep 2
    # The middle of the 1024x768 screen is the middle of the game's 800x600 picture.
    xdotool mousemove $((SCREEN_W / 2)) $((SCREEN_H / 2))
    sleep 0.5
    xdotool keydown s
    sleep 1
    xdotool keyup s
    xdotool mousemove 100 700 click 1
    sleep 0.5
    xdotool key Escape
    sleep 1
    xdotool key Escape
    sleep 1
    xdotool key F5
    sleep 2
    close_game
    recorded=$(cat "$WORK/player.replay" 2>/dev/null)
    missing=""
    for line in "cursor 400 300" "key_down S" "key_up S" "button_down left" "key_down Escape" "key_down F5"; do
        grep -q "^[0-9]* $line\$" <<<"$recorded" || missing+=" '$line';"
    done
    if [ "$STATUS" = 0 ] && [ -z "$missing" ]; then
        pass "the player's keys, click and cursor are recorded, the cursor in the game's screen units"
    else
        fail "the player's input is recorded (status $STATUS, missing:$missing)"
    fi
    if "$SIM" --replay "$WORK/player.replay" >"$WORK/player-sim.log" 2>&1 &&
        diff <(run_lines "$WORK/player.log") <(run_lines "$WORK/player-sim.log") >/dev/null &&
        [ "$(summary_field "$WORK/player.log" frames)" = "$(summary_field "$WORK/player-sim.log" frames)" ] &&
        [ "$(summary_field "$WORK/player.log" restarts)" = 1 ]; then
        pass "rotmarch-sim --replay plays the recorded game to the same run, restart and all"
    else
        fail "rotmarch-sim --replay plays the recorded game to the same run"
        tail -n 3 "$WORK/player.log" "$WORK/player-sim.log"
    fi
else
    fail "rotmarch --record opens its fullscreen window"
    stop_pid "$GAME_PID"
    GAME_PID=""
fi

echo "watch e2e took $(($(date +%s) - started)) s; screenshots in $SHOTS"
echo "watch: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
