"""Hats and hand-held things, placed by a figure's head or hand."""
import math

import palette as P
from svgkit import num, star


def p(*v):
    return tuple(num(x) for x in v)


# ------------------------------------------------------------------ hats
def crown(s, x, y, w=34, h=26, colour=P.GOLD, gems=(P.RED, P.BLUE, P.GREEN), tilt=0):
    """A crown whose band sits at height y."""
    s.open("rotate(%s %s %s)" % (num(tilt), num(x), num(y)) if tilt else None)
    d = ("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z" % p(
        x - w / 2, y, x - w / 2 - 3, y - h, x - w / 4, y - h * 0.55, x, y - h * 1.12,
        x + w / 4, y - h * 0.55, x + w / 2 + 3, y - h, x + w / 2, y, x, y + 3))
    s.path(d, s.soft(colour, 0.3))
    s.rect(x - w / 2 - 1, y - 6, w + 2, 8, s.soft(P.GOLD_DARK), rx=2)
    for i, g in enumerate(gems):
        s.circle(x - w / 3 + i * w / 3, y - 2, 2.6, g, True, 1.2)
    for tx in (x - w / 2 - 3, x, x + w / 2 + 3):
        s.circle(tx, y - h * (1.12 if tx == x else 1.0) - 1, 3, P.light(colour, 0.3), True, 1.4)
    s.close()


def tiara(s, x, y, w=30, colour=P.GOLD, gem=P.PINK):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % p(x - w / 2, y + 2, x - w / 4, y - 6, x, y - 12,
                                                  x + w / 4, y - 6, x + w / 2, y + 2),
           s.soft(colour), True)
    s.path("M%s %s Q%s %s %s %s" % p(x - w / 2, y + 2, x, y - 3, x + w / 2, y + 2), "none", True)
    s.circle(x, y - 5, 3.4, gem, True, 1.4)


def wizard_hat(s, x, y, r, colour=P.BLUE, band=P.GOLD, stars=True, tip=(-18, -95)):
    """Tall pointed hat with a floppy tip; brim centred at (x, y)."""
    tx, ty = x + tip[0], y + tip[1]
    cone = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 0.85, y, x - r * 0.45, y - r * 1.2, tx, ty,
        x + r * 0.2, y - r * 1.0, x + r * 0.85, y, x, y + 5, x - r * 0.85, y))
    s.ellipse(x, y + 2, r * 1.35, r * 0.28, s.soft(colour))
    s.path(cone, s.soft(colour))
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 0.8, y - 6, x, y - 1, x + r * 0.8, y - 6), "none", band, 7)
    if stars:
        for sx, sy, sr in ((x - r * 0.25, y - r * 0.55, 6), (x + r * 0.25, y - r * 0.2, 4.5), (tx + 10, ty + 26, 4)):
            s.path(star(sx, sy, sr, sr * 0.45), P.YELLOW, True, 1.2)


def jester_hat(s, x, y, r, c1=P.RED, c2=P.YELLOW):
    """Three floppy points with bells."""
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 0.95, y, x - r * 1.5, y - r * 0.9, x - r * 2.0, y - r * 0.2, x - r * 0.5, y - r * 0.7, x - r * 0.3, y - r * 0.4),
        s.soft(c1))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x + r * 0.95, y, x + r * 1.5, y - r * 0.9, x + r * 1.95, y - r * 0.05, x + r * 0.5, y - r * 0.75, x + r * 0.3, y - r * 0.4),
        s.soft(c1))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 0.5, y - r * 0.3, x - r * 0.3, y - r * 1.5, x + r * 0.15, y - r * 1.75, x + r * 0.1, y - r * 0.9, x + r * 0.5, y - r * 0.3),
        s.soft(c2))
    s.path("M%s %s C%s %s %s %s %s %s Z" % p(x - r * 1.02, y + 4, x - r * 0.9, y - r * 1.0, x + r * 0.9, y - r * 1.0, x + r * 1.02, y + 4),
           s.soft(c2))
    s.path("M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % p(
        x - r * 1.02, y + 4, x - r * 0.9, y - r * 1.0, x, y - r * 1.05, x, y - r * 1.05,
        x, y + 9, x - r * 0.3, y + 9, x - r * 0.7, y + 7, x - r * 1.02, y + 4), s.soft(c1))
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 1.05, y + 4, x, y + 12, x + r * 1.05, y + 4), "none", P.OUTLINE, 10)
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 1.05, y + 4, x, y + 12, x + r * 1.05, y + 4), "none", P.GOLD, 6.5)
    for bx, by in ((x - r * 2.0, y - r * 0.2), (x + r * 1.95, y - r * 0.05), (x + r * 0.15, y - r * 1.75)):
        s.circle(bx, by, 5.5, s.soft(P.GOLD), True, 1.6)


