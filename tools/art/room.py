"""The throne room in front of the city, the king, his treasure and the holy light."""
import math

import palette as P
import props as H
from figure import Figure
from svgkit import D, Svg, blob, num, rounded_rect, star

KING_ROBE = "#c23a3a"
KING_BEARD = "#8a4a2a"
ERMINE = "#fbf7ee"


def ermine_band(s, d, width):
    s.path(d, "none", P.OUTLINE, width + 2 * P.LINE)
    s.path(d, "none", ERMINE, width)


def king_head(s, f, mouth="smile", eyes="round", brows="kind"):
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(KING_BEARD, "bald")
    f.face(P.SKIN, eyes=eyes, brows=KING_BEARD, brow_kind=brows, mouth=None, blush=0.45)
    f.beard(KING_BEARD, "full", 0.7)
    f.moustache(KING_BEARD, "curl", 1.35)
    if mouth:
        f.mouth(mouth)
    H.crown(s, f.head_x + 2, f.head_y - f.r * 0.7, 44, 32)


def king_throne():
    """The king seated on his throne, turned to face the visitors on his right."""
    s = Svg("king_throne", 190, 250)
    s.ellipse(95, 244, 80, 6, "#000000", False, opacity=0.18)
    # mirror everything: the figure kit draws facing left
    s.open("translate(190 0) scale(-1 1)")
    gold, velvet = P.GOLD, "#8e2438"
    s.path(D("M", 40, 190, "V", 40, "Q", 40, 10, 95, 6, "Q", 150, 10, 150, 40, "V", 190, "Z"), s.soft(gold, 0.3))
    s.path(D("M", 52, 186, "V", 46, "Q", 52, 22, 95, 18, "Q", 138, 22, 138, 46, "V", 186, "Z"), s.soft(velvet, 0.25))
    for x in (40, 150):
        s.circle(x, 36, 8, s.soft(gold))
    s.path(star(95, 6, 10, 4.5), P.RED, True, 1.6)
    for x, y in ((70, 60), (120, 60), (95, 100)):
        s.path(D("M", x, y - 7, "L", x + 5, y, "L", x, y + 7, "L", x - 5, y, "Z"), "#b8364e", False, opacity=0.8)
    # the king
    f = Figure(s, 95, 236, height=226, head_r=40, girth=1.45)
    f.head_y = 84
    f.head_x = 93
    f.face_x = f.head_x - f.r * 0.24
    f.neck_y = f.head_y + f.r * 0.9
    f.shoulder_y = f.neck_y + 4
    f.waist_y = 160
    f.cape(KING_ROBE, "#a8303a", 1.25, 214)
    for dx in (14, -14):
        f.boot(95 + dx, 236, P.BLACK, 12)
    s.path(D("M", 62, 170, "Q", 60, 220, 70, 228, "L", 122, 228, "Q", 130, 220, 128, 170, "Z"), s.soft(KING_ROBE))
    ermine_band(s, D("M", 70, 226, "L", 120, 226), 8)
    f.tunic(KING_ROBE, bottom=186, flare=1.1, bulge=10)
    f.belt(152, P.GOLD, P.RED, 44)
    ermine_band(s, D("M", 95, f.shoulder_y + 8, "L", 96, 184), 9)
    ermine_band(s, D("M", 50, f.shoulder_y + 8, "Q", 95, f.shoulder_y + 30, 140, f.shoulder_y + 8), 14)
    for x in (70, 95, 120):
        s.path(D("M", x, f.shoulder_y + 12, "v", 5), "none", P.BLACK, 2.6)
    king_head(s, f, "smile")
    # armrests in front of the robe
    for x in (28, 142):
        s.rect(x, 150, 22, 14, s.soft(gold), rx=5)
        s.rect(x + 2, 164, 18, 62, s.soft(P.GOLD_DARK))
        s.circle(x + 11, 150, 9, s.soft(gold))
    # sceptre in the near hand, the other hand on the armrest
    f.arm((f.cx - f.shoulder_w + 4, f.shoulder_y + 8), (46, 146), KING_ROBE, 19, P.SKIN, ERMINE)
    s.path(D("M", 30, 80, "L", 44, 170), "none", P.OUTLINE, 8)
    s.path(D("M", 30, 80, "L", 44, 170), "none", gold, 4.5)
    s.circle(29, 74, 9, s.radial([(0, "#ffffff"), (0.4, "#7fd0ff"), (1, "#2f7fc0")], 0.4, 0.35, 0.7))
    s.circle(29, 74, 9, "none", True)
    s.circle(44, 142, 8, s.soft(P.SKIN))
    f.arm((f.cx + f.shoulder_w - 4, f.shoulder_y + 8), (146, 148), KING_ROBE, 19, P.SKIN, ERMINE)
    # legs of the throne
    for x in (34, 148):
        s.rect(x, 226, 10, 14, s.soft(P.GOLD_DARK))
    s.close()
    return s


