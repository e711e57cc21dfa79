"""The visiting characters: one standing picture per character code, facing left, feet on
the bottom edge. Each is built from the shared figure parts so the cast reads as one family."""
import palette as P
import props as H
from figure import Figure
from svgkit import D, Svg, blob, num, star


def frame(name, w, h, **fig):
    s = Svg(name, w, h)
    f = Figure(s, w / 2, h - 5, **fig)
    return s, f


def QuanSu():
    """The old royal advisor: long green robe, white beard, a scroll of proverbs."""
    s, f = frame("QuanSu", 150, 250, height=232, lean=-2)
    f.shadow()
    f.feet_under_robe(P.BROWN)
    f.back_arm(P.FOREST, cuff=P.GOLD)
    f.robe(P.FOREST, flare=1.2, trim=P.GOLD)
    s.path("M%s %s L%s %s" % (num(f.cx - 4), num(f.shoulder_y + 6), num(f.cx - 2), num(f.ground - 10)), "none", P.GOLD, 5)
    f.neck(P.SKIN_OLD)
    f.head(P.SKIN_OLD)
    f.hair_cap(P.HAIR_WHITE, "bald")
    f.face(P.SKIN_OLD, eyes="sleepy", brows=P.HAIR_WHITE, brow_kind="worried", mouth=None, blush=0.25)
    f.glasses()
    f.beard(P.HAIR_WHITE, "long", 0.9)
    f.moustache(P.HAIR_WHITE, "curl", 1.1)
    H.skullcap(s, f.head_x, f.head_y, f.r, P.CRIMSON)
    f.front_arm_to((f.cx - 44, f.waist_y - 4), P.FOREST, P.SKIN_OLD, cuff=P.GOLD)
    H.scroll(s, f.cx - 48, f.waist_y - 16, 22, 34, seal=P.RED)
    return s


def ThuQuy():
    """The nervous treasurer: thin, ledger under one arm, purse of coins, a drop of sweat."""
    s, f = frame("ThuQuy", 140, 240, height=226, girth=0.85)
    f.shadow()
    f.legs(P.CHARCOAL, P.BLACK, spread=9)
    f.back_arm(P.OLIVE)
    f.tunic(P.OLIVE, bottom=f.hem_y + 8, flare=1.1, bulge=2, trim=P.GOLD_DARK)
    f.belt(f.waist_y, P.BROWN)
    for i in range(3):
        s.circle(f.cx - 2, f.shoulder_y + 14 + i * 14, 2.6, P.GOLD, True, 1.2)
    f.collar(P.WHITE, 18, 8)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_BROWN, "bald")
    s.path("M%s %s q10 -10 26 -6" % (num(f.head_x - 14), num(f.head_y - f.r * 0.86)), "none", P.HAIR_BROWN, 3)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BROWN, brow_kind="worried", mouth="wobble", blush=0.2)
    f.glasses()
    s.path("M%s %s q-5 8 0 11 q5 -3 0 -11 Z" % (num(f.head_x + f.r * 0.55), num(f.head_y - f.r * 0.55)), "!#9fd8f5", True, 1.3)
    H.book(s, f.cx + 34, f.waist_y - 8, 30, 40, P.CRIMSON, angle=10)
    f.back_arm_to((f.cx + 26, f.waist_y - 4), P.OLIVE)
    f.front_arm_to((f.cx - 38, f.waist_y + 10), P.OLIVE)
    H.bag(s, f.cx - 40, f.waist_y + 30, 13, P.GOLD_DARK, P.BROWN, H.coin_mark)
    return s


def TuongQuan():
    """The loud general: red cape, steel breastplate, medals, red plume, a big moustache."""
    s, f = frame("TuongQuan", 170, 275, height=240, girth=1.2, head_r=41)
    f.shadow(50)
    f.cape(P.RED, P.CRIMSON, 1.3)
    f.legs(P.NAVY, P.BLACK, spread=13, boot_h=22)
    f.back_arm(P.STEEL, hand=P.BROWN, width=17)
    f.tunic(P.NAVY, bottom=f.hem_y + 6, flare=1.2, bulge=4, trim=P.GOLD)
    s.path(f.torso_path(f.waist_y + 10, f.shoulder_w, f.shoulder_w * 0.95, 6, 4), s.soft(P.STEEL, 0.3))
    s.path("M%s %s Q%s %s %s %s" % (num(f.cx - 20), num(f.shoulder_y + 14), num(f.cx), num(f.shoulder_y + 24),
                                    num(f.cx + 20), num(f.shoulder_y + 14)), "none", P.shade(P.STEEL, 0.25), 2)
    f.belt(f.waist_y + 8, P.BROWN)
    for i, c in enumerate((P.GOLD, P.RED, P.BLUE)):
        s.rect(f.cx - 24 + i * 9, f.shoulder_y + 26, 7, 10, c, rx=1)
        s.path(star(f.cx - 20.5 + i * 9, f.shoulder_y + 41, 5, 2.2), P.GOLD, True, 1.1)
    for sx in (f.cx - f.shoulder_w, f.cx + f.shoulder_w):
        s.ellipse(sx, f.shoulder_y + 8, 14, 9, s.soft(P.GOLD))
    f.neck()
    f.head(P.SKIN)
    f.face(P.SKIN, eyes="angry", brows=P.HAIR_BLACK, brow_kind="angry", mouth="shout", blush=0.4)
    f.moustache(P.HAIR_BLACK, "curl", 1.5)
    H.helmet(s, f.head_x, f.head_y - 2, f.r, P.STEEL, plume=P.RED, nasal=False)
    f.front_arm_to((f.cx - 44, f.shoulder_y + 2), P.STEEL, P.BROWN, width=17)
    H.sword(s, f.cx - 44, f.shoulder_y + 2, 80, -12)
    return s


def LinhGac():
    """The captain of the guard: blue tabard over mail, kettle helmet, halberd."""
    s, f = frame("LinhGac", 150, 270, height=232, girth=1.05)
    f.shadow()
    H.spear(s, f.cx - 46, 24, f.ground - 4, axe=True)
    f.legs(P.CHARCOAL, P.BROWN, boot_h=20)
    f.back_arm(P.IRON, hand=P.BROWN)
    f.tunic(P.IRON, bottom=f.hem_y + 4, flare=1.15)
    s.path(f.torso_path(f.hem_y + 8, f.shoulder_w - 8, f.shoulder_w - 4, 2, 4), s.soft(P.BLUE))
    s.path("M%s %s v%s M%s %s h%s" % (num(f.cx - 2), num(f.shoulder_y + 14), num(44), num(f.cx - 14),
                                       num(f.shoulder_y + 30), num(24)), "none", P.GOLD, 6)
    f.belt(f.waist_y + 4, P.BROWN)
    f.neck()
    f.head(P.SKIN_TAN)
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_BROWN, brow_kind="angry", mouth="flat", blush=0.15)
    f.beard(P.HAIR_BROWN, "stubble")
    H.helmet(s, f.head_x, f.head_y - 4, f.r, P.STEEL, brim=True)
    f.front_arm_to((f.cx - 46, f.waist_y - 14), P.IRON, P.BROWN)
    return s


def NongDan():
    """The farmer: straw hat, green smock, brown trousers, pitchfork and wheat."""
    s, f = frame("NongDan", 150, 255, height=226, girth=1.05)
    f.shadow()
    H.pitchfork(s, f.cx - 44, 40, f.ground - 4)
    f.legs(P.LEATHER, P.BROWN, boot_h=16)
    f.back_arm(P.GREEN)
    f.tunic(P.GREEN, bottom=f.hem_y - 2, flare=1.2, bulge=5)
    s.path("M%s %s L%s %s M%s %s L%s %s" % (num(f.cx - 16), num(f.shoulder_y), num(f.cx - 12), num(f.waist_y),
                                             num(f.cx + 16), num(f.shoulder_y), num(f.cx + 12), num(f.waist_y)), "none", P.BROWN, 5)
    f.belt(f.waist_y + 2, P.BROWN, None)
    s.rect(f.cx - 10, f.waist_y + 8, 20, 16, P.shade(P.GREEN, 0.2), rx=3)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN)
    f.hair_cap(P.HAIR_CHESTNUT, "side")
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_CHESTNUT, mouth="grin", blush=0.45)
    H.straw_hat(s, f.head_x, f.head_y - f.r * 0.55, f.r)
    s.path("M%s %s q-3 6 0 8" % (num(f.head_x + f.r * 0.2), num(f.head_y + f.r * 0.75)), "none", P.shade(P.SKIN_TAN, 0.3), 1.4)
    f.front_arm_to((f.cx - 44, f.waist_y - 10), P.GREEN, P.SKIN_TAN)
    H.wheat(s, f.cx + 34, f.waist_y + 8)
    f.arm((f.cx + f.shoulder_w - 4, f.shoulder_y + 6), (f.cx + 34, f.waist_y + 6), P.GREEN, 15, P.SKIN_TAN)
    return s


