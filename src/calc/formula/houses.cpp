/*
 * Computes house cusps by spherical trigonometry from is.rRAMC, is.rObliquity and the latitude,
 * which must be set before these routines run. Koch, Campanus, Meridian, Morinus and Regiomontanus
 * pass one formula to CastEachCusp, which evaluates it for cusps 1 to 12. Placidus and Topocentric
 * work out cusps 1 to 6 in a local array and mirror them. The formulas yield longitudes without
 * the zodiac offset; SetCusp adds it on the way into cp0.rgCusp, so angles taken from is have it
 * removed first.
 */
#include "calc/formula/houses.h"

#include <cmath>

#include "calc/formula/formula.h"
#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"

namespace {

constexpr double rPlacidusEquator = 1.7453292519943296e-6;  // Radians: stands in for latitude 0.
constexpr int cPlacidusSteps = 10;
constexpr double rCampanusNudge = 0.000001;  // Degrees, so that tan never meets 90 exactly.

// Degrees to radians with an angle of exactly 0 made tiny first, as the engine's formulas take every angle: at a RAMC
// of 0 or a house circle on 0 the quadrant tests and atan2 then fall on the same side as at the angles beside it.
double RadNonZero(double deg) {
  return NonZero(deg) * rDegRad;
}
// Tangent products can pass 1 near the polar circles or by rounding; clamping keeps asin and acos
// from returning NaN.
double Clamp1(double r) {
  return r > 1.0 ? 1.0 : (r < -1.0 ? -1.0 : r);
}

double Ramc() {
  return RadNonZero(is.rRAMC);
}
double Obliquity() {
  return RadNonZero(is.rObliquity);
}
double Latitude() {
  return ciCore.rLatitude * rDegRad;
}

void SetCusp(int i, double lon) {
  cp0.rgCusp[i] = Mod(lon + is.rZodiacShiftUsed);
}

// Cusps 7..12 opposite 1..6, which already carry the offset.
void MirrorLowerHalf() {
  for (int i = 1; i <= 6; i++) cp0.rgCusp[i + 6] = Mod(cp0.rgCusp[i] + 180.0);
}

// The house circle of cusp i: 60 degrees beyond the house's own 30.
double HouseCircle(int i) {
  // Cusp 1 gives 90 and cusp 10 gives 360, so adding the RAMC puts cusp 10 on the meridian. The
  // result is not reduced to 0..360.
  return 30.0 * i + 60.0;
}

template <typename Formula>
void CastEachCusp(Formula lonOfCusp) {
  for (int i = 1; i <= cSign; i++) SetCusp(i, lonOfCusp(i));
}

}  // namespace

// Refines the right ascension x a fixed number of times, without a convergence test, because the
// semi-arc depends on the x being sought. With a latitude near 0 the acos is 90 degrees: divisor 3
// then gives 30 past the RAMC, or 150 with upper, the offsets the callers start from.
double CuspPlacidus(double offset, double divisor, bool upper) {
  const double lat = ciCore.rLatitude == 0.0 ? rPlacidusEquator : Latitude();
  const double f = upper ? 1.0 : -1.0, r = Ramc(), te = std::tan(Obliquity()) * std::tan(lat);
  double x = (offset + is.rRAMC) * rDegRad;
  for (int i = 0; i < cPlacidusSteps; i++) {
    const double h = std::acos(Clamp1(std::sin(x) * f * te)) / divisor;
    x = (upper ? rPi - h : h) + r;
  }
  return EclipticOfRA(x * rRadDeg, is.rObliquity);
}

void HousePlacidus() {
  double cusp[7];
  cusp[1] = Mod(is.rAscendant - is.rZodiacShiftUsed);
  cusp[4] = Mod(is.rMidheaven + 180.0 - is.rZodiacShiftUsed);
  cusp[5] = CuspPlacidus(30.0, 3.0, false) + 180.0;
  cusp[6] = CuspPlacidus(60.0, 1.5, false) + 180.0;
  cusp[2] = CuspPlacidus(120.0, 1.5, true);
  cusp[3] = CuspPlacidus(150.0, 3.0, true);
  for (int i = 1; i <= 6; i++) SetCusp(i, cusp[i]);
  MirrorLowerHalf();
}

