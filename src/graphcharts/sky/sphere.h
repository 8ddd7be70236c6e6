// The celestial sphere chart (mode 16, -XX): the whole sky around the chart place as a transparent ball in
// orthographic projection, with the horizon, prime vertical and meridian, the houses, the ecliptic, optional
// equator, constellations, stars and asteroids, and the objects of one to four charts with their aspects.
//
// The projections take a position in degrees of their frame and the circle to project on, write the screen
// point and return 1 when it lies on the far half of the ball, else 0.
#pragma once

#include "graphcharts/rings.h"

// The ball's own horizon frame: a from north (0) through east (90), d minus the altitude (downward positive).
int FSphereLocal(double a, double d, const CIRC* circle, int* x, int* y);
// The frame whose equator is the prime vertical, and the one whose equator is the meridian.
int FSpherePrime(double a, double b, const CIRC* circle, int* x, int* y);
int FSphereMeridian(double a, double b, const CIRC* circle, int* x, int* y);
// Zodiac longitude (with the zodiac offset) and ecliptic latitude.
int FSphereZodiac(double lon, double lat, const CIRC* circle, int* x, int* y);
// The frame whose equator is the celestial equator, longitude 0 at its east point.
int FSphereEarth(double lon, double lat, const CIRC* circle, int* x, int* y);

void XChartSphere();
