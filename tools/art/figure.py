"""Body, face and costume parts shared by every standing character.

A figure faces left (toward the king): its face sits left of the head's centre, its nose
points left and the ear shows on the right. Coordinates are sprite pixels, y down, with the
feet on `ground`.
"""
import math

import palette as P
from svgkit import num, smooth_open


class Figure:
    def __init__(self, s, cx, ground, height=230, head_r=40, girth=1.0, lean=0.0):
        self.s = s
        self.cx = cx
        self.ground = ground
        self.r = head_r
        self.girth = girth
        # key heights measured from the ground up, scaled with the figure's height
        k = height / 230.0
        self.k = k
        self.head_y = ground - height + head_r
        self.head_x = cx - 3 + lean
        self.neck_y = self.head_y + head_r * 0.9
        self.shoulder_y = self.neck_y + 4 * k
        self.waist_y = ground - 92 * k
        self.hip_y = ground - 78 * k
        self.hem_y = ground - 48 * k
        self.shoulder_w = 30 * girth * k
        # where the face looks: a little left of the head's middle
        self.face_x = self.head_x - head_r * 0.24

    # ---------------------------------------------------------------- ground
    def shadow(self, rx=None):
        rx = rx or 44 * self.girth * self.k
        self.s.ellipse(self.cx, self.ground - 1, rx, 6, "#000000", False, opacity=0.18)

    # ---------------------------------------------------------------- limbs
    def tube(self, pts, width, colour, line=True):
        """A limb: an outlined round-capped stroke."""
        d = smooth_open(pts)
        if line:
            self.s.path(d, "none", P.OUTLINE, width + 2 * P.LINE)
        self.s.path(d, "none", colour, width)

    def legs(self, colour, boots=P.BROWN, spread=11, boot_h=14, bare=False):
        s, cx, g = self.s, self.cx, self.ground
        for dx in (spread, -spread):
            self.tube([(cx + dx * 0.8, self.hip_y), (cx + dx, g - 10)], 15 * self.k, colour)
        for dx in (spread, -spread):
            self.boot(cx + dx, g, boots if not bare else P.SKIN_TAN, boot_h)

    def boot(self, x, g, colour, h=14):
        """A shoe pointing left."""
        k = self.k
        d = ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z" % tuple(num(v) for v in (
            x + 8 * k, g - h * k, x - 4 * k, g - h * k - 1, x - 6 * k, g - 8 * k,
            x - 15 * k, g - 5 * k, x - 17 * k, g, x - 10 * k, g, x + 9 * k, g)))
        self.s.path(d, self.s.soft(colour))

    def feet_under_robe(self, colour=P.BROWN, spread=12):
        for dx in (spread, -spread):
            self.boot(self.cx + dx, self.ground, colour, 10)

    def arm(self, shoulder, hand, colour, width=15, hand_colour=P.SKIN, cuff=None, glove=None):
        """Sleeve from shoulder to wrist with a round hand."""
        self.tube([shoulder, ((shoulder[0] + hand[0]) / 2 + 2, (shoulder[1] + hand[1]) / 2), hand],
                  width * self.k, colour)
        if cuff:
            self.s.circle(hand[0], hand[1] - 2, width * self.k * 0.5, cuff)
        self.s.circle(hand[0], hand[1] + 4 * self.k, 7.5 * self.k, self.s.soft(glove or hand_colour))

    def arms_down(self, colour, hand=P.SKIN, cuff=None, width=15, out=6):
        """Both arms hanging at the sides: the common pose."""
        y0, sw = self.shoulder_y + 6 * self.k, self.shoulder_w
        self.arm((self.cx + sw - 4, y0), (self.cx + sw + out, self.waist_y + 6), colour, width, hand, cuff)
        self.arm((self.cx - sw + 4, y0), (self.cx - sw - out, self.waist_y + 6), colour, width, hand, cuff)

    def back_arm(self, colour, hand=P.SKIN, cuff=None, width=15, out=6):
        y0, sw = self.shoulder_y + 6 * self.k, self.shoulder_w
        self.arm((self.cx + sw - 4, y0), (self.cx + sw + out, self.waist_y + 6), colour, width, hand, cuff)

    def front_arm_to(self, hand, colour, hand_colour=P.SKIN, cuff=None, width=15):
        """The arm toward the king, reaching to `hand` (for holding things)."""
        y0, sw = self.shoulder_y + 6 * self.k, self.shoulder_w
        elbow = (self.cx - sw - 2, (y0 + self.waist_y) / 2 + 6)
        self.tube([(self.cx - sw + 4, y0), elbow, hand], width * self.k, colour)
        if cuff:
            self.s.circle(hand[0], hand[1] - 2, width * self.k * 0.5, cuff)
        self.s.circle(hand[0], hand[1] + 3 * self.k, 7.5 * self.k, self.s.soft(hand_colour))

    def back_arm_to(self, hand, colour, hand_colour=P.SKIN, cuff=None, width=15):
        y0, sw = self.shoulder_y + 6 * self.k, self.shoulder_w
        elbow = (self.cx + sw + 4, (y0 + self.waist_y) / 2 + 6)
        self.tube([(self.cx + sw - 4, y0), elbow, hand], width * self.k, colour)
        if cuff:
            self.s.circle(hand[0], hand[1] - 2, width * self.k * 0.5, cuff)
        self.s.circle(hand[0], hand[1] + 3 * self.k, 7.5 * self.k, self.s.soft(hand_colour))

    # ---------------------------------------------------------------- bodies
    def torso_path(self, bottom_y, top_w, bottom_w, bulge=0.0, hem_curve=6):
        cx, y0 = self.cx, self.shoulder_y
        tw, bw = top_w, bottom_w
        b = bulge * self.girth
        return ("M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(
            num(v) for v in (
                cx - tw, y0 + 12,
                cx - tw, y0, cx - tw + 12, y0,
                cx + tw - 12, y0,
                cx + tw, y0, cx + tw, y0 + 12,
                cx + tw + b, (y0 + bottom_y) * 0.5 + b, cx + bw, bottom_y,
                cx, bottom_y + hem_curve, cx - bw, bottom_y,
                cx - tw - b, (y0 + bottom_y) * 0.5 + b, cx - tw, y0 + 12)))

    def garment(self, colour, bottom, flare, widen, bulge, trim, trim_width, inset):
        """A body garment from the shoulders to `bottom`, with an optional hem trim."""
        tw, bw = self.shoulder_w, self.shoulder_w * flare + widen
        self.s.path(self.torso_path(bottom, tw, bw, bulge), self.s.soft(colour))
        if trim:
            self.s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
                self.cx - bw + inset, bottom - trim_width - 1, self.cx, bottom + 1, self.cx + bw - inset, bottom - trim_width - 1)),
                "none", trim, trim_width * self.k)
        return bottom

    def robe(self, colour, flare=1.25, bulge=6, trim=None):
        """A long garment down to the feet."""
        return self.garment(colour, self.ground - 6, flare, 6, bulge, trim, 5, 2)

    def tunic(self, colour, bottom=None, flare=1.15, bulge=5, trim=None):
        """A garment to the knees (or to `bottom`)."""
        return self.garment(colour, bottom or self.hem_y, flare, 2, bulge, trim, 4, 3)

    def dress(self, colour, width=58, bodice=None, trim=None, frill=None):
        """Bodice and a bell skirt to the ground."""
        s, cx, k = self.s, self.cx, self.k
        g = self.ground - 5
        w = width * k
        top = self.waist_y - 4
        skirt = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            cx - 20 * k, top, cx - w * 0.75, top + 30 * k, cx - w, g,
            cx, g + 9, cx + w, g, cx + w * 0.75, top + 30 * k, cx + 20 * k, top)))
        s.path(skirt, s.soft(colour))
        if frill:
            s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
                cx - w + 4, g - 8, cx, g + 2, cx + w - 4, g - 8)), "none", frill, 6 * k)
        if trim:
            for i in (-1, 1):
                s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
                    cx + i * 8 * k, top + 6, cx + i * 16 * k, top + 40 * k, cx + i * 30 * k, g - 4)),
                    "none", trim, 3 * k, opacity=0.8)
        sw = self.shoulder_w * 0.8
        s.path(self.torso_path(top + 6, sw, 18 * k, 0, 3), s.soft(bodice or colour))

    def belt(self, y, colour=P.BROWN, buckle=P.GOLD, w=None):
        s, cx, k = self.s, self.cx, self.k
        w = w or self.shoulder_w + 5 * self.girth
        s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (cx - w, y, cx, y + 5, cx + w, y)),
               "none", P.OUTLINE, 9 * k + 2 * P.LINE)
        s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (cx - w, y, cx, y + 5, cx + w, y)),
               "none", colour, 9 * k)
        if buckle:
            s.rect(cx - 7 * k - 4, y - 4 * k, 12 * k, 11 * k, buckle, rx=2)

    def collar(self, colour, w=22, depth=10):
        s, cx, y = self.s, self.head_x + 2, self.neck_y
        s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            cx - w, y, cx, y + depth * 2, cx + w, y, cx, y + depth * 0.6, cx - w, y)), colour)

    def cape(self, colour, lining=None, width=1.35, length=None):
        """A cloak behind the body (draw first)."""
        s, cx, k = self.s, self.cx, self.k
        y0 = self.shoulder_y - 2
        bottom = length or self.ground - 8
        w = self.shoulder_w * width + 8
        d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
            cx - self.shoulder_w + 2, y0, cx - w, (y0 + bottom) / 2, cx - w - 4, bottom,
            cx, bottom + 8, cx + w + 10, bottom - 4,
            cx + w + 2, (y0 + bottom) / 2, cx + self.shoulder_w - 2, y0,
            cx, y0 - 6, cx - self.shoulder_w + 2, y0)))
        s.path(d, s.soft(lining or colour))

    # ---------------------------------------------------------------- head
    def neck(self, colour=P.SKIN):
        self.s.rect(self.head_x - 8 * self.k, self.head_y + self.r * 0.6, 16 * self.k, 16 * self.k,
                    P.shade(colour, 0.25), False)

    def head(self, skin=P.SKIN, ear=True, ear_pointed=False, jaw=1.0):
        s, x, y, r = self.s, self.head_x, self.head_y, self.r
        if ear:
            ex, ey = x + r * 0.78, y + r * 0.12
            if ear_pointed:
                s.path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
                    ex - 4, ey - 10, ex + r * 0.75, ey - r * 0.5, ex + 2, ey + 12)), s.soft(skin))
            else:
                s.ellipse(ex, ey, r * 0.2, r * 0.26, s.soft(skin))
                s.path("M%s %s q5 2 2 9" % (num(ex - 2), num(ey - 5)), "none", P.shade(skin, 0.35), 1.6)
        d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(
            num(v) for v in (
                x - r, y,
                x - r, y - r * 0.58, x - r * 0.56, y - r, x, y - r,
                x + r * 0.56, y - r, x + r, y - r * 0.58, x + r, y,
                x + r, y + r * 0.62 * jaw, x + r * 0.5, y + r * jaw, x - r * 0.06, y + r * jaw,
                x - r * 0.62, y + r * jaw, x - r * 1.02, y + r * 0.56 * jaw, x - r, y)))
        s.path(d, s.soft(skin, 0.16))

    def eyes(self, kind="round", colour="#3a2a2a", look=-1.0, size=1.0, lashes=False):
        s, r = self.s, self.r
        y = self.head_y + r * 0.06
        for i, ex in enumerate((self.face_x - r * 0.3, self.face_x + r * 0.27)):
            far = i == 0
            w = r * 0.16 * size * (0.88 if far else 1.0)
            h = r * 0.21 * size
            if kind == "closed":
                s.path("M%s %s q%s %s %s 0" % (num(ex - w), num(y + 1), num(w), num(-h * 0.9), num(2 * w)),
                       "none", P.OUTLINE, 2.4)
                continue
            if kind == "sleepy":
                s.ellipse(ex, y + 1, w, h * 0.8, "#ffffff", True, 1.4)
                s.ellipse(ex + look * w * 0.25, y + h * 0.15, w * 0.7, h * 0.6, colour, False)
                s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
                    ex - w - 1, y - h * 0.1, ex, y - h * 0.6, ex + w + 1, y - h * 0.1)), P.shade(self.skin_c, 0.1), True, 1.6)
                continue
            s.ellipse(ex, y, w, h, "#ffffff", True, 1.5)
            px = ex + look * w * 0.28
            s.ellipse(px, y + h * 0.12, w * 0.72, h * 0.74, colour, False)
            s.ellipse(px, y + h * 0.2, w * 0.38, h * 0.4, "#1c1418", False)
            s.circle(px - w * 0.3, y - h * 0.22, w * 0.3, "!#ffffff", False)
            if kind == "angry":
                s.path("M%s %s L%s %s L%s %s Z" % tuple(num(v) for v in (
                    ex - w - 2, y - h - 2, ex + w + 2, y - h - 2,
                    (ex + w + 2) if far else (ex - w - 2), y - h * 0.25)), P.shade(self.skin_c, 0.05), False)
            if lashes:
                s.path("M%s %s l-4 -3 M%s %s l-3 -5" % (num(ex - w + 1), num(y - h * 0.6),
                                                       num(ex - w * 0.3), num(y - h + 1)), "none", P.OUTLINE, 1.6)

    skin_c = P.SKIN

    def brows(self, colour, kind="kind", thick=2.6):
        s, r = self.s, self.r
        y = self.head_y - r * 0.22
        for i, ex in enumerate((self.face_x - r * 0.3, self.face_x + r * 0.27)):
            w = r * 0.17
            left = i == 0
            if kind == "angry":
                dy1, dy2 = (-3, 3) if left else (3, -3)
            elif kind == "worried":
                dy1, dy2 = (3, -3) if left else (-3, 3)
            elif kind == "raised":
                dy1, dy2 = (-2, -4) if left else (-4, -2)
            else:
                dy1, dy2 = (1, 1)
            s.path("M%s %s Q%s %s %s %s" % tuple(num(v) for v in (
                ex - w, y + dy1, ex, y - 4 + (dy1 + dy2) / 2, ex + w, y + dy2)), "none", colour, thick)

    def nose(self, skin, big=1.0):
        s, r = self.s, self.r
        x, y = self.face_x - r * 0.06, self.head_y + r * 0.26
        s.path("M%s %s q%s %s %s %s q%s %s %s %s" % tuple(num(v) for v in (
            x + 2, y - 7 * big, -8 * big, 6 * big, -7 * big, 9 * big, 2, 3 * big, 7 * big, 1 * big)),
            P.shade(skin, 0.12), True, 1.7)

    def mouth(self, kind="smile", w=None):
        s, r = self.s, self.r
        x, y = self.face_x - r * 0.04, self.head_y + r * 0.52
        w = w or r * 0.22
        if kind == "smile":
            s.path("M%s %s q%s %s %s 0" % (num(x - w), num(y - 1), num(w), num(w * 0.75), num(2 * w)),
                   "none", P.OUTLINE, 2.3)
        elif kind == "grin":
            s.path("M%s %s q%s %s %s 0 Z" % (num(x - w * 1.2), num(y - 2), num(w * 1.2), num(w * 1.5), num(2.4 * w)),
                   "#7a2c2c", True, 2)
            s.path("M%s %s q%s %s %s 0 Z" % (num(x - w * 0.9), num(y - 1), num(w * 0.9), num(w * 0.35), num(1.8 * w)),
                   "#ffffff", False)
        elif kind == "shout":
            s.ellipse(x, y + 3, w * 0.9, w * 0.85, "#7a2c2c", True, 2)
            s.ellipse(x, y + 7, w * 0.55, w * 0.3, "#e47b7b", False)
        elif kind == "o":
            s.ellipse(x, y + 2, w * 0.4, w * 0.5, "#7a2c2c", True, 1.8)
        elif kind == "flat":
            s.path("M%s %s h%s" % (num(x - w * 0.8), num(y + 1), num(w * 1.6)), "none", P.OUTLINE, 2.3)
        elif kind == "frown":
            s.path("M%s %s q%s %s %s 0" % (num(x - w), num(y + 3), num(w), num(-w * 0.6), num(2 * w)),
                   "none", P.OUTLINE, 2.3)
        elif kind == "smirk":
            s.path("M%s %s q%s %s %s %s" % (num(x - w), num(y + 1), num(w * 1.3), num(w * 0.5), num(2 * w), num(-w * 0.5)),
                   "none", P.OUTLINE, 2.3)
        elif kind == "wobble":
            s.path("M%s %s q%s %s %s 0 q%s %s %s 0" % (num(x - w), num(y + 1), num(w * 0.5), num(-3), num(w),
                                                     num(w * 0.5), num(3), num(w)), "none", P.OUTLINE, 2.1)

    def blush(self, strength=0.35, colour=P.ROSE):
        s, r = self.s, self.r
        y = self.head_y + r * 0.36
        s.ellipse(self.face_x - r * 0.48, y, r * 0.14, r * 0.08, colour, False, opacity=strength)
        s.ellipse(self.face_x + r * 0.42, y, r * 0.17, r * 0.09, colour, False, opacity=strength)

    def glasses(self, colour=P.OUTLINE, round_=True):
        s, r = self.s, self.r
        y = self.head_y + r * 0.08
        xs = (self.face_x - r * 0.3, self.face_x + r * 0.27)
        for x in xs:
            s.circle(x, y, r * 0.23, "#ffffff", colour, 2, fill_opacity=0.25)
        s.path("M%s %s h%s" % (num(xs[0] + r * 0.23), num(y), num(xs[1] - xs[0] - r * 0.46)), "none", colour, 2)
        s.path("M%s %s L%s %s" % (num(xs[1] + r * 0.23), num(y - 1), num(self.head_x + r * 0.75), num(y - 3)),
               "none", colour, 2)

    def face(self, skin=P.SKIN, eyes="round", brows=None, brow_kind="kind", mouth="smile",
             blush=0.3, eye_colour="#3a2a2a", nose=1.0, lashes=False, look=-1.0):
        self.skin_c = skin
        self.eyes(eyes, eye_colour, lashes=lashes, look=look)
        if brows:
            self.brows(brows, brow_kind)
        if nose:
            self.nose(skin, nose)
        if mouth:
            self.mouth(mouth)
        if blush:
            self.blush(blush)

    # ---------------------------------------------------------------- hair
    def hair_back(self, colour, length=0.6, width=1.12):
        """Hair falling behind the head and shoulders (draw before the body)."""
        s, x, y, r = self.s, self.head_x, self.head_y, self.r
        bottom = y + r * (0.4 + length * 2.2)
        w = r * width
        d = ("M%s %s C%s %s %s %s %s %s L%s %s Q%s %s %s %s L%s %s C%s %s %s %s %s %s Z" % tuple(num(v) for v in (
            x - w, y, x - w, y - r * 1.3, x + w, y - r * 1.3, x + w, y,
            x + w + 4, bottom, x, bottom + 8, x - w + 6, bottom,
            x - w, y + r * 0.4, x - w - 2, y + r * 0.2, x - w - 1, y + r * 0.1, x - w, y)))
        s.path(d, s.soft(colour))

    def hair_cap(self, colour, fringe="side", volume=1.08):
        """Hair over the top of the head with a fringe shape."""
        s, x, y, r = self.s, self.head_x, self.head_y, self.r
        v = volume
        if fringe == "side":
            d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v_) for v_ in (
                x - r * 1.02, y + r * 0.05,
                x - r * 1.1 * v, y - r * 1.15 * v, x + r * 1.1 * v, y - r * 1.2 * v, x + r * 1.04, y + r * 0.15,
                x + r * 0.95, y - r * 0.2, x + r * 0.7, y - r * 0.45, x + r * 0.35, y - r * 0.5,
                x - r * 0.1, y - r * 0.15, x - r * 0.4, y - r * 0.32,
                x - r * 0.6, y - r * 0.05, x - r * 0.85, y - r * 0.3,
                x - r * 0.95, y - r * 0.1, x - r * 1.02, y + r * 0.05)))
        elif fringe == "spiky":
            # tufts round the crown, a jagged fringe over the forehead
            pts = [(x + r * 1.03, y + r * 0.15)]
            n = 11
            for i in range(n + 1):
                a = math.radians(-5 - 170 * i / n)
                rr = r * (1.22 if i % 2 else 1.04) * v
                pts.append((x + rr * math.cos(a), y - r * 0.02 + rr * math.sin(a)))
            pts.append((x - r * 1.03, y + r * 0.15))
            fringe_pts = [(-0.85, -0.28), (-0.62, -0.05), (-0.5, -0.38), (-0.25, -0.12), (-0.12, -0.42),
                          (0.12, -0.15), (0.3, -0.45), (0.55, -0.22), (0.75, -0.4), (0.95, -0.05)]
            d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
            for px, py in pts[1:]:
                d += " L%s %s" % (num(px), num(py))
            for fx, fy in fringe_pts:
                d += " L%s %s" % (num(x + fx * r), num(y + fy * r))
            d += " Z"
        elif fringe == "bald":
            # a band of hair hugging the back of the head, below the crown
            outer = [(x + r * 1.07 * math.cos(a), y + r * 1.07 * math.sin(a)) for a in
                     [math.radians(d) for d in (-60, -35, -10, 15, 40, 62)]]
            inner = [(x + r * 0.8 * math.cos(a), y + r * 0.8 * math.sin(a)) for a in
                     [math.radians(d) for d in (50, 20, -10, -40, -62)]]
            d = "M%s %s" % (num(outer[0][0]), num(outer[0][1]))
            for px, py in outer[1:] + inner:
                d += " L%s %s" % (num(px), num(py))
            d += " Z"
            pts = outer + inner
            from svgkit import smooth_closed
            d = smooth_closed(pts)
        else:  # "straight": a full even fringe
            d = ("M%s %s C%s %s %s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v_) for v_ in (
                x - r * 1.04, y + r * 0.2,
                x - r * 1.12 * v, y - r * 1.2 * v, x + r * 1.12 * v, y - r * 1.2 * v, x + r * 1.04, y + r * 0.2,
                x + r * 0.8, y - r * 0.38, x, y - r * 0.42,
                x - r * 0.8, y - r * 0.38, x - r * 1.04, y + r * 0.2)))
        s.path(d, s.soft(colour))

    def beard(self, colour, kind="full", length=1.0):
        s, x, y, r = self.s, self.face_x + r_off(self), self.head_y, self.r
        c = s.soft(colour)
        if kind == "full":
            b = y + r * (1.15 + 0.5 * length)
            d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x - r * 0.8, y + r * 0.1, x - r * 0.95, y + r * 0.8, x - r * 0.3, b,
                x + r * 0.2, b + 6, x + r * 0.65, b - r * 0.2,
                x + r * 1.05, y + r * 0.7, x + r * 0.95, y + r * 0.15,
                x + r * 0.4, y + r * 0.45, x, y + r * 0.42,
                x - r * 0.45, y + r * 0.45, x - r * 0.8, y + r * 0.1)))
            s.path(d, c)
        elif kind == "long":
            b = y + r * (1.4 + 1.3 * length)
            d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x - r * 0.8, y + r * 0.15, x - r * 0.9, y + r * 1.0, x - r * 0.25, b,
                x - r * 0.05, b + 8, x + r * 0.35, b - r * 0.1,
                x + r * 0.95, y + r * 0.9, x + r * 0.9, y + r * 0.2,
                x + r * 0.4, y + r * 0.5, x, y + r * 0.45,
                x - r * 0.45, y + r * 0.5, x - r * 0.8, y + r * 0.15)))
            s.path(d, c)
            s.path("M%s %s q-3 %s 2 %s M%s %s q-2 %s 3 %s" % (
                num(x - r * 0.2), num(y + r * 0.9), num(r * 0.6), num(r * 1.1),
                num(x + r * 0.3), num(y + r * 0.9), num(r * 0.5), num(r * 0.9)), "none", P.shade(colour, 0.25), 1.6)
        elif kind == "goatee":
            s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x - r * 0.3, y + r * 0.75, x - r * 0.05, y + r * (1.3 + 0.4 * length), x + r * 0.25, y + r * 0.75,
                x - r * 0.02, y + r * 0.85, x - r * 0.3, y + r * 0.75)), c)
        elif kind == "stubble":
            s.path("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x - r * 0.75, y + r * 0.3, x - r * 0.5, y + r * 1.0, x + r * 0.1, y + r * 0.98,
                x + r * 0.8, y + r * 0.9, x + r * 0.95, y + r * 0.35,
                x, y + r * 0.62, x - r * 0.75, y + r * 0.3)), colour, False, opacity=0.35)

    def moustache(self, colour, kind="curl", size=1.0):
        s, r = self.s, self.r
        x, y = self.face_x - r * 0.05, self.head_y + r * 0.43
        w = r * 0.36 * size
        if kind == "curl":
            d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x, y - 3, x - w * 0.7, y - 6, x - w * 1.25, y - 1,
                x - w * 0.8, y + 5, x, y + 2,
                x + w * 0.8, y + 5, x + w * 1.25, y - 1,
                x + w * 0.7, y - 6, x, y - 3)))
        else:  # thin
            d = ("M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z" % tuple(num(v) for v in (
                x, y - 2, x - w, y - 3, x - w * 1.2, y + 3,
                x, y + 1, x + w * 1.2, y + 3, x + w, y - 3, x, y - 2)))
        s.path(d, s.soft(colour))


def r_off(f):
    return f.r * 0.08


def ear_over(f, skin):
    """Redraws the ear on top of short side hair."""
    s, x, y, r = f.s, f.head_x, f.head_y, f.r
    ex, ey = x + r * 0.8, y + r * 0.14
    s.ellipse(ex, ey, r * 0.18, r * 0.24, s.soft(skin))
    s.path("M%s %s q5 2 2 9" % (num(ex - 2), num(ey - 5)), "none", P.shade(skin, 0.35), 1.6)
