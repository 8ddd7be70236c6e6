/*
 * Draws the world or sky map, flat, oval or on a globe, with its outlines, grids, cities, stars,
 * angle lines, house lines and object points. DrawMap gathers the geometry in a MapView that the
 * layers read without changing it, then paints the layers in a fixed order, later ones over
 * earlier ones. Sky positions go from the ecliptic to right ascension and declination, then
 * through SkyToMap to map x and y, and through FProject to the device. Object points are worked
 * out early into an array but drawn last, on top of the lines. The drawing colour is shared state
 * that stays set between calls, so a layer has to set its own before it draws.
 */
#include "graphcharts/maps/worldmap.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/atlas/atlas.h"
#include "calc/houses.h"
#include "calc/swiss/ephem_lib.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/maps/projection.h"
#include "graphcharts/rings.h"
#include "graphcharts/sky/frames.h"
#include "graphics/background.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int cPass = 4;  // setting, rising, zenith and nadir points
constexpr int cWork = cPass * cObj;
// These values index ignorez, so their order is tied to that table; rgPassKind sets the separate
// order in which the passes fill the drawing array.
enum { kindRise = 0, kindZenith, kindSet, kindNadir };
constexpr std::array<int, cPass> rgPassKind = {kindSet, kindRise, kindZenith, kindNadir};
// One point a degree over a half circle, with both ends included.
constexpr int cCurvePoints = 181;
constexpr int nDegCircle = 360;
constexpr double rCubeRing = 35.26438968275466;  // latitude of the vertices of a cube with faces at the poles
constexpr double rIcoRing = 26.56505117707799;
constexpr int nGridDotStep = 5, nGridDotScale = 3;
constexpr int kLake = 7, kRegionLine = 7, kConstelLabel = 5, kSignLine = 5, kPlace = 8;      // kMainB entries
constexpr int kConstelLineSphere = 7, kConstelLineModified = 6, kCityDot = 2, kEquator = 7;  // kRainbowB entries
constexpr int kGridIcosa = 5, kGridCube = 1;
constexpr int nLabelFlags = dtScale2;
constexpr int nHouseGlyphDrop = 7;  // cusp glyph below the middle of its house line, glyph units
// A house line is traced through the places where the object stands on the cusp: one place a degree of
// latitude, found between samples of the cusps every few degrees of longitude and refined from there.
constexpr int nHouseLatMax = 89;
// 179 latitudes from 89 south to 89 north, so index 89 is the equator. The poles are left out.
constexpr int cHouseLat = 2 * nHouseLatMax + 1;
constexpr int nHouseLonStep = 5;
// The step has to divide 360 evenly, because the last sample is joined back to the first.
constexpr int cHouseLonSample = 360 / nHouseLonStep;
constexpr int cHouseRefine = 6;
constexpr double rHouseLonTolerance = 1e-7;  // degrees of the cusp

// The geometry of one drawing, set up by MakeView: u is device units per degree, W and H the size
// of the picture, and circle the disc of the globe.
struct MapView {
  int fSky = 0, fGlobe = 0;
  double rotation = 0.0;
  int u = 1, W = 0, H = 0;
  CIRC circle;
  // Holds the rotation as well on a flat map but not on a globe, where the projection adds it.
  double lonRef = 0.0;
  bool fFlatWorld = false;  // the flat rectangular world map of mode 17
};

// The map point under a sky position: on the Earth where it culminates, on the sky where it stands.
void SkyToMap(const MapView& v, double ra, double dec, double* x, double* y) {
  *x = v.fSky ? Mod(180.0 - v.lonRef - ra) : Mod(180.0 - v.lonRef - (is.rMeridianRA - ra));
  *y = 90.0 - dec;
}

// Half the width of the oval at y, in device units: 180 u at the equator and next to nothing at
// the poles.
int NOvalX(const MapView& v, double y) {
  const double W = 180.0 * v.u, dy = (y - 90.0) * v.u;
  return NPixel(std::sqrt(W * W - 4.0 * dy * dy) + 0.5);
}

// A map point on the view; false when hidden.
bool FProject(const MapView& v, double x, double y, int* X, int* Y) {
  if (v.fGlobe) return !FGlobeCalc(x, y, X, Y, &v.circle, v.rotation);
  *Y = NPixel(y * v.u);
  *X = NMapFlatX(x, y, v.u);
  return *X != nMapHidden;
}

