/*
 * Range tests on single chart fields, joined by && into one verdict on a date or whole chart;
 * callers do the warning.
 */
#include "core/files/chart_limits.h"

#include "calc/clock.h"
#include "core/model/consts.h"

bool FValidMonth(int month) {
  return month >= 1 && month <= cSign;
}

bool FValidDay(int day, int month, int year) {
  return day >= 1 && day <= DayInMonth(month, year);
}

bool FValidYear(int year) {
  return year >= -nYearLimit && year <= nYearLimit;
}

bool FValidTime(double time) {
  // Both ends are excluded: 23.99 passes, 24.0 and -2.0 fail.
  return time > rTimeLow && time < rTimeHigh;
}

bool FWithinLimit(double value, double limit) {
  // NaN fails these comparisons; testing for "outside" instead would accept it.
  return value >= -limit && value <= limit;
}

bool FValidChartDate(int month, int day, int year) {
  // Month goes first, so && keeps a month like 13 from reaching DayInMonth.
  return FValidMonth(month) && FValidDay(day, month, year) && FValidYear(year);
}

bool FValidChart(const ChartInfo& ci) {
  return FValidChartDate(ci.nMonth, ci.nDay, ci.nYear) && FValidTime(ci.rTime) &&
         FWithinLimit(ci.rDaylight, rZoneLimit) && FWithinLimit(ci.rZone, rZoneLimit) &&
         FWithinLimit(ci.rLongitude, rLongitudeLimit) && FWithinLimit(ci.rLatitude, rLatitudeLimit);
}
