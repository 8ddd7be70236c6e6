// Angles, arcs and points on the sphere. Angles are degrees unless a name says radians; longitudes lie in
// 0..360. Nothing here knows of charts.
#pragma once

#include <cmath>
#include <cstdint>

// The angle brought into [0, 360). One step of 360 covers nearly every call; larger values take floor.
inline double Mod(double a) {
  constexpr double rCircle = 360.0;
  if (a >= rCircle)
    a -= rCircle;
  else if (a < 0.0)
    a += rCircle;
  if (a >= 0.0 && a < rCircle) return a;
  a -= rCircle * std::floor(a / rCircle);
  return a >= rCircle ? 0.0 : a;  // A tiny negative value can round up to 360.
}

// -1.0, 0.0 or 1.0 by the sign of x (NaN gives 0.0).
inline double RSgn(double x) {
  return x < 0.0 ? -1.0 : (x > 0.0 ? 1.0 : 0.0);
}

inline void SwapR(double* a, double* b) {
  double t = *a;
  *a = *b;
  *b = t;
}

// n wrapped into 1..12: 0 gives 12, -1 gives 11, 13 gives 1.
int Mod12(int n);

// Integer division rounded toward minus infinity; b must not be 0.
inline int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// The low 32 bits of v as an int: integer arithmetic wraps around instead of overflowing.
inline int Wrap32(int64_t v) {
  return static_cast<int>(static_cast<uint32_t>(static_cast<uint64_t>(v)));
}

// FloorDiv for int, wrapped to 32 bits; a divisor of 0 gives a back.
int Dvd(int a, int b);

// Reads x as degrees and minutes written D.MM and gives decimal degrees; DegToDec is the inverse.
double DecToDeg(double x);
double DegToDec(double x);

// Unsigned shortest arc between two longitudes, 0..180.
double MinDistance(double a, double b);

// Signed shortest arc from one longitude to another, in degrees. Opposite points give -180 from 0 to 180 (and
// +180 from 180 to 0): the sign flips at exactly half a circle.
double MinDifference(double rFrom, double rTo);

// The longitude halfway along the shorter arc; for opposite points the one at (a + b) / 2 + 180.
double Midpoint(double a, double b);

// Polar angle of (x, y) in radians, 0 <= angle < 2 pi. The origin gives pi / 2.
double RAngle(double x, double y);

// Angle in radians between two vectors; pi / 2 when either has no length.
double VAngleXyz(double x1, double y1, double z1, double x2, double y2, double z2);

// Great-circle distance in degrees between two points given as longitude and latitude in degrees; equal points
// give exactly 0.
double SphDistance(double lon1, double lat1, double lon2, double lat2);

// The point at fraction r (0..1) of the great-circle arc from the first point to the second, in degrees. Equal
// points give that point.
void SphRatio(double lon1, double lat1, double lon2, double lat2, double r, double* lon, double* lat);

// Spherical and rectangular co-ordinates; angles in degrees. RecToSph3 gives the longitude in 0..360 and the
// latitude in -90..90.
void SphToRec(double r, double lon, double lat, double* x, double* y, double* z);
void RecToSph3(double x, double y, double z, double* lon, double* lat);

// Turns a spherical position in place about the x axis by tilt degrees. With tilt the obliquity this takes
// ecliptic longitude and latitude to right ascension and declination; minus the obliquity goes back.
void CoorXform(double* lon, double* lat, double tilt);
// The same from the sines and cosines of longitude, latitude and tilt, computed once by the caller.
void CoorXformFast(double* lon, double* lat, double sinLon, double cosLon, double sinLat, double cosLat, double sinTilt,
                   double cosTilt);

// The ecliptic longitude whose right ascension is ra (the point of the ecliptic that culminates when ra does), for
// an obliquity; degrees, 0..360. The quadrant is that of ra.
double EclipticOfRA(double ra, double obliquity);
