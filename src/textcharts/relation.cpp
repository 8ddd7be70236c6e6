#include "textcharts/relation.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/aspects.h"
#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/cast_results.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/command_call.h"
#include "core/text/messages.h"

namespace {

constexpr double rHalfCircle = 180.0;
constexpr double rQuarterCircle = 90.0;
constexpr double rDegPerHouse = 30.0;
constexpr double rHoursPerDay = 24.0;
constexpr int houseMidheaven = 10;
constexpr int houseAscendant = 1;

void RunWheelLine(int slot) {
  if (!szWheel[slot].empty()) FProcessCommandLine(szWheel[slot]);
}

// Casts the chart now in ciCore for a slot; a chart given by its positions keeps them.
double CastSlot(int slot) {
  RunWheelLine(slot);
  if (ciCore.nMonth == monthPositionsGiven) cp0 = *rgpcp[slot];
  const double T = CastChart(slot);
  *rgpcp[slot] = cp0;
  return T;
}

// How far the combined chart lies from chart 1 towards chart 2. A zero sum is refused by the switch; should one
// arrive anyway the charts weigh the same.
double RRatio() {
  const long long sum = static_cast<long long>(us.nRatioFirst) + us.nRatioSecond;
  if (sum == 0) return 0.5;
  return static_cast<double>(us.nRatioFirst) / static_cast<double>(sum);
}

double RLinear(double a, double b, double f) {
  return a + f * (b - a);
}

// A longitude, west positive, brought into -180..180 so that chart files can hold it.
double RGeoLongitude(double lon) {
  lon = Mod(lon);
  return lon > rHalfCircle ? lon - 2.0 * rHalfCircle : lon;
}

// Chart 2 of a progression: chart 1 progressed to chart 2's moment.
void SetProgressionTarget() {
  is.rProgressTargetJD = MdytszlToJulian(ciTwin.nMonth, ciTwin.nDay, ciTwin.nYear, ciTwin.rTime, ciTwin.rDaylight,
                                         ciTwin.rZone, ciTwin.rLongitude);
}

void CopyCusps(const ChartPoints& from, ChartPoints& to) {
  for (int i = 1; i <= cSign; i++) to.rgCusp[i] = from.rgCusp[i];
}

// Cusps averaged across the circle can land opposite where the houses belong: turn those back, measured against
// the Midheaven (or the Ascendant when polar charts keep it), and the cusp objects against their cusps.
void CorrectCompositeCusps() {
  const int k = us.fPolarKeepAsc ? houseAscendant : houseMidheaven;
  for (int i = 1; i <= cSign; i++) {
    const double nominal = Mod(cp0.rgCusp[i] - rDegPerHouse * (i - k));
    if (MinDistance(nominal, cp0.rgCusp[k]) > rQuarterCircle) cp0.rgCusp[i] = Mod(cp0.rgCusp[i] + rHalfCircle);
  }
  for (int j = 0; j < cSign; j++) {
    const int obj = objFirstCusp + j;
    if (MinDistance(cp0.rgObjLon[obj], cp0.rgCusp[j + 1]) > rQuarterCircle)
      cp0.rgObjLon[obj] = Mod(cp0.rgObjLon[obj] + rHalfCircle);
  }
}

void BuildComposite(double f) {
  const int last = std::max(is.nObjectMax, static_cast<int>(objLastCusp));
  for (int i = 0; i <= last && i < cObj; i++) {
    cp0.rgObjLon[i] = RInterpolateArc(cp1.rgObjLon[i], cp2.rgObjLon[i], f);
    cp0.rgObjLat[i] = RLinear(cp1.rgObjLat[i], cp2.rgObjLat[i], f);
    cp0.rgObjDir[i] = RLinear(cp1.rgObjDir[i], cp2.rgObjDir[i], f);
  }
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = RInterpolateArc(cp1.rgCusp[i], cp2.rgCusp[i], f);
  CorrectCompositeCusps();
}

// The moment at fraction f between the two charts, given to ciCore as a local date and time.
void SetMidpointMoment(double T1, double T2, double f) {
  const double T = T1 + f * (T2 - T1);
  is.rCenturies = T;
  const double e = T * rDaysCentury + 0.5;
  const double day = std::floor(e) + rJD1900;
  const double hoursUT = (e - std::floor(e)) * rHoursPerDay;
  is.rJulianDay = day;
  ciCore.rDaylight = RLinear(RDaylightResolved(ciMain.rDaylight), RDaylightResolved(ciTwin.rDaylight), f);
  ciCore.rZone =
      RLinear(RZoneResolved(ciMain.rZone, ciMain.rLongitude), RZoneResolved(ciTwin.rZone, ciTwin.rLongitude), f);
  // Kept to the millisecond: the moment comes through centuries, whose residue would show 11:00 as 10:59:59.
  constexpr double rMsPerHour = 3600000.0;
  ciCore.rTime = std::round((hoursUT - (ciCore.rZone - ciCore.rDaylight)) * rMsPerHour) / rMsPerHour;
  JulianToMdy(day, &ciCore.nMonth, &ciCore.nDay, &ciCore.nYear);
  NormalizeMoment(&ciCore.nMonth, &ciCore.nDay, &ciCore.nYear, &ciCore.rTime);
}

void SetMidpointPlace(double f) {
  double lon = 0.0, lat = 0.0;
  if (us.fHouses3D) {
    SphRatio(ciMain.rLongitude, ciMain.rLatitude, ciTwin.rLongitude, ciTwin.rLatitude, f, &lon, &lat);
  } else {
    lon = RInterpolateArc(ciMain.rLongitude, ciTwin.rLongitude, f);
    lat = RLinear(ciMain.rLatitude, ciTwin.rLatitude, f);
  }
  ciCore.rLongitude = RGeoLongitude(lon);
  ciCore.rLatitude = lat;
}

// A chart given by positions has no moment (its T of 0 would mean 1900), so the modes that need one refuse it.
bool FMomentsKnown() {
  if (ciMain.nMonth != monthPositionsGiven && ciTwin.nMonth != monthPositionsGiven) return true;
  PrintError("Time-space midpoint, date difference and biorhythm charts need two charts with a time and place.");
  return false;
}

void BuildTimeSpaceMidpoint(double T1, double T2, double f) {
  ciCore = ciMain;
  SetMidpointMoment(T1, T2, f);
  SetMidpointPlace(f);
  ciMain = ciCore;
  CastChart(0);
  us.nRelationMode = relSingle;
}

// The slots a display of several charts shows: 3 for a tri-wheel up to 6 for a hexa-wheel, else 2.
int CountSlots() {
  return us.nRelationMode <= relWheel3 && us.nRelationMode >= relWheel6 ? 1 - us.nRelationMode : 2;
}

}  // namespace

