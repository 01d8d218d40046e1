#!/usr/bin/env bash
# End-to-end check of the languages: the real game started with LANGUAGE=de shows its HUD and its pause menu
# in German, read back from screenshots by OCR (tesseract with its German data), and with a language that
# has no catalogue it shows them in English.
#
# Usage, from the repository root (it holds data/):  bash tests/e2e/language.sh path/to/rotmarch
# Screenshots go to $E2E_SHOTS (a new temporary folder by default).
set -uo pipefail

# shellcheck source=lib/begin.sh
source "$(dirname "${BASH_SOURCE[0]}")/lib/begin.sh"
e2e_begin language "$@"

# The HUD's lines in the 800x600 window: round, points and the health label, bottom left.
HUD_AREA=280x110+0+485
WHOLE=800x600+0+0

# read_text FILE LANGUAGE AREA: the words tesseract reads in that part of the screenshot, one line. White
# text on dark reads best inverted, grey and doubled in size.
read_text() {
    "$CONVERT" "$1[$3]" +repage -colorspace Gray -negate -resize 200% "$WORK/ocr.png" 2>/dev/null
    tesseract "$WORK/ocr.png" - -l "$2" --psm 11 2>/dev/null | tr '\n' ' '
}

# shows_words NAME LANGUAGE AREA WORD...: every word is among what OCR reads there in the last screenshot.
shows_words() {
    local name=$1 language=$2 area=$3
    shift 3
    local text missing=""
    text=$(read_text "$LAST_SHOT" "$language" "$area")
    for word in "$@"; do
        grep -qiF -- "$word" <<<"$text" || missing+=" $word"
    done
    if [ -z "$missing" ]; then
        pass "$name: reads $*"
    else
        fail "$name: missing$missing (read: $text)"
    fi
}

# play LANGUAGE_VALUE: the game in a fresh player's folders, with LANGUAGE set and no locale.
play() {
    rm -rf "$WORK/config" "$WORK/share"
    mkdir -p "$WORK/config" "$WORK/share"
    (cd "$REPO" && exec env -u LANG -u LC_ALL -u LC_MESSAGES LANGUAGE="$1" XDG_CONFIG_HOME="$WORK/config" \
        XDG_DATA_HOME="$WORK/share" "$BINARY") >>"$WORK/game.log" 2>&1 &
    GAME_PID=$!
    GAME_EXPECTED=yes
    wait_until "$DEADLINE" find_window || return 1
    xdotool windowmove "$WID" 0 0 2>/dev/null
    focus_game || log "the window did not become active"
}

stop_game() {
    GAME_EXPECTED=""
    stop_pid "$GAME_PID"
    GAME_PID=""
}

# hud_and_menu NAME LANGUAGE_VALUE TESSERACT_LANGUAGE HUD_WORDS MENU_WORDS
hud_and_menu() {
    local name=$1 value=$2 ocr=$3 hud=$4 menu=$5
    if ! play "$value"; then
        fail "$name: the game opens its window"
        tail -n 20 "$WORK/game.log"
        return
    fi
    # The HUD's lines come with the first frames; give them a moment under load.
    sleep 3
    shot "$name-hud"
    # shellcheck disable=SC2086
    shows_words "$name HUD" "$ocr" "$HUD_AREA" $hud
    xdotool key --window "$WID" Escape
    sleep 2
    shot "$name-menu"
    # shellcheck disable=SC2086
    shows_words "$name pause menu" "$ocr" "$WHOLE" $menu
    stop_game
}

echo "== language end-to-end: $BINARY (screenshots in $SHOTS)"
if ! start_x 1024x768; then
    fail "X server and window manager start"
    echo "language: $passed passed, $failed failed"
    exit 1
fi

hud_and_menu german de deu "Runde Punkte Leben" "Pause Weiter Neustart Einstellungen Steuerung Rekorde Beenden"
hud_and_menu "no catalogue" tlh eng "Round Points Health" "Paused Resume Restart Settings Controls Records Quit"

echo "language e2e took $(($(date +%s) - started)) s; screenshots in $SHOTS"
echo "language: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