def helmet(s, x, y, r, colour=P.STEEL, plume=None, brim=False, visor=False, nasal=False):
    """A rounded helmet over the head's top; y is the head centre."""
    top = ("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s Z" % p(
        x - r * 1.08, y - r * 0.05, x - r * 1.1, y - r * 1.45, x + r * 1.1, y - r * 1.45, x + r * 1.08, y - r * 0.05,
        x + r * 1.08, y + r * 0.05, x, y - r * 0.2, x - r * 1.08, y + r * 0.05))
    if plume:
        s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % p(
            x - r * 0.1, y - r * 1.0, x - r * 0.2, y - r * 1.9, x + r * 1.1, y - r * 2.0, x + r * 1.6, y - r * 0.9,
            x + r * 1.1, y - r * 1.4, x + r * 0.5, y - r * 1.3, x - r * 0.1, y - r * 1.0), s.soft(plume))
    s.path(top, s.soft(colour, 0.3))
    s.path("M%s %s Q%s %s %s %s" % p(x, y - r * 1.08, x + r * 0.1, y - r * 0.55, x, y - r * 0.12), "none", P.shade(colour, 0.3), 2.2)
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 1.08, y, x, y - r * 0.25, x + r * 1.08, y), "none", P.OUTLINE, 9)
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 1.08, y, x, y - r * 0.25, x + r * 1.08, y), "none", P.shade(colour, 0.15), 5.5)
    s.ellipse(x - r * 0.45, y - r * 0.85, r * 0.22, r * 0.1, "#ffffff", False, opacity=0.5)
    if brim:
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
            x - r * 1.45, y + r * 0.02, x, y - r * 0.35, x + r * 1.45, y + r * 0.02, x, y - r * 0.12, x - r * 1.45, y + r * 0.02),
            s.soft(colour))
    if nasal:
        s.rect(x - r * 0.33, y - r * 0.1, r * 0.12, r * 0.52, s.soft(colour), rx=2)


def straw_hat(s, x, y, r, colour="#e8c66a", band=P.RED):
    s.ellipse(x, y, r * 1.6, r * 0.38, s.soft(colour))
    s.path("M%s %s C%s %s %s %s %s %s Z" % p(x - r * 0.85, y, x - r * 0.8, y - r * 0.95, x + r * 0.8, y - r * 0.95, x + r * 0.85, y),
           s.soft(colour))
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 0.84, y - 5, x, y - 1, x + r * 0.84, y - 5), "none", band, 6)
    for i in range(-3, 4):
        s.line(x + i * r * 0.38, y + r * 0.08, x + i * r * 0.44, y + r * 0.3, P.shade(colour, 0.3), 1.2)


def tricorn(s, x, y, r, colour=P.NAVY, trim=P.GOLD):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 1.5, y - r * 0.05, x - r * 0.9, y - r * 1.1, x - r * 0.1, y - r * 0.9,
        x + r * 0.6, y - r * 1.25, x + r * 1.45, y - r * 0.25,
        x + r * 0.4, y + r * 0.08, x - r * 0.1, y + r * 0.02,
        x - r * 0.6, y + r * 0.15, x - r * 1.5, y - r * 0.05), s.soft(colour))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s" % p(x - r * 1.45, y - r * 0.08, x - r * 0.5, y + r * 0.05, x - r * 0.1, y - r * 0.05,
                                                  x + r * 0.5, y + r * 0.0, x + r * 1.4, y - r * 0.28), "none", trim, 3.5)
    s.path(star(x - r * 0.15, y - r * 0.45, 8, 3.5, 5), "#ffffff", True, 1.3)


