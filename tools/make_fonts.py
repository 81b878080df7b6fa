#!/usr/bin/python3
"""Makes the game's font files from Debian's free fonts.

Reads the ".ttf" lines of the asset manifest:

    NAME - - font SOURCE [face N] [traditional] [alias FROM TO] [family "NAME"]

SOURCE is a font file (a .ttc collection takes "face N"). "traditional" points every simplified
character of OpenCC's STCharacters table at the glyph of its traditional form, so text stored in
simplified characters is drawn in traditional ones. "alias FROM TO" (hex code points) lets FROM
draw TO's glyph. "family" renames a changed font, as its licence asks of modified versions.

usage: make_fonts.py MANIFEST OUTPUT_DIR
"""

import os
import shlex
import subprocess
import sys
import tempfile

from fontTools.ttLib import TTFont

ST_CHARACTERS = "/usr/share/opencc/STCharacters.ocd2"


def simplified_to_traditional():
    """First traditional candidate of every single-character entry of STCharacters."""
    with tempfile.TemporaryDirectory() as tmp:
        text = os.path.join(tmp, "st.txt")
        subprocess.run(["opencc_dict", "-i", ST_CHARACTERS, "-o", text, "-f", "ocd2", "-t", "text"],
                       check=True, stdout=subprocess.DEVNULL)
        table = {}
        with open(text, encoding="utf-8") as f:
            for line in f:
                simplified, _, candidates = line.rstrip("\n").partition("\t")
                traditional = candidates.split(" ")[0]
                if len(simplified) == 1 and len(traditional) == 1 and simplified != traditional:
                    table[ord(simplified)] = ord(traditional)
        return table


def remap(font, pairs):
    """Maps each source code point to the glyph of its target, in every Unicode cmap subtable."""
    best = font.getBestCmap()
    glyphs = {src: best[dst] for src, dst in pairs.items() if dst in best}
    for sub in font["cmap"].tables:
        if not sub.isUnicode():
            continue
        for src, glyph in glyphs.items():
            if sub.format == 4 and src > 0xFFFF:
                continue
            sub.cmap[src] = glyph
    return len(glyphs)


def rename(font, family):
    for record in font["name"].names:
        if record.nameID in (1, 3, 4, 6, 16, 17, 18):
            value = family if record.nameID != 6 else family.replace(" ", "")
            record.string = value


def parse(manifest):
    with open(manifest, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            words = shlex.split(line, comments=True)
            if len(words) >= 5 and words[0].endswith(".ttf") and words[3] == "font":
                yield number, words[0], words[4:]


def option(args, key, count=1):
    if key not in args:
        return None
    i = args.index(key)
    return args[i + 1:i + 1 + count]


def main():
    manifest, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    table = None
    for number, name, args in parse(manifest):
        source = args[0]
        if not os.path.exists(source):
            sys.exit(f"make_fonts.py: line {number}: {source} is missing; install the packages of deps/apt-assets.txt")
        face = int((option(args, "face") or ["0"])[0])
        font = TTFont(source, fontNumber=face, lazy=True) if source.endswith(".ttc") else TTFont(source, lazy=True)
        if "traditional" in args:
            table = table or simplified_to_traditional()
            mapped = remap(font, table)
            if mapped < 2000:
                sys.exit(f"make_fonts.py: line {number}: only {mapped} traditional forms found for {name}")
        alias = option(args, "alias", 2)
        if alias:
            remap(font, {int(alias[0], 16): int(alias[1], 16)})
        family = option(args, "family")
        if family:
            rename(font, family[0])
        font.save(os.path.join(out, name))


if __name__ == "__main__":
    main()
