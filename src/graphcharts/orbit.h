// The solar-system orbit charts (mode 5, -S): the chart's objects where they stand in space, seen from above the
// ecliptic, with sign lines from the centre, aspect lines, discs by diameter, trails or orbit circles, and
// catalogue stars or asteroids. The flat chart serves every device but the wireframe, which has real depth.
#pragma once

#include "core/model/records.h"

// Rescales one position in place for the logarithmic scale of radius R (z may be null): distance d becomes
// R ln(100 d / R + 1) / ln 101, and a moon keeps its offset from the body it orbits, magnified. positions holds
// the same moment's positions, in the units of the point.
void OrbitPlot(double* x, double* y, double* z, double R, int obj, const PT3R* positions);

// Stores the current space vectors of objects 0..83 as the newest trail entry, unless they equal the newest.
void OrbitRecord();

void XChartOrbit();
void WireChartOrbit();
