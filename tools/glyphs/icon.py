"""Draws the 48 by 48 window icon, a chart wheel: the zodiac band with its twelve house spokes, the horizon across
the inner circle and a trine inside. Prints the C++ rows of icon_bits (bit 0 the leftmost pixel) for
src/graphics/window/xwindow.cpp, or with --pbm a plain PBM picture to look at (pnmtopng)."""
import math
import sys

N = 48
C = (N - 1) / 2


def draw():
    g = [[0] * N for _ in range(N)]

    def ring(r, w):
        for y in range(N):
            for x in range(N):
                if abs(math.hypot(x - C, y - C) - r) <= w / 2 + 0.25:
                    g[y][x] = 1

    def seg(p, q):
        n = int(max(abs(q[0] - p[0]), abs(q[1] - p[1])) * 2) + 1
        for k in range(n + 1):
            g[int(round(p[1] + (q[1] - p[1]) * k / n))][int(round(p[0] + (q[0] - p[0]) * k / n))] = 1

    def polar(r, a):
        return C + r * math.cos(math.radians(a)), C - r * math.sin(math.radians(a))

    ring(22.5, 1.6)
    ring(15.5, 1.0)
    for i in range(12):
        seg(polar(15.5, i * 30 + 15), polar(22.5, i * 30 + 15))
    seg(polar(15.5, 180), polar(15.5, 0))
    corners = [polar(12, a) for a in (90, 210, 330)]
    for i in range(3):
        seg(corners[i], corners[(i + 1) % 3])
    return g


def main():
    g = draw()
    if '--pbm' in sys.argv:
        print('P1\n%d %d' % (N, N))
        for row in g:
            print(''.join(str(v) for v in row))
        return
    bits = [sum(g[y][xb + b] << b for b in range(8)) for y in range(N) for xb in range(0, N, 8)]
    for i in range(0, len(bits), 18):
        print('    ' + ' '.join('0x%02x,' % b for b in bits[i:i + 18]))


if __name__ == '__main__':
    main()
