/*
 * Places map points on the flat, oval, globe and polar views and draws great-circle lines and
 * polyhedron grids through those projections. A sky position enters through FMapCalc, which turns
 * it into map x and y and hands it to FGlobeCalc or NMapFlatX. Grid faces enter through
 * DrawMapTriangle and DrawMapSquare, which split themselves until small enough and pass their
 * flagged edges to DrawMapLine, which splits long arcs again before projecting both ends. Mode,
 * tilt, flip and alignment come from gi and gs at the time of the call, so those must be set
 * beforehand. On the globe the rotation is added inside FGlobeCalc; on the flat map the caller has
 * to add it to x first.
 */
#include "graphcharts/maps/projection.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/base/angles.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "graphcharts/sky/frames.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rDegToRad = M_PI / 180.0;
constexpr double rLineStep = 10.0;  // longest piece of a great-circle line, degrees
constexpr double rRingStep = 72.0;  // between the vertices of one ring of an icosahedron or dodecahedron
constexpr double rHalfStep = 36.0;
// Latitudes of the rings of an icosahedron and of a dodecahedron with a vertex (a face) at each pole.
constexpr double rIcoRing = 26.56505117707799;
constexpr double rDodecaTop = 52.6226318593503;
constexpr double rDodecaMid = 10.812316963571708;
constexpr int kLeyIcosa = 6, kLeyDodeca = 4;  // kMainB entries

// Degree versions of sine and cosine, since all angles here are in degrees.
double RSin(double d) {
  return std::sin(d * rDegToRad);
}
double RCos(double d) {
  return std::cos(d * rDegToRad);
}

bool FFlatRectangularWorld() {
  return gi.nGraphMode == gmodeWorldMap && !gs.fOvalProjection;
}

// The sky or ecliptic turns that put the outlines on the chart sphere and the ecliptic-aligned globes.
void AlignToView(double* L, double* B) {
  // B arrives as the distance from the north pole, while CoorXform is given a latitude, so it is
  // converted here and back at the end.
  double phi = 90.0 - *B;
  if (gi.nGraphMode == gmodeSphere) {
    if (gs.fAlignEcliptic) {
      CoorXform(L, &phi, is.rObliquity);
      *L = Mod(*L - is.rZodiacShiftUsed - 90.0);
    } else {
      *L = Mod(*L + is.rMeridianRA + 90.0);
      // The quarter turn added above puts the meridian in the right place for this tilt, so the
      // two steps cannot change places.
      CoorXform(L, &phi, 90.0 - is.rMeridianDecl);
    }
  } else if (gs.fConstellationMap) {
    // The sky map x is 360 - right ascension and so runs against it, which is why this turn has
    // the opposite sign to the one for the Earth below.
    CoorXform(L, &phi, is.rObliquity);
  } else {
    *L = Mod(*L + is.rMeridianRA - 180.0 + ciMain.rLongitude);
    // L is now the right ascension overhead at the place. With the chart at 75 west its own x is
    // 105, and 105 - 180 + 75 leaves just the meridian's right ascension.
    CoorXform(L, &phi, -is.rObliquity);
    *L += is.rZodiacShiftUsed;
  }
  *B = 90.0 - phi;
}

// Units per degree along a great circle, for the subdivision limit of the grids.
double RUnitsPerDegree(int fGlobe, int s, const CIRC* circle) {
  // On a globe this is the scale at the centre of the disc, where it is largest, so the limit errs
  // toward finer subdivision.
  return fGlobe ? circle->xRadius * rDegToRad : s;
}

// The index wraps, so the closing edge from the last corner to the first counts too.
double RLongestEdge(const double* lon, const double* lat, int n) {
  double r = 0.0;
  for (int i = 0; i < n; i++) {
    const int j = (i + 1) % n;
    r = std::max(r, SphDistance(lon[i], lat[i], lon[j], lat[j]));
  }
  return r;
}

