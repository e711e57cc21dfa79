"""Sky, light, land and water behind the city, the clouds and boats, and the small map
objects (trees, windmill, well, fields, bridge, fences, lamps)."""
import math
import random

import palette as P
from svgkit import D, Svg, blob, num, smooth_closed, star

SKY_W, SKY_H = 620, 740


def sky_day():
    s = Svg("sky_day", SKY_W, SKY_H)
    s.rect(0, 0, SKY_W, SKY_H, s.linear([(0, "#6fb6ea"), (0.55, "#a9d8f5"), (0.8, "#e6f2f0"), (1, "#fde8c4")]), False)
    s.circle(120, 150, 90, s.radial([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]), False)
    s.circle(120, 150, 34, s.radial([(0, "#fffbe6"), (1, "#ffe488")], 0.4, 0.4, 0.7), "#f5c64a", 2.2)
    return s


def sky_night():
    s = Svg("sky_night", SKY_W, SKY_H)
    s.rect(0, 0, SKY_W, SKY_H, s.linear([(0, "#131a3e"), (0.55, "#25336a"), (0.85, "#3f5792"), (1, "#6a78a8")]), False)
    rnd = random.Random(7)
    for _ in range(70):
        x, y = rnd.uniform(0, SKY_W), rnd.uniform(0, SKY_H * 0.62)
        r = rnd.choice((0.8, 1.0, 1.2, 1.6))
        s.circle(x, y, r, "#fff8e0", False, opacity=rnd.uniform(0.5, 1))
    for x, y in ((80, 90), (300, 60), (520, 130), (430, 250), (180, 300)):
        s.path(star(x, y, 6, 1.6, 4), "#fff8e0", False, opacity=0.9)
    s.circle(470, 150, 70, s.radial([(0, "#fff6d0", 0.35), (1, "#fff6d0", 0)]), False)
    s.path(D("M", 470, 112, "A", 38, 38, 0, 1, 0, 506, 170, "A", 30, 30, 0, 1, 1, 470, 112, "Z"), "#fdf3c8", "#e8cf7a", 2.2)
    return s


def day_light():
    """Soft warm beams from the sun at the upper left, shown only by day."""
    s = Svg("day_light", 620, 700)
    for a, w, op in ((18, 40, 0.16), (28, 26, 0.12), (40, 54, 0.14), (55, 30, 0.1), (68, 44, 0.08)):
        r = math.radians(a)
        ox, oy = 60, 40
        far = 900
        dx, dy = math.cos(r), math.sin(r)
        nx, ny = -dy, dx
        s.path(D("M", ox, oy, "L", ox + dx * far + nx * w, oy + dy * far + ny * w, "L", ox + dx * far - nx * w, oy + dy * far - ny * w, "Z"),
               s.linear([(0, "#fff3c0", op * 1.6), (1, "#fff3c0", 0)], 0, 0, 1, 1), False)
    return s


def mountains():
    s = Svg("mountains", 620, 130)
    far = [(0, 130), (0, 58), (60, 22), (110, 48), (170, 8), (240, 56), (300, 30), (360, 70), (420, 84), (620, 96), (620, 130)]
    s.path("M" + " L".join("%s %s" % (num(x), num(y)) for x, y in far) + " Z", s.linear([(0, "#9fb6d6"), (1, "#c4d6e6")]), True)
    for px, py in ((60, 22), (170, 8), (300, 30)):
        s.path(D("M", px - 16, py + 16, "L", px, py, "L", px + 18, py + 18, "L", px + 8, py + 14, "L", px, py + 20, "L", px - 8, py + 13, "Z"),
               "#f6f8fb", False)
    near = [(0, 130), (0, 92), (80, 70), (150, 88), (230, 66), (330, 96), (400, 110), (620, 116), (620, 130)]
    s.path(smooth_closed(near), s.linear([(0, "#8fb59a"), (1, "#a9c7a0")]), True)
    return s


def sea():
    s = Svg("sea", 620, 90)
    s.rect(0, 6, 620, 84, s.linear([(0, "#9fd2ee"), (0.3, "#6fb3e0"), (1, "#4f94cc")]), False)
    s.line(0, 6, 620, 6, "#d9eefa", 3)
    rnd = random.Random(3)
    for i in range(26):
        x, y = rnd.uniform(10, 600), rnd.uniform(16, 84)
        w = rnd.uniform(8, 18)
        s.path(D("M", x, y, "q", w / 2, -4, w, 0), "none", "#e8f6ff", 1.6, opacity=0.7)
    return s


