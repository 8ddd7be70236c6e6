/*
 * Passes calendar conversions to the ephemeris library, reordering the date arguments and turning
 * the flag into its calendar constant.
 */
#include "calc/swiss/calendar_lib.h"

#include <swephexp.h>

double SwissJulDay(int month, int day, int year, double hour, int gregorian) {
  return swe_julday(year, month, day, hour, gregorian ? SE_GREG_CAL : SE_JUL_CAL);
}

void SwissRevJul(double jd, int gregorian, int* month, int* day, int* year, double* hour) {
  swe_revjul(jd, gregorian ? SE_GREG_CAL : SE_JUL_CAL, year, month, day, hour);
}