// Draws the flagged edges of a polygon of n corners at the deepest level.
void DrawFlaggedEdges(double* lon, const double* lat, int n, int fGlobe, int s, CIRC* circle, double rotation,
                      int edges) {
  // DrawMapLine ignores the rotation on a flat map, so it is added here; on a globe FGlobeCalc
  // adds it, and doing both would turn the grid twice. The caller's array is changed in place,
  // which is harmless because both callers return straight after.
  if (!fGlobe)
    for (int i = 0; i < n; i++) lon[i] = Mod(lon[i] + rotation);
  for (int i = 0; i < n; i++) {
    const int j = (i + 1) % n;
    if (edges & (1 << i)) DrawMapLine(lon[i], lat[i], lon[j], lat[j], fGlobe, s, circle, rotation);
  }
}

void GreatMidpoint(double lon1, double lat1, double lon2, double lat2, double* lon, double* lat) {
  SphRatio(lon1, lat1, lon2, lat2, 0.5, lon, lat);
}

// Both ends are brought into 0..360 separately, so an edge may cross the map's side; DrawWrap gets
// the limits of the map to carry it over.
void DrawLey(double x1, double y1, double x2, double y2) {
  const int u = gi.nGlyphUnit;
  DrawWrap(NPixel(Mod(x1) * u + 0.5), NPixel(y1 * u + 0.5), NPixel(Mod(x2) * u + 0.5), NPixel(y2 * u + 0.5), 0,
           gs.nPixelsX - 1);
}

}  // namespace

int FGlobeCalc(double x, double y, int* X, int* Y, const CIRC* circle, double rotation) {
  double L = x, B = y;
  const int mode = gi.nGraphMode;
  if (mode == gmodeSphere || ((mode == gmodeGlobe || mode == gmodePolarGlobe) && gs.fAlignEcliptic))
    AlignToView(&L, &B);
  if (mode == gmodePolarGlobe) {
    // The radius grows with the sine of half the distance from the central pole: 0 at the centre,
    // about 0.71 of the radius at the equator and 1 at the opposite pole, which becomes the whole
    // rim.
    const double b = gs.fFlipView ? 180.0 - B : B;
    const double f = RSin(b / 2.0);
    // The flip also reverses the sense of the angle, because the sphere is then seen from the
    // other pole.
    const double a = gs.fFlipView ? L + 90.0 + rotation : 270.0 - L - rotation;
    *X = circle->xCenter + NPixel(circle->xRadius * f * RCos(a) - 0.5);
    *Y = circle->yCenter + NPixel(circle->yRadius * f * RSin(a) - 0.5);
    // The disc holds the whole sphere, so no point is hidden on the polar globe.
    return 0;
  }
  // After the rotation, L = 0 is the left edge, 90 the middle and 180 the right edge of the
  // visible half.
  L = Mod(L + rotation);
  if (gs.rViewTilt != 0.0) {
    double phi = 90.0 - B;
    // The tilt comes after the rotation, so it tips the globe toward the viewer whatever longitude
    // is in front.
    CoorXform(&L, &phi, gs.rViewTilt);
    L = Mod(L);
    B = 90.0 - phi;
  }
  *Y = circle->yCenter + NPixel(-0.5 - RCos(B) * circle->yRadius);
  *X = circle->xCenter + NPixel(-0.5 - RCos(L) * circle->xRadius * RSin(B));
  return L > 180.0;
}

int NMapFlatX(double x, double y, int s) {
  if (!gs.fOvalProjection) return NPixel(x * s);
  // The root is the half width of the ellipse at this y. With s = 1 and y = 36 it is sqrt(180 *
  // 180 - 108 * 108) = 144, so x = 270 lands near 252 instead of 270. y must stay within 0..180 or
  // the root has no real value.
  const double W = 180.0 * s, dy = (y - 90.0) * s;
  return NPixel(W) + NPixel(std::sqrt(W * W - 4.0 * dy * dy) * (x - 180.0) / 180.0 + 0.5);
}

int FMapCalc(double lon, double lat, int* X, int* Y, int fGlobe, int frame, double lonRef, int s, const CIRC* circle,
             double rotation) {
  double y = lat;
  if (frame >= 0) {
    if (frame == 0) lon = is.rMeridianRA - lon;  // the hour angle west of the meridian
    // With the reference at 75 west, a body on the meridian has hour angle 0 and gets x = 105, the
    // chart place's own x.
    lon = Mod(180.0 - lonRef - lon);
    y = 90.0 - lat;
  }
  if (fGlobe) {
    if (FGlobeCalc(lon, y, X, Y, circle, rotation)) *X = nMapHidden;
  } else {
    *Y = NPixel(y * s);
    *X = NMapFlatX(lon, y, s);
  }
  return *X == nMapHidden;
}