def ThuongNhan():
    """The travelling merchant: plump, striped orange coat, turban with a feather, a big pack."""
    s, f = frame("ThuongNhan", 165, 250, height=226, girth=1.35)
    f.shadow(52)
    s.rect(f.cx + 10, f.shoulder_y - 4, 46, 70, s.soft(P.LEATHER), rx=8)
    s.rect(f.cx + 14, f.shoulder_y + 16, 38, 14, P.shade(P.LEATHER, 0.2), rx=4)
    s.rect(f.cx + 4, f.shoulder_y - 14, 46, 14, s.soft("#c94f6d"), rx=6)
    f.legs(P.PURPLE, P.BROWN, spread=14)
    f.back_arm(P.ORANGE)
    f.tunic(P.ORANGE, bottom=f.hem_y + 10, flare=1.15, bulge=12, trim=P.PURPLE)
    for i in range(-2, 3):
        x = f.cx + i * 12
        s.path("M%s %s Q%s %s %s %s" % (num(x), num(f.shoulder_y + 4), num(x + i * 3), num(f.waist_y),
                                        num(x + i * 2), num(f.hem_y + 12)), "none", P.YELLOW, 4, opacity=0.8)
    f.belt(f.waist_y + 4, P.PURPLE, P.GOLD, f.shoulder_w + 12)
    f.neck()
    f.head(P.SKIN_TAN)
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_BLACK, brow_kind="raised", mouth="smirk", blush=0.35)
    f.moustache(P.HAIR_BLACK, "thin", 1.2)
    f.beard(P.HAIR_BLACK, "goatee", 0.6)
    # turban
    x, y, r = f.head_x, f.head_y, f.r
    s.path(blob(x, y - r * 0.62, r * 1.12, r * 0.62, 4, 0.08), s.soft(P.PURPLE))
    s.path("M%s %s Q%s %s %s %s" % (num(x - r), num(y - r * 0.45), num(x), num(y - r * 1.1), num(x + r), num(y - r * 0.6)),
           "none", P.shade(P.PURPLE, 0.3), 2.2)
    s.circle(x - r * 0.15, y - r * 0.62, 6, s.soft(P.RED), True, 1.5)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        x - r * 0.15, y - r * 0.7, x - r * 0.3, y - r * 1.8, x + r * 0.4, y - r * 2.1, x + r * 0.1, y - r * 1.3, x - r * 0.15, y - r * 0.7)),
        s.soft("#5fc3b0"))
    f.front_arm_to((f.cx - 50, f.waist_y - 12), P.ORANGE, P.SKIN_TAN, cuff=P.PURPLE)
    H.coin_mark(s, f.cx - 52, f.waist_y - 26, 8)
    return s


def LinhMuc():
    """The priest: black cassock, purple stole, a cross and a holy book."""
    s, f = frame("LinhMuc", 145, 245, height=228, girth=1.05)
    f.shadow()
    f.feet_under_robe(P.BLACK)
    f.back_arm(P.BLACK)
    f.robe(P.BLACK, flare=1.15, bulge=5)
    for sx in (-1, 1):
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
            f.cx + sx * 8, f.shoulder_y, f.cx + sx * 20, f.shoulder_y + 2, f.cx + sx * 18, f.ground - 40, f.cx + sx * 7, f.ground - 44)),
            s.soft(P.PURPLE))
        s.path(star(f.cx + sx * 13, f.ground - 56, 5, 2), P.GOLD, True, 1)
    for i in range(5):
        s.circle(f.cx, f.shoulder_y + 16 + i * 12, 2.4, P.IRON, False)
    s.rect(f.head_x - 10, f.neck_y - 2, 20, 7, P.WHITE, True, rx=2)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_GREY, "bald")
    figure_ear(f)
    f.face(P.SKIN, eyes="closed", brows=P.HAIR_GREY, mouth="smile", blush=0.35)
    H.skullcap(s, f.head_x, f.head_y, f.r, P.BLACK)
    f.front_arm_to((f.cx - 40, f.waist_y - 10), P.BLACK)
    H.book(s, f.cx - 42, f.waist_y - 18, 26, 34, P.CRIMSON)
    s.path("M%s %s v16 M%s %s h10" % (num(f.cx - 43), num(f.waist_y - 30), num(f.cx - 48), num(f.waist_y - 24)), "none", P.GOLD, 3)
    # cross pendant
    s.path("M%s %s Q%s %s %s %s" % (num(f.head_x - 10), num(f.neck_y), num(f.cx - 2), num(f.shoulder_y + 40),
                                    num(f.head_x + 12), num(f.neck_y)), "none", P.GOLD, 1.6)
    s.path("M%s %s v22 M%s %s h14" % (num(f.cx - 2), num(f.shoulder_y + 30), num(f.cx - 9), num(f.shoulder_y + 37)), "none", P.OUTLINE, 7)
    s.path("M%s %s v22 M%s %s h14" % (num(f.cx - 2), num(f.shoulder_y + 30), num(f.cx - 9), num(f.shoulder_y + 37)), "none", P.GOLD, 4)
    return s


def figure_ear(f, skin=P.SKIN):
    import figure
    figure.ear_over(f, skin)


def PhuThuy():
    """The court wizard: starry blue robe and hat, grey beard, a staff with a glowing orb."""
    s, f = frame("PhuThuy", 160, 290, height=224, girth=1.0)
    f.shadow()
    H.staff(s, f.cx - 46, 90, f.ground - 4, orb="#8fd8ff")
    f.feet_under_robe(P.VIOLET)
    f.back_arm(P.BLUE, cuff=P.GOLD, width=18)
    f.robe(P.BLUE, flare=1.3, trim=P.GOLD)
    for sx, sy, r in ((-14, 60, 6), (12, 100, 5), (-8, 130, 4.5), (16, 40, 4)):
        s.path(star(f.cx + sx, f.shoulder_y + sy, r, r * 0.45), P.YELLOW, True, 1)
    f.neck(P.SKIN_OLD)
    f.head(P.SKIN_OLD)
    f.face(P.SKIN_OLD, eyes="round", brows=P.HAIR_GREY, brow_kind="raised", mouth=None, blush=0.3, eye_colour="#3b5f9a")
    f.beard(P.HAIR_GREY, "long", 1.0)
    f.moustache(P.HAIR_GREY, "curl", 1.1)
    H.wizard_hat(s, f.head_x + 2, f.head_y - f.r * 0.62, f.r, P.BLUE, P.GOLD, tip=(26, -92))
    f.front_arm_to((f.cx - 46, f.waist_y - 16), P.BLUE, P.SKIN_OLD, cuff=P.GOLD, width=18)
    return s


def HiepSi():
    """The wandering knight: full armour, a travel-worn green cloak, shield and sword."""
    s, f = frame("HiepSi", 165, 265, height=238, girth=1.15)
    f.shadow(50)
    f.cape(P.FOREST, P.shade(P.FOREST, 0.15), 1.25, f.ground - 14)
    f.legs(P.STEEL, P.IRON, spread=12, boot_h=24)
    f.back_arm(P.STEEL, hand=P.IRON, width=17)
    f.tunic(P.STEEL, bottom=f.hem_y + 4, flare=1.15, bulge=5)
    s.path(f.torso_path(f.hem_y + 6, f.shoulder_w - 12, f.shoulder_w - 4, 0, 4), s.soft(P.CREAM))
    s.path("M%s %s v30 M%s %s h22" % (num(f.cx - 4), num(f.waist_y - 6), num(f.cx - 15), num(f.waist_y + 4)), "none", P.RED, 6)
    f.belt(f.waist_y - 8, P.BROWN)
    for sx in (f.cx - f.shoulder_w, f.cx + f.shoulder_w):
        s.ellipse(sx, f.shoulder_y + 8, 15, 11, s.soft(P.STEEL, 0.3))
    f.neck()
    f.head(P.SKIN)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BLOND, mouth="smile", blush=0.3, eye_colour="#2f6fa0")
    f.beard(P.HAIR_BLOND, "stubble")
    x, y, r = f.head_x, f.head_y, f.r
    H.helmet(s, x, y - 2, r, P.STEEL, plume=P.GOLD)
    for sx in (-1, 1):
        s.path("M%s %s Q%s %s %s %s L%s %s Z" % tuple(num(v) for v in (
            x + sx * r * 1.05, y - 2, x + sx * r * 1.12, y + r * 0.6, x + sx * r * 0.8, y + r * 0.85, x + sx * r * 0.78, y)),
            s.soft(P.STEEL, 0.3))
    H.shield(s, f.cx - 34, f.waist_y + 4, 50, 62, P.RED, P.STEEL, P.GOLD)
    f.front_arm_to((f.cx - 30, f.waist_y - 4), P.STEEL, P.IRON, width=17)
    H.sword(s, f.cx + 36, f.waist_y + 30, 70, 160)
    return s


def AnXin():
    """The beggar: patched rags, bare feet, a bent back and an empty bowl held out."""
    s, f = frame("AnXin", 140, 215, height=196, girth=0.95, lean=-8)
    f.shadow()
    H.staff(s, f.cx + 42, 50, f.ground - 3, P.WOOD)
    for dx in (10, -10):
        s.ellipse(f.cx + dx - 4, f.ground - 4, 11, 5, s.soft(P.SKIN_TAN))
    f.back_arm(P.TAN, P.SKIN_TAN)
    f.arm((f.cx + f.shoulder_w - 4, f.shoulder_y + 6), (f.cx + 40, f.waist_y - 6), P.TAN, 15, P.SKIN_TAN)
    bottom = f.ground - 14
    s.path("M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        f.cx - f.shoulder_w, f.shoulder_y + 6, f.cx - f.shoulder_w - 12, bottom - 6, f.cx - 18, bottom + 4,
        f.cx - 6, bottom - 4, f.cx + 8, bottom + 6, f.cx + 22, bottom - 2, f.cx + f.shoulder_w + 10, bottom + 2,
        f.cx, f.shoulder_y - 8, f.cx - f.shoulder_w, f.shoulder_y + 6)), s.soft(P.TAN))
    s.rect(f.cx - 6, f.waist_y, 16, 14, "#8aa06a", True, rx=2)
    s.rect(f.cx + 12, f.shoulder_y + 20, 12, 12, "#b07a5a", True, rx=2)
    s.path("M%s %s l4 4 m3 -4 l-4 4" % (num(f.cx - 3), num(f.waist_y + 4)), "none", P.OUTLINE, 1.3)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN)
    f.hair_cap("#8a7a6a", "spiky", 1.0)
    figure_ear(f, P.SKIN_TAN)
    f.face(P.SKIN_TAN, eyes="round", brows="#6a5a4a", brow_kind="worried", mouth="frown", blush=0.2)
    f.beard("#6a5a4a", "stubble")
    f.front_arm_to((f.cx - 46, f.waist_y - 12), P.TAN, P.SKIN_TAN)
    s.path("M%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (f.cx - 64, f.waist_y - 14, f.cx - 50, f.waist_y + 8, f.cx - 34, f.waist_y - 14)),
           s.soft(P.WOOD))
    return s