// Joins consecutive visible points of a curve; a hidden point breaks it.
struct CurvePen {
  // Without a previous point the next visible one just sets the start of a new stretch.
  bool fHave = false;
  int x = 0, y = 0;
};
void CurveTo(const MapView& v, CurvePen* pen, bool fVisible, int X, int Y) {
  if (!fVisible) {
    pen->fHave = false;
    return;
  }
  // On the oval map and the globes a wide jump is left undrawn, but the pen still moves, so the
  // curve goes on from the far side of the seam.
  if (pen->fHave) {
    if (v.fFlatWorld)
      DrawWrap(pen->x, std::min(pen->y, v.H - 1), X, std::min(Y, v.H - 1), 0, v.W - 1);
    else if (std::abs(X - pen->x) < (v.circle.xRadius >> 2))
      DrawDash(pen->x, pen->y, X, Y, 0);
  }
  *pen = {true, X, Y};
}

void DrawGridDots(const MapView& v) {
  if (!us.fHouses3D || !v.fSky || v.fGlobe || gs.fOvalProjection || gi.nGraphMode != gmodeWorldMap) return;
  // Below three pixels a degree the dots would stand too close together to read.
  if (gi.nGlyphUnit / std::max(1, gi.nUnitsPerPixel) < nGridDotScale) return;
  for (int x = nGridDotStep; x < nDegCircle; x += nGridDotStep) {
    for (int y = nGridDotStep; y < 180; y += nGridDotStep) {
      // Full ink marks the crossings of whole hours of right ascension with every tenth degree of
      // declination: x = 30, y = 40 is bright, x = 30, y = 45 is dim.
      DrawColor(x % 15 == 0 && y % 10 == 0 ? gi.kInk : gi.kDim);
      int xr = NPixel(x + v.rotation);
      if (xr >= nDegCircle) xr -= nDegCircle;
      DrawPoint(xr * v.u, v.u * y);
    }
  }
}

// The oval projection's pull of a flat X toward the middle, in integer arithmetic.
int NOvalPull(const MapView& v, int X, int y) {
  // X is measured from the middle and scaled by the oval's half width there. With u = 1, y = 36
  // and X = 270 this gives 180 + 144 * 90 / 180 = 252. Multiplying before dividing keeps the
  // integer result from collapsing to 0.
  const int half = 180 * v.u;
  return half + (NOvalX(v, y) * (X - half)) / half;
}

// A shortcut that repeats FGlobeCalc's own visibility test for an untilted, unaligned globe,
// sparing the projection of the far half. It must stay off when the view is flipped, since the
// hidden points are drawn then.
bool FCullGlobe(const MapView& v, int x) {
  if (gi.nGraphMode != gmodeGlobe || gs.rViewTilt != 0.0 || gs.fAlignEcliptic || gs.fFlipView) return false;
  return Mod(x + v.rotation) > 180.0;
}

void DrawOutlineItem(const MapView& v, int x1, int y1, int x2, int y2, int label) {
  if (v.fGlobe) {
    if (FCullGlobe(v, x1) || FCullGlobe(v, x2)) return;
    // On the flipped sphere the hidden flag is inverted, so the far half is drawn in place of the
    // near one. The exclusive or works because both values are 0 or 1.
    const int f = gi.nGraphMode == gmodeSphere && gs.fFlipView;
    int X1, Y1, X2, Y2;
    const int hidden1 = FGlobeCalc(x1, y1, &X1, &Y1, &v.circle, v.rotation) ^ f;
    // A label has the same point at both ends, so the first is enough.
    if (label > 0) {
      if (!hidden1 && gs.fShowChartInfo) DrawSz(szCnstlAbbrev[label], X1, Y1, nLabelFlags);
      return;
    }
    const int hidden2 = FGlobeCalc(x2, y2, &X2, &Y2, &v.circle, v.rotation) ^ f;
    if (!hidden1 && !hidden2) {
      // On a flipped globe the near side comes out as lines and the far side as single dots, which
      // keeps the two apart.
      DrawDash(X1, Y1, X2, Y2, 0);
    } else if (gs.fFlipView && gi.nGraphMode != gmodeSphere) {
      if (hidden1) DrawPoint(X1, Y1);
      if (hidden2) DrawPoint(X2, Y2);
    }
    return;
  }
  int X1 = NPixel(Mod(x1 + v.rotation) * v.u), X2 = NPixel(Mod(x2 + v.rotation) * v.u);
  // A normal step is about u units wide, but one over the seam is about 359 u: with u = 2 that is
  // 2 against 718.
  if (std::abs(X2 - X1) > 180) return;  // over the seam
  const int Y1 = v.u * y1, Y2 = v.u * y2;
  // The pull has to follow the seam test. Near a pole it would shrink the jump below the limit: at
  // y = 1 with u = 1, from 359 units to about 53.
  if (gs.fOvalProjection && gi.nGraphMode != gmodeAstroGraph) {
    X1 = NOvalPull(v, X1, y1);
    X2 = NOvalPull(v, X2, y2);
  }
  if (label > 0) {
    if (gs.fShowChartInfo) DrawSz(szCnstlAbbrev[label], X1, Y1, nLabelFlags);
    return;
  }
  DrawDash(X1, Y1, X2, Y2, 0);
}

