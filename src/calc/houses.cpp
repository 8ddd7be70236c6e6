/*
 * Turns the chart's angles into house cusps and then sorts the objects into houses. ComputeHouses
 * settles polar latitudes and the order of the angles, then CastSystem picks a routine here or in
 * the formula engine; the routines leave their result in cp0.rgCusp. ComputeInHouses needs those
 * cusps: it derives the 3D cusps first, since RHousePlaceIn3D reads them, and then asks
 * NHousePlaceIn about each object. EclipticToEquatorial and EquatorialToLocal supply the changes
 * of frame for 3D places and horizon coordinates.
 */
#include "calc/houses.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/formula/houses.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/messages.h"

namespace {

constexpr double rSmall = 1.7453e-9;  // Moves a point exactly on a cusp just past it.
constexpr double rOnCusp = 0.001;     // Degrees within which an object counts as sitting on a cusp.

enum { mode3DPrimeVertical = 1, mode3DHorizon = 2, mode3DEquator = 3 };

double& Cusp(int i) {
  return cp0.rgCusp[i];
}

// The start of the sign holding x: 47 gives 30. trunc rounds towards 0, so x is expected to be 0
// or more; -10 would give 0, not -30.
double Truncate30(double x) {
  return 30.0 * std::trunc(x / 30.0);
}

// Systems whose own great circle is the one of the 3D mode: their 3D cusps are 0, 30 .. 330.
bool FOwnGreatCircle() {
  return (us.nHouseSysIndex == hsysCampanus && us.nHouse3DMode == mode3DPrimeVertical) ||
         (us.nHouseSysIndex == hsysMeridian && us.nHouse3DMode == mode3DEquator);
}

// The same pairs, and the horizon with Horizon houses, pin cusp objects to their cusps' houses.
bool FPinCuspObjects() {
  return FOwnGreatCircle() || (us.nHouseSysIndex == hsysHorizon && us.nHouse3DMode == mode3DHorizon);
}

// The house whose interval of cusps holds x: forward when cusp 2 follows cusp 1, else backward.
int HouseOfPoint(const double* rgcusp, double x) {
  const bool fForward = MinDifference(rgcusp[1], rgcusp[2]) >= 0.0;
  int i;
  // Every cast places every object: the neighbouring cusp is indexed directly (i + 2 stays within 12 here).
  for (i = 0; i < cSign - 1; i++) {
    const double lo = rgcusp[i + 1];
    const double hi = fForward ? rgcusp[i + 2] : rgcusp[i == 0 ? cSign : i];
    // Half open, so a point on a cusp belongs to the interval that starts there. The second test
    // serves an interval across 0: from 350 to 20 it accepts both 355 and 5.
    if ((lo <= x && x < hi) || (lo > hi && (x >= lo || x < hi))) break;
  }
  // If no interval matched, i is 11 and the last one is meant. Running backward, house i lies
  // between cusp i + 1 and cusp i, so the interval starting at cusp 2 is house 1 and the one
  // starting at cusp 1 is house 12.
  return fForward ? i + 1 : (i == 0 ? cSign : i);
}

void MirrorLowerCusps() {
  for (int i = 1; i <= 6; i++) Cusp(i) = Mod(Cusp(i + 6) + 180.0);
}

void CastBuiltInSpherical(int hsys) {
  switch (hsys) {
    case hsysPlacidus: HousePlacidus(); break;
    case hsysKoch: HouseKoch(); break;
    case hsysCampanus: HouseCampanus(); break;
    case hsysMeridian: HouseMeridian(); break;
    case hsysRegiomontanus: HouseRegiomontanus(); break;
    case hsysMorinus: HouseMorinus(); break;
    default: HouseTopocentric(); break;
  }
}

// Casts one system from the angles; returns the system recorded.
int CastSystem(int hsys) {
  const double A = is.rAscendant, M = is.rMidheaven, E = is.rEastPoint, V = is.rVertex;
  const double mid = Midpoint(A, M);
  switch (hsys) {
    case hsysPlacidus:
    case hsysKoch:
    case hsysCampanus:
    case hsysMeridian:
    case hsysRegiomontanus:
    case hsysMorinus:
    case hsysTopocentric: CastBuiltInSpherical(hsys); return hsys;
    case hsysEqual: HouseEqualGeneric(A); return hsys;
    case hsysPorphyry: HousePorphyry(); return hsys;
    case hsysAlcabitius: HouseAlcabitius(); return hsys;
    // The argument is the first cusp, so the tenth falls 270 degrees later, back on M.
    case hsysEqualMC: HouseEqualGeneric(M + 90.0); return hsys;
    case hsysSinusoidalRatio: HouseHarnoxSinusoidalRatio(); return hsys;
    case hsysSinusoidalDelta: HouseHarnoxSinusoidalDelta(); return hsys;
    case hsysWhole: HouseEqualGeneric(Truncate30(A)); return hsys;
    // Half a house back puts the Ascendant in the middle of house 1; the other Vedic variants
    // subtract the same 15.
    case hsysVedic: HouseEqualGeneric(A - 15.0); return hsys;
    case hsysSripati: HouseSripati(); return hsys;
    case hsysWholeMC: HouseEqualGeneric(Truncate30(M) + 90.0); return hsys;
    case hsysVedicMC: HouseEqualGeneric(M + 90.0 - 15.0); return hsys;
    // With A 90 degrees past M, mid is M + 45 and the first cusp is A itself. Other spacings share
    // the error between both angles.
    case hsysEqualBalanced: HouseEqualGeneric(mid + 45.0); return hsys;
    case hsysWholeBalanced: HouseEqualGeneric(Truncate30(mid + 15.0) + 30.0); return hsys;
    case hsysVedicBalanced: HouseEqualGeneric(mid + 30.0); return hsys;
    case hsysEqualEP: HouseEqualGeneric(E); return hsys;
    case hsysWholeEP: HouseEqualGeneric(Truncate30(E)); return hsys;
    case hsysVedicEP: HouseEqualGeneric(E - 15.0); return hsys;
    case hsysEqualVertex: HouseEqualGeneric(V + 180.0); return hsys;
    case hsysWholeVertex: HouseEqualGeneric(Truncate30(V + 180.0)); return hsys;
    case hsysVedicVertex: HouseEqualGeneric(V + 180.0 - 15.0); return hsys;
    default: HouseEqualGeneric(0.0); return hsysNull;  // Krusinski, Horizon .. Savard-A: not cast here.
  }
}

}  // namespace

