"""Interface pictures, drawn in canvas pixels of the 1080 x 1920 reference screen. Each file
is sized in sprite pixels (canvas / 1.8) so that, like every sprite, 100 px = 1 world unit."""
import math

import palette as P
from svgkit import D, Svg, blob, clip_to_rect, num, rounded_rect, star

K = 1.8                      # canvas pixels per sprite pixel
LW = 4.5                     # interface outline width in canvas pixels
PARCH, PARCH_DARK = "#f7e8c6", "#e6cf9f"
WOOD, WOOD_DARK = "#a8703e", "#7a4c28"


def ui(name, w, h):
    """An interface sprite drawn in canvas pixels."""
    return Svg(name, w / K, h / K, view=(w, h))


def panel(s, x, y, w, h, r=36, fill=PARCH, edge=PARCH_DARK, gold=True):
    s.path(rounded_rect(x + 4, y + 10, w - 8, h - 6, r), "#000000", False, opacity=0.2)
    s.path(rounded_rect(x, y, w, h - 6, r), s.linear([(0, P.light(fill, 0.3)), (0.5, fill), (1, edge)]), True, LW)
    if gold:
        s.path(rounded_rect(x + 16, y + 16, w - 32, h - 38, r * 0.6), "none", "#c99a4a", 3)
        for cx, cy in ((x + 16, y + 16), (x + w - 16, y + 16), (x + 16, y + h - 22), (x + w - 16, y + h - 22)):
            s.path(D("M", cx, cy - 12, "L", cx + 12, cy, "L", cx, cy + 12, "L", cx - 12, cy, "Z"), s.soft(P.GOLD), True, 3)


def pill(s, x, y, w, h, colour, r=None):
    """A chunky button: a darker lip below, a lit face, a gloss on top."""
    r = r if r is not None else h / 2
    s.path(rounded_rect(x, y + 8, w, h - 8, r), P.shade(colour, 0.35), True, LW)
    s.path(rounded_rect(x, y, w, h - 10, r), s.linear([(0, P.light(colour, 0.3)), (1, colour)]), True, LW)
    s.path(rounded_rect(x + r * 0.5, y + 8, w - r, (h - 10) * 0.32, (h - 10) * 0.16), "#ffffff", False, opacity=0.35)


def round_button(s, cx, cy, r, colour=WOOD, ring=P.GOLD):
    s.circle(cx, cy + 7, r, P.shade(colour, 0.35), True, LW)
    s.circle(cx, cy, r, s.radial([(0, P.light(colour, 0.35)), (1, colour)], 0.4, 0.3, 0.75), True, LW)
    s.circle(cx, cy, r - 10, "none", ring, 4)


def glyph_stroke(s, d, width=14, colour="#ffffff"):
    s.path(d, "none", P.OUTLINE, width + 2 * LW)
    s.path(d, "none", colour, width)


# ---------------------------------------------------------------- panels
def dialog_panel():
    s = ui("ui_dialog_panel", 1040, 430)
    panel(s, 0, 0, 1040, 430, 40)
    return s


def name_plate():
    s = ui("ui_name_plate", 440, 92)
    s.path(D("M", 10, 10, "H", 430, "L", 412, 46, "L", 430, 82, "H", 10, "L", 28, 46, "Z"), s.linear([(0, "#c8464a"), (1, "#962a34")]), True, LW)
    s.path(D("M", 36, 20, "H", 404, "M", 36, 72, "H", 404), "none", P.GOLD, 3)
    return s


def popup_panel():
    s = ui("ui_popup_panel", 920, 1200)
    panel(s, 0, 40, 920, 1160, 48)
    s.path(D("M", 120, 0, "H", 800, "L", 840, 60, "L", 800, 120, "H", 120, "L", 80, 60, "Z"), s.linear([(0, "#c8464a"), (1, "#962a34")]), True, LW)
    s.path(D("M", 140, 20, "H", 780, "M", 140, 100, "H", 780), "none", P.GOLD, 3)
    return s


def panel_small():
    s = ui("ui_panel_small", 820, 520)
    panel(s, 0, 0, 820, 520, 40)
    return s


