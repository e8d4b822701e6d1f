"""Geometry and placement for the maps: smooth bands for roads and rivers, a painter's list that
draws things back to front, and a record of taken ground so scattered things do not overlap."""
import numpy as np

def catmull(pts, n=12):
    """Smooth polyline through pts (Catmull-Rom), returned as an array of points."""
    p = np.array(pts, float)
    p = np.vstack([p[0] * 2 - p[1], p, p[-1] * 2 - p[-2]])
    out = []
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        for t in np.linspace(0, 1, n, endpoint=False):
            t2, t3 = t * t, t * t * t
            out.append(0.5 * ((2 * p1) + (-p0 + p2) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (-p0 + 3 * p1 - 3 * p2 + p3) * t3))
    out.append(p[-2])
    return np.array(out)

def d_of(pts, close=False):
    s = 'M ' + ' L '.join(f'{x:.1f} {y:.1f}' for x, y in pts)
    return s + (' Z' if close else '')

def ribbon(center, widths):
    """Polygon of a band of varying width along a smooth centre line."""
    c = catmull(center, 16)
    w = np.interp(np.linspace(0, 1, len(c)), np.linspace(0, 1, len(widths)), widths)
    d = np.gradient(c, axis=0)
    d /= np.linalg.norm(d, axis=1)[:, None]
    nrm = np.stack([-d[:, 1], d[:, 0]], 1)
    left = c + nrm * (w[:, None] / 2)
    right = c - nrm * (w[:, None] / 2)
    return np.vstack([left, right[::-1]]), c, w

def dist_to_line(p, c):
    return np.min(np.linalg.norm(c - np.array(p), axis=1))

class Scene:
    """Objects collected with a base y, drawn back to front."""
    def __init__(self):
        self.items = []
    def add(self, y, svg):
        self.items.append((y, svg))
    def render(self):
        return '\n'.join(s for _, s in sorted(self.items, key=lambda t: t[0]))

def use(sym, x, y, s=1.0, flip=False, extra=''):
    sx = -s if flip else s
    return f'<use href="#{sym}" transform="translate({x:.0f} {y:.0f}) scale({sx:.2f} {s:.2f})"{extra}/>'

class Free:
    """Keeps places taken, so scattered things do not pile up on roads, water and buildings."""
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.lines = []   # (centre points, half width)
        self.boxes = []   # (x0, y0, x1, y1)
        self.dots = []    # (x, y, r)
    def line(self, c, half):
        self.lines.append((np.asarray(c), half))
    def box(self, x0, y0, x1, y1):
        self.boxes.append((x0, y0, x1, y1))
    def ok(self, x, y, r):
        if not (0 <= x <= self.w and 0 <= y <= self.h):
            return False
        for c, half in self.lines:
            if dist_to_line((x, y), c) < half + r:
                return False
        for x0, y0, x1, y1 in self.boxes:
            if x0 - r < x < x1 + r and y0 - r < y < y1 + r:
                return False
        for dx, dy, dr in self.dots:
            if (x - dx) ** 2 + (y - dy) ** 2 < (r + dr) ** 2:
                return False
        return True
    def take(self, x, y, r):
        self.dots.append((x, y, r))
    def ok_box(self, x0, y0, x1, y1, foot=None):
        """True when the box is free; lines (roads, water) are tested only against its
        bottom `foot` pixels when given, so a tall building may rise in front of a street."""
        if x0 < -40 or x1 > self.w + 40 or y0 < 0 or y1 > self.h:
            return False
        ly0 = y0 if foot is None else y1 - foot
        for c, half in self.lines:
            inside = (c[:, 0] > x0 - half) & (c[:, 0] < x1 + half) & (c[:, 1] > ly0 - half) & (c[:, 1] < y1 + half)
            if inside.any():
                return False
        for a0, b0, a1, b1 in self.boxes:
            if x0 < a1 and a0 < x1 and y0 < b1 and b0 < y1:
                return False
        for dx, dy, dr in self.dots:
            if x0 - dr < dx < x1 + dr and y0 - dr < dy < y1 + dr:
                return False
        return True
