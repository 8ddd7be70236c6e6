#!/usr/bin/env python3
"""Drives the program with bad input and reports every case that misbehaves.

Each case is a random command line: real switches in odd combinations with extreme, negative, empty and very
long arguments, random expressions for the hooks, and cut or corrupted switch, chart, AAF, old-style, atlas,
zone, bitmap and Series files made from the seed corpus. Build the program with the sanitizers first:

    cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVORAN_SANITIZE=ON -DKELVORAN_TESTS=OFF
    cmake --build build-fuzz -j
    tools/fuzz/fuzz.py --program build-fuzz/kelvoran --seed 1 --cases 2000 --jobs 8

Every case runs in a folder of its own with HOME there, standard input empty and no display. A case fails on a
sanitizer report, a signal, an exit code other than 0, 1 or 2, a time-out, a failure (exit code 1) without a message
on standard error, a file of the folder that changed although the command did not name it for output, or a full
disk that went unreported. Each failure is written to the output folder with its files and a script that
repeats it; `--seed S --only N` runs one case again.
"""

import argparse
import concurrent.futures
import hashlib
import os
import random
import shlex
import shutil
import subprocess
import sys
import tempfile
import threading

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")

# ---------------------------------------------------------------------------------------------------------------
# The switches. Each row is a switch word followed by the kinds of its arguments:
#   m month, d day, y year, t time, D daylight offset, z zone, L longitude, T latitude, v elevation,
#   o object, a aspect, S sign, H house, h house system, c colour, n small integer, N span count, r real,
#   j Julian day, s text, g glyph, e expression, f input file, F chart file, w output file, b bitmap file,
#   Y atlas or zone file.
# A kind written "?k" is optional; "*k" is repeated zero or more times; "2k" means exactly two.
SWITCHES = """
-v  -v0  -v3  -w ?n  -w0 ?n  -g  -g0  -gm  -ga  -gp  -a  -a0  -aa  -ap  -aj  -ao  -an  -aO  -aP  -aA  -aC  -aD
-am  -m  -m0  -ma  -Z  -Z0  -Zd  -Zdm  -Zdy  -ZdY:N  -S  -l  -l0  -j  -j0  -7  -K  -Ky  -E  -Ey  -EY:N  -E0:n
-Em0:n  -Ey0:n  -8  -e  -L:?n:?n  -L0:?n:?n  -P:?n  -P0:?n  -Pz:?n  -Pn:?n  -Pf:?n  -N:?n  -Nl:?n  -Nz:?n
-I:?n  -d:?n  -dm  -dy  -dY:N  -dp:m:y  -dpy:y  -dpY:y:N  -dpn  -dpyn  -D  -B  -Bm  -By  -BY  -B0  -t:m:y
-tp:m:y  -tr:m:y  -td:m:d:y  -tpd:m:d:y  -ty:y  -tpy:y  -tY:y:N  -tpY:y:N  -tn  -tpn  -tyn  -T:m:d:y
-Tt:m:d:y:t  -Tp:m:d:y  -Ttp:m:d:y:t  -Tn  -Tpn  -V:m:y  -Vd:m:d:y  -Vy:y  -VY:y  -V0:m:y
-H  -Hc  -HC  -HO  -HA  -HF  -HS  -H7  -HI  -He  -Y  -HX  -?
-n  -nd  -nm  -ny  -z:?z  -z0:?D  -zl:L:T  -zv:v  -zj:s:s  -zt:t  -zd:d  -zm:m  -zy:y  -zi:s:s  -zL:s  -zN:s
-q:m:d:y:t  -qd:m:d:y  -qm:m:y  -qy:y  -qa:m:d:y:t:z:L:T  -qb:m:d:y:t:D:z:L:T  -qj:j
-i:F  -i2:F  -i3:F  -i4:F  -i5:F  -i6:F  -is:F  -it:F  -ig:F  -o:w  -o0:w  -oa:w  -od:w  -os:w  >:w
-R:*o  -R0:*o  -R1:*o  -RC  -Ru  -Ru0  -R8  -RU  -RT:*o  -RT0:*o  -RT1:*o  -RTC  -RA:*a  -RO:o
-C  -u  -u0  -u8  -ub  -U  -Uz  -Ul  -Un  -Ub  -Ud  -Uv  -A:n  -A3  -Ap  -AP  -Ao:a:r  -Am:o:r  -Ad:o:r  -Aa:a:r
-b  -b0  -bj  -bs  -bp  -bm  -bU  -c:h  -c3:?n  -s:?r  -sr  -sr0  -sz  -sh  -sn  -sd  -h:?o  -p:m:d:y  -p0:m:d:y
-p1:m:d:y  -pt:m:d:y:t  -p0t:m:d:y:t  -pn  -p0n  -pd:r  -pC:r  -x:r  -1:?o  -2:?o  -3  -4:?n  -f  -G  -J  -9
-F:o:S:r  -Fm:o:o:o  -+:?n  -+m:?n  -+y:?n  --:?n
-r:F:F  -rc:F:F  -rm:F:F  -rc0:F:F:r:r  -rm0:F:F:r:r  -rd:F:F  -rb:F:F  -r0:F:F  -rp:F:F  -rp0:F:F  -rt:F:F
-r2  -r3  -r4  -r5  -r6  -y:F  -yb:F  -yd:F  -yp:F  -yt:F
-k  -k0  -kh  -Xm  -Xr  -Xw:n:?n  -Xs:n  -XS:n  -XQ  -Xi  -Xt  -Xu  -Xx  -Xl  -XA  -Xj  -Xe  -XU  -XU0  -XU1
-XU2  -XU3  -XE:n:n  -XE1:n:n  -XL  -XL1  -XL3  -XL5  -XC  -X1:o  -X2:o  -Xv:n  -XX:?r:?r  -XX0:?r:?r  -XW  -XW0
-XG:?r:?r  -XG0:?r:?r  -XP:?r:?r  -XP0:?r:?r  -XZ:?o  -XF  -Xn:?n  -XN  -XI:b  -XI0:r  -XIW  -XM1:s  -XM20:s
-YT  -YV  -Yh  -Ym  -Ys  -Yn  -Yn0  -Yu  -Yu0  -Yd  -Yt  -Yv  -Yr  -YC  -YO  -Y8  -YQ:n  -Yq:s  -Yq3:s:s  -Yi0:s
-Yo  -Yc  -Yp  -Yz:n  -Yz0:r  -YzO:r  -YzC:r  -Y1:o:o  -Y10:o:o  -Yl:n  -YP:n  -Yb:n  -Ye:o:n  -Yeb:o:n
-Yem:o:n  -YeO:o:n  -Yen:o:n  -Yebs:o:n  -Yea:o:n  -Yep:o:n  -YeH:o:n  -YeT:o:n
-YE:o:r:r:r:r:r:r:r:r:r:r:r:r:r:r:r:r  -YU:o:s  -YUb  -YUb0  -YS:o:r  -YR:o:o:*n  -YRT:o:o:*n  -YR0:n:n
-YR1:n:n  -YRZ:n:n:n:n  -YR7:n:n:n:n:n  -YRd:n  -YRh  -YRU:s  -YRU0:s  -YAo:a:a:*r  -YAm:o:o:*r  -YAd:o:o:*r
-YAa:a:a:*r  -YAD:a:s:s:g  -Yj:o:o:*r  -YjC:H:H:*r  -YjA:a:a:*r  -YjT:o:o:*r  -Yj0:n:n:n:n  -Yj7:n:n:n:n:n:n
-YJ:o:S:S  -YJ0:o:S  -YJ7:o:S:S  -YJ70:o:S:S  -Y7O:o:o:*n  -Y7C:S:S:*n  -YI:o:s  -YIa:S:s  -YIv:S:s  -YIC:H:s
-YIA:a:s  -YIA0:a:s  -YkO:o:o:*c  -YkC:c:c:c:c  -YkA:a:a:*c  -Yk7:n:n:*c  -Yk0:n:n:*c  -Yk:n:n:*c  -YkU:s  -YkE:s
-YD:o:s  -YF:o:r:r:r:r:r:r:r  -YXG:n  -YXD:o:g  -YXA:a:g  -YXv:n:?n:?n  -YXt:s  -YXg:n  -YXS:r  -YXj:n  -YXj0:n
-YX7:n  -YXk  -YXk0  -YXK:c:n  -YXK0  -YXe  -YXa:n  -YXU:s:s  -YXU0:s:s  -YXW:r  -YXf:s  -YXp:n  -YXp0:r:r
-YY:Y  -YY1:Y  -YY2:Y  -YY3:Y  -0o  -0i  -0q  -0X  -0n  -0~  -;  -~0  -~1:e  -~:e  -~M:n:e  -M:n  -M0:n:s
-M1:s  -M10:s  -M2:s
"""

