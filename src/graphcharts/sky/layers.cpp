/*
 * Projects and draws the layers shared by the rectangular chart and the dome. SkyLayoutOf has to
 * run first, since its margin, size and horizon ellipse feed the placing and the disc sizes.
 * Points go through PlaceSky, which turns a frame position into view co-ordinates and picks the
 * projection by the layout's kind; points that come back far off the canvas are skipped.
 * SkyObjects fills the array that SkyDiscs reads, so it must come before it, while the other
 * layers read only the chart, the settings and the layout.
 */
#include "graphcharts/sky/layers.h"

#include <algorithm>
#include <cmath>

#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/sky/dome.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/horizon.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rSqrt2 = 1.4142135623730951;
constexpr double rNoLength = 1.7453e-09;  // Two angles closer than this are one line.
constexpr int nMarginMin = 12;
constexpr int nMarginGlyphs = 6, nMarginText = 5;
constexpr int kDisc = 5, kEquator = 7, kZodiac = 7, kHouse = 5;  // kMainB and kRainbowB entries.
constexpr int nSignGlyphLat = 80, nHouseLabelLat = 75;
constexpr double rSignSpan = 30.0;
constexpr int nFlagsLabel = dtScale2;
constexpr int nDomeJumpShift = 4;  // Dome segments longer than a sixteenth of w + h jump across a corner.

// The house, equator and zodiac circles are rows of separate dots one degree apart, so a circle
// that leaves one side and returns at the other needs no wrap handling.
void PointAt(const SkyLayout& v, int frame, double a, double b) {
  int x, y;
  PlaceSky(v, frame, a, b, &x, &y);
  if (!FPixelFar(x, y)) DrawPoint(x, y);
}

// The ecliptic's colour: one for the whole zodiac, or with -YXk the colour of the sign.
void ZodiacColor(int sign) {
  DrawColor(gs.fColorSignLines ? KSignB(sign) : kMainB[kZodiac]);
}

void HouseColor(int house) {
  DrawColor(gs.fColorHouseLines ? kObjB[objAscendant - 1 + house] : kMainB[kHouse]);
}

// Each circle runs from -89 to 89 in the frame of the house mode; the poles are left out because
// all twelve circles meet there.
void HouseCircles(const SkyLayout& v) {
  const int frame = HouseCircleFrame();
  for (int c = 1; c <= cSign; c++) {
    HouseColor(c);
    const double a = cp0.rgCusp3D[c];
    // A circle that is the horizon or the meridian of the grid is left to the grid; its number stays.
    if (FSkyAligned() || !FHouseOnAngleLine(c))
      for (int i = -89; i <= 89; i++) PointAt(v, frame, a, i);
    int x, y;
    // The number stands halfway to the next cusp; c % cSign + 1 takes house 12 on to cusp 1.
    PlaceSky(v, frame, Midpoint(a, cp0.rgCusp3D[c % cSign + 1]), 0.0, &x, &y);
    if (!FPixelFar(x, y)) DrawHouse(c, x, y);
  }
}

// Draws the cusps as lines of constant ecliptic longitude. With coloured houses the line takes the
// colour of the sign the cusp falls in, but the number takes the house's own, hence the second
// colour call.
void HouseCuspLines(const SkyLayout& v) {
  for (int c = 1; c <= cSign; c++) {
    const double cusp = cp0.rgCusp[c];
    if (gs.fColorHouseLines)
      DrawColor(KSignB(SignOfLon(cusp)));
    else
      DrawColor(kMainB[kHouse]);
    for (int i = -90; i <= 90; i++) PointAt(v, frameEcl, cusp, i);
    HouseColor(c);
    const double mid = Midpoint(cusp, cp0.rgCusp[c % cSign + 1]);
    for (int lat : {-nHouseLabelLat, nHouseLabelLat}) {
      int x, y;
      PlaceSky(v, frameEcl, mid, lat, &x, &y);
      if (!FPixelFar(x, y)) DrawHouse(c, x, y);
    }
  }
}

// A segment between two placed points: wrapped at the sides of the rectangle. On the dome a constellation
// segment that jumps across a stretched corner is dropped; a star line joins its two stars however far apart.
void SkySegment(const SkyLayout& v, int x1, int y1, int x2, int y2, bool fDropJumps) {
  if (FPixelFar(x1, y1) || FPixelFar(x2, y2)) return;
  if (v.nKind == skyDome) {
    // The jump is measured as |dx| + |dy|: with w + h = 1600 the limit is 1600 >> 4 = 100 units.
    if (!fDropJumps || std::abs(x2 - x1) + std::abs(y2 - y1) < (v.w + v.h) >> nDomeJumpShift)
      DrawDash(x1, y1, x2, y2, 0);
  } else {
    DrawWrap(x1, y1, x2, y2, v.m, gs.nPixelsX - 1 - v.m);
  }
}

}  // namespace

