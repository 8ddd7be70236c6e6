/*
 * Computes chart positions from built-in formulas and tables: calendar conversion, zodiac offset,
 * chart angles, planets on Kepler orbits and a lunar series. The parts share the run state:
 * ProcessInput turns is.rCenturies into is.rObliquity and is.rZodiacShiftUsed, ComputeVariables
 * then needs the obliquity to find the Vertex and sets is.rRAMC, and the cusp functions read all
 * three. ComputePlanets writes cp0 and space, first around the Sun and then around the chosen
 * centre. ComputeLunar places the Moon's vector in space itself but hands its longitudes and
 * latitudes back through pointers.
 */
#include "calc/formula/formula.h"

#include <algorithm>
#include <cmath>

#include "calc/formula/formula_tables.h"
#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rHoursDay = 24.0;
constexpr double rDegHour = 15.0;

// Day-number arithmetic (after Fliegel and Van Flandern), months counted from March of year -4800.
constexpr int64_t nMonthBase = 57597;  // 12 * 4800 - 3.
constexpr int64_t nJulianBase = 32083;
constexpr int64_t nGregorianFix = 38;
constexpr double rDayNumberLimit = 1e15;  // Beyond this a day number does not fit the arithmetic.

// Obliquity of the ecliptic and the sidereal difference, after Newcomb.
constexpr double rObliquity0 = 23.452294;
constexpr double rObliquity1 = -0.0130125;

// True when the date lies on or after the first Gregorian date held in ciGreg.
bool FGregorianDate(int month, int day, int year) {
  if (year != ciGreg.nYear) return year > ciGreg.nYear;
  if (month != ciGreg.nMonth) return month > ciGreg.nMonth;
  return day >= ciGreg.nDay;
}

// March has im % 12 == 0, so January and February close the preceding year and a leap day falls at
// its end. FloorDiv(im, 48) then adds one day per four years.
int64_t JulianCalendarDay(int month, int day, int year, int64_t* monthIndex) {
  // Widening the year first keeps the multiplication by 12 out of int range trouble.
  int64_t im = 12 * int64_t{year} + month + nMonthBase;
  *monthIndex = im;
  // The double modulo keeps the month index in 0..11 even when im is negative.
  int64_t j = FloorDiv(365 * im + 2 * (((im % 12) + 12) % 12) + 7, 12);
  return j + day + FloorDiv(im, 48) - nJulianBase;
}

// Takes the Julian calendar count and corrects it for century years: one day less per 100 years,
// one more per 400. For 1 January 2000, im is 81598 and the Julian count 2451558; adding 16,
// subtracting 67 and adding 38 gives 2451545.
int64_t GregorianCalendarDay(int month, int day, int year) {
  int64_t im = 0;
  int64_t j = JulianCalendarDay(month, day, year, &im);
  return j + FloorDiv(im, 4800) - FloorDiv(im, 1200) + nGregorianFix;
}

// Peels off centuries (n), then years (i), then months (j). Day 2451545 gives n = 68, i = 99 and j
// = 11, which ends as 1 January 2000.
void GregorianDate(int64_t l, int* month, int* day, int* year) {
  int64_t n = FloorDiv(4 * l + 274276, 146097);
  l = l + 68569 - FloorDiv(146097 * n + 3, 4);
  int64_t i = FloorDiv(4000 * l + 4000, 1461001);
  l = l + 31 - FloorDiv(1461 * i, 4);
  int64_t j = FloorDiv(80 * l, 2447);
  *day = static_cast<int>(l - FloorDiv(2447 * j, 80));
  // j runs from 1 for March to 12 for February, so k is 1 just for January and February, carrying
  // them into the next year.
  int64_t k = FloorDiv(j, 11);
  *month = static_cast<int>(j + 2 - 12 * k);
  *year = static_cast<int>(100 * n + i + k - 4900);
}

