"""The king's pets (facing left, feet on the bottom edge) and the magnifying glass."""
import palette as P
from svgkit import D, Svg, blob, num, star


def eyes(s, xs, y, r=5.5, colour="#2a2226"):
    for x in xs:
        s.ellipse(x, y, r, r * 1.2, "#ffffff", True, 1.5)
        s.ellipse(x - r * 0.25, y + r * 0.15, r * 0.72, r * 0.9, colour, False)
        s.circle(x - r * 0.45, y - r * 0.35, r * 0.3, "!#ffffff", False)


def shadow(s, x, y, rx):
    s.ellipse(x, y, rx, 4, "#000000", False, opacity=0.18)


def MeoCon():
    s = Svg("MeoCon", 72, 70)
    fur, dark = "#f2a04a", "#d9782e"
    shadow(s, 38, 66, 28)
    s.path(D("M", 54, 60, "Q", 72, 56, 66, 36, "Q", 64, 28, 58, 30), "none", P.OUTLINE, 9)
    s.path(D("M", 54, 60, "Q", 72, 56, 66, 36, "Q", 64, 28, 58, 30), "none", fur, 5)
    s.path(blob(42, 50, 20, 16, 0, 0), s.soft(fur))
    for x in (30, 44):
        s.ellipse(x, 62, 7, 5, s.soft(P.light(fur, 0.4)))
    s.path(D("M", 10, 18, "L", 14, 2, "L", 26, 12, "Z"), s.soft(fur))
    s.path(D("M", 34, 12, "L", 44, 2, "L", 46, 20, "Z"), s.soft(fur))
    s.path(blob(28, 28, 20, 17, 0, 0), s.soft(fur))
    s.path(D("M", 22, 14, "l", 2, 6, "M", 28, 12, "l", 0, 6, "M", 34, 14, "l", -2, 6), "none", dark, 2)
    eyes(s, (20, 33), 27, 5)
    s.path(D("M", 24, 36, "l", 2, 2, "l", 2, -2, "Z"), P.PINK, True, 1.2)
    s.path(D("M", 26, 38, "q", -3, 4, -6, 1, "M", 26, 38, "q", 3, 4, 6, 1), "none", P.OUTLINE, 1.4)
    for dy in (-2, 2):
        s.line(14, 36 + dy, 2, 34 + dy * 2, P.OUTLINE, 1.1)
    return s


def Hamster():
    s = Svg("Hamster", 64, 56)
    fur, belly = "#e6b36e", "#fbeacc"
    shadow(s, 32, 52, 26)
    s.path(blob(34, 32, 27, 21, 0, 0), s.soft(fur))
    s.path(blob(28, 38, 15, 12, 0, 0), s.soft(belly))
    for x in (36, 52):
        s.circle(x, 12, 7, s.soft(fur))
        s.circle(x, 12, 4, P.PINK, False)
    eyes(s, (22, 36), 26, 4.5)
    s.ellipse(14, 36, 7, 5, P.ROSE, False, opacity=0.35)
    s.circle(11, 31, 2.6, P.PINK, True, 1.2)
    s.path(D("M", 11, 34, "q", 2, 4, 6, 3), "none", P.OUTLINE, 1.4)
    s.ellipse(22, 44, 6, 4, s.soft(P.PINK))
    s.ellipse(38, 50, 7, 4, s.soft(P.PINK))
    s.path(blob(17, 44, 5, 4, 0, 0), s.soft("#c98a3e"))
    return s


def PetCho():
    s = Svg("PetCho", 76, 70)
    fur, ear = "#e8c996", "#a8743e"
    shadow(s, 40, 66, 30)
    s.path(D("M", 62, 40, "Q", 74, 30, 70, 22), "none", P.OUTLINE, 8)
    s.path(D("M", 62, 40, "Q", 74, 30, 70, 22), "none", fur, 4.5)
    s.path(blob(46, 48, 22, 16, 0, 0), s.soft(fur))
    for x in (30, 40, 56, 64):
        s.rect(x - 4, 52, 9, 14, s.soft(fur), rx=4)
    s.path(blob(26, 28, 19, 17, 0, 0), s.soft(fur))
    s.path(blob(12, 36, 10, 8, 0, 0), s.soft(P.light(fur, 0.3)))
    s.circle(5, 33, 3.4, P.OUTLINE, False)
    s.path(D("M", 34, 14, "Q", 50, 12, 46, 36, "Q", 40, 36, 36, 26, "Z"), s.soft(ear))
    eyes(s, (18, 30), 24, 4.8)
    s.path(D("M", 8, 40, "q", 4, 4, 10, 2), "none", P.OUTLINE, 1.5)
    s.path(D("M", 26, 44, "Q", 34, 50, 42, 44), "none", P.OUTLINE, 7)
    s.path(D("M", 26, 44, "Q", 34, 50, 42, 44), "none", P.RED, 4)
    s.circle(34, 50, 3, P.GOLD, True, 1.2)
    return s