def banner():
    s = ui("ui_banner", 900, 170)
    for sx in (0, 1):
        x = 0 if sx == 0 else 900
        g = 1 if sx == 0 else -1
        s.path(D("M", x, 50, "H", x + g * 150, "V", 160, "H", x, "L", x + g * 50, 105, "Z"), "#8e2232", True, LW)
    s.path(D("M", 90, 20, "H", 810, "V", 140, "H", 90, "Z"), s.linear([(0, "#d0505a"), (1, "#a02c38")]), True, LW)
    s.path(D("M", 90, 140, "L", 150, 160, "V", 140, "Z M", 810, 140, "L", 750, 160, "V", 140, "Z"), "#6a1a26", True, LW)
    s.path(D("M", 110, 36, "H", 790, "M", 110, 124, "H", 790), "none", P.GOLD, 3.5)
    return s


def stat_bar():
    """The strip at the top that holds the three stat counters."""
    s = ui("ui_stat_bar", 1060, 140)
    s.path(rounded_rect(0, 6, 1060, 128, 40), "#000000", False, opacity=0.2)
    s.path(rounded_rect(0, 0, 1060, 124, 40), s.linear([(0, "#b98250"), (1, WOOD_DARK)]), True, LW)
    s.path(rounded_rect(12, 10, 1036, 104, 32), "none", "#d8a868", 3)
    for i in range(3):
        x = 24 + i * 345
        s.path(rounded_rect(x + 70, 26, 250, 72, 36), "#4a2e1c", True, 3, opacity=0.85)
    return s


def stat_slot():
    s = ui("ui_stat_slot", 300, 90)
    s.path(rounded_rect(0, 0, 300, 90, 45), "#4a2e1c", True, LW, opacity=0.85)
    return s


def shop_row():
    s = ui("ui_shop_row", 860, 190)
    panel(s, 0, 0, 860, 190, 30, "#fbf1da", "#eedcb4", gold=False)
    s.circle(100, 90, 70, "#ffffff", "#d8c090", 4, opacity=0.9)
    return s


def dim():
    s = ui("ui_dim", 100, 100)
    s.rect(0, 0, 100, 100, "#140c1c", False, opacity=0.6)
    return s


# ---------------------------------------------------------------- buttons
def buttons():
    out = []
    for name, colour in (("ui_button_yes", "#4caf50"), ("ui_button_no", "#d9493f"), ("ui_button", "#e0a43c")):
        s = ui(name, 320, 124)
        pill(s, 4, 4, 312, 116, colour)
        out.append(s)
    s = ui("ui_button_next", 140, 140)
    round_button(s, 70, 64, 58, "#3f8fd0", "#bfe3ff")
    glyph_stroke(s, D("M", 56, 38, "L", 84, 64, "L", 56, 90), 14)
    out.append(s)
    s = ui("ui_button_close", 110, 110)
    round_button(s, 55, 50, 46, "#d9493f", "#ffd0c8")
    glyph_stroke(s, D("M", 38, 33, "L", 72, 67, "M", 72, 33, "L", 38, 67), 11)
    out.append(s)
    # the keyboard's focus: a bright gold ring laid over the button in focus
    s = ui("ui_focus_frame", 376, 180)
    s.path(rounded_rect(6, 6, 364, 168, 60), "none", P.OUTLINE, 14)
    s.path(rounded_rect(6, 6, 364, 168, 60), "none", "#ffd34a", 8)
    out.append(s)
    s = ui("ui_in_use", 110, 110)
    round_button(s, 55, 50, 46, "#4caf50", "#d0f0c8")
    glyph_stroke(s, D("M", 34, 52, "L", 50, 68, "L", 76, 36), 11)
    out.append(s)
    return out


