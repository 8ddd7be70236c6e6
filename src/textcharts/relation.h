// Relationship casting: the charts of every slot a relationship display needs, and the combined chart that the
// single-chart displays show.
#pragma once

#include <array>

#include "core/model/consts.h"
#include "core/model/records.h"

// Casts chart 1 and chart 2 (and charts 3 to 6 for the multi-wheels) into cp1..cp6, each after its slot's stored
// command line, then builds in cp0 by us.nRelationMode: chart 2 in chart 1's houses, the composite, the
// time-space midpoint chart (which turns the mode to a single chart), or chart 1 with the days between the two
// moments in is.rJulianDay.
void CastRelation();

// The interpolation of relationship charts: a at fraction f of the shorter arc from a to b, in 0..360.
double RInterpolateArc(double a, double b, double f);

// The value a parallel compares for a stored position: its declination, or with -AP its ecliptic latitude. Event
// lines in parallel mode show this value. It is the calculation's own DeclinationOf.
double RParallelValue(double lon, double lat);

// What a cast leaves behind besides the settings: cp0, space and the chart fields of is. A display that casts
// charts of its own saves them first and puts them back at the end, so that the chart shown after it is still the
// one the action cast (a composite, a progressed chart).
struct CastResults {
  ChartPoints cp;
  std::array<PT3R, cObj> space{};
  double rCenturies = 0, rJulianDay = 0, rProgressTargetJD = 0, rProgressedCenturies = 0;
  double rMidheaven = 0, rAscendant = 0, rEastPoint = 0, rVertex = 0, rRAMC = 0, rObliquity = 0;
  double rMeridianRA = 0, rMeridianDecl = 0, rSiderealDiff = 0, rZodiacShiftUsed = 0, rNutation = 0;
  int nHouseSystemUsed = 0, nCastContext = 0;
};
CastResults SaveCastResults();
void RestoreCastResults(const CastResults& s);
