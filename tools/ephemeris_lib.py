"""Access to the Swiss Ephemeris shared library for the generators in this folder.

Only the generators use it; the program itself never asks the library for the positions that these tools tabulate.
"""

import ctypes
import ctypes.util
import math

EPHE_PATH = b"/usr/share/libswe/ephe"

SEFLG_SWIEPH = 2
SEFLG_HELCTR = 8
SEFLG_TRUEPOS = 16
SEFLG_NONUT = 64
SEFLG_SPEED = 256

SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS = 0, 1, 2, 3, 4
SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO = 5, 6, 7, 8, 9
SE_MEAN_NODE, SE_EARTH, SE_CHIRON = 10, 14, 15
SE_CERES, SE_PALLAS, SE_JUNO, SE_VESTA = 17, 18, 19, 20
SE_CUPIDO = 40  # The eight Uranian points follow in order.

_lib = ctypes.CDLL(ctypes.util.find_library("swe") or "libswe.so")
_lib.swe_set_ephe_path(EPHE_PATH)
_lib.swe_calc.restype = ctypes.c_int32
_lib.swe_calc.argtypes = [ctypes.c_double, ctypes.c_int32, ctypes.c_int32, ctypes.POINTER(ctypes.c_double),
                          ctypes.c_char_p]
_lib.swe_deltat.restype = ctypes.c_double
_lib.swe_deltat.argtypes = [ctypes.c_double]
_lib.swe_julday.restype = ctypes.c_double
_lib.swe_julday.argtypes = [ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_double, ctypes.c_int]


def calc(jd_tt, body, flags):
    """Longitude, latitude, distance and their speeds of body at Julian date jd_tt (terrestrial time)."""
    xx = (ctypes.c_double * 6)()
    serr = ctypes.create_string_buffer(256)
    rc = _lib.swe_calc(jd_tt, body, flags, xx, serr)
    if rc < 0:
        raise RuntimeError(serr.value.decode())
    if (rc & flags & SEFLG_SWIEPH) == 0 and (flags & SEFLG_SWIEPH):
        raise RuntimeError("ephemeris file missing for body %d at %f" % (body, jd_tt))
    return tuple(xx)


def deltat_days(jd_ut):
    return _lib.swe_deltat(jd_ut)


def julday(year, month, day, hour=0.0, gregorian=1):
    return _lib.swe_julday(year, month, day, hour, gregorian)


def helio_of_date(jd_tt, body):
    """Heliocentric geometric position, mean ecliptic and equinox of date, without nutation: the frame of the
    Series files and of the element theories."""
    return calc(jd_tt, body, SEFLG_SWIEPH | SEFLG_HELCTR | SEFLG_TRUEPOS | SEFLG_NONUT)


def rect(lon, lat, r):
    cb = math.cos(math.radians(lat))
    return (r * cb * math.cos(math.radians(lon)), r * cb * math.sin(math.radians(lon)), r * math.sin(math.radians(lat)))