def round_icons():
    out = []
    # settings: a gear
    s = ui("ui_icon_settings", 150, 150)
    round_button(s, 75, 70, 64)
    teeth = D()
    pts = []
    for i in range(16):
        a = math.radians(i * 22.5)
        r = 36 if i % 2 == 0 else 28
        pts.append((75 + r * math.cos(a), 70 + r * math.sin(a)))
    s.poly(pts, "#f4efe4", True, LW)
    s.circle(75, 70, 12, s.radial([(0, P.light(WOOD, 0.35)), (1, WOOD)]), True, LW)
    out.append(s)
    # shop: a coin purse
    s = ui("ui_icon_shop", 150, 150)
    round_button(s, 75, 70, 64)
    s.path(D("M", 48, 52, "Q", 40, 100, 75, 104, "Q", 110, 100, 102, 52, "Z"), s.soft("#e05a8a"), True, LW)
    s.rect(44, 40, 62, 16, s.soft(P.GOLD), True, rx=8, width=LW)
    s.circle(75, 80, 10, s.soft(P.GOLD), True, 3)
    out.append(s)
    # challenge: a scroll with a red seal and an exclamation
    s = ui("ui_icon_challenge", 150, 150)
    round_button(s, 75, 70, 64, "#7a4fa8", "#e0c8ff")
    s.rect(48, 36, 54, 66, s.soft("#f7e8c6"), True, rx=6, width=LW)
    glyph_stroke(s, D("M", 75, 48, "V", 76), 10, "#c8423a")
    s.circle(75, 90, 6, "#c8423a", True, 3)
    out.append(s)
    # mini-game: a speech bubble
    s = ui("ui_icon_minigame", 150, 150)
    round_button(s, 75, 70, 64, "#3f9f8f", "#c8f0e8")
    s.path(D("M", 42, 46, "Q", 42, 34, 56, 34, "H", 96, "Q", 110, 34, 110, 46, "V", 78, "Q", 110, 90, 96, 90, "H", 66, "L", 50, 106, "L", 54, 90,
             "Q", 42, 90, 42, 78, "Z"), "#ffffff", True, LW)
    for x in (58, 76, 94):
        s.circle(x, 62, 6, "#3f9f8f", False)
    out.append(s)
    return out


def switches():
    out = []
    s = ui("ui_switch_back", 200, 92)
    s.path(rounded_rect(4, 4, 192, 84, 42), "#5a3a26", True, LW)
    s.path(rounded_rect(14, 14, 172, 64, 32), "#7fc36a", False, opacity=0.9)
    s.path(rounded_rect(14, 14, 172, 26, 13), "#ffffff", False, opacity=0.2)
    out.append(s)
    s = ui("ui_switch_handle", 92, 92)
    s.circle(46, 50, 38, P.shade("#f4efe4", 0.3), True, LW)
    s.circle(46, 44, 38, s.radial([(0, "#ffffff"), (1, "#e6dccb")], 0.4, 0.3, 0.7), True, LW)
    out.append(s)
    s = ui("ui_icon_music", 110, 110)
    glyph = D("M", 40, 82, "V", 26, "L", 84, 16, "V", 72)
    s.path(glyph, "none", P.OUTLINE, 12 + 2 * LW)
    s.path(glyph, "none", "#ffd34a", 12)
    for x, y in ((30, 84), (74, 74)):
        s.ellipse(x, y, 15, 11, "#ffd34a", True, LW)
    out.append(s)
    s = ui("ui_icon_sound", 110, 110)
    s.path(D("M", 16, 42, "H", 34, "L", 58, 20, "V", 90, "L", 34, 68, "H", 16, "Z"), "#ffd34a", True, LW)
    for r in (18, 32):
        glyph_stroke(s, D("M", 66, 55 - r * 0.8, "A", r, r, 0, 0, 1, 66, 55 + r * 0.8), 7, "#ffd34a")
    out.append(s)
    return out


