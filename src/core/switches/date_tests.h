// The range tests that the chart-date switches share. Each prints the out-of-range message with the switch name
// and parameter number when the value fails, and returns true then. Values that are not finite always fail.
#pragma once

#include "core/files/chart_limits.h"

bool FBadMonth(const char* szSwitch, int month, int nParam);
bool FBadDay(const char* szSwitch, int day, int month, int year, int nParam);
bool FBadYear(const char* szSwitch, int year, int nParam);
bool FBadTime(const char* szSwitch, double time, int nParam);
// A real value from -limit to limit: zones, daylight offsets, longitudes, latitudes.
bool FBadLimit(const char* szSwitch, double value, double limit, int nParam);

// Searches and lists over years span at most this many years either way.
inline constexpr int cSpanYearsMax = 10000;
// A span of years (negative backward) beyond cSpanYearsMax fails with its message.
bool FBadSpanYears(const char* szSwitch, int nYears, int nParam);