void ComputeHouses(int hsys) {
  // With an obliquity of 23.44 this starts at latitude 66.56, north or south. Replacing hsys here
  // also makes Porphyry the system recorded in is.nHouseSystemUsed.
  if ((hsys == hsysPlacidus || hsys == hsysKoch) && std::fabs(ciCore.rLatitude) >= 90.0 - is.rObliquity) {
    // Said once a run for each system: a search casts the chart many times over.
    const int fBit = 1 << hsys;
    if (!(is.fPolarHousesWarned & fBit))
      PrintWarningF("The %s system of houses is not defined at extreme latitudes.", szSystem[hsys]);
    is.fPolarHousesWarned |= fBit;
    hsys = hsysPorphyry;
  }
  // The quadrant routines take the Ascendant to lie less than 180 degrees ahead of the Midheaven,
  // so one of the two is turned. This must precede CastSystem, which reads the angles.
  if (MinDifference(is.rMidheaven, is.rAscendant) < 0.0) {
    if (us.fPolarKeepAsc)
      is.rMidheaven = Mod(is.rMidheaven + 180.0);
    else
      is.rAscendant = Mod(is.rAscendant + 180.0);
  }
  is.nHouseSystemUsed = CastSystem(hsys);
}

void HouseEqualGeneric(double first) {
  for (int i = 1; i <= cSign; i++) Cusp(i) = Mod(first + 30.0 * (i - 1));
}

void HousePorphyry() {
  const double A = is.rAscendant, M = is.rMidheaven;
  // Both quadrants are cut in three. With M at 0 and A at 120, q is 120 and r is 20: cusps 11 and
  // 12 fall on 40 and 80, cusps 7, 8 and 9 on 300, 320 and 340.
  const double q = MinDistance(M, A);
  const double r = (180.0 - q) / 3.0;
  Cusp(10) = M;
  Cusp(11) = Mod(M + q / 3.0);
  Cusp(12) = Mod(M + 2.0 * q / 3.0);
  Cusp(7) = Mod(A + 180.0);
  Cusp(8) = Mod(A + 180.0 + r);
  Cusp(9) = Mod(A + 180.0 + 2.0 * r);
  MirrorLowerCusps();
}

void HouseSripati() {
  HousePorphyry();
  // A copy is needed because the loop overwrites cusps that later midpoints still use. Each new
  // cusp is the middle of the Porphyry house before it.
  std::array<double, cSign + 1> rgP = cp0.rgCusp;
  for (int i = 1; i <= cSign; i++) Cusp(i) = Midpoint(rgP[i], rgP[Mod12(i - 1)]);
}