def land_far():
    """Green hills on the left and middle that meet the sea on the right."""
    s = Svg("land_far", 620, 120)
    pts = [(-10, 130), (-10, 30), (60, 14), (150, 26), (240, 8), (330, 24), (400, 46), (450, 70), (500, 92), (560, 104), (630, 108), (630, 130)]
    s.path(smooth_closed(pts), s.linear([(0, "#9ccf7a"), (1, "#7fba62")]), True)
    rnd = random.Random(5)
    for _ in range(18):
        x = rnd.uniform(10, 430)
        y = 40 + rnd.uniform(0, 50)
        s.path(blob(x, y, 7, 8, 5, 0.2), "#6aa556", False, opacity=0.8)
    return s


def land_city():
    """The city's own hill: terraces of grass stepping down toward the throne room, a road
    winding up to the castle and a stream on the left."""
    s = Svg("land_city", 620, 340)
    W, H = 620, 340
    top = [(-10, 60), (70, 40), (170, 50), (260, 36), (360, 40), (440, 58), (520, 80), (630, 96)]
    s.path(smooth_closed(top + [(630, H + 10), (-10, H + 10)]), s.linear([(0, "#a6d47e"), (1, "#7fbd5f")]), True)
    # terrace edges: soft darker bands that give the houses their rows
    for y0, amp in ((120, 10), (180, 8), (240, 10), (300, 6)):
        pts = [(x, y0 + amp * math.sin(x / 70.0 + y0)) for x in range(-10, 640, 40)]
        d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts)
        s.path(d + " L630 %s L-10 %s Z" % (num(y0 + 14), num(y0 + 14)), "#6fae55", False, opacity=0.35)
    # the road from the bottom to the castle gate and on up the hill
    road = D("M", 270, H + 10, "Q", 300, 300, 290, 270, "Q", 280, 250, 310, 238, "L", 320, 236, "Q", 360, 180, 330, 110, "Q", 310, 70, 340, 42)
    s.path(road, "none", P.OUTLINE, 24)
    s.path(road, "none", "#e9d7a8", 19.5)
    s.path(road, "none", "#d8c290", 2, stroke_dasharray="6 10")
    # the stream down the left side
    stream = D("M", -10, 70, "Q", 60, 90, 50, 150, "Q", 40, 210, 90, 250, "Q", 130, 290, 100, H + 10)
    s.path(stream, "none", P.OUTLINE, 18)
    s.path(stream, "none", "#6fb9e6", 14)
    s.path(stream, "none", "#c9ecff", 2, stroke_dasharray="10 14")
    return s


def cloud(n):
    sizes = {1: (160, 62), 2: (120, 50), 3: (90, 40)}
    w, h = sizes[n]
    s = Svg("cloud_%d" % n, w, h)
    parts = {1: [(40, 40, 28), (72, 30, 30), (106, 36, 26), (130, 44, 18), (22, 46, 16)],
             2: [(32, 32, 20), (60, 24, 22), (88, 30, 20), (104, 38, 12)],
             3: [(26, 24, 14), (46, 18, 16), (66, 24, 13)]}[n]
    outline = ""
    for x, y, r in parts:
        s.circle(x, y, r + 2.2, P.OUTLINE, False)
    s.rect(parts[0][0] - parts[0][2] * 0.5, h - 14, parts[-1][0] - parts[0][0] + parts[0][2], 12, P.OUTLINE, False, rx=6)
    for x, y, r in parts:
        s.circle(x, y, r, "#eef6fc", False)
    s.rect(parts[0][0] - parts[0][2] * 0.5 + 2, h - 12, parts[-1][0] - parts[0][0] + parts[0][2] - 4, 8, "#dbe9f4", False, rx=4)
    for x, y, r in parts[:3]:
        s.circle(x - r * 0.25, y - r * 0.3, r * 0.55, "#ffffff", False)
    return s


