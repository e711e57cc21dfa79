"""Renders preview sheets of the generated sprites to PNG (not committed)."""
import os
import re
import subprocess
import sys


def inner(svg_text):
    """The drawing of a sprite, ready to nest inside a larger sheet."""
    m = re.match(r'<svg[^>]*width="([\d.]+)" height="([\d.]+)" viewBox="([^"]+)">(.*)</svg>', svg_text.strip(), re.S)
    return float(m.group(1)), float(m.group(2)), m.group(3), m.group(4)


def nest(svg_text, x, y, scale=1.0, flip=False):
    w, h, vb, body = inner(svg_text)
    t = ""
    if flip:
        t = ' transform="translate(%s 0) scale(-1 1) translate(%s 0)"' % (2 * x + w * scale, 0)
    return '<g%s><svg x="%s" y="%s" width="%s" height="%s" viewBox="%s" overflow="visible">%s</svg></g>' % (
        t, x, y, w * scale, h * scale, vb, body)


def sheet(items, out_png, width, height, bg="#e9e2d0", scale=1.0):
    body = "".join(items)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
           '<rect width="100%%" height="100%%" fill="%s"/>%s</svg>' % (width * scale, height * scale, width, height, bg, body))
    tmp = out_png[:-4] + ".svg"
    with open(tmp, "w") as fh:
        fh.write(doc)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)


def cast_sheet(sprites, out_png, per_row=9, cell=(190, 310)):
    items = []
    names = list(sprites)
    for i, n in enumerate(names):
        w, h, _, _ = inner(sprites[n])
        cx, cy = (i % per_row) * cell[0], (i // per_row) * cell[1]
        items.append('<rect x="%d" y="%d" width="%d" height="%d" fill="none" stroke="#c9bfa8"/>' % (cx, cy, cell[0], cell[1]))
        items.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#b0a07e" stroke-dasharray="4 4"/>' % (
            cx, cy + cell[1] - 30, cx + cell[0], cy + cell[1] - 30))
        items.append(nest(sprites[n], cx + (cell[0] - w) / 2, cy + cell[1] - 30 - h))
    rows = (len(names) + per_row - 1) // per_row
    sheet(items, out_png, per_row * cell[0], rows * cell[1])


VIEW_W, VIEW_H = 600, 1066.67   # the camera's 6 x 10.667 world units


def place(svg_text, x, y, flip=False, tint=False, opacity=1.0):
    """Nests a sprite with its centre at world (x, y) on the screen composite."""
    w, h, vb, body = inner(svg_text)
    px, py = (x + 3) * 100 - w / 2, (VIEW_H / 100 / 2 - y) * 100 - h / 2
    attrs = ""
    if tint:
        attrs += ' filter="url(#night)"'
    if opacity < 1:
        attrs += ' opacity="%s"' % opacity
    if flip:
        attrs += ' transform="translate(%s 0) scale(-1 1)"' % (2 * px + w)
    return '<g%s><svg x="%s" y="%s" width="%s" height="%s" viewBox="%s" overflow="visible">%s</svg></g>' % (
        attrs, px, py, w, h, vb, body)


NIGHT_FILTER = ('<filter id="night" color-interpolation-filters="sRGB"><feColorMatrix type="matrix" '
                'values="%s 0 0 0 0 0 %s 0 0 0 0 0 %s 0 0 0 0 0 1 0"/></filter>' % (107 / 255, 177 / 255, 224 / 255))


def screen(placed, out_png, scale=1.0, extra_defs=""):
    """placed: list of (order, fragment)."""
    placed = sorted(placed, key=lambda t: t[0])
    body = "".join(frag for _, frag in placed)
    doc = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %s %s"><defs>%s%s</defs>'
           '<rect width="100%%" height="100%%" fill="#000"/>%s</svg>' % (
               VIEW_W * scale, VIEW_H * scale, VIEW_W, VIEW_H, NIGHT_FILTER, extra_defs, body))
    tmp = out_png[:-4] + ".svg"
    with open(tmp, "w") as fh:
        fh.write(doc)
    subprocess.run(["rsvg-convert", "-o", out_png, tmp], check=True)


def main():
    """python3 tools/art/preview.py [out_dir]: a cast sheet, day and night screens, and sheets
    of the city, the interface and the title (PNG)."""
    here = os.path.dirname(os.path.abspath(__file__))
    sys.path.insert(0, here)
    import build
    import layout as L
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "build", "art-preview")
    os.makedirs(out, exist_ok=True)
    sprites = build.all_sprites()
    S = {s.name: s.text() for _, s in sprites}
    by_folder = {}
    for folder, s in sprites:
        by_folder.setdefault(folder, []).append(s.name)
    cast_sheet({n: S[n] for n in by_folder["characters"]}, os.path.join(out, "cast.png"), per_row=9)
    for night in (False, True):
        pl = []
        for n, (x, y, o) in L.SKY.items():
            if night and n == "sky_day":
                continue
            pl.append((o, place(S[n], x, y, tint=night and n != "sky_night")))
        for n, (x, y) in L.SPECIAL.items():
            pl.append((L.order_from_height(y), place(S[n + ("_night" if night else "")], x, y)))
        for i, (x, y) in enumerate(L.HOUSES):
            pl.append((L.order_from_height(y), place(S["house_%02d" % (i + 1) + ("_night" if night else "")], x, y)))
        for n, spots in L.MAP.items():
            for x, y in spots:
                lit = night and n == "lamp"
                pl.append((L.order_from_height(y) + (1 if n == "windmill_blades" else 0),
                           place(S["lamp_night" if lit else n], x, y, tint=night and not lit)))
        for n, (x, y, o) in L.CASTLE.items():
            pl.append((o, place(S[n], x, y, tint=night)))
        for n, (x, y, o) in L.ROOM.items():
            if (n == "day_light" and night) or (n.startswith("holy") and not night):
                continue
            pl.append((o, place(S[n + ("_night" if night and n.startswith("throne_room") else "")], x, y,
                             opacity=0.5 if n.startswith("holy") else 1.0)))
        for i, (x, y) in enumerate(L.coin_pile()[:28]):
            pl.append((1160 + i, place(S["coin"], x, y)))
        visitor = "ThienSuOngNoi" if night else "TuongQuan"
        w, h, _, _ = inner(S[visitor])
        pl.append((1300, place(S[visitor], L.NPC_X, L.NPC_FEET_Y + h / 200)))
        pw, ph, _, _ = inner(S["PetCho"])
        pl.append((1200, place(S["PetCho"], -0.4, L.PET_FEET_Y + ph / 200)))
        screen(pl, os.path.join(out, "screen_%s.png" % ("night" if night else "day")))
    for folder in ("city", "ui", "pets", "title", "minigame", "room", "fx"):
        items, x, y, rowh = [], 10, 10, 0
        for n in by_folder[folder]:
            w, h, _, _ = inner(S[n])
            if x + w > 1300:
                x, y, rowh = 10, y + rowh + 14, 0
            items.append(nest(S[n], x, y))
            x, rowh = x + w + 14, max(rowh, h)
        sheet(items, os.path.join(out, "%s.png" % folder), 1300, y + rowh + 20, bg="#7a9ac0")
    print("previews in", os.path.normpath(out))


if __name__ == "__main__":
    main()
