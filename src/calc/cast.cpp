/*
 * Turns the moment and place in ciCore into a finished chart through a fixed chain of steps that
 * pass their results on in cp0, space and is. The clock time becomes universal time, one moment is
 * derived for the houses and one for the objects, and the houses are cast first because later
 * steps read the angles and shifts they leave in is. Derived points follow, then the optional
 * transforms, then sorting, hooks and house placement. CastChart converts ciCore in place and puts
 * it back before it returns.
 */
#include "calc/cast.h"

#include <cmath>

#include "calc/calendar.h"
#include "calc/ephem.h"
#include "calc/formula/formula.h"
#include "calc/houses.h"
#include "calc/stars.h"
#include "calc/subdivisions.h"
#include "calc/swiss/ephem_lib.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rLatitudeMax = 89.9999999982547;  // 90 degrees less 1.7453e-9.
constexpr double rSmall = 1.7453e-9;
constexpr double rSpeedMarker = 361.0;    // Speed of a point whose speed was not computed.
constexpr double rMoonSpeedFixed = 12.2;  // Degrees per day, when the engine gives no speed.
constexpr double rNodeSpeedFixed = -0.053;
constexpr double rMJD1900 = rJD1900 + 0.5;  // Day values in a cast count from midnight.

// The fields of ciCore that a cast converts in place; the names stay as they are, so nothing is copied that
// could allocate.
struct ChartMoment {
  int nMonth, nDay, nYear;
  double rTime, rDaylight, rZone, rLongitude, rLatitude;
};

// The values are matched to ChartMoment by position, so both orders must stay the same; two
// swapped doubles would still compile.
ChartMoment SaveMoment() {
  return {ciCore.nMonth,    ciCore.nDay,  ciCore.nYear,      ciCore.rTime,
          ciCore.rDaylight, ciCore.rZone, ciCore.rLongitude, ciCore.rLatitude};
}

void RestoreMoment(const ChartMoment& m) {
  ciCore.nMonth = m.nMonth;
  ciCore.nDay = m.nDay;
  ciCore.nYear = m.nYear;
  ciCore.rTime = m.rTime;
  ciCore.rDaylight = m.rDaylight;
  ciCore.rZone = m.rZone;
  ciCore.rLongitude = m.rLongitude;
  ciCore.rLatitude = m.rLatitude;
}

enum Engine { engLibrary, engSeries, engFormula };

// With us.fUseEphemFiles off the formulas are used, even if us.fUseSeries is set.
Engine EngineInUse() {
  if (!us.fUseEphemFiles) return engFormula;
  return us.fUseSeries ? engSeries : engLibrary;
}

// The moments of a cast: day values count from midnight; T values are Julian centuries.
struct CastMoments {
  double rCuspDay = 0.0;    // Day value of the cusps.
  double rObjectDay = 0.0;  // Day value of the objects.
  double rHouseT = 0.0;     // The moment the houses are cast for.
  double T = 0.0;           // The moment of the objects.
};

// A chart whose positions were given, not cast: only the houses are placed again.
void PlaceGivenChart() {
  // The given positions are already in cp0, which is not cleared on this path; the angles are
  // copied from it before the houses are placed.
  is.rAscendant = cp0.rgObjLon[objAscendant];
  is.rMidheaven = cp0.rgObjLon[objMidheaven];
  ComputeInHouses();
}

// Local clock time to universal time, zone and daylight resolved, latitude kept off the poles.
void ConvertToUniversalTime() {
  // The marker values must be replaced before the sum below uses them. A longitude of 75 west
  // gives a zone of 5 hours.
  if (ciCore.rZone == rZoneLMT) ciCore.rZone = ciCore.rLongitude / 15.0;
  if (ciCore.rDaylight == rDstAuto) ciCore.rDaylight = is.nAutoDstHours;
  // Zones count hours west, so they are added: 14.0 on the clock with zone 5 and daylight 1 is
  // 18.0 UT. The result may leave the day (23.0 with zone 5 is 28.0) without a change of date,
  // because FormMoments adds it to the day number as a fraction.
  ciCore.rTime = ciCore.rTime + ciCore.rZone - ciCore.rDaylight;
  // At a pole the tangent of the latitude has no finite value. A latitude that is not a number
  // also comes out as rLatitudeMax, since fmin returns its other argument.
  ciCore.rLatitude = std::fmax(-rLatitudeMax, std::fmin(rLatitudeMax, ciCore.rLatitude));
}

