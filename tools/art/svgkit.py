"""A tiny SVG writer for sprites that nanosvg (the engine's rasteriser) draws faithfully.

Only plain shapes, paths, strokes, linear and radial gradients and opacity are emitted;
gradients go in <defs> ahead of every use because simple parsers resolve them in order.
"""
import math
import re

import palette as P


def num(v):
    """Short number text: sprites stay small and diffs stay readable."""
    if isinstance(v, str):
        return v
    r = round(v, 2)
    if r == int(r):
        return str(int(r))
    return ("%.2f" % r).rstrip("0")


def percent(v):
    """A fraction of the shape's box as a percentage: the SVG loader the game uses reads a bare
    number there as pixels, so a gradient given as 0..1 collapses to its last colour."""
    return num(v * 100) + "%"


def fmt_path(d):
    """Rounds every number inside a path string."""
    return re.sub(r"-?\d+\.\d+", lambda m: num(float(m.group())), d)


class Svg:
    """One sprite. Size is in sprite pixels (100 px = 1 world unit); the drawing may use
    its own coordinates through `view` (used by interface sprites drawn in canvas pixels)."""

    def __init__(self, name, w, h, view=None, tint=None):
        self.name = name
        self.w, self.h = w, h
        self.view = view or (w, h)
        self.tint = tint
        self.defs = []
        self.body = []
        self._grads = {}
        self._prefix = (re.sub(r"[^A-Za-z0-9]", "", name) or "s") + "_"

    # colours -----------------------------------------------------------------
    def col(self, c):
        """Applies the document's tint; a leading '!' marks a colour that keeps its own
        light (lit windows, flames, stars)."""
        if c is None or c == "none":
            return "none"
        if c.startswith("url("):
            return c
        if c.startswith("!"):
            return c[1:]
        return self.tint(c) if self.tint else c

    def _gid(self, key):
        if key not in self._grads:
            self._grads[key] = "%s%d" % (self._prefix, len(self._grads))
            return self._grads[key], True
        return self._grads[key], False

    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, user=False):
        """stops: list of (offset, colour[, opacity]). Returns a fill reference."""
        stops = [(o, self.col(c)) + tuple(rest) for o, c, *rest in stops]
        key = ("L", tuple(stops), x1, y1, x2, y2, user)
        gid, new = self._gid(key)
        if new:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            at = num if user else percent
            s = '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s"%s>' % (
                gid, at(x1), at(y1), at(x2), at(y2), units)
            s += "".join(self._stop(st) for st in stops) + "</linearGradient>"
            self.defs.append(s)
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, user=False):
        stops = [(o, self.col(c)) + tuple(rest) for o, c, *rest in stops]
        key = ("R", tuple(stops), cx, cy, r, user)
        gid, new = self._gid(key)
        if new:
            units = ' gradientUnits="userSpaceOnUse"' if user else ""
            at = num if user else percent
            s = '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>' % (
                gid, at(cx), at(cy), at(r), units)
            s += "".join(self._stop(st) for st in stops) + "</radialGradient>"
            self.defs.append(s)
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        o, c = st[0], st[1]
        op = ' stop-opacity="%s"' % num(st[2]) if len(st) > 2 else ""
        return '<stop offset="%s" stop-color="%s"%s/>' % (num(o), c, op)

    def soft(self, c, t=0.2, angle="down"):
        """The game's soft shading: a fill lit from the upper left, darker toward the lower
        right. Colours already tinted pass through col() once, here."""
        if c is None or c == "none" or c.startswith("url("):
            return c
        keep = c.startswith("!")
        base = c[1:] if keep else c
        lit, dark = P.light(base, t * 0.8), P.shade(base, t)
        if keep:
            lit, base, dark = "!" + lit, "!" + base, "!" + dark
        if angle == "down":
            return self.linear([(0, lit), (0.45, base), (1, dark)], 0.2, 0, 0.55, 1)
        if angle == "side":
            return self.linear([(0, lit), (0.5, base), (1, dark)], 0, 0, 1, 0.25)
        return self.linear([(0, lit), (0.5, base), (1, dark)], 0, 0, 1, 1)

    # shapes ------------------------------------------------------------------
    def _paint(self, fill, line, width, opacity, extra):
        a = []
        if fill is not None:
            a.append('fill="%s"' % (fill if str(fill).startswith("url(") else self.col(fill)))
        if line:
            colour = P.OUTLINE if line is True else line
            a.append('stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"'
                     % (self.col(colour), num(width if width is not None else P.LINE)))
        if opacity is not None and opacity < 1:
            a.append('opacity="%s"' % num(opacity))
        for k, v in extra.items():
            a.append('%s="%s"' % (k.replace("_", "-"), num(v) if not isinstance(v, str) else v))
        return " ".join(a)

    def path(self, d, fill="none", line=True, width=None, opacity=None, **extra):
        self.body.append('<path d="%s" %s/>' % (fmt_path(d), self._paint(fill, line, width, opacity, extra)))

    def circle(self, cx, cy, r, fill="none", line=True, width=None, opacity=None, **extra):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            num(cx), num(cy), num(r), self._paint(fill, line, width, opacity, extra)))

    def ellipse(self, cx, cy, rx, ry, fill="none", line=True, width=None, opacity=None, **extra):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            num(cx), num(cy), num(rx), num(ry), self._paint(fill, line, width, opacity, extra)))

    def rect(self, x, y, w, h, fill="none", line=True, rx=0, width=None, opacity=None, **extra):
        r = ' rx="%s"' % num(rx) if rx else ""
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            num(x), num(y), num(w), num(h), r, self._paint(fill, line, width, opacity, extra)))

    def poly(self, pts, fill="none", line=True, width=None, opacity=None, closed=True, **extra):
        d = "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill, line, width, opacity, **extra)

    def line(self, x1, y1, x2, y2, colour=True, width=None, opacity=None):
        self.path("M%s %s L%s %s" % (num(x1), num(y1), num(x2), num(y2)), "none",
                  colour, width, opacity)

    # grouping ----------------------------------------------------------------
    def open(self, transform=None, opacity=None):
        a = ""
        if transform:
            a += ' transform="%s"' % transform
        if opacity is not None and opacity < 1:
            a += ' opacity="%s"' % num(opacity)
        self.body.append("<g%s>" % a)

    def close(self):
        self.body.append("</g>")

    def embed(self, other, x, y, scale=1.0):
        """Draws another sprite inside this one (its gradients come along)."""
        for d in other.defs:
            if d not in self.defs:
                self.defs.append(d)
        sx = other.w / other.view[0] * scale
        self.open("translate(%s %s) scale(%s)" % (num(x), num(y), num(sx)))
        self.body.extend(other.body)
        self.close()

    def raw(self, s):
        self.body.append(s)

    def text(self):
        vw, vh = self.view
        head = ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                % (num(self.w), num(self.h), num(vw), num(vh)))
        defs = "<defs>%s</defs>" % "".join(self.defs) if self.defs else ""
        return head + defs + "\n".join(self.body) + "</svg>\n"