def ThoRen():
    """The blacksmith: broad, bare arms, leather apron, black beard, a big hammer."""
    s, f = frame("ThoRen", 170, 250, height=228, girth=1.4, head_r=39)
    f.shadow(54)
    f.legs(P.CHARCOAL, P.BLACK, spread=15, boot_h=18)
    f.back_arm(P.SKIN_TAN, P.SKIN_TAN, width=22, out=10)
    f.tunic("#b94a3a", bottom=f.hem_y - 4, flare=1.05, bulge=6)
    s.path(f.torso_path(f.hem_y + 14, f.shoulder_w - 10, f.shoulder_w - 4, 4, 5), s.soft(P.LEATHER))
    s.rect(f.cx - 12, f.waist_y - 6, 24, 18, P.shade(P.LEATHER, 0.2), True, rx=3)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN)
    f.hair_cap(P.HAIR_BLACK, "straight", 1.02)
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_BLACK, brow_kind="angry", mouth=None, blush=0.3)
    f.beard(P.HAIR_BLACK, "full", 0.9)
    f.moustache(P.HAIR_BLACK, "curl", 1.2)
    s.path("M%s %s h30" % (num(f.head_x - 16), num(f.head_y - f.r * 0.55)), "none", P.RED, 6)
    f.front_arm_to((f.cx - 50, f.waist_y - 8), P.SKIN_TAN, P.SKIN_TAN, width=22)
    H.hammer(s, f.cx - 50, f.waist_y - 4, -25)
    return s


def KienTrucSu():
    """The architect: beret, blue coat, rolled plans and a set square."""
    s, f = frame("KienTrucSu", 150, 245, height=228)
    f.shadow()
    f.legs(P.CHARCOAL, P.BROWN)
    f.back_arm(P.BLUE)
    f.tunic(P.BLUE, bottom=f.hem_y + 4, flare=1.2, trim=P.NAVY)
    f.collar(P.WHITE, 20, 12)
    s.path("M%s %s l-5 24 l5 6 l5 -6 Z" % (num(f.head_x + 2), num(f.neck_y + 4)), P.RED, True, 1.4)
    f.belt(f.waist_y + 2, P.BROWN)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_BROWN, "side")
    figure_ear(f)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BROWN, brow_kind="raised", mouth="smile", blush=0.3)
    f.moustache(P.HAIR_BROWN, "thin", 0.9)
    H.beret(s, f.head_x + 2, f.head_y, f.r, P.CRIMSON)
    s.path("M%s %s l18 -10" % (num(f.head_x + f.r * 0.7), num(f.head_y - f.r * 0.1)), "none", P.OUTLINE, 6)
    s.path("M%s %s l18 -10" % (num(f.head_x + f.r * 0.7), num(f.head_y - f.r * 0.1)), "none", P.YELLOW, 3)
    # rolled plans under the back arm, a set square in front
    s.open("rotate(-30 %s %s)" % (num(f.cx + 30), num(f.waist_y)))
    s.rect(f.cx + 10, f.waist_y - 8, 56, 16, s.soft("#8fc3ea"), rx=8)
    s.ellipse(f.cx + 10, f.waist_y, 5, 8, "#d9ecf8")
    s.close()
    f.back_arm_to((f.cx + 26, f.waist_y - 2), P.BLUE)
    f.front_arm_to((f.cx - 44, f.waist_y - 8), P.BLUE)
    s.poly([(f.cx - 70, f.waist_y - 36), (f.cx - 70, f.waist_y + 4), (f.cx - 34, f.waist_y + 4)], "!#f4d35e", True)
    s.poly([(f.cx - 63, f.waist_y - 18), (f.cx - 63, f.waist_y - 2), (f.cx - 48, f.waist_y - 2)], P.CREAM, True, 1.4)
    return s


def ChuQuanRuou():
    """The tavern keeper: round belly, white shirt, brown waistcoat, apron, a foaming mug."""
    s, f = frame("ChuQuanRuou", 170, 240, height=222, girth=1.5, head_r=40)
    f.shadow(56)
    f.legs(P.BROWN, P.BLACK, spread=15)
    f.back_arm("#efe4cc", width=19)
    f.tunic("#efe4cc", bottom=f.hem_y + 4, flare=1.1, bulge=10)
    s.path(f.torso_path(f.waist_y + 14, f.shoulder_w - 2, f.shoulder_w + 8, 10, 4), s.soft("#7a4a2a"))
    s.path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (f.cx - 12, f.shoulder_y, f.cx + 12, f.shoulder_y, f.cx, f.waist_y - 6)),
           "#efe4cc", True)
    s.path("M%s %s L%s %s Q%s %s %s %s L%s %s Z" % tuple(num(v) for v in (
        f.cx - 26, f.waist_y - 10, f.cx + 26, f.waist_y - 10, f.cx + 34, f.hem_y + 20, f.cx, f.hem_y + 26, f.cx - 34, f.hem_y + 20)),
        s.soft(P.CREAM))
    s.line(f.cx - 26, f.waist_y - 10, f.cx + 26, f.waist_y - 10, P.OUTLINE, 3)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_RED, "bald")
    figure_ear(f)
    f.face(P.SKIN, eyes="closed", brows=P.HAIR_RED, mouth="grin", blush=0.55)
    f.moustache(P.HAIR_RED, "curl", 1.6)
    f.front_arm_to((f.cx - 52, f.waist_y - 18), "#efe4cc", width=19)
    H.mug(s, f.cx - 56, f.waist_y - 20)
    s.path("M%s %s q-8 8 -20 8" % (num(f.cx + 10), num(f.waist_y - 10)), "none", P.shade(P.CREAM, 0.2), 1.6)
    return s


def ThuyThu():
    """The sea captain: navy coat with gold buttons, tricorn hat, grey beard, spyglass."""
    s, f = frame("ThuyThu", 155, 250, height=228, girth=1.15)
    f.shadow()
    f.legs(P.WHITE, P.BLACK, boot_h=26)
    f.back_arm(P.NAVY, cuff=P.GOLD)
    f.tunic(P.NAVY, bottom=f.hem_y + 10, flare=1.25, bulge=6, trim=P.GOLD)
    for i in range(3):
        for sx in (-9, 7):
            s.circle(f.cx + sx, f.shoulder_y + 16 + i * 14, 2.8, P.GOLD, True, 1.1)
    f.belt(f.waist_y + 6, P.BLACK, P.GOLD)
    f.collar(P.WHITE, 16, 10)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN)
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_GREY, brow_kind="raised", mouth="smile", blush=0.4)
    f.beard(P.HAIR_GREY, "full", 0.6)
    f.moustache(P.HAIR_GREY, "curl", 1.2)
    H.tricorn(s, f.head_x, f.head_y - f.r * 0.62, f.r)
    f.front_arm_to((f.cx - 42, f.waist_y - 14), P.NAVY, P.SKIN_TAN, cuff=P.GOLD)
    H.spyglass(s, f.cx - 40, f.waist_y - 12, -20)
    return s


def NhaTienTri():
    """The seer: purple shawl and headscarf hung with coins, gold hoops, a crystal ball."""
    s, f = frame("NhaTienTri", 150, 245, height=226, girth=1.05)
    f.shadow()
    f.hair_back(P.HAIR_BLACK, 0.8)
    f.feet_under_robe(P.VIOLET)
    f.dress(P.VIOLET, 56, bodice=P.PURPLE, trim=P.GOLD, frill=P.PINK)
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        f.cx - f.shoulder_w - 4, f.shoulder_y + 4, f.cx, f.waist_y + 30, f.cx + f.shoulder_w + 4, f.shoulder_y + 4,
        f.cx, f.shoulder_y - 2, f.cx - f.shoulder_w - 4, f.shoulder_y + 4)), s.soft(P.ROSE))
    for i in range(6):
        s.path("M%s %s l-2 8 l4 0 Z" % (num(f.cx - 24 + i * 9), num(f.shoulder_y + 10 + abs(i - 2.5) * -3 + 10)), P.GOLD, True, 0.9)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN, ear=False)
    f.face(P.SKIN_TAN, eyes="sleepy", brows=P.HAIR_BLACK, brow_kind="raised", mouth="smirk", blush=0.3, eye_colour="#6a3a9a", lashes=True)
    H.headscarf(s, f.head_x, f.head_y, f.r, P.PURPLE, P.GOLD)
    s.circle(f.head_x + f.r * 0.72, f.head_y + f.r * 0.55, 6, "none", P.GOLD, 2.6)
    f.back_arm_to((f.cx - 20, f.waist_y + 2), P.ROSE, P.SKIN_TAN)
    f.front_arm_to((f.cx - 48, f.waist_y + 2), P.ROSE, P.SKIN_TAN)
    H.crystal_ball(s, f.cx - 36, f.waist_y - 14, 16)
    return s