void DrawMapLine(double lon1, double lat1, double lon2, double lat2, int fGlobe, int s, CIRC* circle, double rotation) {
  // Projecting the two ends alone would give a straight chord, so long arcs are halved until the
  // pieces follow the curve.
  if (SphDistance(lon1, lat1, lon2, lat2) > rLineStep) {
    double lon, lat;
    GreatMidpoint(lon1, lat1, lon2, lat2, &lon, &lat);
    DrawMapLine(lon1, lat1, lon, lat, fGlobe, s, circle, rotation);
    DrawMapLine(lon, lat, lon2, lat2, fGlobe, s, circle, rotation);
    return;
  }
  const double y1 = 90.0 - lat1, y2 = 90.0 - lat2;
  int X1, Y1, X2, Y2;
  if (fGlobe) {
    if (FGlobeCalc(lon1, y1, &X1, &Y1, circle, rotation) || FGlobeCalc(lon2, y2, &X2, &Y2, circle, rotation)) return;
  } else {
    Y1 = NPixel(y1 * s);
    Y2 = NPixel(y2 * s);
    X1 = NMapFlatX(lon1, y1, s);
    X2 = NMapFlatX(lon2, y2, s);
  }
  if (X1 == nMapHidden || X2 == nMapHidden) return;
  if (!fGlobe && FFlatRectangularWorld()) {
    // A line to a pole runs straight down the meridian of its other end.
    if (y1 <= 0.0 || y1 >= 180.0)
      X1 = X2;
    else if (y2 <= 0.0 || y2 >= 180.0)
      X2 = X1;
    // The south pole at y = 180 would fall one row below a map that is 180 s high.
    Y1 = std::min(Y1, gs.nPixelsY - 1);
    Y2 = std::min(Y2, gs.nPixelsY - 1);
    DrawWrap(X1, Y1, X2, Y2, 0, gs.nPixelsX - 1);
    return;
  }
  // On the oval map a piece that crosses the side jumps nearly the full width, and this test drops
  // it instead of drawing it across the map.
  if (std::abs(X2 - X1) < (circle->xRadius >> 2)) DrawDash(X1, Y1, X2, Y2, 0);
}

void DrawMapTriangle(double lon1, double lat1, double lon2, double lat2, double lon3, double lat3, int fGlobe, int s,
                     CIRC* circle, double rotation, int level, int edges) {
  double lon[3] = {lon1, lon2, lon3}, lat[3] = {lat1, lat2, lat3};
  if (level < 1 || RLongestEdge(lon, lat, 3) * RUnitsPerDegree(fGlobe, s, circle) < 1.0) {
    DrawFlaggedEdges(lon, lat, 3, fGlobe, s, circle, rotation, edges);
    return;
  }
  double l12, b12, l23, b23, l31, b31;
  GreatMidpoint(lon1, lat1, lon2, lat2, &l12, &b12);
  GreatMidpoint(lon2, lat2, lon3, lat3, &l23, &b23);
  GreatMidpoint(lon3, lat3, lon1, lat1, &l31, &b31);
  const int n = level - 1;
  // The middle triangle draws all three of its edges, since the corner triangles leave them out.
  DrawMapTriangle(l12, b12, l23, b23, l31, b31, fGlobe, s, circle, rotation, n, 7);
  // Each corner triangle draws its two halves of the parent's edges (its bits 1 and 4), never its inner edge.
  DrawMapTriangle(lon1, lat1, l12, b12, l31, b31, fGlobe, s, circle, rotation, n, edges & 5);
  // The corners are listed from the parent's corner outward, so the parent's bits must be moved.
  // With edges = 5 the three corner triangles get 5, 1 and 4.
  DrawMapTriangle(lon2, lat2, l12, b12, l23, b23, fGlobe, s, circle, rotation, n, (edges & 1) | ((edges & 2) ? 4 : 0));
  DrawMapTriangle(lon3, lat3, l23, b23, l31, b31, fGlobe, s, circle, rotation, n, ((edges & 2) ? 1 : 0) | (edges & 4));
}

