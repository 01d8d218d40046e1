#!/usr/bin/env bash
# The catalogues are complete: every text the sources mark (po/POTFILES.in) is translated in every language
# of po/LINGUAS, none is fuzzy, and msgfmt --check passes each. A text added without its translations
# fails here; `cmake --build build --target pot` then merges it into po/ for the translators.
#
# Usage, from the repository root:  bash tests/tools/catalogues.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
WORK=$(mktemp -d)
trap 'rm -rf "$WORK"' EXIT

(cd "$WORK" && cmake -DSOURCE_ROOT="$OLDPWD" -DXGETTEXT=xgettext -DMSGCAT=msgcat -DOUTPUT="$WORK/rotmarch.pot" \
    -P "$OLDPWD/cmake/ExtractTexts.cmake")
texts=$(grep -c '^msgid ' "$WORK/rotmarch.pot")
failed=0
for language in $(grep '^[a-z]' po/LINGUAS); do
    msgmerge --quiet --no-fuzzy-matching -o "$WORK/$language.po" "po/$language.po" "$WORK/rotmarch.pot"
    # msgfmt counts on stderr: "113 translated messages, 2 untranslated messages."
    counts=$(msgfmt --check --statistics -o /dev/null "$WORK/$language.po" 2>&1) || {
        echo "FAIL: po/$language.po: $counts"
        failed=1
        continue
    }
    if grep -q "untranslated\|fuzzy" <<<"$counts"; then
        echo "FAIL: po/$language.po: $counts"
        msgattrib --untranslated --no-wrap "$WORK/$language.po" | grep '^msgid "[^"]' | head -n 10 || true
        failed=1
    else
        echo "PASS: po/$language.po: $counts (of $((texts - 1)) texts)"
    fi
done
exit "$failed"
