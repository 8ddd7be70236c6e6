// Calendar conversions of the ephemeris library, in the argument order of the rest of the program.
#pragma once

// Julian date of the date at the given universal hour; gregorian 1 for the Gregorian calendar, 0 for the Julian.
double SwissJulDay(int month, int day, int year, double hour, int gregorian);

// The date and universal hour of Julian date jd in the calendar chosen by gregorian.
void SwissRevJul(double jd, int gregorian, int* month, int* day, int* year, double* hour);
