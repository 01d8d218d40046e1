#!/usr/bin/env bash
# End-to-end checks of the real game: its own X server and window manager, real input through
# XTEST, and what the window shows read back from screenshots.
#
# Usage, from the repository root (it holds data/):  bash tests/e2e/e2e.sh path/to/rotmarch
# Screenshots of every step go to $E2E_SHOTS (a new temporary folder by default).
set -uo pipefail

# shellcheck source=lib/begin.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
e2e_begin e2e "$@"
TEXTMASK=$(dirname "$BINARY")/rotmarch-e2e-textmask
WIDTH=800
HEIGHT=600
# Away from the HUD panels (y 480 on) and the prompt line (y 450).
WORLD=800x400+0+20
WORLD_PIXELS=$((800 * 400))
AMMO=60x18+740+558
# White pixels of the ammunition text's reference that may be missing on screen, and white pixels away
# from its strokes that may be there (14/90 misses 15 of 15/90's; 15/900 has 28 away from them).
AMMO_MISSING=2
AMMO_EXTRA=4
ROUND_TEXT=110x20+15+495
# "Round: 1" drawn in full has about 195 white pixels there.
ROUND_TEXT_MIN=150

LAST_DIFFERENCE=0

# --- pictures ----------------------------------------------------------------------------------

# The picture that polling loops look at.
scratch() { capture "$WORK/scratch.ppm"; }

# pixel_count COMPARE_OUTPUT STATUS: the count compare printed, or a failure when compare could not
# compare (status 2: a missing or unreadable picture), so that an error never reads as "no difference".
pixel_count() {
    local out=$1 status=$2 count
    count=$(awk 'NR == 1 {print $1}' <<<"$out")
    if [ "$status" -gt 1 ] || ! [[ "$count" =~ ^[0-9]+(\.[0-9]+)?(e\+?[0-9]+)?$ ]]; then
        echo "compare failed (status $status): $out" >&2
        return 1
    fi
    awk -v n="$count" 'BEGIN {printf "%d\n", n}'
}

# differing FILE_A FILE_B GEOMETRY: count of pixels of the region that differ by more than 5%.
differing() {
    local out status
    out=$("$COMPARE" -metric AE -fuzz 5% "$1[$3]" "$2[$3]" null: 2>&1 >/dev/null)
    status=$?
    pixel_count "$out" "$status"
}

# white_mask FILE GEOMETRY OUT: where the region shows the HUD's pure white text.
white_mask() {
    "$CONVERT" "$1[$2]" +repage -fuzz 4% -fill black +opaque white -fill white -opaque white "png:$3"
}

# ammo_reference TEXT: the white mask of TEXT drawn as the weapon panel draws its ammunition; beside it
# (name.near.png) the mask grown by a pixel, where text edges over a bright floor may also turn white.
ammo_reference() {
    local mask="$WORK/ammo-ref-${1//\//-}.png"
    if [ ! -s "$mask" ]; then
        "$TEXTMASK" "$WORK/ammo-ref-frame.png" "$GAME_DATA/fonts/VeraBd.ttf" 14 740 560 "$1" || return 1
        white_mask "$WORK/ammo-ref-frame.png" "$AMMO" "$mask" || return 1
        "$CONVERT" "$mask" -morphology Dilate Square:1 "${mask%.png}.near.png" || return 1
    fi
    echo "$mask"
}