CastMoments FormMoments() {
  CastMoments m;
  is.rJulianDay = static_cast<double>(MdyToJulian(ciCore.nMonth, ciCore.nDay, ciCore.nYear));
  // The day number stands for noon but the hours count from midnight, so day values lie 0.5 above
  // the Julian date. rMJD1900 carries the same 0.5: noon of day 2415020 gives 2415020.5 and a T of
  // 0.
  m.rCuspDay = is.rJulianDay + ciCore.rTime / 24.0 + us.rCuspShiftHours / 24.0;
  m.rObjectDay = m.rCuspDay;
  m.rHouseT = (m.rCuspDay - rMJD1900) / rDaysCentury;
  // Kind 1 leaves both moments unprogressed here; ApplySolarArc moves its positions afterwards.
  if (us.fProgressed && us.nProgressKind != 1) {
    const double target = is.rProgressTargetJD, days = us.rProgressDayLen, rate = us.rProgressCuspRate;
    // Kind 0 progresses the cusps as well, slowed by the cusp rate. For a target 3652.5 days on
    // and a day length of 365.25, the objects advance 10 days and, at a rate of 2, the cusps 5.
    // Other kinds keep the cusps at the starting moment.
    if (us.nProgressKind == 0)
      is.rProgressedCenturies = (m.rCuspDay + (target - m.rCuspDay) / (rate * days) - rMJD1900) / rDaysCentury;
    else
      is.rProgressedCenturies = (m.rCuspDay - rMJD1900) / rDaysCentury;
    m.rObjectDay = m.rCuspDay + (target - m.rCuspDay) / days;
    if (FHookOn(us.szHookProgress)) {
      ExpSetR(varX, target);
      ExpSetR(varY, is.rProgressedCenturies);
      ExpSetR(varZ, m.rObjectDay);
      RunHook(us.szHookProgress);
      // Only Y and Z are read back, so the hook can move the two progressed moments but not the
      // target.
      is.rProgressedCenturies = RHookGet(varY, is.rProgressedCenturies);
      m.rObjectDay = RHookGet(varZ, m.rObjectDay);
    }
    m.rHouseT = is.rProgressedCenturies;
  }
  // Exchanges the cusp shift inherited from rCuspDay for the objects' own. Without progression,
  // shifts of 2 and 0.5 hours take 1.5 hours off.
  m.T = (m.rObjectDay - (us.rCuspShiftHours - us.rObjShiftHours) / 24.0 - rMJD1900) / rDaysCentury;
  is.rCenturies = m.T;
  return m;
}

// The built-in routines work from is.rCenturies: it holds the moment of the houses while they are cast.
void CastBuiltInHouses(double rHouseT) {
  // Kept and put back at the end, because ComputePlanets takes no moment as an argument and must
  // find that of the objects here.
  const double T = is.rCenturies;
  is.rCenturies = rHouseT;
  is.rSiderealDiff = ProcessInput();
  ComputeVariables(&is.rVertex);
  if (us.fGeographicHouses) is.rRAMC = Mod(-ciCore.rLongitude);
  is.rMidheaven = CuspMidheaven();
  is.rAscendant = CuspAscendant();
  is.rEastPoint = CuspEastPoint();
  ComputeHouses(us.nHouseSysIndex);
  is.rCenturies = T;
}

// Either way the angles and is.rSiderealDiff end up in is: the library writes them through the
// pointers, the built-in path stores them itself.
void CastHouses(Engine engine, double rHouseT) {
  if (engine == engLibrary)
    SwissHouse(rHouseT, ciCore.rLongitude, ciCore.rLatitude, us.nHouseSysIndex, &is.rAscendant, &is.rMidheaven,
               &is.rRAMC, &is.rVertex, &is.rEastPoint, &is.rObliquity, &is.rSiderealDiff, &is.rNutation);
  else
    CastBuiltInHouses(rHouseT);
}

