// The state a cast leaves behind, saved and put back whole.
#pragma once

#include <array>

#include "core/model/consts.h"
#include "core/model/records.h"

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
