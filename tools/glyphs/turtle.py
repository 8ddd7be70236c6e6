"""Turns glyph outlines given as polylines of grid points into turtle strings (B moves, then the eight
directions), and renders turtle strings as text grids for checking by eye. Run by hand; the tables in
src/graphics/glyphs/ hold its output."""
import sys

DIRS = {(0, -1): 'U', (0, 1): 'D', (-1, 0): 'L', (1, 0): 'R', (1, -1): 'E', (1, 1): 'F', (-1, 1): 'G', (-1, -1): 'H'}
STEP = {v: k for k, v in DIRS.items()}


def sgn(v):
    return (v > 0) - (v < 0)


def moves(dx, dy):
    """A vector as at most two moves: a diagonal part and a straight part."""
    out = []
    d = min(abs(dx), abs(dy))
    if d:
        out.append((DIRS[(sgn(dx), sgn(dy))], d))
    rx, ry = dx - d * sgn(dx), dy - d * sgn(dy)
    if rx or ry:
        out.append((DIRS[(sgn(rx), sgn(ry))], abs(rx) + abs(ry)))
    return out


def fmt(letter, n, blank=False):
    return ('B' if blank else '') + letter + (str(n) if n != 1 else '')


def to_turtle(strokes, origin=(0, 0)):
    """strokes: strokes separated by blanks, each a '-'-joined list of x,y points; a single point is a dot."""
    pen = origin
    out = []
    for stroke in strokes.split():
        pts = [tuple(int(v) for v in p.split(',')) for p in stroke.split('_')]
        for letter, n in moves(pts[0][0] - pen[0], pts[0][1] - pen[1]):
            out.append(fmt(letter, n, True))
        pen = pts[0]
        if len(pts) == 1:
            out.append('U0')
        for p in pts[1:]:
            for letter, n in moves(p[0] - pen[0], p[1] - pen[1]):
                out.append(fmt(letter, n))
            pen = p
    return ''.join(out)


def render(s, x0=0, y0=0, w=7, h=10, ox=0, oy=0):
    grid = {}
    x, y = x0, y0
    i = 0
    s = s.upper()
    while i < len(s):
        blank = ret = False
        if s[i] in 'BN':
            blank, ret = s[i] == 'B', s[i] == 'N'
            i += 1
        d = s[i]
        i += 1
        j = i
        while j < len(s) and s[j].isdigit():
            j += 1
        n = int(s[i:j]) if j > i else 1
        i = j
        dx, dy = STEP[d]
        sx, sy = x, y
        if not blank:
            grid[(x, y)] = 1
            for k in range(n):
                x += dx
                y += dy
                grid[(x, y)] = 1
        else:
            x += dx * n
            y += dy * n
        if ret:
            x, y = sx, sy
    rows = []
    for yy in range(oy, oy + h):
        rows.append(''.join('#' if (xx, yy) in grid else '.' for xx in range(ox, ox + w)))
    return rows


if __name__ == '__main__':
    for s in sys.argv[1:]:
        print('\n'.join(render(s)))
        print()