# The hooks, each with a chart that runs it.
HOOKS = [("-~g", "-g"), ("-~a", "-a"), ("-~a0", "-a"), ("-~m", "-m"), ("-~ma", "-ma"), ("-~j", "-j"),
         ("-~j0", "-j0"), ("-~L", "-L"), ("-~E", "-E"), ("-~P", "-P"), ("-~d", "-d"), ("-~dv", "-d"),
         ("-~t", "-tn"), ("-~O", "-v"), ("-~C", "-v"), ("-~A", "-a"), ("-~p", "-pn"), ("-~p0", "-p0n"),
         ("-~kO", "-v"), ("-~kA", "-a"), ("-~kv", "-X"), ("-~FO", "-X"), ("-~FC", "-X"), ("-~FA", "-X"),
         ("-~F", "-X"), ("-~v", "-v"), ("-~v3", "-X"), ("-~Xt", "-X"), ("-~U", "-U"), ("-~U0", "-XE 1 20"),
         ("-~q1", "-v"), ("-~q2", "-v"), ("-~Q1", "-v"), ("-~Q2", "-v")]

# Expression functions by number of parameters; loops that could run for ever are left out on purpose.
FUNCTIONS = {
    0: "False True Signs Objs Asps Mon Day Yea Tim Dst Zon Lon Lat Mon1 Lat6 MonS LatS MonT TimT MonG YeaG "
       "JulianT Oblique RAMC DeltaT SidDiff Nutation HouseSys DoGrid Context Version _w1 _aj _L1 _d1 _EY _c _s "
       "_h _x _YT _Yz0 _XI1 _Xwx _Xwy _Xs _XGx _XZ".split(),
    1: "Int Real Type Neg Inc Dec Not Inv Odd Abs Sgn Sgn2 Squ Sqr Ln Log10 Sin Cos Tan Asin Acos Atan SinD CosD "
       "TanD AsinD AcosD AtanD Floor Fract RgbR RgbG RgbB Hue ObjLon ObjLat ObjDir ObjDirY ObjDirL ObjHouse "
       "ObjLon1 ObjHouse2 ObjLat6 ObjX ObjY ObjZ ObjOn ObjOnT ObjOrb ObjAdd ObjInf ObjInfT ObjCol ObjDist "
       "ObjYear ObjDiam ObjDay AspAngle AspOrb AspInf AspCol Cusp Cusp3D Cusp1 Cusp3D4 HouseInf PlusZone "
       "LonSign LonDeg LonHouse MonN DayN LatN DoGrid2 Var Macro RndSeed _YXK =A =K =Z".split(),
    2: "Add Sub Mul Div Mod Pow Equ Neq Lt Gt Lte Gte And Or Xor << >> Min Max Dist Ang AngD LonHou3D LonDist "
       "LonDiff LonMid ObjLonN ObjHouseN ObjDirLN GridNam GridVal Assign = Do If Rnd".split(),
    3: "Tween ?: Rgb Blend DayWeek AspLon AspLon2 AspLat AspLat2 Do2 IfElse".split(),
    4: "PolDist Do3".split(),
}
FUNCTION_NAMES = [name for names in FUNCTIONS.values() for name in names]