def HeHoang():
    """The jester: red and yellow motley, three-pointed belled hat, a marotte on a stick."""
    s, f = frame("HeHoang", 165, 245, height=214, girth=0.95)
    f.shadow()
    cx, g = f.cx, f.ground
    f.tube([(cx + 9, f.hip_y), (cx + 11, g - 10)], 14, P.RED)
    f.tube([(cx - 9, f.hip_y), (cx - 11, g - 10)], 14, P.YELLOW)
    for dx in (11, -11):
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            cx + dx + 8, g - 12, cx + dx - 10, g - 16, cx + dx - 22, g - 14, cx + dx - 8, g, cx + dx + 8, g)), s.soft(P.GREEN))
        s.circle(cx + dx - 22, g - 15, 3.5, P.GOLD, True, 1.2)
    f.back_arm(P.YELLOW)
    s.path(f.torso_path(f.hem_y, f.shoulder_w, f.shoulder_w + 6, 4), s.soft(P.RED))
    s.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        cx, f.shoulder_y, cx + f.shoulder_w - 10, f.shoulder_y, cx + f.shoulder_w + 6, f.hem_y, cx + 10, f.hem_y + 6, cx, f.hem_y + 5)),
        s.soft(P.YELLOW))
    for i in range(5):
        x = cx - f.shoulder_w - 2 + i * (f.shoulder_w * 2 + 4) / 4
        s.path("M%s %s l8 12 l8 -12" % (num(x - 8), num(f.hem_y - 2)), P.GREEN if i % 2 else P.PURPLE, True, 1.6)
    s.path(blob(f.head_x + 2, f.neck_y + 4, 26, 8, 6, 0.3), s.soft(P.WHITE))
    f.neck()
    f.head(P.SKIN_PALE, ear=False)
    f.face(P.SKIN_PALE, eyes="round", brows=P.HAIR_BLACK, brow_kind="raised", mouth="grin", blush=0.7, eye_colour="#3a7a3a")
    s.path(star(f.face_x + f.r * 0.45, f.head_y - f.r * 0.05, 5, 2), P.RED, False)
    H.jester_hat(s, f.head_x, f.head_y - f.r * 0.45, f.r)
    # marotte: a little jester head on a stick
    mx, my = cx - 52, f.waist_y - 40
    s.path("M%s %s L%s %s" % (num(mx), num(my), num(mx + 6), num(f.waist_y + 30)), "none", P.OUTLINE, 7)
    s.path("M%s %s L%s %s" % (num(mx), num(my), num(mx + 6), num(f.waist_y + 30)), "none", P.GOLD, 3.5)
    s.circle(mx, my, 11, s.soft(P.SKIN_PALE))
    s.path("M%s %s q-10 -14 -16 -4 M%s %s q10 -14 16 -4" % (num(mx - 4), num(my - 8), num(mx + 4), num(my - 8)), "none", P.PURPLE, 4)
    s.path("M%s %s q4 4 8 0" % (num(mx - 5), num(my + 3)), "none", P.OUTLINE, 1.6)
    s.circle(mx - 4, my - 2, 1.6, P.OUTLINE, False)
    s.circle(mx + 3, my - 2, 1.6, P.OUTLINE, False)
    f.front_arm_to((mx + 4, f.waist_y - 6), P.YELLOW, P.SKIN_PALE)
    return s


def SuGia():
    """The envoy from the neighbouring kingdom: tall black hat, long plum coat, a sash,
    a sealed letter, a thin proud moustache."""
    s, f = frame("SuGia", 150, 275, height=236, girth=0.95)
    f.shadow()
    f.legs(P.BLACK, P.BLACK, boot_h=22)
    f.back_arm("#6a2a4a", cuff=P.GOLD)
    f.tunic("#6a2a4a", bottom=f.hem_y + 22, flare=1.2, bulge=3, trim=P.GOLD)
    s.path("M%s %s L%s %s" % (num(f.cx - f.shoulder_w + 4), num(f.shoulder_y + 6), num(f.cx + f.shoulder_w - 2), num(f.waist_y + 10)),
           "none", P.OUTLINE, 14)
    s.path("M%s %s L%s %s" % (num(f.cx - f.shoulder_w + 4), num(f.shoulder_y + 6), num(f.cx + f.shoulder_w - 2), num(f.waist_y + 10)),
           "none", "#3fa07a", 10)
    s.path(star(f.cx + 6, f.shoulder_y + 34, 8, 3.5, 8), P.GOLD, True, 1.2)
    f.collar(P.WHITE, 14, 14)
    f.neck(P.SKIN_PALE)
    f.head(P.SKIN_PALE)
    f.hair_cap(P.HAIR_BLACK, "straight")
    figure_ear(f, P.SKIN_PALE)
    f.face(P.SKIN_PALE, eyes="sleepy", brows=P.HAIR_BLACK, brow_kind="raised", mouth="flat", blush=0.15, eye_colour="#4a6a4a")
    f.moustache(P.HAIR_BLACK, "thin", 1.3)
    x, y, r = f.head_x, f.head_y, f.r
    s.rect(x - r * 0.72, y - r * 2.05, r * 1.44, r * 1.4, s.soft(P.BLACK), rx=4)
    s.rect(x - r * 0.72, y - r * 0.95, r * 1.44, r * 0.22, "#3fa07a", False)
    s.ellipse(x, y - r * 0.66, r * 1.2, r * 0.2, s.soft(P.BLACK))
    s.path("M%s %s q-20 -30 6 -40 q-2 20 -6 40" % (num(x + r * 0.5), num(y - r * 0.95)), P.WHITE, True, 1.6)
    f.front_arm_to((f.cx - 44, f.waist_y - 10), "#6a2a4a", P.SKIN_PALE, cuff=P.GOLD)
    s.rect(f.cx - 64, f.waist_y - 30, 34, 24, s.soft(P.CREAM), rx=2)
    s.path("M%s %s l17 12 l17 -12" % (num(f.cx - 64), num(f.waist_y - 30)), "none", P.shade(P.CREAM, 0.3), 1.5)
    s.circle(f.cx - 47, f.waist_y - 17, 5.5, s.soft(P.RED))
    return s


def BaGia():
    """The old herbalist: bent over a stick, brown shawl, grey bun, a basket of herbs."""
    s, f = frame("BaGia", 145, 215, height=196, girth=1.05, lean=-8)
    f.shadow()
    H.staff(s, f.cx - 48, 78, f.ground - 3, P.WOOD, crook=True)
    f.feet_under_robe(P.BROWN)
    f.back_arm(P.BROWN, P.SKIN_OLD)
    f.robe("#7d8b4a", flare=1.2, bulge=6)
    s.path("M%s %s L%s %s L%s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        f.cx - 16, f.waist_y - 6, f.cx + 18, f.waist_y - 6, f.cx + 24, f.ground - 20, f.cx, f.ground - 16, f.cx - 22, f.ground - 20)),
        s.soft(P.CREAM))
    s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
        f.cx - f.shoulder_w - 6, f.shoulder_y + 8, f.cx - 4, f.waist_y + 14, f.cx + f.shoulder_w + 6, f.shoulder_y + 8,
        f.cx, f.shoulder_y - 4, f.cx - f.shoulder_w - 6, f.shoulder_y + 8)), s.soft(P.LEATHER))
    f.neck(P.SKIN_OLD)
    x, y, r = f.head_x, f.head_y, f.r
    s.circle(x + r * 0.55, y - r * 0.85, r * 0.4, s.soft(P.HAIR_GREY))
    f.head(P.SKIN_OLD)
    f.hair_cap(P.HAIR_GREY, "straight", 1.0)
    figure_ear(f, P.SKIN_OLD)
    f.face(P.SKIN_OLD, eyes="closed", brows=P.HAIR_GREY, mouth="smile", blush=0.45, nose=1.4)
    s.path("M%s %s q-4 3 -8 1 M%s %s q4 3 8 1" % (num(f.face_x - r * 0.45), num(y + r * 0.2), num(f.face_x + r * 0.4), num(y + r * 0.2)),
           "none", P.shade(P.SKIN_OLD, 0.3), 1.3)
    f.front_arm_to((f.cx - 46, f.waist_y - 22), P.BROWN, P.SKIN_OLD)
    H.basket(s, f.cx + 36, f.waist_y + 20)
    f.arm((f.cx + f.shoulder_w - 4, f.shoulder_y + 6), (f.cx + 28, f.waist_y + 6), P.BROWN, 15, P.SKIN_OLD)
    return s


def ThayGiao():
    """The scholar: black gown, square cap with a tassel, spectacles, a stack of books."""
    s, f = frame("ThayGiao", 145, 255, height=228, girth=1.0)
    f.shadow()
    f.feet_under_robe(P.BROWN)
    f.back_arm(P.BLACK, cuff=P.WHITE)
    f.robe(P.BLACK, flare=1.2, bulge=4)
    s.path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
        f.cx - 14, f.shoulder_y, f.cx + 14, f.shoulder_y, f.cx, f.waist_y + 10)), s.soft(P.RED))
    f.collar(P.WHITE, 16, 8)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_GREY, "side")
    figure_ear(f)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_GREY, brow_kind="raised", mouth="smile", blush=0.25)
    f.glasses()
    f.moustache(P.HAIR_GREY, "thin", 1.0)
    H.mortarboard(s, f.head_x, f.head_y, f.r)
    H.book(s, f.cx - 42, f.waist_y - 4, 34, 14, P.BLUE)
    H.book(s, f.cx - 42, f.waist_y - 18, 30, 14, P.GREEN)
    H.book(s, f.cx - 40, f.waist_y - 31, 32, 12, P.RED)
    f.front_arm_to((f.cx - 30, f.waist_y + 6), P.BLACK, cuff=P.WHITE)
    return s