// Counts days from 1 March -4800 in four-year blocks of 1461 days, then in five-month blocks of
// 153. Day 0 gives d = 87, e = 306 and m = 10: 1 January -4712, with a year 0 counted.
void JulianDate(int64_t l, int* month, int* day, int* year) {
  int64_t c = l + nJulianBase - 1;
  int64_t d = FloorDiv(4 * c + 3, 1461);
  int64_t e = c - FloorDiv(1461 * d, 4);
  int64_t m = FloorDiv(5 * e + 2, 153);
  *day = static_cast<int>(e - FloorDiv(153 * m + 2, 5) + 1);
  *month = static_cast<int>(m + 3 - 12 * FloorDiv(m, 10));
  *year = static_cast<int>(d - 4800 + FloorDiv(m, 10));
}

// Julian days begin at noon; the added half day makes the fraction count from midnight. A day
// ending in .25 becomes .75, or 18 hours.
double HoursOfMoment(double T) {
  double jd = T * rDaysCentury + rJD1900 + 0.5;
  return (jd - std::floor(jd)) * rHoursDay;
}

// Hour angle of an ecliptic point (unshifted longitude, latitude 0) against the meridian, in degrees -180..180;
// negative values lie east of the meridian.
double HourAngle(double rLon) {
  double ra = rLon, decl = 0.0;
  CoorXform(&ra, &decl, is.rObliquity);
  double h = Mod(is.rRAMC - ra);
  return h > 180.0 ? h - 360.0 : h;
}

}  // namespace

int64_t FormulaMdyToJulian(int month, int day, int year) {
  if (FGregorianDate(month, day, year)) return GregorianCalendarDay(month, day, year);
  int64_t im = 0;
  return JulianCalendarDay(month, day, year, &im);
}

void FormulaJulianToMdy(double jd, int* month, int* day, int* year) {
  // Tested before the cast, since converting NaN or an oversized double to int64_t is undefined.
  // The outputs are then left untouched, so callers must give them values beforehand.
  if (!std::isfinite(jd) || std::fabs(jd) > rDayNumberLimit) return;
  // A civil day starts at .5: 2451544.5, midnight, already belongs to day 2451545.
  int64_t l = static_cast<int64_t>(std::floor(jd + 0.5));
  // The changeover is compared as a day number, so this direction switches calendar at the same
  // date as FormulaMdyToJulian.
  int64_t first = GregorianCalendarDay(ciGreg.nMonth, ciGreg.nDay, ciGreg.nYear);
  if (l >= first)
    GregorianDate(l, month, day, year);
  else
    JulianDate(l, month, day, year);
}

double ProcessInput() {
  double T = is.rCenturies;
  is.rObliquity = rObliquity0 + rObliquity1 * T;
  double node = Mod((933060.0 - 6962911.0 * T + 7.5 * T * T) / 3600.0);  // Mean lunar node.
  double sun2 = (259205536.0 * T + 2013816.0) / 3600.0;                  // Twice the Sun's mean longitude.
  double s =
      (17.23 * std::sin(node * rDegRad) + 1.27 * std::sin(sun2 * rDegRad) - (5025.64 + 1.11 * T) * T - 84038.27) /
      3600.0;
  is.rZodiacShiftUsed = (us.fSiderealZodiac ? s : 0.0) + us.rZodiacShift;
  return s;
}

void ComputeVariables(double* vertex) {
  double T = is.rCenturies;
  double h = HoursOfMoment(T);
  // Sidereal time in hours becomes degrees before the longitude is subtracted, so west longitudes
  // count as positive.
  is.rRAMC = Mod((6.6460656 + 2400.0513 * T + 0.0000258 * T * T + h) * rDegHour - ciCore.rLongitude);

  // The Vertex: where the prime vertical meets the ecliptic in the west.
  double a = NonZero(Mod(is.rRAMC + 180.0)) * rDegRad;
  double lat = ciCore.rLatitude;
  // The colatitude takes the sign of the latitude: 50 gives 40, -30 gives -60.
  double c = NonZero((90.0 - std::fabs(lat)) * (lat < 0.0 ? -1.0 : 1.0)) * rDegRad;
  double e = NonZero(is.rObliquity) * rDegRad;
  double x = std::sin(a) * std::cos(c), y = std::sin(c);
  double t1 = std::atan2(y, x) - e, r1 = std::hypot(x, y);
  double t2 = std::atan2(r1 * std::cos(t1), std::cos(a) * std::cos(c));
  double v = Mod(t2 * rRadDeg + 90.0);
  // The ecliptic meets the prime vertical at two opposite points. A negative hour angle means the
  // eastern one was found, so the other is taken. The test comes before the zodiac shift because
  // HourAngle needs an unshifted longitude, and after is.rRAMC is set.
  if (HourAngle(v) < 0.0) v = Mod(v + 180.0);
  *vertex = Mod(v + is.rZodiacShiftUsed);
}

