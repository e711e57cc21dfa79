"""The eight special buildings, each raised by one answer of the king, and the castle."""
import palette as P
from city import LIT, chimney, door, roof_cone, roof_gable, roof_hip, window
from svgkit import D, Svg, blob, num, star


def doc(name, w, h, night):
    return Svg(name + ("_night" if night else ""), w, h, tint=P.night if night else None)


def flag(s, x, y, colour, h=14, pole=18):
    s.line(x, y, x, y - pole, P.OUTLINE, 2)
    s.path(D("M", x, y - pole, "Q", x + h * 0.6, y - pole - 3, x + h, y - pole + 3, "Q", x + h * 0.6, y - pole + h * 0.55, x, y - pole + h * 0.6, "Z"),
           s.soft(colour))


def crenels(s, x0, x1, y, colour, n=None, tooth=7):
    n = n or max(3, int((x1 - x0) / (tooth * 1.8)))
    step = (x1 - x0) / n
    d = D("M", x0, y + tooth)
    for i in range(n):
        a = x0 + i * step
        d += " " + D("L", a, y, "L", a + step * 0.55, y, "L", a + step * 0.55, y + tooth * 0.55, "L", a + step, y + tooth * 0.55)
    d += " " + D("L", x1, y, "L", x1, y + tooth + 2, "L", x0, y + tooth + 2, "Z")
    s.path(d, s.soft(colour, 0.15))


def stone_lines(s, x0, y0, x1, y1, colour, rows=4):
    c = P.shade(colour, 0.2)
    step = (y1 - y0) / rows
    for i in range(1, rows):
        y = y0 + i * step
        s.line(x0 + 2, y, x1 - 2, y, c, 1)
        off = 8 if i % 2 else 0
        x = x0 + off + 6
        while x < x1 - 6:
            s.line(x, y, x, y + step * 0.9, c, 1)
            x += 16


def TraiLinh(night):
    """Barracks: a log palisade, a stone hall with a red roof, banners and a training post."""
    s = doc("TraiLinh", 130, 95, night)
    b = 92
    s.rect(6, 52, 118, 38, "none", False)
    s.rect(36, 30, 64, 58, s.soft(P.STONE, 0.15))
    stone_lines(s, 36, 30, 100, 88, P.STONE)
    roof_gable(s, 36, 100, 32, 6, P.ROOF_RED, 6)
    for wx in (42, 84):
        window(s, wx, 44, 9, 12, night, arch=True)
    door(s, 60, 62, 16, 26, P.WOOD)
    # palisade of logs round the yard
    for i, x in enumerate(list(range(4, 34, 7)) + list(range(102, 128, 7))):
        top = 60 + (i % 2) * 3
        s.path(D("M", x, b, "V", top + 4, "L", x + 3, top, "L", x + 6, top + 4, "V", b, "Z"), s.soft(P.WOOD))
    s.line(2, 74, 34, 74, P.shade(P.WOOD, 0.3), 2)
    s.line(100, 74, 128, 74, P.shade(P.WOOD, 0.3), 2)
    flag(s, 40, 22, P.RED, 14, 16)
    flag(s, 96, 22, P.BLUE, 14, 16)
    s.path(star(68, 18, 5, 2), P.GOLD, True, 1)
    if night:
        for x in (20, 112):
            s.circle(x, 56, 8, "!#ffb14a", False, opacity=0.4)
            s.path(D("M", x - 3, 58, "Q", x, 48, x + 3, 58, "Z"), "!#ffb14a", False)
    return s


def LauDaiMoi(night):
    """The new castle: a bright palace of white stone with blue cone towers and gold flags."""
    s = doc("LauDaiMoi", 150, 125, night)
    b = 122
    wall = "#efe8dc"
    for x in (10, 118):
        s.rect(x, 40, 22, b - 40, s.soft(wall, 0.15))
        roof_cone(s, x + 11, 42, 15, 8, P.ROOF_BLUE)
        window(s, x + 7, 60, 8, 12, night, arch=True, cross=False)
        flag(s, x + 11, 10, P.GOLD, 12, 12)
    s.rect(30, 62, 90, b - 62, s.soft(wall, 0.15))
    crenels(s, 30, 120, 54, wall)
    s.rect(55, 30, 40, 36, s.soft(wall, 0.15))
    roof_cone(s, 75, 32, 26, -2 + 10, P.ROOF_BLUE)
    flag(s, 75, 8, P.RED, 14, 6)
    window(s, 68, 40, 14, 16, night, arch=True)
    for wx in (38, 100):
        window(s, wx, 74, 10, 14, night, arch=True)
    s.path(D("M", 62, b, "V", 96, "A", 13, 13, 0, 0, 1, 88, 96, "V", b, "Z"), s.soft(P.WOOD))
    s.path(D("M", 62, 96, "A", 13, 13, 0, 0, 1, 88, 96), "none", P.GOLD, 3)
    for x in (10, 118):
        s.rect(x, b - 4, 22, 4, P.STONE_DARK, True)
    s.path(blob(75, 52, 6, 6, 5, 0.3), P.GOLD)
    return s