double RInterpolateArc(double a, double b, double f) {
  double d = b - a;
  if (d > rHalfCircle)
    d -= 2.0 * rHalfCircle;
  else if (d < -rHalfCircle)
    d += 2.0 * rHalfCircle;
  return Mod(a + f * d);
}

void CastRelation() {
  const int mode = us.nRelationMode;
  const int fProgressedEntry = us.fProgressed;
  ciCore = ciMain;
  if (mode == relProgressed) us.fProgressed = 0;
  const double T1 = CastSlot(1);
  // The displays show chart 1's houses and place: keep its angles and meridian for them.
  const double rMidheaven1 = is.rMidheaven, rAscendant1 = is.rAscendant, rVertex1 = is.rVertex;
  const double rMeridianRA1 = is.rMeridianRA;

  ciCore = ciTwin;
  std::array<unsigned char, cObj> ignoreEntry = ignore;
  if (mode == relProgressed) {
    us.fProgressed = 1;
    SetProgressionTarget();
    ciCore = ciMain;
  } else if (mode == relTransit) {
    for (int i = 0; i <= is.nObjectMax && i < cObj; i++) ignore[i] = ignore[i] && ignore2[i];
  }
  const double T2 = CastSlot(2);
  if (mode == relProgressed) us.fProgressed = fProgressedEntry;
  if (mode == relTransit) RestoreRestrictions(ignore, ignoreEntry);

  for (int slot = 3; slot <= CountSlots(); slot++) {
    ciCore = *rgpci[slot];
    CastSlot(slot);
  }
  ciCore = ciMain;
  RunWheelLine(0);
  is.rMidheaven = rMidheaven1;
  is.rAscendant = rAscendant1;
  is.rVertex = rVertex1;
  is.rMeridianRA = rMeridianRA1;

  const double f = RRatio();
  switch (mode) {
    case relComposite: BuildComposite(f); break;
    case relTimeSpaceMidpoint:
      if (FMomentsKnown()) {
        BuildTimeSpaceMidpoint(T1, T2, f);
        return;
      }
      CopyCusps(cp1, cp0);
      break;
    case relDateDifference:
    case relBiorhythm:
      if (FMomentsKnown()) is.rJulianDay = std::fabs(T2 - T1) * rDaysCentury;
      cp0 = cp1;
      break;
    default: CopyCusps(cp1, cp0); break;
  }
  ComputeInHouses();
}

double RShownPosition(const ChartPoints& cp, int obj) {
  return us.fParallels ? DeclinationOf(cp.rgObjLon[obj], cp.rgObjLat[obj]) : cp.rgObjLon[obj];
}