def HoangHau():
    """The queen: long red and purple gown with ermine, a golden crown, a fan."""
    s, f = frame("HoangHau", 150, 270, height=236, girth=1.0)
    f.shadow(50)
    f.hair_back(P.HAIR_BROWN, 1.0)
    f.cape(P.PURPLE, P.VIOLET, 1.2)
    f.dress(P.CRIMSON, 62, bodice=P.RED, trim=P.GOLD, frill=P.GOLD)
    s.path("M%s %s Q%s %s %s %s" % (num(f.cx - f.shoulder_w - 6), num(f.shoulder_y + 4), num(f.cx), num(f.shoulder_y + 18),
                                    num(f.cx + f.shoulder_w + 6), num(f.shoulder_y + 4)), "none", P.OUTLINE, 16)
    s.path("M%s %s Q%s %s %s %s" % (num(f.cx - f.shoulder_w - 6), num(f.shoulder_y + 4), num(f.cx), num(f.shoulder_y + 18),
                                    num(f.cx + f.shoulder_w + 6), num(f.shoulder_y + 4)), "none", P.WHITE, 12)
    for i in range(5):
        s.path("M%s %s v4" % (num(f.cx - 24 + i * 12), num(f.shoulder_y + 6 + (4 if 0 < i < 4 else 0))), "none", P.BLACK, 2.5)
    s.path("M%s %s q4 14 0 18" % (num(f.head_x - 8), num(f.neck_y + 8)), "none", P.GOLD, 1.8)
    s.circle(f.head_x - 8, f.neck_y + 26, 4, P.RED, True, 1.2)
    f.neck()
    f.head(P.SKIN, ear=False)
    f.hair_cap(P.HAIR_BROWN, "side", 1.1)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BROWN, mouth="smile", blush=0.35, eye_colour="#5a3a2a", lashes=True)
    H.crown(s, f.head_x + 2, f.head_y - f.r * 0.8, 38, 28)
    f.back_arm_to((f.cx - 6, f.waist_y + 4), P.RED, cuff=P.GOLD)
    f.front_arm_to((f.cx - 46, f.waist_y - 14), P.RED, cuff=P.GOLD)
    fx, fy = f.cx - 52, f.waist_y - 20
    s.path("M%s %s L%s %s A22 22 0 0 1 %s %s Z" % tuple(num(v) for v in (fx + 4, fy + 8, fx - 14, fy - 10, fx + 16, fy - 18)),
           s.soft(P.PINK))
    for a in range(3):
        s.line(fx + 4, fy + 8, fx - 8 + a * 9, fy - 14 + a * -1, P.ROSE, 1.3)
    return s


def CongChua():
    """The princess: pink gown, golden hair, a little tiara, a happy smile."""
    s, f = frame("CongChua", 145, 240, height=214, girth=0.9, head_r=41)
    f.shadow()
    f.hair_back(P.HAIR_BLOND, 1.1)
    f.dress(P.PINK, 54, bodice=P.ROSE, trim=P.WHITE, frill=P.WHITE)
    f.back_arm(P.PINK, out=2)
    for sx in (-1, 1):
        s.ellipse(f.cx + sx * f.shoulder_w, f.shoulder_y + 8, 11, 10, s.soft(P.PINK))
    f.neck()
    f.head(P.SKIN, ear=False)
    f.hair_cap(P.HAIR_BLOND, "side", 1.12)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BLOND, mouth="grin", blush=0.55, eye_colour="#3a7ac0", lashes=True)
    H.tiara(s, f.head_x + 2, f.head_y - f.r * 0.78)
    f.front_arm_to((f.cx - 30, f.waist_y + 4), P.PINK)
    s.path(blob(f.cx - 34, f.waist_y + 2, 8, 8, 5, 0.3), "!#ffe36a")
    return s


def LapTrinhVien():
    """The programmer: a hoodie and jeans from another world, headphones, a glowing laptop."""
    s, f = frame("LapTrinhVien", 150, 240, height=222, girth=1.05)
    f.shadow()
    f.legs("#4a6fa5", "#f4f4f4", boot_h=12)
    f.back_arm(P.TEAL, width=17)
    f.tunic(P.TEAL, bottom=f.hem_y - 6, flare=1.05, bulge=6)
    s.rect(f.cx - 14, f.waist_y - 4, 28, 14, P.shade(P.TEAL, 0.2), True, rx=4)
    s.path("M%s %s Q%s %s %s %s" % (num(f.cx - 16), num(f.shoulder_y + 2), num(f.cx), num(f.shoulder_y + 14),
                                    num(f.cx + 16), num(f.shoulder_y + 2)), "none", P.shade(P.TEAL, 0.3), 5)
    s.path("M%s %s v20 M%s %s v18" % (num(f.cx - 6), num(f.shoulder_y + 8), num(f.cx + 6), num(f.shoulder_y + 8)), "none", P.WHITE, 2.2)
    f.neck()
    f.head(P.SKIN, ear=False)
    f.hair_cap(P.HAIR_BLACK, "spiky", 1.05)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BLACK, mouth="smile", blush=0.3)
    f.glasses(P.OUTLINE)
    x, y, r = f.head_x, f.head_y, f.r
    s.path("M%s %s Q%s %s %s %s" % (num(x - r * 0.6), num(y + r * 1.05), num(x), num(y + r * 1.5), num(x + r * 0.8), num(y + r * 0.95)),
           "none", P.OUTLINE, 7)
    s.path("M%s %s Q%s %s %s %s" % (num(x - r * 0.6), num(y + r * 1.05), num(x), num(y + r * 1.5), num(x + r * 0.8), num(y + r * 0.95)),
           "none", P.CHARCOAL, 4)
    s.ellipse(x + r * 0.85, y + r * 0.95, 8, 10, s.soft(P.RED))
    s.ellipse(x - r * 0.62, y + r * 1.05, 7, 9, s.soft(P.RED))
    f.back_arm_to((f.cx - 14, f.waist_y - 2), P.TEAL, width=17)
    f.front_arm_to((f.cx - 44, f.waist_y - 2), P.TEAL, width=17)
    H.laptop(s, f.cx - 38, f.waist_y + 6, 54)
    return s


def ThienSuOngNoi():
    """The old angel: white robe, feathered wings, golden halo, long white beard."""
    s, f = frame("ThienSuOngNoi", 190, 270, height=226, girth=1.0)
    f.shadow()
    x0, y0 = f.cx + 6, f.shoulder_y + 8
    for sx in (1, -1):
        wing_c = "#fdfbf4" if sx > 0 else "#ece6d6"
        # three rows of rounded feathers, longest at the back
        for row, (length, drop) in enumerate(((98, 64), (78, 44), (54, 26))):
            d = D("M", x0, y0 - 6, "Q", x0 + sx * length * 0.4, y0 - 62 + row * 8, x0 + sx * length, y0 - 48 + row * 10)
            n = 4
            for i in range(n):
                t0, t1 = i / n, (i + 1) / n
                ax, ay = x0 + sx * length * (1 - t0 * 0.85), y0 - 48 + row * 10 + drop * t0 + 18 * t0
                bx, by = x0 + sx * length * (1 - t1 * 0.85), y0 - 48 + row * 10 + drop * t1 + 18 * t1
                d += " " + D("Q", (ax + bx) / 2 + sx * 10, (ay + by) / 2 + 12, bx, by)
            d += " " + D("L", x0, y0 + 14, "Z")
            s.path(d, s.soft(P.mix(wing_c, "#e8dcc0", row * 0.18)))
    f.feet_under_robe("#e8d9a8")
    f.back_arm(P.WHITE, P.SKIN_OLD, width=18)
    f.robe(P.WHITE, flare=1.25, trim=P.GOLD)
    s.path("M%s %s L%s %s" % (num(f.cx - 2), num(f.shoulder_y + 6), num(f.cx), num(f.ground - 10)), "none", "#f3d77a", 4)
    f.belt(f.waist_y, "#f3d77a", None)
    f.neck(P.SKIN_OLD)
    f.head(P.SKIN_OLD)
    f.hair_cap(P.HAIR_WHITE, "bald")
    figure_ear(f, P.SKIN_OLD)
    f.face(P.SKIN_OLD, eyes="closed", brows=P.HAIR_WHITE, mouth=None, blush=0.45)
    f.beard(P.HAIR_WHITE, "long", 1.1)
    f.moustache(P.HAIR_WHITE, "curl", 1.2)
    H.halo(s, f.head_x, f.head_y - f.r * 1.28, 26, 7)
    f.front_arm_to((f.cx - 46, f.waist_y - 20), P.WHITE, P.SKIN_OLD, width=18)
    s.path(star(f.cx - 50, f.waist_y - 38, 9, 3.5, 4, -90), "!#ffe88a", True, 1.2)
    return s


