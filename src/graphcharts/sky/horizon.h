// The local horizon chart (mode 4, -Z): the sky of the chart place as a rectangle, azimuth across (north at both
// edges, east, south in the middle, west) and altitude down from the zenith through the horizon to the nadir; with
// -YXe a rectangle of zodiac longitude and ecliptic latitude.
//
// The adapters place a point given in one frame on the rectangle whose top left is (x0, y0) and whose size is
// w by h device units; a and b are degrees.
#pragma once

// A point of the view's own frame: x from a over 360 degrees, y from 90 - b over 180.
void PlotHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);
// Azimuth (0 east, 90 north) and altitude.
void LocToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);
// Right ascension and declination.
void EquToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);
// Zodiac longitude (with the zodiac offset) and ecliptic latitude.
void EclToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);
// The prime-vertical frame and the equator-and-meridian frame of the place.
void PriToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);
void EarToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y);

void XChartHorizon();