def QuanRuou(night):
    """The tavern: a timbered inn with a hanging sign of a mug, barrels and warm windows."""
    s = doc("QuanRuou", 115, 92, night)
    b = 89
    s.rect(14, 38, 82, b - 38, s.soft("#e9d3a6", 0.15))
    for x in (14, 40, 68, 94):
        s.line(x, 38, x, b - 2, P.BROWN, 3)
    s.line(14, 60, 96, 60, P.BROWN, 3)
    roof_gable(s, 14, 96, 40, 8, P.ROOF_BROWN, 7)
    chimney(s, 76, 10, 26, night=night)
    for wx in (20, 74):
        window(s, wx, 44, 14, 12, night)
        window(s, wx, 66, 14, 12, night)
    door(s, 46, 62, 16, 27, P.RED)
    # hanging sign
    s.line(96, 48, 112, 48, P.OUTLINE, 2.5)
    s.line(108, 48, 108, 52, P.OUTLINE, 1.5)
    s.rect(100, 52, 14, 14, s.soft(P.WOOD), rx=2)
    s.rect(103.5, 55, 7, 8, P.GOLD, True, 1.2)
    # barrels
    for x in (2, 100):
        s.rect(x, b - 16, 13, 16, s.soft(P.WOOD), rx=4)
        s.line(x, b - 11, x + 13, b - 11, P.IRON, 1.6)
        s.line(x, b - 5, x + 13, b - 5, P.IRON, 1.6)
    return s


def HocVienPhuThuy(night):
    """The academy of magic: a crooked violet tower with a starry cone and a glowing orb."""
    s = doc("HocVienPhuThuy", 100, 145, night)
    b = 142
    s.rect(14, 86, 72, b - 86, s.soft("#d9d0e6", 0.15))
    roof_gable(s, 14, 86, 88, 70, P.VIOLET, 5, tiles=False)
    s.path(D("M", 34, b, "L", 36, 40, "L", 66, 38, "L", 66, b, "Z"), s.soft("#e3dbef", 0.15))
    s.path(D("M", 28, 44, "L", 74, 40, "L", 74, 50, "L", 28, 52, "Z"), s.soft(P.STONE_DARK))
    s.path(D("M", 24, 46, "Q", 40, 28, 52, 6, "Q", 58, 28, 80, 42, "Q", 52, 50, 24, 46, "Z"), s.soft(P.PURPLE, 0.25))
    for x, y, r in ((44, 34, 4), (58, 26, 3), (52, 40, 3)):
        s.path(star(x, y, r, r * 0.45), P.YELLOW, True, 1)
    glow = "!#b9f0ff"
    s.circle(52, 2, 9, glow, False, opacity=0.45 if night else 0.25)
    s.circle(52, 4, 5, glow, True, 1.6)
    window(s, 44, 58, 12, 16, night, arch=True)
    window(s, 46, 86, 9, 12, night, arch=True, cross=False)
    window(s, 22, 100, 10, 12, night)
    window(s, 70, 100, 10, 12, night)
    door(s, 43, 116, 14, 26, P.VIOLET)
    s.path(D("M", 80, 30, "l", 3, 6, "l", 6, 1, "l", -5, 4, "l", 2, 6, "l", -6, -3, "l", -6, 3, "l", 2, -6, "l", -5, -4, "l", 6, -1, "Z"),
           "!#fff1a0", True, 1.1)
    return s