# mask_count A B FX: pixels of two masks of one size for which the expression holds (u is A, v is B).
mask_count() {
    "$CONVERT" "$1" "$2" -fx "$3" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# ammo_reads TEXT: the ammunition text on screen now is exactly TEXT: every white pixel of the text drawn
# alone is white on screen, and hardly any white lies away from its strokes.
ammo_reads() {
    local reference missing extra
    reference=$(ammo_reference "$1") || return 1
    scratch || return 1
    white_mask "$WORK/scratch.ppm" "$AMMO" "$WORK/ammo-now.png" || return 1
    missing=$(mask_count "$reference" "$WORK/ammo-now.png" 'u>0.5 && v<0.5') || return 1
    extra=$(mask_count "${reference%.png}.near.png" "$WORK/ammo-now.png" 'u<0.5 && v>0.5') || return 1
    LAST_DIFFERENCE="$missing missing, $extra extra"
    [ "$missing" -le "$AMMO_MISSING" ] && [ "$extra" -le "$AMMO_EXTRA" ]
}

white_pixels() {
    "$CONVERT" "$1" -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Health bar: green over whatever lies below, drawn from x 75 to 225 and y 560 to 580.
health_bar_green() {
    local file=$1 point r g b
    for point in 78,563 150,570 222,577; do
        read -r r g b <<<"$(rgb "$file" "${point%,*}" "${point#*,}")"
        [ "$g" -ge 140 ] && [ "$r" -le 110 ] && [ "$b" -le 110 ] || return 1
    done
}

health_bar_shown() { scratch && health_bar_green "$WORK/scratch.ppm"; }

# Waits until two pictures a moment apart barely differ (the camera eases towards the player).
settle() {
    local previous="$WORK/settle.ppm"
    scratch && cp "$WORK/scratch.ppm" "$previous" || return 1
    local end=$(($(date +%s) + 15))
    while [ "$(date +%s)" -lt "$end" ]; do
        sleep 0.3
        scratch || return 1
        local difference
        difference=$(differing "$previous" "$WORK/scratch.ppm" "$WORLD") || return 1
        if [ "$difference" -lt $((WORLD_PIXELS / 40)) ]; then
            return 0
        fi
        cp "$WORK/scratch.ppm" "$previous"
    done
    return 1
}

world_changed_from() {
    scratch || return 1
    LAST_DIFFERENCE=$(differing "$1" "$WORK/scratch.ppm" "$WORLD") || return 1
    [ "$LAST_DIFFERENCE" -ge "$2" ]
}

world_back_to() {
    scratch || return 1
    LAST_DIFFERENCE=$(differing "$1" "$WORK/scratch.ppm" "$WORLD") || return 1
    [ "$LAST_DIFFERENCE" -le "$2" ]
}

round_text_pixels_at_most() {
    scratch || return 1
    white_mask "$WORK/scratch.ppm" "$ROUND_TEXT" "$WORK/round-now.png" || return 1
    [ "$(white_pixels "$WORK/round-now.png")" -le "$1" ]
}

round_text_pixels_at_least() {
    scratch || return 1
    white_mask "$WORK/scratch.ppm" "$ROUND_TEXT" "$WORK/round-now.png" || return 1
    [ "$(white_pixels "$WORK/round-now.png")" -ge "$1" ]
}

# colour_pixels FILE GEOMETRY COLOUR: pixels of the region within 12% of the colour.
colour_pixels() {
    "$CONVERT" "$1[$2]" +repage -fuzz 12% -fill black +opaque "$3" -fill white -opaque "$3" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# identical FILE_A FILE_B: count of pixels of the whole window that differ at all.
identical_count() {
    local out status
    out=$("$COMPARE" -metric AE "$1" "$2" null: 2>&1 >/dev/null)
    status=$?
    pixel_count "$out" "$status"
}

# The pause menu's first row, where the selected "Resume" is written in the menu's yellow.
RESUME_ROW=300x46+250+160
MENU_YELLOW="rgb(255,205,70)"
menu_shown() { scratch && [ "$(colour_pixels "$WORK/scratch.ppm" "$RESUME_ROW" "$MENU_YELLOW")" -ge 100 ]; }
menu_gone() { scratch && [ "$(colour_pixels "$WORK/scratch.ppm" "$RESUME_ROW" "$MENU_YELLOW")" -le 5 ]; }
# Left of the menu's panel the game must still be drawn under the veil: many colours, not one flat shade.
BESIDE_MENU=200x500+0+0
VEILED_COLOURS=200

# --- the run -----------------------------------------------------------------------------------

echo "== end-to-end: $BINARY (screenshots in $SHOTS)"
if ! start_x 1280x1024; then
    fail "X server and window manager start"
    echo "e2e: $passed passed, $failed failed"
    exit 1
fi
log "display $DISPLAY"

# The shipped data with zombies that stand where they spawn: a busy machine can take minutes over these
# checks, and the player standing at the start would be dead in fifteen seconds of round 1.
mkdir -p "$WORK/calm"
cp -rL "$GAME_DATA" "$WORK/calm/data"
sed -i 's|<speed>[^<]*</speed>|<speed>0</speed>|' "$WORK/calm/data/xml/zombies.xml"
if grep '<speed>' "$WORK/calm/data/xml/zombies.xml" | grep -qv '<speed>0</speed>'; then
    fail "zombies made to stand still in the copy of data/"
fi
(cd "$WORK/calm" && exec "$BINARY") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_EXPECTED=yes

WID=""
if ! wait_until "$DEADLINE" find_window; then
    fail "the game opens a window titled Rotmarch"
    cat "$WORK/game.log"
    echo "e2e: $passed passed, $failed failed"
    exit 1
fi

# 1. Window title and size.
title=$(xdotool getwindowname "$WID")
size=$(xwininfo -id "$WID" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}')
if [ "$title" = "Rotmarch" ] && [ "$size" = "${WIDTH}x${HEIGHT}" ]; then
    pass "window titled '$title', $size"
else
    fail "window titled Rotmarch and 800x600 (got '$title', $size)"
fi

xdotool windowmove --sync "$WID" 0 0 2>/dev/null || xdotool windowmove "$WID" 0 0
focus_game || log "the window did not become active"
# The game put the pointer at its window centre before the move; put it back there.
xdotool mousemove --window "$WID" 400 300
settle || log "the view did not settle"

# 2. Health bar at full health.
if wait_until "$DEADLINE" health_bar_shown; then
    shot start
    START=$LAST_SHOT
    pass "health bar drawn green from x 75 to 225 at y 560-580"
else
    shot start
    START=$LAST_SHOT
    fail "health bar drawn green at (150, 570): got $(rgb "$START" 150 570)"
fi
white_mask "$START" "$AMMO" "$WORK/ammo-start.png"
white_mask "$START" "$ROUND_TEXT" "$WORK/round-start.png"
start_round_pixels=$(white_pixels "$WORK/round-start.png")
log "ammunition text: $(white_pixels "$WORK/ammo-start.png") white pixels, round text: $start_round_pixels"

# 3. F9 shows the physics shapes, F9 again hides them; early, before zombies walk into view.
BEFORE_DEBUG=$START
xdotool key F9
if wait_until "$DEADLINE" world_changed_from "$BEFORE_DEBUG" $((WORLD_PIXELS / 20)); then
    debug_difference=$LAST_DIFFERENCE
    shot debug
    pass "F9 draws the physics shapes ($debug_difference world pixels changed)"
else
    debug_difference=$LAST_DIFFERENCE
    shot debug
    fail "F9 draws the physics shapes (only $debug_difference world pixels changed)"
fi
xdotool key F9
limit=$((debug_difference / 5))
if wait_until "$DEADLINE" world_back_to "$BEFORE_DEBUG" "$limit"; then
    shot debug-off
    pass "F9 again hides them ($LAST_DIFFERENCE world pixels still differ)"
else
    shot debug-off
    fail "F9 again hides them ($LAST_DIFFERENCE world pixels still differ, limit $limit)"
fi

# 4. Holding W walks the player and the view with it.
focus_game
xdotool keydown w
if wait_until "$DEADLINE" world_changed_from "$START" $((WORLD_PIXELS / 4)); then
    walked=yes
else
    walked=no
fi
sleep 0.3
xdotool keyup w
settle || log "the view did not settle after walking"
shot walked
if [ "$walked" = yes ]; then
    pass "holding W moves the view ($LAST_DIFFERENCE of $WORLD_PIXELS world pixels changed)"
else
    fail "holding W moves the view (only $LAST_DIFFERENCE of $WORLD_PIXELS world pixels changed)"
fi
WALKED=$LAST_SHOT

# 5. A click fires one round: 15/90 becomes 14/90, read against the texts drawn alone.
if full=$(ammo_reference "15/90") && one_fired=$(ammo_reference "14/90") &&
    apart=$(mask_count "$full" "$one_fired" 'u>0.5 && v<0.5') && [ "$apart" -gt $((4 * AMMO_MISSING)) ]; then
    if wait_until 5 ammo_reads "15/90"; then
        pass "the ammunition reads 15/90 before the click ($LAST_DIFFERENCE)"
    else
        fail "the ammunition reads 15/90 before the click ($LAST_DIFFERENCE)"
    fi
    xdotool click 1
    if wait_until "$DEADLINE" ammo_reads "14/90"; then
        shot fired
        pass "a click fires one round: the ammunition reads 14/90 ($LAST_DIFFERENCE)"
    else
        shot fired
        fail "a click fires one round: the ammunition does not read 14/90 ($LAST_DIFFERENCE)"
    fi
else
    fail "reference pictures of the ammunition texts (made by $TEXTMASK; 14/90 misses ${apart:-?} pixels of 15/90)"
fi
# 6. Resting the cursor on the health panel fades it out; leaving brings it back. The text must be there
# to fade first: a panel never drawn would "fade" at once.
xdotool mousemove --window "$WID" 100 560
if [ "$start_round_pixels" -lt "$ROUND_TEXT_MIN" ]; then
    shot hover
    fail "the health panel's round text is drawn before the cursor comes ($start_round_pixels white pixels, at least $ROUND_TEXT_MIN)"
elif wait_until "$DEADLINE" round_text_pixels_at_most $((start_round_pixels / 10)); then
    shot hover
    pass "the health panel fades out under the cursor (from $start_round_pixels white pixels of its round text)"
else
    shot hover
    fail "the health panel fades out under the cursor"
fi
xdotool mousemove --window "$WID" 400 300
if wait_until "$DEADLINE" round_text_pixels_at_least $((start_round_pixels * 9 / 10)); then
    pass "the health panel comes back when the cursor leaves"
else
    fail "the health panel comes back when the cursor leaves"
fi

# 7. F5 restarts: round 1, full ammunition, the player back where it started.
focus_game
xdotool key F5
if wait_until "$DEADLINE" ammo_reads "15/90"; then
    settle || log "the view did not settle after the restart"
    shot restarted
    pass "F5 restarts with full ammunition (the ammunition reads 15/90 again)"
else
    shot restarted
    fail "F5 restarts with full ammunition (the ammunition does not read 15/90: $LAST_DIFFERENCE)"
fi
if restart_difference=$(differing "$START" "$LAST_SHOT" "$WORLD") &&
    [ "$restart_difference" -le $((WORLD_PIXELS / 10)) ]; then
    pass "F5 puts the player back at the start ($restart_difference world pixels differ from the first view)"
else
    fail "F5 puts the player back at the start ($restart_difference world pixels differ from the first view)"
fi

# 8. Esc pauses: the menu shows and the world stands still, W held or not; Esc lets it go on.
focus_game
settle || log "the view did not settle before pausing"
scratch && cp "$WORK/scratch.ppm" "$WORK/before-pause.ppm"
xdotool key Escape
if wait_until "$DEADLINE" menu_shown; then
    shot paused
    PAUSED=$LAST_SHOT
    pass "Esc shows the pause menu over the dimmed world"
else
    shot paused
    PAUSED=$LAST_SHOT
    fail "Esc shows the pause menu (no yellow Resume at $RESUME_ROW)"
fi
veiled=$("$CONVERT" "$PAUSED[$BESIDE_MENU]" +repage -format "%k" info:) || veiled=0
if [ "$veiled" -ge "$VEILED_COLOURS" ]; then
    pass "the game is drawn under the menu's veil ($veiled colours beside the menu)"
else
    fail "the game is drawn under the menu's veil ($veiled colours beside the menu, at least $VEILED_COLOURS)"
fi
xdotool keydown w
sleep 1
xdotool keyup w
shot paused-later
if still=$(identical_count "$PAUSED" "$LAST_SHOT") && [ "$still" -eq 0 ]; then
    pass "the world stands still while paused: two pictures a second apart, W held between, are identical"
else
    fail "the world stands still while paused (${still:-?} pixels differ a second later, W held)"
fi
xdotool key Escape
if wait_until "$DEADLINE" menu_gone; then
    shot resumed
    pass "Esc again closes the menu"
else
    shot resumed
    fail "Esc again closes the menu"
fi
if wait_until "$DEADLINE" world_back_to "$WORK/before-pause.ppm" $((WORLD_PIXELS / 10)); then
    pass "the game goes on from the view it stopped at ($LAST_DIFFERENCE world pixels differ)"
else
    fail "the game goes on from the view it stopped at ($LAST_DIFFERENCE world pixels differ)"
fi
xdotool keydown w
if wait_until "$DEADLINE" world_changed_from "$WORK/before-pause.ppm" $((WORLD_PIXELS / 4)); then
    pass "after resuming, holding W walks again ($LAST_DIFFERENCE world pixels changed)"
else
    fail "after resuming, holding W walks again (only $LAST_DIFFERENCE world pixels changed)"
fi
xdotool keyup w

# 9. Closing the window ends the game with status 0.
check_closed "the first game"
[ "$STATUS" = 0 ] || cat "$WORK/game.log"

# 10. A missing data file: one clear error line and status 255.
mkdir -p "$WORK/broken"
cp -rL "$GAME_DATA" "$WORK/broken/data"
rm -f "$WORK/broken/data/xml/zombies.xml"
LONE=$(lone_binary)
(cd "$WORK/broken" && exec timeout "$DEADLINE" "$LONE") >"$WORK/broken.log" 2>&1
status=$?
if [ "$status" -eq 255 ] && grep -qx 'Error: Could not load zombie data: data/xml/zombies.xml' "$WORK/broken.log"; then
    pass "without data/xml/zombies.xml: '$(grep -m 1 '^Error: ' "$WORK/broken.log")', status 255"
else
    fail "without data/xml/zombies.xml: 'Error: Could not load zombie data: data/xml/zombies.xml' and status 255 (got status $status)"
    cat "$WORK/broken.log"
fi

# 11. The menu's Quit ends the game with status 0, as closing the window does.
(cd "$WORK/calm" && exec "$BINARY") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_EXPECTED=yes
WID=""
if wait_until "$DEADLINE" find_window; then
    focus_game || log "the window did not become active"
    xdotool key Escape
    wait_until "$DEADLINE" menu_shown || log "the menu did not show"
    xdotool key Up
    sleep 0.3
    xdotool key Return
    GAME_EXPECTED=""
    if wait_until "$DEADLINE" game_ended; then
        wait "$GAME_PID"
        status=$?
        GAME_PID=""
        if [ "$status" -eq 0 ]; then
            pass "Quit in the pause menu ends the game with status 0"
        else
            fail "Quit in the pause menu ends the game with status 0 (got $status)"
        fi
    else
        fail "Quit in the pause menu ends the game (still running after ${DEADLINE}s)"
    fi
else
    fail "the game opens its window again for the Quit check"
fi

# 12. A death: the game-over notice adds a fourth line once the other three are in, and the records file
# holds the game. Zombies that run, and records of this run only.
mkdir -p "$WORK/deadly"
cp -rL "$GAME_DATA" "$WORK/deadly/data"
sed -i 's|<speed>[^<]*</speed>|<speed>40</speed>|' "$WORK/deadly/data/xml/zombies.xml"
DEATH_RECORDS="$WORK/death-share/rotmarch/records.toml"
GAME_OVER_TITLE=400x70+200+165
RECORD_LINE=200x24+300+433
white_in() { scratch && white_mask "$WORK/scratch.ppm" "$1" "$WORK/region.png" && white_pixels "$WORK/region.png"; }
game_over_shown() { [ "$(white_in "$GAME_OVER_TITLE")" -ge 400 ]; }
record_line_shown() { [ "$(white_in "$RECORD_LINE")" -ge 40 ]; }
(cd "$WORK/deadly" && XDG_DATA_HOME="$WORK/death-share" exec "$BINARY") >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_EXPECTED=yes
WID=""
if wait_until "$DEADLINE" find_window; then
    focus_game || log "the window did not become active"
    xdotool mousemove --window "$WID" 400 300
    if wait_until $((DEADLINE * 3)) game_over_shown; then
        line_before=$(white_in "$RECORD_LINE")
        shot died
        if wait_until "$DEADLINE" record_line_shown; then
            shot record-line
            if [ "${line_before:-99}" -le 5 ]; then
                pass "after the death the notice's fourth line fades in after the others ($line_before white pixels at first, then $(white_in "$RECORD_LINE"))"
            else
                fail "the notice's fourth line waits for the other three ($line_before white pixels as the title came)"
            fi
        else
            shot record-line
            fail "the game-over notice shows a fourth line"
        fi
    else
        shot died
        fail "the player dies among running zombies (no game-over notice)"
    fi
    check_closed "after the death"
    if [ -f "$DEATH_RECORDS" ] && grep -A5 '^\[test_map\]' "$DEATH_RECORDS" | grep -qx 'best_round = 1' &&
        grep -A5 '^\[test_map\]' "$DEATH_RECORDS" | grep -qx 'games_played = 1'; then
        pass "the records file holds the one game: round 1"
    else
        fail "the records file holds the one game, round 1 ($(cat "$DEATH_RECORDS" 2>&1 | tr '\n' ' '))"
    fi
else
    fail "the game opens its window again for the death check"
fi

# --- levels: the Level page and --level -----------------------------------------------------------
# The Level page of the pause menu plays the level chosen and keeps it in the settings; each shipped level
# loads with --level and is drawn. The calm data, settings of this block only.
LEVELS_CONFIG="$WORK/levels-config"
LEVELS_SETTINGS="$LEVELS_CONFIG/rotmarch/settings.toml"
# A drawn level's world shows many colours; a blank or single-colour window a handful.
LEVEL_COLOURS=200

start_level_game() {
    (cd "$WORK/calm" && XDG_CONFIG_HOME="$LEVELS_CONFIG" exec "$BINARY" "$@") >"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_EXPECTED=yes
    WID=""
    wait_until "$DEADLINE" find_window || return 1
    focus_game || log "the window did not become active"
    xdotool mousemove --window "$WID" 400 300
    settle
}

# close_level_game WHAT: the level's game must still run, and end with status 0 when its window is closed.
close_level_game() {
    if [ -n "$GAME_PID" ]; then
        check_closed "$1"
    fi
}

world_colours() { "$CONVERT" "$1[$WORLD]" +repage -format "%k" info:; }

# drawn_unlike_default NAME: the last shot shows a level, and not the default one.
drawn_unlike_default() {
    local colours difference
    colours=$(world_colours "$LAST_SHOT") || colours=0
    difference=$(differing "$LEVEL_DEFAULT_SHOT" "$LAST_SHOT" "$WORLD") || difference=0
    if [ "$colours" -ge "$LEVEL_COLOURS" ] && [ "$difference" -ge $((WORLD_PIXELS / 4)) ]; then
        pass "$1 is drawn ($colours colours) and unlike the default level ($difference pixels differ)"
    else
        fail "$1 is drawn ($colours colours, at least $LEVEL_COLOURS) and unlike the default level ($difference pixels differ, at least $((WORLD_PIXELS / 4)))"
    fi
}

if start_level_game; then
    shot level-default
    LEVEL_DEFAULT_SHOT=$LAST_SHOT
    # Esc, Level (below Resume, Restart and New game), then the second level listed (the default first, then by file name: the farm).
    xdotool key Escape
    wait_until "$DEADLINE" menu_shown || log "the menu did not show"
    for key in Down Down Down Return Down Return; do
        xdotool key "$key"
        sleep 0.3
    done
    if wait_until "$DEADLINE" world_changed_from "$LEVEL_DEFAULT_SHOT" $((WORLD_PIXELS / 4)) && settle &&
        wait_until "$DEADLINE" menu_gone; then
        shot level-chosen
        drawn_unlike_default "the farm chosen on the Level page"
    else
        shot level-chosen
        fail "choosing the farm on the Level page starts a game on it ($LAST_DIFFERENCE pixels differ)"
    fi
    if grep -qx 'level = "data/maps/farm.svg"' "$LEVELS_SETTINGS" 2>/dev/null; then
        pass "the settings keep the level chosen"
    else
        fail "the settings keep the level chosen ($(cat "$LEVELS_SETTINGS" 2>&1 | tr '\n' ' '))"
    fi
    close_level_game "the farm chosen on the Level page"
else
    fail "the game opens its window for the level checks"
    close_level_game "the level checks' first game"
fi

# Without the level chosen above in the settings: a game that ignored --level would show the default one.
rm -f "$LEVELS_SETTINGS"
for level in warehouse farm; do
    if [ -z "${LEVEL_DEFAULT_SHOT:-}" ]; then
        break
    fi
    if start_level_game --level "data/maps/$level.svg"; then
        shot "level-$level"
        drawn_unlike_default "--level data/maps/$level.svg"
    else
        fail "--level data/maps/$level.svg opens the window and settles"
    fi
    close_level_game "--level data/maps/$level.svg"
done

if [ "$failed" -gt 0 ] && [ -s "$WORK/game.log" ]; then
    echo "-- last lines of the game's output"
    tail -n 20 "$WORK/game.log"
fi
echo "e2e took $(($(date +%s) - started)) s; screenshots in $SHOTS"
echo "e2e: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
