"""The title logo (lettering drawn as strokes, no text), the title backdrop, and the crowd
pictures of the speech."""
import math
import random

import palette as P
import buildings
import city
import landscape
from svgkit import D, Svg, blob, num, rounded_rect, star
from ui import K, LW, heart_path, ui

# Chunky stroke letters on a 100-high em; (advance, path)
GLYPHS = {
    "V": (80, D("M", 0, 0, "L", 40, 100, "L", 80, 0)),
    "E": (58, D("M", 58, 0, "H", 0, "V", 100, "H", 58, "M", 0, 50, "H", 44)),
    "L": (54, D("M", 0, 0, "V", 100, "H", 54)),
    "M": (92, D("M", 0, 100, "V", 0, "L", 46, 62, "L", 92, 0, "V", 100)),
    "O": (88, D("M", 2, 50, "A", 42, 50, 0, 1, 1, 86, 50, "A", 42, 50, 0, 1, 1, 2, 50, "Z")),
    "R": (70, D("M", 0, 100, "V", 0, "H", 34, "Q", 68, 0, 68, 28, "Q", 68, 56, 34, 56, "H", 0, "M", 32, 56, "L", 70, 100)),
    "A": (82, D("M", 0, 100, "L", 41, 0, "L", 82, 100, "M", 16, 64, "H", 66)),
}


def lettering(s, word, x, y, height, gap=24, colour="#ffd34a"):
    k = height / 100.0
    width = sum(GLYPHS[c][0] for c in word) + gap * (len(word) - 1)
    cx = x - width * k / 2
    for layer, (c, w) in enumerate(((P.OUTLINE, 30 + 2 * LW / k), ("#b8741e", 30), (colour, 24), ("#fff6c8", 5))):
        px = cx
        for ch in word:
            adv, d = GLYPHS[ch]
            s.open("translate(%s %s) scale(%s)" % (num(px), num(y - (3 if layer == 3 else 0) * k), num(k)))
            s.path(d, "none", c, w if layer else w, opacity=0.8 if layer == 3 else None)
            s.close()
            px += (adv + gap) * k
    return width * k


def title_logo():
    s = ui("title_logo", 940, 440)
    # a crown over the name
    cx = 470
    s.path(D("M", cx - 110, 150, "L", cx - 130, 40, "L", cx - 60, 96, "L", cx, 10, "L", cx + 60, 96, "L", cx + 130, 40, "L", cx + 110, 150, "Z"),
           s.linear([(0, "#fff0a0"), (0.5, P.GOLD), (1, P.GOLD_DARK)]), True, LW)
    s.rect(cx - 118, 130, 236, 34, s.linear([(0, P.GOLD), (1, P.GOLD_DARK)]), True, rx=8, width=LW)
    for i, g in enumerate((P.RED, "#3f8fd0", P.GREEN, "#3f8fd0", P.RED)):
        s.circle(cx - 84 + i * 42, 147, 9, g, True, 3)
    for x, y in ((cx - 130, 40), (cx, 10), (cx + 130, 40)):
        s.circle(x, y, 12, "#fff0a0", True, LW)
    lettering(s, "VELLMORA", cx, 212, 112)
    for x, y, r in ((70, 240, 22), (870, 250, 22), (130, 390, 14), (810, 390, 14)):
        s.path(star(x, y, r, r * 0.42, 4), "#fff6c8", True, 3)
    return s


