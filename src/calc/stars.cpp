/*
 * Places the fixed stars and settles the order in which objects are shown. ComputeStars either
 * hands over to the library or turns the built-in table into ecliptic positions in cp0 and space.
 * The two sort routines first fill their own part of rgobjList by number and then reorder it with
 * SortRange, so neither disturbs the other's entries. SortStars reads positions and speeds from
 * cp0, so these must be computed first.
 */
#include "calc/stars.h"

#include <cmath>
#include <cstring>

#include "calc/star_table.h"
#include "calc/swiss/stars_lib.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rTableAyanamsa = 24.736467;  // Degrees between the table's frame and the zodiac it is given in.

// Insertion sort of entries lo..hi of rgobjList by a key; equal keys keep their order.
template <typename Before>
void SortRange(int lo, int hi, Before before) {
  for (int i = lo + 1; i <= hi; i++) {
    const int obj = rgobjList[i];
    int j = i - 1;
    // The strict comparison stops at an equal key; a test that also passed equal keys would
    // reverse ties.
    while (j >= lo && before(obj, rgobjList[j])) {
      rgobjList[j + 1] = rgobjList[j];
      j--;
    }
    rgobjList[j + 1] = obj;
  }
}

int StarIndex(int obj) {
  // The star tables count from 1: object 84 gives 1, object 130 gives 47.
  return obj - objFirstStar + 1;
}

}  // namespace

void ComputeStars(double T, double offset) {
  if (us.fUseEphemFiles && !us.fFormulaStars && !us.fUseSeries) {
    SwissComputeStars(T, 0);
    return;
  }
  for (int i = 1; i <= cStar; i++) {
    const int obj = objFirstStar + i - 1;
    const StarPosition& p = rStarData[i - 1];
    // An hour is 15 degrees, a minute a quarter degree: 6h 45m 9s gives 90 + 11.25 + 0.0375 =
    // 101.2875.
    double lon = 15.0 * p.rRAh + p.rRAm / 4.0 + p.rRAs / 240.0;
    double lat = p.rDecd + p.rDecm / 60.0 + p.rDecs / 3600.0;
    // Equatorial to ecliptic by the mean obliquity, the catalogue's own frame.
    CoorXform(&lon, &lat, -is.rObliquityMean);
    cp0.rgObjLon[obj] = Mod(lon - rTableAyanamsa + offset);
    cp0.rgObjLat[obj] = lat;
    // In a sidereal zodiac the speed entry is left as it stands.
    if (!us.fSiderealZodiac) cp0.rgObjDir[obj] = us.fRelativeSpeed ? 1.0 : rPrecessionPerDay;
    const double d = rStarDist[i];
    const double lambda = cp0.rgObjLon[obj] * rDegRad;
    const double beta = lat * rDegRad;
    // Built from the shifted longitude, so the vector and cp0 share one zodiac.
    space[obj] = {d * std::cos(beta) * std::cos(lambda), d * std::cos(beta) * std::sin(lambda), d * std::sin(beta)};
  }
  (void)T;  // The table's stars move by the constant rate of precession only.
}

void SortPlanets() {
  for (int i = 0; i < cObjNoStar; i++) rgobjList[i] = i;
  if (!FHookOn(us.szHookObjOrder)) return;
  std::array<double, cObjNoStar> rgKey{};
  for (int i = 0; i < cObjNoStar; i++) {
    // varZ carries the object number into the hook and its sort key out.
    ExpSetR(varZ, i);
    RunHook(us.szHookObjOrder);
    rgKey[i] = RHookGet(varZ, i);
  }
  // Keys are indexed by object number, not by place in the list, so they stay valid while entries
  // move.
  SortRange(0, cObjNoStar - 1, [&](int a, int b) { return rgKey[a] < rgKey[b]; });
}

void SortStars() {
  for (int i = objFirstStar; i <= objLastStar; i++) rgobjList[i] = i;
  const int mode = us.nStarMode;
  if (mode == 0 || mode == 1) return;
  switch (mode) {
    case 'b':
      // A smaller magnitude is a brighter star, so the brightest comes first.
      SortRange(objFirstStar, objLastStar,
                [](int a, int b) { return rStarBright[StarIndex(a)] < rStarBright[StarIndex(b)]; });
      break;
    case 'd':
      SortRange(objFirstStar, objLastStar,
                [](int a, int b) { return rStarDist[StarIndex(a)] < rStarDist[StarIndex(b)]; });
      break;
    case 'l':
      // Descending, so the northernmost star comes first.
      SortRange(objFirstStar, objLastStar, [](int a, int b) { return cp0.rgObjLat[a] > cp0.rgObjLat[b]; });
      break;
    case 'n': SortRange(objFirstStar, objLastStar, [](int a, int b) { return szObjDisp[a] < szObjDisp[b]; }); break;
    case 'v':
      SortRange(objFirstStar, objLastStar, [](int a, int b) { return cp0.rgObjDir[a] > cp0.rgObjDir[b]; });
      break;
    case 'z':
      SortRange(objFirstStar, objLastStar, [](int a, int b) { return cp0.rgObjLon[a] < cp0.rgObjLon[b]; });
      break;
    default: break;
  }
}