def king_pose(name, pose):
    """The king for the speech: standing behind the balcony rail, thinking or talking."""
    s = Svg(name, 200, 240)
    f = Figure(s, 100, 300, height=270, head_r=44, girth=1.5)
    f.cape(KING_ROBE, "#a8303a", 1.3, 240)
    f.tunic(KING_ROBE, bottom=250, flare=1.1, bulge=12)
    ermine_band(s, D("M", 100, f.shoulder_y + 8, "L", 101, 250), 10)
    ermine_band(s, D("M", 50, f.shoulder_y + 8, "Q", 100, f.shoulder_y + 34, 150, f.shoulder_y + 8), 16)
    for x in (72, 100, 128):
        s.path(D("M", x, f.shoulder_y + 13, "v", 6), "none", P.BLACK, 2.8)
    if pose == "thinking":
        king_head(s, f, "flat", eyes="round", brows="worried")
        f.front_arm_to((f.face_x - 8, f.head_y + f.r * 1.1), KING_ROBE, P.SKIN, ERMINE, 21)
        for i, (x, y, r) in enumerate(((150, 60, 5), (164, 40, 8), (176, 14, 12))):
            s.circle(x, y, r, "#ffffff", True, 2)
    else:
        king_head(s, f, "shout", eyes="round", brows="raised")
        f.arm((f.cx - f.shoulder_w + 6, f.shoulder_y + 10), (f.cx - f.shoulder_w - 30, f.shoulder_y - 44), KING_ROBE, 21, P.SKIN, ERMINE)
        for a in (-30, 0, 30):
            r = math.radians(a - 150)
            x0, y0 = f.face_x - 40, f.head_y + 12
            s.line(x0 + 8 * math.cos(r), y0 + 8 * math.sin(r), x0 + 20 * math.cos(r), y0 + 20 * math.sin(r), P.OUTLINE, 3)
    s.rect(0, 206, 200, 34, s.soft(P.STONE, 0.15))
    s.rect(-4, 200, 208, 10, s.soft(P.STONE_DARK))
    for x in range(12, 200, 30):
        s.rect(x, 212, 14, 26, P.shade(P.STONE, 0.2), True, rx=6, width=1.6)
    return s


def room_night(c):
    """Indoors by night: darker and bluer, but kept warmer than the city by its torches."""
    return P.mix(P.mix(c, P.night(c), 0.45), "#3a2440", 0.28)


def torch(s, x, y, night):
    s.rect(x - 5, y, 10, 22, s.soft(P.IRON), width=1.8)
    s.path(D("M", x - 9, y, "L", x + 9, y, "L", x + 6, y - 8, "L", x - 6, y - 8, "Z"), s.soft(P.IRON), True, 1.8)
    if night:
        s.circle(x, y - 18, 34, s.radial([(0, "!#ffcf6a", 0.55), (1, "!#ffcf6a", 0)]), False)
        s.path(D("M", x - 7, y - 8, "Q", x - 9, y - 22, x, y - 34, "Q", x + 9, y - 22, x + 7, y - 8, "Z"), "!#ffa83a", True, 1.8)
        s.path(D("M", x - 3, y - 9, "Q", x - 4, y - 18, x, y - 25, "Q", x + 4, y - 18, x + 3, y - 9, "Z"), "!#fff2a0", False)


