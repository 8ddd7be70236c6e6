// Relationship casting: the charts of every slot a relationship display needs, and the combined chart that the
// single-chart displays show.
#pragma once

#include "core/model/records.h"

// Casts chart 1 and chart 2 (and charts 3 to 6 for the multi-wheels) into cp1..cp6, each after its slot's stored
// command line, then builds in cp0 by us.nRelationMode: chart 2 in chart 1's houses, the composite, the
// time-space midpoint chart (which turns the mode to a single chart), or chart 1 with the days between the two
// moments in is.rJulianDay.
void CastRelation();

// The interpolation of relationship charts: a at fraction f of the shorter arc from a to b, in 0..360.
double RInterpolateArc(double a, double b, double f);

// An object's position as aspect and event lines show it: its longitude, or in parallel mode the value the parallel
// compares (DeclinationOf).
double RShownPosition(const ChartPoints& cp, int obj);
