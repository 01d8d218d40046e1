#!/usr/bin/env bash
# End-to-end checks of the display: on a 1280x720 screen with a window manager, F11 and Alt+Enter switch the
# real game to fullscreen and back and the settings file remembers it, the 4:3 picture sits between black
# pillarbox bars with the HUD scaled into it, the cursor maps into it (hovering a panel fades it), a resized
# window is letterboxed, never stretched; a settings file asking for fullscreen starts fullscreen (with the
# frames-per-second counter when it asks for that too), and --windowed overrides it for one run.
#
# Usage, from the repository root (it holds data/):  bash tests/e2e/display.sh path/to/rotmarch
# Screenshots of every step go to $E2E_SHOTS (a new temporary folder by default).
set -uo pipefail

# shellcheck source=lib/begin.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
e2e_begin display "$@"
SCREEN_W=1280
SCREEN_H=720

# --- the window and its pictures ----------------------------------------------------------------------


window_size() { xwininfo -id "$WID" 2>/dev/null | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w "x" h}'; }

# window_is WxH: the game's (possibly new) window is shown at that size.
window_is() { find_window && [ "$(window_size)" = "$1" ]; }

# brightest FILE GEOMETRY: the brightest value (0-255) of any channel in the region; 0 means all black.
brightest() {
    "$CONVERT" "$1[$2]" +repage -separate -append -format "%[fx:int(255*maxima+0.5)]" info:
}

# dark_columns FILE X WIDTH HEIGHT: the columns X..X+WIDTH-1 are black over the whole height.
dark_columns() { [ "$(brightest "$1" "$3x$4+$2+0")" -le 8 ]; }
dark_rows() { [ "$(brightest "$1" "$3x$4+0+$2")" -le 8 ]; }
# lit_columns FILE X HEIGHT: something is drawn in column X.
lit_column() { [ "$(brightest "$1" "1x$3+$2+0")" -gt 8 ]; }
lit_row() { [ "$(brightest "$1" "$3x1+0+$2")" -gt 8 ]; }

# The picture's place in a window of W by H, as the game computes it: scale = min(W/800, H/600), the
# picture rounded to whole pixels and centred. Sets PX PY PW PH.
picture_in() {
    read -r PX PY PW PH <<<"$(awk -v w="$1" -v h="$2" 'BEGIN {
        s = (w / 800 < h / 600) ? w / 800 : h / 600
        pw = int(800 * s + 0.5); ph = int(600 * s + 0.5)
        printf "%d %d %d %d\n", int((w - pw) / 2), int((h - ph) / 2), pw, ph }')"
}

# to_window X Y: a point of the game's 800x600 screen as a window pixel of the current picture.
to_window() { awk -v x="$1" -v y="$2" -v px="$PX" -v py="$PY" -v pw="$PW" -v ph="$PH" \
    'BEGIN { printf "%d %d\n", px + x * pw / 800, py + y * ph / 600 }'; }

