// What the searches and tables over time share: the walk over the days of a period, the cast of one sample, the
// state put back when a search ends, and the small pieces of their lines.
#pragma once

#include <algorithm>
#include <array>

#include "core/expression/variables.h"
#include "core/model/consts.h"
#include "core/model/records.h"

// The days a search or table visits: years first to last by yearStep; in each year the months first to last by
// monthStep; in each month either the one day dayFirst, or day 1 and then every dayStep-th day (AddDay, so that
// the calendar reform is skipped) while within the month.
struct DaySpan {
  int yearFirst = 0;
  int yearLast = 0;
  int yearStep = 1;
  int monthFirst = 1;
  int monthLast = 1;
  int monthStep = 1;
  int dayFirst = 1;
  int dayStep = 1;
  bool fWholeMonth = false;
};

// One day of a span; fValid is false once the span is over.
struct DayCursor {
  int month = 1;
  int day = 1;
  int year = 0;
  bool fValid = false;
};

DayCursor FirstDay(const DaySpan& span);
void NextDay(const DaySpan& span, DayCursor* cursor);

// The span of the in-day and horizon searches for a reference chart: the span flags and the count of years.
DaySpan DaySpanOfSearch(const ChartInfo& ref);

// Casts one sample of a search (CastChart(-1)) for a local date and time at the place of placeOf. A progressed
// sample progresses the whole of ciMain to that moment instead.
void CastSample(int month, int day, int year, double hours, const ChartInfo& placeOf, int fProgressed);

// The positions-only chart has no date to search: prints the line that says so and gives true.
bool FNoTimeOrSpace();

// Lives for the run of a search: on the way out it casts the main chart anew, as every search promises, and then
// puts back cp0, space, the cast fields of is, us.fProgressed and is.rProgressTargetJD as they were on entry, so
// that a relationship or progressed chart shown after the search is still the one that was cast.
struct SearchGuard {
  SearchGuard();
  ~SearchGuard();
  SearchGuard(const SearchGuard&) = delete;
  SearchGuard& operator=(const SearchGuard&) = delete;
};

// The weekday of a date as its first three letters and a blank, in the weekday's colour.
void PrintWeekday(int month, int day, int year);

// The objects a search looks at, in index order.
struct ObjectList {
  std::array<int, cObj> rgobj{};
  int count = 0;
};

// Sorts the first count records by time; equal times keep the order in which they were found.
template <typename Record>
void SortByTime(Record* records, int count) {
  std::stable_sort(records, records + count, [](const Record& a, const Record& b) { return a.rTime < b.rTime; });
}

// The integer part of a double that may be out of range: the nearest int limit, NaN 0.
int NClamp(double r);

// Exchanges the restrictions of the chart and of the transiting chart for objects 0..83, so that a cast computes
// the transiting objects; a second call exchanges them back.
void SwapTransitRestrictions();

// The local date that lies a number of days after a day of a month: the days dropped by the calendar reform are
// skipped and a day past the end of the month carries into the next.
void DateAfter(int month, int dayFirst, int year, int days, int* monthOut, int* dayOut, int* yearOut);

// The units of the searches' clocks: their moments count minutes from the start of the period searched.
constexpr double rMinutesPerDay = 1440.0;
constexpr double rHoursPerDay = 24.0;
constexpr double rMinutesPerHour = 60.0;
constexpr int cMinutesPerHour = 60;
constexpr double rSecondsPerMinute = 60.0;
constexpr int cSecondsPerMinute = 60;
constexpr int cSecondsPerHour = 3600;
constexpr int cSecondsPerDay = 86400;

// Two samples bracket a crossing of a point when the signed difference of longitudes changes its sign, unless they
// lie this far or farther from the point: then the difference jumped across the opposite point instead.
constexpr double rFarSide = 90.0;

// Rounding slack of the test that skips a pair too far from an aspect to reach it between two samples.
constexpr double rMoveSlack = 1e-9;

// The longest that one sample of a search may span while house cusps and the points that move with them (the
// Ascendant turns once a day) are followed: a quarter of an hour, a few degrees of their motion.
constexpr double rSampleMinutesFastPoints = 15.0;

// The moment between tLo and tHi (minutes) at which a quantity crosses zero, to within half a second. qLo and qHi
// are the quantity at the two ends; qAt casts the chart at a moment between them and gives the quantity there. The
// quantity is continuous near the crossing (an angle difference is brought into -180..180). False-position steps
// that halve the weight of an end kept twice (the Illinois rule) converge in a few casts, and every eighth step
// halves the interval in case they stall. When the two ends have the same sign there is nothing to refine and the
// result is tFallback.
template <typename QuantityAt>
double RRefineCrossing(double tLo, double qLo, double tHi, double qHi, double tFallback, QuantityAt qAt) {
  constexpr double rTolerance = 0.5 / 60.0;
  constexpr int cStepMax = 60;
  if (qLo == 0.0) return tLo;
  if (qHi == 0.0) return tHi;
  if (!(qLo < 0.0 || qLo > 0.0) || !(qHi < 0.0 || qHi > 0.0) || (qLo < 0.0) == (qHi < 0.0)) return tFallback;
  int sideLast = 0;
  for (int step = 0; step < cStepMax && tHi - tLo > rTolerance; step++) {
    double t = tLo + (tHi - tLo) * qLo / (qLo - qHi);
    if (!(t > tLo && t < tHi) || step % 8 == 7) t = 0.5 * (tLo + tHi);
    double qt = qAt(t);
    if (qt == 0.0) return t;
    if (!(qt < 0.0 || qt > 0.0)) return tFallback;
    if ((qt < 0.0) == (qLo < 0.0)) {
      tLo = t;
      qLo = qt;
      if (sideLast == -1) qHi *= 0.5;
      sideLast = -1;
    } else {
      tHi = t;
      qHi = qt;
      if (sideLast == 1) qLo *= 0.5;
      sideLast = 1;
    }
  }
  return tLo + (tHi - tLo) * qLo / (qLo - qHi);
}