def PetDragon():
    s = Svg("PetDragon", 78, 72)
    body, belly, wing = "#5a4a7a", "#d8c8e8", "#8a6ab0"
    shadow(s, 40, 68, 28)
    s.path(D("M", 50, 26, "Q", 62, 4, 74, 10, "Q", 70, 20, 74, 28, "Q", 64, 30, 58, 38, "Z"), s.soft(wing))
    s.path(D("M", 54, 58, "Q", 76, 60, 72, 44), "none", P.OUTLINE, 9)
    s.path(D("M", 54, 58, "Q", 76, 60, 72, 44), "none", body, 5)
    s.path(D("M", 72, 46, "L", 66, 38, "L", 76, 34, "Z"), s.soft(wing), True, 1.6)
    s.path(blob(44, 48, 20, 18, 0, 0), s.soft(body))
    s.path(blob(38, 50, 11, 13, 0, 0), s.soft(belly))
    for x in (32, 50):
        s.ellipse(x, 64, 7, 5, s.soft(body))
    for dx in (20, 30):
        s.path(D("M", dx, 10, "L", dx + 4, 0, "L", dx + 8, 10, "Z"), s.soft("#f4ead2"))
    s.path(blob(26, 24, 19, 15, 0, 0), s.soft(body))
    s.path(blob(10, 28, 10, 8, 0, 0), s.soft(body))
    s.circle(5, 25, 1.6, P.OUTLINE, False)
    eyes(s, (20, 32), 20, 4.8, "#c8a02a")
    s.path(D("M", 6, 32, "q", 6, 5, 12, 0), "none", P.OUTLINE, 1.4)
    return s


def AcQuy3():
    s = Svg("AcQuy3", 70, 74)
    body = "#d9473a"
    shadow(s, 36, 70, 24)
    s.path(D("M", 46, 56, "Q", 66, 60, 64, 40, "Q", 62, 30, 66, 26), "none", P.OUTLINE, 6)
    s.path(D("M", 46, 56, "Q", 66, 60, 64, 40, "Q", 62, 30, 66, 26), "none", body, 3)
    s.path(D("M", 62, 28, "L", 68, 18, "L", 70, 30, "Z"), s.soft(body))
    s.path(D("M", 50, 30, "Q", 64, 22, 68, 36, "Q", 58, 34, 54, 42, "Z"), s.soft("#8e2a36"))
    s.path(blob(36, 52, 15, 15, 0, 0), s.soft(body))
    for x in (28, 42):
        s.ellipse(x, 67, 6, 4, s.soft(P.BLACK))
    for x, sgn in ((22, -1), (44, 1)):
        s.path(D("M", x, 16, "Q", x + sgn * 6, 4, x + sgn * 2, 0, "Q", x + sgn * 10, 6, x + sgn * 6, 18, "Z"), s.soft("#f4ead2"))
    s.path(blob(32, 28, 18, 16, 0, 0), s.soft(body))
    eyes(s, (25, 38), 26, 4.6, "#f0b020")
    s.path(D("M", 18, 18, "l", 10, 4, "M", 44, 18, "l", -8, 4), "none", P.OUTLINE, 2)
    s.path(D("M", 22, 36, "q", 8, 6, 16, 0), "none", P.OUTLINE, 1.8)
    s.path(D("M", 26, 37, "l", 2, 3, "l", 2, -2), "#ffffff", True, 1)
    # a tiny trident
    s.path(D("M", 8, 70, "L", 14, 30), "none", P.OUTLINE, 5)
    s.path(D("M", 8, 70, "L", 14, 30), "none", P.GOLD, 2.5)
    s.path(D("M", 8, 30, "Q", 14, 38, 20, 30, "M", 14, 22, "V", 34), "none", P.OUTLINE, 4)
    s.path(D("M", 8, 30, "Q", 14, 38, 20, 30, "M", 14, 22, "V", 34), "none", P.GOLD, 2)
    s.circle(14, 50, 4.5, s.soft(body))
    return s


def kinh_lup():
    s = Svg("kinh lup", 72, 72)
    s.path(D("M", 44, 44, "L", 66, 66), "none", P.OUTLINE, 15)
    s.path(D("M", 44, 44, "L", 66, 66), "none", P.WOOD, 10)
    s.path(D("M", 40, 40, "L", 48, 48), "none", P.OUTLINE, 13)
    s.path(D("M", 40, 40, "L", 48, 48), "none", P.GOLD, 8)
    s.circle(28, 28, 24, s.soft(P.GOLD, 0.35))
    s.circle(28, 28, 17.5, s.radial([(0, "#ffffff"), (0.6, "#d6eefa"), (1, "#9fcfee")], 0.35, 0.35, 0.7))
    s.circle(28, 28, 17.5, "none", True)
    s.path(D("M", 17, 24, "Q", 19, 16, 27, 14), "none", "#ffffff", 3.5)
    return s


def sprites():
    return {s.name: s for s in (MeoCon(), Hamster(), PetCho(), PetDragon(), AcQuy3(), kinh_lup())}