def dragon(name, body, belly, wing, good):
    """A dragon sitting up on its hind legs, facing left; big but inside its frame."""
    w, h = 240, 285
    s = Svg(name, w, h)
    g = h - 5
    cx = 122
    s.ellipse(cx + 10, g - 1, 86, 8, "#000000", False, opacity=0.18)
    # bat wings behind everything: the far one first, a little darker
    for k, (sx, sy, reach) in enumerate(((cx + 4, g - 168, 0.75), (cx + 40, g - 160, 1.0))):
        wx, wy = sx + 46 * reach, sy - 78 * reach
        tips = [(sx + 104 * reach, sy - 92 * reach), (sx + 112 * reach, sy - 36 * reach), (sx + 84 * reach, sy + 8 * reach)]
        base = (sx + 8, sy + 36)
        d = D("M", sx, sy, "L", wx, wy, "L", tips[0][0], tips[0][1])
        prev = tips[0]
        for t in tips[1:] + [base]:
            mx, my = (prev[0] + t[0]) / 2, (prev[1] + t[1]) / 2
            d += " " + D("Q", mx - 16 * reach, my - 2, t[0], t[1])
            prev = t
        d += " Z"
        membrane = wing if k == 1 else P.shade(wing, 0.18)
        s.path(d, s.soft(membrane))
        bone = P.shade(body, 0.1)
        for t in tips:
            s.path(D("M", wx, wy, "L", t[0], t[1]), "none", P.OUTLINE, 5)
            s.path(D("M", wx, wy, "L", t[0], t[1]), "none", bone, 2.4)
        s.path(D("M", sx, sy, "L", wx, wy), "none", P.OUTLINE, 9)
        s.path(D("M", sx, sy, "L", wx, wy), "none", bone, 5.5)
        s.path(D("M", wx - 2, wy - 2, "l", -6, -10, "l", 10, 6), P.light(body, 0.3), True, 1.4)
    # tail curling out to the right
    tail = D("M", cx + 40, g - 40, "Q", cx + 110, g - 10, cx + 108, g - 60, "Q", cx + 106, g - 84, cx + 90, g - 92)
    s.path(tail, "none", P.OUTLINE, 26)
    s.path(tail, "none", body, 21)
    tip = D("M", cx + 90, g - 92, "L", cx + 76, g - 112, "L", cx + 106, g - 104, "L", cx + 100, g - 84, "Z")
    s.path(tip, s.soft(P.shade(body, 0.1) if good else wing))
    if not good:
        for i in range(5):
            t = i / 4
            x = cx + 30 + 70 * t
            y = g - 150 + 60 * t
            s.path(D("M", x - 8, y + 6, "L", x + 8, y - 16, "L", x + 12, y + 8, "Z"), s.soft("#2a1a2a"))
    # body and belly
    s.path(blob(cx + 12, g - 92, 66, 86, 0, 0), s.soft(body))
    s.path(blob(cx - 6, g - 86, 40, 66, 0, 0), s.soft(belly))
    for i in range(6):
        y = g - 140 + i * 18
        s.path(D("M", cx - 38 + abs(i - 2.5) * 2, y, "Q", cx - 6, y + 7, cx + 28 - abs(i - 2.5) * 2, y), "none", P.shade(belly, 0.3), 1.8)
    # hind legs and clawed feet
    for lx in (cx - 34, cx + 44):
        s.ellipse(lx + 8, g - 36, 30, 34, s.soft(body))
        s.path(D("M", lx + 24, g - 14, "Q", lx - 8, g - 22, lx - 24, g - 8, "Q", lx - 30, g, lx - 18, g, "L", lx + 26, g, "Z"), s.soft(body))
        for c in range(3):
            s.path(D("M", lx - 22 + c * 9, g - 2, "l", -7, 1, "l", 5, -7), "#fbf3dc", True, 1.5)
    # neck and head
    hx, hy = cx - 36, g - 196
    s.path(D("M", cx - 40, g - 150, "Q", cx - 44, g - 180, hx + 6, hy + 20, "L", hx + 50, hy + 18, "Q", cx + 24, g - 170, cx + 20, g - 140, "Z"),
           s.soft(body))
    # horns
    hc = "#f4ead2" if good else "#2a1a22"
    for dx, tall in ((16, 1.0), (34, 0.8)):
        s.path(D("M", hx + dx - 8, hy - 28, "Q", hx + dx + 6, hy - 62 * tall, hx + dx + 22, hy - 74 * tall, "Q", hx + dx + 10, hy - 50 * tall, hx + dx + 10, hy - 26, "Z"),
               s.soft(hc))
    s.path(blob(hx + 10, hy - 4, 42, 36, 0, 0), s.soft(body))
    # frill / ear
    s.path(D("M", hx + 40, hy - 16, "L", hx + 70, hy - 30, "L", hx + 56, hy - 6, "L", hx + 72, hy + 4, "L", hx + 44, hy + 10, "Z"), s.soft(wing))
    # snout
    s.path(D("M", hx - 6, hy - 14, "Q", hx - 56, hy - 18, hx - 62, hy + 8, "Q", hx - 62, hy + 34, hx - 24, hy + 34, "Q", hx + 10, hy + 34, hx + 20, hy + 20, "Z"),
           s.soft(body))
    s.path(D("M", hx - 58, hy + 14, "Q", hx - 30, hy + 22, hx + 8, hy + 16), "none", P.OUTLINE, 2.4)
    s.ellipse(hx - 50, hy - 2, 4, 3, P.OUTLINE, False)
    s.ellipse(hx - 36, hy - 6, 4, 3, P.OUTLINE, False)
    s.ellipse(hx - 22, hy + 28, 12, 6, P.shade(body, 0.15), False)
    if good:
        s.path(D("M", hx - 44, hy + 16, "Q", hx - 28, hy + 30, hx - 8, hy + 17), "none", P.OUTLINE, 2.4)
        s.ellipse(hx + 16, hy + 12, 9, 5, P.ROSE, False, opacity=0.5)
        for ex in (hx - 6, hx + 20):
            s.ellipse(ex, hy - 16, 11, 13, "#ffffff", True, 1.6)
            s.ellipse(ex - 3, hy - 14, 7.5, 9.5, "#3a2a2a", False)
            s.circle(ex - 6, hy - 19, 3, "!#ffffff", False)
        s.path(D("M", hx - 18, hy - 34, "q", 10, -6, 18, 0), "none", P.shade(body, 0.4), 2.4)
    else:
        s.path(D("M", hx - 56, hy + 14, "L", hx - 50, hy + 24, "L", hx - 46, hy + 15, "L", hx - 38, hy + 26, "L", hx - 32, hy + 16), "#fffbe8", True, 1.4)
        for ex, big in ((hx - 6, 0.85), (hx + 18, 1.0)):
            s.path(D("M", ex - 11 * big, hy - 20, "Q", ex, hy - 28, ex + 11 * big, hy - 16, "Q", ex, hy - 8, ex - 11 * big, hy - 20, "Z"), "!#ffd23a", True, 1.6)
            s.ellipse(ex, hy - 17, 2.2, 5.5, "#1c1418", False)
        s.path(D("M", hx - 20, hy - 32, "L", hx + 2, hy - 24, "M", hx + 8, hy - 26, "L", hx + 30, hy - 32), "none", P.OUTLINE, 3.4)
        for sx, sy, r in ((hx - 62, hy - 14, 5), (hx - 70, hy - 26, 7), (hx - 66, hy - 42, 8.5)):
            s.circle(sx, sy, r, "#b8b4c0", True, 1.5, opacity=0.8)
    # little arms in front of the belly
    for ax, ay in ((cx - 46, g - 120), (cx - 20, g - 116)):
        s.path(D("M", ax + 18, ay - 18, "Q", ax - 6, ay - 6, ax - 10, ay + 12), "none", P.OUTLINE, 16)
        s.path(D("M", ax + 18, ay - 18, "Q", ax - 6, ay - 6, ax - 10, ay + 12), "none", body, 11.5)
        for c in range(3):
            s.path(D("M", ax - 16 + c * 5, ay + 14, "l", -3, 6), "none", P.OUTLINE, 2.2)
    return s


def RongHien():
    """The good dragon: green and cream, round eyes, a shy smile, small soft wings."""
    return dragon("RongHien", "#5cb88a", "#f7e6ad", "#a6dcae", True)


def RongAc():
    """The evil dragon: crimson scales, black wings and spikes, yellow slit eyes, fangs, smoke."""
    return dragon("RongAc", "#9a2a36", "#e0a96a", "#3a2838", False)