void DrawConstellations(const MapView& v) {
  const bool fSphere = gi.nGraphMode == gmodeSphere;
  const int kLabel = fSphere ? gi.kDim
                     : (gi.nGraphMode == gmodeWorldMap || gi.nGraphMode == gmodePolarGlobe || gs.fModifiedForm)
                         ? kMainB[kConstelLabel]
                         : gi.kDim;
  const int kLine = fSphere            ? kRainbowB[kConstelLineSphere]
                    : gs.fModifiedForm ? kRainbowB[kConstelLineModified]
                                       : kMainB[kRegionLine];
  ForEachConstelItem([&](int x1, int y1, int x2, int y2, int label) {
    // Labels and segments arrive mixed, so the colour is set again for each item.
    DrawColor(label > 0 ? kLabel : kLine);
    DrawOutlineItem(v, x1, y1, x2, y2, label);
  });
}

void DrawCoastlines(const MapView& v) {
  int x1, y1, x2, y2, colour;
  EnumWorldLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumWorldLines(&x1, &y1, &x2, &y2, &colour)) {
    // The colour comes with the first segment of a region and is -1 on the rest, which go on in
    // the colour already set.
    if (colour >= 0) {
      if (gi.nGraphMode == gmodeAstroGraph && !v.fGlobe)
        DrawColor(gi.kInk);
      else if (gs.fColorHouseLines || gs.fModifiedForm)
        DrawColor(colour == 0 ? kMainB[kLake] : kRainbowB[colour]);
      else
        DrawColor(gi.kDim);
    }
    DrawOutlineItem(v, x1, y1, x2, y2, 0);
  }
}

void DrawBorder(const MapView& v) {
  if (!gs.fDrawBorder || gi.nGraphMode == gmodeSphere) return;
  DrawColor(gi.kInk);
  if (v.fGlobe) {
    DrawArc(0, 0, v.W - 1, v.H - 1, 0.0, 0.0, 360.0);
    return;
  }
  if (!gs.fOvalProjection || gi.nGraphMode == gmodeAstroGraph) return;
  const int half = 180 * v.u, u = v.u;
  // Traces the outline of the oval in one-degree rows from each pole to the equator, joining the
  // half width of the previous row to the next on both sides. At the pole prev is 0, so both sides
  // start in the middle.
  for (int fLower = 0; fLower <= 1; fLower++) {
    int prev = 0;
    for (int i = 89; i >= 0; i--) {
      const int h = NOvalX(v, 90.0 + i);
      const int yA = fLower ? (i + 91) * u - 1 : (89 - i) * u, yB = fLower ? (i + 90) * u - 1 : (90 - i) * u;
      DrawLine(half - prev, yA, half - h, yB);
      DrawLine(half - 1 + prev, yA, half - 1 + h, yB);
      prev = h;
    }
  }
}

// Positions by object number. ra and dec are filled in only where fShown is set, so readers must
// test that first.
struct EquPositions {
  std::array<double, cObj> ra{}, dec{};
  std::array<bool, cObj> fShown{};
};

