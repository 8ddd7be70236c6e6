/*
 * Converts sky points between frames by chaining tilts with CoorXform and shifts of the angle.
 * SkyToView picks the turn for a frame, and the result is local or, when aligned, zodiacal. The
 * Sphere functions and AlignLocalToEcliptic serve a second convention, where the second value is
 * minus the altitude. The turns read shared chart state, which the caller must have set
 * beforehand.
 */
#include "graphcharts/sky/frames.h"

#include <cmath>

#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "graphics/records.h"

namespace {

constexpr double rQuarter = 90.0;
constexpr double rHalf = 180.0;
constexpr double rCircle = 360.0;
// Far outside any canvas, yet small enough that a difference of two such values fits an int.
constexpr int nPixelFar = 1 << 28;

// FromLoc and FromEqu call each other but cannot loop: FromLoc goes on to FromEqu only when
// aligned, and FromEqu goes on to FromLoc only when not.
SkyPoint FromEqu(double ra, double dec);

// The horizon frame: the view's own unless aligned, then through the equator.
SkyPoint FromLoc(double az, double alt) {
  if (!FSkyAligned()) return {az, alt};
  double a = rCircle - az, b = alt;
  CoorXform(&a, &b, is.rMeridianDecl - rQuarter);
  return FromEqu(Mod(is.rMeridianRA - a + rQuarter), b);
}

SkyPoint FromEqu(double ra, double dec) {
  double a = ra, b = dec;
  if (FSkyAligned()) {
    CoorXform(&a, &b, -is.rObliquity);
    return {Mod(a + is.rZodiacShiftUsed), b};
  }
  EquatorialToLocal(ra, dec, is.rMeridianRA, rQuarter - is.rMeridianDecl, &a, &b);
  return FromLoc(a, b);
}

SkyPoint FromEcl(double lon, double lat) {
  if (FSkyAligned()) return {lon, lat};
  double a, b;
  EclipticToEquatorial(lon, lat, &a, &b);
  return FromEqu(a, b);
}

SkyPoint FromPri(double x, double y) {
  double a = rCircle - x, b = y;
  CoorXform(&a, &b, rQuarter);
  return FromLoc(Mod(a), b);
}

// Tilts by the chart latitude rather than is.rMeridianDecl; the two must agree for its points to
// match those from the equator.
SkyPoint FromEar(double x, double y) {
  double a = Mod(x + rHalf), b = y;
  CoorXform(&a, &b, rQuarter - ciMain.rLatitude);
  return FromLoc(Mod(a - rHalf), b);
}

}  // namespace

SkyPoint SpherePrime(double a, double b) {
  CoorXform(&a, &b, rQuarter);
  return {a + rQuarter, b};
}

SkyPoint SphereMeridian(double a, double b) {
  a = Mod(a + rQuarter);
  CoorXform(&a, &b, rQuarter);
  return {a, b};
}

// Removes the zodiac offset before the tilt to the equator, since the obliquity turn works from
// the unshifted equinox. The 90 added at the end is not wrapped.
SkyPoint SphereZodiac(double lon, double lat) {
  double a = lon - is.rZodiacShiftUsed, b = lat;
  CoorXform(&a, &b, is.rObliquity);
  a = Mod(is.rMeridianRA - a + rQuarter);
  CoorXform(&a, &b, rQuarter - is.rMeridianDecl);
  return {a + rQuarter, -b};
}

SkyPoint SphereEarth(double lon, double lat) {
  double a = Mod(-lon), b = lat;
  CoorXform(&a, &b, rQuarter - ciMain.rLatitude);
  return {a + rQuarter, -b};
}

// One subtraction is enough for h below 720: 400 becomes 40. At declination 90 the tilt is 0, so
// the circle is the equator itself.
SkyPoint HorizonPointOf(double ra, double dec, double h) {
  if (h >= rCircle) h -= rCircle;
  double b = 0.0;
  CoorXform(&h, &b, rQuarter - dec);
  return {Mod(h + ra + rQuarter), b};
}

int HouseCircleFrame() {
  switch (us.nHouse3DMode) {
    case 1: return framePri;
    case 2: return frameLoc;
    default: return frameEar;
  }
}

// Undoes the steps of SphereZodiac in reverse order, so a zodiac point at longitude 100, latitude
// 5 ends at az 260, d -5, up to whole turns.
void AlignLocalToEcliptic(double* az, double* d) {
  if (!gs.fAlignEcliptic) return;
  double a = Mod(*az - 90.0), e = -*d;
  CoorXform(&a, &e, is.rMeridianDecl - 90.0);
  a = Mod(is.rMeridianRA - a + 90.0);
  CoorXform(&a, &e, -is.rObliquity);
  *az = 360.0 - (a + is.rZodiacShiftUsed);
  *d = -e;
}

bool FSkyAligned() {
  return gs.fAlignEcliptic != 0;
}

bool FSkyMirrored() {
  return gs.fAlignEcliptic && us.rHarmonicFactor < 0.0;
}

SkyPoint SkyToView(int frame, double a, double b) {
  switch (frame) {
    case frameEqu: return FromEqu(a, b);
    case frameEcl: return FromEcl(a, b);
    case framePri: return FromPri(a, b);
    case frameEar: return FromEar(a, b);
    default: return FromLoc(a, b);
  }
}

int NPixel(double r) {
  // NaN must be caught first: it fails both comparisons below, and converting it to int is
  // undefined.
  if (std::isnan(r)) return nPixelFar;
  if (r >= nPixelFar) return nPixelFar;
  if (r <= -nPixelFar) return -nPixelFar;
  return static_cast<int>(r);
}

bool FPixelFar(int x, int y) {
  return x >= nPixelFar || x <= -nPixelFar || y >= nPixelFar || y <= -nPixelFar;
}