double CuspMidheaven() {
  return Mod(EclipticOfRA(is.rRAMC, is.rObliquity) + is.rZodiacShiftUsed);
}

double CuspAscendant() {
  double r = NonZero(is.rRAMC) * rDegRad, e = is.rObliquity * rDegRad, f = ciCore.rLatitude * rDegRad;
  // The two-argument arctangent keeps the quadrant, which a plain quotient would lose.
  double l = std::atan2(std::cos(r), -(std::sin(r) * std::cos(e) + std::tan(f) * std::sin(e)));
  return Mod(l * rRadDeg + is.rZodiacShiftUsed);
}

// This is the Ascendant for latitude 0, where the tan(f) term drops out. An is.rRAMC near 0 gives
// about 90 degrees before the shift.
double CuspEastPoint() {
  double r = NonZero(is.rRAMC) * rDegRad, e = is.rObliquity * rDegRad;
  return Mod(std::atan2(std::cos(r), -std::sin(r) * std::cos(e)) * rRadDeg + is.rZodiacShiftUsed);
}

namespace {

constexpr double rGaussK = 0.01720209;    // Gaussian gravitational constant, radians per day.
constexpr double rLightDays = 0.0057756;  // Light time in days per AU.
constexpr int cKeplerSteps = 5;
constexpr double rMaxEccentricity = 0.99;
constexpr int objLastFormula = objPoseidon;  // The engine knows no object beyond the Uranians.
constexpr int objFirstCorrected = objJupiter;
constexpr int objLastCorrected = objPluto;
constexpr int rowFirstUranian = 14;

// The row of rgoe for an object, or -1.
int RowOfObject(int obj) {
  // The Sun's row holds the Earth's orbit. The -1 must not reach OrbitPosition, which indexes rgoe
  // with it; FComputed lets through just the objects that have a row here.
  if (obj == objSun) return 0;
  if (obj >= objMercury && obj <= objVesta) return obj - 2;
  if (obj >= objCupido && obj <= objPoseidon) return obj - objCupido + rowFirstUranian;
  return -1;
}

// col must be the first of three neighbouring columns: constant, linear and quadratic coefficient.
double Element(const std::array<double, cElementColumns>& row, int col, double T) {
  return row[col] + row[col + 1] * T + row[col + 2] * T * T;
}

// Turns (x, y) by an angle in radians.
void Rotate(double* x, double* y, double a) {
  a = NonZero(a);
  double c = std::cos(a), s = std::sin(a);
  // The old x is kept because the second assignment still needs it.
  double x0 = *x;
  *x = x0 * c - *y * s;
  *y = x0 * s + *y * c;
}

// From the orbit plane into the ecliptic: perihelion, inclination, node.
PT3R ToEcliptic(double x, double y, double w, double inc, double node) {
  // The order matters, as each turn is made about axes set by the one before. Being pure rotation,
  // the same steps serve positions and velocities.
  Rotate(&x, &y, w);
  inc = NonZero(inc);
  PT3R pt{x, y * std::cos(inc), y * std::sin(inc)};
  Rotate(&pt.x, &pt.y, node);
  return pt;
}

// Heliocentric position and velocity (AU, AU per day) of one row at T.
void OrbitPosition(int row, double T, PT3R* pos, PT3R* vel) {
  const auto& oe = rgoe[row];
  double m = Mod(Element(oe, elemMeanAnomaly, T)) * rDegRad;
  // The eccentricity is a polynomial in T: millennia away it can leave the ellipses, where the orbit has no
  // answer; it is held inside them.
  double e = std::clamp(Element(oe, elemEccentricity, T), 0.0, rMaxEccentricity);
  double a = oe[elemSemiMajorAxis];
  double w = Mod(Element(oe, elemPerihelion, T)) * rDegRad;
  double node = Mod(Element(oe, elemNode, T)) * rDegRad;
  double inc = Element(oe, elemInclination, T) * rDegRad;
  double E = m;
  // Solves Kepler's equation by repeated substitution. Each round shrinks the error at least by
  // the factor e, so five leave at most e^6 radians: 0.000001 for e = 0.1.
  for (int i = 0; i < cKeplerSteps; i++) E = m + e * std::sin(E);
  double b = std::sqrt(1.0 - e * e);
  // With e below 1 the divisor stays positive. The factor is the semi-major axis times the daily
  // change of E.
  double k = rGaussK * a / ((1.0 - e * std::cos(E)) * std::pow(a, 1.5));
  *pos = ToEcliptic(a * (std::cos(E) - e), a * b * std::sin(E), w, inc, node);
  *vel = ToEcliptic(-k * std::sin(E), k * b * std::cos(E), w, inc, node);
}

// Longitude and latitude of obj from its space vector; offset is subtracted from the longitude.
void SetFromSpace(int obj, double offset) {
  const PT3R& pt = space[obj];
  // The zodiac shift enters the stored longitude alone; the vector in space stays unshifted.
  cp0.rgObjLon[obj] = Mod(std::atan2(pt.y, pt.x) * rRadDeg - offset + is.rZodiacShiftUsed);
  cp0.rgObjLat[obj] = std::atan2(pt.z, std::hypot(pt.x, pt.y)) * rRadDeg;
}

// Angular speed in longitude of a position moving with a velocity, degrees per day.
double LonSpeed(const PT3R& pt, double vx, double vy) {
  // The cross product of position and velocity over the squared distance gives radians per day. At
  // (1, 0) with vy = 0.0172 that is about 0.986 degrees per day. A point on the axis has no
  // longitude speed and gives 0.
  double d = pt.x * pt.x + pt.y * pt.y;
  return d > 0.0 ? (pt.x * vy - pt.y * vx) / d * rRadDeg : 0.0;
}

bool FVisited(int obj) {
  if (obj == objSun || (obj >= objMercury && obj <= objVesta)) return true;
  return us.fIncludeUranians && obj >= objCupido && obj <= objPoseidon;
}

// The Sun is computed even when restricted, because its row supplies the Earth, and so is the
// centre, whose place Recentre subtracts.
bool FComputed(int obj) {
  return FVisited(obj) && (obj == objSun || !ignore[obj] || obj == us.objCentral);
}

struct Motion {
  std::array<PT3R, cObj> vel{};  // Heliocentric velocities, AU per day; every object, so that any centre has one.
  std::array<double, cObj> helioSpeed{};
};

void CastHeliocentric(double T, Motion* mo) {
  for (int obj = objSun; obj <= objLastFormula; obj++) {
    if (!FComputed(obj)) continue;
    PT3R pos, vel;
    OrbitPosition(RowOfObject(obj), T, &pos, &vel);
    // The correction goes in before the vector and longitude are stored; the velocity remains that
    // of the plain orbit.
    if (obj >= objFirstCorrected && obj <= objLastCorrected) ErrorCorrect(obj, &pos.x, &pos.y, &pos.z);
    space[obj] = pos;
    mo->vel[obj] = vel;
    cp0.rgObjDir[obj] = LonSpeed(pos, vel.x, vel.y);
    SetFromSpace(obj, 0.0);
  }
  // Object 1 stood for the Earth's orbit: the Earth takes it, the Sun goes to the origin, at rest.
  space[objEarth] = space[objSun];
  mo->vel[objEarth] = mo->vel[objSun];
  cp0.rgObjLon[objEarth] = cp0.rgObjLon[objSun];
  cp0.rgObjLat[objEarth] = cp0.rgObjLat[objSun];
  cp0.rgObjDir[objEarth] = cp0.rgObjDir[objSun];
  // The Earth's copies must be made before the Sun is cleared.
  space[objSun] = PT3R{};
  mo->vel[objSun] = PT3R{};
  cp0.rgObjLon[objSun] = cp0.rgObjLat[objSun] = 0.0;
  // The Sun's speed was not cleared, so its divisor is the Earth's own speed. Seen from the Earth,
  // the Sun therefore has a relative speed of 1.
  for (int obj = 0; obj <= objLastFormula; obj++) mo->helioSpeed[obj] = cp0.rgObjDir[obj];
}

void Recentre(const Motion& mo) {
  // The Moon has no orbit around the Sun in this engine, so the Earth's place is used for it.
  int c = us.objCentral == objMoon ? objEarth : us.objCentral;
  if (c < 0 || c >= cObj) c = objEarth;
  const PT3R pc = space[c];
  for (int obj = 0; obj <= objLastFormula; obj++) {
    // The Moon's vector comes from ComputeLunar and is already relative to the Earth.
    if (obj == objMoon || obj == c) continue;
    space[obj].x -= pc.x;
    space[obj].y -= pc.y;
    space[obj].z -= pc.z;
  }
  const PT3R& vc = mo.vel[c];
  for (int obj = 0; obj <= objLastFormula; obj++) {
    // FComputed is false for the Earth, which got its place from the Sun's row, so it is admitted
    // by name.
    if (obj == c || (obj != objEarth && !FComputed(obj))) continue;
    const PT3R& pt = space[obj];
    double speed = LonSpeed(pt, mo.vel[obj].x - vc.x, mo.vel[obj].y - vc.y);
    double dist = std::sqrt(pt.x * pt.x + pt.y * pt.y + pt.z * pt.z);
    // Moves the body back to where it was when its light left. At 5 AU and 0.1 degrees per day
    // that is 0.1 * 5 * 0.0057756, about 0.0029 degrees.
    double lightTime = (c == objEarth && !us.fTruePositions) ? speed * dist * rLightDays : 0.0;
    cp0.rgObjDir[obj] = speed;
    SetFromSpace(obj, lightTime);
    if (us.fRelativeSpeed && mo.helioSpeed[obj] != 0.0) cp0.rgObjDir[obj] /= mo.helioSpeed[obj];
  }
  space[c] = PT3R{};
}

}  // namespace

