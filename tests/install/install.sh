#!/usr/bin/env bash
# The game installed as a player gets it, started away from the source tree.
#
# Usage: bash tests/install/install.sh [build folder]   (default ./build, already built)
#   1. `cmake --install` into a temporary prefix: every file in its place; rotmarch-mapcheck from the
#      prefix checks the installed level; $prefix/bin/rotmarch, started from another working directory,
#      opens its window and draws the level.
#   2. scripts/package.sh packages that build and runs lintian, desktop-file-validate and appstreamcli on
#      it; `apt-get install` of the .deb (root, or sudo without a password); `rotmarch` started by its
#      name from / opens its window and draws the level; dpkg -L lists the desktop entry, icons, AppStream
#      file and manual pages; `apt-get purge` leaves none of the package's files behind.
# Screenshots go to $INSTALL_SHOTS (a new temporary folder by default).
set -uo pipefail
cd "$(dirname "$0")/../.."
REPO=$(pwd)
BUILD=$(realpath "${1:-./build}")
if [ ! -x "$BUILD/rotmarch" ]; then
    echo "usage: $0 [build folder holding a built rotmarch]" >&2
    exit 2
fi
SHOTS=${INSTALL_SHOTS:-$(mktemp -d -t rotmarch-install-shots-XXXXXX)}
mkdir -p "$SHOTS"
WORK=$(mktemp -d -t rotmarch-install-XXXXXX)
# shellcheck source=../e2e/lib/x11.sh
source "$REPO/tests/e2e/lib/x11.sh"
# Generous: the machine may be busy compiling while this runs.
DEADLINE=60
# A player's PATH on Debian: games live in /usr/games, which root's PATH lacks.
PLAYER_PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
PACKAGE=rotmarch
# The world part of the window, away from the HUD panels.
WORLD=800x400+0+20

INSTALLED_PACKAGE=""
SUDO=""

cleanup() {
    # Never leave the package on the machine, whatever failed.
    if [ -n "$INSTALLED_PACKAGE" ]; then
        $SUDO apt-get purge -y -q "$PACKAGE" >/dev/null 2>&1
    fi
    x11_cleanup
}
trap cleanup EXIT

find_window() {
    game_alive || return 0
    WID=$(xdotool search --onlyvisible --pid "$GAME_PID" --name '^Rotmarch$' 2>/dev/null | head -n 1)
    [ -n "$WID" ]
}

