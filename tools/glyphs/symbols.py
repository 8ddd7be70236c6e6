"""Outlines of the sign, house, object and aspect glyphs, centred on the pen start, y down. Designs are made on
the 2x grid (-8..8); the 1x strings halve them and the 3x strings take them half as large again. Prints the
C++ tables."""
import font
import turtle


def stairs(strokes):
    """A stroke whose segments are steeper or flatter than the diagonals, as a staircase of unit steps, so that
    the turtle draws it as a straight line instead of a diagonal and a straight piece."""
    out = []
    for stroke in strokes.split():
        pts = [tuple(int(v) for v in p.split(',')) for p in stroke.split('_')]
        path = [pts[0]]
        for (x1, y1), (x2, y2) in zip(pts, pts[1:]):
            n = min(abs(x2 - x1), abs(y2 - y1)) or 1
            for k in range(1, n + 1):
                path.append((x1 + (x2 - x1) * k // n, y1 + (y2 - y1) * k // n))
        out.append('_'.join('%d,%d' % p for p in path))
    return ' '.join(out)


SIGN = {
 1: '-6,-1_-7,-3_-6,-5_-4,-6_-2,-5_0,-2_0,7 0,-2_2,-5_4,-6_6,-5_7,-3_6,-1',
 2: '-2,-2_2,-2_4,0_4,4_2,6_-2,6_-4,4_-4,0_-2,-2 -7,-7_-5,-4_-2,-2 7,-7_5,-4_2,-2',
 3: '-6,-7_-3,-5_3,-5_6,-7 -6,7_-3,5_3,5_6,7 -3,-5_-3,5 3,-5_3,5',
 4: '-4,-4_-2,-2_-4,0_-6,-2_-4,-4_-1,-6_3,-6_7,-3 4,4_2,2_4,0_6,2_4,4_1,6_-3,6_-7,3',
 5: '-2,3_-3,1_-5,1_-6,3_-5,5_-3,5_-2,3_-2,-3_0,-6_3,-6_5,-4_5,-1_2,3_2,5_4,7_6,5',
 6: '-8,-4_-7,-5_-6,-4_-6,6 -6,-3_-5,-5_-3,-5_-2,-3_-2,6 -2,-3_-1,-5_1,-5_2,-3_2,6_4,8 2,3_5,-1_7,0_7,2_4,6',
 7: '-7,4_-3,4_-4,2_-4,-1_-2,-3_2,-3_4,-1_4,2_3,4_7,4 -7,7_7,7',
 8: '-8,-4_-7,-5_-6,-4_-6,5 -6,-3_-5,-5_-3,-5_-2,-3_-2,5 -2,-3_-1,-5_1,-5_2,-3_2,4_4,6_7,6 5,4_7,6_5,8',
 9: '-6,6_6,-6 1,-6_6,-6_6,-1 -5,-1_0,4',
 10: '-8,-5_-6,-6_-4,2_-2,-6_0,-6_1,-4_1,3_0,6_-2,7 1,3_3,0_5,0_6,2_5,4_3,4_1,3',
 11: '-8,-1_-5,-4_-2,-1_1,-4_4,-1_7,-4 -8,4_-5,1_-2,4_1,1_4,4_7,1',
 12: '-6,-7_-3,-4_-2,-1_-2,1_-3,4_-6,7 6,-7_3,-4_2,-1_2,1_3,4_6,7 -5,0_5,0',
 13: '-7,-4_-5,-6_-3,-4_-3,6 -3,-4_-1,-6_1,-4_1,4_3,6_6,6_7,5_7,3_6,2_4,2_1,4',
}

OBJ = {
 0: '-2,-6_2,-6_5,-4_6,-2_6,2_5,4_2,6_-2,6_-5,4_-6,2_-6,-2_-5,-4_-2,-6 0,-6_0,6 -6,0_6,0',
 # The Moon: a crescent with its horns to the left.
 2: '0,-7_3,-6_5,-3_5,2_3,5_0,7_1,5_2,2_2,-2_1,-5_0,-7',
 3: '-3,-8_-2,-6_2,-6_3,-8 -2,-6_-4,-4_-4,-2_-2,0_2,0_4,-2_4,-4_2,-6 0,0_0,7 -3,4_3,4',
 4: '-2,-7_2,-7_4,-5_4,-3_2,-1_-2,-1_-4,-3_-4,-5_-2,-7 0,-1_0,7 -3,4_3,4',
 5: '-2,-2_1,-2_3,0_3,3_1,5_-2,5_-4,3_-4,0_-2,-2 1,-2_6,-7 2,-7_6,-7_6,-3',
 6: '-5,-4_-4,-6_-2,-7_0,-6_0,-4_-5,2_6,2 3,-6_3,7',
 7: '-4,-7_-4,4 -6,-5_-2,-5 -4,0_-2,-2_1,-2_3,0_3,2_1,4_1,6_3,8',
 8: '-4,-7_-4,4 4,-7_4,4 -4,-2_4,-2 0,-7_0,4 -1,4_1,4_2,5_2,7_1,8_-1,8_-2,7_-2,5_-1,4',
 9: '-6,-6_-6,-3_-3,0_3,0_6,-3_6,-6 0,-7_0,7 -3,4_3,4 -7,-5_-6,-6_-5,-5 5,-5_6,-6_7,-5',
 10: '-4,7_-4,-7_1,-7_3,-5_3,-2_1,0_-4,0 -4,7_4,7',
 11: '0,-7_0,7 0,-2_4,-6 0,-2_4,2 -2,3_2,3_3,4_3,6_2,7_-2,7_-3,6_-3,4_-2,3',
 12: '-4,-5_-2,-7_1,-7_3,-5_3,-2_1,0_0,0 0,0_0,7 -3,4_3,4',
 13: '0,-7_4,-3_0,1_-4,-3_0,-7 0,1_0,7 -3,4_3,4',
 14: '0,-7_0,7 -4,-3_4,-3 -3,-6_3,0 3,-6_-3,0 -3,4_3,4',
 # Vesta: a flame over the hearth.
 15: '0,-8_0,1 -5,-4_0,1_5,-4 -6,5_6,5',
 16: '-3,5_-5,3_-5,-2_-2,-5_2,-5_5,-2_5,3_3,5 -4,5_-2,5_-2,7_-4,7_-4,5 4,5_2,5_2,7_4,7_4,5',
 17: '-3,-5_-5,-3_-5,2_-2,5_2,5_5,2_5,-3_3,-5 -4,-5_-2,-5_-2,-7_-4,-7_-4,-5 4,-5_2,-5_2,-7_4,-7_4,-5',
 # Lilith: a crescent over a cross.
 18: '3,-8_0,-8_-2,-7_-3,-5_-3,-3_-2,-1_0,0_3,0 3,-8_1,-7_0,-5_0,-3_1,-1_3,0 0,0_0,8 -3,5_3,5',
 19: '-2,-6_2,-6_5,-4_6,-2_6,2_5,4_2,6_-2,6_-5,4_-6,2_-6,-2_-5,-4_-2,-6 -4,-4_4,4 4,-4_-4,4',
 20: '-7,-5_-5,3_-3,-5 -1,-1_5,5 5,-1_-1,5',
 21: '-6,-5_-6,5_-2,5 -6,-5_-2,-5 -6,0_-3,0 1,7_1,-1_4,-1_5,0_5,1_4,2_1,2',
 22: '-7,5_-7,-1_-5,-3_-3,-1_-3,5 -7,1_-3,1 6,-1_2,-1_1,0_1,4_2,5_6,5',
 25: '-7,-3_-3,-3 -5,-3_-5,5 -7,5_-3,5 6,-1_2,-1_1,0_1,4_2,5_6,5',
 28: '-7,-3_-7,5_-5,5_-3,3_-3,-1_-5,-3_-7,-3 6,-1_2,-1_1,0_1,4_2,5_6,5',
 31: '-7,5_-7,-3_-5,-1_-3,-3_-3,5 6,-1_2,-1_1,0_1,4_2,5_6,5',
 131: '-2,2_2,2_4,4_4,6_2,8_-2,8_-4,6_-4,4_-2,2 0,2_0,-7 -3,-4_0,-7_3,-4 0,5',
 132: '-6,-7_-6,-4_-3,-1_3,-1_6,-4_6,-7 -2,-6_2,-6_3,-5_3,-4_2,-3_-2,-3_-3,-4_-3,-5_-2,-6 0,-1_0,7 -3,4_3,4',
 # The other Lilith: the crescent turned the other way.
 133: '-3,-8_0,-8_2,-7_3,-5_3,-3_2,-1_0,0_-3,0 -3,-8_-1,-7_0,-5_0,-3_-1,-1_-3,0 0,0_0,8 -3,5_3,5',
 134: '-5,-5_-3,-7_3,-7_5,-5 -4,-4_4,-4 -2,-2_2,-2 0,-4_0,7 -3,4_3,4',
}

# The hypothetical planets, the Uranian points and the dwarf planets and other bodies with a customary symbol.
OBJ.update({
 # Vulcan: a smith's hammer.
 34: '-6,-7_5,-7_7,-5_5,-3_-6,-3_-6,-7 0,-3_0,7 -2,7_2,7',
 # Cupido: a cup on a cross.
 35: '-6,-8_-6,-5_-4,-2_-2,-1_2,-1_4,-2_6,-5_6,-8 0,-1_0,7 -3,4_3,4',
 # Hades: a cross over a small circle.
 36: '0,-8_0,-1 -3,-5_3,-5 -2,-1_2,-1_4,1_4,5_2,7_-2,7_-4,5_-4,1_-2,-1',
 # Zeus: a thunderbolt.
 37: '3,-8_-3,0_3,0_-3,8 -3,8_-3,4 -3,8_1,7',
 # Kronos: a crown on a staff with a cross bar.
 38: '-6,-3_-6,-8_-3,-5_0,-8_3,-5_6,-8_6,-3_-6,-3 0,-3_0,7 -3,4_3,4',
 # Apollon: a staff between two outward crescents, with a cross bar.
 39: '0,-7_0,7 -3,-6_-6,-3_-6,3_-3,6 3,-6_6,-3_6,3_3,6 -6,0_6,0',
 # Admetos: a circle on a staff that stands on a base.
 40: '-2,-7_2,-7_5,-4_5,0_2,3_-2,3_-5,0_-5,-4_-2,-7 0,-7_0,7 -4,7_4,7',
 # Vulkanus: three flames over a bar and a small circle.
 41: '-5,-8_-3,-3 0,-8_0,-3 5,-8_3,-3 -6,-3_6,-3 -2,1_2,1_4,3_4,5_2,7_-2,7_-4,5_-4,3_-2,1',
 # Poseidon: a trident standing on a small circle.
 42: '-6,-8_-6,-5_-4,-3_4,-3_6,-5_6,-8 0,-8_0,2 -2,2_2,2_4,4_4,6_2,8_-2,8_-4,6_-4,4_-2,2',
 # Hygiea: a serpent about a staff.
 43: '0,-8_0,8 4,-6_2,-7_-2,-7_-4,-5_-2,-3_2,-2_4,0_2,2_-2,3_-4,5_-2,7',
 # Pholus: a fork on a stem with a cross bar, over a small circle.
 44: '-5,-8_0,-4_5,-8 0,-4_0,2 -3,-1_3,-1 -2,2_2,2_4,4_4,6_2,8_-2,8_-4,6_-4,4_-2,2',
 # Eris: a circle over an arrow pointing down.
 45: '-2,-8_2,-8_4,-6_4,-2_2,0_-2,0_-4,-2_-4,-6_-2,-8 0,0_0,8 -3,5_0,8_3,5',
 # Haumea: a figure with raised arms.
 46: '-1,-8_1,-8_2,-7_2,-5_1,-4_-1,-4_-2,-5_-2,-7_-1,-8 0,-4_0,3 -6,-6_-3,-1_3,-1_6,-6 -4,8_0,3_4,8',
 # Makemake: a face under a double arch.
 47: '-6,7_-6,-4_-3,-7_0,-4_3,-7_6,-4_6,7 -2,0 2,0 -2,4_2,4',
 # Gonggong: a coiled serpent with its head up.
 48: '-4,-8_-2,-6_-4,-4 -2,-6_4,-6_6,-4_4,-2_-4,-2_-6,0_-6,2_-4,4_4,4_6,6_4,8_-6,8',
 # Quaoar: a circle with a bar through it and a stem on top.
 49: '-2,-4_2,-4_5,-1_5,3_2,6_-2,6_-5,3_-5,-1_-2,-4 -7,1_7,1 0,-4_0,-8',
 # Sedna: a wave over a cross.
 50: '5,-7_2,-8_-2,-8_-5,-6_-2,-4_2,-3_5,-1_2,1_-5,1 0,1_0,8 -3,5_3,5',
 # Orcus: a circle holding an r.
 51: '-2,-6_2,-6_6,-2_6,2_2,6_-2,6_-6,2_-6,-2_-2,-6 -2,-3_-2,4 -2,-1_0,-3_3,-3',
})

ASPECT = {
 # The conjunction: a circle with one stroke to the upper right.
 1: '-4,-2_0,-2_2,0_2,4_0,6_-4,6_-6,4_-6,0_-4,-2 1,-1_6,-6',
 2: '-6,6_-4,4_-4,2_-6,0_-8,2_-8,4_-6,6 6,-6_4,-4_4,-2_6,0_8,-2_8,-4_6,-6 -4,2_4,-2',
 3: '-5,-5_5,-5_5,5_-5,5_-5,-5',
 4: stairs('0,-6_6,6_-6,6_0,-6'),
 5: '0,-7_0,7 -6,-4_6,4 6,-4_-6,4',
 # The inconjunct: a bar over a peak; the semisextile: a valley over a bar.
 6: '-6,-6_6,-6 ' + stairs('-5,6_0,-4_5,6'),
 7: stairs('-5,-6_0,4_5,-6') + ' -6,6_6,6',
 8: '5,-5_-5,5_6,5',
 9: '-1,-5_5,-5_5,1_-1,1_-1,-5 -6,6_-1,1 -6,6_3,6',
 10: '-2,-6_2,-6_4,-4_4,2_2,4_-2,4_-4,2_-4,-4_-2,-6 1,2_5,6',
 11: '-8,-6_-8,4_-5,4_-4,3_-4,1_-5,0_-8,0 2,-6_4,-6_6,-4_6,2_4,4_2,4_0,2_0,-4_2,-6 4,2_7,5',
 # The minor aspects by their numbers: s, b, T and 4 for semi-, bi-, tri- and quatro-, Q for the quintiles.
 12: '-4,-2_-7,-2_-8,-1_-7,1_-5,1_-4,2_-5,4_-8,4 2,-6_4,-6_6,-4_6,2_4,4_2,4_0,2_0,-4_2,-6 4,2_7,5',
 13: '-3,-6_3,-6_-1,3',
 14: '-2,-5_-1,-6_2,-6_3,-5_3,-1_2,0_-1,0_-2,-1_-2,-5 3,-1_3,2_2,3_-2,3',
 15: '-8,-6_-8,4_-5,4_-4,3_-4,1_-5,0_-8,0 2,-5_3,-6_6,-6_7,-5_7,-1_6,0_3,0_2,-1_2,-5 7,-1_7,2_6,3_2,3',
 16: '-8,-6_-8,4_-5,4_-4,3_-4,1_-5,0_-8,0 1,-6_7,-6_3,3',
 17: '-8,-6_-3,-6 -6,-6_-6,4 1,-6_7,-6_3,3',
 18: '-8,-6_-8,-1_-3,-1 -4,-6_-4,4 1,-5_2,-6_5,-6_6,-5_6,-1_5,0_2,0_1,-1_1,-5 6,-1_6,2_5,3_1,3',
}
ASPECT_1X = {19: 'BU4BLD8BR2U8'}
SUN_1X = 'U0BH3DGD2FDRFR2ERUEU2HULHL2GL'
# The 2x Sun: a circle of radius 7 with a small diamond about its centre, which reads as a dot.
OBJ[1] = '0,-1_1,0_0,1_-1,0_0,-1 0,0 -2,-7_2,-7_5,-5_7,-2_7,2_5,5_2,7_-2,7_-5,5_-7,2_-7,-2_-5,-5_-2,-7'
# The 2x parallel: two upright bars.
ASPECT[19] = '-2,-8_-2,8 2,-8_2,8'
ASPECT[20] = '-2,-8_-2,8 2,-8_2,8 -6,-5_6,5'


def scaled(strokes, f):
    out = []
    for stroke in strokes.split():
        pts = []
        for p in stroke.split('_'):
            x, y = (int(v) for v in p.split(','))
            q = (int(round(x * f + (0.01 if x * f > 0 else -0.01))), int(round(y * f + (0.01 if y * f > 0 else -0.01))))
            if not pts or pts[-1] != q:
                pts.append(q)
        out.append('_'.join('%d,%d' % q for q in pts))
    return ' '.join(out)


def digits(n, s):
    """The house number n in the text font's digits at scale s, centred."""
    text = str(n)
    width = 4 if len(text) == 1 else 9 if text[0] != '1' else 8
    x0 = -width * s // 2
    parts = []
    for i, ch in enumerate(text):
        dx = 0 if i == 0 else (4 if text[0] == '1' else 5)
        if i == 0 and len(text) == 2:
            dx = -1  # The 1 stands in columns 1..3 of its cell.
        for stroke in font.G[ch].split():
            pts = []
            for p in stroke.split('_'):
                x, y = (int(v) for v in p.split(','))
                pts.append('%d,%d' % (x0 + (x + dx) * s, (y - 3) * s))
            parts.append('_'.join(pts))
    return ' '.join(parts)


def t(strokes):
    return turtle.to_turtle(strokes)


def row(name, entries):
    print('const std::array<const char*, %d> %s = {' % (len(entries), name))
    for i in range(0, len(entries), 2):
        print('  ' + ' '.join('"%s",' % s for s in entries[i:i + 2]))
    print('};')


def tables():
    sign1 = [''] + [t(scaled(SIGN[i], 0.5)) for i in range(1, 14)]
    sign2 = [''] + [t(SIGN[i]) for i in range(1, 14)]
    sign3 = [''] + [t(scaled(SIGN[i], 1.5)) for i in range(1, 14)]
    house = [[''] + [t(digits(i, s)) for i in range(1, 13)] + [''] for s in (1, 2, 3)]
    obj2 = []
    obj1 = []
    for o in range(140):
        if o in OBJ:
            obj2.append(t(OBJ[o]))
            obj1.append(SUN_1X if o == 1 else t(scaled(OBJ[o], 0.5)))
        elif 135 <= o <= 138:
            n = (1, 4, 7, 10)[o - 135]
            obj2.append(t(digits(n, 2)))
            obj1.append(t(digits(n, 1)))
        elif 22 <= o <= 33:
            obj2.append(t(digits(o - 21, 2)))
            obj1.append(t(digits(o - 21, 1)))
        else:
            obj2.append('T')
            obj1.append('T')
    asp2 = ['']
    asp1 = ['']
    for a in range(1, 21):
        asp2.append(t(ASPECT[a]))
        asp1.append(ASPECT_1X.get(a) or t(scaled(ASPECT[a], 0.5)))
    asp2.append('')
    asp1.append('')
    return dict(szDrawSign=sign1, szDrawSign2=sign2, szDrawSign3=sign3, szDrawHouse=house[0], szDrawHouse2=house[1],
                szDrawHouse3=house[2], szDrawObjectDef=obj1, szDrawObjectDef2=obj2, szDrawAspectDef=asp1,
                szDrawAspectDef2=asp2)


HEADER = """// Generated by python3 tools/glyphs/symbols.py > glyph_tables.cpp, then clang-format; edit the outlines there.
// Turtle strings: see turtle.h.
#include "graphics/glyphs/glyph_tables.h"
"""

CONSTS = {'szDrawCh': 'cDrawCh', 'szDrawSign': 'cDrawSign', 'szDrawSign2': 'cDrawSign', 'szDrawSign3': 'cDrawSign',
          'szDrawHouse': 'cDrawSign', 'szDrawHouse2': 'cDrawSign', 'szDrawHouse3': 'cDrawSign',
          'szDrawObjectDef': 'cDrawObject', 'szDrawObjectDef2': 'cDrawObject', 'szDrawAspectDef': 'cDrawAspect',
          'szDrawAspectDef2': 'cDrawAspect'}


def cpp():
    """The whole of src/graphics/glyphs/glyph_tables.cpp."""
    out = [HEADER]
    tabs = dict(szDrawCh=font.table())
    tabs.update(tables())
    for name, entries in tabs.items():
        out.append('const std::array<const char*, %s> %s = {' % (CONSTS[name], name))
        out.extend('    "%s",' % e for e in entries)
        out.append('};')
    return '\n'.join(out) + '\n'


if __name__ == '__main__':
    print(cpp(), end='')
