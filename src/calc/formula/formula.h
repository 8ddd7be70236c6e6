// The built-in formula engine: calendar, time-dependent quantities, angles, planets, Moon and node, for casting
// without any data file. Every routine works from the moment T = is.rCenturies (Julian centuries from Julian date
// 2415020, universal time: the engine has no Delta T and no nutation) and from ciCore as casting has prepared it
// (universal time, clamped latitude). Casting puts the cusp moment into is.rCenturies while it casts the houses.
#pragma once

#include <cstdint>

// An angle of exactly 0 (degrees or radians) replaced by a tiny one before its sine, cosine or tangent is taken, so
// that the engine's formulas never divide by 0.
inline double NonZero(double r) {
  constexpr double rMinAngle = 1.7453e-9;
  return r == 0.0 ? rMinAngle : r;
}

// Julian day number of a date (the day that begins at noon of that date). The Gregorian calendar applies from the
// date held in ciGreg on; earlier dates are Julian-calendar dates. Years count with a year 0. Months and days out of
// range run on arithmetically.
int64_t FormulaMdyToJulian(int month, int day, int year);

// The calendar date of Julian date jd, with the same calendar switch at ciGreg as FormulaMdyToJulian.
void FormulaJulianToMdy(double jd, int* month, int* day, int* year);

// Sets is.rObliquity and is.rZodiacShiftUsed for T and returns the sidereal difference (minus the ayanamsa), degrees.
double ProcessInput();

// Sets is.rRAMC (degrees, chart longitude west positive subtracted) and writes the Vertex (zodiac longitude) to
// *vertex. The hours of the sidereal time are those of the moment T itself.
void ComputeVariables(double* vertex);

// Zodiac longitudes of the angles from is.rRAMC and is.rObliquity, 0..360, zodiac offset included.
double CuspMidheaven();
double CuspAscendant();
double CuspEastPoint();

// Positions of objects 1 and 3..15 (and 35..42 with the Uranians) for T from mean elements, with periodic corrections
// for Jupiter to Pluto: unrestricted objects, the Earth/Sun pair and the central object. Writes longitude, latitude
// and longitude speed into cp0 and the vector relative to the chart's centre into space. The Moon is not touched.
void ComputePlanets();

// Whether ComputePlanets and ComputeLunar place obj: the Earth, the Sun to Vesta, the Moon, both nodes, and the
// Uranians when they are included. Other objects are beyond these formulas.
bool FFormulaObject(int obj);

// Adds the periodic corrections of Jupiter to Pluto (objects 6..10) to a heliocentric rectangular position, in AU.
void ErrorCorrect(int obj, double* x, double* y, double* z);

// Geocentric Moon and lunar node for T from a short trigonometric series: zodiac longitudes (zodiac offset included)
// and latitudes in degrees. Also gives the Moon a space vector of the mean lunar distance, so that eclipse checks see
// it in front of the Sun; the Moon stays geocentric in every chart.
void ComputeLunar(double* moonLon, double* moonLat, double* nodeLon, double* nodeLat);