def beret(s, x, y, r, colour=P.RED):
    s.path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 1.15, y - r * 0.35, x - r * 1.1, y - r * 1.3, x + r * 1.2, y - r * 1.35, x + r * 1.05, y - r * 0.45,
        x, y - r * 0.3, x - r * 1.15, y - r * 0.35), s.soft(colour))
    s.path("M%s %s l2 -9" % (num(x + r * 0.1), num(y - r * 1.1)), "none", P.OUTLINE, 3)


def mortarboard(s, x, y, r, colour=P.BLACK, tassel=P.GOLD):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - r * 0.8, y - r * 0.45, x - r * 0.75, y - r * 0.95, x + r * 0.75, y - r * 0.95, x + r * 0.8, y - r * 0.45),
           s.soft(colour))
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - r * 1.35, y - r * 1.0, x + r * 0.1, y - r * 1.35, x + r * 1.4, y - r * 1.05, x - r * 0.05, y - r * 0.75),
           s.soft(P.light(colour, 0.1)))
    s.path("M%s %s Q%s %s %s %s" % p(x + r * 0.05, y - r * 1.05, x + r * 1.1, y - r * 1.0, x + r * 1.15, y - r * 0.4), "none", tassel, 2.5)
    s.rect(x + r * 1.07, y - r * 0.5, 6, 12, tassel, rx=2)


def hood(s, x, y, r, colour, back=True):
    """A hood round the face; draw before the face details and after the head."""
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % p(
        x - r * 1.2, y + r * 0.9,
        x - r * 1.45, y - r * 0.4, x - r * 0.8, y - r * 1.45, x + r * 0.1, y - r * 1.38,
        x + r * 1.2, y - r * 1.3, x + r * 1.5, y - r * 0.2, x + r * 1.25, y + r * 0.95,
        x + r * 0.85, y + r * 0.8,
        x + r * 1.0, y - r * 0.1, x + r * 0.6, y - r * 0.88, x - r * 0.1, y - r * 0.9,
        x - r * 0.8, y - r * 0.88, x - r * 0.98, y - r * 0.2, x - r * 0.82, y + r * 0.8), s.soft(colour))


def skullcap(s, x, y, r, colour):
    s.path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 0.6, y - r * 0.75, x - r * 0.55, y - r * 1.12, x + r * 0.55, y - r * 1.12, x + r * 0.6, y - r * 0.75,
        x, y - r * 0.85, x - r * 0.6, y - r * 0.75), s.soft(colour))


def fedora(s, x, y, r, colour="#8b5a32", band="#4a2e1e"):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 1.5, y - r * 0.35, x - r * 0.5, y - r * 0.05, x + r * 0.6, y - r * 0.2,
        x + r * 1.5, y - r * 0.45, x + r * 1.1, y - r * 0.5, x, y - r * 0.62, x - r * 1.5, y - r * 0.35), s.soft(colour))
    s.path("M%s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z" % p(
        x - r * 0.85, y - r * 0.5, x - r * 0.95, y - r * 1.35, x - r * 0.1, y - r * 1.25, x, y - r * 1.05,
        x + r * 0.2, y - r * 1.3, x + r * 0.9, y - r * 1.35,
        x + r * 0.95, y - r * 0.95, x + r * 0.9, y - r * 0.6, x + r * 0.85, y - r * 0.55), s.soft(colour))
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 0.86, y - r * 0.62, x, y - r * 0.5, x + r * 0.86, y - r * 0.68), "none", band, 6)


def headscarf(s, x, y, r, colour, coins=None):
    s.path("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 1.08, y + r * 0.15, x - r * 1.15, y - r * 1.3, x + r * 1.15, y - r * 1.3, x + r * 1.1, y + r * 0.2,
        x + r * 1.25, y + r * 0.7, x + r * 0.8, y - r * 0.2, x, y - r * 0.45,
        x - r * 0.8, y - r * 0.3, x - r * 1.08, y + r * 0.15), s.soft(colour))
    if coins:
        for i in range(7):
            a = math.pi * (1.1 + 0.8 * i / 6)
            s.circle(x + r * 0.98 * math.cos(a), y - r * 0.05 + r * 0.55 * math.sin(a) + r * 0.3, 3.2, coins, True, 1.1)


