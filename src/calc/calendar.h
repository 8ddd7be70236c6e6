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
// The zone in force: a zone of local mean time (24.0) is the place's own, its longitude (west positive) in hours.
double RZoneResolved(double zone, double longitude);
// The daylight hours in force: automatic daylight (24.0) takes the hours looked up for the moment (is.nAutoDstHours).
double RDaylightResolved(double daylight);

double MdytszToJulian(int month, int day, int year, double time, double daylight, double zone);

// As MdytszToJulian, with a zone of local mean time (24.0) taken as the zone of the longitude (west positive).
double MdytszlToJulian(int month, int day, int year, double time, double daylight, double zone, double longitude);

// The moment to which a chart is progressed for a date and time of the default zone and daylight offset (-p,
// -pt, -pn and a chart loaded with -it): local mean time is that of the default longitude.
double RProgressTargetJD(int month, int day, int year, double time);

// The calendar date of Julian date jd (a whole day number stands for that date's noon).
void JulianToMdy(double jd, int* month, int* day, int* year);

// A local date and time brought to a real calendar date and a time of day from 0 up to 24: a time below 0 or
// from 24 on moves the date by whole days, and a day past the end of its month (29 February of a common year)
// becomes the date that it is cast as. The moment stays the same. Dates of month 0 or below (a chart given by
// its positions) and times that are not numbers are left alone.
void NormalizeMoment(int* month, int* day, int* year, double* time);