void ComputeEquPositions(EquPositions* e) {
  for (int o = 0; o <= is.nObjectMax && o < cObj; o++) {
    e->fShown[o] = FProper(o) != 0;
    if (e->fShown[o]) EclipticToEquatorial(cp0.rgObjLon[o], cp0.rgObjLat[o], &e->ra[o], &e->dec[o]);
  }
}

void FillObjectPoints(const MapView& v, const EquPositions& e, ObjDraw* rgDraw) {
  for (int pass = 0; pass < cPass; pass++) {
    const int kind = rgPassKind[pass];
    // The zenith pass runs whatever ignorez says, and on the sky map it is the sole pass, because
    // rising, setting and nadir points belong to the Earth.
    if (kind != kindZenith && (v.fSky || ignorez[kind])) continue;
    for (int o = 0; o <= is.nObjectMax && o < cObj; o++) {
      if (!e.fShown[o]) continue;
      // Rising and setting points lie on the equator a quarter turn to either side of the place
      // where the body culminates: one with right ascension 120 rises where 30 is on the meridian.
      // The nadir point is the exact opposite of the zenith point.
      double lon = e.ra[o], lat = 0.0;
      switch (kind) {
        case kindRise: lon = Mod(e.ra[o] - 90.0); break;
        case kindSet: lon = Mod(e.ra[o] + 90.0); break;
        case kindZenith: lat = e.dec[o]; break;
        default: lon = Mod(e.ra[o] + 180.0), lat = -e.dec[o]; break;
      }
      // Every pass owns a block of cObj slots, so an object keeps its place whether or not others
      // are shown.
      ObjDraw& d = rgDraw[pass * cObj + o];
      int X, Y;
      // fSky doubles as the frame argument: 0 turns right ascension into an hour angle, 1 leaves
      // it as a place on the sky.
      const int hidden = FMapCalc(lon, lat, &X, &Y, v.fGlobe, v.fSky, v.lonRef, v.u, &v.circle, v.rotation);
      d.nObject = o;
      d.xPoint = X;
      d.yPoint = Y;
      d.kiColor = (kind == kindSet || kind == kindNadir) ? gi.kLight : -1;
      d.fDraw = !hidden;
    }
  }
}

void DrawPolyhedronGrid(const MapView& v) {
  const int n = gs.nGlobeGrid;
  if (n == 0) return;
  // The grid drawers take a pointer they could write through, and v is constant, so they get a
  // copy.
  CIRC circle = v.circle;
  const int fG = v.fGlobe, s = v.u;
  const double rot = v.rotation;
  if (n > 0) {
    DrawColor(kRainbowB[kGridIcosa]);
    // The sign of the setting chooses the solid and its size the depth: 1 is a plain icosahedron
    // at level 0, and -3 a cube divided twice.
    const int level = n - 1;
    const double r = rIcoRing;
    for (double a = 0.0; a < 360.0; a += 72.0) {
      // The edge bits leave out the sides that a neighbouring face draws. The four calls draw 2,
      // 1, 2 and 1 edges, and five turns make the 30 of the icosahedron.
      DrawMapTriangle(a, r, a + 72, r, a + 36, 90, fG, s, &circle, rot, level, 5);
      DrawMapTriangle(a, r, a + 72, r, a + 36, -r, fG, s, &circle, rot, level, 4);
      DrawMapTriangle(a + 36, -r, a + 108, -r, a + 72, -90, fG, s, &circle, rot, level, 5);
      DrawMapTriangle(a + 36, -r, a + 108, -r, a + 72, r, fG, s, &circle, rot, level, 4);
    }
    return;
  }
  DrawColor(kRainbowB[kGridCube]);
  const int level = -n - 1;
  const double r = rCubeRing;
  // Bits 1, 2 and 8 draw the left, lower and upper edge and leave the right one to the next face,
  // so four faces cover the cube's twelve edges.
  for (double a = 0.0; a < 360.0; a += 90.0)
    DrawMapSquare(a, r, a, -r, a + 90, -r, a + 90, r, fG, s, &circle, rot, level, 11);
  // The side faces have already drawn the rims of both caps, so these add just the inner lines of
  // the subdivision and nothing at level 0.
  for (const double c : {-r, r}) DrawMapSquare(0, c, 90, c, 180, c, 270, c, fG, s, &circle, rot, level, 0);
}

