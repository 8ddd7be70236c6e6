// The Series engine: Sun, Moon, Mercury, Venus, Mars, the lunar nodes and Lilith from analytical theories, and Jupiter
// to Pluto, Chiron and the four main asteroids from the Series data files. Engine time t counts days of Ephemeris
// Time from Julian date 2433282.0. Longitudes are of date, in degrees; distances in AU. Every state is static: not
// re-entrant.
#pragma once

// One object of the program (0 the Earth, heliocentric only; 1 the Sun, geocentric only; 2..16 and 18) at Julian
// date jd (universal time): longitude with nutation, latitude, longitude speed (degrees per day) and distance. The
// latitude and distance speeds are 0. Returns false when the object has no Series body or a data file failed, and
// then leaves the outputs untouched.
bool FSeriesPlanet(int obj, double jd, bool heliocentric, double* lon, double* lat, double* speed, double* dist,
                   double* latSpeed, double* distSpeed);

// Flags of calc.
enum {
  serHeliocentric = 1,
  serNoLightTime = 2,
  serNoNutation = 4,
  serMoonSpeed = 16,
};

// Engine planet numbers of calc.
enum {
  serSunEarth = 0,
  serMoon,
  serMercury,
  serVenus,
  serMars,
  serJupiter,
  serSaturn,
  serUranus,
  serNeptune,
  serPluto,
  serMeanNode,
  serTrueNode,
  serChiron,
  serLilith,
  serCeres,
  serPallas,
  serJuno,
  serVesta,
};

// Position of an engine planet at engine day t. Returns 0, or -1 for a planet number without a body or a data-file
// failure.
int calc(int planet, double t, int flags, double* lon, double* rad, double* lat, double* speed);

// Delta T in days for engine day t: the yearly table 1637-2000, parabolas before and after.
double deltat(double t);

// Julian date of a calendar date at an hour of universal time (gregorian: 1 the Gregorian, 0 the Julian calendar).
double julday(int month, int day, int year, double hour, int gregorian);

// Calendar date and hour of a Julian date.
void revjul(double jd, int gregorian, int* month, int* day, int* year, double* hour);