void DrawMapSquare(double lon1, double lat1, double lon2, double lat2, double lon3, double lat3, double lon4,
                   double lat4, int fGlobe, int s, CIRC* circle, double rotation, int level, int edges) {
  double lon[4] = {lon1, lon2, lon3, lon4}, lat[4] = {lat1, lat2, lat3, lat4};
  if (level < 1 || RLongestEdge(lon, lat, 4) * RUnitsPerDegree(fGlobe, s, circle) < 1.0) {
    DrawFlaggedEdges(lon, lat, 4, fGlobe, s, circle, rotation, edges);
    return;
  }
  double l12, b12, l23, b23, l34, b34, l41, b41, l13, b13, l24, b24, lc, bc;
  GreatMidpoint(lon1, lat1, lon2, lat2, &l12, &b12);
  GreatMidpoint(lon2, lat2, lon3, lat3, &l23, &b23);
  GreatMidpoint(lon3, lat3, lon4, lat4, &l34, &b34);
  GreatMidpoint(lon4, lat4, lon1, lat1, &l41, &b41);
  GreatMidpoint(lon1, lat1, lon3, lat3, &l13, &b13);
  GreatMidpoint(lon2, lat2, lon4, lat4, &l24, &b24);
  // The centre is taken halfway between the midpoints of the two diagonals, so neither diagonal is
  // favoured when they do not quite meet.
  GreatMidpoint(l13, b13, l24, b24, &lc, &bc);
  const int n = level - 1;
  // Here the corners keep their places in the order, so the parent's bits carry over unchanged.
  // The added bit gives each quarter one of the four inner spokes, and every spoke is drawn once,
  // even when edges is 0.
  DrawMapSquare(lon1, lat1, l12, b12, lc, bc, l41, b41, fGlobe, s, circle, rotation, n, (edges & 9) | 2);
  DrawMapSquare(l12, b12, lon2, lat2, l23, b23, lc, bc, fGlobe, s, circle, rotation, n, (edges & 3) | 4);
  DrawMapSquare(lc, bc, l23, b23, lon3, lat3, l34, b34, fGlobe, s, circle, rotation, n, (edges & 6) | 8);
  DrawMapSquare(l41, b41, lc, bc, l34, b34, lon4, lat4, fGlobe, s, circle, rotation, n, (edges & 12) | 1);
}

void DrawLeyLines(double rotation) {
  const double yUp = 90.0 - rIcoRing, yLow = 90.0 + rIcoRing, yPoleN = 0.0, yPoleS = 180.0;
  DrawColor(kMainB[kLeyIcosa]);
  // The lower ring is shifted by 36 degrees against the upper one. Six edges per 72-degree step
  // make the thirty edges of the solid.
  for (double b = rotation; b < rotation + 360.0; b += rRingStep) {
    DrawLey(b, yUp, b + rRingStep, yUp);
    DrawLey(b - rHalfStep, yLow, b + rHalfStep, yLow);
    DrawLey(b, yUp, b, yPoleN);
    DrawLey(b + rHalfStep, yLow, b + rHalfStep, yPoleS);
    DrawLey(b, yUp, b + rHalfStep, yLow);
    DrawLey(b, yUp, b - rHalfStep, yLow);
  }
  const double y1 = 90.0 - rDodecaTop, y2 = 90.0 - rDodecaMid, y3 = 90.0 + rDodecaMid, y4 = 90.0 + rDodecaTop;
  DrawColor(kMainB[kLeyDodeca]);
  for (double a = rotation; a < rotation + 360.0; a += rRingStep) {
    DrawLey(a - rHalfStep, y1, a + rHalfStep, y1);
    DrawLey(a, y4, a + rRingStep, y4);
    DrawLey(a + rHalfStep, y1, a + rHalfStep, y2);
    DrawLey(a, y4, a, y3);
    DrawLey(a + rHalfStep, y2, a + rRingStep, y3);
    DrawLey(a + rHalfStep, y2, a, y3);
  }
}
