// The five frames a point of the sky can be given in, turned into the frame of a sky view: the local horizon
// (azimuth from east through north, altitude) or, while the view is aligned to the ecliptic (-YXe), the zodiac
// (longitude, ecliptic latitude). Every sky view (horizon, circular sky, telescope) shares these turns and only
// places the result its own way.
//
// Frames: the horizon (azimuth 0 east, 90 north, 180 west, 270 south; altitude), the equator (right ascension,
// declination), the zodiac (longitude with the zodiac offset, latitude), the prime vertical of the place and the
// equator-and-meridian frame of the place. All angles are degrees. The turns read is.rMeridianRA,
// is.rMeridianDecl, is.rObliquity, is.rZodiacShiftUsed and the chart latitude.
#pragma once

enum { frameLoc = 0, frameEqu, frameEcl, framePri, frameEar };

// A point of the view: the horizon frame (azimuth, altitude) or, aligned, the zodiac (longitude, latitude).
struct SkyPoint {
  double a = 0.0;
  double b = 0.0;
};

// The point (a, b) of the frame in the view's frame.
SkyPoint SkyToView(int frame, double a, double b);

// The frame in which the house circles of the three-dimensional placement (-c3, by us.nHouse3DMode) are great
// circles: the prime vertical, the horizon, or the equator-and-meridian frame.
int HouseCircleFrame();

// With -YXe the spheres are seen with the ecliptic as their horizon: turns a local (az from north through east,
// d minus the altitude) into the view's frame. Nothing happens with -YXe off. Reads is.rMeridianRA,
// is.rMeridianDecl, is.rObliquity and is.rZodiacShiftUsed.
void AlignLocalToEcliptic(double* az, double* d);

// The turns of the two spheres (the flat and the wireframe one): a point of the prime vertical, the meridian, the
// zodiac or the Earth's frame of the place as the (az, d) that their local placement takes, before the alignment
// above.
SkyPoint SpherePrime(double a, double b);
SkyPoint SphereMeridian(double a, double b);
SkyPoint SphereZodiac(double lon, double lat);
SkyPoint SphereEarth(double lon, double lat);

// The point h degrees (below 720) along the great circle 90 degrees from an object at right ascension ra and
// declination dec, the places that see it on the horizon, as a right ascension and declination: the rising and
// setting lines of the world map and the globe.
SkyPoint HorizonPointOf(double ra, double dec, double h);

// True while the views are aligned to the ecliptic.
bool FSkyAligned();
// True when an aligned view runs the zodiac backward (a negative harmonic factor).
bool FSkyMirrored();

// A real device coordinate as an integer: truncated toward zero and saturated well outside any canvas; NaN gives
// a point far outside, so that it is never drawn.
int NPixel(double r);
// The same, rounded to the nearest unit (int(r + 0.5) of the charts).
inline int NPixelRound(double r) {
  return NPixel(r + 0.5);
}
// True when (x, y) is far outside every canvas (a NaN or overflowing point).
bool FPixelFar(int x, int y);