def VuaChuot():
    """The rat king: a big grey rat in a red cape with a tiny crown and a bone sceptre."""
    s, f = frame("VuaChuot", 175, 240, height=214, girth=1.15, head_r=38)
    fur, pink = "#9a96a0", "#f2a5b5"
    f.shadow()
    tail = D("M", f.cx + 20, f.ground - 40, "Q", f.cx + 90, f.ground - 20, f.cx + 74, f.ground - 80, "Q", f.cx + 64, f.ground - 120, f.cx + 84, f.ground - 140)
    s.path(tail, "none", P.OUTLINE, 10)
    s.path(tail, "none", pink, 6)
    f.cape(P.RED, P.CRIMSON, 1.25, f.ground - 12)
    for dx in (12, -12):
        s.path(D("M", f.cx + dx + 8, f.ground - 16, "Q", f.cx + dx - 20, f.ground - 14, f.cx + dx - 22, f.ground - 3, "L", f.cx + dx + 10, f.ground - 1, "Z"), s.soft(pink))
    f.tube([(f.cx - 10, f.hip_y), (f.cx - 12, f.ground - 12)], 18, fur)
    f.tube([(f.cx + 10, f.hip_y), (f.cx + 12, f.ground - 12)], 18, fur)
    f.back_arm(fur, pink)
    f.tunic(fur, bottom=f.hem_y + 6, flare=1.2, bulge=12)
    s.path(blob(f.cx - 4, f.waist_y - 6, 24, 34, 0, 0), s.soft("#d8d2d8"))
    s.path(D("M", f.cx - f.shoulder_w - 8, f.shoulder_y + 6, "Q", f.cx, f.shoulder_y + 20, f.cx + f.shoulder_w + 8, f.shoulder_y + 6), "none", P.OUTLINE, 14)
    s.path(D("M", f.cx - f.shoulder_w - 8, f.shoulder_y + 6, "Q", f.cx, f.shoulder_y + 20, f.cx + f.shoulder_w + 8, f.shoulder_y + 6), "none", P.WHITE, 10)
    x, y, r = f.head_x, f.head_y, f.r
    for ex in (x - r * 0.35, x + r * 0.75):
        s.circle(ex, y - r * 0.8, r * 0.48, s.soft(fur))
        s.circle(ex, y - r * 0.8, r * 0.3, pink, False)
    s.path(D("M", x + r, y, "C", x + r, y - r * 0.9, x + r * 0.1, y - r, x - r * 0.3, y - r * 0.7,
             "Q", x - r * 1.3, y - r * 0.1, x - r * 1.75, y + r * 0.32, "Q", x - r * 1.3, y + r * 0.75, x - r * 0.2, y + r * 0.85,
             "C", x + r * 0.5, y + r * 0.9, x + r, y + r * 0.5, x + r, y, "Z"), s.soft(fur))
    s.circle(x - r * 1.72, y + r * 0.3, 6, "!" + P.shade(pink, 0.15), True, 1.5)
    for dy in (-5, 2, 9):
        s.path(D("M", x - r * 1.35, y + r * 0.35, "l", -24, dy), "none", P.OUTLINE, 1.3)
    s.path(D("M", x - r * 1.35, y + r * 0.52, "q", 8, 8, 16, 0), "none", P.OUTLINE, 2)
    s.rect(x - r * 1.28, y + r * 0.56, 5, 6, "#ffffff", True, width=1.2)
    s.rect(x - r * 1.15, y + r * 0.56, 5, 6, "#ffffff", True, width=1.2)
    for ex in (x - r * 0.65, x - r * 0.15):
        s.ellipse(ex, y - r * 0.05, 6, 7.5, "#1c1418", False)
        s.circle(ex - 2, y - r * 0.12, 2, "!#ffffff", False)
    s.path(D("M", x - r * 0.85, y - r * 0.35, "l", 14, 5, "M", x - r * 0.3, y - r * 0.3, "l", 12, -4), "none", P.OUTLINE, 2.4)
    H.crown(s, x + r * 0.2, y - r * 0.82, 26, 18, tilt=12)
    f.front_arm_to((f.cx - 44, f.waist_y - 8), fur, pink)
    s.path(D("M", f.cx - 44, f.waist_y - 40, "L", f.cx - 40, f.waist_y + 30), "none", P.OUTLINE, 8)
    s.path(D("M", f.cx - 44, f.waist_y - 40, "L", f.cx - 40, f.waist_y + 30), "none", "#f3ecd8", 4.5)
    for bx in (-6, 6):
        s.circle(f.cx - 44 + bx, f.waist_y - 44, 6, "#f3ecd8")
    return s


def ThoSanKhoBau():
    """The treasure hunter: fedora, leather jacket, satchel, a shovel and the map."""
    s, f = frame("ThoSanKhoBau", 155, 245, height=226)
    f.shadow()
    s.path(D("M", f.cx + 44, 60, "L", f.cx + 24, f.ground - 30), "none", P.OUTLINE, 8)
    s.path(D("M", f.cx + 44, 60, "L", f.cx + 24, f.ground - 30), "none", P.WOOD, 4.5)
    s.path(D("M", f.cx + 34, 58, "L", f.cx + 56, 60, "L", f.cx + 52, 34, "Q", f.cx + 46, 24, f.cx + 38, 34, "Z"), s.soft(P.IRON))
    f.legs(P.TAN, P.BROWN, boot_h=26)
    f.back_arm(P.LEATHER)
    f.tunic("#e8dcb8", bottom=f.hem_y + 4, flare=1.1)
    s.path(f.torso_path(f.hem_y + 2, f.shoulder_w, f.shoulder_w + 4, 4, 4), s.soft(P.LEATHER))
    s.path(D("M", f.cx - 8, f.shoulder_y + 2, "L", f.cx - 4, f.hem_y, "L", f.cx + 8, f.hem_y, "L", f.cx + 10, f.shoulder_y + 2, "Z"), s.soft("#e8dcb8"))
    s.path(D("M", f.cx - f.shoulder_w + 6, f.shoulder_y + 4, "L", f.cx + f.shoulder_w - 2, f.waist_y + 14), "none", P.OUTLINE, 8)
    s.path(D("M", f.cx - f.shoulder_w + 6, f.shoulder_y + 4, "L", f.cx + f.shoulder_w - 2, f.waist_y + 14), "none", P.BROWN, 4.5)
    s.rect(f.cx + 18, f.waist_y + 6, 26, 22, s.soft(P.BROWN), rx=4)
    f.collar(P.RED, 18, 10)
    f.neck(P.SKIN_TAN)
    f.head(P.SKIN_TAN)
    f.hair_cap(P.HAIR_BROWN, "side")
    figure_ear(f, P.SKIN_TAN)
    f.face(P.SKIN_TAN, eyes="round", brows=P.HAIR_BROWN, brow_kind="raised", mouth="smirk", blush=0.3)
    f.beard(P.HAIR_BROWN, "stubble")
    H.fedora(s, f.head_x + 2, f.head_y, f.r)
    f.front_arm_to((f.cx - 40, f.waist_y - 14), P.LEATHER, P.SKIN_TAN)
    H.map_scroll(s, f.cx - 48, f.waist_y - 24, 44, 32)
    return s


def NuHoangTuyet():
    """The snow queen: ice-blue gown, white hair, an icicle crown, a snowflake sceptre."""
    s, f = frame("NuHoangTuyet", 155, 285, height=240, girth=0.95)
    f.shadow(50)
    f.hair_back(P.HAIR_WHITE, 1.3)
    f.cape("#a8d8f0", "#e4f5fc", 1.35)
    f.dress("#6fb4e0", 62, bodice="#4f93c8", trim="#e4f5fc", frill="#ffffff")
    for sx, sy in ((-24, 60), (20, 40), (-8, 20)):
        snowflake(s, f.cx + sx, f.ground - sy, 6)
    f.neck(P.SKIN_BLUE)
    f.head(P.SKIN_BLUE, ear=False)
    f.hair_cap(P.HAIR_WHITE, "straight", 1.08)
    f.face(P.SKIN_BLUE, eyes="sleepy", brows="#b8d8ea", brow_kind="kind", mouth="smirk", blush=0.2, eye_colour="#3a8ac8", lashes=True)
    H.ice_crown(s, f.head_x + 2, f.head_y - f.r * 0.8, 44)
    f.back_arm_to((f.cx - 4, f.waist_y + 8), "#4f93c8", P.SKIN_BLUE)
    s.path(D("M", f.cx - 48, f.shoulder_y - 20, "L", f.cx - 44, f.ground - 20), "none", P.OUTLINE, 8)
    s.path(D("M", f.cx - 48, f.shoulder_y - 20, "L", f.cx - 44, f.ground - 20), "none", "#dff4ff", 4.5)
    s.circle(f.cx - 48, f.shoulder_y - 30, 16, "!#dff4ff", False, opacity=0.4)
    snowflake(s, f.cx - 48, f.shoulder_y - 30, 13)
    f.front_arm_to((f.cx - 46, f.waist_y - 12), "#4f93c8", P.SKIN_BLUE)
    return s


def snowflake(s, x, y, r):
    for a in range(0, 180, 60):
        s.open("rotate(%d %s %s)" % (a, num(x), num(y)))
        s.path(D("M", x, y - r, "L", x, y + r, "M", x - r * 0.3, y - r * 0.7, "L", x, y - r * 0.45, "L", x + r * 0.3, y - r * 0.7,
                 "M", x - r * 0.3, y + r * 0.7, "L", x, y + r * 0.45, "L", x + r * 0.3, y + r * 0.7), "none", P.OUTLINE, 4.4)
        s.path(D("M", x, y - r, "L", x, y + r, "M", x - r * 0.3, y - r * 0.7, "L", x, y - r * 0.45, "L", x + r * 0.3, y - r * 0.7,
                 "M", x - r * 0.3, y + r * 0.7, "L", x, y + r * 0.45, "L", x + r * 0.3, y + r * 0.7), "none", "!#ffffff", 2)
        s.close()


def SieuTrom():
    """The master thief: all in charcoal, an eye mask, a striped shirt, a swag bag."""
    s, f = frame("SieuTrom", 160, 240, height=222, girth=0.95)
    f.shadow()
    f.legs(P.BLACK, P.BLACK, spread=10)
    H.bag(s, f.cx + 40, f.shoulder_y + 14, 24, "#6a6478", P.BLACK)
    f.back_arm_to((f.cx + 30, f.shoulder_y - 2), P.CHARCOAL)
    f.tunic("#e9e4dc", bottom=f.hem_y, flare=1.05, bulge=3)
    for i in range(5):
        y = f.shoulder_y + 12 + i * 13
        s.path(D("M", f.cx - f.shoulder_w + 2, y, "Q", f.cx, y + 4, f.cx + f.shoulder_w - 2, y), "none", P.CHARCOAL, 6)
    f.belt(f.waist_y + 14, P.BLACK, P.IRON)
    s.path(blob(f.head_x + 4, f.neck_y + 4, 24, 7, 0, 0), s.soft(P.RED))
    f.neck()
    f.head(P.SKIN)
    f.face(P.SKIN, eyes="round", brows=None, mouth="smirk", blush=0.2, eye_colour="#4a4a3a")
    x, y, r = f.head_x, f.head_y, f.r
    # mask over the eyes, with eye holes left open
    s.path(D("M", x - r * 1.0, y - r * 0.2, "Q", f.face_x, y - r * 0.38, x + r * 0.95, y - r * 0.25, "L", x + r * 0.95, y + r * 0.2,
             "Q", f.face_x, y + r * 0.4, x - r * 1.0, y + r * 0.25, "Z"), P.BLACK)
    s.path(D("M", x + r * 0.9, y - r * 0.05, "q", 18, -4, 26, 8, "M", x + r * 0.9, y + r * 0.05, "q", 16, 6, 20, 20), "none", P.BLACK, 5)
    f.eyes("round", "#4a4a3a")
    s.path(D("M", x - r * 1.05, y - r * 0.2, "C", x - r * 1.05, y - r * 1.3, x + r * 1.1, y - r * 1.3, x + r * 1.05, y - r * 0.2,
             "Q", x, y - r * 0.55, x - r * 1.05, y - r * 0.2, "Z"), s.soft(P.CHARCOAL))
    s.path(D("M", x - r * 1.05, y - r * 0.35, "Q", x - r * 1.6, y - r * 0.4, x - r * 1.55, y - r * 0.2, "Q", x - r * 1.2, y - r * 0.15, x - r * 0.9, y - r * 0.22, "Z"),
           s.soft(P.CHARCOAL))
    f.front_arm_to((f.cx - 40, f.waist_y - 2), P.CHARCOAL)
    s.path(D("M", f.cx - 52, f.waist_y - 10, "l", 8, -8, "l", 8, 8, "l", -8, 10, "Z"), "!#7fe0ff", True, 1.4)
    return s


