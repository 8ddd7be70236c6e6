// The limits of a chart's date, time, zone and place, held to by every reader of a chart: the -q switches and the
// other date switches, the old-style chart files and the AAF reader.
#pragma once

#include "core/model/records.h"

inline constexpr int nYearLimit = 9999999;  // Years run from -nYearLimit to nYearLimit.
inline constexpr double rTimeLow = -2.0;    // A time of day lies above rTimeLow hours and below rTimeHigh.
inline constexpr double rTimeHigh = 24.0;
inline constexpr double rZoneLimit = 24.0;        // Zones and daylight offsets lie from -24 to 24 hours.
inline constexpr double rLongitudeLimit = 180.0;  // Degrees either way of the limit, inclusive.
inline constexpr double rLatitudeLimit = 90.0;

// Each field by itself. A value that is not finite is never valid.
bool FValidMonth(int month);
bool FValidDay(int day, int month, int year);  // From 1 to the days of that month of that year.
bool FValidYear(int year);
bool FValidTime(double time);
bool FWithinLimit(double value, double limit);  // From -limit to limit.

// A chart's date, and the whole of a chart (date, time, daylight offset, zone, longitude and latitude), as the
// -qb switch takes them.
bool FValidChartDate(int month, int day, int year);
bool FValidChart(const ChartInfo& ci);