// Ecliptic to equatorial coordinates for a tropical longitude and latitude, degrees.
void EclipticToEquatorial(double lon, double lat, double* ra, double* decl) {
  const double l = lon * rDegRad, b = lat * rDegRad, e = is.rObliquity * rDegRad;
  *ra = Mod(std::atan2(std::sin(l) * std::cos(b) * std::cos(e) - std::sin(b) * std::sin(e), std::cos(l) * std::cos(b)) *
            rRadDeg);
  // Rounding can carry this sum a hair past 1, where asin has no result, hence the clamp below.
  // Longitude 90 and latitude 0 give a declination equal to the obliquity.
  const double s = std::sin(l) * std::cos(b) * std::sin(e) + std::sin(b) * std::cos(e);
  *decl = std::asin(std::fmax(-1.0, std::fmin(1.0, s))) * rRadDeg;
}

void LocateMeridian() {
  // The zodiac shift is taken off because the conversion expects a tropical longitude.
  EclipticToEquatorial(is.rMidheaven - is.rZodiacShiftUsed, 0.0, &is.rMeridianRA, &is.rMeridianDecl);
}

// The built-in Moon has no distance of its own: it gets its mean distance, so that it can eclipse and be eclipsed.
void PlaceBuiltInMoon() {
  const double lon = cp0.rgObjLon[objMoon] * rDegRad, lat = cp0.rgObjLat[objMoon] * rDegRad;
  space[objMoon] = {rMoonDistAU * std::cos(lat) * std::cos(lon), rMoonDistAU * std::cos(lat) * std::sin(lon),
                    rMoonDistAU * std::sin(lat)};
}

bool FLunarWanted() {
  // The South Node and the Part of Fortune are derived from the lunar results, so wanting either
  // is enough to compute them, even with the Moon and North Node restricted.
  return !ignore[objMoon] || !ignore[objNorthNode] || !ignore[objSouthNode] || !ignore[objFortune];
}

void CastBuiltInObjects() {
  ComputePlanets();
  if (FLunarWanted()) {
    ComputeLunar(&cp0.rgObjLon[objMoon], &cp0.rgObjLat[objMoon], &cp0.rgObjLon[objNorthNode],
                 &cp0.rgObjLat[objNorthNode]);
    // Provisional: with engFormula, FixBuiltInLunarSpeeds replaces this later in the cast.
    cp0.rgObjDir[objNorthNode] = -1.0;
    PlaceBuiltInMoon();
  }
}

void CastObjects(Engine engine, double T) {
  if (engine == engFormula || (engine == engSeries && us.fIncludeUranians)) CastBuiltInObjects();
  // A star at the centre needs the stars even when us.nStarMode is off. The shift reads
  // is.rSiderealDiff, so the houses must be cast before this.
  if (us.nStarMode || FStar(us.objCentral))
    ComputeStars(T, us.rZodiacShift + (us.fSiderealZodiac ? 0.0 : -is.rSiderealDiff));
  // Runs last, so it has the final word on any entry that the built-in pass wrote too.
  if (engine != engFormula) ComputeEphem(T);
}

// The central object stands opposite the Sun, or opposite the Earth when the Sun is the centre.
void PlaceCentralObject() {
  const int c = us.objCentral;
  if (c < 0 || c >= cObj) return;
  // A Sun at 350 puts the centre at 170. Seen from the other end of the line, latitude and its
  // speed change sign while the speed in longitude stays the same.
  const int s = c == objSun ? objEarth : objSun;
  cp0.rgObjLon[c] = Mod(cp0.rgObjLon[s] + 180.0);
  cp0.rgObjLat[c] = -cp0.rgObjLat[s];
  cp0.rgObjDir[c] = cp0.rgObjDir[s];
  cp0.rgObjDirY[c] = -cp0.rgObjDirY[s];
}