def flags():
    vi = ui("flag_vi", 150, 100)
    vi.rect(3, 3, 144, 94, "#da251d", True, rx=6, width=LW)
    vi.path(star(75, 51, 30, 12), "#ffdf00", False)
    en = ui("flag_en", 150, 100)
    W, H = 144, 94
    ox, oy = 3, 3
    en.rect(ox, oy, W, H, "#012169", False)
    # white and red diagonals, built as polygons clipped to the field by construction
    def diag(width, colour, offset=0.0):
        for (x0, y0, x1, y1) in ((ox, oy, ox + W, oy + H), (ox, oy + H, ox + W, oy)):
            dx, dy = x1 - x0, y1 - y0
            L = math.hypot(dx, dy)
            nx, ny = -dy / L * width / 2, dx / L * width / 2
            x0e, y0e, x1e, y1e = x0 - dx * 0.2, y0 - dy * 0.2, x1 + dx * 0.2, y1 + dy * 0.2
            band = [(x0e + nx + offset * nx, y0e + ny + offset * ny), (x1e + nx + offset * nx, y1e + ny + offset * ny),
                    (x1e - nx + offset * nx, y1e - ny + offset * ny), (x0e - nx + offset * nx, y0e - ny + offset * ny)]
            en.poly(clip_to_rect(band, ox, oy, ox + W, oy + H), colour, False)
    diag(20, "#ffffff")
    diag(7, "#c8102e", 0.6)
    en.rect(ox + W / 2 - 15, oy, 30, H, "#ffffff", False)
    en.rect(ox, oy + H / 2 - 15, W, 30, "#ffffff", False)
    en.rect(ox + W / 2 - 9, oy, 18, H, "#c8102e", False)
    en.rect(ox, oy + H / 2 - 9, W, 18, "#c8102e", False)
    en.rect(ox, oy, W, H, "none", True, rx=6, width=LW)
    return [vi, en]


# ---------------------------------------------------------------- icons
def coin_icon(s, cx, cy, r):
    s.circle(cx, cy, r, s.radial([(0, "#fff2a8"), (0.6, P.GOLD), (1, P.GOLD_DARK)], 0.4, 0.35, 0.7), True, LW)
    s.circle(cx, cy, r * 0.66, "none", P.GOLD_DARK, 3)
    s.path(D("M", cx - r * 0.55, cy - r * 0.3, "Q", cx - r * 0.4, cy - r * 0.65, cx, cy - r * 0.7), "none", "#fffbe6", 4)


def person(s, cx, base, h, colour, skin=P.SKIN):
    s.path(D("M", cx - h * 0.32, base, "Q", cx - h * 0.34, base - h * 0.5, cx, base - h * 0.52, "Q", cx + h * 0.34, base - h * 0.5, cx + h * 0.32, base, "Z"),
           s.soft(colour), True, LW)
    s.circle(cx, base - h * 0.72, h * 0.22, s.soft(skin), True, LW)


def heart_path(x, y, r):
    return D("M", x, y + r, "C", x - r * 1.7, y - r * 0.1, x - r * 0.8, y - r * 1.4, x, y - r * 0.45,
             "C", x + r * 0.8, y - r * 1.4, x + r * 1.7, y - r * 0.1, x, y + r, "Z")


def gem(s, cx, cy, r, colour="#4fc3f7"):
    top, mid, bot = cy - r * 0.7, cy - r * 0.25, cy + r
    s.path(D("M", cx - r * 0.55, top, "H", cx + r * 0.55, "L", cx + r, mid, "L", cx, bot, "L", cx - r, mid, "Z"),
           s.linear([(0, P.light(colour, 0.5)), (1, P.shade(colour, 0.2))], 0, 0, 1, 1), True, LW)
    s.path(D("M", cx - r, mid, "H", cx + r, "M", cx - r * 0.55, top, "L", cx - r * 0.3, mid, "L", cx, bot, "L", cx + r * 0.3, mid, "L", cx + r * 0.55, top),
           "none", P.shade(colour, 0.3), 2.2)
    s.path(D("M", cx - r * 0.4, top + 6, "L", cx - r * 0.55, mid - 2), "none", "#ffffff", 4, opacity=0.8)


