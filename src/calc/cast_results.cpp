/*
 * Copies the chart state in cp0, space and is to a CastResults and back, so that other charts can
 * be cast in between. The two functions mirror each other: a field saved but not restored would
 * keep the value of the later cast.
 */
#include "calc/cast_results.h"

#include "core/model/runstate.h"

CastResults SaveCastResults() {
  CastResults s;
  s.cp = cp0;
  s.space = space;
  s.rCenturies = is.rCenturies;
  s.rJulianDay = is.rJulianDay;
  s.rProgressTargetJD = is.rProgressTargetJD;
  s.rProgressedCenturies = is.rProgressedCenturies;
  s.rMidheaven = is.rMidheaven;
  s.rAscendant = is.rAscendant;
  s.rEastPoint = is.rEastPoint;
  s.rVertex = is.rVertex;
  s.rRAMC = is.rRAMC;
  s.rObliquity = is.rObliquity;
  s.rMeridianRA = is.rMeridianRA;
  s.rMeridianDecl = is.rMeridianDecl;
  s.rSiderealDiff = is.rSiderealDiff;
  s.rZodiacShiftUsed = is.rZodiacShiftUsed;
  s.rNutation = is.rNutation;
  s.nHouseSystemUsed = is.nHouseSystemUsed;
  s.nCastContext = is.nCastContext;
  return s;
}

// The settings in us, the moment in ciCore and the restriction marks are not covered;
// RestoreRestrictions handles the marks.
void RestoreCastResults(const CastResults& s) {
  cp0 = s.cp;
  space = s.space;
  is.rCenturies = s.rCenturies;
  is.rJulianDay = s.rJulianDay;
  is.rProgressTargetJD = s.rProgressTargetJD;
  is.rProgressedCenturies = s.rProgressedCenturies;
  is.rMidheaven = s.rMidheaven;
  is.rAscendant = s.rAscendant;
  is.rEastPoint = s.rEastPoint;
  is.rVertex = s.rVertex;
  is.rRAMC = s.rRAMC;
  is.rObliquity = s.rObliquity;
  is.rMeridianRA = s.rMeridianRA;
  is.rMeridianDecl = s.rMeridianDecl;
  is.rSiderealDiff = s.rSiderealDiff;
  is.rZodiacShiftUsed = s.rZodiacShiftUsed;
  is.rNutation = s.rNutation;
  is.nHouseSystemUsed = s.nHouseSystemUsed;
  is.nCastContext = s.nCastContext;
}