void DrawCities(const MapView& v) {
  // The atlas is asked for last, so it is not touched when the map would show no cities anyway.
  if (v.fSky || !gs.fPlotCities || !FEnsureAtlas()) return;
  if (!gs.fAspectGlyphs) DrawColor(kRainbowB[kCityDot]);
  KiCity(-1);
  for (size_t i = 0; i < rgAtlas.size(); i++) {
    double x = 180.0 - rgAtlas[i].rLongitude;
    // The flat projection does not add the rotation itself, while the globe's does.
    if (!v.fGlobe) x += v.rotation;
    if (x >= nDegCircle)
      x -= nDegCircle;
    else if (x < 0.0)
      x += nDegCircle;
    int X, Y;
    if (!FProject(v, x, 90.0 - rgAtlas[i].rLatitude, &X, &Y)) continue;
    if (gs.fAspectGlyphs) DrawColor(KiCity(static_cast<int>(i)));
    DrawPoint(X, Y);
  }
}

// Lines made of these points are dotted rather than joined, so hidden points and the seam need no
// special care.
void DrawEclipticPoint(const MapView& v, double lon, double lat) {
  double ra, dec, x, y;
  EclipticToEquatorial(lon, lat, &ra, &dec);
  SkyToMap(v, ra, dec, &x, &y);
  int X, Y;
  if (FProject(v, x, y, &X, &Y)) DrawPoint(X, Y);
}

void DrawSignLines(const MapView& v) {
  if (!gs.fHouseBoundaries) return;
  if (!gs.fColorSignLines) DrawColor(kMainB[kSignLine]);
  // The two half circles run from 180 to 360 and from 0 to 180, and together cover the ecliptic.
  for (const double half : {270.0, 90.0}) {
    for (int i = -90; i <= 90; i++) {
      const double lon = Mod(half + i);
      if (gs.fColorSignLines) DrawColor(KSignB(SignOfLon(lon)));
      DrawEclipticPoint(v, lon, 0.0);
    }
  }
  // Twelve half circles from pole to pole of the ecliptic, one at the start of each sign and in
  // that sign's colour.
  for (int k = 0; k < cSign; k++) {
    if (gs.fColorSignLines) DrawColor(KSignB(k + 1));
    for (int i = -90; i <= 90; i++) DrawEclipticPoint(v, 30.0 * k, i);
  }
}

// y is a map co-ordinate, so the equator is 90 and not 0. A full circle of points is drawn, and
// the rotation can therefore be left out on a flat map.
void DrawParallel(const MapView& v, double y) {
  for (int x = 0; x < nDegCircle; x++) {
    int X, Y;
    if (FProject(v, x, y, &X, &Y)) DrawPoint(X, Y);
  }
}

bool FStarPoint(const MapView& v, const ExtraStar& star, int* X, int* Y) {
  double ra, dec, x, y;
  EclipticToEquatorial(star.rLongitude, star.rLatitude, &ra, &dec);
  SkyToMap(v, ra, dec, &x, &y);
  return FProject(v, x, y, X, Y);
}

void DrawStarLines(const MapView& v) {
  DrawColor(gi.kLight);
  ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
    int X1, Y1, X2, Y2;
    // A link with one hidden end is dropped whole rather than cut at the edge of the globe.
    if (!FStarPoint(v, a, &X1, &Y1) || !FStarPoint(v, b, &X2, &Y2)) return;
    // The rectangular map can carry a link around its side. On the oval one a link wider than half
    // the map is taken to cross the seam and is left out.
    if (v.fGlobe)
      DrawDash(X1, Y1, X2, Y2, 0);
    else if (!gs.fOvalProjection)
      DrawWrap(X1, Y1, X2, Y2, 0, v.W - 1);
    else if (std::abs(X2 - X1) <= 180 * v.u)
      DrawDash(X1, Y1, X2, Y2, 0);
  });
}

void DrawStarsAndAsteroids(const MapView& v) {
  const auto draw = [&](const ExtraStar& es) {
    int X, Y;
    if (FStarPoint(v, es, &X, &Y)) DrawStar(X, Y, &es);
  };
  if (gs.fDrawAllStars) {
    DrawColor(gi.kDim);
    ForEachCatalogueStar(draw);
    DrawStarLines(v);
  }
  if (gs.nAsteroidLow > 0) {
    // Set again because the star links leave another colour behind.
    DrawColor(gi.kDim);
    ForEachAsteroid(0, draw);
  }
}

