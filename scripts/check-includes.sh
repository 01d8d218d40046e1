#!/usr/bin/env bash
# Lists every include in src/ that runs against the layer order of cmake/layers.txt and fails on one; then
# the same for the layers' links and for members defined away from their class (scripts/check-layering.py).
# The build enforces the same table through each layer's include root; this names the offenders at once.
#
# Usage, from anywhere: bash scripts/check-includes.sh [source root, default src]
set -euo pipefail
cd "$(dirname "$0")/.."
SRC=${1:-src}
TABLE=cmake/layers.txt

declare -A allowed
layers=()
while IFS= read -r line; do
    [[ $line =~ ^([a-z/]+):(.*)$ ]] || continue
    layers+=("${BASH_REMATCH[1]}")
    allowed[${BASH_REMATCH[1]}]=${BASH_REMATCH[2]}
done <"$TABLE"

# The layer a path under the source root belongs to: the longest layer folder that holds it.
layer_of() {
    local path=$1 best=""
    for layer in "${layers[@]}"; do
        if [[ $path == "$layer"/* && ${#layer} -gt ${#best} ]]; then
            best=$layer
        fi
    done
    echo "$best"
}

# True when the included path is one of the layer's allowed folders or single headers.
may_include() {
    local layer=$1 included=$2
    for entry in ${allowed[$layer]}; do
        if [[ $included == "$entry" || $included == "$entry"/* ]]; then
            return 0
        fi
    done
    return 1
}

broken=0
while IFS= read -r file; do
    relative=${file#"$SRC"/}
    layer=$(layer_of "$relative")
    # main.cpp stands above every layer.
    [ -n "$layer" ] || continue
    while IFS=: read -r number included; do
        # Headers outside the tree (a library's, in quotes) are not ours to judge.
        [ -e "$SRC/${included%%/*}" ] || continue
        if ! may_include "$layer" "$included"; then
            echo "$file:$number: $layer includes $included"
            broken=$((broken + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" | sed -E 's/^([0-9]+):[^"]*"([^"]+)".*/\1:\2/')
done < <(find "$SRC" -name '*.hpp' -o -name '*.cpp' | sort)

if [ "$broken" -ne 0 ]; then
    echo "check-includes: $broken include(s) against the layer order in $TABLE" >&2
    exit 1
fi
echo "check-includes: every include in $SRC follows $TABLE"
# Links between the layers' libraries and members defined outside their class's layer.
python3 scripts/check-layering.py "$SRC"