void HouseAlcabitius() {
  double ra, decl;
  EclipticToEquatorial(is.rAscendant, 0.0, &ra, &decl);
  const double x = -std::tan(decl * rDegRad) * std::tan(ciCore.rLatitude * rDegRad);
  // The clamp covers an Ascendant degree that does not rise or set, giving an arc of 0 or 180.
  // With s at 120 and n at 60, cusps 7 to 12 lie at -60, -40, -20, 0, 40 and 80 from the RAMC.
  const double s = std::acos(std::fmax(-1.0, std::fmin(1.0, x))) * rRadDeg;  // Diurnal semi-arc.
  const double n = 180.0 - s;
  const double ramc = is.rRAMC;
  const double rgRA[6] = {ramc - n, ramc - 2.0 * n / 3.0, ramc - n / 3.0, ramc, ramc + s / 3.0, ramc + 2.0 * s / 3.0};
  for (int i = 7; i <= cSign; i++) Cusp(i) = Mod(EclipticOfRA(rgRA[i - 7], is.rObliquity) + is.rZodiacShiftUsed);
  MirrorLowerCusps();
}

void HouseHarnoxSinusoidalDelta() {
  const double A = is.rAscendant, M = is.rMidheaven;
  const double d = MinDistance(M, A);
  const double e = (d - 90.0) / 4.0;
  Cusp(10) = M;
  Cusp(7) = Mod(A + 180.0);
  // The three houses are 30 + e, 30 + 2e and 30 + e wide: a d of 130 gives 40, 50 and 40. Below 30
  // degrees the middle width would turn negative, so both cusps share the midpoint; above 150 the
  // same happens in the other quadrant.
  if (d >= 30.0) {
    Cusp(11) = Mod(M + 30.0 + e);
    Cusp(12) = Mod(Cusp(11) + 30.0 + 2.0 * e);
  } else {
    Cusp(11) = Cusp(12) = Midpoint(A, M);
  }
  if (d <= 150.0) {
    Cusp(9) = Mod(M - 30.0 + e);
    Cusp(8) = Mod(Cusp(9) - 30.0 + 2.0 * e);
  } else {
    Cusp(8) = Cusp(9) = Midpoint(M, Cusp(7));
  }
  MirrorLowerCusps();
}

void HouseHarnoxSinusoidalRatio() {
  const double A = is.rAscendant, M = is.rMidheaven;
  double d = MinDistance(M, A);
  const bool fSmall = d <= 90.0;
  // The equations are solved for the smaller quadrant, whose houses measure b * x, x and b * x. At
  // d of 90, c is 0, b is 1 and x is 30, giving equal houses. A d of 0 skips the division and
  // leaves b at 0.
  if (!fSmall) d = 180.0 - d;
  double b = 0.0;
  if (d > 0.0) {
    double c = std::cbrt(d * d - 270.0 * d + 16200.0);
    c = 2.0 * c / std::pow(d, 2.0 / 3.0);
    const double e = std::sqrt(1.0 + c);
    b = 0.5 * std::sqrt(std::fmax(0.0, -6.0 * (d - 120.0) / (d * e) - c + 2.0)) + 0.5 * e - 0.5;
  }
  double x = d / (2.0 * b + 1.0);
  if (!fSmall) x = -x;
  const double b3 = b * b * b;
  Cusp(1) = A;
  Cusp(10) = M;
  Cusp(7) = Mod(A + 180.0);
  if (fSmall) {
    Cusp(11) = Mod(M + b * x);
    Cusp(12) = Mod(A - b * x);
    Cusp(9) = Mod(M - b3 * x);
    Cusp(8) = Mod(Cusp(7) + b3 * x);
  } else {
    Cusp(9) = Mod(M + b * x);
    Cusp(8) = Mod(Cusp(7) - b * x);
    Cusp(11) = Mod(M - b3 * x);
    Cusp(12) = Mod(A + b3 * x);
  }
  for (int i = 2; i <= 6; i++) Cusp(i) = Mod(Cusp(i + 6) + 180.0);
}

int NHousePlaceIn(double lon, double lat) {
  if (us.fHouses3D && lat != 0.0) {
    const double v = RHousePlaceIn3D(lon, lat);
    // 30 degrees a house: 95 gives house 4. A result that is not finite falls through to placement
    // by longitude.
    if (std::isfinite(v)) return std::min(cSign, std::max(1, static_cast<int>(v / 30.0) + 1));
  }
  return HouseOfPoint(cp0.rgCusp.data(), Mod(lon + rSmall));
}