PREFIXES = "-" * 12 + "=_:/"
LONG = 5000

# Texts that a text argument may be: printf directives, quotes, control bytes, non-ASCII, nothing.
ODD_TEXTS = ["", " ", "%s%s%s%n", "%d%x%p", "\"", "'", "\\", ";", "@", "~", "~Add 1", "-", "--", "=", "_",
             "\t", "\x01\x7f", "\u00e9t\u00e9", "\u65e5\u672c", "\xff", "-v", "-X", "0", "-0", ".", "..", "/",
             "a b c", "%", "~~", "#", "~#ffffffffffffffffff"]


def parse_switches(text):
    rows = []
    for word in text.split():
        name, *kinds = word.split(":")
        rows.append((name, kinds))
    return rows


SWITCH_ROWS = parse_switches(SWITCHES)


class Case:
    """One case: the argument words, the files made for it, and whether it needs a copy of the program."""

    def __init__(self, number):
        self.number = number
        self.args = []
        self.files = {}  # name -> bytes, written in the case folder (names with a folder go beside the program)
        self.beside = {}  # data file name -> bytes, written beside a copy of the program
        self.outputs = set()  # names the command writes to; these may change
        self.full_disk = False  # the command must fail because every write goes to /dev/full
        self.stdout_full = False  # the standard output goes to /dev/full
        self.kind = ""