# level_drawn FILE: the picture shows a level: most of the world part is lit, in the many colours of
# the textures (a blank or single-colour view has a handful), and the health bar is green.
level_drawn() {
    local file=$1 lit colours point r g b
    lit=$("$CONVERT" "$file" -crop "$WORLD" +repage -colorspace Gray -threshold 10% -format '%[fx:mean]' info:) ||
        return 1
    colours=$("$CONVERT" "$file" -crop "$WORLD" +repage -format '%k' info:) || return 1
    LAST_LOOK="lit $lit, $colours colours"
    awk -v l="$lit" 'BEGIN {exit !(l >= 0.5)}' && [ "$colours" -ge 500 ] || return 1
    for point in 78,563 150,570 222,577; do
        read -r r g b <<<"$(rgb "$file" "${point%,*}" "${point#*,}")"
        [ "$g" -ge 140 ] && [ "$r" -le 110 ] && [ "$b" -le 110 ] || {
            LAST_LOOK="$LAST_LOOK, no green health bar at $point"
            return 1
        }
    done
}

SHOT=""
window_shows_level() {
    game_alive || return 0
    capture "$SHOT" && level_drawn "$SHOT"
}

# run_game NAME DIR COMMAND...: starts the game from DIR, and checks that its window opens, draws the
# level, that closing it ends the game with status 0, and that it warned of nothing: on OpenAL's null
# device every sound is loaded as on a machine with a sound card, so a sound not found warns. The
# player's files go to this run's scratch folder.
run_game() {
    local name=$1 dir=$2
    shift 2
    (cd "$dir" && exec env -u ROTMARCH_DATA ALSOFT_DRIVERS=null XDG_CONFIG_HOME="$WORK/config-$name" \
        XDG_DATA_HOME="$WORK/share-$name" "$@") >"$WORK/$name.log" 2>&1 &
    GAME_PID=$!
    WID=""
    if ! wait_until "$DEADLINE" find_window || ! game_alive; then
        fail "$name: '$*' from $dir opens a window titled Rotmarch"
        sed 's/^/    | /' "$WORK/$name.log"
        stop_pid "$GAME_PID"
        GAME_PID=""
        return
    fi
    pass "$name: '$*' from $dir opens its window"
    SHOT="$SHOTS/$name.png"
    LAST_LOOK=""
    if wait_until "$DEADLINE" window_shows_level && game_alive; then
        pass "$name: the level is drawn ($LAST_LOOK; $SHOT)"
    else
        fail "$name: the level is drawn ($LAST_LOOK; $SHOT)"
        sed 's/^/    | /' "$WORK/$name.log"
    fi
    wmctrl -i -c "$WID" 2>/dev/null
    if wait_until "$DEADLINE" game_ended; then
        wait "$GAME_PID"
        local status=$?
        [ "$status" -eq 0 ] && pass "$name: closing the window ends the game with status 0" ||
            fail "$name: closing the window ends the game with status 0 (got $status)"
    else
        fail "$name: closing the window ends the game"
    fi
    stop_pid "$GAME_PID"
    GAME_PID=""
    if grep -q '^Warning' "$WORK/$name.log"; then
        fail "$name: the game warns of nothing"
        grep '^Warning' "$WORK/$name.log" | sed 's/^/    | /'
    else
        pass "$name: the game warns of nothing (every sound found)"
    fi
}

# expect_files LABEL ROOT PATH...: every path (a pattern) is there under ROOT; a link must lead to a file.
expect_files() {
    local label=$1 root=$2 missing=() found file
    shift 2
    for path in "$@"; do
        found=""
        for file in $root/$path; do
            [ -e "$file" ] && found=yes
        done
        [ -n "$found" ] || missing+=("$path")
    done
    if [ ${#missing[@]} -eq 0 ]; then
        pass "$label: $# files in place"
    else
        fail "$label: missing ${missing[*]}"
    fi
}

INSTALLED_FILES=(
    share/applications/rotmarch.desktop
    share/icons/hicolor/48x48/apps/rotmarch.png
    share/icons/hicolor/128x128/apps/rotmarch.png
    share/icons/hicolor/256x256/apps/rotmarch.png
    share/icons/hicolor/scalable/apps/rotmarch.svg
    share/man/man6/rotmarch.6.gz
    share/man/man1/rotmarch-mapcheck.1.gz
    share/man/man1/rotmarch-sim.1.gz
    share/doc/rotmarch/README.md
    share/doc/rotmarch/copyright
    share/rotmarch/maps/test_map.svg
    share/rotmarch/xml/weapons.xml
    share/rotmarch/xml/zombies.xml
    share/rotmarch/fonts/VeraBd.ttf
    share/rotmarch/images/player/player.png
    share/rotmarch/previews/test_map.png
    share/locale/de/LC_MESSAGES/rotmarch.mo
    share/locale/fr/LC_MESSAGES/rotmarch.mo
    share/locale/es/LC_MESSAGES/rotmarch.mo
)

echo "== install: $BUILD (screenshots in $SHOTS)"
# The install rules are written when the build is configured: bring them up to date.
cmake --build "$BUILD" >"$WORK/build.log" 2>&1 || {
    cat "$WORK/build.log"
    exit 1
}
if ! start_x 1280x1024; then
    fail "X server and window manager start"
    echo "install: $passed passed, $failed failed"
    exit 1
fi

# --- 1. a prefix ---------------------------------------------------------------------------------

PREFIX="$WORK/prefix"
ELSEWHERE="$WORK/elsewhere"
mkdir -p "$ELSEWHERE"
if cmake --install "$BUILD" --prefix "$PREFIX" >"$WORK/install.log" 2>&1; then
    pass "cmake --install $BUILD --prefix $PREFIX"
else
    fail "cmake --install $BUILD --prefix $PREFIX"
    cat "$WORK/install.log"
fi
expect_files "prefix" "$PREFIX" bin/rotmarch bin/rotmarch-mapcheck bin/rotmarch-sim "${INSTALLED_FILES[@]}" \
    'share/metainfo/*.metainfo.xml'
# Everything in the build's data/ the game may read is installed: the checkout's files it links to and the
# generated ones.
(cd "$BUILD/data" && find -L . -type f ! -name '.*' ! -path './fonts/*') | sort >"$WORK/data.list"
(cd "$PREFIX/share/rotmarch" && find . -type f ! -path './fonts/*') | sort >"$WORK/installed.list"
if cmp -s "$WORK/data.list" "$WORK/installed.list"; then
    pass "prefix: share/rotmarch holds every file of $BUILD/data ($(wc -l <"$WORK/data.list"))"
else
    fail "prefix: share/rotmarch differs from $BUILD/data: $(diff "$WORK/data.list" "$WORK/installed.list" | tr '\n' ' ')"
fi

if (cd "$ELSEWHERE" && env -u ROTMARCH_DATA "$PREFIX/bin/rotmarch-mapcheck" \
    "$PREFIX/share/rotmarch/maps/test_map.svg") >"$WORK/mapcheck.log" 2>&1 &&
    grep -q "the level loads and plays" "$WORK/mapcheck.log"; then
    pass "prefix: rotmarch-mapcheck from $ELSEWHERE: '$(tail -n 1 "$WORK/mapcheck.log")'"
else
    fail "prefix: rotmarch-mapcheck from $ELSEWHERE checks the installed level"
    sed 's/^/    | /' "$WORK/mapcheck.log"
fi
# The installed game finds its catalogues beside itself, away from the build.
if (cd "$ELSEWHERE" && LANGUAGE=fr "$PREFIX/bin/rotmarch" --help) 2>&1 | grep -q "affiche cette aide"; then
    pass "prefix: LANGUAGE=fr rotmarch --help speaks French"
else
    fail "prefix: LANGUAGE=fr rotmarch --help speaks French"
fi
run_game prefix "$ELSEWHERE" "$PREFIX/bin/rotmarch"

# --- 2. the Debian package -----------------------------------------------------------------------

if bash scripts/package.sh "$BUILD" >"$WORK/package.log" 2>&1; then
    pass "scripts/package.sh: $(grep '^package: .* passes' "$WORK/package.log")"
else
    fail "scripts/package.sh builds a package that passes lintian, desktop-file-validate and appstreamcli"
    sed 's/^/    | /' "$WORK/package.log"
fi
DEB=$(ls "$REPO"/build-package/${PACKAGE}_*_amd64.deb 2>/dev/null | head -n 1)

# Only a machine where nobody may install skips the package half; where root or sudo is at hand (CI), a
# package half that cannot run is a failure.
CAN_INSTALL=""
if [ "$(id -u)" -eq 0 ]; then
    CAN_INSTALL=yes
elif sudo -n true 2>/dev/null; then
    SUDO=sudo
    CAN_INSTALL=yes
fi
if [ -z "$CAN_INSTALL" ]; then
    echo "SKIP: installing the package needs root or sudo without a password"
    DEB=""
elif [ -z "$DEB" ]; then
    fail "the package half: $([ -n "$SUDO" ] && echo "sudo" || echo "root") could install it, but scripts/package.sh made no .deb"
fi
if [ -n "$DEB" ]; then
    export DEBIAN_FRONTEND=noninteractive
    INSTALLED_PACKAGE=yes
    if $SUDO apt-get install -y -q -o DPkg::Lock::Timeout=300 "$DEB" >"$WORK/apt-install.log" 2>&1 &&
        [ "$(dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null)" = "install ok installed" ]; then
        pass "apt-get install $DEB"
    else
        fail "apt-get install $DEB"
        sed 's/^/    | /' "$WORK/apt-install.log"
    fi
    dpkg -L "$PACKAGE" >"$WORK/dpkg.list" 2>/dev/null
    missing=()
    for path in "${INSTALLED_FILES[@]}" share/metainfo/; do
        grep -q "^/usr/$path" "$WORK/dpkg.list" || missing+=("/usr/$path")
    done
    [ ${#missing[@]} -eq 0 ] && pass "dpkg -L lists the desktop entry, icons, AppStream file, manual pages and data" ||
        fail "dpkg -L lacks ${missing[*]}"
    run_game package / env PATH="$PLAYER_PATH" "$PACKAGE"

    $SUDO apt-get purge -y -q -o DPkg::Lock::Timeout=300 "$PACKAGE" >"$WORK/apt-purge.log" 2>&1
    INSTALLED_PACKAGE=""
    # A folder may stay when another package owns it too; nothing else of the package's may.
    left=()
    while read -r path; do
        [ -n "$path" ] && [ "$path" != "/." ] || continue
        if [ -L "$path" ] || [ -f "$path" ]; then
            left+=("$path")
        elif [ -d "$path" ] && ! dpkg -S "$path" >/dev/null 2>&1; then
            left+=("$path/")
        fi
    done <"$WORK/dpkg.list"
    # Purged, dpkg forgets the package or calls it not-installed; removed only, it keeps config-files.
    status=$(dpkg-query -W -f='${Status}' "$PACKAGE" 2>/dev/null)
    if [ -n "$status" ] && [ "$status" != "unknown ok not-installed" ]; then
        fail "apt-get purge removes the package (dpkg says '$status')"
        sed 's/^/    | /' "$WORK/apt-purge.log"
    elif [ ${#left[@]} -eq 0 ] && [ -s "$WORK/dpkg.list" ]; then
        pass "apt-get purge leaves none of the $(wc -l <"$WORK/dpkg.list") listed paths behind"
    else
        fail "apt-get purge leaves ${left[*]:-(no file list to check)}"
    fi
fi

echo "install took $(($(date +%s) - started)) s; screenshots in $SHOTS"
echo "install: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