def throne_room_back(night=False):
    """Floor, a low back wall with a balustrade, and the carpet; the city shows above it."""
    s = Svg("throne_room_back" + ("_night" if night else ""), 620, 640, tint=room_night if night else None)
    top = 0          # world y -0.3
    rail = 58        # world y -0.88: foot of the balustrade, start of the floor
    s.rect(0, rail, 620, 640 - rail, s.linear([(0, "#d9b98a"), (0.4, "#c9a273"), (1, "#a87f55")]), False)
    # floor tiles in perspective toward a point above the middle
    vx, vy = 310, -240
    for i in range(-14, 15):
        x = 310 + i * 58
        s.line(vx + (x - vx) * (rail - vy) / (640 - vy), rail, x, 640, "#9a7048", 1.6, opacity=0.45)
    y, step = rail, 14
    while y < 640:
        s.line(0, y, 620, y, "#9a7048", 1.6, opacity=0.45)
        y += step
        step *= 1.22
    # the balustrade: a rail on stone posts
    s.rect(0, top + 10, 620, 12, s.soft("#efe4cf"), width=2.2)
    s.rect(0, rail - 12, 620, 14, s.soft("#d8ccb4"), width=2.2)
    for x in range(14, 620, 30):
        s.path(D("M", x, top + 22, "Q", x - 7, top + 32, x - 3, 32, "Q", x - 9, 40, x - 4, rail - 12, "L", x + 4, rail - 12,
                 "Q", x + 9, 40, x + 3, 32, "Q", x + 7, top + 32, x, top + 22, "Z"), s.soft("#f3ead8"), True, 1.8)
    for x in (0, 206, 414):
        s.rect(x, top + 2, 24 if x == 0 else 28, rail - 2, s.soft("#e6dac2"), width=2.2)
        s.rect(x - 4, top, (24 if x == 0 else 28) + 8, 10, s.soft("#efe4cf"), width=2)
    s.rect(596, top + 2, 24, rail - 2, s.soft("#e6dac2"), width=2.2)
    s.rect(592, top, 32, 10, s.soft("#efe4cf"), width=2)
    s.rect(0, rail, 620, 10, "#000000", False, opacity=0.12)
    # the long red carpet from the throne to the door on the right
    cy0, cy1 = 186, 262       # world y about -2.16 .. -2.92
    s.path(D("M", -10, cy0, "L", 630, cy0 - 8, "L", 630, cy1 + 6, "L", -10, cy1, "Z"), s.soft("#b8323c", 0.15))
    s.path(D("M", -10, cy0 + 7, "L", 630, cy0 - 1), "none", P.GOLD, 3)
    s.path(D("M", -10, cy1 - 7, "L", 630, cy1 - 1), "none", P.GOLD, 3)
    return s


def throne_room_front(night=False):
    """Pillars, the top arch and the red drapes that frame the city; they fade away when the
    whole city is shown."""
    s = Svg("throne_room_front" + ("_night" if night else ""), 620, 1330, tint=room_night if night else None)
    H_ = 1330
    stone, light_stone = "#e3d6bd", "#f1e8d6"
    # the arch across the top, behind the status bar
    s.path(D("M", -10, 0, "H", 630, "V", 190, "Q", 560, 150, 500, 150, "Q", 310, 96, 120, 150, "Q", 60, 150, -10, 190, "Z"),
           s.soft(stone, 0.12))
    s.path(D("M", -10, 190, "Q", 60, 150, 120, 150, "Q", 310, 96, 500, 150, "Q", 560, 150, 630, 190), "none", P.GOLD, 5)
    for i in range(9):
        x = 34 + i * 69
        s.rect(x - 12, 60, 24, 24, s.soft(light_stone), width=1.8)
    # a valance of red cloth with gold tassels under the arch
    val = D("M", -10, 150)
    for i in range(11):
        x0, x1 = -10 + i * 59, -10 + (i + 1) * 59
        val += " " + D("Q", (x0 + x1) / 2, 214 - abs(i - 5) * 6, x1, 150)
    val += " " + D("L", 630, 110, "L", -10, 110, "Z")
    s.path(val, s.soft("#a82a36", 0.15))
    s.line(-10, 112, 630, 112, P.GOLD, 4)
    for i in range(11):
        x = -10 + i * 59
        s.line(x, 150, x, 168, P.GOLD_DARK, 2)
        s.circle(x, 170, 4, P.GOLD, True, 1.4)
    # the two pillars at the sides
    for x0 in (0, 566):
        s.rect(x0, 150, 54, H_ - 150, s.soft(light_stone, 0.15))
        for k in range(1, 4):
            s.line(x0 + k * 13.5, 176, x0 + k * 13.5, H_ - 40, P.shade(light_stone, 0.2), 2)
        s.rect(x0 - 8, 150, 70, 26, s.soft(stone), width=2.2)
        s.rect(x0 - 8, H_ - 40, 70, 40, s.soft(stone), width=2.2)
        torch(s, x0 + 27, 640, night)
    # drapes gathered at the pillars with a gold rope
    for side in (0, 1):
        x_in = 54 if side == 0 else 566
        sgn = 1 if side == 0 else -1
        tie_y = 470
        d = D("M", x_in, 150, "L", x_in + sgn * 62, 150, "Q", x_in + sgn * 40, 330, x_in + sgn * 12, tie_y,
              "Q", x_in + sgn * 34, 700, x_in + sgn * 22, 900, "L", x_in, 900, "Z")
        s.path(d, s.linear([(0, "#8e2232"), (0.5, "#c0384a"), (1, "#8e2232")], 0, 0, 1, 0))
        s.path(d, "none", True)
        for k in (0.3, 0.6):
            s.path(D("M", x_in + sgn * 62 * k, 154, "Q", x_in + sgn * 40 * k + sgn * 4, 330, x_in + sgn * 10, tie_y), "none", "#7a1c2a", 2)
        s.path(D("M", x_in - sgn * 6, tie_y - 6, "Q", x_in + sgn * 26, tie_y + 14, x_in + sgn * 30, tie_y - 4), "none", P.OUTLINE, 9)
        s.path(D("M", x_in - sgn * 6, tie_y - 6, "Q", x_in + sgn * 26, tie_y + 14, x_in + sgn * 30, tie_y - 4), "none", P.GOLD, 5)
        s.circle(x_in + sgn * 32, tie_y + 12, 7, s.soft(P.GOLD))
    # banners hanging from the arch
    for x, c in ((130, P.BLUE), (490, P.BLUE)):
        s.path(D("M", x - 22, 120, "H", x + 22, "V", 222, "L", x, 206, "L", x - 22, 222, "Z"), s.soft(c, 0.2))
        s.path(star(x, 168, 13, 6), P.GOLD, True, 1.6)
        s.rect(x - 28, 114, 56, 8, s.soft(P.GOLD_DARK), rx=3)
    return s


