// Map and globe projections and the lines drawn through them. Map co-ordinates as in outlines.h: x in degrees
// eastward from the left edge of the map (180 - longitude west, or 360 - right ascension), y = 90 - latitude. A
// "longitude" of the line and grid drawers is such a map x (0..360), a latitude is -90..90. The map scale s is
// device units per degree; the flat map is 360 s by 180 s.
#pragma once

#include "graphcharts/rings.h"

// X of a point that lies on the hidden side of a globe.
inline constexpr int nMapHidden = -1000;

// Projects a map point onto the globe of the current mode (orthographic, or polar azimuthal equal-area on the
// polar globe, centred on the south pole with -XF flip). X and Y are always written; 1 when the point is hidden.
int FGlobeCalc(double x, double y, int* X, int* Y, const CIRC* circle, double rotation);

// Places a sky position on the flat map or the globe. frame >= 0: lon and lat are right ascension and
// declination, frame 0 turning the right ascension into the map x where the body stands overhead, others into
// the sky's map x; lonRef is the longitude (west) of the map's reference meridian. A negative frame takes lon
// and lat as map x and y. 1 when the point is hidden (X is then nMapHidden).
int FMapCalc(double lon, double lat, int* X, int* Y, int fGlobe, int frame, double lonRef, int s, const CIRC* circle,
             double rotation);

// The flat map's X of map point (x, y): x s on the rectangular map, squeezed into the ellipse on the oval one.
int NMapFlatX(double x, double y, int s);

// The great-circle arc between two points, in pieces of at most ten degrees.
void DrawMapLine(double lon1, double lat1, double lon2, double lat2, int fGlobe, int s, CIRC* circle, double rotation);

// A spherical triangle or quadrilateral subdivided `level` times with great-circle midpoints. Edge bits: 1 for
// p1-p2, 2 p2-p3, 4 p3-p1 (p3-p4 and 8 p4-p1 on the square); only flagged edges are drawn, so that faces that
// share an edge draw it once. Subdivision stops early once an edge is shorter than one device unit.
void DrawMapTriangle(double lon1, double lat1, double lon2, double lat2, double lon3, double lat3, int fGlobe, int s,
                     CIRC* circle, double rotation, int level, int edges);
void DrawMapSquare(double lon1, double lat1, double lon2, double lat2, double lon3, double lat3, double lon4,
                   double lat4, int fGlobe, int s, CIRC* circle, double rotation, int level, int edges);

// The edges of an icosahedron and a dodecahedron as straight lines on the flat rectangular world map, turned by
// the map rotation.
void DrawLeyLines(double rotation);
