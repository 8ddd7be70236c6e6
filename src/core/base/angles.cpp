/*
 * Does the angle arithmetic for the circle and the sphere. Most functions take and return degrees
 * and convert to radians only around the trigonometric calls, while RAngle and VAngleXyz return
 * radians. Points on the sphere are handled as vectors where that is simpler, and results pass
 * through Mod to bring longitudes back into range. Nothing is kept between calls.
 */
#include "core/base/angles.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr double rCircle = 360.0;
constexpr double rHalfCircle = 180.0;
constexpr double rQuarterCircle = 90.0;
constexpr double rPiHere = 3.14159265358979323846;
constexpr double rDegPerRad = 57.29577951308232;
constexpr double rMinutesPerDegree = 60.0;
constexpr double rHundredths = 100.0;

double Rad(double deg) {
  return deg / rDegPerRad;
}
double Deg(double rad) {
  return rad * rDegPerRad;
}

}  // namespace

int Mod12(int n) {
  constexpr int cSigns = 12;
  // The remainder takes the sign of n - 1, so -1 gives -2, then 10 after the correction, and
  // returns 11.
  int m = (n - 1) % cSigns;
  if (m < 0) m += cSigns;
  return m + 1;
}

int Dvd(int a, int b) {
  if (b == 0) return a;
  // 64 bits: INT_MIN / -1 has no 32-bit quotient; it wraps.
  return Wrap32(FloorDiv(a, b));
}

double DecToDeg(double x) {
  double whole = std::trunc(std::fabs(x));
  // Splitting the absolute value keeps the minutes positive: -5.30 becomes -(5 + 30 / 60) = -5.5.
  return RSgn(x) * (whole + (std::fabs(x) - whole) * rHundredths / rMinutesPerDegree);
}

double DegToDec(double x) {
  double whole = std::trunc(std::fabs(x));
  return RSgn(x) * (whole + (std::fabs(x) - whole) * rMinutesPerDegree / rHundredths);
}

double MinDistance(double a, double b) {
  double d = std::fabs(a - b);
  // Holds for inputs at most a full circle apart: 350 and 10 differ by 340, which gives 20.
  return d > rHalfCircle ? rCircle - d : d;
}

double MinDifference(double rFrom, double rTo) {
  double d = rTo - rFrom;
  if (std::fabs(d) < rHalfCircle) return d;
  // From 350 to 10 the difference is -340, and adding the circle gives +20, the short way forward.
  return d >= 0.0 ? d - rCircle : d + rCircle;
}

double Midpoint(double a, double b) {
  double m = (a + b) / 2.0;
  // The plain average can fall on the far side: 350 and 10 average to 180, which is 170 from 350,
  // so the half turn moves it to 0.
  if (MinDistance(a, m) < rQuarterCircle) return m;
  return Mod(m + rHalfCircle);
}

double RAngle(double x, double y) {
  if (x == 0.0) return y >= 0.0 ? rPiHere / 2.0 : 3.0 * rPiHere / 2.0;
  if (y == 0.0) return x < 0.0 ? rPiHere : 0.0;
  double a = std::atan(y / x);
  // atan covers only the right half plane, so a negative x needs half a turn more: (-1, -1) gives
  // pi / 4, then 5 pi / 4.
  if (x < 0.0) a += rPiHere;
  if (a < 0.0) a += 2.0 * rPiHere;
  return a;
}

double VAngleXyz(double x1, double y1, double z1, double x2, double y2, double z2) {
  double len = std::sqrt(x1 * x1 + y1 * y1 + z1 * z1) * std::sqrt(x2 * x2 + y2 * y2 + z2 * z2);
  if (len == 0.0) return rPiHere / 2.0;
  double c = (x1 * x2 + y1 * y2 + z1 * z2) / len;
  if (c == 0.0) return rPiHere / 2.0;
  if (c <= -1.0) return rPiHere;
  if (c >= 1.0) return 0.0;  // Rounding can take parallel vectors just past 1.
  // This is the arc cosine written through atan, which turns negative for obtuse angles: a cosine
  // of -0.5 gives -60 degrees, and adding pi makes it 120.
  double a = std::atan(std::sqrt(1.0 - c * c) / c);
  return a < 0.0 ? a + rPiHere : a;
}