def title_backdrop():
    """Sunset over the kingdom: the castle on its hill, banners, hills; sits behind the logo
    and the title buttons."""
    s = Svg("title_backdrop", 620, 1100)
    s.rect(0, 0, 620, 1100, s.linear([(0, "#3a3a8a"), (0.35, "#b06aa8"), (0.6, "#f4a07a"), (0.75, "#ffd59a"), (1, "#ffe8b8")]), False)
    s.circle(310, 640, 150, s.radial([(0, "#fff6c8", 0.9), (1, "#fff6c8", 0)]), False)
    s.circle(310, 640, 60, "#fff0b0", "#f8c860", 3)
    rnd = random.Random(11)
    for _ in range(40):
        s.circle(rnd.uniform(0, 620), rnd.uniform(0, 300), rnd.choice((0.8, 1.2, 1.6)), "#fff8e0", False, opacity=rnd.uniform(0.4, 1))
    for x, y, n in ((110, 420, 1), (470, 360, 2), (560, 480, 3)):
        s.embed(landscape.cloud(n), x - 80, y, 1.2)
    s.path(D("M", -10, 760, "Q", 120, 680, 250, 720, "Q", 400, 650, 630, 730, "V", 1110, "H", -10, "Z"), "#a87aa8", True)
    s.path(D("M", -10, 800, "Q", 160, 740, 310, 760, "Q", 460, 740, 630, 800, "V", 1110, "H", -10, "Z"), s.linear([(0, "#8fbf6a"), (1, "#5f9c4e")]), True)
    for n in range(1, 5):
        s.embed(buildings.castle_layer(n), 310 - 130 * 1.5, 760 - 214 * 1.5 + 40, 1.5)
    for i, (x, y) in enumerate(((70, 820), (540, 830), (150, 870), (470, 880))):
        s.embed(city.house((i * 5) % 24, False), x - 40, y - 60, 1.0)
    s.path(D("M", -10, 900, "Q", 200, 860, 310, 900, "Q", 420, 940, 630, 890, "V", 1110, "H", -10, "Z"), s.linear([(0, "#7fb85a"), (1, "#4f8a40")]), True)
    for x in (40, 580):
        s.embed(landscape.tree(2), x - 19, 860, 1.4)
    return s


# ---------------------------------------------------------------- the crowd of the speech
SHIRTS = [P.RED, P.BLUE, P.GREEN, P.PURPLE, P.ORANGE, P.TEAL, "#c9a06a", P.ROSE, "#7a8a4a"]
HAIRS = [P.HAIR_BLACK, P.HAIR_BROWN, P.HAIR_CHESTNUT, P.HAIR_BLOND, P.HAIR_GREY, P.HAIR_RED]
SKINS = [P.SKIN, P.SKIN_TAN, P.SKIN_BROWN, P.SKIN_OLD]


def face_front(s, x, y, r, mood, rnd):
    skin = rnd.choice(SKINS)
    hair = rnd.choice(HAIRS)
    s.circle(x, y, r, s.soft(skin, 0.15), True, LW)
    s.path(D("M", x - r * 1.02, y - r * 0.1, "C", x - r * 1.05, y - r * 1.35, x + r * 1.05, y - r * 1.35, x + r * 1.02, y - r * 0.1,
             "Q", x + r * 0.5, y - r * 0.55, x, y - r * 0.5, "Q", x - r * 0.5, y - r * 0.55, x - r * 1.02, y - r * 0.1, "Z"), s.soft(hair), True, LW)
    ey = y + r * 0.05
    if mood == "happy":
        for ex in (x - r * 0.36, x + r * 0.36):
            s.path(D("M", ex - r * 0.14, ey + 2, "Q", ex, ey - r * 0.2, ex + r * 0.14, ey + 2), "none", P.OUTLINE, 4)
        s.path(D("M", x - r * 0.38, y + r * 0.35, "Q", x, y + r * 0.9, x + r * 0.38, y + r * 0.35, "Z"), "#a8363a", True, 3.5)
    elif mood == "sad":
        for ex in (x - r * 0.36, x + r * 0.36):
            s.circle(ex, ey, r * 0.1, P.OUTLINE, False)
            s.path(D("M", ex - r * 0.16, ey - r * 0.32, "L", ex + (r * 0.16 if ex < x else -r * 0.16), ey - r * 0.22 - (r * 0.12)), "none", P.OUTLINE, 3.5)
        s.path(D("M", x - r * 0.3, y + r * 0.6, "Q", x, y + r * 0.35, x + r * 0.3, y + r * 0.6), "none", P.OUTLINE, 4)
        s.path(D("M", x - r * 0.36, ey + r * 0.18, "q", -5, 10, 0, 14, "q", 5, -4, 0, -14, "Z"), "#7fc8f0", True, 2.5)
    else:
        s.circle(x - r * 0.36, ey, r * 0.1, P.OUTLINE, False)
        s.circle(x + r * 0.36, ey, r * 0.13, P.OUTLINE, False)
        s.path(D("M", x - r * 0.52, ey - r * 0.3, "l", r * 0.3, -r * 0.08, "M", x + r * 0.22, ey - r * 0.42, "l", r * 0.3, r * 0.06), "none", P.OUTLINE, 3.5)
        s.path(D("M", x - r * 0.25, y + r * 0.5, "q", r * 0.12, -r * 0.12, r * 0.25, 0, "q", r * 0.12, r * 0.12, r * 0.25, 0), "none", P.OUTLINE, 4)
    s.ellipse(x - r * 0.6, y + r * 0.32, r * 0.14, r * 0.08, P.ROSE, False, opacity=0.5)
    s.ellipse(x + r * 0.6, y + r * 0.32, r * 0.14, r * 0.08, P.ROSE, False, opacity=0.5)