void HouseKoch() {
  const double r = is.rRAMC, e = Obliquity(), tf = std::tan(Latitude());
  const double k = std::asin(Clamp1(std::tan(e) * tf * std::sin(Ramc()))) * rRadDeg;
  CastEachCusp([&](int i) {
    const double c = Mod(HouseCircle(i));
    const bool east = c < 180.0;
    // The share of k fades towards the horizon: c of 30 takes -2/3 of it, 60 takes -1/3, 90 none,
    // and the west side repeats this from 180.
    const double v = RadNonZero(Mod(c + r + k * (c / 90.0 - (east ? 1.0 : 3.0))));
    const double s = east ? 1.0 : -1.0;
    return std::atan2(std::sin(v), std::cos(e) * std::cos(v) - s * tf * std::sin(e)) * rRadDeg;
  });
}

void HouseCampanus() {
  const double e = Obliquity(), f = Latitude();
  CastEachCusp([&](int i) {
    const double u = RadNonZero(HouseCircle(i) + rCampanusNudge);
    double p = std::atan(std::cos(f) * std::tan(u));
    // atan covers half a circle, so p is moved into the quadrant of u: at latitude 0 a u of 300
    // gives -60, then 120, then 300.
    if (p < 0.0) p += rPi;
    if (std::sin(u) < 0.0) p += rPi;
    const double h = p + Ramc();
    return std::atan2(std::sin(h), std::cos(e) * std::cos(h) - std::tan(f) * std::sin(p) * std::sin(e)) * rRadDeg;
  });
}

void HouseMeridian() {
  CastEachCusp([](int i) { return EclipticOfRA(HouseCircle(i) + is.rRAMC, is.rObliquity); });
}

void HouseMorinus() {
  CastEachCusp([](int i) {
    double lon = HouseCircle(i) + is.rRAMC, lat = 0.0;
    CoorXform(&lon, &lat, is.rObliquity);
    return lon;
  });
}

void HouseRegiomontanus() {
  const double e = Obliquity(), tf = std::tan(Latitude());
  CastEachCusp([&](int i) {
    const double a = RadNonZero(HouseCircle(i)), h = RadNonZero(HouseCircle(i) + is.rRAMC);
    return std::atan2(std::sin(h), std::cos(e) * std::cos(h) - tf * std::sin(a) * std::sin(e)) * rRadDeg;
  });
}

double CuspTopocentric(double offset, double poleHeight) {
  const double e = Obliquity();
  const double h = Mod(offset + is.rRAMC) * rDegRad;
  const double p = std::atan(std::tan(poleHeight) / NonZero(std::cos(h)));
  double l = std::atan(std::tan(h) * std::cos(p) / std::cos(p + e));
  if (l < 0.0) l += rPi;
  if (std::sin(h) < 0.0) l += rPi;
  return Mod(l * rRadDeg);
}

void HouseTopocentric() {
  const double f = Latitude();
  // Cusps 11 and 3 use a third of the latitude's tangent, cusps 12 and 2 two thirds, cusp 1 the
  // whole.
  const double p1 = std::atan(std::tan(f) / 3.0), p2 = std::atan(std::tan(f) / 1.5);
  double cusp[7];
  cusp[4] = is.rMidheaven + 180.0 - is.rZodiacShiftUsed;
  cusp[5] = CuspTopocentric(30.0, p1) + 180.0;
  cusp[6] = CuspTopocentric(60.0, p2) + 180.0;
  cusp[1] = CuspTopocentric(90.0, f);
  cusp[2] = CuspTopocentric(120.0, p2);
  cusp[3] = CuspTopocentric(150.0, p1);
  for (int i = 1; i <= 6; i++) SetCusp(i, cusp[i]);
  MirrorLowerHalf();
}