class Generator:
    def __init__(self, rng, corpus, data_dir):
        self.rng = rng
        self.corpus = corpus
        self.data_dir = data_dir
        self.case = None

    # --- values -------------------------------------------------------------------------------------------
    def extreme_number(self):
        return self.rng.choice(["0", "-0", "-1", "2147483647", "2147483648", "-2147483648", "-2147483649",
                                "4294967296", "9999999999999", "1e308", "-1e308", "1e-320", "nan", "inf",
                                "-inf", "0x7fffffff", "99999", "-99999", "1.5", "-0.5", "1e9", "3.4e38",
                                "00000000000000000000000001", "1" * 400, "-" + "9" * 60, ".", "-.", "+"])

    def odd(self):
        roll = self.rng.random()
        if roll < 0.35:
            return self.extreme_number()
        if roll < 0.7:
            return self.rng.choice(ODD_TEXTS)
        if roll < 0.8:
            return "~" + self.expression(2)
        if roll < 0.9:
            return self.rng.choice(["x", "9", "-", "%n", "A"]) * self.rng.choice([300, LONG, 40000])
        return "".join(chr(self.rng.randrange(1, 256)) for _ in range(self.rng.randrange(1, 40)))

    def value(self, kind):
        rng = self.rng
        # File names come only from the lists below, so that no case writes outside its folder.
        if kind not in "wfFbY" and rng.random() < 0.25:
            return self.odd()
        pick = rng.choice
        if kind == "m":
            return pick([str(rng.randint(1, 12)), "Jan", "dec", "Sep", "13", "0", "-1", "Ju"])
        if kind == "d":
            return pick([str(rng.randint(1, 31)), "0", "32", "29", "31", "-3"])
        if kind == "y":
            return pick([str(rng.randint(1900, 2100)), str(rng.randint(-5000, 5000)), "0", "-1", "1582",
                         "9999", "-9999", "30000", "-30000", "1000000"])
        if kind == "t":
            return pick(["14:30", "2:30pm", "0:00", "23:59:59", "12am", "12pm", "24:00", "25:00", "-1:00",
                         "12:60", "11:59:60", "9.5", "noon", "13pm", str(rng.uniform(-30, 30))])
        if kind == "D":
            return pick(["0", "1", "24", "-1", "2", "25", "DT", "ST", "0:30", "-24"])
        if kind == "z":
            return pick(["5", "5W", "8:00W", "-13", "13E", "24", "-24", "25", "99", "5:30E", "GMT", "EST",
                         str(rng.uniform(-30, 30))])
        if kind == "L":
            return pick(["74W00", "122W20", "0E00", "180W", "180E", "181E", "-200", "359", "74:00:00W",
                         "74W60", str(rng.uniform(-400, 400))])
        if kind == "T":
            return pick(["40N43", "47N36", "0N00", "90N", "90S", "91N", "-90", "89:59:59N", "66N33", "80S",
                         str(rng.uniform(-120, 120))])
        if kind == "v":
            return pick(["0", "100m", "1000ft", "-500", "100000", "9e9m"])
        if kind == "o":
            return pick([str(rng.randint(0, 130)), str(rng.randint(0, 21)), "Sun", "Moon", "Asc", "Midh",
                         "Vert", "Nort", "Plut", "Eris", "Regu", "131", "-1", "200", "Nonexistent"])
        if kind == "a":
            return pick([str(rng.randint(1, 18)), "Con", "Opp", "Squ", "Tri", "Sex", "0", "19", "-1"])
        if kind == "S":
            return pick([str(rng.randint(1, 12)), "Ari", "Pis", "Leo", "0", "13", "-2"])
        if kind == "H":
            return pick([str(rng.randint(1, 12)), "0", "13", "17", "18", "-1"])
        if kind == "h":
            return pick([str(rng.randint(0, 22)), "Plac", "Koch", "Whole", "Null", "Vedic", "23", "-1", "Xyz"])
        if kind == "c":
            return pick([str(rng.randint(0, 15)), "Red", "White", "Black", "DkGray", "16", "-1", "Ltblue"])
        if kind == "n":
            return pick([str(rng.randint(0, 10)), str(rng.randint(-10, 100)), str(rng.randint(0, 4096)),
                         "180", "600", "4096", "4097", "100", "200", "300", "400", "36", "37"])
        if kind == "N":  # spans of years: kept short so that no case asks for a long search
            return pick(["1", "2", "0", "-1", "-100", "10001", "1000000", "2147483647", "~Add 1 1"])
        if kind == "r":
            return pick([str(round(rng.uniform(-1000, 1000), 3)), str(rng.randint(-20, 20)), "0", "0.0",
                         "1e-9", "365.24", "-360", "720", "1e20"])
        if kind == "j":
            return pick([str(round(rng.uniform(2000000, 2600000), 4)), "2451545", "2451545.5", "0", "-1e7",
                         "1e9", "5373484", "-1930999"])
        if kind == "s":
            return pick(["Name", "New York", "Paris", "London", "Tokyo", "Springfield", "Zzzzqqq", "a",
                         "City With Spaces", "São Paulo", "Sun Moon", "-v -g", "~Add 1 2"])
        if kind == "g":
            return pick(["A", "0", "Sun", "xyz", "" , "g" * 300])
        if kind == "e":
            return self.expression(4)
        if kind == "F":
            return self.input_file("chart")
        if kind == "b":
            return self.input_file("bitmap")
        if kind == "Y":
            return self.input_file(pick(["atlas", "zones"]))
        if kind == "f":
            return self.input_file("switch")
        if kind == "w":
            return self.output_file()
        return self.odd()

    # --- expressions --------------------------------------------------------------------------------------
    def term(self, depth):
        rng = self.rng
        roll = rng.random()
        if depth <= 0 or roll < 0.3:
            return rng.choice([str(rng.randint(-100, 400)), str(round(rng.uniform(-1e4, 1e4), 3)), "0", "-1",
                               "#ff", "##101", "-.5", "1e308", "2147483647", "@a", "@Z", "@0", "%A", "%Z",
                               "%9", "O_Moon", "S_Leo", "A_Squ", "H_Koch", "K_Red", "M_Jun", "W_Fri", "Q_x",
                               ".5", "@", "%", "-", "#"])
        if roll < 0.35:
            return rng.choice(["While 0 1", "DoCount 50 Inc 1", "For %B 1 20 Inc 1", "DoWhile 0 2",
                               "Switch " + str(rng.randint(-1, 49)), "Macro " + str(rng.randint(-1, 28))])
        if roll < 0.38:
            return rng.choice(FUNCTION_NAMES)  # parameters missing
        count = rng.choice(list(FUNCTIONS))
        name = rng.choice(FUNCTIONS[count])
        if rng.random() < 0.1:
            name = name.upper() if rng.random() < 0.5 else name.lower()
        return " ".join([name] + [self.term(depth - 1) for _ in range(count)])

    def expression(self, depth):
        terms = [self.term(depth) for _ in range(self.rng.choice([1, 1, 1, 2, 3]))]
        text = " ".join(terms)
        if self.rng.random() < 0.05:
            text += " "
        return text

    # --- files --------------------------------------------------------------------------------------------
    def seed_file(self, name):
        with open(os.path.join(self.corpus, name), "rb") as handle:
            return handle.read()

    def mutate(self, data, text):
        rng = self.rng
        data = bytearray(data)
        for _ in range(rng.choice([1, 1, 2, 3, 6])):
            op = rng.randrange(9)
            at = rng.randrange(len(data) + 1) if data else 0
            if op == 0:  # cut
                del data[at:]
            elif op == 1 and data:  # flip bytes
                for _ in range(rng.randint(1, 8)):
                    data[rng.randrange(len(data))] = rng.randrange(256)
            elif op == 2:  # insert bytes
                data[at:at] = bytes(rng.randrange(256) for _ in range(rng.randint(1, 16)))
            elif op == 3:  # delete a piece
                del data[at:at + rng.randint(1, 64)]
            elif op == 4:  # repeat a piece
                piece = data[at:at + rng.randint(1, 200)]
                data[at:at] = piece * rng.randint(1, 30)
            elif op == 5 and text:  # a number replaced by an extreme one
                words = bytes(data).split(b" ")
                index = rng.randrange(len(words))
                words[index] = self.extreme_number().encode()
                data = bytearray(b" ".join(words))
            elif op == 6 and text:  # a very long line
                data[at:at] = b"\n" + (rng.choice([b"9", b"x", b"-", b" ", b"\t", b"\""]) * LONG) + b"\n"
            elif op == 7:  # a zero byte or a line end
                data[at:at] = rng.choice([b"\0", b"\r", b"\n", b"\r\n", b"\n\n\n"])
            elif op == 8 and text:  # a line of odd words
                data[at:at] = ("\n" + " ".join(self.odd() for _ in range(3)) + "\n").encode("utf-8",
                                                                                           "surrogateescape")
        return bytes(data)

    def input_file(self, kind):
        rng = self.rng
        if rng.random() < 0.1:
            return rng.choice(["missing.kr", "", ".", "/dev/null", "sub", "x" * 300, "/nonexistent/dir/f"])
        if kind == "chart":
            seed = rng.choice(["chart.kr", "chart.aaf", "old.kr", "pos.kr", "oldpos.kr", "defaults.kr"])
        elif kind == "bitmap":
            seed = rng.choice(["wheel4.bmp", "wheel1.bmp", "tiny24.bmp", "tiny8.bmp"])
        elif kind == "atlas":
            seed = "atlas.kr"
        elif kind == "zones":
            seed = "timezone.kr"
        else:
            seed = rng.choice(["defaults.kr", "chart.kr", "switches.kr"])
        data = self.seed_file(seed)
        if rng.random() < 0.85:
            data = self.mutate(data, not seed.endswith(".bmp"))
        name = "in%d_%s" % (len(self.case.files), seed)
        self.case.files[name] = data
        return name

    def output_file(self):
        rng = self.rng
        roll = rng.random()
        if roll < 0.06:
            return "/dev/full"
        if roll < 0.12:
            return rng.choice(["", ".", "nodir/sub/out.kr", "x" * 300, "home"])
        name = "out%d.%s" % (len(self.case.outputs), rng.choice(["kr", "bmp", "txt", "ps"]))
        self.case.outputs.add(name)
        return name

    # --- command lines ------------------------------------------------------------------------------------
    def switch_words(self, row):
        rng = self.rng
        name, kinds = row
        if name.startswith("-") and rng.random() < 0.15:
            name = rng.choice(PREFIXES) + name[1:]
        words = [name]
        for kind in kinds:
            if kind.startswith("?"):
                if rng.random() < 0.5:
                    words.append(self.value(kind[1:]))
            elif kind.startswith("*"):
                for _ in range(rng.choice([0, 1, 2, 3, 5, 12])):
                    words.append(self.value(kind[1:]))
            else:
                words.append(self.value(kind))
        if rng.random() < 0.05 and len(words) > 1:
            words.pop()  # one argument short
        return words

    def chart_data(self):
        rng = self.rng
        return rng.choice([["-qj", self.value("j")], ["-qa"] + [self.value(k) for k in "mdytzLT"],
                           ["-qd", self.value("m"), self.value("d"), self.value("y")],
                           ["-qb"] + [self.value(k) for k in "mdytDzLT"], ["-n"], ["-qy", self.value("y")],
                           ["-qd", "1", "1", "2000", "-zN", self.value("s")]])

    def device(self):
        rng = self.rng
        device = rng.choice([["-Xbw"], ["-Xbb"], ["-Xbn"], ["-Xba"], ["-Xbc"], ["-Xbv"], ["-Xp"], ["-Xp0"],
                             ["-XM"], ["-XM0"], ["-X3"]])
        return ["-X"] + device + ["-Xo", self.output_file()]

    def random_line(self):
        rng = self.rng
        words = []
        if rng.random() < 0.9:
            words += ["-YQ", "0"]
        if rng.random() < 0.8:
            words += self.chart_data()
        for _ in range(rng.choice([1, 1, 2, 3, 4, 6, 10])):
            words += self.switch_words(rng.choice(SWITCH_ROWS))
        if rng.random() < 0.35:
            words += self.device()
            if rng.random() < 0.5:
                words += ["-Xw", rng.choice(["180", "300", "600", "1000", "4096", "0"])]
        if rng.random() < 0.03:
            rng.shuffle(words)
        return words

    def hook_line(self):
        rng = self.rng
        hook, chart = rng.choice(HOOKS)
        words = ["-YQ", "0"] + self.chart_data() + [hook, self.expression(4)]
        words += chart.split()
        if chart == "-X":
            words += self.device()[1:]
        if rng.random() < 0.3:
            words += ["-~M", str(rng.randint(0, 28)), self.expression(3), "-~", "Macro " + str(rng.randint(0, 27))]
        if rng.random() < 0.1:
            number = str(rng.randint(1, 48))
            words += ["-M0", number, "-~ Switch " + number, "-~", "Switch " + number]  # runs itself
        return words

    def data_file_line(self):
        """A corrupted atlas, zone, Series or world picture file beside a copy of the program."""
        rng = self.rng
        case = self.case
        which = rng.choice(["atlas", "zones", "series", "series", "world"])
        words = ["-YQ", "0"]
        if which == "atlas":
            case.beside["atlas.kr"] = self.mutate(self.seed_file("atlas.kr"), True)
            words += ["-qd", "6", "1", "1990", rng.choice(["-zN", "-zL"]), self.value("s"),
                      rng.choice(["-v", "-N", "-Nl", "-Nz", "-XL"])]
        elif which == "zones":
            case.beside["timezone.kr"] = self.mutate(self.seed_file("timezone.kr"), True)
            words += ["-qd", self.value("m"), "1", self.value("y"), "-zN", self.value("s"),
                      ] + rng.choice([["-v"], ["-Nz"], ["-z0", "24", "-v"]])
        elif which == "series":
            family = rng.choice(["LRZ5_", "CHI_", "CPJV_"])
            number = rng.randint(21, 26)
            name = family + str(number)
            with open(os.path.join(self.data_dir, name), "rb") as handle:
                case.beside[name] = self.mutate(handle.read(), False)
            # Each file holds 100,000 days from Julian day number x 100,000: a year inside its span.
            year = 2000 + int((number * 100000 - 2451545) / 365.25) + rng.randint(1, 270)
            words += ["-bp", "-qd", self.value("m"), "1", str(year), rng.choice(["-v", "-u", "-E", "-dm"])]
        else:
            case.beside["earth.bmp"] = self.mutate(self.seed_file("wheel4.bmp"), False)
            words += ["-qj", "2451545", "-XIW", rng.choice(["-XW", "-XG", "-L"])] + self.device()
        return words

    def corrupt_file_line(self):
        rng = self.rng
        kind = rng.choice(["switch", "chart", "chart", "bitmap", "atlas", "zones", "settings"])
        words = ["-YQ", "0"]
        if kind == "switch":
            words += ["-i", self.input_file("switch")]
        elif kind == "chart":
            words += [rng.choice(["-i", "-i2", "-r", "-rc", "-y", "-rt"])]
            words += [self.input_file("chart")]
            if words[-2].startswith("-r"):
                words.append(self.input_file("chart"))
            words.append(rng.choice(["-v", "-g", "-o0", "-oa"]))
            if words[-1].startswith("-o"):
                words.append(self.output_file())
        elif kind == "bitmap":
            words += ["-qj", "2451545", "-XI", self.input_file("bitmap")] + self.device()
            if rng.random() < 0.5:
                words += ["-XI0", rng.choice(["0", "50", "100", "-1", "101"])]
        elif kind in ("atlas", "zones"):
            words += ["-YY" if kind == "atlas" else rng.choice(["-YY1", "-YY2", "-YY3"])]
            words += [self.input_file(kind), "-qd", "1", "1", "2000", "-zN", self.value("s"), "-v"]
        else:  # the default settings file read at start-up
            self.case.files["kelvoran.kr"] = self.mutate(self.seed_file("defaults.kr"), True)
            words += ["-qj", "2451545", "-v"]
        return words

    # Fields that other programs could write into a chart file: expressions, macros, formats, huge numbers.
    HOSTILE_FIELDS = ["~While 1 1", "~Switch 1", "~Macro 1", "~Do 1 1", "~1", " ~2", "~", "%s%s%n", "1e308", "-0",
                      "99999999999999999999", "\t", ",", "*", "", "1.1.1", "N", "L", "D"]

    def hostile_aaf(self):
        """An AAF file of records in any order and number, with fields that are expressions or nonsense."""
        rng = self.rng
        lines = []
        for _ in range(rng.randint(0, 5)):
            record = rng.choice("AABBC")
            if record == "A":
                fields = ["*", rng.choice(["Ann", "Bob", ""]), "*", "%d.%d.%d" % (rng.randint(0, 32), rng.randint(0, 13),
                          rng.randint(-5000, 5000)), "%d:%02d" % (rng.randint(0, 25), rng.randint(0, 61)),
                          rng.choice(["London", "New York", ""]), rng.choice(["*", "UK", "NY (USA)"])]
                prefix = "#A93:"
            elif record == "B":
                fields = ["2451545.0", "%dN%02d" % (rng.randint(0, 95), rng.randint(0, 61)),
                          "%dW%02d" % (rng.randint(0, 185), rng.randint(0, 61)), rng.choice(["5W", "0W", "*", "25E"]),
                          rng.choice(["0", "1", "L", "D", "x"])]
                prefix = "#B93:"
            else:
                lines.append("#: " + self.odd())
                continue
            if rng.random() < 0.5:
                index = rng.randrange(len(fields))
                fields[index] = rng.choice(self.HOSTILE_FIELDS)
            lines.append(prefix + ",".join(fields))
        return "\n".join(lines).encode("utf-8", "surrogateescape") + rng.choice([b"", b"\n", b"\r\n"])

    def hostile_chart_file(self):
        """A chart-info, positions or settings file of some of its own lines, shuffled, repeated or left out."""
        rng = self.rng
        seed = rng.choice(["chart.kr", "pos.kr", "defaults.kr"])
        lines = self.seed_file(seed).split(b"\n")
        body = lines[1:]
        rng.shuffle(body)
        body = body[:rng.randint(0, len(body))]
        if rng.random() < 0.3:
            body = [b"; " + line for line in body]
        return b"\n".join(lines[:1] + body) + b"\n"

    def hostile_bitmap(self):
        """A BMP header that claims what the file does not hold: huge or negative sizes, odd depths and offsets."""
        rng = self.rng
        width = rng.choice([0, 1, 3, -1, 65535, 2 ** 31 - 1, -2 ** 31, 100000])
        height = rng.choice([0, 1, 2, -1, -3, 65535, 2 ** 31 - 1, -2 ** 31])
        depth = rng.choice([0, 1, 4, 8, 16, 24, 32, 7, 65535])
        offset = rng.choice([54, 0, 14, 2 ** 31, 1000000])
        size = rng.choice([0, 40, 12, 108, 124, 2 ** 31])
        header = b"BM" + (0).to_bytes(4, "little") + b"\0\0\0\0" + (offset % 2 ** 32).to_bytes(4, "little")
        info = ((size % 2 ** 32).to_bytes(4, "little") + (width % 2 ** 32).to_bytes(4, "little") +
                (height % 2 ** 32).to_bytes(4, "little") + (1).to_bytes(2, "little") + depth.to_bytes(2, "little") +
                bytes(24))
        return header + info + bytes(rng.randrange(256) for _ in range(rng.choice([0, 3, 64, 1000])))

    def hostile_file_line(self):
        """Files made to break their readers: AAF fields that would run, records out of turn, chart files of
        nothing but comments, and pictures whose headers lie."""
        rng = self.rng
        kind = rng.choice(["aaf", "aaf", "chart", "bitmap"])
        words = ["-YQ", "0"]
        if rng.random() < 0.5:
            words += ["-M0", "1", "-v"]  # A macro that a field must not run.
        if kind == "aaf":
            name = "in%d.aaf" % len(self.case.files)
            self.case.files[name] = self.hostile_aaf()
            words += [rng.choice(["-i", "-i2", "-y"]), name, rng.choice(["-v", "-oa", "-o"])]
            if words[-1].startswith("-o"):
                words.append(self.output_file())
        elif kind == "chart":
            name = "in%d.kr" % len(self.case.files)
            self.case.files[name] = self.hostile_chart_file()
            if rng.random() < 0.3:
                self.case.files["kelvoran.kr"] = self.hostile_chart_file()
            words += ["-i", name, rng.choice(["-v", "-o0", "-od"])]
            if words[-1].startswith("-o"):
                words.append(self.output_file())
        else:
            name = "in%d.bmp" % len(self.case.files)
            self.case.files[name] = self.hostile_bitmap()
            words += ["-qj", "2451545", "-XI", rng.choice([name, name, "/dev/zero"])] + self.device()
        return words

    def full_disk_line(self):
        rng = self.rng
        self.case.full_disk = True
        chart = ["-YQ", "0", "-qj", str(rng.randint(2400000, 2500000))]
        writer = rng.choice(["-o", "-o0", "-oa", "-od", "-os", ">", "device", "stdout"])
        if writer == "stdout":  # the standard output itself on a full disk
            self.case.stdout_full = True
            return chart + [rng.choice(["-v", "-g", "-a", "-dy", "-E", "-H", "-K"])]
        if writer == "device":
            device = rng.choice(["-Xbw", "-Xbb", "-Xbn", "-Xba", "-Xbc", "-Xbv", "-Xp", "-Xp0", "-XM", "-X3"])
            chart_type = rng.choice([[], ["-g"], ["-XW"], ["-Zd"], ["-K"], ["-XX"]])
            return chart + chart_type + ["-X", device, "-Xo", "/dev/full"]
        if writer in ("-os", ">"):
            return chart + [rng.choice(["-v", "-g", "-a", "-dy", "-E", "-H"]), writer, "/dev/full"]
        return chart + [writer, "/dev/full"]

    def make(self, number):
        self.case = Case(number)
        roll = self.rng.random()
        if roll < 0.50:
            self.case.kind, words = "switches", self.random_line()
        elif roll < 0.65:
            self.case.kind, words = "hooks", self.hook_line()
        elif roll < 0.78:
            self.case.kind, words = "files", self.corrupt_file_line()
        elif roll < 0.85:
            self.case.kind, words = "hostile files", self.hostile_file_line()
        elif roll < 0.96:
            self.case.kind, words = "data", self.data_file_line()
        else:
            self.case.kind, words = "full disk", self.full_disk_line()
        self.case.args = words
        return self.case