def treasure_chest():
    s = Svg("treasure_chest", 84, 66)
    wood, band = "#9b5f34", P.GOLD
    # open lid behind, heaped gold, the box in front
    s.path(D("M", 8, 26, "L", 14, 4, "Q", 42, -4, 70, 4, "L", 76, 26, "Z"), s.soft(P.shade(wood, 0.1)))
    s.path(D("M", 14, 4, "Q", 42, -4, 70, 4), "none", band, 4)
    s.path(blob(42, 28, 32, 12, 6, 0.12), s.soft(P.GOLD, 0.3))
    for x, y in ((26, 24), (42, 20), (58, 25), (34, 30), (50, 30)):
        s.circle(x, y, 5.5, s.soft(P.GOLD), True, 1.4)
    s.path(star(46, 16, 6, 2.5, 4), "!#fffbe6", False)
    s.rect(6, 30, 72, 32, s.soft(wood), rx=4)
    for x in (14, 66):
        s.rect(x - 4, 30, 8, 32, s.soft(band), width=1.8)
    s.rect(6, 30, 72, 7, s.soft(band), width=1.8)
    s.rect(36, 40, 12, 14, s.soft(band), rx=2)
    s.circle(42, 46, 2.2, P.OUTLINE, False)
    return s


def coin():
    s = Svg("coin", 28, 28)
    s.circle(14, 14, 12, s.soft(P.GOLD, 0.35))
    s.circle(14, 14, 7.6, "none", P.GOLD_DARK, 1.8)
    s.path(D("M", 12, 9, "L", 12, 19, "M", 16, 9, "L", 16, 19), "none", P.GOLD_DARK, 1.6)
    s.path(D("M", 8, 10, "Q", 10, 6, 14, 5.5), "none", "#fff6c8", 1.8)
    return s


def holy_light(n):
    """Soft rays around the old angel; two of these turn against each other."""
    s = Svg("holy_light_%d" % n, 300, 300)
    count, width = (12, 12) if n == 1 else (8, 20)
    for i in range(count):
        a = math.radians(i * 360 / count + (0 if n == 1 else 22.5))
        w = math.radians(width / 2)
        r = 150
        s.path(D("M", 150, 150, "L", 150 + r * math.cos(a - w), 150 + r * math.sin(a - w),
                 "L", 150 + r * math.cos(a + w), 150 + r * math.sin(a + w), "Z"),
               s.radial([(0, "#fff6c0", 0.9), (0.7, "#ffe58a", 0.35), (1, "#ffe58a", 0)], 150, 150, 150, user=True), False)
    if n == 1:
        s.circle(150, 150, 70, s.radial([(0, "#fffbe0", 0.8), (1, "#fff2b0", 0)]), False)
    return s


def sprites():
    return {s.name: s for s in (throne_room_back(), throne_room_front(), throne_room_back(True), throne_room_front(True), king_throne(), treasure_chest(), coin(),
                                holy_light(1), holy_light(2), king_pose("king_thinking", "thinking"),
                                king_pose("king_talking", "talking"))}
