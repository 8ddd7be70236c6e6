#include "calc/ephem.h"

#include <cmath>

#include "calc/series/series.h"
#include "calc/swiss/ephem_lib.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rTropicalYear = 365.24219;  // Days.
constexpr int objLastSeries = objLilith;     // The Series engine knows the objects up to Lilith.

// The computation of one chart's objects: which engine, and around which object.
struct EphemRun {
  bool fSeries = false;   // The Series engine instead of the library.
  bool fEngine3 = false;  // The library's second JPL form.
  int centre = objEarth;  // The object positions are computed from.
  double jd = 0.0;        // Universal time.
};

bool FNode(int obj) {
  return obj >= objNorthNode && obj <= objLilith;
}

bool FRestricted(int obj) {
  return ignore[obj] != 0;
}

int EffectiveCentre(const EphemRun& run) {
  const int c = us.objCentral;
  if (c >= cObjNoStar || FNode(c)) return objSun;
  if (run.fSeries && c != objEarth) return objSun;
  if (run.fEngine3 && c > objSun) return objSun;
  return c;
}

bool FComputeObject(const EphemRun& run, int obj) {
  if (FCusp(obj) || obj == objFortune || obj == objVertex || obj == objEastPoint) return false;
  const bool fNodeWanted = obj == objNorthNode && !FRestricted(objSouthNode);
  if (obj > objMoon && FRestricted(obj) && !fNodeWanted && obj != us.objCentral) return false;
  if (obj == run.centre && !run.fEngine3 && !(run.centre == objEarth && !run.fSeries && us.fBarycentric)) return false;
  if (run.fSeries) return FSeriesObject(obj);
  return !(run.fEngine3 && obj == objEarth);
}

// Mean daily motion of the body a relative speed is measured against.
double MeanMotion(int obj, int centre) {
  int k = obj;
  const int orbit = ObjOrbit(obj);
  if (orbit >= 0 && orbit != objSun && orbit != centre)
    k = orbit;
  else if (orbit == objSun && centre >= 0 && centre < cObjNoStar && rObjDist[centre] > rObjDist[obj])
    k = centre;
  if (k == objSun) k = objEarth;
  const double year = (k >= 0 && k < cObjNoStar) ? rObjYear[k] : 0.0;
  return year > 0.0 ? 360.0 / (rTropicalYear * year) : 0.0;
}

bool FComputeOne(const EphemRun& run, int obj) {
  double lon = 0.0, lat = 0.0, speed = 0.0, dist = 0.0, latSpeed = 0.0, distSpeed = 0.0;
  bool fOk = false;
  if (run.fSeries) {
    fOk = FSeriesPlanet(obj, run.jd, run.centre != objEarth, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed);
  } else {
    int centre = run.centre;
    if (us.fMoonsAroundCenter) {
      // Seen from the body it orbits, unless that is the Sun or none: the Moon from the Earth too.
      const int orbit = ObjOrbit(obj);
      if (orbit >= 0 && orbit != objSun) centre = orbit;
    }
    fOk = FSwissPlanet(obj, run.jd, centre, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed);
  }
  if (!fOk) return false;
  // Far outside an ephemeris file's span, or from a damaged Series file, a body can come back as not a number;
  // that is no position, and left in the chart it would reach every display.
  for (const double v : {lon, lat, speed, dist, latSpeed, distSpeed})
    if (!std::isfinite(v)) return false;
  cp0.rgObjLon[obj] = Mod(lon + is.rZodiacShiftUsed);
  cp0.rgObjLat[obj] = lat;
  cp0.rgObjDir[obj] = speed;
  cp0.rgObjDirY[obj] = latSpeed;
  cp0.rgObjDirL[obj] = distSpeed;
  if (us.fRelativeSpeed) {
    const double motion = MeanMotion(obj, run.centre);
    if (motion > 0.0) cp0.rgObjDir[obj] /= motion;
    if (obj == objNorthNode) cp0.rgObjDir[obj] = -cp0.rgObjDir[obj];
  }
  const double lambda = cp0.rgObjLon[obj] * rDegRad, beta = lat * rDegRad;
  space[obj] = {dist * std::cos(beta) * std::cos(lambda), dist * std::cos(beta) * std::sin(lambda),
                dist * std::sin(beta)};
  return true;
}

PT3R Negated(const PT3R& v) {
  return {-v.x, -v.y, -v.z};
}

void Add(PT3R& v, const PT3R& w) {
  v.x += w.x;
  v.y += w.y;
  v.z += w.z;
}

void Subtract(PT3R& v, const PT3R& w) {
  v.x -= w.x;
  v.y -= w.y;
  v.z -= w.z;
}