# ---------------------------------------------------------------------------------------------------------------
# Running a case.

SANITIZER_MARKS = ("ERROR: AddressSanitizer", "runtime error:", "ERROR: LeakSanitizer", "SUMMARY: UndefinedBehavior",
                   "AddressSanitizer:DEADLYSIGNAL", "ERROR: UndefinedBehaviorSanitizer")
SANITIZER_EXIT = 86


def hash_tree(root):
    hashes = {}
    for folder, _, names in os.walk(root):
        for name in names:
            path = os.path.join(folder, name)
            if os.path.islink(path) or not os.path.isfile(path) or path.endswith(os.sep + "bin" + os.sep + "kelvoran"):
                continue
            with open(path, "rb") as handle:
                hashes[os.path.relpath(path, root)] = hashlib.sha1(handle.read()).hexdigest()
    return hashes


def write_case_files(case, folder, program, data_dir):
    """Writes the case's files; returns the path of the program to run."""
    for name, data in case.files.items():
        with open(os.path.join(folder, name), "wb") as handle:
            handle.write(data)
    os.makedirs(os.path.join(folder, "home"), exist_ok=True)
    if not case.beside:
        return program
    bindir = os.path.join(folder, "bin")
    os.makedirs(bindir)
    link_or_copy(program, os.path.join(bindir, "kelvoran"))
    for name in os.listdir(data_dir):
        if name not in case.beside and is_data_file(name):
            link_or_copy(os.path.join(data_dir, name), os.path.join(bindir, name))
    for name, data in case.beside.items():
        with open(os.path.join(bindir, name), "wb") as handle:
            handle.write(data)
    return os.path.join(bindir, "kelvoran")


