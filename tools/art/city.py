"""The city behind the throne room: ordinary houses from one template with many variations,
the eight special buildings, the castle in four layers, and the small map objects.

Every building is drawn twice from the same code: by day, and by night through the night
tint with its windows lit (colours marked '!' keep their own light)."""
import math

import palette as P
from svgkit import D, Svg, blob, num, star

LIT = "!" + P.WINDOW_LIT


def window(s, x, y, w, h, night, arch=False, cross=True, shutters=None):
    glass = LIT if night else P.WINDOW_DAY
    if night:
        s.ellipse(x + w / 2, y + h / 2, w * 1.1, h * 0.95, "!#ffd76a", False, opacity=0.28)
    if shutters:
        s.rect(x - w * 0.42, y, w * 0.4, h, s.soft(shutters), width=1.4)
        s.rect(x + w * 1.02, y, w * 0.4, h, s.soft(shutters), width=1.4)
    if arch:
        s.path(D("M", x, y + h, "V", y + w / 2, "A", w / 2, w / 2, 0, 0, 1, x + w, y + w / 2, "V", y + h, "Z"), glass)
    else:
        s.rect(x, y, w, h, glass, rx=1)
    if cross:
        s.path(D("M", x + w / 2, y + (w * 0.15 if arch else 0), "V", y + h, "M", x, y + h * 0.52, "H", x + w), "none", P.OUTLINE, 1.3)
    if not night:
        s.path(D("M", x + 2, y + h - 3, "L", x + w * 0.45, y + h * 0.2), "none", "#ffffff", 1.3, opacity=0.5)


def door(s, x, y, w, h, colour=P.WOOD, night=False):
    s.path(D("M", x, y + h, "V", y + w / 2, "A", w / 2, w / 2, 0, 0, 1, x + w, y + w / 2, "V", y + h, "Z"), s.soft(colour))
    s.line(x + w / 2, y + w * 0.3, x + w / 2, y + h, P.shade(colour, 0.35), 1.2)
    s.circle(x + w * 0.72, y + h * 0.62, 1.4, P.GOLD, False)


def roof_gable(s, x0, x1, base_y, top_y, colour, overhang=5, tiles=True):
    d = D("M", x0 - overhang, base_y, "L", (x0 + x1) / 2, top_y, "L", x1 + overhang, base_y, "Z")
    s.path(d, s.soft(colour, 0.25))
    if tiles:
        rows = max(2, int((base_y - top_y) / 7))
        for i in range(1, rows):
            t = i / rows
            y = top_y + (base_y - top_y) * t
            half = ((x1 - x0) / 2 + overhang) * t
            cxm = (x0 + x1) / 2
            s.path(D("M", cxm - half + 1, y, "L", cxm + half - 1, y), "none", P.shade(colour, 0.25), 1.1)


def roof_hip(s, x0, x1, base_y, top_y, colour, overhang=5):
    inset = (x1 - x0) * 0.28
    d = D("M", x0 - overhang, base_y, "L", x0 + inset, top_y, "L", x1 - inset, top_y, "L", x1 + overhang, base_y, "Z")
    s.path(d, s.soft(colour, 0.25))
    for i in range(1, 3):
        y = top_y + (base_y - top_y) * i / 3
        s.line(x0 - overhang * i / 3 + inset * (1 - i / 3) + 2, y, x1 + overhang * i / 3 - inset * (1 - i / 3) - 2, y, P.shade(colour, 0.25), 1.1)


def roof_cone(s, cx, base_y, half, top_y, colour):
    s.path(D("M", cx - half, base_y, "Q", cx - half * 0.3, base_y - (base_y - top_y) * 0.45, cx, top_y,
             "Q", cx + half * 0.3, base_y - (base_y - top_y) * 0.45, cx + half, base_y, "Q", cx, base_y + 5, cx - half, base_y, "Z"),
           s.soft(colour, 0.25))


def chimney(s, x, y, h, colour=P.STONE_DARK, night=False):
    s.rect(x, y, 9, h, s.soft(colour), width=1.8)
    s.rect(x - 1.5, y - 3, 12, 4, s.soft(P.shade(colour, 0.1)), width=1.6)


def timber(s, x0, y0, x1, y1, colour=P.BROWN):
    s.rect(x0, y0, x1 - x0, y1 - y0, "none", colour, width=2.6)
    s.path(D("M", x0, y0, "L", (x0 + x1) / 2, y1, "L", x1, y0), "none", colour, 2.2)