bool FFormulaObject(int obj) {
  return obj == objEarth || obj == objMoon || obj == objNorthNode || obj == objSouthNode || FVisited(obj);
}

void ComputePlanets() {
  const double T = is.rCenturies;
  Motion mo;
  CastHeliocentric(T, &mo);
  // CastHeliocentric has already left everything relative to the Sun. Relative speeds compare a
  // body with its own motion around the Sun, so here they are all 1.
  if (us.objCentral == objSun) {
    if (us.fRelativeSpeed)
      for (int obj = 0; obj <= objLastFormula; obj++) cp0.rgObjDir[obj] = 1.0;
    return;
  }
  Recentre(mo);
}

void ErrorCorrect(int obj, double* x, double* y, double* z) {
  if (obj < objFirstCorrected || obj > objLastCorrected) return;
  const int body = obj - objFirstCorrected;
  const double T = is.rCenturies;
  // A coordinate's data is a quadratic in T followed by triples of amplitude, rate and phase, the
  // angles in degrees. k runs on from one coordinate to the next, so the y, x, z order must match
  // the table.
  int k = iErrorOffset[body];
  double value[3] = {0.0, 0.0, 0.0};  // y, x, z.
  for (int q = 0; q < 3; q++) {
    // The table has no z block for Jupiter, and for the other bodies that block is one term
    // shorter. With 5 terms, y and x take 18 numbers each and z takes 15.
    if (q == 2 && obj == objJupiter) break;
    int terms = cErrorCount[body] - (q == 2 ? 1 : 0);
    double v = rErrorData[k] + rErrorData[k + 1] * T + rErrorData[k + 2] * T * T;
    k += 3;
    for (int i = 0; i < terms; i++, k += 3)
      v += rErrorData[k] * std::cos((rErrorData[k + 1] * T + rErrorData[k + 2]) * rDegRad);
    value[q] = v;
  }
  *x += value[1];
  *y += value[0];
  *z += value[2];
}