def boat(n):
    if n == 1:
        s = Svg("boat_1", 56, 52)
        s.path(D("M", 27, 4, "L", 27, 38, "L", 6, 38, "Z"), s.soft("#fbf4e4"))
        s.path(D("M", 31, 10, "L", 31, 38, "L", 48, 38, "Z"), s.soft(P.RED))
        s.line(29, 2, 29, 40, P.OUTLINE, 2.6)
        s.path(D("M", 2, 38, "L", 54, 38, "Q", 50, 50, 40, 50, "L", 14, 50, "Q", 6, 48, 2, 38, "Z"), s.soft(P.WOOD))
        s.line(6, 43, 50, 43, P.GOLD, 1.8)
    else:
        s = Svg("boat_2", 46, 34)
        s.line(18, 4, 18, 22, P.OUTLINE, 2.4)
        s.path(D("M", 19, 6, "L", 34, 20, "L", 19, 20, "Z"), s.soft("#f4d35e"))
        s.path(D("M", 2, 22, "L", 44, 22, "Q", 40, 32, 32, 32, "L", 12, 32, "Q", 5, 30, 2, 22, "Z"), s.soft(P.ROOF_BLUE))
        s.line(5, 26, 41, 26, "#ffffff", 1.6)
    return s


# ---------------------------------------------------------------- map objects
def tree(kind):
    if kind == 1:
        s = Svg("tree_1", 48, 58)
        s.rect(20, 34, 8, 22, s.soft(P.WOOD))
        s.path(blob(24, 24, 21, 19, 7, 0.1), s.soft("#6fb352"))
        s.path(blob(18, 18, 8, 6, 0, 0), "#9ad27a", False, opacity=0.7)
    elif kind == 2:
        s = Svg("tree_2", 38, 64)
        s.rect(16, 50, 6, 12, s.soft(P.WOOD))
        for i, (y, w) in enumerate(((8, 9), (22, 13), (36, 17))):
            s.path(D("M", 19, y - 6, "L", 19 + w, y + 16, "Q", 19, y + 20, 19 - w, y + 16, "Z"), s.soft("#3f8a5a"))
    elif kind == 3:
        s = Svg("tree_3", 24, 56)
        s.rect(10, 44, 5, 10, s.soft(P.WOOD))
        s.path(D("M", 12, 2, "Q", 24, 18, 20, 40, "Q", 12, 50, 4, 40, "Q", 0, 18, 12, 2, "Z"), s.soft("#4f8f4a"))
    else:
        s = Svg("tree_4", 48, 54)
        s.rect(20, 32, 8, 20, s.soft(P.WOOD))
        s.path(blob(24, 22, 21, 18, 6, 0.12), s.soft("#f2b8c8"))
        rnd = random.Random(4)
        for _ in range(7):
            s.circle(rnd.uniform(10, 38), rnd.uniform(10, 32), 2.2, "#e0607f", False)
    return s


def bush():
    s = Svg("bush", 36, 22)
    s.path(D("M", 2, 20, "Q", 0, 8, 10, 8, "Q", 14, 0, 22, 4, "Q", 34, 2, 34, 14, "Q", 36, 20, 30, 20, "Z"), s.soft("#5fa24e"))
    s.circle(12, 12, 2, P.RED, False)
    s.circle(24, 9, 2, P.RED, False)
    return s


def windmill():
    s = Svg("windmill", 50, 80)
    s.path(D("M", 12, 78, "L", 17, 26, "L", 33, 26, "L", 38, 78, "Z"), s.soft("#f1e6cf", 0.15))
    s.path(D("M", 12, 28, "L", 25, 8, "L", 38, 28, "Z"), s.soft(P.ROOF_RED))
    s.path(D("M", 20, 78, "V", 64, "A", 5, 5, 0, 0, 1, 30, 64, "V", 78, "Z"), s.soft(P.WOOD))
    s.rect(21, 40, 8, 9, P.WINDOW_DAY, rx=1)
    s.circle(25, 20, 3.5, P.IRON, True, 1.6)
    return s


def windmill_blades():
    """Turns on its centre; place it on the windmill's hub."""
    s = Svg("windmill_blades", 70, 70)
    for a in (0, 90, 180, 270):
        s.open("rotate(%d 35 35)" % a)
        s.rect(33, 4, 4, 31, s.soft(P.WOOD), width=1.6)
        s.rect(37, 5, 10, 25, "#f7f0de", True, width=1.6)
        for y in (11, 18, 25):
            s.line(37, y, 47, y, P.shade(P.WOOD, 0.2), 1)
        s.close()
    s.circle(35, 35, 4.5, s.soft(P.IRON))
    return s


