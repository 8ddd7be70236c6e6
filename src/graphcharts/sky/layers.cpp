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
#include "graphcharts/sky/dome.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/horizon.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rKmPerAU = 149597870.7;
constexpr double rSqrt2 = 1.4142135623730951;
constexpr double rNoLength = 1.7453e-09;  // Two angles closer than this are one line.
constexpr int nMarginMin = 12;
constexpr int nMarginGlyphs = 6, nMarginText = 5;
constexpr int kDisc = 5, kEquator = 7, kZodiac = 7, kHouse = 5;  // kMainB and kRainbowB entries.
constexpr int nSignGlyphLat = 80, nHouseLabelLat = 75;
constexpr double rSignSpan = 30.0;

int ObjLast() {
  return std::clamp(is.nObjectMax, -1, cObj - 1);
}

void PointAt(const SkyLayout& v, int frame, double a, double b) {
  int x, y;
  PlaceSky(v, frame, a, b, &x, &y);
  if (!FPixelFar(x, y)) DrawPoint(x, y);
}

// The ecliptic's colour: one for the whole zodiac, or with -YXk the colour of the sign.
void ZodiacColor(int sign) {
  DrawColor(gs.fColorSignLines ? kObjB[objAscendant - 1 + sign] : kMainB[kZodiac]);
}

void HouseColor(int house) {
  DrawColor(gs.fColorHouseLines ? kObjB[objAscendant - 1 + house] : kMainB[kHouse]);
}

// True when house c's circle is one of the horizon and meridian lines that the grid draws anyway.
bool FHouseOnGridLine(int c) {
  const auto same = [](double a, double b) { return std::fabs(a - b) < rNoLength; };
  const double cusp = cp0.rgCusp[c];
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

// The frame in which the house circles of the three-dimensional placement are great circles.
int HouseFrame() {
  switch (us.nHouse3DMode) {
    case 1: return framePri;
    case 2: return frameLoc;
    default: return frameEar;
  }
}

void HouseCircles(const SkyLayout& v) {
  const int frame = HouseFrame();
  for (int c = 1; c <= cSign; c++) {
    if (!FSkyAligned() && FHouseOnGridLine(c)) continue;
    HouseColor(c);
    const double a = cp0.rgCusp3D[c];
    for (int i = -89; i <= 89; i++) PointAt(v, frame, a, i);
    int x, y;
    PlaceSky(v, frame, Midpoint(a, cp0.rgCusp3D[c % cSign + 1]), 0.0, &x, &y);
    if (!FPixelFar(x, y)) DrawHouse(c, x, y);
  }
}

void HouseCuspLines(const SkyLayout& v) {
  for (int c = 1; c <= cSign; c++) {
    const double cusp = cp0.rgCusp[c];
    if (gs.fColorHouseLines)
      DrawColor(kObjB[objAscendant + std::clamp(static_cast<int>(cusp / rSignSpan), 0, cSign - 1)]);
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

template <typename Next>
void EachExtra(Next next, bool fStars) {
  ExtraStar es;
  if (fStars) {
    SwissComputeStar(is.rCenturies, nullptr);
    while (SwissComputeStar(is.rCenturies, &es)) next(es);
  } else {
    SwissComputeAsteroid(is.rCenturies, nullptr, 0);
    while (SwissComputeAsteroid(is.rCenturies, &es, 0)) next(es);
  }
}

}  // namespace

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
  if (!(diam > 0.0) || !(dist > 0.0)) return 0.0;
  return std::atan(diam / 2.0 / dist) * rRadDeg;
}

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
      rx = NPixel(2.0 * r * rPi / 360.0 * v.circ.xRadius);
      ry = NPixel(2.0 * r * rPi / 360.0 * v.circ.yRadius);
    } else {
      rx = NPixel(r * v.w / 360.0);
      ry = NPixel(r * v.h / 180.0);
    }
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

void SkyZodiac(const SkyLayout& v) {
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
  gi.nGlyphUnit = gi.nTextHalfStep;
  for (int s = 1; s <= cSign; s++) {
    ZodiacColor(s);
    for (int lat : {-nSignGlyphLat, nSignGlyphLat}) {
      int x, y;
      PlaceSky(v, frameEcl, rSignSpan * (s - 1) + rSignSpan / 2.0, lat, &x, &y);
      if (!FPixelFar(x, y)) DrawSign(FSkyMirrored() ? cSign + 1 - s : s, x, y);
    }
  }
  gi.nGlyphUnit = nGlyphUnit;
}

void SkyHouses(const SkyLayout& v) {
  if (!gs.fHouseBoundaries) return;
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
    EachExtra(draw, true);
  }
  if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    EachExtra(draw, false);
  }
}
