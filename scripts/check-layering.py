#!/usr/bin/env python3
"""What the include check cannot see of the layer order in cmake/layers.txt: a layer's library linking a
layer it may not include (a link cycle the build accepts by listing libraries twice), and a method defined
in a source file of another layer than its class's header (a lower class whose code lives higher up).

Usage, from anywhere: scripts/check-layering.py [source root, default src] [CMakeLists, default CMakeLists.txt]
"""
import os
import re
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
TABLE = os.path.join(ROOT, "cmake", "layers.txt")

LAYER_LINE = re.compile(r"^([a-z/]+):(.*)$")
ADD_LAYER = re.compile(r"add_layer\(\s*([a-z/]+)\s+LINKS\s+([^)]*)\)", re.S)
# A class or struct defined (not declared) at the top level of a header, namespaces included.
CLASS_HEAD = re.compile(r"^(?:class|struct)\s+(\w+)\b(?!\s*;)")
# A member defined at the start of a line: an optional return type, then Class::member(.
MEMBER_DEFINITION = re.compile(r"^(?!\s)(?:[\w:<>,*&\s]+?[\s*&])?(\w+)::(~?\w+)\s*\(")


def read_layers():
    allowed = {}
    with open(TABLE) as table:
        for line in table:
            match = LAYER_LINE.match(line.strip())
            if match:
                allowed[match.group(1)] = match.group(2).split()
    return allowed


def layer_of(path, layers):
    best = ""
    for layer in layers:
        if path.startswith(layer + "/") and len(layer) > len(best):
            best = layer
    return best


def may_include(entries, layer):
    return any(layer == entry or layer.startswith(entry + "/") for entry in entries)


def check_links(cmake_file, allowed):
    """Each layer library may link only layers its line in the table names (not itself)."""
    target_layer = {"rotmarch_" + os.path.basename(layer): layer for layer in allowed}
    with open(cmake_file) as cmake:
        text = cmake.read()
    faults = []
    for layer, links in ADD_LAYER.findall(text):
        for target in links.split():
            linked = target_layer.get(target)
            if linked is None:
                continue
            if linked == layer or not may_include(allowed.get(layer, []), linked):
                faults.append(f"{os.path.relpath(cmake_file, ROOT)}: {layer} links {target} ({linked}), "
                              f"which it may not include")
    return faults


def sources(src, suffix):
    for folder, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith(suffix):
                path = os.path.join(folder, name)
                yield path, os.path.relpath(path, src)


def check_definitions(src, allowed):
    """Every member defined in a source file belongs to a class whose header is in the same layer."""
    class_layers = {}
    for path, relative in sources(src, ".hpp"):
        layer = layer_of(relative, allowed)
        with open(path, errors="replace") as header:
            for line in header:
                match = CLASS_HEAD.match(line)
                if match:
                    class_layers.setdefault(match.group(1), set()).add(layer)
    faults = []
    for path, relative in sources(src, ".cpp"):
        layer = layer_of(relative, allowed)
        if not layer:
            continue
        with open(path, errors="replace") as source:
            for number, line in enumerate(source, 1):
                match = MEMBER_DEFINITION.match(line)
                if not match or line.rstrip().endswith(";"):
                    continue
                owner = match.group(1)
                homes = class_layers.get(owner)
                if homes and layer not in homes:
                    faults.append(f"{os.path.relpath(path, ROOT)}:{number}: {owner}::{match.group(2)} is "
                                  f"defined in {layer}, its class in {', '.join(sorted(homes))}")
    return faults


def main():
    src = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "src"))
    cmake_file = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "CMakeLists.txt"))
    allowed = read_layers()
    faults = check_links(cmake_file, allowed) + check_definitions(src, allowed)
    for fault in faults:
        print(fault)
    if faults:
        print(f"check-layering: {len(faults)} link(s) or definition(s) against the layer order in "
              f"cmake/layers.txt", file=sys.stderr)
        return 1
    print(f"check-layering: every layer links and defines only what {os.path.relpath(TABLE, ROOT)} allows")
    return 0


if __name__ == "__main__":
    sys.exit(main())
