"""Renders the glyph tables as contact sheets, the way the bitmap device draws them: a grid of cells, each
with the glyph centred on its cell and the -4..4 box of the 1x grid (scaled) in gray, and the entry's index
above it. Writes a PPM picture; convert it with pnmtopng to look at it.

    python3 tools/glyphs/sheet.py signs|houses|objects|aspects|font [unit] > sheet.ppm

The unit is the glyph unit: 1 to 4 for the glyph scales 100 to 400. Signs and houses use their 3x string when
the unit is a multiple of 3, else the 2x string when it is even; objects and aspects use their 2x string when
the unit is even."""
import sys

import font
import symbols

STEP = {'U': (0, -1), 'D': (0, 1), 'L': (-1, 0), 'R': (1, 0), 'E': (1, -1), 'F': (1, 1), 'G': (-1, 1), 'H': (-1, -1)}
INK, BOX, LABEL, PAPER = (0, 0, 0), (200, 200, 200), (0, 0, 160), (255, 255, 255)


class Canvas:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.px = bytearray(bytes(PAPER) * (w * h))

    def dot(self, x, y, c):
        if 0 <= x < self.w and 0 <= y < self.h:
            self.px[3 * (y * self.w + x):3 * (y * self.w + x) + 3] = bytes(c)

    def line(self, x1, y1, x2, y2, c):
        n = max(abs(x2 - x1), abs(y2 - y1))
        for k in range(n + 1):
            self.dot(x1 + round((x2 - x1) * k / n) if n else x1, y1 + round((y2 - y1) * k / n) if n else y1, c)

    def turtle(self, s, x, y, unit, c=INK):
        i, s = 0, s.upper()
        while i < len(s):
            blank = ret = False
            if s[i] in 'BN':
                blank, ret = s[i] == 'B', s[i] == 'N'
                i += 1
            d = s[i] if i < len(s) else '?'
            i += 1
            j = i
            while j < len(s) and s[j].isdigit():
                j += 1
            n = int(s[i:j]) if j > i else 1
            i = j
            if d not in STEP:
                raise ValueError('bad turtle letter %r in %r' % (d, s))
            x2, y2 = x + STEP[d][0] * n * unit, y + STEP[d][1] * n * unit
            if not blank:
                self.line(x, y, x2, y2, c)
            if not ret:
                x, y = x2, y2

    def text(self, t, x, y, c=LABEL):
        for ch in t:
            self.turtle(FONT[ord(ch) - 32], x, y, 1, c)
            x += 6

    def ppm(self):
        return b'P6\n%d %d\n255\n' % (self.w, self.h) + bytes(self.px)


FONT = font.table()


def pick(unit, s1, s2, s3=None):
    """The string and the unit it is drawn at, as the program chooses them."""
    if s3 and unit % 3 == 0:
        return s3, unit // 3
    if s2 and unit % 2 == 0:
        return s2, unit // 2
    return s1, unit


def sheet(kind, unit):
    t = symbols.tables()
    if kind == 'font':
        cells = [(i + 32, FONT[i], '', None) for i in range(len(FONT))]
    elif kind in ('signs', 'houses'):
        k = 'szDrawSign' if kind == 'signs' else 'szDrawHouse'
        cells = [(i, t[k][i], t[k + '2'][i], t[k + '3'][i]) for i in range(1, 14) if t[k][i]]
    elif kind == 'objects':
        cells = [(i, t['szDrawObjectDef'][i], t['szDrawObjectDef2'][i], None) for i in range(140)
                 if t['szDrawObjectDef'][i][:1] != 'T']
    else:
        cells = [(i, t['szDrawAspectDef'][i], t['szDrawAspectDef2'][i], None) for i in range(1, 21)]
    if kind == 'font':
        size, cols = 12 * unit + 4, 16
    else:
        size, cols = max(14 * unit, 30) + 6, 10
    rows = (len(cells) + cols - 1) // cols
    c = Canvas(cols * size, rows * (size + 10))
    for n, (idx, s1, s2, s3) in enumerate(cells):
        x0, y0 = (n % cols) * size, (n // cols) * (size + 10)
        c.text(str(idx) if kind != 'font' else '%02X' % idx, x0 + 2, y0 + 1)
        if kind == 'font':
            c.turtle(s1, x0 + 2, y0 + 12, unit)
            continue
        cx, cy = x0 + size // 2, y0 + 10 + size // 2
        b = 4 * unit
        for (ax, ay, bx, by) in ((-b, -b, b, -b), (b, -b, b, b), (b, b, -b, b), (-b, b, -b, -b)):
            c.line(cx + ax, cy + ay, cx + bx, cy + by, BOX)
        s, u = pick(unit, s1, s2, s3)
        c.turtle(s, cx, cy, u)
    return c


if __name__ == '__main__':
    kind = sys.argv[1] if len(sys.argv) > 1 else 'objects'
    unit = int(sys.argv[2]) if len(sys.argv) > 2 else 2
    sys.stdout.buffer.write(sheet(kind, unit).ppm())
