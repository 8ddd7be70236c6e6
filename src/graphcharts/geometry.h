// Geometry shared by the graphic charts: which objects a chart shows, spreading crowded glyphs apart, and the
// screen angle of a zodiac longitude on a wheel.
//
// Screen angles are degrees on a page whose y axis points down: 0 is the right edge, 90 the bottom, 180 the left
// edge, 270 the top; growing angles turn clockwise on the page. A point at angle A and radius r lies at
// x = cx + r cos A, y = cy + r sin A.
#pragma once

#include <array>

#include "core/model/consts.h"

// The last object index in use: is.nObjectMax, kept inside the object tables.
int ObjLast();

// The first rulership table in use (standard, esoteric, hierarchical; standard when none is): sign or house
// 1..12 to its ruler.
const std::array<int, cSign + 1>& SignRulersInForce();

// 1 when the object is drawn in the current chart mode and restrictions, else 0.
int FProper(int obj);

// Whether a graph over time leaves the object out as too fast for its span: the house cusps always, the Moon over
// a month or longer, the Earth to Mars over a year; nothing when the graph keeps every object (-B0, -V..0).
bool FGraphTooFast(int obj);

// Moves the screen angles (indexed by object 0..is.nObjectMax) of crowded objects apart around a ring, in place.
// The scale widens or narrows the minimum gap (1.0 for the single wheel).
void FillSymbolRing(double* rgAngle, double rScale);

// The same along a straight line: two slots per object (2 obj and 2 obj + 1), each a position along the line or
// a negative value for an entry that is not shown. No wrap-around; the two ends of the line push like neighbours.
void FillSymbolLine(double* rgPos);

// The screen angle 0..360 of a zodiac longitude: gi.rZodiacRotation sits at the left edge and longitude grows
// anticlockwise (clockwise on a Vedic wheel).
double PlaceInX(double lon);

// The longitude at which a wheel shows a point of this longitude and ecliptic latitude: moved by its
// three-dimensional house position with -c3, and on the house wheel the equal-house position (30 degrees a house).
double HousePlaceInX(double lon, double lat);