def NhaTho(night):
    """The church: white walls, a tall steeple with a bell and a gold cross, a rose window."""
    s = doc("NhaTho", 105, 140, night)
    b = 137
    wall = "#f4efe4"
    s.rect(38, 78, 62, b - 78, s.soft(wall, 0.15))
    roof_gable(s, 38, 100, 80, 56, P.ROOF_SLATE, 5)
    s.rect(10, 48, 30, b - 48, s.soft(wall, 0.15))
    s.path(D("M", 6, 50, "L", 25, 8, "L", 44, 50, "Z"), s.soft(P.ROOF_SLATE, 0.25))
    s.path(D("M", 25, 8, "V", -8 + 8, "M", 19, 4, "H", 31), "none", P.OUTLINE, 5)
    s.path(D("M", 25, 9, "V", 0, "M", 20, 4, "H", 30), "none", P.GOLD, 2.6)
    s.rect(17, 56, 16, 16, LIT if night else P.shade(wall, 0.4), rx=2)
    s.path(D("M", 19, 70, "Q", 25, 56, 31, 70, "Z"), s.soft(P.GOLD))
    s.circle(69, 92, 10, LIT if night else "#8fb8e6", True, 1.8)
    for a in range(0, 180, 45):
        s.open("rotate(%d 69 92)" % a)
        s.line(59, 92, 79, 92, P.OUTLINE, 1.1)
        s.close()
    for wx in (44, 86):
        window(s, wx, 100, 8, 18, night, arch=True, cross=False)
    window(s, 20, 88, 10, 18, night, arch=True, cross=False)
    door(s, 60, 110, 18, 27, P.WOOD)
    return s


def CangBien(night):
    """The harbour: a wooden pier on posts, a crane, crates and a striped lighthouse."""
    s = doc("CangBien", 145, 105, night)
    b = 102
    s.rect(0, 84, 145, 21, "#5fa8d8", False, opacity=0.0)
    for x in range(8, 120, 14):
        s.rect(x, 78, 5, b - 78, s.soft(P.WOOD), width=1.6)
    s.rect(2, 70, 118, 9, s.soft("#b98a58"), width=2)
    for x in range(10, 118, 12):
        s.line(x, 70, x, 79, P.shade("#b98a58", 0.3), 1)
    # warehouse
    s.rect(14, 40, 46, 30, s.soft("#e6d4b4", 0.15))
    roof_gable(s, 14, 60, 42, 22, P.ROOF_RED, 5)
    s.rect(28, 50, 18, 20, s.soft(P.WOOD))
    window(s, 18, 48, 7, 8, night)
    window(s, 50, 48, 7, 8, night)
    for x, y in ((64, 58), (76, 58), (70, 46)):
        s.rect(x, y, 12, 12, s.soft(P.TAN), width=1.8)
        s.path(D("M", x, y, "L", x + 12, y + 12, "M", x + 12, y, "L", x, y + 12), "none", P.shade(P.TAN, 0.35), 1.1)
    # crane
    s.path(D("M", 96, 70, "V", 22, "L", 78, 30), "none", P.OUTLINE, 6)
    s.path(D("M", 96, 70, "V", 22, "L", 78, 30), "none", P.WOOD, 3)
    s.line(80, 30, 80, 44, P.OUTLINE, 1.4)
    s.rect(76, 44, 8, 6, s.soft(P.TAN), width=1.5)
    # lighthouse
    s.path(D("M", 116, 70, "L", 120, 18, "L", 136, 18, "L", 140, 70, "Z"), s.soft("#f4efe4", 0.15))
    for y in (30, 48):
        s.path(D("M", 118.6, y, "L", 137.4, y, "L", 138.3, y + 9, "L", 117.8, y + 9, "Z"), P.RED, False)
    s.path(D("M", 116, 70, "L", 120, 18, "L", 136, 18, "L", 140, 70, "Z"), "none", True)
    s.rect(119, 8, 18, 10, "!#fff2a0" if night else "#cfe6f5", True)
    s.path(D("M", 116, 9, "L", 128, 0, "L", 140, 9, "Z"), s.soft(P.RED))
    if night:
        s.path(D("M", 128, 13, "L", 70, 0, "L", 70, 26, "Z"), "!#fff2a0", False, opacity=0.3)
    return s


