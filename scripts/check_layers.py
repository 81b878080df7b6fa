#!/usr/bin/env python3
"""Fails when a source file includes from a folder above its own.

The game's folders stand in layers that point one way:

    tiles <- ai <- scoring <- table <- shell      regional above the table too
    testing and desktop/ on top                   engine/ below everything: it includes no game

A file may include from its own folder and from the folders below it; shell and regional, side
by side above the table, include nothing of each other. A folder of Classes/ that the table
below does not name is an error too, so a new folder gets its place before it gets code.

Usage: check_layers.py [ROOT]    (ROOT: the source tree, by default the one this script is in)
Prints each upward include as "file:line: ..." and exits 1; exits 0 when there is none.
"""
import os
import re
import sys

# The rank of each folder: a file includes only from its own folder or from lower ranks.
LAYERS = {
    "engine": 0,
    "tiles": 1,
    "ai": 2,
    "scoring": 3,
    "table": 4,
    "shell": 5,
    "regional": 5,
    "testing": 6,
    "desktop": 7,
}
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*["<]([^">]+)[">]')


def folder_of(path, root):
    """The layer folder a path of the tree lies in, or None outside Classes/, engine/, desktop/."""
    parts = os.path.relpath(path, root).split(os.sep)
    if parts[0] == "Classes" and len(parts) > 2:
        return parts[1]
    if parts[0] in ("engine", "desktop"):
        return parts[0]
    return None


def included_folder(name, including, root):
    """The layer folder an include names: a file beside the including one or below Classes/
    (the game's include root), else a game folder named first; None for the engine's and the
    system's headers."""
    for base in (os.path.dirname(including), os.path.join(root, "Classes")):
        candidate = os.path.normpath(os.path.join(base, name))
        if os.path.isfile(candidate):
            return folder_of(candidate, root)
    first = name.split("/")[0]
    if "/" in name and first in LAYERS and first != "engine":
        return first
    return None


def sources(root):
    for top in ("Classes", "engine", "desktop"):
        for folder, _, files in os.walk(os.path.join(root, top)):
            for file in sorted(files):
                if file.endswith(SOURCE_ENDINGS):
                    yield os.path.join(folder, file)


def violations(root):
    found = []
    for path in sources(root):
        own = folder_of(path, root)
        where = os.path.relpath(path, root)
        if own is None:
            found.append(f"{where}:1: lies in no folder of the layers")
            continue
        if own not in LAYERS:
            found.append(f"{where}:1: Classes/{own}/ has no place in the layers")
            continue
        with open(path, encoding="utf-8", errors="replace") as text:
            for number, line in enumerate(text, 1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = included_folder(match.group(1), path, root)
                if target is None or target == own:
                    continue
                if target not in LAYERS:
                    found.append(f"{where}:{number}: includes {match.group(1)}: Classes/{target}/ has no place in the layers")
                elif LAYERS[target] >= LAYERS[own]:
                    found.append(f"{where}:{number}: {own} includes {match.group(1)}, of {target}, which is not below it")
    return found


def main(argv):
    root = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    if not os.path.isdir(os.path.join(root, "Classes")):
        print(f"check_layers: no Classes/ folder in {root}", file=sys.stderr)
        return 2
    found = violations(root)
    for line in found:
        print(line)
    if found:
        print(f"{len(found)} include(s) point upward", file=sys.stderr)
        return 1
    print("layers: no include points upward")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