def halo(s, x, y, rx=30, ry=8):
    s.ellipse(x, y, rx + 6, ry + 4, "!" + P.YELLOW, False, opacity=0.35)
    s.ellipse(x, y, rx, ry, "none", P.OUTLINE, 8)
    s.ellipse(x, y, rx, ry, "none", "!" + "#ffe27a", 5)


def ice_crown(s, x, y, w=40):
    pts = [(x - w / 2, y)]
    spikes = [(-0.42, 22), (-0.25, 36), (-0.08, 26), (0.06, 46), (0.2, 28), (0.35, 38), (0.48, 20)]
    for fx, h in spikes:
        pts += [(x + fx * w - 4, y - 4), (x + fx * w, y - h), (x + fx * w + 4, y - 4)]
    pts.append((x + w / 2, y))
    s.poly(pts, s.soft("#dff4ff", 0.3))
    s.path("M%s %s Q%s %s %s %s" % p(x - w / 2, y, x, y + 4, x + w / 2, y), "none", "#8fd0ee", 4)
    s.circle(x + 0.06 * w, y - 10, 3.5, "#7cc8f0", True, 1.2)


def horns(s, x, y, r, colour="#f4ead2"):
    for sgn in (-1, 1):
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
            x + sgn * r * 0.45, y - r * 0.75, x + sgn * r * 0.9, y - r * 1.4, x + sgn * r * 0.55, y - r * 1.7,
            x + sgn * r * 0.6, y - r * 1.2, x + sgn * r * 0.15, y - r * 0.9), s.soft(colour))


# ------------------------------------------------------------------ held things
def staff(s, x, top, bottom, colour=P.WOOD, orb=None, crook=False):
    s.path("M%s %s L%s %s" % p(x, top, x + 3, bottom), "none", P.OUTLINE, 9)
    s.path("M%s %s L%s %s" % p(x, top, x + 3, bottom), "none", colour, 5)
    if crook:
        s.path("M%s %s q-2 -20 14 -22 q14 0 12 14" % (num(x), num(top)), "none", P.OUTLINE, 9)
        s.path("M%s %s q-2 -20 14 -22 q14 0 12 14" % (num(x), num(top)), "none", colour, 5)
    if orb:
        s.circle(x, top - 8, 16, "!" + orb, False, opacity=0.3)
        s.circle(x, top - 8, 10, s.radial([(0, "!#ffffff"), (0.5, "!" + orb), (1, "!" + P.shade(orb, 0.3))], 0.4, 0.35, 0.6))
        s.circle(x, top - 8, 10, "none", True)
        s.path("M%s %s q-6 -2 -8 4" % (num(x - 2), num(top - 2)), "none", P.WOOD, 3)


def spear(s, x, top, bottom, head=P.STEEL, pole=P.WOOD, axe=False):
    s.path("M%s %s L%s %s" % p(x, top, x, bottom), "none", P.OUTLINE, 8)
    s.path("M%s %s L%s %s" % p(x, top, x, bottom), "none", pole, 4.5)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x, top - 26, x + 7, top - 6, x, top + 2, x - 7, top - 6), s.soft(head))
    if axe:
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % p(
            x, top + 4, x - 24, top - 2, x - 26, top + 24, x - 20, top + 24, x - 12, top + 16, x, top + 20), s.soft(head))


def sword(s, x, y, length=70, angle=0, blade=P.STEEL, hilt=P.GOLD, grip=P.LEATHER):
    """Sword held at (x, y) by the grip, pointing up, rotated by `angle` degrees."""
    s.open("rotate(%s %s %s)" % (num(angle), num(x), num(y)))
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s Z" % p(
        x - 4.5, y - 10, x - 4.5, y - length + 8, x, y - length, x + 4.5, y - length + 8, x + 4.5, y - 10), s.soft(blade, 0.3, "side"))
    s.line(x, y - 14, x, y - length + 10, P.shade(blade, 0.2), 1.3)
    s.rect(x - 15, y - 13, 30, 7, s.soft(hilt), rx=3)
    s.rect(x - 3.5, y - 6, 7, 16, grip, rx=2)
    s.circle(x, y + 12, 4.5, s.soft(hilt))
    s.close()