namespace {

double SinDeg(double r) {
  return std::sin(r * rDegRad);
}

}  // namespace

// After the classical short lunar series; arguments in seconds of arc.
void ComputeLunar(double* moonLon, double* moonLat, double* nodeLon, double* nodeLat) {
  const double T = is.rCenturies, T2 = T * T;
  // L and N stay in seconds of arc, while l, D, ls and F are divided down to the degrees SinDeg
  // expects.
  const double L = 973563.0 + 1732564379.0 * T - 4.0 * T2;
  const double l = (L - (1203586.0 + 14648523.0 * T - 37.0 * T2)) / 3600.0;
  const double D = (1262655.0 + 1602961611.0 * T - 5.0 * T2) / 3600.0;
  const double ls = (L - 3600.0 * D - (1012395.0 + 6189.0 * T)) / 3600.0;
  const double N = 933060.0 - 6962911.0 * T + 7.5 * T2;
  const double F = (L - N) / 3600.0;

  // The amplitudes are seconds of arc; the largest, 22639.6, swings the Moon by about 6.3 degrees.
  const double lon = L + 22639.6 * SinDeg(l) - 4586.4 * SinDeg(l - 2 * D) + 2369.9 * SinDeg(2 * D) +
                     769.0 * SinDeg(2 * l) - 669.0 * SinDeg(ls) - 411.6 * SinDeg(2 * F) -
                     212.0 * SinDeg(2 * l - 2 * D) - 206.0 * SinDeg(l + ls - 2 * D) + 192.0 * SinDeg(l + 2 * D) -
                     165.0 * SinDeg(ls - 2 * D) + 148.0 * SinDeg(l - ls) - 125.0 * SinDeg(D) - 110.0 * SinDeg(l + ls) -
                     55.0 * SinDeg(2 * F - 2 * D) - 45.0 * SinDeg(l + 2 * F) + 40.0 * SinDeg(l - 2 * F);
  const double B = 18461.5 * SinDeg(F) + 1010.0 * SinDeg(l + F) - 999.0 * SinDeg(F - l) - 624.0 * SinDeg(F - 2 * D) +
                   199.0 * SinDeg(F + 2 * D - l) - 167.0 * SinDeg(l + F - 2 * D) + 117.0 * SinDeg(F + 2 * D) +
                   62.0 * SinDeg(F + 2 * l) - 33.0 * SinDeg(F - 2 * D - l) - 32.0 * SinDeg(F - 2 * l) -
                   30.0 * SinDeg(F + ls - 2 * D);
  double node = N;
  // Without this setting the mean node is returned. The largest periodic term moves it by about
  // 1.5 degrees.
  if (us.fTrueNodes)
    node += 5392.0 * SinDeg(2 * F - 2 * D) - 541.0 * SinDeg(ls) - 442.0 * SinDeg(2 * D) + 423.0 * SinDeg(2 * F) +
            291.0 * SinDeg(2 * F - 2 * l);

  // The size is reduced to a fraction of a circle and the sign put back afterwards: B = -18000
  // ends as -5 degrees.
  const double b = std::fabs(B) / 3600.0 / 360.0;
  *moonLat = (B < 0.0 ? -1.0 : 1.0) * 360.0 * (b - std::floor(b));
  *moonLon = Mod(lon / 3600.0 + is.rZodiacShiftUsed);
  *nodeLon = Mod(node / 3600.0 + is.rZodiacShiftUsed);
  *nodeLat = 0.0;

  // The vector is built from the unshifted longitude, as for the planets, and at a fixed distance.
  // It reads *moonLat, which must be written first.
  const double lm = lon / 3600.0 * rDegRad, bm = *moonLat * rDegRad;
  space[objMoon] = PT3R{rMoonDistAU * std::cos(bm) * std::cos(lm), rMoonDistAU * std::cos(bm) * std::sin(lm),
                        rMoonDistAU * std::sin(bm)};
}