double Length(const PT3R& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

// The barycentre stands in for the Sun: it lies opposite the Earth's place around it.
void PlaceBarycentre() {
  space[objSun] = Negated(space[objEarth]);
  ProcessPlanet(objSun, is.rZodiacShiftUsed);
}

void DeriveSouthNode() {
  if (FRestricted(objSouthNode)) return;
  space[objSouthNode] = Negated(space[objNorthNode]);
  cp0.rgObjLon[objSouthNode] = Mod(cp0.rgObjLon[objNorthNode] + 180.0);
  cp0.rgObjLat[objSouthNode] = -cp0.rgObjLat[objNorthNode];
  cp0.rgObjDir[objSouthNode] = cp0.rgObjDir[objNorthNode];
}

// Nodes and Lilith are computed from the Earth; move them to a centre that is not the Earth.
void RecentreNodes(const EphemRun& run) {
  if (run.centre == objEarth) return;
  for (int obj = objNorthNode; obj <= objLilith; obj++) {
    if (FRestricted(obj) && obj != us.objCentral) continue;
    Add(space[obj], space[objEarth]);
    if (!run.fSeries && us.objCentral > objSun && !FNode(us.objCentral)) Subtract(space[obj], space[objSun]);
    ProcessPlanet(obj, is.rZodiacShiftUsed);
    cp0.rgObjDir[obj] = cp0.rgObjDir[objEarth];
  }
}

void AdjustStarMagnitude(int obj, double d0, double d) {
  const int i = obj - objFirstStar + 1;
  if (d0 <= 0.0) return;
  const double d1 = us.fStarMagAbsolute ? rTenParsecsAU : d;
  rStarBright[i] = rStarBrightDef[i] + 5.0 * std::log10(d1 / d0);
  if (kObjU[objStarsEntry] > colorWhite) kObjA[obj] = rStarBright[i] < 1.0 ? kRainbowA[2] : kMainA[4];
}

bool FRecentreObject(const EphemRun& run, int obj) {
  if (obj == us.objCentral || FCusp(obj) || obj == objFortune || obj == objVertex || obj == objEastPoint) return false;
  if (FRestricted(obj) && obj != objEarth) return false;
  // The built-in engine has already placed the Uranians and such asteroids around the centre.
  if (run.fSeries && !FSeriesObject(obj) && obj < objFirstStar) return false;
  return FNode(obj) || run.fSeries || FStar(us.objCentral) || FNode(us.objCentral);
}

// Everything computed from the Sun moves to a centre other than the Earth and the Sun.
void RecentreOnObject(const EphemRun& run) {
  if (us.objCentral <= objSun) return;
  const PT3R centre = space[us.objCentral];
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    if (!FRecentreObject(run, obj)) continue;
    const double d0 = Length(space[obj]);
    Subtract(space[obj], centre);
    if (FStar(obj) && us.fStarMagByDist) AdjustStarMagnitude(obj, d0, Length(space[obj]));
    ProcessPlanet(obj, is.rZodiacShiftUsed);
  }
}

void MoonsAroundCentre() {
  if (!us.fMoonsAroundCenter) return;
  for (int obj = objMoon; obj < cObjNoStar; obj++) {
    if (FRestricted(obj)) continue;
    const int orbit = ObjOrbit(obj);
    if (orbit < 0 || orbit == us.objCentral || (orbit == objSun && !FStar(us.objCentral))) continue;
    Subtract(space[obj], space[orbit]);
    ProcessPlanet(obj, is.rZodiacShiftUsed);
  }
}

}  // namespace

void ComputeEphem(double T) {
  EphemRun run;
  run.fSeries = us.fUseSeries != 0;
  run.fEngine3 = us.nEphemEngine == 3 && !run.fSeries;
  run.centre = EffectiveCentre(run);
  run.jd = T * rDaysCentury + rJD1900;

  const int last = std::max(1, std::min(is.nObjectMax, cObjNoStar - 1));
  for (int obj = 0; obj <= last; obj++)
    if (FComputeObject(run, obj) && !FComputeOne(run, obj)) LeaveOutObject(obj);

  if (run.centre == objEarth && !run.fSeries && !run.fEngine3 && us.fBarycentric) PlaceBarycentre();
  if (!run.fSeries && !FNode(us.objCentral)) {
    const PT3R& opposite = run.centre == objSun ? space[objEarth] : space[objSun];
    space[run.centre] = Negated(opposite);
  }
  if (run.fEngine3 && us.objCentral > objSun) space[objSun] = {};
  DeriveSouthNode();
  RecentreNodes(run);
  RecentreOnObject(run);
  space[us.objCentral] = {};
  if (run.fSeries || FStar(us.objCentral)) MoonsAroundCentre();
}

bool FSeriesObject(int obj) {
  return obj <= objLastSeries && !(us.fAsteroidsNoLib && obj >= objCeres && obj <= objVesta);
}

void LeaveOutObject(int obj) {
  if (obj == us.objCentral) return;
  for (auto* rgf : {&ignore, &ignore2})
    if (!(*rgf)[obj]) (*rgf)[obj] = fRestrictFailed;
  if (obj == objNorthNode) LeaveOutObject(objSouthNode);
}

void ProcessPlanet(int obj, double offset) {
  const PT3R& v = space[obj];
  const double lon = std::atan2(v.y, v.x) * rRadDeg;
  cp0.rgObjLon[obj] = Mod(lon - offset + is.rZodiacShiftUsed);
  double lat = std::atan2(v.z, std::sqrt(v.x * v.x + v.y * v.y)) * rRadDeg;
  if (obj == objSun && us.objCentral == objSun) lat = 0.0;
  cp0.rgObjLat[obj] = lat;
}