def well():
    s = Svg("well", 32, 36)
    s.path(D("M", 6, 6, "L", 16, 0, "L", 26, 6, "Z"), s.soft(P.ROOF_RED))
    s.line(8, 6, 8, 22, P.OUTLINE, 3)
    s.line(24, 6, 24, 22, P.OUTLINE, 3)
    s.line(16, 6, 16, 14, P.OUTLINE, 1.2)
    s.rect(13, 14, 6, 5, s.soft(P.WOOD), width=1.4)
    s.rect(3, 20, 26, 14, s.soft(P.STONE), rx=3)
    s.line(3, 27, 29, 27, P.STONE_DARK, 1.2)
    return s


def field(n):
    if n == 1:
        s = Svg("field_1", 90, 34)
        s.path(D("M", 4, 32, "L", 14, 4, "L", 80, 4, "L", 88, 32, "Z"), s.soft("#e9c760"))
        for i in range(1, 7):
            x = 14 + i * 9.5
            s.path(D("M", x - 4, 30, "Q", x - 1, 16, x, 6), "none", "#c9a23e", 1.6)
    else:
        s = Svg("field_2", 80, 30)
        s.path(D("M", 2, 28, "L", 10, 4, "L", 72, 4, "L", 78, 28, "Z"), s.soft("#a77a4e"))
        for i in range(4):
            y = 8 + i * 6
            for j in range(8):
                s.circle(12 + j * 8 + (i % 2) * 3, y, 2.6, "#6fb352", True, 0.9)
    return s


def bridge():
    s = Svg("bridge", 60, 26)
    s.path(D("M", 2, 24, "Q", 30, 2, 58, 24, "L", 50, 24, "Q", 30, 10, 10, 24, "Z"), s.soft(P.STONE))
    s.path(D("M", 2, 14, "Q", 30, -4, 58, 14), "none", P.WOOD, 3)
    for x in (6, 18, 30, 42, 54):
        y = 14 - 14 * math.sin(math.pi * (x - 2) / 56) + 2
        s.line(x, y - 6, x, y + 3, P.OUTLINE, 2)
    return s


def fence():
    s = Svg("fence", 60, 16)
    s.line(2, 7, 58, 7, P.WOOD, 2.5)
    s.line(2, 12, 58, 12, P.WOOD, 2.5)
    for x in range(4, 60, 9):
        s.path(D("M", x, 15, "V", 3, "L", x + 2.5, 0, "L", x + 5, 3, "V", 15, "Z"), s.soft("#c99a66"), True, 1.5)
    return s


def lamp(night):
    s = Svg("lamp" + ("_night" if night else ""), 16, 36, tint=P.night if night else None)
    if night:
        s.circle(8, 8, 8, "!#ffd76a", False, opacity=0.45)
    s.line(8, 12, 8, 34, P.OUTLINE, 3)
    s.rect(3, 4, 10, 9, "!#ffd76a" if night else "#f3ecd2", True, rx=2, width=1.6)
    s.path(D("M", 2, 5, "L", 8, 0, "L", 14, 5, "Z"), s.soft(P.IRON), True, 1.6)
    return s


def rocks():
    s = Svg("rocks", 30, 18)
    s.path(blob(11, 11, 9, 6, 0, 0), s.soft(P.STONE))
    s.path(blob(21, 12, 7, 5, 0, 0), s.soft(P.STONE_DARK))
    return s


def flowers():
    s = Svg("flowers", 30, 12)
    for i, c in enumerate((P.RED, P.YELLOW, P.PINK, "#ffffff", P.RED, P.YELLOW)):
        x = 3 + i * 4.8
        s.line(x, 11, x, 6, P.FOREST, 1.2)
        s.circle(x, 5, 2.2, c, True, 0.9)
    return s


def sprites():
    out = {s.name: s for s in (sky_day(), sky_night(), day_light(), mountains(), sea(), land_far(), land_city(),
                               cloud(1), cloud(2), cloud(3), boat(1), boat(2),
                               tree(1), tree(2), tree(3), tree(4), bush(), windmill(), windmill_blades(), well(),
                               field(1), field(2), bridge(), fence(), lamp(False), lamp(True), rocks(), flowers())}
    return out