// Without the library the South Node is opposite the North Node, and Moon and nodes get the usual speeds.
void FixBuiltInLunarSpeeds(Engine engine) {
  if (engine != engFormula) return;
  cp0.rgObjLon[objSouthNode] = Mod(cp0.rgObjLon[objNorthNode] + 180.0);
  if (us.fRelativeSpeed) {
    // Relative speeds are multiples of the usual speed, so the usual speed itself is 1.0.
    cp0.rgObjDir[objMoon] = cp0.rgObjDir[objNorthNode] = cp0.rgObjDir[objSouthNode] = 1.0;
  } else {
    cp0.rgObjDir[objNorthNode] = cp0.rgObjDir[objSouthNode] = rNodeSpeedFixed;
    cp0.rgObjDir[objMoon] = rMoonSpeedFixed;
  }
}

// The Sun is below the horizon when it lies in the half of the sky from the Ascendant on; in 3D mode by its place
// on the prime vertical, which takes its latitude into account.
bool FSunBelowHorizon() {
  const double lon = cp0.rgObjLon[objSun], lat = cp0.rgObjLat[objSun];
  // With the Ascendant at 100, a Sun at 150 gives 50 and is below; a Sun at 20 gives 280 and is
  // above.
  if (!us.fHouses3D) return Mod(lon - is.rAscendant) < 180.0;
  const int mode = us.nHouse3DMode;
  // The 3D mode is a setting that outlives the cast, so it is swapped for this one call and put
  // back.
  us.nHouse3DMode = 1;
  const double v = RHousePlaceIn3DCore(lon, lat);
  us.nHouse3DMode = mode;
  return v < 180.0;
}

void DerivePartOfFortune() {
  if (ignore[objFortune]) return;
  double d = MinDifference(cp0.rgObjLon[objSun], cp0.rgObjLon[objMoon]);
  double v = cp0.rgObjDir[objMoon] - cp0.rgObjDir[objSun];
  double lat = 0.0, latSpeed = 0.0;
  if (us.fHouses3D) {
    lat = cp0.rgObjLat[objMoon] - cp0.rgObjLat[objSun];
    latSpeed = cp0.rgObjDirY[objMoon] - cp0.rgObjDirY[objSun];
  }
  // A negative setting forces the reversed formula and a positive one the plain formula; at 0 the
  // Sun decides.
  const bool fReverse = us.nArabicNight < 0 || (us.nArabicNight == 0 && FSunBelowHorizon());
  if (fReverse) {
    d = -d;
    v = -v;
    lat = -lat;
    latSpeed = -latSpeed;
  }
  // With the Ascendant at 100 and a d of 40 the point falls at 140, or at 60 when reversed.
  cp0.rgObjLon[objFortune] = Mod(is.rAscendant + d);
  cp0.rgObjLat[objFortune] = lat;
  cp0.rgObjDirY[objFortune] = latSpeed;
  // Added to the speed already in the entry. It lasts only with engLibrary, since
  // DeriveAnglePoints writes rSpeedMarker over it for the other engines.
  cp0.rgObjDir[objFortune] += v;
}

void DeriveAnglePoints(Engine engine) {
  cp0.rgObjLon[objVertex] = is.rVertex;
  cp0.rgObjLon[objEastPoint] = is.rEastPoint;
  for (int i = 1; i <= cSign; i++) cp0.rgObjLon[objFirstCusp + i - 1] = cp0.rgCusp[i];
  // Written after the cusp loop, so that an angle wins wherever it shares an entry with a cusp.
  if (!us.fAnglesAsCusps) {
    cp0.rgObjLon[objAscendant] = is.rAscendant;
    cp0.rgObjLon[objMidheaven] = is.rMidheaven;
    cp0.rgObjLon[objDescendant] = Mod(is.rAscendant + 180.0);
    cp0.rgObjLon[objNadir] = Mod(is.rMidheaven + 180.0);
  }
  for (int obj = objFortune; obj <= objLastCusp; obj++) {
    if (engine != engLibrary) cp0.rgObjDir[obj] = rSpeedMarker;
    // For the engines without cusp speeds this is 361 / 361, so the points get a relative speed of
    // 1.0.
    if (us.fRelativeSpeed) cp0.rgObjDir[obj] /= rSpeedMarker;
  }
}