def smiley(s, cx, cy, r, colour="#ffcf3a"):
    s.circle(cx, cy, r, s.radial([(0, "#fff2a8"), (1, colour)], 0.4, 0.35, 0.75), True, LW)
    for ex in (cx - r * 0.35, cx + r * 0.35):
        s.ellipse(ex, cy - r * 0.2, r * 0.1, r * 0.16, P.OUTLINE, False)
    s.path(D("M", cx - r * 0.5, cy + r * 0.15, "Q", cx, cy + r * 0.75, cx + r * 0.5, cy + r * 0.15, "Z"), "#b8403a", True, 3.5)
    for ex in (cx - r * 0.6, cx + r * 0.6):
        s.ellipse(ex, cy + r * 0.22, r * 0.14, r * 0.08, P.ROSE, False, opacity=0.6)


def icons():
    out = []
    s = ui("icon_gold", 120, 120)
    for dy in (26, 12):
        s.ellipse(60, 74 + dy - 12, 40, 14, s.soft(P.GOLD_DARK), True, LW)
    coin_icon(s, 60, 52, 40)
    out.append(s)
    s = ui("icon_people", 120, 120)
    person(s, 40, 108, 84, "#3f6fb5")
    person(s, 80, 108, 76, "#c8423a", P.SKIN_TAN)
    out.append(s)
    s = ui("icon_happy", 120, 120)
    smiley(s, 60, 60, 50)
    out.append(s)
    s = ui("icon_diamond", 120, 120)
    gem(s, 60, 56, 46)
    out.append(s)
    s = ui("icon_gift", 120, 120)
    s.rect(16, 50, 88, 60, s.soft("#e05a8a"), True, rx=8, width=LW)
    s.rect(10, 34, 100, 24, s.soft("#f07aa2"), True, rx=6, width=LW)
    s.rect(50, 34, 20, 76, s.soft(P.GOLD), True, width=LW)
    for sg in (-1, 1):
        s.path(D("M", 60, 34, "Q", 60 + sg * 40, 0, 60 + sg * 34, 30, "Z"), s.soft(P.GOLD), True, LW)
    out.append(s)
    # the offer pictures shown large in the watch-ad popup
    s = ui("icon gold new", 320, 320)
    s.circle(160, 170, 150, s.radial([(0, "#fff6c8", 0.8), (1, "#fff6c8", 0)]), False)
    s.path(D("M", 90, 150, "Q", 50, 290, 160, 296, "Q", 270, 290, 230, 150, "Q", 160, 130, 90, 150, "Z"), s.soft("#b8783e"), True, LW)
    s.path(D("M", 100, 146, "Q", 160, 170, 220, 146, "L", 200, 110, "Q", 160, 120, 120, 110, "Z"), s.soft("#a0662e"), True, LW)
    s.path(D("M", 110, 150, "Q", 160, 168, 210, 150), "none", P.RED, 8)
    for x, y, r in ((96, 250, 36), (150, 264, 38), (214, 246, 36), (120, 210, 30), (196, 204, 32), (160, 86, 34), (200, 70, 26)):
        coin_icon(s, x, y, r)
    out.append(s)
    s = ui("icon people new", 320, 320)
    s.circle(160, 170, 150, s.radial([(0, "#d8f0ff", 0.8), (1, "#d8f0ff", 0)]), False)
    person(s, 90, 280, 150, "#4f9a4f", P.SKIN_TAN)
    person(s, 230, 280, 150, "#7a4fa8")
    person(s, 160, 296, 190, "#3f6fb5")
    out.append(s)
    s = ui("icon heart new", 320, 320)
    s.circle(160, 170, 150, s.radial([(0, "#ffd8e4", 0.8), (1, "#ffd8e4", 0)]), False)
    s.path(heart_path(160, 176, 110), s.radial([(0, "#ff9ab8"), (0.7, "#e8456e"), (1, "#b82a50")], 0.4, 0.35, 0.7), True, LW)
    s.path(D("M", 94, 130, "Q", 100, 100, 130, 96), "none", "#ffffff", 12, opacity=0.7)
    for x, y, r in ((262, 70, 18), (52, 92, 12), (270, 230, 12)):
        s.path(star(x, y, r, r * 0.4, 4), "#fff6c8", True, 3)
    out.append(s)
    s = ui("icon diamond new", 320, 320)
    s.circle(160, 170, 150, s.radial([(0, "#d8f6ff", 0.8), (1, "#d8f6ff", 0)]), False)
    gem(s, 96, 220, 60, "#7ad0ff")
    gem(s, 226, 226, 56, "#b58aff")
    gem(s, 160, 140, 86, "#4fc3f7")
    for x, y, r in ((260, 90, 16), (60, 120, 12)):
        s.path(star(x, y, r, r * 0.4, 4), "#ffffff", True, 3)
    out.append(s)
    return out