def shield(s, x, y, w=44, h=54, colour=P.BLUE, rim=P.STEEL, emblem=P.GOLD):
    d = ("M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % p(
        x - w / 2, y - h / 2, x + w / 2, y - h / 2, x + w / 2, y + h * 0.1, x + w / 2 - 2, y + h * 0.2,
        x + w * 0.25, y + h * 0.42, x, y + h / 2, x - w * 0.25, y + h * 0.42, x - w / 2 + 2, y + h * 0.2,
        x - w / 2, y - h / 2, x - w / 2, y + h * 0.1, x - w / 2, y - h / 2))
    d = ("M%s %s L%s %s L%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % p(
        x - w / 2, y - h / 2, x + w / 2, y - h / 2, x + w / 2, y,
        x + w / 2, y + h * 0.3, x + w * 0.2, y + h * 0.45, x, y + h / 2,
        x - w * 0.2, y + h * 0.45, x - w / 2, y + h * 0.3, x - w / 2, y))
    s.path(d, s.soft(rim, 0.3))
    s.open("translate(%s %s) scale(0.8) translate(%s %s)" % (num(x), num(y), num(-x), num(-y)))
    s.path(d, s.soft(colour, 0.3), False)
    s.close()
    if emblem:
        s.path(star(x, y - 2, w * 0.22, w * 0.09), emblem, True, 1.4)


def scroll(s, x, y, w=30, h=40, paper=P.CREAM, seal=None):
    s.rect(x - w / 2, y - h / 2, w, h, s.soft(paper), rx=3)
    for cy in (y - h / 2, y + h / 2):
        s.rect(x - w / 2 - 4, cy - 4, w + 8, 8, s.soft(P.light(paper, 0.1)), rx=4)
    for i in range(3):
        s.line(x - w / 2 + 6, y - h / 4 + i * 8, x + w / 2 - 6, y - h / 4 + i * 8, P.shade(paper, 0.3), 1.4)
    if seal:
        s.circle(x + 2, y + h / 4 + 2, 6, s.soft(seal))


def book(s, x, y, w=32, h=40, cover=P.RED, angle=0, open_=False):
    s.open("rotate(%s %s %s)" % (num(angle), num(x), num(y)) if angle else None)
    if open_:
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % p(
            x - w, y - h / 2 + 4, x - w / 2, y - h / 2 - 4, x, y - h / 2 + 2, x, y + h / 2,
            x - w / 2, y + h / 2 - 6, x - w, y + h / 2 - 2), s.soft(P.WHITE))
        s.path("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" % p(
            x + w, y - h / 2 + 4, x + w / 2, y - h / 2 - 4, x, y - h / 2 + 2, x, y + h / 2,
            x + w / 2, y + h / 2 - 6, x + w, y + h / 2 - 2), s.soft(P.CREAM))
        for i in range(4):
            for sg in (-1, 1):
                s.line(x + sg * 5, y - h / 4 + i * 7, x + sg * (w - 6), y - h / 4 + i * 7 - 2, P.GREY, 1.2)
        s.path("M%s %s L%s %s L%s %s" % p(x - w - 2, y + h / 2 - 1, x, y + h / 2 + 4, x + w + 2, y + h / 2 - 1), "none", cover, 4)
    else:
        s.rect(x - w / 2, y - h / 2, w, h, s.soft(cover), rx=3)
        s.rect(x + w / 2 - 7, y - h / 2 + 3, 5, h - 6, P.CREAM, False)
        s.rect(x - w / 2 + 5, y - h / 2 + 8, w - 16, 8, P.GOLD, False, opacity=0.8)
    s.close()