bool FHouseOnAngleLine(int c) {
  const auto same = [](double a, double b) { return std::fabs(a - b) < rNoLength; };
  const double cusp = cp0.rgCusp[c];
  // The meridian test holds in all house modes. With the Midheaven at 200 degrees, cusp 4 is
  // compared with Mod(380) = 20 and cusp 10 with 200.
  if ((c == 4 && same(cusp, Mod(is.rMidheaven + 180.0))) || (c == 10 && same(cusp, is.rMidheaven))) return true;
  if (us.nHouse3DMode == 1)
    return (c == 7 && same(cusp, Mod(is.rAscendant + 180.0))) || (c == 1 && same(cusp, is.rAscendant));
  if (us.nHouse3DMode == 2) {
    const int cOpposite = ciMain.rLatitude >= 0.0 ? 1 : 7;  // The house against the point opposite the Vertex.
    const int cOther = cOpposite == 1 ? 7 : 1;
    return (c == cOpposite && same(cusp, Mod(is.rVertex + 180.0))) || (c == cOther && same(cusp, is.rVertex));
  }
  return false;
}

// A canvas 801 units wide with a margin of 12 gives w = 801 - 1 - 24 = 776 and a horizon radius of
// 388 / 1.414, cut to 274. The lower bound of 1 keeps the area positive on a canvas smaller than
// its margins.
SkyLayout SkyLayoutOf(int nKind) {
  SkyLayout v;
  v.nKind = nKind;
  const int g = nMarginGlyphs * gi.nGlyphUnit;
  v.m = std::max({nMarginMin, g, nMarginText * gi.nTextStep});
  v.w = std::max(1, gs.nPixelsX - 1 - 2 * v.m);
  v.h = std::max(1, gs.nPixelsY - 1 - 2 * v.m);
  v.circ.xCenter = (gs.nPixelsX - 1) / 2;
  v.circ.yCenter = (gs.nPixelsY - 1) / 2;
  v.circ.xRadius = static_cast<int>(v.w * 0.5 / rSqrt2);
  v.circ.yRadius = static_cast<int>(v.h * 0.5 / rSqrt2);
  return v;
}

// The dome takes the view azimuth as it is. The rectangle, when not aligned, needs it counted from
// north through east: north (90) becomes 0 at the left edge, east (0) becomes 90 and south (270)
// becomes 180, the middle.
void PlaceSky(const SkyLayout& v, int frame, double a, double b, int* x, int* y) {
  const SkyPoint p = SkyToView(frame, a, b);
  if (v.nKind == skyDome)
    PlotHorizonSky(p.a, p.b, &v.circ, x, y);
  else
    PlotHorizon(FSkyAligned() ? p.a : Mod(90.0 - p.a), p.b, v.m, v.m, v.w, v.h, x, y);
}

double RApparentRadius(int obj) {
  const double diam = RObjDiam(obj);
  const PT3R& s = space[obj];
  const double dist = std::sqrt(s.x * s.x + s.y * s.y + s.z * s.z) * rKmPerAU;
  // Written as negated comparisons so that a NaN diameter or distance also ends as 0.
  if (!(diam > 0.0) || !(dist > 0.0)) return 0.0;
  return std::atan(diam / 2.0 / dist) * rRadDeg;
}

// Entries of objects that fail FProper are not written, yet SkyDiscs tests fDraw for them too, so
// the caller must pass an initialised array.
void SkyObjects(const SkyLayout& v, ObjDraw* rgDraw) {
  for (int obj = 0; obj <= ObjLast(); obj++) {
    if (!FProper(obj)) continue;
    ObjDraw& d = rgDraw[obj];
    d.nObject = obj;
    PlaceSky(v, frameEcl, cp0.rgObjLon[obj], cp0.rgObjLat[obj], &d.xPoint, &d.yPoint);
    d.kiColor = -1;
    d.fDraw = !FPixelFar(d.xPoint, d.yPoint);
  }
}