# health_bar_at FILE: the health bar is green at three points along it (x 78, 150, 222 at y 563, 570, 577
# of the 800x600 screen), mapped into the picture.
health_bar_at() {
    local point x y r g b
    for point in 78,563 150,570 222,577; do
        read -r x y <<<"$(to_window "${point%,*}" "${point#*,}")"
        read -r r g b <<<"$(rgb "$1" "$x" "$y")"
        [ "$g" -ge 140 ] && [ "$r" -le 110 ] && [ "$b" -le 110 ] || return 1
    done
}

# The round counter's text, "Round: 1" at (15, 495)-(125, 515) of the screen: its white pixels (about 195 at
# 800x600; a text not drawn, or drawn faded, has far fewer).
ROUND_TEXT_MIN=150
# round_text_white FILE: those white pixels in a picture.
round_text_white() {
    local x y x2 y2
    read -r x y <<<"$(to_window 15 495)"
    read -r x2 y2 <<<"$(to_window 125 515)"
    "$CONVERT" "$1[$((x2 - x))x$((y2 - y))+$x+$y]" +repage -fuzz 4% -fill black +opaque white \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

round_text_at_most() {
    capture "$WORK/scratch.png" && [ "$(round_text_white "$WORK/scratch.png")" -le "$1" ]
}
round_text_at_least() {
    capture "$WORK/scratch.png" && [ "$(round_text_white "$WORK/scratch.png")" -ge "$1" ]
}
health_bar_shown() { capture "$WORK/scratch.png" && health_bar_at "$WORK/scratch.png"; }

# check_picture NAME W H: in a window of W by H, the bars beside or above and below the picture are black
# to the pixel, the picture is drawn right up to them, and the health bar sits where the HUD puts it.
check_picture() {
    local name=$1 w=$2 h=$3 file=$LAST_SHOT right bottom problems=""
    picture_in "$w" "$h"
    right=$((PX + PW))
    bottom=$((PY + PH))
    if [ "$PX" -gt 0 ]; then
        dark_columns "$file" 0 "$PX" "$h" || problems+=" left bar not black;"
        dark_columns "$file" "$right" $((w - right)) "$h" || problems+=" right bar not black;"
        lit_column "$file" "$PX" "$h" || problems+=" nothing drawn in column $PX;"
        lit_column "$file" $((right - 1)) "$h" || problems+=" nothing drawn in column $((right - 1));"
    fi
    if [ "$PY" -gt 0 ]; then
        dark_rows "$file" 0 "$w" "$PY" || problems+=" top bar not black;"
        dark_rows "$file" "$bottom" "$w" $((h - bottom)) || problems+=" bottom bar not black;"
        lit_row "$file" "$PY" "$w" || problems+=" nothing drawn in row $PY;"
        lit_row "$file" $((bottom - 1)) "$w" || problems+=" nothing drawn in row $((bottom - 1));"
    fi
    health_bar_at "$file" || problems+=" health bar not green where the HUD puts it;"
    if [ -z "$problems" ]; then
        pass "$name: the ${PW}x${PH} picture at ($PX, $PY) between black bars, the health bar in place"
    else
        fail "$name (picture ${PW}x${PH} at ($PX, $PY)):$problems"
    fi
}

# --- the run -----------------------------------------------------------------------------------------

echo "== display end-to-end: $BINARY (screenshots in $SHOTS)"
if ! start_x "${SCREEN_W}x${SCREEN_H}"; then
    fail "X server and window manager start"
    echo "display: $passed passed, $failed failed"
    exit 1
fi
log "display $DISPLAY, screen ${SCREEN_W}x${SCREEN_H}"

# Zombies that stand where they spawn, and settings kept in this run's own folders.
mkdir -p "$WORK/calm" "$WORK/config" "$WORK/share"
cp -rL "$GAME_DATA" "$WORK/calm/data"
sed -i 's|<speed>[^<]*</speed>|<speed>0</speed>|' "$WORK/calm/data/xml/zombies.xml"
SETTINGS="$WORK/config/rotmarch/settings.toml"
start_game() {
    (cd "$WORK/calm" && XDG_CONFIG_HOME="$WORK/config" XDG_DATA_HOME="$WORK/share" exec "$BINARY" "$@") \
        >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_EXPECTED=yes
}
# stored_fullscreen: the settings file's fullscreen value.
stored_fullscreen() { sed -n 's/^fullscreen *= *//p' "$SETTINGS" 2>/dev/null; }
stored_fullscreen_is() { [ "$(stored_fullscreen)" = "$1" ]; }

# The frames-per-second counter's white figures in the picture's top-right corner (x 700 to 800, y 0 to 30 of
# the screen).
fps_white() {
    local x y x2 y2
    read -r x y <<<"$(to_window 700 0)"
    read -r x2 y2 <<<"$(to_window 800 30)"
    "$CONVERT" "$1[$((x2 - x))x$((y2 - y))+$x+$y]" +repage -fuzz 4% -fill black +opaque white \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

start_game

if ! wait_until "$DEADLINE" window_is 800x600; then
    fail "the game opens its 800x600 window"
    cat "$WORK/game.log"
    echo "display: $passed passed, $failed failed"
    exit 1
fi
xdotool windowmove --sync "$WID" 0 0 2>/dev/null || xdotool windowmove "$WID" 0 0
focus_game || log "the window did not become active"
xdotool mousemove --window "$WID" 400 300
picture_in 800 600
if wait_until "$DEADLINE" health_bar_shown; then
    shot windowed
    pass "the windowed game shows its HUD"
else
    shot windowed
    fail "the windowed game shows its HUD"
fi
sleep 1
shot windowed
round_full=$(round_text_white "$LAST_SHOT")
log "round text: $round_full white pixels at 800x600"

# 1. F11: fullscreen at the screen's size, pillarbox bars of 160 pixels, the HUD scaled by 1.2.
xdotool key F11
if wait_until "$DEADLINE" window_is "${SCREEN_W}x${SCREEN_H}"; then
    pass "F11 fills the ${SCREEN_W}x${SCREEN_H} screen"
    focus_game || log "the fullscreen window did not become active"
    picture_in "$SCREEN_W" "$SCREEN_H"
    wait_until 10 health_bar_shown || log "no health bar in fullscreen yet"
    shot fullscreen
    check_picture "fullscreen" "$SCREEN_W" "$SCREEN_H"
    fps_without=$(fps_white "$LAST_SHOT")
    if wait_until 10 stored_fullscreen_is true; then
        pass "the settings file remembers fullscreen = true"
    else
        fail "the settings file remembers fullscreen = true (it says '$(stored_fullscreen)')"
    fi

    # 2. The cursor maps into the scaled picture: resting on the health panel (x 0 to 270 of the screen)
    # fades it out. At 250 it is inside; the same pixel read as a stretched screen would be at 287, outside.
    read -r x y <<<"$(to_window 250 560)"
    xdotool mousemove "$x" "$y"
    full_now=$(round_text_white "$LAST_SHOT")
    # Scaled up and smoothed, the text has fewer pure white pixels than at 800x600, but not a handful.
    if [ "$round_full" -ge "$ROUND_TEXT_MIN" ] && [ "$full_now" -gt $((round_full / 3)) ] &&
        wait_until "$DEADLINE" round_text_at_most $((full_now / 10)); then
        shot hover
        pass "the cursor at ($x, $y) is over the health panel in the picture: it fades ($full_now white pixels before)"
    else
        shot hover
        fail "hovering the health panel at ($x, $y) fades it ($full_now white pixels before, scaled from $round_full, which must be at least $ROUND_TEXT_MIN)"
    fi
    # Into the left bar, level with the panel: left of the picture, so no longer over it.
    xdotool mousemove 40 "$y"
    # The view leads towards the cursor: a different floor around the text moves the count a little.
    if wait_until "$DEADLINE" round_text_at_least $((full_now * 3 / 4)); then
        shot bar
        pass "the cursor in the bar beside the panel is not over it"
    else
        shot bar
        fail "the cursor in the bar beside the panel is not over it ($(round_text_white "$LAST_SHOT") white pixels)"
    fi
    # Back into the picture's centre, so the view leads nowhere in what follows.
    read -r x y <<<"$(to_window 400 300)"
    xdotool mousemove "$x" "$y"
else
    shot fullscreen
    fail "F11 fills the ${SCREEN_W}x${SCREEN_H} screen (window $(window_size))"
fi

# 3. F11 again: back to the 800x600 window.
xdotool key F11
if wait_until "$DEADLINE" window_is 800x600; then
    focus_game || log "the window did not become active"
    picture_in 800 600
    xdotool mousemove --window "$WID" 400 300
    wait_until 10 health_bar_shown
    shot windowed-again
    if health_bar_at "$LAST_SHOT"; then
        pass "F11 again brings back the 800x600 window with the HUD in place"
    else
        fail "F11 again: the HUD in place in the 800x600 window"
    fi
    if wait_until 10 stored_fullscreen_is false; then
        pass "the settings file remembers fullscreen = false"
    else
        fail "the settings file remembers fullscreen = false (it says '$(stored_fullscreen)')"
    fi
else
    fail "F11 again brings back the 800x600 window (window $(window_size))"
fi

# 4. Alt+Enter toggles as F11 does.
xdotool key alt+Return
if wait_until "$DEADLINE" window_is "${SCREEN_W}x${SCREEN_H}"; then
    pass "Alt+Enter goes fullscreen"
else
    fail "Alt+Enter goes fullscreen (window $(window_size))"
fi
focus_game || log "the fullscreen window did not become active"
xdotool key alt+Return
if wait_until "$DEADLINE" window_is 800x600; then
    pass "Alt+Enter again brings back the window"
else
    fail "Alt+Enter again brings back the window (window $(window_size))"
fi

# 5. A resized window keeps the picture at 4:3: wide gives pillarbox bars, tall gives letterbox bars.
for size in 1000x500 600x700; do
    w=${size%x*}
    h=${size#*x}
    find_window
    xdotool windowsize --sync "$WID" "$w" "$h" 2>/dev/null || xdotool windowsize "$WID" "$w" "$h"
    if wait_until "$DEADLINE" window_is "$size"; then
        picture_in "$w" "$h"
        read -r x y <<<"$(to_window 400 300)"
        xdotool mousemove --window "$WID" "$x" "$y"
        wait_until 10 health_bar_shown
        sleep 0.5
        shot "resized-$size"
        check_picture "resized to $size" "$w" "$h"
    else
        fail "the window resizes to $size (window $(window_size))"
    fi
done

check_closed "the first run"

# 6. A settings file asking for fullscreen and the counter: the game starts fullscreen, the counter drawn in
# the picture's top-right corner.
sed -i -e 's/^fullscreen *=.*/fullscreen = true/' -e 's/^show_fps *=.*/show_fps = true/' "$SETTINGS"
start_game
if wait_until "$DEADLINE" window_is "${SCREEN_W}x${SCREEN_H}"; then
    pass "with fullscreen = true in the settings file the game starts fullscreen"
    focus_game || log "the fullscreen window did not become active"
    picture_in "$SCREEN_W" "$SCREEN_H"
    read -r x y <<<"$(to_window 400 300)"
    xdotool mousemove "$x" "$y"
    wait_until 10 health_bar_shown
    sleep 1
    shot started-fullscreen
    check_picture "started fullscreen" "$SCREEN_W" "$SCREEN_H"
    fps_with=$(fps_white "$LAST_SHOT")
    if [ "$fps_with" -ge 20 ] && [ "$fps_with" -gt $((${fps_without:-0} * 4)) ]; then
        pass "show_fps = true draws the counter in the corner ($fps_with white pixels there, ${fps_without:-?} without)"
    else
        fail "show_fps = true draws the counter in the corner ($fps_with white pixels there, ${fps_without:-?} without)"
    fi
else
    fail "with fullscreen = true in the settings file the game starts fullscreen (window $(window_size))"
fi
check_closed "started fullscreen"

# 7. --windowed wins for this run and leaves the setting as it is.
start_game --windowed
if wait_until "$DEADLINE" window_is 800x600; then
    pass "--windowed opens the 800x600 window over fullscreen = true"
else
    fail "--windowed opens the 800x600 window over fullscreen = true (window $(window_size))"
fi
check_closed "windowed for one run"
if stored_fullscreen_is true; then
    pass "--windowed leaves fullscreen = true in the settings file"
else
    fail "--windowed leaves fullscreen = true in the settings file (it says '$(stored_fullscreen)')"
fi

if [ "$failed" -gt 0 ] && [ -s "$WORK/game.log" ]; then
    echo "-- last lines of the game's output"
    tail -n 20 "$WORK/game.log"
fi
echo "display e2e took $(($(date +%s) - started)) s; screenshots in $SHOTS"
echo "display: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