// One point of an object's angle curve k (0..180) as a right ascension and declination.
void AngleCurvePoint(int kind, double ra, double dec, int k, double* a, double* d) {
  // On the meridian the right ascension is fixed and k runs through the declinations from -90 to
  // 90; the nadir line is the same half circle on the opposite side.
  if (kind == kindZenith || kind == kindNadir) {
    *a = Mod(ra + (kind == kindNadir ? 180.0 : 0.0));
    *d = k - 90.0;
    return;
  }
  // The rising and setting curves start half a turn apart and run 180 degrees each, so together
  // they close the circle on which the body is at the horizon.
  const SkyPoint p = HorizonPointOf(ra, dec, (kind == kindSet ? 270.0 : 90.0) + k);
  *a = p.a;
  *d = p.b;
}

void DrawEquCurvePoint(const MapView& v, CurvePen* pen, double a, double d, int* X, int* Y) {
  double x, y;
  SkyToMap(v, a, d, &x, &y);
  const bool fVisible = FProject(v, x, y, X, Y);
  CurveTo(v, pen, fVisible, *X, *Y);
}

void DrawAngleLines(const MapView& v, double ra, double dec) {
  struct Curve {
    int kind, obj;
  };
  constexpr std::array<Curve, cPass> rgCurve = {
      {{kindSet, objDescendant}, {kindNadir, objNadir}, {kindRise, objAscendant}, {kindZenith, objMidheaven}}};
  for (const Curve& c : rgCurve) {
    if (ignorez[c.kind]) continue;
    DrawColor(kObjB[c.obj]);
    // A fresh pen for every curve, or the end of one would be joined to the start of the next.
    CurvePen pen;
    for (int k = 0; k < cCurvePoints; k++) {
      double a, d;
      int X, Y;
      AngleCurvePoint(c.kind, ra, dec, k, &a, &d);
      DrawEquCurvePoint(v, &pen, a, d, &X, &Y);
    }
  }
}

// Tells whether a cusp is exactly one of the four angles, whose lines DrawAngleLines handles. The
// comparison is exact on purpose of the skip: a cusp that differs even slightly from the angle, as
// in systems that do not start at the ascendant, gets its own house line.
bool FAngleHouse(int c) {
  const double cusp = cp0.rgCusp[c];
  switch (c) {
    case 1: return cusp == is.rAscendant;
    case 7: return cusp == Mod(is.rAscendant + 180.0);
    case 4: return cusp == Mod(is.rMidheaven + 180.0);
    case 10: return cusp == is.rMidheaven;
    default: return false;
  }
}

// The map point of a place on the Earth (degrees, longitude west).
bool FPlaceOnMap(const MapView& v, double lonWest, double lat, int* X, int* Y) {
  // A place at 75 west gets x = 105, and one at 75 east gets 255.
  double x = 180.0 - lonWest;
  if (!v.fGlobe) x += v.rotation;
  return FProject(v, Mod(x), 90.0 - lat, X, Y);
}

// The cusps of the chart's house system at every place of a grid, for the chart's moment: the places are held
// to the chart's sidereal time, obliquity and zodiac offset, so that the chart place gets the chart's own cusps.
struct HouseGrid {
  HouseFrame frame;
  std::vector<std::array<double, cSign + 1>> rgCusp;  // [latitude index * cHouseLonSample + longitude index]
  static double Lat(int i) { return i - nHouseLatMax; }
  static double Lon(int k) { return k * nHouseLonStep; }
  const std::array<double, cSign + 1>& At(int i, int k) const { return rgCusp[i * cHouseLonSample + k]; }
  // Works out all the cusps of one place to return a single one, so it is kept for refining
  // between samples; At reads the stored grid.
  double CuspAt(double lonWest, double lat, int c) const {
    std::array<double, cSign + 1> rg{};
    SwissCuspsAt(frame, lonWest, lat, us.nHouseSysIndex, rg.data());
    return rg[c];
  }
};