def NhaHatKich(night):
    """The theatre: a round hall with a striped dome, red curtains at the door, masks on top."""
    s = doc("NhaHatKich", 130, 105, night)
    b = 102
    wall = "#f1e2c8"
    s.rect(10, 50, 110, b - 50, s.soft(wall, 0.15))
    for x in range(16, 120, 16):
        s.rect(x, 56, 7, b - 58, s.soft("#fbf4e6"), width=1.6)
    s.rect(6, 46, 118, 8, s.soft(P.GOLD), width=2)
    s.path(D("M", 22, 48, "Q", 22, 4, 65, 4, "Q", 108, 4, 108, 48, "Z"), s.soft(P.RED, 0.25))
    for i, x in enumerate((36, 50, 65, 80, 94)):
        s.path(D("M", 65, 5, "Q", x - (65 - x) * 0.3, 20, x, 47), "none", P.GOLD if i % 2 else "#ffffff", 2.4, opacity=0.9)
    s.circle(65, 4, 4, P.GOLD, True, 1.4)
    # the comedy and tragedy masks over the door
    for mx, happy in ((56, True), (74, False)):
        s.path(blob(mx, 64, 8, 9, 0, 0), "#fbf8f0", True, 1.6)
        s.circle(mx - 3, 62, 1.5, P.OUTLINE, False)
        s.circle(mx + 3, 62, 1.5, P.OUTLINE, False)
        s.path(D("M", mx - 4, 68 if happy else 70, "Q", mx, 72 if happy else 66, mx + 4, 68 if happy else 70), "none", P.OUTLINE, 1.5)
    s.path(D("M", 50, b, "V", 82, "Q", 65, 72, 80, 82, "V", b, "Z"), LIT if night else "#3a2430")
    s.path(D("M", 50, b, "V", 82, "Q", 56, 84, 58, b, "Z"), s.soft(P.CRIMSON), True, 1.6)
    s.path(D("M", 80, b, "V", 82, "Q", 74, 84, 72, b, "Z"), s.soft(P.CRIMSON), True, 1.6)
    for wx in (22, 98):
        window(s, wx, 66, 10, 16, night, arch=True)
    for x in (8, 122):
        flag(s, x, 48, P.PURPLE if x < 60 else P.GOLD, 12, 14)
    return s


def TuongDucVuaViDai(night):
    """The statue of the great king: a golden king raising a sword on a stone plinth."""
    s = doc("TuongDucVuaViDai", 80, 120, night)
    b = 117
    bronze = "#e0b04a"
    s.rect(12, 92, 56, 25, s.soft(P.STONE, 0.15))
    s.rect(8, 86, 64, 8, s.soft(P.STONE_DARK))
    s.rect(6, b - 5, 68, 6, s.soft(P.STONE_DARK))
    s.rect(26, 100, 28, 8, P.shade(P.STONE, 0.25), False)
    # the figure: cape, robe, head with crown, raised sword arm
    s.path(D("M", 28, 86, "L", 32, 46, "Q", 40, 40, 50, 46, "L", 54, 86, "Z"), s.soft(bronze, 0.3))
    s.path(D("M", 24, 86, "Q", 26, 60, 33, 46, "L", 30, 86, "Z"), s.soft(P.shade(bronze, 0.15)))
    s.circle(41, 36, 10, s.soft(bronze, 0.3))
    s.path(D("M", 33, 30, "L", 33, 20, "L", 37, 25, "L", 41, 17, "L", 45, 25, "L", 49, 20, "L", 49, 30, "Z"), s.soft(P.GOLD))
    s.path(D("M", 34, 42, "Q", 28, 50, 34, 58), "none", P.OUTLINE, 2)
    s.path(D("M", 49, 50, "L", 60, 32), "none", P.OUTLINE, 9)
    s.path(D("M", 49, 50, "L", 60, 32), "none", bronze, 5.5)
    s.path(D("M", 58, 30, "L", 66, 4, "L", 68, 5, "L", 62, 31, "Z"), s.soft("#f4e6b0"))
    s.line(55, 30, 65, 34, P.OUTLINE, 3)
    if not night:
        s.path(star(66, 6, 5, 2, 4), "#ffffff", False, opacity=0.9)
    for x in (6, 66):
        s.path(blob(x + 4, b - 8, 8, 6, 5, 0.25), s.soft(P.GRASS_DARK))
    return s


SPECIAL = [TraiLinh, LauDaiMoi, QuanRuou, HocVienPhuThuy, NhaTho, CangBien, NhaHatKich, TuongDucVuaViDai]


def specials():
    out = {}
    for fn in SPECIAL:
        out[fn.__name__] = fn(False)
        out[fn.__name__ + "_night"] = fn(True)
    return out


# ---------------------------------------------------------------- the castle
CASTLE_W, CASTLE_H = 260, 214      # every layer shares this frame, centred at (0, 0.63)
CASTLE_TOP_Y = 1.70                # world y of the frame's top edge


def cy(world_y):
    """World height to the castle frame's pixel row."""
    return (CASTLE_TOP_Y - world_y) * 100


