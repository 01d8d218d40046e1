#!/usr/bin/env bash
# Opens each shipped level in real Inkscape, saves it again as an Inkscape SVG, and checks that the layer
# labels and descriptions survive and that the game builds the very same objects from both files.
# Usage (from anywhere): tests/tools/inkscape_roundtrip.sh [path/to/rotmarch-mapcheck]
set -euo pipefail
cd "$(dirname "$0")/../.."
checker=$(realpath "${1:-./build/rotmarch-mapcheck}")

# Inkscape gets an X server, as on a desktop; the checker itself needs none.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24 -noreset" bash "$0" "$checker"
fi
if ! command -v inkscape >/dev/null; then
    echo "inkscape_roundtrip: FAIL: Inkscape is missing; install it with ROTMARCH_WITH_INKSCAPE=1 bash scripts/setup.sh"
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
saved=$work/saved.svg
labels() { perl -0777 -ne 'print "$1\n" while /inkscape:label="([^"]*)"/g' "$1" | sort; }
descriptions() { perl -0777 -ne 'print "$1\n" while /<desc\b[^>]*>(.*?)<\/desc>/gs' "$1" | sort; }

for map in data/maps/*.svg; do
    rm -f "$saved"

    # Its own home keeps Inkscape's preferences and caches out of the user's. Plain SVG export would strip the
    # labels; this is the same save as File > Save As > Inkscape SVG.
    if ! HOME=$work/home timeout 300 inkscape --export-type=svg --export-filename="$saved" "$map" >"$work/inkscape.log" 2>&1 ||
        [ ! -s "$saved" ]; then
        echo "inkscape_roundtrip: FAIL: Inkscape could not save $map"
        cat "$work/inkscape.log"
        exit 1
    fi

    for part in labels descriptions; do
        if ! diff <($part "$map") <($part "$saved") >"$work/$part.diff"; then
            echo "inkscape_roundtrip: FAIL: the $part changed when Inkscape saved the level"
            cat "$work/$part.diff"
            exit 1
        fi
    done
    if [ "$(descriptions "$saved" | wc -l)" -eq 0 ]; then
        echo "inkscape_roundtrip: FAIL: no descriptions found in $map"
        exit 1
    fi

    "$checker" --list "$map" >"$work/before.txt"
    "$checker" --list "$saved" >"$work/after.txt"
    if [ ! -s "$work/before.txt" ]; then
        echo "inkscape_roundtrip: FAIL: the checker listed no objects for $map"
        exit 1
    fi
    if ! diff "$work/before.txt" "$work/after.txt"; then
        echo "inkscape_roundtrip: FAIL: the game builds different objects from the level Inkscape saved"
        exit 1
    fi
    echo "inkscape_roundtrip: $map ok ($(wc -l <"$work/before.txt") objects, $(labels "$map" | wc -l) layer labels, $(descriptions "$map" | wc -l) descriptions kept)"
done