void DeriveChartPoints(Engine engine) {
  PlaceCentralObject();
  FixBuiltInLunarSpeeds(engine);
  DerivePartOfFortune();
  DeriveAnglePoints(engine);
}

void ConvertToEquatorial() {
  if (!us.fEquatorialRA && !us.fShowDeclination) return;
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    if (ignore[obj]) continue;
    double ra, decl;
    // Both results are computed before either is stored, because each depends on longitude and
    // latitude together.
    EclipticToEquatorial(cp0.rgObjLon[obj] - is.rZodiacShiftUsed, cp0.rgObjLat[obj], &ra, &decl);
    if (us.fEquatorialRA) cp0.rgObjLon[obj] = ra;
    if (us.fShowDeclination) cp0.rgObjLat[obj] = decl;
  }
}

// Solar arc: one degree for each year progressed.
void ApplySolarArc(const CastMoments& m) {
  if (!us.fProgressed || (us.nProgressKind != 1 && us.nProgressKind != 2)) return;
  const double target = is.rProgressTargetJD;
  const double base = (us.nProgressKind == 1 ? m.T : is.rProgressedCenturies) * rDaysCentury + rJD1900;
  // The target counts from midnight and base is a true Julian date, hence the 0.5. A target 3652.5
  // days on with a day length of 365.25 gives an arc of 10 degrees.
  double arc = (target - base - 0.5) / us.rProgressDayLen;
  if (FHookOn(us.szHookProgressArc)) {
    ExpSetR(varX, target);
    ExpSetR(varY, base);
    ExpSetR(varZ, arc);
    RunHook(us.szHookProgressArc);
    arc = RHookGet(varZ, arc);
  }
  // Kind 2 skips this, as FormMoments has already progressed its objects; only its cusps are moved
  // by arc.
  if (us.nProgressKind == 1) {
    for (int obj = 0; obj <= is.nObjectMax; obj++)
      if (obj < objFortune || obj > objLastCusp) cp0.rgObjLon[obj] = Mod(cp0.rgObjLon[obj] + arc);
  }
  const double cuspArc = arc / us.rProgressCuspRate;
  // The cusp objects and cp0.rgCusp must turn by the same arc, or the two records of a cusp would
  // disagree.
  for (int obj = objFortune; obj <= objLastCusp; obj++) cp0.rgObjLon[obj] = Mod(cp0.rgObjLon[obj] + cuspArc);
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = Mod(cp0.rgCusp[i] + cuspArc);
}

void ApplyHarmonic() {
  if (us.rHarmonicFactor == 1.0) return;
  // With a factor of 5, longitude 100 becomes 500 and is stored as 140.
  for (int obj = 0; obj <= is.nObjectMax; obj++) cp0.rgObjLon[obj] = Mod(cp0.rgObjLon[obj] * us.rHarmonicFactor);
}

void ApplyRotation() {
  const int from = us.objRotateFrom, to = us.objRotateTo;
  if (from == to && !us.fRotateToSignStart) return;
  if (!FValidObj(from) || !FValidObj(to)) return;
  double target = cp0.rgObjLon[to];
  // A target at 47 drops to 30, the start of its sign. This is why from and to may be the same
  // object in that mode.
  if (us.fRotateToSignStart) target = 30.0 * std::trunc(target / 30.0);
  // Fixed before the loop, which overwrites the longitudes of both objects.
  const double delta = target - cp0.rgObjLon[from];
  for (int obj = 0; obj <= is.nObjectMax; obj++) cp0.rgObjLon[obj] = Mod(cp0.rgObjLon[obj] + delta);
}

