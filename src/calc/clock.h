// Month lengths, weekdays and day steps that honour the calendar reform held in ciGreg, and the system clock
// read as a local date and time.
#pragma once

#include <ctime>

// Days of a month: 30 for April, June, September and November; 28 or 29 for February (every fourth year a leap
// year, except century years not divisible by 400 after 1582); 31 for every other value.
int DayInMonth(int month, int year);
// DayInMonth, less the ten dropped days for October 1582 while ciGreg holds its default reform date.
int DaysInMonth(int month, int year);
// 0 Sunday .. 6 Saturday.
int DayOfWeek(int month, int day, int year);
// day + n, jumping the ten dropped days of October 1582 while ciGreg holds its default reform date. The result
// is not brought into the month; callers carry it.
int AddDay(int month, int day, int year, int n);

// The current local date and time for a daylight offset (24.0 looks it up for the default place) and a zone
// in hours west (24.0 is the local mean time of the default longitude). Sets is.nAutoDstHours. The clock is
// moved by us.lNowOffsetMin minutes. ciCore is left as it was.
void GetTimeNow(int* month, int* day, int* year, double* hours, double dst, double zone);
// The same for a given clock reading in seconds since 1970-01-01 00:00 UT.
void GetTimeAt(std::time_t t, int* month, int* day, int* year, double* hours, double dst, double zone);
