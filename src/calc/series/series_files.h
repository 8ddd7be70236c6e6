// The Series data files: heliocentric positions of Jupiter to Pluto (LRZ5_), Chiron (CHI_) and Ceres, Pallas, Juno
// and Vesta (CPJV_) every 80 days, read six records at a time and interpolated. Every file holds 100000 days in
// records of three signed 32-bit big-endian integers a body: longitude of date in 0.001 seconds of arc, radius and z
// (distance from the ecliptic) in 1e-7 AU.
#pragma once

#include <cstdio>

// Heliocentric position of engine planet 5..9, 12 or 14..17 at engine day t (Ephemeris Time, days from Julian date
// 2433282): longitude in degrees (not reduced), radius and z in AU, speeds per day. Returns 0, or -1 for another
// planet or any file failure, which is reported once per run.
int outer_hel(int planet, double t, double* lon, double* rad, double* z, double* lonSpeed, double* radSpeed,
              double* zSpeed);

// Reverses the byte order of every 4-byte group in the first length bytes.
void longreorder(unsigned char* buffer, int length);

// Everett's interpolation in the table x at x[n] + p steps, of order 3 (x[n-1]..x[n+2]) or 5 (x[n-2]..x[n+3]).
// Differences are taken into -180..180, so that longitudes crossing 0 interpolate correctly. The derivative is per
// step.
void inpolq(int n, int order, double p, const double* x, double* value, double* derivative);

// Closes the open data files and forgets the records read, so that the next position searches for its files again
// (after a change of the search folders).
void SeriesCloseFiles();
