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

# shellcheck source=lib/begin.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
e2e_begin watch "$@"
SIM=$(dirname "$BINARY")/rotmarch-sim
if [ ! -x "$SIM" ]; then
    echo "no rotmarch-sim beside $BINARY" >&2
    exit 2
fi
# The bot's minute of watching, in seconds of the wall clock.
WATCH_SECONDS=60
SEED=3
SCREEN_W=1024
SCREEN_H=768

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
# The run log's lines, without the seed and the summary (which holds the wall clock).
run_lines() { grep -E '^(round|died|stall) ' "$1"; }
# summary_field FILE NAME: a figure of the summary line.
summary_field() { awk -v name="$2" '/^summary / { for (i = 2; i < NF; i++) if ($i == name) value = $(i + 1) } END { print value }' "$1"; }
# Recording lines without the comment that names the program and the file.
events_of() { grep -v '^#' "$1"; }
# SUMMARY_FIELDS of a run log's summary, "name value" each, for comparing runs (not the wall clock's figures).
SUMMARY_FIELDS="frames rounds kills deaths restarts points"
summary_of() {
    local name
    for name in $SUMMARY_FIELDS; do
        echo "$name $(summary_field "$1" "$name")"
    done
}
# same_run LOG LOG: the two run logs tell the same game: every per-round, death and stall line (each with its
# frame, points and kills) and the summary's frames, rounds, kills, deaths, restarts and points. The
# differences go to $WORK/run.diff.
same_run() {
    { diff <(run_lines "$1") <(run_lines "$2") && diff <(summary_of "$1") <(summary_of "$2"); } >"$WORK/run.diff"
}
# The recording the window replays, made by the sim's bot: long enough to hold kills, round 2 and a purchase
# (seed 1 reaches round 2 at frame 1960 and buys a weapon at frame 4057).
REPLAY_SEED=1
REPLAY_FRAMES=4200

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
    # The watcher's pause: the veil darkens the picture, and the game stands still under it for a second.
    xdotool key Escape
    veiled_and_still() {
        capture "$WORK/c.png" && [ "$(mean "$WORK/c.png")" -lt "$(mean "$WORK/b.png")" ] || return 1
        sleep 1
        capture "$WORK/d.png" && still=$(differing "$WORK/c.png" "$WORK/d.png") && [ "${still:-1}" -eq 0 ]
    }
    still=""
    wait_until "$DEADLINE" veiled_and_still
    cp "$WORK/d.png" "$SHOTS/02-bot-paused.png"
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
        >"$WORK/sim.log" &&
        same_run "$WORK/bot.log" "$WORK/sim.log" &&
        diff <(events_of "$WORK/bot.replay") <(events_of "$WORK/sim.replay") >/dev/null; then
        pass "the window's bot played rotmarch-sim --bot --seed $SEED frame for frame ($frames frames, $(grep -c '^[0-9]' "$WORK/bot.replay") events, $(run_lines "$WORK/bot.log" | wc -l) run lines, kills ${kills:-?}, points ${points:-?})"
    else
        fail "the window's bot played rotmarch-sim --bot --seed $SEED frame for frame"
        head -n 5 "$WORK/run.diff"
        diff <(events_of "$WORK/bot.replay") <(events_of "$WORK/sim.replay") | head -n 5
    fi
fi

# --- 2. a short recording from the sim plays in the window and ends by itself ------------------------

"$SIM" --bot --seed "$REPLAY_SEED" --frames "$REPLAY_FRAMES" --record "$WORK/short.replay" \
    --sounds "$WORK/short-sounds.log" >"$WORK/short-sim.log"
# A replay that ignored the recorded input would still log round 1: the recording must hold what input
# makes happen.
if [ "$(summary_field "$WORK/short-sim.log" kills)" -gt 0 ] 2>/dev/null && grep -q '^round 2 ' "$WORK/short-sim.log" &&
    grep -Eq ' cue (weapon-bought|ammo-bought|door-open) ' "$WORK/short-sounds.log"; then
    pass "the recording holds kills ($(summary_field "$WORK/short-sim.log" kills)), round 2 and a purchase ($(grep -Eo ' cue (weapon-bought|ammo-bought|door-open) ' "$WORK/short-sounds.log" | head -n 1))"
else
    fail "the recording holds kills, round 2 and a purchase (kills $(summary_field "$WORK/short-sim.log" kills), $(grep -c '^round ' "$WORK/short-sim.log") rounds, $(grep -Ec ' cue (weapon-bought|ammo-bought|door-open) ' "$WORK/short-sounds.log") purchases)"
fi
start_game replay --replay "$WORK/short.replay" --log-rounds
GAME_EXPECTED=yes
if wait_until "$DEADLINE" find_window; then
    pass "rotmarch --replay shows its window"
else
    fail "rotmarch --replay shows its window"
fi
# It plays in real time; a busy machine draws fewer frames a second.
DEADLINE=$((REPLAY_FRAMES / 60 * 4)) wait_for_end
if [ "$STATUS" = 0 ] && [ "$(summary_field "$WORK/replay.log" frames)" = "$REPLAY_FRAMES" ]; then
    pass "rotmarch --replay of a $REPLAY_FRAMES-frame recording ends by itself with status 0"
else
    fail "rotmarch --replay of a $REPLAY_FRAMES-frame recording ends by itself with status 0 (got $STATUS)"
    tail -n 5 "$WORK/replay.log"
fi
if same_run "$WORK/replay.log" "$WORK/short-sim.log"; then
    pass "the replay in the window logs what the sim logged ($(run_lines "$WORK/replay.log" | wc -l) run lines, kills $(summary_field "$WORK/replay.log" kills), points $(summary_field "$WORK/replay.log" points))"
else
    fail "the replay in the window logs what the sim logged"
    head -n 10 "$WORK/run.diff"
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
    # The player stands still until the zombies kill it (seed 5: about 13 s of game time), then starts again.
    GAME_EXPECTED=yes
    wait_until $((DEADLINE * 2)) grep -q '^died ' "$WORK/player.log" || log "the player did not die"
    sleep 1
    xdotool key F5
    second_game() { [ "$(grep -c '^round 1 ' "$WORK/player.log")" -ge 2 ]; }
    wait_until "$DEADLINE" second_game || log "no second game after F5"
    sleep 1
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
    if "$SIM" --replay "$WORK/player.replay" >"$WORK/player-sim.log" &&
        same_run "$WORK/player.log" "$WORK/player-sim.log" &&
        grep -q '^died ' "$WORK/player.log" && [ "$(summary_field "$WORK/player.log" restarts)" = 1 ]; then
        pass "rotmarch-sim --replay plays the recorded game to the same run, death and restart and all ($(run_lines "$WORK/player.log" | tr '\n' ';' | cut -c1-160))"
    else
        fail "rotmarch-sim --replay plays the recorded game to the same run, with a death and a restart"
        head -n 10 "$WORK/run.diff"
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
