// Conversions between calendar dates and Julian days. Every engine switches from the Julian to the Gregorian
// calendar at the date held in ciGreg, in both directions, so that dates and positions always agree.
#pragma once

#include <cstdint>

// Whether a date lies in the Gregorian calendar: on or after the first Gregorian day held in ciGreg.
bool FOnOrAfterReform(int month, int day, int year);

// Julian day number of a date: the day that begins at noon of that date. Years count with a year 0 (1 BC).
int64_t MdyToJulian(int month, int day, int year);

// The Julian day number of the date plus the universal time as a fraction of a day counted from midnight: the
// Julian date of the moment plus 0.5. Time is the local clock time in hours, zone in hours west of Greenwich,
// daylight in hours (exactly 24.0 takes is.nAutoDstHours). The caller resolves a zone of local mean time.
double MdytszToJulian(int month, int day, int year, double time, double daylight, double zone);

// The calendar date of Julian date jd (a whole day number stands for that date's noon).
void JulianToMdy(double jd, int* month, int* day, int* year);