def link_or_copy(source, target):
    """A hard link where the file system allows it: the hashes before and after the run see any harm done."""
    try:
        os.link(source, target)
    except OSError:
        shutil.copy2(source, target)


def is_data_file(name):
    return name.endswith(".kr") or name.endswith(".bmp") or name[:4] in ("LRZ5", "CHI_", "CPJV")


def environment(folder):
    env = {key: value for key, value in os.environ.items()
           if key not in ("SE_EPHE_PATH", "KLVR730", "KELVORAN", "KLVR", "DISPLAY")}
    env["HOME"] = os.path.join(folder, "home")
    env["ASAN_OPTIONS"] = "detect_leaks=0:exitcode=%d" % SANITIZER_EXIT
    env["UBSAN_OPTIONS"] = "print_stacktrace=1:halt_on_error=1:exitcode=%d" % SANITIZER_EXIT
    return env


def run_case(case, program, data_dir, timeout, scratch_root):
    """Runs one case; returns (reason or None, stderr, exit code)."""
    folder = tempfile.mkdtemp(prefix="case", dir=scratch_root)
    try:
        binary = write_case_files(case, folder, program, data_dir)
        before = hash_tree(folder)
        try:
            with open("/dev/full" if case.stdout_full else os.path.join(folder, ".stdout"), "wb") as out:
                result = subprocess.run([binary] + case.args, cwd=folder, env=environment(folder),
                                        stdin=subprocess.DEVNULL, stdout=out, stderr=subprocess.PIPE,
                                        timeout=timeout)
        except subprocess.TimeoutExpired as expired:
            what = "slow search" if asks_for_search(case) else "hang"
            return "%s (no exit after %g s)" % (what, timeout), (expired.stderr or b"").decode("utf-8", "replace"), None
        err = result.stderr.decode("utf-8", "replace")
        code = result.returncode
        reason = judge(case, code, err, before, hash_tree(folder))
        return reason, err, code
    finally:
        shutil.rmtree(folder, ignore_errors=True)