def question_mark(s, x, y, h):
    k = h / 100
    d = D("M", x - 22 * k, y - 30 * k, "Q", x - 22 * k, y - 56 * k, x, y - 56 * k, "Q", x + 24 * k, y - 56 * k, x + 24 * k, y - 34 * k,
          "Q", x + 24 * k, y - 18 * k, x, y - 8 * k, "V", y + 10 * k)
    s.path(d, "none", P.OUTLINE, 16 * k + 2 * LW)
    s.path(d, "none", "#ffffff", 16 * k)
    s.circle(x, y + 34 * k, 10 * k, "#ffffff", True, LW)


def crowd(name, mood):
    s = ui(name, 1000, 640)
    rnd = random.Random({"happy": 1, "sad": 2, "question": 3}[mood])
    sky = {"happy": [(0, "#7ec3ef"), (1, "#d8f0ff")], "sad": [(0, "#7a8aa0"), (1, "#b8c4d0")],
           "question": [(0, "#8fc0e0"), (1, "#e0eef4")]}[mood]
    s.rect(0, 0, 1000, 640, s.linear(sky), False)
    tint = (lambda c: P.mix(c, "#7a8aa0", 0.35)) if mood == "sad" else None
    for i, x in enumerate(range(-20, 1000, 125)):
        h = city.house((i * 7 + 3) % 24, False)
        s.embed(h, x, 262 - h.h * 2.2, 2.2)
    s.rect(0, 250, 1000, 390, s.linear([(0, "#d8c8a8"), (1, "#b8a078")]), False)
    for y in range(270, 640, 34):
        s.line(0, y, 1000, y, "#a89070", 2, opacity=0.5)
    if mood == "sad":
        for cx in (200, 700):
            s.path(blob(cx, 70, 150, 50, 7, 0.12), "#8a94a6", True, LW)
            for k in range(8):
                x = cx - 110 + k * 30
                s.line(x, 130, x - 12, 200, "#9fc8e8", 4, opacity=0.8)
    rows = [(330, 40, 11), (430, 48, 9), (560, 58, 7)]
    for row, (y, r, n) in enumerate(rows):
        for i in range(n):
            x = (i + 0.5) * 1000 / n + rnd.uniform(-18, 18) + (30 if row % 2 else 0)
            yy = y + rnd.uniform(-8, 8)
            shirt = rnd.choice(SHIRTS)
            if tint:
                shirt = tint(shirt)
            if mood == "happy":
                for sg in (-1, 1):
                    d = D("M", x + sg * r * 0.8, yy + r * 1.2, "L", x + sg * r * 1.3, yy - r * 0.9)
                    s.path(d, "none", P.OUTLINE, r * 0.42 + 2 * LW)
                    s.path(d, "none", shirt, r * 0.42)
                    s.circle(x + sg * r * 1.3, yy - r * 1.0, r * 0.26, s.soft(P.SKIN), True, 3)
            s.path(D("M", x - r * 1.15, yy + r * 2.6, "Q", x - r * 1.2, yy + r * 0.9, x, yy + r * 0.85, "Q", x + r * 1.2, yy + r * 0.9, x + r * 1.15, yy + r * 2.6, "Z"),
                   s.soft(shirt), True, LW)
            face_front(s, x, yy, r, mood, rnd)
    if mood == "happy":
        for _ in range(40):
            x, y = rnd.uniform(0, 1000), rnd.uniform(0, 380)
            c = rnd.choice((P.RED, P.YELLOW, P.BLUE, P.GREEN, P.PINK))
            s.rect(x, y, 10, 16, c, False, transform="rotate(%d %s %s)" % (rnd.randint(0, 90), num(x), num(y)))
        for x, y, r in ((120, 120, 26), (880, 150, 30), (500, 90, 22)):
            s.path(heart_path(x, y, r), P.ROSE, True, LW)
    elif mood == "question":
        for x, y, h in ((160, 150, 90), (520, 110, 110), (840, 160, 90)):
            question_mark(s, x, y, h)
    return s


def sprites():
    items = [title_logo(), title_backdrop(), crowd("crowd_happy", "happy"), crowd("crowd_sad", "sad"), crowd("crowd_question", "question")]
    return {s.name: s for s in items}
