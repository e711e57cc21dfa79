#!/usr/bin/env python3
"""Writes every sprite of the game as SVG under resources/sprites/, the art guide ART.md
beside them, and tools/art/layout.json (world positions for laying out the scene).

    python3 tools/art/build.py            # from the repository root
"""
import json
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import buildings  # noqa: E402
import cast  # noqa: E402
import city  # noqa: E402
import landscape  # noqa: E402
import layout  # noqa: E402
import pets  # noqa: E402
import room  # noqa: E402
import title  # noqa: E402
import ui  # noqa: E402
import artdoc  # noqa: E402


def cast_codes():
    """The cast as the game knows it: the codes of the character table, in its order."""
    table = os.path.join(HERE, "..", "..", "resources", "text", "Vellmora - Character_vi.tsv")
    with open(table, encoding="utf-8") as f:
        return [line.split("\t")[0] for line in f.read().split("\n")[1:] if line]


CAST = cast_codes()


def all_sprites():
    """(folder, Svg) for every sprite, in a stable order."""
    out = []
    out += [("characters", getattr(cast, code)()) for code in CAST]
    out += [("room", s) for s in room.sprites().values() if not s.name.startswith("king_")]
    out += [("room", room.king_throne())]
    out += [("city", s) for s in landscape.sprites().values()]
    out += [("city", s) for s in city.houses().values()]
    out += [("city", s) for s in buildings.specials().values()]
    out += [("city", s) for s in buildings.castle().values()]
    out += [("pets", s) for s in pets.sprites().values()]
    items = ui.sprites()
    out += [("fx", items.pop("fx_star"))]
    out += [("ui", s) for s in items.values()]
    t = title.sprites()
    out += [("title", t.pop("title_logo")), ("title", t.pop("title_backdrop"))]
    out += [("minigame", room.king_pose("king_thinking", "thinking")), ("minigame", room.king_pose("king_talking", "talking"))]
    out += [("minigame", s) for s in t.values()]
    return out


def main():
    root = os.path.normpath(os.path.join(HERE, "..", ".."))
    out_dir = os.path.join(root, "resources", "sprites")
    sprites = all_sprites()
    names = [s.name for _, s in sprites]
    dupes = {n for n in names if names.count(n) > 1}
    if dupes:
        sys.exit("duplicate sprite names: %s" % ", ".join(sorted(dupes)))
    keep = set()
    for folder, s in sprites:
        path = os.path.join(out_dir, folder, s.name + ".svg")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as fh:
            fh.write(s.text())
        keep.add(os.path.relpath(path, out_dir))
    # drop pictures that the generator no longer makes
    for dirpath, _, files in os.walk(out_dir):
        for f in files:
            rel = os.path.relpath(os.path.join(dirpath, f), out_dir)
            if f.endswith(".svg") and rel not in keep:
                os.remove(os.path.join(dirpath, f))
    with open(os.path.join(out_dir, "ART.md"), "w", encoding="utf-8") as fh:
        fh.write(artdoc.guide(sprites))
    with open(os.path.join(HERE, "layout.json"), "w", encoding="utf-8") as fh:
        json.dump(artdoc.layout_data(), fh, indent=1)
        fh.write("\n")
    total = sum(os.path.getsize(os.path.join(out_dir, k)) for k in keep)
    print("%d sprites, %.0f KiB" % (len(sprites), total / 1024))


if __name__ == "__main__":
    main()