# ---------------------------------------------------------------- ordinary houses
# wall, roof colour, roof kind, storeys, width, timber, chimney, extra
HOUSES = [
    ("#f3e3c3", P.ROOF_RED, "gable", 1, 62, False, True, "flowers"),
    ("#e9d2a8", P.ROOF_BLUE, "gable", 2, 58, True, False, None),
    ("#f6ede0", P.ROOF_BROWN, "hip", 1, 70, False, True, "awning"),
    ("#dcc8a8", P.ROOF_RED, "steep", 2, 52, True, True, None),
    ("#f0d7b5", P.ROOF_GREEN, "gable", 1, 56, False, False, "shutters"),
    ("#e8e0d0", P.ROOF_SLATE, "tower", 2, 46, False, False, None),
    ("#f2dcc0", P.ROOF_RED, "hip", 2, 66, True, True, "balcony"),
    ("#efe6cf", P.ROOF_BROWN, "steep", 1, 54, False, True, "flowers"),
    ("#e6cfa6", P.ROOF_BLUE, "gable", 1, 64, False, True, "shutters"),
    ("#f4e9d8", P.ROOF_RED, "tower", 1, 44, False, False, "flowers"),
    ("#dfc9a6", P.ROOF_GREEN, "hip", 1, 60, True, False, "awning"),
    ("#f3e3c3", P.ROOF_SLATE, "gable", 2, 60, False, True, None),
    ("#ead9bb", P.ROOF_RED, "gable", 2, 54, True, True, "shutters"),
    ("#f6ede0", P.ROOF_BLUE, "hip", 1, 66, False, False, "flowers"),
    ("#e2d0b0", P.ROOF_BROWN, "tower", 2, 48, False, False, None),
    ("#f0d7b5", P.ROOF_RED, "steep", 1, 50, False, True, None),
    ("#e9d2a8", P.ROOF_GREEN, "gable", 1, 60, True, True, "awning"),
    ("#f3ead6", P.ROOF_RED, "hip", 2, 62, False, True, "shutters"),
    ("#dcc8a8", P.ROOF_SLATE, "steep", 2, 50, True, False, "flowers"),
    ("#f2dcc0", P.ROOF_BLUE, "gable", 1, 58, False, True, "balcony"),
    ("#efe6cf", P.ROOF_RED, "tower", 2, 46, False, True, None),
    ("#e6cfa6", P.ROOF_BROWN, "gable", 2, 64, True, True, "flowers"),
    ("#f4e9d8", P.ROOF_GREEN, "steep", 1, 52, False, False, "shutters"),
    ("#e8e0d0", P.ROOF_RED, "hip", 1, 68, False, True, "awning"),
]


def house(index, night):
    wall, roof, kind, storeys, width, framed, has_chimney, extra = HOUSES[index]
    storey_h = 24
    roof_h = {"gable": 26, "steep": 36, "hip": 20, "tower": 40}[kind]
    W = width + 20
    H = storeys * storey_h + roof_h + 16
    s = Svg("house_%02d%s" % (index + 1, "_night" if night else ""), W, H, tint=P.night if night else None)
    x0, x1 = 10, 10 + width
    base = H - 3
    top = base - storeys * storey_h
    # a little stone footing and the walls
    s.rect(x0 - 2, base - 5, width + 4, 6, s.soft(P.STONE_DARK), width=1.8)
    s.rect(x0, top, width, base - 5 - top, s.soft(wall, 0.15))
    if framed:
        for k in range(storeys):
            timber(s, x0 + 1, top + k * storey_h + 1, x1 - 1, top + (k + 1) * storey_h - (5 if k == storeys - 1 else 0))
    if kind == "tower":
        cxm = (x0 + x1) / 2
        if has_chimney:
            chimney(s, x1 - 14, top - roof_h * 0.6, roof_h * 0.5, night=night)
        roof_cone(s, cxm, top + 2, width / 2 + 7, top - roof_h, roof)
        s.circle(cxm, top - roof_h - 2, 3, P.GOLD, True, 1.4)
    else:
        if has_chimney:
            chimney(s, x1 - 16, top - roof_h + 6, roof_h - 4, night=night)
        if kind == "hip":
            roof_hip(s, x0, x1, top + 2, top - roof_h, roof)
        else:
            roof_gable(s, x0, x1, top + 2, top - roof_h, roof)
            if kind == "steep" or storeys == 1:
                window(s, (x0 + x1) / 2 - 5, top - roof_h * 0.5, 10, 9, night, arch=True, cross=False)
    # door and windows, storey by storey
    door_x = x0 + (width * 0.18 if index % 2 else width * 0.6)
    door(s, door_x, base - 24, 12, 19, P.WOOD if index % 3 else P.RED)
    slots = [x0 + 6, x1 - 17] if width >= 52 else [x0 + 5]
    shutters = P.shade(roof, 0.05) if extra == "shutters" else None
    for k in range(storeys):
        y = top + k * storey_h + 5
        for wx in slots:
            if k == storeys - 1 and abs(wx - door_x) < 14:
                continue
            window(s, wx + (2 if shutters else 0), y, 11 if not shutters else 8, 12, night, shutters=shutters)
    if extra == "flowers":
        for wx in slots:
            y = top + (storeys - 1) * storey_h + 18
            if abs(wx - door_x) < 14:
                continue
            s.rect(wx - 1, y, 13, 4, s.soft(P.WOOD), width=1.4)
            for i in range(3):
                s.circle(wx + 2 + i * 4, y - 1, 2.2, (P.RED, P.PINK, P.YELLOW)[(i + index) % 3], True, 1)
    elif extra == "awning":
        ax = door_x - 6
        stripe = P.RED if index % 2 else P.BLUE
        s.path(D("M", ax, base - 28, "L", ax + 24, base - 28, "L", ax + 28, base - 20, "L", ax - 4, base - 20, "Z"), s.soft(stripe))
        for i in range(4):
            s.rect(ax + 1 + i * 6.5, base - 27, 3, 6, "#ffffff", False, opacity=0.7)
    elif extra == "balcony" and storeys > 1:
        y = top + storey_h - 4
        s.rect(x0 + 4, y, width - 8, 4, s.soft(P.WOOD), width=1.4)
        for i in range(6):
            s.line(x0 + 7 + i * (width - 14) / 5, y + 4, x0 + 7 + i * (width - 14) / 5, y + 9, P.OUTLINE, 1.3)
        s.line(x0 + 4, y + 9, x1 - 4, y + 9, P.OUTLINE, 1.6)
    if night:
        s.circle(door_x - 4, base - 22, 5, "!#ffd76a", False, opacity=0.35)
        s.circle(door_x - 4, base - 22, 2, LIT, True, 1)
    return s


def houses():
    return {("house_%02d" % (i + 1)) + sfx: house(i, night) for i in range(len(HOUSES)) for night, sfx in ((False, ""), (True, "_night"))}
