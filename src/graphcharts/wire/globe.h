// The globe of the wireframe device (mode 18 with -X3): the Earth's coastlines, or with -XF the constellation
// boundaries, on a sphere of real depth around the origin, with the layers of the flat globe as 3D segments.
// The chart sphere of mode 16 lays its constellation outlines with the same drawer.
//
// A globe position (m, p) is a map x in degrees (180 - longitude west positive on the Earth, 360 - right
// ascension on the sky) and the angle p from the north pole. The north pole lies at z = +R. Results are
// device units, truncated toward zero after taking off one half.
#pragma once

// The 3D point of globe position (m, p) on a globe of radius R, turned eastward by rotation degrees and tilted
// by gs.rViewTilt. In mode 16 the position is first carried into the chart sphere's horizon frame, and with
// -YXe turned to the ecliptic as the sphere's own points are.
void WireGlobeCalc(double m, double p, int* x, int* y, int* z, int R, double rotation);

// A right ascension and declination on the globe: on the sky (fSky) where it stands, on the Earth where it is
// overhead (its hour angle from is.rMeridianRA, placed from lonRef, the longitude under the chart's meridian).
void WireMapCalc(double ra, double dec, int* x, int* y, int* z, int fSky, double lonRef, int R, double rotation);

// Draws the globe into the wireframe buffer: fSky 0 the Earth, else the constellations; rotation in degrees.
void WireDrawGlobe(int fSky, double rotation);
