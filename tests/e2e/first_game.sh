#!/usr/bin/env bash
# A player's first game in the real window: "Round 1" large at the top as the game begins, gone again after
# about two seconds, and a hint at the moment it matters (a clip nearly shot empty: "Press R to reload").
# Usage: tests/e2e/first_game.sh path/to/rotmarch (from the repository root). Pictures stay in $E2E_SHOTS.
set -uo pipefail

# Fresh player folders (a first game, hints on), in the scratch folder.
# shellcheck source=lib/begin.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
e2e_begin first "$@"

# Where the banner and the hint line stand on the 800 by 600 screen.
BANNER=800x80+0+80
HINT=800x40+0+170

# count_colour FILE AREA COLOUR FUZZ: pixels of the area within FUZZ of the colour.
count_colour() {
    "$CONVERT" "$1" -crop "$2" +repage -fuzz "$4" -fill white -opaque "$3" -fill black +opaque white \
        -format "%[fx:int(mean*w*h+0.5)]" info: 2>/dev/null
}
# The banner's red letters and the hint's pale yellow ones.
banner_pixels() { count_colour "$1" "$BANNER" "rgb(230,40,30)" 12%; }
hint_pixels() { count_colour "$1" "$HINT" "rgb(255,235,160)" 10%; }

if ! start_x 800x600; then
    fail "X server and window manager start"
    echo "first_game: $passed passed, $failed failed"
    exit 1
fi
(cd "$REPO" && exec "$BINARY" --windowed) >"$WORK/game.log" 2>&1 &
GAME_PID=$!
GAME_EXPECTED=yes
if ! wait_until "$DEADLINE" find_window; then
    fail "the game opens a window titled Rotmarch"
    cat "$WORK/game.log"
    echo "first_game: $passed passed, $failed failed"
    exit 1
fi
focus_game

# The banner: seen within its two seconds, then gone.
banner_seen() {
    capture "$WORK/now.png"
    [ "$(banner_pixels "$WORK/now.png")" -gt 300 ]
}
if wait_until 10 banner_seen; then
    cp "$WORK/now.png" "$SHOTS/round-banner.png"
    pass "\"Round 1\" stands large at the top as the game begins"
else
    shot banner-missing
    fail "no round banner (see $LAST_SHOT)"
fi
banner_gone() {
    capture "$WORK/now.png"
    [ "$(banner_pixels "$WORK/now.png")" -lt 20 ]
}
if wait_until 10 banner_gone; then
    pass "the banner fades away"
else
    shot banner-stays
    fail "the banner stays (see $LAST_SHOT)"
fi

# No hint while nothing calls for one; twelve of the pistol's fifteen rounds fired call for R.
capture "$WORK/quiet.png"
if [ "$(hint_pixels "$WORK/quiet.png")" -lt 20 ]; then
    pass "no hint while nothing calls for one"
else
    cp "$WORK/quiet.png" "$SHOTS/early-hint.png"
    fail "a hint before its moment (see $SHOTS/early-hint.png)"
fi
xdotool mousemove --window "$WID" 400 150
for _ in $(seq 12); do
    xdotool click --window "$WID" 1
    sleep 0.35
done
hint_seen() {
    capture "$WORK/now.png"
    [ "$(hint_pixels "$WORK/now.png")" -gt 150 ]
}
if wait_until 10 hint_seen; then
    cp "$WORK/now.png" "$SHOTS/reload-hint.png"
    pass "a nearly empty clip brings the reload hint"
else
    shot hint-missing
    fail "no reload hint (see $LAST_SHOT)"
fi
if game_alive; then
    pass "the game plays on under the hint"
else
    fail "the game ended"
fi

echo "first_game: $passed passed, $failed failed (pictures in $SHOTS)"
[ "$failed" = 0 ]
