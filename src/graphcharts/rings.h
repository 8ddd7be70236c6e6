// The drawing pieces the wheel-type charts are built from: the zodiac and house rings, wedge fills, rings of
// object glyphs, aspect lines across the wheel, and freely placed objects with labels kept out of each other's way.
//
// A wheel has a centre (cx, cy) and radii rx, ry in device units; every ring is a fraction of the radius. Angles
// are screen angles in degrees (see geometry.h).
#pragma once

#include <cstdint>

// One object to place on a chart without rings (maps, horizon and sky views, orbits, sphere).
struct ObjDraw {
  int32_t nObject = 0;  // 0..130: below 84 a body or point, 84 and above a star.
  int32_t xPoint = 0;   // The object's point, device units.
  int32_t yPoint = 0;
  int32_t yLabel = 0;    // Where its glyph or label goes; computed by DrawObjects.
  int64_t kiColor = -1;  // Colour index in place of the object's own; -1 for its own.
  int32_t fDraw = 0;     // Nonzero: drawn.
};

// An elliptic drawing area, device units.
struct CIRC {
  int32_t xCenter = 0;
  int32_t yCenter = 0;
  int32_t xRadius = 0;
  int32_t yRadius = 0;
};

// A wheel's centre and radii, device units.
struct WheelFrame {
  int cx = 0;
  int cy = 0;
  int rx = 0;
  int ry = 0;
};
struct WheelPoint {
  int x = 0;
  int y = 0;
};

// The point at fraction r of the radius and screen angle a. Points and the inner ends of radial lines round the
// radius a quarter unit outward, the outer ends of radial lines a quarter unit inward, so that lines meet their
// circles.
WheelPoint PtWheel(const WheelFrame& w, double r, double a, bool fOuterEnd = false);
// A radial line at angle a from fraction rIn to rOut, and a line from (aIn, rIn) to (aOut, rOut).
void DrawWheelRadial(const WheelFrame& w, double a, double rIn, double rOut, int dash = 0);
void DrawWheelLeader(const WheelFrame& w, double aIn, double rIn, double aOut, double rOut, int dash = 0);
// A circle at fraction r in the current colour.
void DrawWheelCircle(const WheelFrame& w, double r);

// Runs stored ring command line i: 0 the wheel's own line, 1..6 that of a ring.
void RunWheelCommandLine(int i);

// The wedge fill strength 0..256 that a sign or house fill has on the current output, 0 when wedges are not
// filled there. Glyphs on a fill of 128 or more are drawn in the ink colour.
int NWedgeFillStrength();

// The zodiac ring with degree ticks and sign glyphs, the angle lines, and the house ring with house numbers.
// rgSign[1..12] are the screen angles of the sign starts, rgCusp[1..12] those of the cusps. e < f < g are the ring
// fractions: houses between e and f, degree ticks between f and g, signs between g and 0.95.
void DrawWheel(const double* rgSign, const double* rgCusp, int cx, int cy, int rx, int ry, double e, double f,
               double g);

// Fills the wedge that holds (x, y): index is the sign, house or sector (1-based); kind 0 a sign, 1 a house, 2 or
// more one of 36 sectors.
void DrawFillWheel(int x, int y, int index, int kind);

// One ring of object points, leader lines and glyphs: the objects of chart `ring` (1..6) of a wheel of cRing rings.
// rgAngle holds the objects' screen angles, rgWork is scratch of the same size. On return every object the chart
// does not show has angle -1. Tick lines from rTickIn to rTickOut are drawn only when rTickIn < rTickOut.
void DrawRing(int ring, int cRing, double* rgAngle, double* rgWork, int cx, int cy, double rDot, double rTickIn,
              double rTickOut, double rPoint, double rLeadIn, double rLeadOut, double rGlyph, double rScale);

// The ring proper: glyphs at the spread angles rgGlyph, points at the true angles rgAngle; rgSpeed marks the
// retrograde objects.
void DrawSymbolRing(const double* rgGlyph, const double* rgAngle, const double* rgSpeed, int cx, int cy, int rx, int ry,
                    double rPoint, double rLeadIn, double rLeadOut, double rGlyph);

// The aspect of the current grid between obj1 (row) and obj2 (column) as a line between the two angles at
// fraction r of the radius, dashed by its orb.
void DrawAspectLine(int obj1, int obj2, int cx, int cy, double a1, double a2, int rx, int ry, double r);

// Aspect lines between the objects of chart A and chart B (1..6) across the centre (cx, cy), both ends at
// fraction rRadius. The angle arrays are indexed by object; negative means not shown.
void DrawAspectRelation(int chartA, int chartB, const double* rgAngleA, const double* rgAngleB, int cx, int cy,
                        double rRadius);

// Draws count entries; a margin above 0 keeps points and labels not at least that far inside the canvas from
// being drawn.
void DrawObjects(ObjDraw* rgDraw, int count, int margin);
