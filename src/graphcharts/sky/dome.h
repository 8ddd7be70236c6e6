// The circular sky chart (mode 4 with -Z0): the sky above the chart place as seen looking up, the zenith in the
// centre, the horizon on an ellipse, north up and east to the left; the sky below the horizon is stretched into
// the corners of the square around it, so that the nadir lies on the frame. With -YXe the ecliptic pole is the
// centre and the zodiac longitude runs around the circle.
#pragma once

#include "graphcharts/rings.h"

// A point of the view's frame: a the angle (0 east, 90 north, 180 west, 270 south for the horizon), b the
// altitude, degrees.
void PlotHorizonSky(double a, double b, const CIRC* view, int* x, int* y);
// The same from azimuth and altitude.
void LocToHorizonSky(double a, double b, const CIRC* view, int* x, int* y);

void XChartHorizonSky();