def bag(s, x, y, r=18, colour=P.TAN, tie=P.BROWN, mark=None):
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % p(
        x - r * 0.4, y - r * 0.9, x - r * 1.3, y - r * 0.1, x - r * 0.9, y + r * 0.8,
        x, y + r * 1.15, x + r * 0.9, y + r * 0.8, x + r * 1.3, y - r * 0.1, x + r * 0.4, y - r * 0.9), s.soft(colour))
    s.path("M%s %s L%s %s L%s %s Z" % p(x - r * 0.45, y - r * 0.92, x, y - r * 1.45, x + r * 0.45, y - r * 0.92), s.soft(colour))
    s.path("M%s %s Q%s %s %s %s" % p(x - r * 0.5, y - r * 0.85, x, y - r * 0.7, x + r * 0.5, y - r * 0.85), "none", tie, 4)
    if mark:
        mark(s, x, y + r * 0.15, r * 0.4)


def coin_mark(s, x, y, r):
    s.circle(x, y, r, s.soft(P.GOLD), True, 1.4)
    s.circle(x, y, r * 0.6, "none", P.GOLD_DARK, 1.3)


def mug(s, x, y, colour="#c9924e"):
    s.path("M%s %s q12 0 12 10 q0 10 -12 10" % (num(x + 9), num(y - 6)), "none", P.OUTLINE, 7)
    s.path("M%s %s q12 0 12 10 q0 10 -12 10" % (num(x + 9), num(y - 6)), "none", colour, 3.5)
    s.rect(x - 11, y - 12, 22, 30, s.soft(colour), rx=3)
    s.line(x - 11, y - 4, x + 11, y - 4, P.shade(colour, 0.3), 2)
    s.line(x - 11, y + 10, x + 11, y + 10, P.shade(colour, 0.3), 2)
    from svgkit import blob
    s.path(blob(x, y - 14, 15, 7, 5, 0.25), "#fffaf0")


def hammer(s, x, y, angle=-20):
    s.open("rotate(%s %s %s)" % (num(angle), num(x), num(y)))
    s.rect(x - 3.5, y - 40, 7, 52, s.soft(P.WOOD), rx=3)
    s.rect(x - 16, y - 54, 32, 18, s.soft(P.IRON, 0.3), rx=3)
    s.close()


def pitchfork(s, x, top, bottom):
    s.path("M%s %s L%s %s" % p(x, top + 10, x, bottom), "none", P.OUTLINE, 8)
    s.path("M%s %s L%s %s" % p(x, top + 10, x, bottom), "none", P.WOOD, 4.5)
    s.path("M%s %s v-22 M%s %s v-26 M%s %s v-22 M%s %s q0 10 10 10 q10 0 10 -10" % (
        num(x - 10), num(top + 4), num(x), num(top + 8), num(x + 10), num(top + 4), num(x - 10), num(top + 4)),
        "none", P.OUTLINE, 6)
    s.path("M%s %s v-22 M%s %s v-26 M%s %s v-22 M%s %s q0 10 10 10 q10 0 10 -10" % (
        num(x - 10), num(top + 4), num(x), num(top + 8), num(x + 10), num(top + 4), num(x - 10), num(top + 4)),
        "none", P.STEEL, 3)


def wheat(s, x, y, n=5):
    for i in range(n):
        a = -30 + i * 15
        s.open("rotate(%s %s %s)" % (num(a), num(x), num(y)))
        s.line(x, y, x, y - 48, "#b58a2e", 2)
        for j in range(4):
            s.ellipse(x - 3, y - 30 - j * 6, 2.8, 4.5, "#e9c25a", True, 1)
            s.ellipse(x + 3, y - 33 - j * 6, 2.8, 4.5, "#e9c25a", True, 1)
        s.close()


def rose(s, x, y):
    s.path("M%s %s q-6 18 2 32" % (num(x), num(y + 4)), "none", P.FOREST, 3)
    s.path("M%s %s q-12 -4 -14 4 q8 4 14 -4 Z" % (num(x - 1), num(y + 16)), P.GREEN, True, 1.2)
    from svgkit import blob
    s.path(blob(x, y, 9, 8, 5, 0.18), s.soft(P.RED))
    s.path("M%s %s q4 -5 8 0 q-4 4 -8 0" % (num(x - 4), num(y - 1)), "none", P.CRIMSON, 1.6)