void ApplyForcedPositions() {
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    const double v = force[obj];
    if (v == 0.0) continue;
    // Positive codes hold the longitude plus 360, so that 0 can mean not forced: 375 stands for 15
    // degrees.
    if (v > 0.0) {
      cp0.rgObjLon[obj] = v - 360.0;
      cp0.rgObjLat[obj] = 0.0;
      cp0.rgObjDir[obj] = 0.0;
      continue;
    }
    // The bound keeps the conversion to int in range, and the negated test also skips a value that
    // is not a number.
    if (!(v > -1e9)) continue;  // No code of a pair of objects lies this far out.
    // A pair a, b is stored as the complement of a * cObj + b, so -1 decodes to 0 and means object
    // 0 with itself.
    const int n = ~static_cast<int>(std::trunc(v));
    const int a = n / cObj, b = n % cObj;
    if (!FValidObj(a) || !FValidObj(b)) continue;
    // Objects are handled in index order, so a pair member with a lower index is read after its
    // own forcing, one with a higher index before it.
    cp0.rgObjLon[obj] = Midpoint(cp0.rgObjLon[a], cp0.rgObjLon[b]);
    cp0.rgObjLat[obj] = (cp0.rgObjLat[a] + cp0.rgObjLat[b]) / 2.0;
    cp0.rgObjDir[obj] = (cp0.rgObjDir[a] + cp0.rgObjDir[b]) / 2.0;
  }
}

// An object on an angle turns the cusps; the cusp objects and the angles keep their cast values.
void ApplyObjectOnAngle() {
  const int n = us.nAngleObject;
  if (n == 0) return;
  // The sign picks the angle and the size the object, counted from 1: -1 puts object 0 on the
  // Midheaven.
  const int obj = std::abs(n) - 1;
  if (!FValidObj(obj)) return;
  double x = cp0.rgObjLon[obj];
  if (us.fAngleSignStart) x = 30.0 * std::trunc(x / 30.0);
  const double delta = x - (n > 0 ? is.rAscendant : is.rMidheaven);
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = Mod(cp0.rgCusp[i] + delta + rSmall);
}

// A longitude mapped from its house onto the sign of the same number.
double HouseToSignLongitude(double lon, int house) {
  // For house 2 running from 40 to 80, longitude 50 is a quarter of the way in and maps to 37.5. A
  // house of no width maps to the start of its sign.
  const double span = MinDistance(cp0.rgCusp[house], cp0.rgCusp[Mod12(house + 1)]);
  const double frac = span > 0.0 ? MinDistance(cp0.rgCusp[house], lon) / span : 0.0;
  return 30.0 * (house - 1) + 30.0 * frac;
}

void ApplyHousesAsSigns() {
  if (!us.fHousesAsSigns) return;
  ComputeInHouses();
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    const int house = cp0.rgObjHouse[obj];
    if (house < 1 || house > cSign) continue;
    const double lon = cp0.rgObjLon[obj];
    // The house takes the number of the old sign, 100 degrees giving 4, so it must be read before
    // the longitude is replaced.
    cp0.rgObjHouse[obj] = std::min(cSign, static_cast<int>(lon / 30.0) + 1);
    cp0.rgObjLon[obj] = HouseToSignLongitude(lon, house);
  }
  // The new cusps are gathered apart, because HouseToSignLongitude still reads the old ones for
  // each remaining sign.
  std::array<double, cSign + 1> rgNew{};
  for (int i = 1; i <= cSign; i++) {
    const double lon = 30.0 * (i - 1);
    rgNew[i] = HouseToSignLongitude(lon, NHousePlaceIn(lon, 0.0));
  }
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = rgNew[i];
}

void ApplySignSubdivisions() {
  for (int obj = 0; obj <= is.nObjectMax; obj++) {
    double& lon = cp0.rgObjLon[obj];
    if (us.fDecanPositions) lon = Decan(lon);
    // Each pass works on the result of the one before, so a nest of 2 takes the dwad of a dwad.
    for (int i = 0; i < us.nDwadNest; i++) lon = Dwad(lon);
    if (us.fNavamsaPositions) lon = Navamsa(lon);
  }
}

// The order shapes the result: longitude 100 under harmonic 2 and a rotation of 10 gives 210, but
// would give 220 the other way round.
void ApplyTransforms(const CastMoments& m) {
  ConvertToEquatorial();
  ApplySolarArc(m);
  ApplyHarmonic();
  ApplyRotation();
  ApplyForcedPositions();
  ApplyObjectOnAngle();
  ApplyHousesAsSigns();
  ApplySignSubdivisions();
}

