// Where each object stood in the local sky: altitude, azimuth and direction, with magnitude, phase and size.
#include <algorithm>
#include <array>
#include <cmath>

#include "calc/cast.h"
#include "calc/cast_results.h"
#include "calc/houses.h"
#include "calc/swiss/ephem_lib.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

// Marks a figure that could not be found. FValue compares with it exactly, so it must be assigned
// as it is and never computed with.
constexpr double rNoValue = rUnset;
constexpr double rDiameterMax = 100.0;  // Degrees; anything this wide is no real diameter.
// Degrees of ecliptic longitude within which the Vertex or East Point counts as lying on a cusp.
constexpr double rNearCusp = 0.001;
constexpr int frameCampanus = 1, frameHorizon = 2, frameMeridian = 3;

// Both in degrees. Objects that are ignored keep the zeros in ChartHorizon's array.
struct SkyPos {
  double az = 0.0, alt = 0.0;
};

bool FValue(double r) {
  return r != rNoValue;
}

// The clamp keeps a mode outside 1..3 usable: 0 gives Campanus and 5 gives Meridian. Without 3D
// houses or the polar horizon the mode is not looked at.
int FrameInUse() {
  if (us.fHouses3D || us.fHorizonPolar) return std::clamp(us.nHouse3DMode, frameCampanus, frameMeridian);
  return frameHorizon;
}

// Whether obj is a cusp that lies on the frame's grid, the house system in use having its cusps at the frame's
// azimuth multiples of 30: Campanus in its frame, Horizon or Meridian in theirs, where the Ascendant and Descendant
// count only with -Yc.
bool FCuspOnFrame(int obj, int frame) {
  if (!FCusp(obj)) return false;
  if (frame == frameCampanus) return us.nHouseSysIndex == hsysCampanus;
  int hsys = frame == frameHorizon ? hsysHorizon : hsysMeridian;
  if (us.nHouseSysIndex != hsys) return false;
  return us.fAnglesAsCusps || (obj != objAscendant && obj != objDescendant);
}

// Goes from ecliptic longitude and latitude to right ascension and declination, then tilts these
// into the frame. Points known to lie on the grid get their exact azimuth afterwards.
SkyPos SkyPosOf(int obj, int frame) {
  double ra, decl;
  EclipticToEquatorial(cp0.rgObjLon[obj], cp0.rgObjLat[obj], &ra, &decl);
  double tilt = 0.0;
  // At latitude 40 the tilt is 50 for the horizon frame and -40 for Campanus; the meridian frame
  // keeps 0.
  if (frame == frameHorizon) tilt = 90.0 - ciMain.rLatitude;
  if (frame == frameCampanus) tilt = -ciMain.rLatitude;
  SkyPos p;
  EquatorialToLocal(ra, decl, is.rMeridianRA, tilt, &p.az, &p.alt);
  // Replaces the computed azimuth by an exact multiple of 30, two places after the Ascendant
  // giving 60. A rounding error to 59.9999 would make PrintRow's floor choose the house before.
  if (FCuspOnFrame(obj, frame)) p.az = 30.0 * (obj - objAscendant);
  if (frame == frameHorizon && obj == objVertex && MinDistance(cp0.rgObjLon[objVertex], cp0.rgCusp[7]) < rNearCusp)
    p.az = 180.0;
  if (frame == frameMeridian && obj == objEastPoint &&
      MinDistance(cp0.rgObjLon[objEastPoint], cp0.rgCusp[1]) < rNearCusp)
    p.az = 0.0;
  return p;
}

// b is one blank when seconds are shown and empty otherwise, which widens the heading along with
// the columns below it.
void PrintHeading() {
  const char* b = is.fShowSeconds ? " " : "";
  PrintF("\nBody %s%sAltitude%s %s%sAzimuth%s%s%s  Azi. Vector%s", b, b, b, b, b, us.fHouses3D ? "  " : "", b, b, b);
  if (us.fShowDecanColumn) PrintF("    %s Vector%s%s    Moon Vector", us.objCentral == objSun ? "Earth" : "Sun", b, b);
  PrintTab(' ', us.fShowDecanColumn ? (us.fShowSeconds ? 6 : 4) : 3);
  PrintSz("Magn. Full(Area,Time)  Diameter\n");
}

