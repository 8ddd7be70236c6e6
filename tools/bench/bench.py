#!/usr/bin/env python3
"""Measures the program's speed and memory against the work it cannot avoid.

Each figure is measured in this run: a natal listing against swetest for the same bodies and houses; the searches
over a period against a bare loop that makes the same ephemeris library calls again (recorded from the program by
a preloaded library, replayed by swe_replay); the rest in absolute times. Times are processor time (user and
system), the median of several runs, so that a busy machine disturbs them little; the clock time is shown beside
them. Memory is the peak resident size. This is a benchmark, not a test: it prints and never fails.

    tools/bench/bench.py --program build/kelvoran --tools build/bench [--repeat 5]
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

MIB = 1024.0

NATAL = ["-qa", "6", "15", "1990", "14:30", "5", "74W00", "40N43"]
# The same moment (19:30 universal time), bodies Sun to Pluto and the mean node, and Placidus houses at the place.
SWETEST_NATAL = ["-b15.6.1990", "-ut19:30", "-p0123456789m", "-house-74,40.716667,P", "-head"]
CHART = ["-qj", "2451545"]
# The same chart by city name and by the city's coordinates and zone: what the atlas lookup costs.
BY_CITY = ["-qd", "6", "15", "1990", "-zN", "New York"]
BY_COORDINATES = ["-qd", "6", "15", "1990", "-z", "5", "-z0", "1", "-zl", "74W00", "40N42"]

# Searches over a period: (name, switches of the span measured, switches of a span half as long or shorter).
SPANS = [
    ("-EY 100", ["-EY", "100"], ["-EY", "50"]),
    ("-Zdy", ["-Zdy"], ["-Zdm"]),
    ("-dY 10", ["-dY", "10"], ["-dY", "5"]),
    ("-tY 2000 10", ["-tY", "2000", "10"], ["-tY", "2000", "5"]),
]

# A transit graph of one day that casts a chart for every column, with bodies whose files are missing (Hygiea
# and the outer dwarf planets): the library is asked about those once, and every device casts as many charts.
GRAPH = ["-qa", "5", "23", "1977", "4:35", "-1", "13E24", "52N31", "-R1", "-B"]
DEVICES = [("BMP", ["-Xbw", "-Xo", "graph.bmp"]), ("PostScript", ["-Xp", "-Xo", "graph.ps"]),
           ("metafile", ["-XM", "-Xo", "graph.wmf"]), ("wireframe", ["-X3", "-Xo", "graph.tw"])]
LIMIT_DEVICE_RATIO = 1.5

LIMIT_NATAL_RATIO = 2.0
LIMIT_NATAL_MIB = 12.0
LIMIT_SPAN_RATIO = 1.3
LIMIT_CITY_RATIO = 3.0
GROWTH_SLACK_MIB = 0.5  # Peak sizes of two spans that differ less than this count as equal.


def clean_env(folder, extra=None):
    env = {k: v for k, v in os.environ.items() if k not in ("SE_EPHE_PATH", "KLVR730", "KELVORAN", "KLVR", "DISPLAY")}
    env["HOME"] = folder
    env.update(extra or {})
    return env


TIME = "/usr/bin/time"


def run_once(argv, folder, env):
    """Runs a command with its output thrown away; returns (clock seconds, processor seconds)."""
    start = time.perf_counter()
    process = subprocess.Popen(argv, cwd=folder, env=env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        print("bench: %s exited with %d" % (" ".join(argv), code), file=sys.stderr)
    return wall, usage.ru_utime + usage.ru_stime


def peak_kib(argv, folder, env):
    """The peak resident size, through /usr/bin/time: a child forked from this interpreter shares its pages
    until it runs the program, and would count them."""
    if not os.access(TIME, os.X_OK):
        return float("nan")
    report = os.path.join(folder, ".time")
    subprocess.run([TIME, "-f", "%M", "-o", report] + argv, cwd=folder, env=env, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(report) as handle:
        return int(handle.read().split()[-1])


def best(argv, folder, env, repeat):
    """Median clock and processor times of the runs, and the peak size."""
    runs = [run_once(argv, folder, env) for _ in range(repeat)]
    return (statistics.median(r[0] for r in runs), statistics.median(r[1] for r in runs),
            peak_kib(argv, folder, env))


def seconds(t):
    return "%.1f ms" % (t * 1000) if t < 1 else "%.3f s" % t


def verdict(ok):
    return "ok" if ok else "OVER"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--program", default="build/kelvoran")
    parser.add_argument("--tools", default="build/bench", help="folder of swe_record.so and swe_replay")
    parser.add_argument("--swetest", default=shutil.which("swetest") or "swetest")
    parser.add_argument("--repeat", type=int, default=5)
    options = parser.parse_args()

    program = os.path.abspath(options.program)
    recorder = os.path.abspath(os.path.join(options.tools, "swe_record.so"))
    replayer = os.path.abspath(os.path.join(options.tools, "swe_replay"))
    for path in (program, recorder, replayer):
        if not os.path.exists(path):
            sys.exit("bench: %s is missing" % path)
    folder = tempfile.mkdtemp(prefix="kelvoran-bench-")
    env = clean_env(folder)
    repeat = max(1, options.repeat)
    k = [program, "-YQ", "0"]
    rows = []

    def row(work, wall, cpu, mib, against, ok):
        rows.append((work, seconds(cpu), seconds(wall), "%.1f" % mib, against, verdict(ok)))

    try:
        # One natal listing against swetest.
        # Runs of a few milliseconds: more of them, taken in turns with the reference so that a change in the
        # machine's load falls on both.
        quick = max(30, 6 * repeat)
        mine, theirs = [], []
        for _ in range(quick):
            mine.append(run_once(k + NATAL, folder, env))
            theirs.append(run_once([options.swetest] + SWETEST_NATAL, folder, env))
        wall, cpu = statistics.median(r[0] for r in mine), statistics.median(r[1] for r in mine)
        scpu = statistics.median(r[1] for r in theirs)
        kib = peak_kib(k + NATAL, folder, env)
        ratio = cpu / scpu if scpu > 0 else float("inf")
        row("natal listing", wall, cpu, kib / MIB, "%.2f x swetest (%s); limit %g x, %g MiB" % (
            ratio, seconds(scpu), LIMIT_NATAL_RATIO, LIMIT_NATAL_MIB), ratio <= LIMIT_NATAL_RATIO and kib / MIB <= LIMIT_NATAL_MIB)

        # A chart by city name against the same chart by coordinates, in turns as above.
        mine, theirs = [], []
        for _ in range(quick):
            mine.append(run_once(k + BY_CITY, folder, env))
            theirs.append(run_once(k + BY_COORDINATES, folder, env))
        wall, cpu = statistics.median(r[0] for r in mine), statistics.median(r[1] for r in mine)
        ccpu = statistics.median(r[1] for r in theirs)
        ratio = cpu / ccpu if ccpu > 0 else float("inf")
        row("chart by city name", wall, cpu, peak_kib(k + BY_CITY, folder, env) / MIB,
            "%.2f x by coordinates (%s); limit %g x" % (ratio, seconds(ccpu), LIMIT_CITY_RATIO),
            ratio <= LIMIT_CITY_RATIO)

        # Searches against the bare loop of their own library calls.
        record = os.path.join(folder, "calls.bin")
        for name, span, shorter in SPANS:
            run_once(k + CHART + span, folder, clean_env(folder, {"LD_PRELOAD": recorder,
                                                                   "KELVORAN_SWE_RECORD": record}))
            mine, bares = [], []
            for _ in range(repeat):  # In turns, as above.
                mine.append(run_once(k + CHART + span, folder, env))
                out = subprocess.run([replayer, record], capture_output=True, text=True, check=True)
                bares.append(float(out.stdout.split()[0]))
                calls = int(out.stdout.split()[1])
            wall, cpu = statistics.median(r[0] for r in mine), statistics.median(r[1] for r in mine)
            bare = statistics.median(bares)
            kib = peak_kib(k + CHART + span, folder, env)
            kib_short = peak_kib(k + CHART + shorter, folder, env)
            ratio = cpu / bare if bare > 0 else float("inf")
            grows = kib / MIB > kib_short / MIB + GROWTH_SLACK_MIB
            row(name, wall, cpu, kib / MIB,
                "%.2f x bare loop (%s, %d calls); limit %g x; %s: %.1f MiB" % (
                    ratio, seconds(bare), calls, LIMIT_SPAN_RATIO, " ".join(shorter), kib_short / MIB),
                ratio <= LIMIT_SPAN_RATIO and not grows)

        # One graph on every file device, against the bitmap.
        cpu_bitmap = None
        for name, args in DEVICES:
            wall, cpu, kib = best(k + GRAPH + args, folder, env, repeat)
            if cpu_bitmap is None:
                cpu_bitmap = cpu
                row("-B graph to " + name, wall, cpu, kib / MIB, "the reference of the devices", True)
                continue
            ratio = cpu / cpu_bitmap if cpu_bitmap > 0 else float("inf")
            row("-B graph to " + name, wall, cpu, kib / MIB, "%.2f x BMP; limit %g x" % (ratio, LIMIT_DEVICE_RATIO),
                ratio <= LIMIT_DEVICE_RATIO)

        # Absolute figures.
        absolute = [
            ("-R1 -A 18 -g -a -m", CHART + ["-R1", "-A", "18", "-g", "-a", "-m"], 0.3, None),
            ("chart with -zN", ["-qd", "6", "15", "1990", "-zN", "New York"], 0.1, None),
            ("wheel to BMP", CHART + ["-X", "-Xbw", "-Xo", "wheel.bmp"], 0.02, None),
            ("wheel to BMP 4096", CHART + ["-X", "-Xbw", "-Xw", "4096", "4096", "-Xo", "wheel.bmp"], 0.5, 80.0),
        ]
        for name, args, limit, limit_mib in absolute:
            wall, cpu, kib = best(k + args, folder, env, max(repeat, 10) if limit < 0.1 else repeat)
            text = "limit %g s" % limit + (", %g MiB" % limit_mib if limit_mib else "")
            row(name, wall, cpu, kib / MIB, text,
                cpu <= limit and (limit_mib is None or kib / MIB <= limit_mib))
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    head = ("work", "cpu", "clock", "MiB", "against", "")
    widths = [max(len(str(r[i])) for r in rows + [head]) for i in range(len(head))]
    for r in [head] + rows:
        print("  ".join(str(cell).ljust(width) for cell, width in zip(r, widths)).rstrip())


if __name__ == "__main__":
    main()
