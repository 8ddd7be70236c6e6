// The border to the ephemeris library: one object's position, houses and angles, the data-file path, planetary
// phenomena and body names. Longitudes and latitudes are ecliptic degrees of date, speeds degrees per day,
// distances AU; Julian dates are universal time unless a name says otherwise.
#pragma once

#include <string>

#include "core/model/consts.h"

// Points of a custom object's orbit (rgPntSwiss) and the settings its flags turn around (rgFlgSwiss).
enum { pntBody = 0, pntAscNode, pntDescNode, pntPerihelion, pntAphelion };
enum {
  fcustHelio = 1,  // Seen from the Sun in a geocentric chart, or from the Earth in a heliocentric one.
  fcustSidereal = 2,
  fcustBarycentric = 4,
  fcustTrueNodes = 8,
  fcustTruePos = 16,
  fcustTopocentric = 32,
};

// Hands the file search path to the library once: ".", the -Yi directories, the directories of the environment
// variables KLVR730, KELVORAN and KLVR, the folder kelvoran in the home directory, then the library's default.
void SwissEnsurePath();

// One object seen from centre (0 the Earth, 1 the Sun, 2..83 another object) at universal-time Julian date jd.
// Returns 1, or 0 after the library's message (shown once per action); the outputs are then untouched.
// lon is the longitude without the program's zodiac offset; with -gp/-ap latSpeed is the speed in declination.
int FSwissPlanet(int obj, double jd, int centre, double* lon, double* lat, double* lonSpeed, double* dist,
                 double* latSpeed, double* distSpeed);

// Houses and angles for T (Julian centuries from 1900, universal time) at a place (degrees, longitude west).
// Writes cusps 1..12 and the speeds of the angle and cusp objects into cp0, is.rZodiacShiftUsed and
// is.nHouseSystemUsed; a library failure falls back to Porphyry silently. The obliquity given back is the mean one.
void SwissHouse(double T, double longitude, double latitude, int hsys, double* asc, double* mc, double* ramc,
                double* vertex, double* eastPoint, double* obliquity, double* siderealDiff, double* nutation);

// What the houses of a moment share at every place: the sidereal time at Greenwich (degrees; 0 with geographic
// houses), the mean and the true obliquity, the nutation in longitude, the ayanamsa and the zodiac offset.
struct HouseFrame {
  double jd = 0.0;
  double armcGreenwich = 0.0;
  double eps0 = 0.0, obliquity = 0.0, nutLon = 0.0;
  double ayanamsa = 0.0, shift = 0.0;
};
HouseFrame SwissHouseFrame(double T);

// Cusps 1..12 (rgCusp[1..12], zodiac offset included) of the system at another place (degrees, longitude west)
// for the moment of the frame, as SwissHouse would cast them there; the chart's records are left as they were.
void SwissCuspsAt(const HouseFrame& f, double longitude, double latitude, int hsys, double* rgCusp);

// Illuminated fraction, apparent diameter (degrees) and magnitude of an object at T; 0 for an object without.
int FSwissPlanetData(double T, int obj, double* phase, double* diameter, double* magnitude);

// The library's name of asteroid n (n >= 0) or of fictitious body -n (n < 0); "???" when it has none.
std::string SwissGetObjName(int n);