# path helpers ----------------------------------------------------------------
def blob(cx, cy, rx, ry, bumps=0, amp=0.0, phase=0.0, n=None):
    """A closed smooth outline around an ellipse, optionally with bumps (clouds, bushes,
    tree crowns). Drawn as quadratic curves through mid points, so it stays round."""
    n = n or max(12, bumps * 2 if bumps else 16)
    pts = []
    for i in range(n):
        a = phase + 2 * math.pi * i / n
        k = 1 + (amp * math.cos(bumps * a) if bumps else 0)
        pts.append((cx + rx * k * math.cos(a), cy + ry * k * math.sin(a)))
    return smooth_closed(pts)


def smooth_closed(pts):
    mids = [((pts[i][0] + pts[(i + 1) % len(pts)][0]) / 2,
             (pts[i][1] + pts[(i + 1) % len(pts)][1]) / 2) for i in range(len(pts))]
    d = "M%s %s" % (num(mids[-1][0]), num(mids[-1][1]))
    for i, p in enumerate(pts):
        d += " Q%s %s %s %s" % (num(p[0]), num(p[1]), num(mids[i][0]), num(mids[i][1]))
    return d + " Z"


def smooth_open(pts):
    d = "M%s %s" % (num(pts[0][0]), num(pts[0][1]))
    for i in range(1, len(pts) - 1):
        mx, my = (pts[i][0] + pts[i + 1][0]) / 2, (pts[i][1] + pts[i + 1][1]) / 2
        if i == len(pts) - 2:
            mx, my = pts[-1]
        d += " Q%s %s %s %s" % (num(pts[i][0]), num(pts[i][1]), num(mx), num(my))
    if len(pts) == 2:
        d += " L%s %s" % (num(pts[1][0]), num(pts[1][1]))
    return d


def star(cx, cy, r_out, r_in, points=5, rot=-90):
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + 180 * i / points)
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join("%s %s" % (num(x), num(y)) for x, y in pts) + " Z"


def rounded_rect(x, y, w, h, r):
    return ("M%s %s H%s Q%s %s %s %s V%s Q%s %s %s %s H%s Q%s %s %s %s V%s Q%s %s %s %s Z" % tuple(
        num(v) for v in (x + r, y, x + w - r, x + w, y, x + w, y + r, y + h - r, x + w, y + h,
                         x + w - r, y + h, x + r, x, y + h, x, y + h - r, y + r, x, y, x + r, y)))


def D(*parts):
    """Path data from commands and numbers: D("M", 0, 0, "L", 10, 5, "Z")."""
    return " ".join(p if isinstance(p, str) else num(p) for p in parts)


def clip_to_rect(poly, x0, y0, x1, y1):
    """Cuts a convex-or-not polygon to a rectangle (Sutherland-Hodgman), since sprites may
    not use clip paths."""
    def clip(pts, inside, cross):
        out = []
        for i, cur in enumerate(pts):
            prev = pts[i - 1]
            if inside(cur):
                if not inside(prev):
                    out.append(cross(prev, cur))
                out.append(cur)
            elif inside(prev):
                out.append(cross(prev, cur))
        return out

    def at_x(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def at_y(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)

    pts = list(poly)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        if not pts:
            break
        pts = clip(pts, inside, cross)
    return pts