// Lets DrawMap skip the grid, which takes 179 * 72 = 12888 cusp calculations, when every cusp is
// ignored.
bool FAnyHouseLine() {
  for (int c = 1; c <= cSign; c++)
    if (!ignore[objFirstCusp + c - 1]) return true;
  return false;
}

void FillHouseGrid(HouseGrid* g) {
  g->frame = SwissHouseFrame(is.rCenturies);
  // The chart's sidereal angle is carried to Greenwich by adding the west longitude: 30 degrees at
  // 75 west becomes 105. This and the shift must be set after the frame is fetched and before the
  // grid is filled.
  g->frame.armcGreenwich = Mod(is.rRAMC + ciMain.rLongitude);
  g->frame.shift = is.rZodiacShiftUsed;
  g->rgCusp.resize(static_cast<size_t>(cHouseLat) * cHouseLonSample);
  for (int i = 0; i < cHouseLat; i++)
    for (int k = 0; k < cHouseLonSample; k++)
      SwissCuspsAt(g->frame, HouseGrid::Lon(k), HouseGrid::Lat(i), us.nHouseSysIndex,
                   g->rgCusp[static_cast<size_t>(i) * cHouseLonSample + k].data());
}

// The longitude (west) at latitude index i where cusp c reaches the zodiac longitude lon, nearest to lonNear
// when there are several; false where it never does.
bool FCuspPlace(const HouseGrid& g, int i, int c, double lon, double lonNear, double* lonWest) {
  bool fFound = false;
  for (int k = 0; k < cHouseLonSample; k++) {
    // The last interval joins sample 71 to sample 0, but b stays 360 there, so a remains below b
    // for the interpolation.
    const int k2 = (k + 1) % cHouseLonSample;
    double a = HouseGrid::Lon(k), b = a + nHouseLonStep;
    double fa = MinDifference(lon, g.At(i, k)[c]), fb = MinDifference(lon, g.At(i, k2)[c]);
    // Differences of 170 and -170 change sign without passing zero. A difference of exactly zero
    // counts with the negative side, so a crossing that falls on a sample is found in one of its
    // two intervals and not in both.
    if (std::fabs(fa - fb) >= 90.0 || (fa > 0.0) == (fb > 0.0)) continue;  // No crossing, or the wrap at 180.
    double x = a;
    for (int n = 0; n < cHouseRefine; n++) {
      // A straight line between the two ends gives the next guess: from 2 at 100 and -3 at 105 it
      // is 102.
      x = fa == fb ? a : a + (b - a) * fa / (fa - fb);
      const double fx = MinDifference(lon, g.CuspAt(x, HouseGrid::Lat(i), c));
      if (std::fabs(fx) < rHouseLonTolerance) break;
      // The end on the same side as the new value is replaced, so the crossing stays between a and
      // b.
      if ((fx > 0.0) == (fa > 0.0)) {
        a = x;
        fa = fx;
      } else {
        b = x;
        fb = fx;
      }
    }
    x = Mod(x);
    // The longitude passed out is read here only after a first crossing has set it.
    if (!fFound || MinDistance(x, lonNear) < MinDistance(*lonWest, lonNear)) *lonWest = x;
    fFound = true;
  }
  return fFound;
}

// Each house line of the object: through every place where its zodiac longitude is the cusp's, with the cusp's
// glyph where the line crosses the equator.
void DrawHouseLines(const MapView& v, const HouseGrid& g, double lon) {
  for (int c = 1; c <= cSign; c++) {
    const int obj = objFirstCusp + c - 1;
    if (ignore[obj] || FAngleHouse(c)) continue;
    DrawColor(kObjB[obj]);
    CurvePen pen;
    // Starting from the chart's own longitude and then following the last place found keeps the
    // line on one branch where a cusp reaches the longitude more than once.
    double lonPrev = ciMain.rLongitude;
    for (int i = cHouseLat - 1; i >= 0; i--) {
      double lonWest = 0.0;
      int X = 0, Y = 0;
      const bool fPlace = FCuspPlace(g, i, c, lon, lonPrev, &lonWest);
      // Without a place X and Y stay 0, and CurveTo then lifts the pen without using them.
      const bool fVisible = fPlace && FPlaceOnMap(v, lonWest, HouseGrid::Lat(i), &X, &Y);
      CurveTo(v, &pen, fVisible, X, Y);
      // Kept through latitudes with no solution, so the line resumes near where it stopped.
      if (fPlace) lonPrev = lonWest;
      // Index 89 is latitude 0, so the glyph is set at the equator, and is missing if the line has
      // no visible point there.
      if (i == nHouseLatMax && fVisible) {
        DrawSpot(X, Y);
        DrawObject(obj, X, Y + nHouseGlyphDrop * v.u);
      }
    }
  }
}