void SkyDiscs(const SkyLayout& v, const ObjDraw* rgDraw) {
  if (gs.fModifiedForm) return;
  DrawColor(kMainB[kDisc]);
  for (int obj = 0; obj <= ObjLast(); obj++) {
    if (!rgDraw[obj].fDraw || obj == us.objCentral) continue;
    const double r = RApparentRadius(obj);
    int rx, ry;
    if (v.nKind == skyDome) {
      // The radius in radians times the horizon radius: 1 degree on a radius of 274 gives 4.8
      // units. The rectangle below scales by degrees instead, 360 across and 180 down.
      rx = NPixel(2.0 * r * rPi / 360.0 * v.circ.xRadius);
      ry = NPixel(2.0 * r * rPi / 360.0 * v.circ.yRadius);
    } else {
      rx = NPixel(r * v.w / 360.0);
      ry = NPixel(r * v.h / 180.0);
    }
    // A disc of at most one unit both ways would add nothing to the object's dot.
    if (rx <= 1 && ry <= 1) continue;
    const ObjDraw& d = rgDraw[obj];
    DrawEllipse2(d.xPoint - rx, d.yPoint - ry, d.xPoint + rx, d.yPoint + ry);
  }
}

void SkyEquator(const SkyLayout& v) {
  if (!gs.fDrawEquator) return;
  DrawColor(kRainbowB[kEquator]);
  for (int i = 0; i <= 360; i++) PointAt(v, frameEqu, i, 0.0);
}

void SkyConstellations(const SkyLayout& v) {
  if (!gs.fConstellationMap) return;
  // Map points are x = 360 - right ascension and y = 90 - declination.
  const auto place = [&](int x, int y, int* px, int* py) { PlaceSky(v, frameEqu, Mod(360.0 - x), 90.0 - y, px, py); };
  ForEachConstelItem([&](int x1, int y1, int x2, int y2, int label) {
    int X1, Y1, X2, Y2;
    place(x1, y1, &X1, &Y1);
    // A positive label marks a name at the first point; the second point is then unused. Otherwise
    // the item is a boundary segment.
    if (label > 0) {
      if (label <= cCnstl && !FPixelFar(X1, Y1)) {
        DrawColor(gi.kDim);
        DrawSz(szCnstlAbbrev[label], X1, Y1, nFlagsLabel);
      }
      return;
    }
    place(x2, y2, &X2, &Y2);
    DrawColor(kRainbowB[kEquator]);
    SkySegment(v, X1, Y1, X2, Y2, true);
  });
}

void SkyZodiac(const SkyLayout& v) {
  // The setting turns this layer on here, while the sphere chart draws its zodiac when the same
  // setting is off.
  if (!us.fVedicWheel) return;
  for (int i = 0; i < 360; i++) {
    ZodiacColor(i / static_cast<int>(rSignSpan) + 1);
    PointAt(v, frameEcl, i, 0.0);
  }
  for (int s = 1; s <= cSign; s++) {
    ZodiacColor(s);
    for (int i = -90; i <= 90; i++) PointAt(v, frameEcl, rSignSpan * (s - 1), i);
  }
  const int nGlyphUnit = gi.nGlyphUnit;
  // The glyph size is shared state, so it is put back after the loop; a return added in between
  // would leave later glyphs small.
  gi.nGlyphUnit = gi.nTextHalfStep;
  for (int s = 1; s <= cSign; s++) {
    ZodiacColor(s);
    for (int lat : {-nSignGlyphLat, nSignGlyphLat}) {
      int x, y;
      PlaceSky(v, frameEcl, rSignSpan * (s - 1) + rSignSpan / 2.0, lat, &x, &y);
      // In a mirrored view the signs are numbered backwards: s = 1 draws sign 12.
      if (!FPixelFar(x, y)) DrawSign(FSkyMirrored() ? cSign + 1 - s : s, x, y);
    }
  }
  gi.nGlyphUnit = nGlyphUnit;
}

void SkyHouses(const SkyLayout& v) {
  if (!gs.fHouseBoundaries) return;
  // The flag picks both the cusp table and the frame: set, lines through rgCusp on the ecliptic;
  // clear, circles through rgCusp3D.
  if (us.fHouses3D)
    HouseCuspLines(v);
  else
    HouseCircles(v);
}

void SkyStarsAndAsteroids(const SkyLayout& v) {
  const auto draw = [&](const ExtraStar& es) {
    int x, y;
    PlaceSky(v, frameEcl, es.rLongitude, es.rLatitude, &x, &y);
    if (!FPixelFar(x, y)) DrawStar(x, y, &es);
  };
  if (gs.fDrawAllStars) {
    DrawColor(gi.kDim);
    ForEachCatalogueStar(draw);
    DrawColor(gi.kLight);
    ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
      int x1, y1, x2, y2;
      PlaceSky(v, frameEcl, a.rLongitude, a.rLatitude, &x1, &y1);
      PlaceSky(v, frameEcl, b.rLongitude, b.rLatitude, &x2, &y2);
      // Passing false keeps long links on the dome, where constellation segments of that length
      // are dropped.
      SkySegment(v, x1, y1, x2, y2, false);
    });
  }
  if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    ForEachAsteroid(0, draw);
  }
}