void EclipticToEquatorial(double lon, double lat, double* ra, double* decl) {
  // Called for every cusp and object of every cast, nearly always with the same obliquity.
  static double epsKnown = 0.0, cosEps = 1.0, sinEps = 0.0;
  // The cached values start out correct for obliquity 0, so the first call needs no special case.
  if (is.rObliquity != epsKnown) {
    epsKnown = is.rObliquity;
    cosEps = std::cos(epsKnown * rDegRad);
    sinEps = std::sin(epsKnown * rDegRad);
  }
  const double lambda = (lon - is.rZodiacShiftUsed) * rDegRad, beta = lat * rDegRad;
  *ra = lambda;
  *decl = beta;
  CoorXformFast(ra, decl, std::sin(lambda), std::cos(lambda), std::sin(beta), std::cos(beta), sinEps, cosEps);
}

void EquatorialToLocal(double ra, double decl, double ramc, double tilt, double* lon, double* lat) {
  // A point on the meridian has x at 90 and, untilted, ends at 270; one 90 degrees further in
  // right ascension has x at 0 and ends at the east point.
  double x = Mod(ramc - ra + 90.0), y = decl;
  if (tilt != 0.0) CoorXform(&x, &y, tilt);
  *lon = Mod(360.0 - x);
  *lat = y;
}

void EclToHoriz(double* azimuth, double* altitude, double lon, double lat, double ramc, double geolat) {
  double ra, decl;
  EclipticToEquatorial(lon, lat, &ra, &decl);
  EquatorialToLocal(ra, decl, ramc, 90.0 - geolat, azimuth, altitude);
}

double RHousePlaceIn3DCore(double lon, double lat) {
  double ra, decl;
  EclipticToEquatorial(lon, lat, &ra, &decl);
  const double phi = ciCore.rLatitude;
  // The equator mode keeps this tilt of 0.
  double tilt = 0.0;
  if (us.nHouse3DMode == mode3DPrimeVertical) tilt = -phi;
  if (us.nHouse3DMode == mode3DHorizon) tilt = 90.0 - phi;
  double v, alt;
  EquatorialToLocal(ra, decl, is.rMeridianRA, tilt, &v, &alt);
  return Mod(v + rSmall);
}

double RHousePlaceIn3D(double lon, double lat) {
  const double v = RHousePlaceIn3DCore(lon, lat);
  if (FOwnGreatCircle()) return v;
  const int h = HouseOfPoint(cp0.rgCusp3D.data(), v);
  // Scales uneven 3D houses to 30 degrees: with cusps 2 and 3 at 40 and 80, a v of 50 becomes
  // 37.5. An empty house gives fraction 0 instead of a division by 0.
  const double span = MinDistance(cp0.rgCusp3D[h], cp0.rgCusp3D[Mod12(h + 1)]);
  const double frac = span > 0.0 ? MinDistance(cp0.rgCusp3D[h], v) / span : 0.0;
  return Mod(30.0 * (h - 1) + 30.0 * frac);
}

void ComputeInHouses() {
  for (int i = 1; i <= cSign; i++)
    cp0.rgCusp3D[i] = FOwnGreatCircle() ? 30.0 * (i - 1) : RHousePlaceIn3DCore(cp0.rgCusp[i], 0.0);
  for (int obj = 0; obj <= is.nObjectMax; obj++)
    cp0.rgObjHouse[obj] = NHousePlaceIn(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
  if (!us.fHouses3D) return;

  // An object lying on its own cusp can land on either side of it by rounding in the 3D
  // transformation; this forces it into that cusp's house.
  auto pin = [](int obj, int house) {
    if (obj <= is.nObjectMax && std::fabs(cp0.rgCusp[house] - cp0.rgObjLon[obj]) < rOnCusp) cp0.rgObjHouse[obj] = house;
  };
  const int mode = us.nHouse3DMode;
  if (FPinCuspObjects()) {
    for (int i = 1; i <= cSign; i++) {
      // Cusps 1 and 7 are left out in these modes; the East Point or the Vertex is pinned at the
      // end instead.
      if (mode != mode3DPrimeVertical && (i == 1 || i == 7)) continue;
      pin(objFirstCusp + i - 1, i);
    }
  } else if (us.fAnglesAsCusps && mode == mode3DPrimeVertical) {
    for (int i : {1, 4, 7, 10}) pin(objFirstCusp + i - 1, i);
    return;
  } else if (us.fAnglesAsCusps) {
    for (int i : {5, 11}) pin(objFirstCusp + i - 1, i);
  }
  if (mode == mode3DEquator) pin(objEastPoint, 1);
  if (mode == mode3DHorizon) pin(objVertex, 7);
}