def castle_layer(n):
    s = Svg("castle_layer_%d" % n, CASTLE_W, CASTLE_H)
    cx = CASTLE_W / 2
    stone, dark, roof = "#e4dccd", "#c9bfae", "#c9493e"
    if n == 1:
        # the foundation: rock, the outer wall with its gate, reaching 0.07
        top, bottom = cy(0.07), cy(-0.44)
        s.path(D("M", 6, bottom, "Q", 20, top + 20, 40, top + 16, "L", 220, top + 16, "Q", 240, top + 20, 254, bottom, "Z"), s.soft("#b8ad98", 0.15))
        s.rect(18, top + 4, 224, bottom - top - 10, s.soft(stone, 0.12))
        crenels(s, 18, 242, top - 4, stone, 14, 9)
        from buildings import stone_lines as sl
        sl(s, 18, top + 10, 242, bottom - 6, stone, 3)
        for x in (18, 210):
            s.rect(x, top - 10, 32, bottom - top + 4, s.soft(dark, 0.15))
            crenels(s, x - 2, x + 34, top - 18, dark, 3, 9)
        s.path(D("M", cx - 22, bottom - 2, "V", top + 18, "A", 22, 22, 0, 0, 1, cx + 22, top + 18, "V", bottom - 2, "Z"), s.soft("#4a3426"))
        for i in range(5):
            s.line(cx - 18 + i * 9, top + 6, cx - 18 + i * 9, bottom - 4, P.IRON, 2)
        s.line(cx - 22, top + 22, cx + 22, top + 22, P.IRON, 2)
        s.line(cx - 22, top + 36, cx + 22, top + 36, P.IRON, 2)
        s.path(D("M", cx - 22, bottom - 2, "V", top + 18, "A", 22, 22, 0, 0, 1, cx + 22, top + 18, "V", bottom - 2), "none", True, 3)
    elif n == 2:
        # the keep's walls from the gate wall up to 0.8
        top, bottom = cy(0.8), cy(0.0)
        s.rect(50, top, 160, bottom - top, s.soft(stone, 0.12))
        stone_lines(s, 50, top, 210, bottom, stone, 5)
        for x in (30, 196):
            s.rect(x, top - 4, 34, bottom - top + 4, s.soft(dark, 0.12))
        for wx in (40, 206):
            window(s, wx, top + 20, 12, 18, False, arch=True)
        for wx in (78, 118, 158):
            window(s, wx, top + 26, 14, 20, False, arch=True)
        s.path(D("M", cx - 30, top + 4, "L", cx - 18, top + 4, "L", cx - 18, top + 22, "L", cx - 24, top + 17, "L", cx - 30, top + 22, "Z"), P.RED, True)
        s.path(D("M", cx + 18, top + 4, "L", cx + 30, top + 4, "L", cx + 30, top + 22, "L", cx + 24, top + 17, "L", cx + 18, top + 22, "Z"), P.BLUE, True)
    elif n == 3:
        # a band of battlements and a gallery up to 1.0
        top, bottom = cy(1.0), cy(0.8)
        s.rect(40, top + 6, 180, bottom - top - 2, s.soft(stone, 0.12))
        crenels(s, 40, 220, top, stone, 12, 8)
        for x in (24, 192):
            s.rect(x, top - 2, 44, bottom - top + 4, s.soft(dark, 0.12))
            crenels(s, x - 2, x + 46, top - 8, dark, 4, 8)
        s.rect(cx - 36, top + 10, 72, 6, s.soft(P.GOLD), width=1.8)
    else:
        # the towers, up to 1.7, with red cones and banners
        for tx, tw, body_top, tip in ((44, 42, 1.36, 1.6), (214, 42, 1.36, 1.6), (cx, 60, 1.42, 1.69)):
            top, bottom = cy(body_top), cy(0.98)
            s.rect(tx - tw / 2, top, tw, bottom - top, s.soft(stone if tx == cx else dark, 0.12))
            stone_lines(s, tx - tw / 2, top, tx + tw / 2, bottom, stone, 3)
            roof_cone(s, tx, top + 2, tw / 2 + 7, cy(tip) + 6, roof)
            window(s, tx - 6, top + 10, 12, 16, False, arch=True)
            flag(s, tx, cy(tip) + 8, P.GOLD if tx == cx else P.BLUE, 12, 8)
    return s


def castle():
    out = {"castle_layer_%d" % n: castle_layer(n) for n in range(1, 5)}
    m = Svg("castle_mask", 300, 400)
    m.rect(0, 0, 300, 400, "#ffffff", False)
    out["castle_mask"] = m
    return out