def bars():
    out = []
    s = ui("ui_bar_back", 600, 56)
    s.path(rounded_rect(2, 2, 596, 52, 26), "#4a2e1c", True, LW)
    s.path(rounded_rect(10, 10, 580, 14, 7), "#000000", False, opacity=0.25)
    out.append(s)
    for name, colour in (("ui_bar_fill", "#f2b63a"), ("ui_bar_fill_reward", "#e05a8a")):
        s = ui(name, 600, 56)
        s.path(rounded_rect(2, 2, 596, 52, 26), s.linear([(0, P.light(colour, 0.35)), (0.6, colour), (1, P.shade(colour, 0.2))]), True, LW)
        s.path(rounded_rect(18, 10, 564, 12, 6), "#ffffff", False, opacity=0.45)
        out.append(s)
    s = ui("ui_day_badge", 200, 200)
    s.circle(100, 104, 90, P.shade(WOOD, 0.3), True, LW)
    s.circle(100, 98, 90, s.radial([(0, "#c48a52"), (1, WOOD_DARK)], 0.4, 0.3, 0.75), True, LW)
    s.circle(100, 98, 74, "none", P.GOLD, 4)
    for i in range(12):
        a = math.radians(i * 30)
        s.circle(100 + 82 * math.cos(a), 98 + 82 * math.sin(a), 4, P.GOLD, False)
    out.append(s)
    return out


def loading():
    s = ui("ui_loading", 160, 160)
    for i in range(12):
        a = math.radians(i * 30 - 90)
        s.circle(80 + 56 * math.cos(a), 80 + 56 * math.sin(a), 6 + i * 0.9, P.GOLD, True, 3, opacity=0.25 + 0.75 * i / 11)
    return s


def fx_star():
    s = Svg("fx_star", 100, 100)
    for i in range(8):
        a = math.radians(i * 45)
        s.path(D("M", 50, 50, "L", 50 + 48 * math.cos(a - 0.08), 50 + 48 * math.sin(a - 0.08), "L", 50 + 48 * math.cos(a + 0.08), 50 + 48 * math.sin(a + 0.08), "Z"),
               "#fff2a8", False, opacity=0.6)
    s.path(star(50, 52, 30, 13), s.radial([(0, "#fffbe0"), (1, P.GOLD)], 0.45, 0.4, 0.7), True)
    s.circle(43, 44, 4, "#ffffff", False)
    return s


def bubbles():
    out = []
    s = ui("ui_word_bubble", 320, 120)
    s.path(rounded_rect(4, 8, 312, 104, 52), "#000000", False, opacity=0.2)
    s.path(rounded_rect(4, 4, 312, 100, 50), s.linear([(0, "#ffffff"), (1, "#efe6d2")]), True, LW)
    out.append(s)
    s = ui("ui_thought_bubble", 760, 230)
    fill = s.linear([(0, "#ffffff"), (1, "#efe6d2")])
    for x in range(90, 700, 80):
        s.circle(x, 56, 46, fill, True, LW)
        s.circle(x + 40, 150, 40, fill, True, LW)
    s.path(rounded_rect(40, 40, 680, 140, 70), fill, False)
    for x, y, r in ((90, 196, 16), (50, 216, 10)):
        s.circle(x, y, r, "#ffffff", True, LW)
    out.append(s)
    return out


def sprites():
    items = [dialog_panel(), name_plate(), popup_panel(), panel_small(), banner(), stat_bar(), stat_slot(), shop_row(), dim(),
             loading(), fx_star()]
    items += buttons() + round_icons() + switches() + flags() + icons() + bars() + bubbles()
    return {s.name: s for s in items}