void DrawChartPlace(const MapView& v) {
  if (!us.fAstroCrossings) return;
  DrawColor(kMainB[kPlace]);
  int X, Y;
  if (FPlaceOnMap(v, ciMain.rLongitude, ciMain.rLatitude, &X, &Y)) DrawSpot(X, Y);
}

MapView MakeView(int fSky, int fGlobe, double rotation) {
  MapView v;
  v.fSky = fSky;
  v.fGlobe = fGlobe;
  v.rotation = rotation;
  v.u = gi.nGlyphUnit;
  v.W = gs.nPixelsX;
  v.H = gs.nPixelsY;
  v.circle.xCenter = v.W / 2;
  v.circle.yCenter = v.H / 2;
  // The sphere leaves a margin of seven glyph units around the disc; the other views use nearly
  // the full size.
  const int inset = gi.nGraphMode == gmodeSphere ? 7 * v.u : 1;
  v.circle.xRadius = v.W / 2 - inset;
  v.circle.yRadius = v.H / 2 - inset;
  v.fFlatWorld = !fGlobe && gi.nGraphMode == gmodeWorldMap && !gs.fOvalProjection;
  // With 180 as reference the sky's x becomes 360 - right ascension, the same grid as the
  // constellation outlines.
  v.lonRef = gs.fConstellationMap ? 180.0 : ciMain.rLongitude;
  // SkyToMap and FMapCalc subtract this value, so taking the rotation off here moves flat points
  // forward by it.
  if (!fGlobe) v.lonRef -= rotation;
  if (v.lonRef < 0.0) v.lonRef += nDegCircle;
  return v;
}

}  // namespace

void DrawMap(int fSky, int fGlobe, double rotation) {
  const MapView v = MakeView(fSky, fGlobe, rotation);
  const bool fPicture = !fSky && FBmpDrawMap();
  DrawGridDots(v);
  if (!fPicture || !gi.fToFile) {  // The window keeps the outlines over the picture.
    if (fSky)
      DrawConstellations(v);
    else
      DrawCoastlines(v);
  }
  DrawBorder(v);
  // These views end with the outlines and border; none of the layers below are added to them.
  if (gs.fModifiedForm || gi.nGraphMode == gmodeAstroGraph || gi.nGraphMode == gmodeSphere) return;

  EquPositions e;
  ComputeEquPositions(&e);
  std::array<ObjDraw, cWork> rgDraw{};
  FillObjectPoints(v, e, rgDraw.data());
  DrawPolyhedronGrid(v);
  DrawCities(v);
  DrawSignLines(v);
  if (gs.fDrawEquator) {
    DrawColor(kRainbowB[kEquator]);
    // Map y of the equator.
    DrawParallel(v, 90.0);
  }
  if (!fSky && us.fAstroCrossings) {
    DrawColor(kMainB[kPlace]);
    DrawParallel(v, 90.0 - ciMain.rLatitude);
  }
  DrawStarsAndAsteroids(v);
  if (!fSky) {
    // The grid depends on the place and moment but not on the object, so it is filled once and
    // shared by all of them. It stays empty when no house line is wanted, which the loop tests.
    HouseGrid g;
    if (FAnyHouseLine()) FillHouseGrid(&g);
    // Going down through the numbers puts the lines of lower-numbered objects on top. The upper
    // limit keeps the index inside the position arrays.
    for (int o = std::min(is.nObjectMax, cObj - 1); o >= 0; o--) {
      if (!e.fShown[o]) continue;
      DrawAngleLines(v, e.ra[o], e.dec[o]);
      if (!g.rgCusp.empty()) DrawHouseLines(v, g, cp0.rgObjLon[o]);
    }
    DrawChartPlace(v);
  }
  // Drawn last so that the symbols are not crossed by the lines above.
  DrawObjects(rgDraw.data(), cWork, 0);
}
