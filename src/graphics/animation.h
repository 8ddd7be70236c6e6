// Animation: one step of the chart's time or of the view, and the time arithmetic it uses.
#pragma once

#include "core/model/records.h"

// The animation mode from which on (in absolute value) each step moves the chart to the current time.
inline constexpr int nAnimateNow = 10;

// Time units of AddTime; any other unit counts as days.
enum { tuSecond = 1, tuMinute, tuHour, tuDay, tuMonth, tuYear, tuDecade, tuCentury, tuMillennium };

// Adds n units to the chart's date and time in place, carrying once into each larger unit. After a step of a
// month or more the day is lowered to the month's length.
void AddTime(ChartInfo* pci, int unit, int n);

// One animation step: turns the view by step degrees, or moves the animated chart by step units of |mode| (10
// and above: to the current time) and casts it again.
void Animate(int mode, int step);
