// The chart sphere of the wireframe device (mode 16 with -X3): the celestial sphere of the chart's place as a
// ball of 3D segments around the origin, the z axis toward the zenith and nothing hidden.
//
// The projections write device units on a sphere of radius R; angles are degrees. The local frame counts its
// azimuth from north (0) through east (90), and its second angle d is minus the altitude.
#pragma once

void WireSphereLocal(double az, double d, int R, int* x, int* y, int* z);
// The frame whose equator is the prime vertical.
void WireSpherePrime(double a, double b, int R, int* x, int* y, int* z);
// The frame whose equator is the meridian.
void WireSphereMeridian(double a, double b, int R, int* x, int* y, int* z);
// Zodiac longitude (with is.rZodiacShiftUsed in it) and ecliptic latitude.
void WireSphereZodiac(double lon, double lat, int R, int* x, int* y, int* z);
// The frame whose equator is the celestial equator, lon counted from its east point.
void WireSphereEarth(double lon, double lat, int R, int* x, int* y, int* z);

void WireChartSphere();