// Runs ahead of RunObjectHooks, so the sort sees the positions before any hook changes them.
void SortObjects() {
  SortPlanets();
  if (us.nStarMode || FStar(us.objCentral)) SortStars();
}

void RunObjectHooks() {
  if (FHookOn(us.szHookObjCalc)) {
    for (int obj = 0; obj <= is.nObjectMax; obj++) {
      // Restricted objects are passed over, but cusps reach the hook even when restricted.
      if (ignore[obj] && !FCusp(obj)) continue;
      ExpSetN(varV, obj);
      ExpSetR(varW, cp0.rgObjLon[obj]);
      ExpSetR(varX, cp0.rgObjLat[obj]);
      ExpSetR(varY, cp0.rgObjDir[obj]);
      ExpSetR(varZ, cp0.rgObjDirY[obj]);
      RunHook(us.szHookObjCalc);
      // A longitude the hook pushes out of the circle is brought back, 370 to 10.
      cp0.rgObjLon[obj] = Mod(RHookGet(varW, cp0.rgObjLon[obj]));
      cp0.rgObjLat[obj] = RHookGet(varX, cp0.rgObjLat[obj]);
      cp0.rgObjDir[obj] = RHookGet(varY, cp0.rgObjDir[obj]);
      cp0.rgObjDirY[obj] = RHookGet(varZ, cp0.rgObjDirY[obj]);
    }
  }
  if (FHookOn(us.szHookCuspCalc)) {
    for (int i = 1; i <= cSign; i++) {
      ExpSetN(varX, i);
      ExpSetR(varY, cp0.rgCusp[i]);
      ExpSetR(varZ, cp0.rgCusp3D[i]);
      RunHook(us.szHookCuspCalc);
      cp0.rgCusp[i] = Mod(RHookGet(varY, cp0.rgCusp[i]));
      cp0.rgCusp3D[i] = Mod(RHookGet(varZ, cp0.rgCusp3D[i]));
    }
  }
}

}  // namespace

void ClearFailedObjects() {
  // Looping over addresses clears the arrays themselves and not copies. Other restriction values
  // stay.
  for (auto* rgf : {&ignore, &ignore2})
    for (auto& f : *rgf)
      if (f == fRestrictFailed) f = 0;
}

void RestoreRestrictions(std::array<unsigned char, cObj>& rgf, const std::array<unsigned char, cObj>& rgfSaved) {
  // A failure mark survives only where the saved entry was 0; a saved restriction wins over a new
  // failure, and an entry restricted in between returns to 0.
  for (size_t i = 0; i < rgf.size(); i++)
    rgf[i] = rgf[i] == fRestrictFailed && !rgfSaved[i] ? fRestrictFailed : rgfSaved[i];
}

double CastChart(int context) {
  is.nCastContext = context;
  if (FHookOn(us.szHookBeforeCast)) RunHook(us.szHookBeforeCast);
  if (ciCore.nMonth == monthPositionsGiven) {
    PlaceGivenChart();
    return 0.0;
  }
  const ChartMoment entry = SaveMoment();
  const Engine engine = EngineInUse();
  ConvertToUniversalTime();
  // Cleared because later steps build on what is there, such as the speed that DerivePartOfFortune
  // adds to.
  cp0 = ChartPoints{};
  space = {};

  const CastMoments m = FormMoments();
  CastHouses(engine, m.rHouseT);
  LocateMeridian();
  CastObjects(engine, m.T);
  DeriveChartPoints(engine);
  ApplyTransforms(m);
  SortObjects();
  RunObjectHooks();
  // Follows the hooks, so that the houses match the positions and cusps they changed.
  ComputeInHouses();
  // Runs before ciCore is put back, so this hook still meets the time in universal time.
  if (FHookOn(us.szHookAfterCast)) RunHook(us.szHookAfterCast);

  RestoreMoment(entry);
  return m.T;
}