def crystal_ball(s, x, y, r=16):
    s.circle(x, y, r + 6, "!#c8a8ff", False, opacity=0.3)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - r * 0.8, y + r * 0.8, x + r * 0.8, y + r * 0.8, x + r, y + r * 1.25, x - r, y + r * 1.25),
           s.soft(P.GOLD))
    s.circle(x, y, r, s.radial([(0, "!#ffffff"), (0.35, "!#d9c6ff"), (1, "!#7a5fc0")], 0.38, 0.32, 0.7))
    s.circle(x, y, r, "none", True)
    s.ellipse(x - r * 0.35, y - r * 0.4, r * 0.22, r * 0.14, "!#ffffff", False, opacity=0.9)


def laptop(s, x, y, w=50):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - w / 2, y, x + w / 2, y, x + w / 2 - 4, y - w * 0.62, x - w / 2 + 4, y - w * 0.62),
           s.soft("#5b6170"))
    s.rect(x - w / 2 + 8, y - w * 0.55, w - 16, w * 0.45, "!#8fe0ff", False)
    s.path("M%s %s l6 -6 l6 6 l-6 6 Z" % (num(x - 6), num(y - w * 0.32)), "!#ffffff", False, opacity=0.85)
    s.rect(x - w / 2 - 6, y - 2, w + 12, 7, s.soft("#8a90a0"), rx=3)


def spyglass(s, x, y, angle=-25):
    s.open("rotate(%s %s %s)" % (num(angle), num(x), num(y)))
    s.rect(x - 34, y - 6, 24, 12, s.soft(P.GOLD), rx=2)
    s.rect(x - 12, y - 5, 22, 10, s.soft(P.LEATHER), rx=2)
    s.rect(x + 8, y - 4, 12, 8, s.soft(P.GOLD), rx=2)
    s.close()


def lantern(s, x, y):
    s.line(x, y - 22, x, y - 12, P.OUTLINE, 2)
    s.rect(x - 9, y - 12, 18, 24, "!#ffd76a", True, rx=3)
    s.rect(x - 11, y - 15, 22, 5, s.soft(P.IRON), rx=2)
    s.rect(x - 11, y + 11, 22, 5, s.soft(P.IRON), rx=2)


def basket(s, x, y, w=38):
    from svgkit import blob
    for i, c in enumerate((P.GREEN, P.FOREST, "#9bc65a")):
        s.path(blob(x - 10 + i * 10, y - 10, 9, 8, 5, 0.25), c)
    s.path("M%s %s q%s -36 %s 0" % (num(x - w / 2 + 4), num(y - 6), num(w / 2 - 4), num(w - 8)), "none", P.OUTLINE, 6)
    s.path("M%s %s q%s -36 %s 0" % (num(x - w / 2 + 4), num(y - 6), num(w / 2 - 4), num(w - 8)), "none", P.TAN, 3)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - w / 2, y - 8, x + w / 2, y - 8, x + w / 2 - 5, y + 14, x - w / 2 + 5, y + 14),
           s.soft(P.TAN))
    for i in range(1, 4):
        s.line(x - w / 2 + 3, y - 8 + i * 5.5, x + w / 2 - 3, y - 8 + i * 5.5, P.shade(P.TAN, 0.3), 1.3)


def map_scroll(s, x, y, w=44, h=34):
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % p(x - w / 2, y - h / 2, x + w / 2, y - h / 2 + 3, x + w / 2 - 2, y + h / 2, x - w / 2 + 2, y + h / 2 - 3),
           s.soft("#efd9a4"))
    s.path("M%s %s q8 -6 14 2 t14 -2" % (num(x - 16), num(y + 4)), "none", "#b05a3a", 1.8, stroke_dasharray="3 3")
    s.path("M%s %s l6 6 M%s %s l-6 6" % (num(x + 10), num(y - 4), num(x + 16), num(y - 4)), "none", P.RED, 2.6)