void PrintVector(double az, int frame) {
  double s = std::sin(az * rDegRad), c = std::cos(az * rDegRad);
  double a = 1.0, d = 1.0;
  if (std::fabs(s) <= std::fabs(c))
    a = std::fabs(s / c);
  else
    d = std::fabs(c / s);
  bool fPolar = frame != frameHorizon;
  char chNS = s < 0.0 ? (fPolar ? 'd' : 's') : (fPolar ? 'u' : 'n');
  PrintF(is.fShowSeconds ? " (%.3f%c" : " (%.2f%c", a, chNS);
  PrintF(is.fShowSeconds ? " %.3f%c)" : " %.2f%c)", d, c > 0.0 ? 'e' : 'w');
}

// An azimuth difference brought into (-180, 180].
double RAzimuthDiff(double d) {
  // fmod keeps the sign of its argument, so both ends need a correction: 190 becomes -170, -350
  // becomes 10, and -180 becomes 180.
  d = std::fmod(d, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

// Differences run from the object to the Sun or Moon, so a positive altitude figure means that the
// light stands higher. An ignored light is taken at azimuth 0, altitude 0.
void PrintSunMoonColumns(const SkyPos& p, const std::array<SkyPos, cObj>& rgpos) {
  SkyPos sun = ignore[objSun] ? SkyPos{} : rgpos[objSun];
  SkyPos moon = ignore[objMoon] ? SkyPos{} : rgpos[objMoon];
  double rSunAz = RAzimuthDiff(sun.az - p.az), rMoonAz = RAzimuthDiff(moon.az - p.az);
  if (us.fShowSeconds)
    PrintF(" [%7.2f%7.2f] [%7.2f%7.2f]", rSunAz, sun.alt - p.alt, rMoonAz, moon.alt - p.alt);
  else
    PrintF(" [%6.1f%6.1f] [%6.1f%6.1f]", rSunAz, sun.alt - p.alt, rMoonAz, moon.alt - p.alt);
}

struct Looks {
  double mag = rNoValue, phase = rNoValue, diam = rNoValue;
};

// Stars take their magnitude from a table, other objects use the ephemeris if it applies and
// answers, and the rest are worked out from space. Figures that no branch sets stay rNoValue,
// which PrintLooks turns into gaps.
Looks LooksOf(int obj, const std::array<SkyPos, cObj>& rgpos) {
  Looks l;
  if (FStar(obj)) {
    l.mag = rStarBright[obj - objFirstStar + 1];
    l.phase = 1.0;
    return l;
  }
  double phase = 0.0, diam = 0.0, mag = 0.0;
  // The ephemeris call is the last part of the condition, so a failure falls through to the
  // geometric branch below.
  if (us.fUseEphemFiles && us.objCentral == objEarth && !us.fUseSeries &&
      FSwissPlanetData(is.rCenturies, obj, &phase, &diam, &mag)) {
    l.phase = phase;
    if (obj != objEarth) l.mag = mag;
    if (diam > 0.0 && diam < rDiameterMax) l.diam = diam;
  } else if (obj < objFortune || obj > objLastCusp) {
    // Phase from directions in the x-y plane: d is the angle between the line from the object to
    // the Sun and the line from the origin to the object. With d = 0 the object lies between
    // origin and Sun and the phase is 0; 90 gives 0.5 and 180 gives 1.
    const PT3R& o = space[obj];
    const PT3R& sun = space[objSun];
    double toSun = RAngle(sun.x - o.x, sun.y - o.y) * rRadDeg;
    double fromCentre = RAngle(o.x, o.y) * rRadDeg;
    double d = MinDistance(toSun, fromCentre);
    l.phase = 0.5 + 0.5 * std::cos((180.0 - d) * rDegRad);
    double r = RObjDiam(obj) / 2.0;
    double dist = std::sqrt(o.x * o.x + o.y * o.y + o.z * o.z);
    if (r > 0.0 && dist > 0.0) {
      // The distance is turned from AU into kilometres to match the radius; twice the half angle
      // is the whole width.
      double diamDeg = 2.0 * std::atan(r / (dist * rKmPerAU)) * rRadDeg;
      if (diamDeg < rDiameterMax) l.diam = diamDeg;
    }
  }
  if (obj == objSun) l.phase = 1.0;
  // Must follow the Sun's line, so that a central Sun ends with no phase. For a central Earth the
  // Sun's altitude decides: 90 gives 1, 0 gives 0.5 and -90 gives 0.
  if (obj == us.objCentral) l.phase = obj == objEarth ? (rgpos[objSun].alt + 90.0) / 180.0 : rNoValue;
  return l;
}

void PrintDiameter(double diam) {
  if (!us.fShowSeconds) {
    PrintF(" %s", SzDegree(diam).c_str());
    return;
  }
  if (us.nPosFormat == dispDecimal) {
    PrintF(" %13.9f", diam);
    return;
  }
  // 0.53 degrees splits into 0 degrees, 31 minutes (from 31.8) and 48.00 seconds.
  int deg = static_cast<int>(diam);
  double rMin = (diam - deg) * 60.0;
  int min = static_cast<int>(rMin);
  PrintF(" %3d%c%02d'", deg, ChDegreeBox(':'), min);
  PrintF("%05.2f\"", (rMin - min) * 60.0);
}

// Raises is.fShowSeconds while the figures print, so the SzDegree call in PrintDiameter runs with
// it set, and puts the old value back at the end. An early return would leave it raised.
void PrintLooks(const Looks& l) {
  int fSecondsOld = is.fShowSeconds;
  is.fShowSeconds = 1;
  // A missing figure gets underscores only when a later column follows, to keep that column in
  // place; with nothing known the row simply ends.
  if (FValue(l.mag))
    PrintF(" %6.2f", l.mag);
  else if (FValue(l.phase) || FValue(l.diam))
    PrintSz(" ______");
  if (FValue(l.phase)) {
    // The second percentage is the phase by angle instead of lit area: an area of 0.25 gives an
    // angle of 120, hence 33.33%. The clamp keeps a rounding error outside the range of acos from
    // giving NaN.
    double a = std::acos(std::clamp(2.0 * l.phase - 1.0, -1.0, 1.0)) * rRadDeg;
    PrintF(" %6.2f%% %6.2f%%", 100.0 * l.phase, 100.0 * (1.0 - a / 180.0));
  } else if (FValue(l.diam)) {
    PrintSz(" _______ _______");
  }
  if (FValue(l.diam)) PrintDiameter(l.diam);
  is.fShowSeconds = fSecondsOld;
}

void PrintRow(int obj, int frame, const std::array<SkyPos, cObj>& rgpos) {
  const SkyPos& p = rgpos[obj];
  AnsiColor(kObjA[obj]);
  PrintF("%-4.4s: ", szObjDisp[obj].c_str());
  PrintSz(SzAltitude(p.alt));
  if (us.fHouses3D) {
    // Azimuth 75 gives index 2, printed as house 3 with 15 degrees inside it.
    int nHouse = static_cast<int>(std::floor(p.az / 30.0));
    PrintF(" %2d%s", nHouse + 1, SzDegree(p.az - nHouse * 30.0).c_str());
  } else {
    PrintF(" %s", SzDegree(p.az).c_str());
  }
  PrintVector(p.az, frame);
  if (us.fShowDecanColumn) PrintSunMoonColumns(p, rgpos);
  PrintLooks(LooksOf(obj, rgpos));
  if (FStar(obj)) PrintF("  Star #%2d", obj - objFirstStar + 1);
  PrintSz("\n");
}

}  // namespace

void ChartHorizon() {
  if (FNoTimeOrSpace()) return;  // Given positions have no moment or place for a sky.
  // Equatorial displays keep right ascension and declination in cp0; the sky is worked out from the ecliptic.
  const bool fEquatorial = us.fEquatorialRA || us.fShowDeclination;
  CastResults state;
  // Both options are switched off only for the recast and put back at once, so the printing code
  // sees the user's settings. The saved results return at the end; a new exit in between would
  // have to restore them too.
  if (fEquatorial) {
    state = SaveCastResults();
    int fRA = us.fEquatorialRA, fDecl = us.fShowDeclination;
    us.fEquatorialRA = us.fShowDeclination = 0;
    CastChart(0);
    us.fEquatorialRA = fRA;
    us.fShowDeclination = fDecl;
  }
  const int frame = FrameInUse();
  std::array<SkyPos, cObj> rgpos{};
  // Positions are all found before any row prints, since a row may need those of the Sun and Moon
  // whatever their place in the list.
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++)
    if (!ignore[obj]) rgpos[obj] = SkyPosOf(obj, frame);
  PrintHeading();
  for (int k = 0; k < cObj; k++) {
    int obj = rgobjList[k];
    if (!FValidObj(obj) || obj > is.nObjectMax || ignore[obj]) continue;
    PrintRow(obj, frame, rgpos);
  }
  AnsiColor(kNormal);
  if (fEquatorial) RestoreCastResults(state);
}