def ChangTrai():
    """The shy young man in love: plain tunic, tousled hair, a deep blush, a rose."""
    s, f = frame("ChangTrai", 150, 240, height=222, girth=0.9)
    f.shadow()
    f.legs(P.BROWN, P.LEATHER)
    f.tunic(SAGE, bottom=f.hem_y, flare=1.1, bulge=3)
    f.belt(f.waist_y + 4, P.BROWN, None)
    f.collar(P.CREAM, 16, 8)
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_CHESTNUT, "spiky", 1.0)
    figure_ear(f)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_CHESTNUT, brow_kind="worried", mouth="wobble", blush=0.9, look=1.0)
    for i in range(3):
        s.path(D("M", f.face_x - f.r * 0.55 + i * 6, f.head_y + f.r * 0.3, "l", 3, 4), "none", P.CRIMSON, 1.4)
    # the back hand scratches his head; the front one holds out a rose
    f.back_arm_to((f.head_x + f.r * 0.75, f.head_y - f.r * 0.45), SAGE)
    f.front_arm_to((f.cx - 38, f.waist_y - 6), SAGE)
    H.rose(s, f.cx - 42, f.waist_y - 24)
    heart(s, f.head_x - f.r * 1.2, f.head_y - f.r * 1.1, 7)
    return s


SAGE = "#7aa08a"


def heart(s, x, y, r, colour=P.ROSE):
    s.path(D("M", x, y + r, "C", x - r * 1.6, y - r * 0.2, x - r * 0.7, y - r * 1.4, x, y - r * 0.5,
             "C", x + r * 0.7, y - r * 1.4, x + r * 1.6, y - r * 0.2, x, y + r, "Z"), "!" + colour, True, 1.6)


def DungSi():
    """The young hero: green tunic, red scarf, brave brows, a round shield and a wooden sword."""
    s, f = frame("DungSi", 155, 240, height=220, girth=0.95)
    f.shadow()
    s.path(blob(f.cx + 22, f.shoulder_y + 36, 30, 30, 0, 0), s.soft(P.WOOD))
    s.circle(f.cx + 22, f.shoulder_y + 36, 22, "none", P.shade(P.WOOD, 0.3), 2.5)
    s.circle(f.cx + 22, f.shoulder_y + 36, 7, s.soft(P.IRON))
    f.legs(P.CREAM, P.BROWN, boot_h=22)
    f.back_arm(P.GREEN)
    f.tunic(P.GREEN, bottom=f.hem_y + 4, flare=1.15, bulge=3, trim=P.GOLD_DARK)
    f.belt(f.waist_y + 4, P.BROWN)
    s.path(blob(f.head_x + 4, f.neck_y + 4, 25, 8, 0, 0), s.soft(P.RED))
    s.path(D("M", f.head_x + 18, f.neck_y + 6, "Q", f.head_x + 40, f.neck_y + 20, f.head_x + 46, f.neck_y + 40, "L", f.head_x + 32, f.neck_y + 38, "Z"), s.soft(P.RED))
    f.neck()
    f.head(P.SKIN)
    f.hair_cap(P.HAIR_BROWN, "spiky", 1.08)
    figure_ear(f)
    f.face(P.SKIN, eyes="round", brows=P.HAIR_BROWN, brow_kind="angry", mouth="grin", blush=0.35, eye_colour="#3a6a3a")
    s.path(D("M", f.head_x - f.r * 0.98, f.head_y - f.r * 0.42, "Q", f.head_x, f.head_y - f.r * 0.62, f.head_x + f.r * 0.98, f.head_y - f.r * 0.38), "none", P.OUTLINE, 8)
    s.path(D("M", f.head_x - f.r * 0.98, f.head_y - f.r * 0.42, "Q", f.head_x, f.head_y - f.r * 0.62, f.head_x + f.r * 0.98, f.head_y - f.r * 0.38), "none", P.RED, 5)
    f.front_arm_to((f.cx - 40, f.waist_y - 12), P.GREEN)
    s.open("rotate(-14 %s %s)" % (num(f.cx - 40), num(f.waist_y - 10)))
    s.rect(f.cx - 46, f.waist_y - 84, 12, 66, s.soft("#d9a86a"), rx=5)
    s.rect(f.cx - 56, f.waist_y - 20, 32, 7, s.soft(P.WOOD), rx=3)
    s.close()
    f.front_arm_to((f.cx - 40, f.waist_y - 12), P.GREEN)
    return s


def EmGaiElf():
    """The elf girl: pointed ears, silver-gold hair, a leaf-green dress, a flower crown,
    worried eyes, a lantern to search by."""
    s, f = frame("EmGaiElf", 145, 225, height=204, girth=0.85, head_r=40)
    f.shadow()
    f.hair_back("#f3e3a6", 1.15)
    f.dress(P.GREEN, 50, bodice=P.FOREST, trim="#c8e89a", frill="#c8e89a")
    for i in range(4):
        x = f.cx - 30 + i * 20
        s.path(D("M", x, f.ground - 18, "q", 6, -12, 12, 0, "q", -6, 6, -12, 0, "Z"), "#c8e89a", True, 1.2)
    f.back_arm(P.FOREST, out=2)
    f.neck(P.SKIN_PALE)
    f.head(P.SKIN_PALE, ear=True, ear_pointed=True)
    f.hair_cap("#f3e3a6", "side", 1.1)
    f.face(P.SKIN_PALE, eyes="round", brows="#d8c07a", brow_kind="worried", mouth="frown", blush=0.4, eye_colour="#3aa07a", lashes=True)
    x, y, r = f.head_x, f.head_y, f.r
    for i in range(6):
        import math
        a = math.radians(200 + i * 28)
        fx, fy = x + r * 0.98 * math.cos(a), y - r * 0.2 + r * 0.72 * math.sin(a)
        s.path(blob(fx, fy, 5.5, 5.5, 5, 0.35), "!" + (P.PINK if i % 2 else "#fff2a6"))
        s.circle(fx, fy, 1.8, P.GOLD, False)
    f.front_arm_to((f.cx - 36, f.waist_y - 6), P.FOREST, P.SKIN_PALE)
    s.circle(f.cx - 38, f.waist_y + 18, 16, "!#ffe07a", False, opacity=0.35)
    H.lantern(s, f.cx - 38, f.waist_y + 18)
    return s


def NguoiKeChuyen():
    """The storyteller: an old bard in a maroon cloak, floppy hat with a quill, an open book."""
    s, f = frame("NguoiKeChuyen", 160, 250, height=226, girth=1.05)
    f.shadow()
    f.cape("#7a2a3a", "#5a1e2c", 1.25)
    f.feet_under_robe(P.BROWN)
    f.back_arm("#c8a46a", P.SKIN_OLD)
    f.robe("#c8a46a", flare=1.15, bulge=6, trim="#7a2a3a")
    f.belt(f.waist_y, P.BROWN, P.GOLD)
    f.neck(P.SKIN_OLD)
    f.head(P.SKIN_OLD)
    f.hair_cap(P.HAIR_WHITE, "bald")
    figure_ear(f, P.SKIN_OLD)
    f.face(P.SKIN_OLD, eyes="closed", brows=P.HAIR_WHITE, brow_kind="raised", mouth="smile", blush=0.35)
    f.glasses()
    f.beard(P.HAIR_WHITE, "goatee", 1.0)
    f.moustache(P.HAIR_WHITE, "curl", 1.0)
    x, y, r = f.head_x, f.head_y, f.r
    s.path(D("M", x - r * 1.1, y - r * 0.45, "C", x - r * 1.2, y - r * 1.5, x + r * 1.3, y - r * 1.6, x + r * 1.5, y - r * 0.7,
             "Q", x + r * 1.9, y - r * 0.4, x + r * 1.6, y - r * 0.1, "Q", x + r * 0.4, y - r * 0.7, x - r * 1.1, y - r * 0.45, "Z"), s.soft("#7a2a3a"))
    s.path(D("M", x + r * 0.5, y - r * 1.05, "Q", x + r * 1.4, y - r * 2.2, x + r * 2.0, y - r * 2.0, "Q", x + r * 1.4, y - r * 1.6, x + r * 0.6, y - r * 0.95, "Z"), "#fbf8f0", True, 1.6)
    f.back_arm_to((f.cx - 10, f.waist_y - 4), "#c8a46a", P.SKIN_OLD)
    f.front_arm_to((f.cx - 52, f.waist_y - 2), "#c8a46a", P.SKIN_OLD)
    H.book(s, f.cx - 32, f.waist_y - 18, 26, 30, "#7a2a3a", open_=True)
    return s
