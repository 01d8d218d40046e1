#!/usr/bin/env python3
"""Makes the pseudo-language from the extracted texts: every text about 40 % longer, its letters accented
and its ends bracketed. On screen a text in plain English was never translated, a cut bracket was cut off.

Usage: pseudo_po.py rotmarch.pot pseudo.po
"""
import math
import re
import sys

ACCENTED = dict(zip("aceinouyAEIOUCNY", "àçéîñöûýÀÉÎÖÛÇÑÝ"))
# printf directives and escapes pass through as they are.
KEEP = re.compile(r"%(?:\d+\$)?[-+ #0]*\d*(?:\.\d+)?(?:hh|h|ll|l|z|j|t)?[diouxXfFeEgGcsp%]|\\.")
GROWTH = 0.4


def pseudo(text):
    if not text:
        return text
    out, last, letters = [], 0, 0
    for match in KEEP.finditer(text):
        plain = text[last:match.start()]
        out.append("".join(ACCENTED.get(c, c) for c in plain))
        letters += len(plain)
        out.append(match.group(0))
        last = match.end()
    plain = text[last:]
    out.append("".join(ACCENTED.get(c, c) for c in plain))
    letters += len(plain)
    padding = max(0, math.ceil(GROWTH * letters) - 2)
    return "[" + "".join(out) + "·" * padding + "]"


def entries(lines):
    """(msgid, msgid_plural or None, flag lines) per entry, strings still escaped."""
    entry, key, flags = {}, None, []
    for line in lines + [""]:
        line = line.rstrip("\n")
        if not line.strip():
            if "msgid" in entry:
                yield entry.get("msgid"), entry.get("msgid_plural"), flags
            entry, key, flags = {}, None, []
            continue
        if line.startswith("#,"):
            flags.append(line)
        elif line.startswith("#"):
            continue
        elif line.startswith('"'):
            entry[key] += line[1:-1]
        else:
            key, _, rest = line.partition(" ")
            entry[key] = rest[1:-1]


def main():
    source, target = sys.argv[1], sys.argv[2]
    with open(source, encoding="utf-8") as f:
        lines = f.readlines()
    header = ["Project-Id-Version: rotmarch", "PO-Revision-Date: 2026-12-14 00:00+0000",
              "Last-Translator: tools/pseudo/pseudo_po.py", "Language-Team: none", "Language: pseudo",
              "MIME-Version: 1.0", "Content-Type: text/plain; charset=UTF-8", "Content-Transfer-Encoding: 8bit",
              "Plural-Forms: nplurals=2; plural=(n != 1);"]
    out = ['msgid ""', 'msgstr ""'] + [f'"{field}\\n"' for field in header] + [""]
    for msgid, plural, flags in entries(lines):
        if msgid == "":
            continue
        out.extend(flags)
        out.append(f'msgid "{msgid}"')
        if plural is None:
            out.append(f'msgstr "{pseudo(msgid)}"')
        else:
            out.append(f'msgid_plural "{plural}"')
            out.append(f'msgstr[0] "{pseudo(msgid)}"')
            out.append(f'msgstr[1] "{pseudo(plural)}"')
        out.append("")
    with open(target, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