double SphDistance(double lon1, double lat1, double lon2, double lat2) {
  if (lon1 == lon2 && lat1 == lat2) return 0.0;
  double c = std::cos(Rad(std::fabs(lon1 - lon2))) * std::cos(Rad(lat1)) * std::cos(Rad(lat2)) +
             std::sin(Rad(lat1)) * std::sin(Rad(lat2));
  // Equal points can give a cosine just above 1.
  if (c >= 1.0) return 0.0;
  if (c <= -1.0) return rHalfCircle;
  return Deg(std::acos(c));
}

void SphRatio(double lon1, double lat1, double lon2, double lat2, double r, double* lon, double* lat) {
  double x1, y1, z1, x2, y2, z2;
  SphToRec(1.0, lon1, lat1, &x1, &y1, &z1);
  SphToRec(1.0, lon2, lat2, &x2, &y2, &z2);
  double dx = x2 - x1, dy = y2 - y1, dz = z2 - z1;
  double t = 0.5;
  if (r != 0.5) {
    double chord = std::sqrt(dx * dx + dy * dy + dz * dz);
    // Half the chord of a unit circle is the sine of half the arc, so v is half the arc in
    // degrees. The cap keeps rounding from pushing asin out of its domain.
    double v = Deg(std::asin(std::fmin(chord / 2.0, 1.0)));
    double tanV = std::tan(Rad(v));
    if (tanV == 0.0) {  // Equal points: every fraction of the arc is the point itself.
      *lon = lon1;
      *lat = lat1;
      return;
    }
    // Equal steps along the chord are not equal steps along the arc, so t comes from tangents
    // measured from the middle. For a 90-degree arc and r = 0.25, v is 45 and t is about 0.293.
    // RecToSph3 uses only the direction, so the point needs no scaling back to the sphere.
    t = std::tan(Rad(v * (r - 0.5) * 2.0)) / tanV * 0.5 + 0.5;
  }
  RecToSph3(x1 + t * dx, y1 + t * dy, z1 + t * dz, lon, lat);
}

void SphToRec(double r, double lon, double lat, double* x, double* y, double* z) {
  double cosLat = std::cos(Rad(lat));
  *x = r * cosLat * std::cos(Rad(lon));
  *y = r * cosLat * std::sin(Rad(lon));
  *z = r * std::sin(Rad(lat));
}

void RecToSph3(double x, double y, double z, double* lon, double* lat) {
  *lon = Mod(Deg(std::atan2(y, x)));
  // Mod turns a southern latitude such as -30 into 330; the next line folds it back.
  double b = Mod(Deg(std::atan2(z, std::sqrt(x * x + y * y))));
  *lat = b > rHalfCircle ? b - rCircle : b;
}

void CoorXform(double* lon, double* lat, double tilt) {
  // All sines and cosines are taken before the call, because it overwrites lon and lat.
  double l = Rad(*lon), b = Rad(*lat), t = Rad(tilt);
  CoorXformFast(lon, lat, std::sin(l), std::cos(l), std::sin(b), std::cos(b), std::sin(t), std::cos(t));
}

void CoorXformFast(double* lon, double* lat, double sinLon, double cosLon, double sinLat, double cosLat, double sinTilt,
                   double cosTilt) {
  double x = cosTilt * sinLon * cosLat - sinTilt * sinLat;
  double y = cosLon * cosLat;
  double s = sinLat * cosTilt + sinLon * cosLat * sinTilt;
  *lon = Mod(Deg(std::atan2(x, y)));
  *lat = Deg(std::asin(std::fmax(-1.0, std::fmin(1.0, s))));
}

double EclipticOfRA(double ra, double obliquity) {
  const double a = Rad(ra);
  // Multiplying the cosine, rather than dividing the tangent, avoids a division by zero at 90 and
  // 270 degrees.
  return Mod(Deg(std::atan2(std::sin(a), std::cos(a) * std::cos(Rad(obliquity)))));
}
