#include "calc/sectors.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/cast.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rSpanHours = 36.0;      // Sampled from 18 hours before birth to 18 hours after.
constexpr double rBirthMinute = 1080.0;  // Minutes from the start of the sampling to the birth moment.
enum { crossRising = 1, crossSetting = 2 };

struct Crossing {
  int obj;
  int kind;
  double minute;  // From the start of the sampling.
};

bool FSampled(int obj) {
  return !FPointOrCusp(obj) && !ignore[obj];
}

void CastAt(double hoursFromBirth, int context) {
  ciCore = ciMain;
  ciCore.rTime = ciMain.rTime + hoursFromBirth;  // Casting counts hours past midnight on into the next days.
  CastChart(context);
}

void FindCrossings(int k, double stepHours, double raPrev, double raNow, std::vector<Crossing>& crossings) {
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    if (!FSampled(obj)) continue;
    double az1, alt1, az2, alt2;
    EclToHoriz(&az1, &alt1, cp1.rgObjLon[obj], cp1.rgObjLat[obj], raPrev, ciMain.rLatitude);
    EclToHoriz(&az2, &alt2, cp2.rgObjLon[obj], cp2.rgObjLat[obj], raNow, ciMain.rLatitude);
    if ((alt1 > 0.0) == (alt2 > 0.0)) continue;
    const double f = std::fabs(alt1) / (std::fabs(alt1) + std::fabs(alt2));
    const double az = Mod(az1 + f * MinDifference(az1, az2));
    const int kind = MinDistance(az, 180.0) < 90.0 ? crossSetting : crossRising;
    crossings.push_back({obj, kind, (k - 1 + f) * stepHours * 60.0});
  }
}

// The object's place between the crossing before birth and the next crossing of the other kind after it; false
// when there is no such pair.
bool FSectorPosition(int obj, const std::vector<Crossing>& crossings, double* lon) {
  const int c = static_cast<int>(crossings.size());
  for (int a = 0; a < c; a++) {
    const Crossing& ca = crossings[a];
    if (ca.obj != obj || ca.minute > rBirthMinute) continue;
    int b = a + 1;
    while (b < c && crossings[b].obj != obj) b++;
    if (b >= c) return false;
    const Crossing& cb = crossings[b];
    if (cb.kind == ca.kind || cb.minute < rBirthMinute) continue;
    double p = 180.0 * (rBirthMinute - ca.minute) / (cb.minute - ca.minute);
    if (ca.kind == crossSetting) p += 180.0;
    *lon = Mod(360.0 - p);
    return true;
  }
  return false;
}

void ApproximateWithPlacidus() {
  const int hsys = us.nHouseSysIndex;
  us.nHouseSysIndex = hsysPlacidus;
  us.fHousesAsSigns = !us.fHousesAsSigns;
  CastChart(0);
  us.fHousesAsSigns = !us.fHousesAsSigns;
  us.nHouseSysIndex = hsys;
}

}  // namespace

void CastSectors() {
  if (us.fSectorPlacidus) {
    ApproximateWithPlacidus();
    return;
  }
  // Horizon crossings do not depend on the zodiac: both its offsets are off while sampling.
  const int fSidereal = us.fSiderealZodiac;
  const double rShift = us.rZodiacShift;
  us.fSiderealZodiac = 0;
  us.rZodiacShift = 0.0;

  const int cStep = 4 * std::max(1, us.nSearchDivisions);
  const double stepHours = rSpanHours / cStep;
  static std::vector<Crossing> crossings;
  crossings.clear();
  CastAt(-rSpanHours / 2.0, 0);
  // The meridian is the RAMC itself: the Midheaven object may stand for the tenth cusp (-Yc).
  double raPrev = is.rRAMC;
  cp2 = cp0;
  for (int k = 1; k <= cStep; k++) {
    CastAt(-rSpanHours / 2.0 + k * stepHours, -1);
    const double raNow = is.rRAMC;
    cp1 = cp2;
    cp2 = cp0;
    FindCrossings(k, stepHours, raPrev, raNow, crossings);
    raPrev = raNow;
  }
  std::stable_sort(crossings.begin(), crossings.end(),
                   [](const Crossing& x, const Crossing& y) { return x.minute < y.minute; });

  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    if (FPointOrCusp(obj)) {
      ignore[obj] = 1;  // Points and cusps have no daily circle of their own.
      continue;
    }
    if (ignore[obj]) continue;
    cp0.rgObjLon[obj] = 0.0;
    if (!FSectorPosition(obj, crossings, &cp0.rgObjLon[obj])) ignore[obj] = 1;
  }
  ciCore = ciMain;
  us.fSiderealZodiac = fSidereal;
  us.rZodiacShift = rShift;
}