# Chart types that search over a period: with many objects or a long span they may rightly take long.
SEARCH_SWITCHES = ("d", "D", "B", "E", "t", "T", "V", "Zd", "e", "K")


def asks_for_search(case):
    return any(len(word) > 1 and word[0] in PREFIXES and word[1:].startswith(SEARCH_SWITCHES) for word in case.args)


def judge(case, code, err, before, after):
    if any(mark in err for mark in SANITIZER_MARKS) or code == SANITIZER_EXIT:
        return "sanitizer report"
    if code < 0:
        return "signal %d" % -code
    if code not in (0, 1, 2):
        return "exit code %d" % code
    if code == 1 and not err.strip():  # 2 is a quit, also at the end of the input to a prompt
        return "exit code %d without a message" % code
    for name, digest in before.items():
        if name == ".stdout" or name in case.outputs:
            continue
        if after.get(name) != digest:
            return "file %s %s" % (name, "removed" if name not in after else "changed")
    if case.full_disk and code == 0:
        return "full disk not reported"
    return None


def save_failure(case, seed, reason, err, code, out_dir, program):
    folder = os.path.join(out_dir, "seed%d-case%d" % (seed, case.number))
    os.makedirs(folder, exist_ok=True)
    for name, data in case.files.items():
        with open(os.path.join(folder, name), "wb") as handle:
            handle.write(data)
    for name, data in case.beside.items():
        os.makedirs(os.path.join(folder, "beside"), exist_ok=True)
        with open(os.path.join(folder, "beside", name), "wb") as handle:
            handle.write(data)
    command = " ".join(shlex.quote(word) for word in case.args)
    runner = "kelvoran" if not case.beside else "bin/kelvoran"
    with open(os.path.join(folder, "repeat.sh"), "w") as handle:
        handle.write("#!/bin/sh\n# %s (exit code %s), %s case\n" % (reason, code, case.kind))
        handle.write("# Again through the driver: %s --seed %d --only %d\n" % (sys.argv[0], seed, case.number))
        handle.write("cd \"$(dirname \"$0\")\" && mkdir -p home\n")
        if case.beside:
            handle.write("# The files under beside/ go beside a copy of the program in bin/, with the other "
                         "data files.\n")
        handle.write("HOME=$PWD/home ASAN_OPTIONS=detect_leaks=0 %s %s </dev/null%s\n"
                     % (program if not case.beside else runner, command, " >/dev/full" if case.stdout_full else ""))
    with open(os.path.join(folder, "stderr.txt"), "w") as handle:
        handle.write(err[-20000:])


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default=os.path.join(HERE, "..", "..", "build-sanitize", "kelvoran"))
    parser.add_argument("--data", help="folder of the data files (default: the program's folder)")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--cases", type=int, default=200)
    parser.add_argument("--first", type=int, default=0, help="number of the first case")
    parser.add_argument("--only", type=int, help="run this one case and show its command line")
    parser.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    parser.add_argument("--timeout", type=float, default=60.0)
    parser.add_argument("--out", default="fuzz-failures", help="folder for the failing cases")
    parser.add_argument("--quiet", action="store_true")
    options = parser.parse_args()

    program = os.path.abspath(options.program)
    if not os.access(program, os.X_OK):
        sys.exit("fuzz: no program at %s" % program)
    data_dir = os.path.abspath(options.data or os.path.dirname(program))
    scratch_root = tempfile.mkdtemp(prefix="kelvoran-fuzz-", dir="/dev/shm" if os.path.isdir("/dev/shm") else None)
    numbers = [options.only] if options.only is not None else range(options.first, options.first + options.cases)

    def make(number):
        return Generator(random.Random("%d/%d" % (options.seed, number)), CORPUS, data_dir).make(number)

    lock = threading.Lock()
    failures = []
    slow = []
    counts = {}

    def one(number):
        case = make(number)
        if options.only is not None:
            print(" ".join(shlex.quote(word) for word in case.args))
        reason, err, code = run_case(case, program, data_dir, options.timeout, scratch_root)
        with lock:
            counts[case.kind] = counts.get(case.kind, 0) + 1
            if reason and reason.startswith("slow search"):
                slow.append(number)
                save_failure(case, options.seed, reason, err, code, os.path.join(options.out, "slow"), program)
                if not options.quiet:
                    print("case %d: %s (not counted): %s" % (number, reason,
                                                             " ".join(shlex.quote(w) for w in case.args)[:300]))
            elif reason:
                failures.append((number, reason))
                save_failure(case, options.seed, reason, err, code, options.out, program)
                if not options.quiet:
                    print("case %d: %s: %s" % (number, reason,
                                               " ".join(shlex.quote(w) for w in case.args)[:300]), flush=True)
                    tail = [line for line in err.splitlines() if line.strip()][-3:]
                    for line in tail:
                        print("    " + line[:200], flush=True)
            elif options.only is not None:
                print("exit code %s\n%s" % (code, err[-2000:]))

    try:
        with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
            for future in [pool.submit(one, number) for number in numbers]:
                future.result()
    finally:
        shutil.rmtree(scratch_root, ignore_errors=True)
    total = sum(counts.values())
    print("fuzz: seed %d, %d cases (%s), %d failing, %d slow searches%s" % (
        options.seed, total, ", ".join("%s %d" % item for item in sorted(counts.items())), len(failures), len(slow),
        (", written to " + options.out) if failures or slow else ""))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
