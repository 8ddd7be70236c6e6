/*
 * Draws the orbit chart, bodies placed by their coordinates in space, as a flat page (XChartOrbit)
 * and as a wireframe (WireChartOrbit). Both turn positions into AU or light years, pass them
 * through OrbitPlot when the logarithmic scale is on, and then scale them to pixels or wire units.
 * Past positions live in a ring buffer in gi, which OrbitRecord fills and TrailEntry reads oldest
 * first. FEnsureTrailRing has to run before the ring is read, because it discards contents that no
 * longer fit the trail count. Aspect lines need FCreateGrid to succeed; if it fails, the rest of
 * the chart is not drawn.
 */
#include "graphcharts/orbit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "calc/aspects.h"
#include "calc/swiss/extra_lib.h"
#include "core/model/objects.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/rings.h"
#include "graphcharts/sky/frames.h"
#include "graphics/devices/wire.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rAUPerLightYear = 63241.07708427;
// Anything nearer the centre than this counts as lying on it, which keeps OrbitPlot from dividing
// by a zero distance.
constexpr double rNoLength = 1.7453e-9;
constexpr double rLogBase = 100.0;  // Distances up to R / 100 are stretched the most.
constexpr double rSaturnRingOuter = 0.000914317826583878, rSaturnRingInner = 0.0006149820152486971;  // AU.
constexpr int cTrailObj = cObjNoStar;         // A trail entry holds objects 0..83.
constexpr int cTrailDoubles = 3 * cTrailObj;  // x, y, z of each.
constexpr int kDisc = 5, kWireSigns = 2;      // kMainB entries.
constexpr int nSecondsPerDash = 7200;
constexpr double rSignSpan = 30.0;
constexpr int nSignGlyphInset = 8;    // Glyph units from the box edge.
constexpr int nSignGlyphSpread = 27;  // Percent of the half box the middle glyphs stand from the centre.
constexpr int nMarginGlyphs = 6, nMarginTextMin = 12, nMarginText = 5;
constexpr int nWireDotSize = 3, nWireLabelLift = 5;

// Magnification of a moon's offset from the body it orbits, on the logarithmic scale.
double RMoonMagnification(int planet) {
  switch (planet) {
    case objEarth: return 1000.0;
    case objMars: return 15000.0;
    case objJupiter: return 900.0;
    case objSaturn: return 700.0;
    case objUranus: return 4000.0;
    case objNeptune: return 400.0;
    default: return 25000.0;
  }
}

// The scale radius in AU, or in light years while stars are shown.
double ROrbitRadius() {
  // A radius set by the user wins. Otherwise it follows the glyph size in pixels: 1 gives 90, 2
  // gives 30, 3 gives 6, and larger glyphs give 1 or 0.006 depending on the text size.
  if (gs.rOrbitRadius > 0.0) return gs.rOrbitRadius;
  const int s = gi.nUnitsPerPixel > 0 ? gi.nGlyphUnit / gi.nUnitsPerPixel : gi.nGlyphUnit;
  if (s <= 1) return 90.0;
  if (s == 2) return 30.0;
  if (s == 3) return 6.0;
  return gi.nTextSize < 4 ? 1.0 : 0.006;
}

// The trail entry k counted from the oldest (0).
const double* TrailEntry(int k) {
  const int len = gs.nTrailLength;
  // gi.nTrailSlot is the next slot to write, so the oldest entry lies nTrailFilled slots behind
  // it. With 5 slots all filled and slot 2 next, k = 0 gives -3, wrapped to 2, and k = 4 gives 1,
  // the newest. The second "+ len" is needed because % keeps the sign of a negative operand.
  const int slot = ((k - gi.nTrailFilled + gi.nTrailSlot) % len + len) % len;
  return gi.prTrailRing.data() + static_cast<size_t>(slot) * cTrailDoubles;
}

// The ring grows with the positions recorded, up to the trail count, and is then written round; false when
// there is no trail. A changed trail count starts it afresh.
bool FEnsureTrailRing() {
  // Turning away counts below 1 also keeps TrailEntry from taking a remainder by zero.
  if (gs.nTrailLength < 1) return false;
  const size_t cMax = static_cast<size_t>(gs.nTrailLength) * cTrailDoubles;
  if (gi.prTrailRing.size() > cMax || gi.nTrailFilled > gs.nTrailLength) {
    gi.prTrailRing.clear();
    gi.nTrailSlot = gi.nTrailFilled = 0;
  }
  return true;
}

// Positions of one moment in the chart's unit (AU, or light years), as OrbitPlot wants them.
struct Positions {
  std::array<PT3R, cObj> rg{};
};

// count must not exceed cObj; entries from count on stay at zero.
Positions PositionsOf(const PT3R* rgSource, int count, double rUnit) {
  Positions p;
  for (int i = 0; i < count; i++) p.rg[i] = {rgSource[i].x / rUnit, rgSource[i].y / rUnit, rgSource[i].z / rUnit};
  return p;
}

Positions TrailPositions(int k, double rUnit) {
  const double* e = TrailEntry(k);
  // Objects from cTrailObj on are not in the ring and stay at the origin here, so callers must not
  // plot them from a trail entry.
  Positions p;
  for (int i = 0; i < cTrailObj; i++) p.rg[i] = {e[3 * i] / rUnit, e[3 * i + 1] / rUnit, e[3 * i + 2] / rUnit};
  return p;
}

// The flat chart's frame.
struct OrbitFrame {
  // m is the margin between the window edge and the box; cx and cy are the centre of the page.
  int W = 0, H = 0, cx = 0, cy = 0, m = 0;
  // sx and sy are pixels per chart unit. They differ when the window is not square, so the chart
  // stretches to fill the box.
  double R = 1.0, sx = 1.0, sy = 1.0, rUnit = 1.0;
  int xl() const { return m; }
  int yl() const { return m; }
  int xh() const { return W - m - 1; }
  int yh() const { return H - m - 1; }
};

OrbitFrame FlatFrame() {
  OrbitFrame f;
  f.W = gs.nPixelsX;
  f.H = gs.nPixelsY;
  f.cx = f.W / 2;
  f.cy = f.H / 2;
  // The margin is six glyph units, or more if the chart info text needs it; the text term is zero
  // while the info is off.
  f.m = std::max(nMarginGlyphs * gi.nGlyphUnit,
                 gs.fShowChartInfo * gi.nUnitsPerPixel * std::max(nMarginTextMin, nMarginText * gi.nTextSize));
  f.R = ROrbitRadius();
  // A point at distance R along an axis lands on the box edge. With cx 400, m 60 and R 30, one
  // unit is 340 / 30, about 11.3 pixels.
  f.sx = (f.cx - f.m) / f.R;
  f.sy = (f.cy - f.m) / f.R;
  f.rUnit = us.nStarMode > 0 || gs.fDrawAllStars ? rAUPerLightYear : 1.0;
  return f;
}

// 0 Aries points left and longitude grows counter-clockwise on the page.
void FlatPoint(const OrbitFrame& f, double x, double y, int* px, int* py) {
  *px = f.cx - NPixel(x * f.sx);
  *py = f.cy + NPixel(y * f.sy);
}

// The point of one object of a moment, on the logarithmic scale with -c3.
void PlacedPoint(const Positions& p, int obj, double R, double* x, double* y, double* z) {
  *x = p.rg[obj].x;
  *y = p.rg[obj].y;
  // The flat chart passes no z, and OrbitPlot then measures distances in the x-y plane alone.
  if (z != nullptr) *z = p.rg[obj].z;
  // The whole set of positions goes along because a moon is placed relative to the body it orbits
  // at that same moment.
  if (us.fHouses3D) OrbitPlot(x, y, z, R, obj, p.rg.data());
}

// Both edges are inclusive; widen lets a centre lie that many pixels outside the box and still
// count.
bool FInBox(const OrbitFrame& f, int x, int y, int widen) {
  return x >= f.xl() - widen && x <= f.xh() + widen && y >= f.yl() - widen && y <= f.yh() + widen;
}

void DrawDiscs(const OrbitFrame& f, const std::array<ObjDraw, cObj>& rgDraw) {
  if (gs.fModifiedForm) return;
  DrawColor(kMainB[kDisc]);
  for (int obj = 0; obj <= ObjLast(); obj++) {
    const ObjDraw& d = rgDraw[obj];
    if (!d.fDraw) continue;
    // Kilometres of diameter become a radius in chart units. At R 0.006 with 340 pixels from
    // centre to edge, a diameter of 1,392,000 km gives about 264 pixels. Discs keep this linear
    // size even when their centres are on the logarithmic scale.
    const double b = RObjDiam(obj) / 2.0 / rKmPerAU / f.rUnit;
    const int rx = NPixel(f.sx * b), ry = NPixel(f.sy * b);
    // Discs of a pixel or less are left to the glyphs. Skipping here also skips the rings below.
    if ((rx <= 1 && ry <= 1) || !FInBox(f, d.xPoint, d.yPoint, rx)) continue;
    DrawEllipse2(d.xPoint - rx, d.yPoint - ry, d.xPoint + rx, d.yPoint + ry);
    if (obj != objSaturn && obj != objSaturnCob) continue;
    for (double rRing : {rSaturnRingOuter, rSaturnRingInner}) {
      const int qx = NPixel(f.sx * rRing / f.rUnit), qy = NPixel(f.sy * rRing / f.rUnit);
      DrawArc(d.xPoint - qx, d.yPoint - qy, d.xPoint + qx, d.yPoint + qy, 0.0, 0.0, 360.0);
    }
  }
}

void SignLineColor(int i, int kPlain) {
  DrawColor(gs.fColorSignLines ? KSignB(i + 1) : kPlain);
}

void DrawSignLines(const OrbitFrame& f) {
  if (gs.fHouseBoundaries) return;
  const int nGlyphUnit = gi.nGlyphUnit;
  // The glyph unit is global state that DrawSign depends on, so it is swapped for the smaller text
  // step and put back at the end.
  gi.nGlyphUnit = gi.nTextHalfStep;
  const int g = gi.nGlyphUnit;
  const int hx = (f.cx - f.m) * nSignGlyphSpread / 100, hy = (f.cy - f.m) * nSignGlyphSpread / 100;
  const int xLeft = f.m + nSignGlyphInset * g, xRight = f.W - f.m - 1 - nSignGlyphInset * g;
  const int yTop = f.m + nSignGlyphInset * g, yBottom = f.H - f.m - 1 - nSignGlyphInset * g;
  // Glyph places of signs 1..12 around the box: the corners' neighbours sit on the edges.
  const std::array<int, cSign> rgx{xLeft,  xLeft,  f.cx - hx, f.cx + hx, xRight, xRight,
                                   xRight, xRight, f.cx + hx, f.cx - hx, xLeft,  xLeft};
  // The order runs counter-clockwise like the longitudes: sign 1 sits on the left edge just below
  // the middle, sign 2 in the lower left corner, sign 3 on the bottom edge left of the middle.
  const std::array<int, cSign> rgy{f.cy + hy, yBottom, yBottom, yBottom, yBottom, f.cy + hy,
                                   f.cy - hy, yTop,    yTop,    yTop,    yTop,    f.cy - hy};
  for (int i = 0; i < cSign; i++) {
    SignLineColor(i, gi.kDim);
    const double t = i * rSignSpan * rDegRad;
    // The end lies twice the half window away, so at each of the twelve angles it falls outside
    // the box and FDrawClip cuts the line at the edge. For i = 0 it is at x = -cx, straight left.
    const int x2 = f.cx - 2 * static_cast<int>(std::cos(t) * f.cx);
    const int y2 = f.cy + 2 * static_cast<int>(std::sin(t) * f.cy);
    FDrawClip(f.cx, f.cy, x2, y2, f.xl(), f.yl(), f.xh(), f.yh(), 1);
    DrawSign(i + 1, rgx[i], rgy[i]);
  }
  gi.nGlyphUnit = nGlyphUnit;
}

void DrawTrails(const OrbitFrame& f) {
  // Last point of each object, so that the next entry can be joined to it; the first entry has no
  // predecessor and draws no dash.
  std::array<int, cTrailObj> rgxPrev{}, rgyPrev{};
  for (int k = 0; k < gi.nTrailFilled; k++) {
    // Each entry is placed from its own moment's positions, so a moon's trail follows where its
    // planet was then, not where it is now.
    const Positions p = TrailPositions(k, f.rUnit);
    for (int obj = 0; obj < cTrailObj; obj++) {
      if (!FProper(obj)) continue;
      double x, y;
      PlacedPoint(p, obj, f.R, &x, &y, nullptr);
      int px, py;
      FlatPoint(f, x, y, &px, &py);
      DrawColor(kObjB[obj]);
      if (!gs.fAspectGlyphs)
        DrawPoint(px, py);
      else if (k > 0)
        DrawDash(rgxPrev[obj], rgyPrev[obj], px, py, 0);
      rgxPrev[obj] = px;
      rgyPrev[obj] = py;
    }
  }
}

// The body whose orbit circle surrounds obj: the Earth for the Moon and the nodes and Lilith, else the Sun.
int OrbitCentre(int obj) {
  // The Sun is its own centre by this rule, so callers must skip an object that equals its centre.
  return obj == objMoon || (obj >= objNorthNode && obj <= objLilith) ? objEarth : objSun;
}

void DrawOrbitCircles(const OrbitFrame& f, const std::array<ObjDraw, cObj>& rgDraw) {
  for (int obj = 0; obj < cTrailObj && obj <= ObjLast(); obj++) {
    const int c = OrbitCentre(obj);
    if (!rgDraw[obj].fDraw || obj == c || ignore[c] || ignore2[obj] || !rgDraw[c].fDraw) continue;
    // The radius is the distance between the two plotted points, in pixels, so the circle passes
    // through the object as drawn, whatever scale is in use.
    const double dx = rgDraw[obj].xPoint - rgDraw[c].xPoint, dy = rgDraw[obj].yPoint - rgDraw[c].yPoint;
    const int r = NPixel(std::sqrt(dx * dx + dy * dy));
    // Seen from the middle of the page, the farthest corner is nearer than cx + cy (500 against
    // 700 in an 800 by 600 window), so a larger circle would lie wholly out of sight.
    if (c == us.objCentral && r > f.cx + f.cy) continue;
    DrawColor(kObjB[obj]);
    const int x = rgDraw[c].xPoint, y = rgDraw[c].yPoint;
    DrawArc(x - r, y - r, x + r, y + r, 0.0, 0.0, 360.0);
  }
}

// Calls line(j, i, asp, orb) for every aspect of the grid between two shown objects, in the chart's order.
template <typename Line>
bool FEachAspect(Line line) {
  if (!FCreateGrid(0)) return false;
  // The loops stop short of the stars, even when stars are shown.
  const int last = std::min(ObjLast(), cObjNoStar - 1);
  // Each pair comes once, with j below i, the half of the grid read here. With last = 2 the order
  // is (1,2), (0,2), (0,1), so lines between the lowest objects are drawn on top.
  for (int i = last; i >= 1; i--)
    for (int j = i - 1; j >= 0; j--) {
      const int asp = grid->rgGridNam[j][i];
      if (asp != 0 && FProper(i) && FProper(j)) line(j, i, asp, grid->rgGridVal[j][i]);
    }
  return true;
}

bool FDrawAspects(const OrbitFrame& f, const std::array<ObjDraw, cObj>& rgDraw) {
  // Having no aspects to draw counts as success, since false makes the caller abandon the chart.
  if (gs.fDrawEquator || us.nAspectCount <= 0) return true;
  const int nGlyphUnit = gi.nGlyphUnit;
  gi.nGlyphUnit = gi.nTextHalfStep;
  const bool fOk = FEachAspect([&](int j, int i, int asp, int32_t orb) {
    const ObjDraw &a = rgDraw[j], &b = rgDraw[i];
    DrawColor(kAspB[asp]);
    // The dash step grows with the size of the orb, whatever its sign: 5000 gives 0, 9000 gives 1
    // and -15000 gives 2.
    FDrawClip(a.xPoint, a.yPoint, b.xPoint, b.yPoint, f.xl(), f.yl(), f.xh(), f.yh(), std::abs(orb / nSecondsPerDash));
    if (!gs.fAspectGlyphs) return;
    // This is the middle of the unclipped line, so a line running far out of the box can be
    // visible without its glyph.
    const int x = (a.xPoint + b.xPoint) >> 1, y = (a.yPoint + b.yPoint) >> 1;
    if (FInBox(f, x, y, 0)) DrawAspect(asp, x, y);
  });
  gi.nGlyphUnit = nGlyphUnit;
  return fOk;
}

void DrawStarsFlat(const OrbitFrame& f) {
  // Stricter than FInBox: the last column and row of the box are left out.
  const auto fInside = [&](int x, int y) { return x >= f.m && x < f.W - f.m - 1 && y >= f.m && y < f.H - f.m - 1; };
  if (gs.fDrawAllStars) {
    const auto point = [&](const ExtraStar& st, int* px, int* py) {
      double x = st.ptSpace.x / rAUPerLightYear, y = st.ptSpace.y / rAUPerLightYear;
      // Object -1 has no parent body, so only the logarithmic scaling applies and no positions are
      // needed.
      if (us.fHouses3D) OrbitPlot(&x, &y, nullptr, f.R, -1, nullptr);
      FlatPoint(f, x, y, px, py);
    };
    DrawColor(gi.kDim);
    ForEachCatalogueStar([&](const ExtraStar& es) {
      int px, py;
      point(es, &px, &py);
      if (fInside(px, py)) DrawStar(px, py, &es);
    });
    DrawColor(gi.kLight);
    ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
      int x1, y1, x2, y2;
      point(a, &x1, &y1);
      point(b, &x2, &y2);
      // Links are not clipped: one with an end outside the box is left out entirely.
      if (fInside(x1, y1) && fInside(x2, y2)) DrawLine(x1, y1, x2, y2);
    });
  } else if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    ForEachAsteroid(1, [&](const ExtraStar& es) {
      double x = es.ptSpace.x, y = es.ptSpace.y;
      if (us.fHouses3D) OrbitPlot(&x, &y, nullptr, f.R, -1, nullptr);
      int px, py;
      FlatPoint(f, x, y, &px, &py);
      if (fInside(px, py)) DrawStar(px, py, &es);
    });
  }
}

}  // namespace

// Rescales a point in place by its distance from the centre, keeping its direction. A moon is
// split in two: its planet's position gets the logarithmic scale, then the moon's offset from the
// planet is added, enlarged by a fixed factor. Without that the moon would sit practically on its
// planet. z may be null, and without positions a moon is treated like any other body.
void OrbitPlot(double* x, double* y, double* z, double R, int obj, const PT3R* positions) {
  const double x0 = *x, y0 = *y, z0 = z != nullptr ? *z : 0.0;
  const int p = obj >= 0 ? ObjOrbit(obj) : -1;
  const bool fMoon = p >= 0 && p != objSun && positions != nullptr;
  PT3R offset;
  if (fMoon) {
    // The offset has to be taken before x and y are overwritten with the planet's place.
    offset = {x0 - positions[p].x, y0 - positions[p].y, z0 - positions[p].z};
    *x = positions[p].x;
    *y = positions[p].y;
    if (z != nullptr) *z = positions[p].z;
  }
  const double zz = z != nullptr ? *z : 0.0;
  const double d = std::sqrt(*x * *x + *y * *y + zz * zz);
  // The negated tests also catch a NaN. A moon whose planet is at the centre ends here too, and
  // gets back its true place with no enlargement.
  if (!(d >= rNoLength) || !(R > 0.0)) {  // At the centre: the point keeps its own place.
    *x = x0;
    *y = y0;
    if (z != nullptr) *z = z0;
    return;
  }
  // The new distance is R * log(100 d / R + 1) / log(101), and k is that divided by d. At d = R, k
  // is 1, so the chart's edge stays put; at d = R / 100, k is about 15 and the point moves out to
  // 0.15 R.
  const double k = std::log(rLogBase * d / R + 1.0) / std::log(rLogBase + 1.0) / (d / R);
  *x *= k;
  *y *= k;
  if (z != nullptr) *z *= k;
  if (!fMoon) return;
  // The raw offset is enlarged, not its logarithm: 0.0025 AU from the Earth becomes 2.5.
  const double mag = RMoonMagnification(p);
  *x += offset.x * mag;
  *y += offset.y * mag;
  if (z != nullptr) *z += offset.z * mag;
}

void OrbitRecord() {
  if (gs.nTrailLength < 1 || !FEnsureTrailRing()) return;
  if (gi.nTrailFilled > 0) {
    // Redrawing the same moment must not use up trail entries, so a set equal to the newest one is
    // not stored again. Exact comparison works because the entries are plain copies of these
    // values.
    const double* e = TrailEntry(gi.nTrailFilled - 1);
    bool fSame = true;
    for (int i = 0; i < cTrailObj && fSame; i++)
      fSame = e[3 * i] == space[i].x && e[3 * i + 1] == space[i].y && e[3 * i + 2] == space[i].z;
    if (fSame) return;
  }
  const size_t iFirst = static_cast<size_t>(gi.nTrailSlot) * cTrailDoubles;
  // The buffer grows one entry at a time until the ring has gone round once. The pointer below
  // must be taken after this, as resize may move the data.
  if (gi.prTrailRing.size() < iFirst + cTrailDoubles) gi.prTrailRing.resize(iFirst + cTrailDoubles);
  double* e = gi.prTrailRing.data() + iFirst;
  for (int i = 0; i < cTrailObj; i++) {
    // Stored undivided, so an old entry stays usable when the chart switches between AU and light
    // years.
    e[3 * i] = space[i].x;
    e[3 * i + 1] = space[i].y;
    e[3 * i + 2] = space[i].z;
  }
  // The slot advances only after the entry is written, leaving it on the oldest entry once the
  // ring is full, as TrailEntry expects.
  gi.nTrailSlot = (gi.nTrailSlot + 1) % gs.nTrailLength;
  if (gi.nTrailFilled < gs.nTrailLength) gi.nTrailFilled++;
}

void XChartOrbit() {
  const OrbitFrame f = FlatFrame();
  // Zeroed entries mark objects that are not shown; the later steps test fDraw.
  std::array<ObjDraw, cObj> rgDraw{};
  const Positions now = PositionsOf(space.data(), cObj, f.rUnit);
  for (int obj = 0; obj <= ObjLast(); obj++) {
    if (!FProper(obj)) continue;
    double x, y;
    PlacedPoint(now, obj, f.R, &x, &y, nullptr);
    ObjDraw& d = rgDraw[obj];
    d.nObject = obj;
    FlatPoint(f, x, y, &d.xPoint, &d.yPoint);
    d.kiColor = -1;
    d.fDraw = 1;
  }
  // Later drawing covers earlier, so the discs go underneath and the object glyphs come last.
  DrawDiscs(f, rgDraw);
  DrawSignLines(f);
  DrawColor(gi.kLight);
  DrawBox(f.xl(), f.yl(), f.xh(), f.yh(), gi.nUnitsPerPixel, gi.nUnitsPerPixel);
  if (gs.nTrailLength > 0) {
    if (!FEnsureTrailRing()) return;
    // Recorded before drawing, so the flat trail runs up to the present position.
    OrbitRecord();
    DrawTrails(f);
  } else if (gs.nTrailLength < 0) {
    DrawOrbitCircles(f, rgDraw);
  }
  if (!FDrawAspects(f, rgDraw)) return;
  DrawStarsFlat(f);
  DrawObjects(rgDraw.data(), ObjLast() + 1, f.m);
}

namespace {

struct WirePoint {
  int x = 0, y = 0, z = 0;
};

WirePoint WirePointOf(double x, double y, double z, double k) {
  // x is negated to put 0 Aries on the left, as FlatPoint does; the origin here is the centre of
  // the chart.
  return {-NPixel(x * k), NPixel(y * k), NPixel(z * k)};
}

void WireSignLines(int M) {
  if (gs.fHouseBoundaries) return;
  // DrawSign takes no height, so the glyphs use this depth, which puts them in the plane of the
  // sign lines.
  gi.nWireDepth = 0;
  for (int i = 0; i < cSign; i++) {
    SignLineColor(i, kMainB[kWireSigns]);
    // a is the start of the sign, counted from the left, and g its middle, 15 degrees on. With M =
    // 600, sign 1 has its line end at (-600, 0) and its glyph at (-579, 155).
    const double a = (180.0 - rSignSpan * i) * rDegRad, g = a - rSignSpan / 2.0 * rDegRad;
    WireLine(0, 0, 0, static_cast<int>(M * std::cos(a)), static_cast<int>(M * std::sin(a)), 0);
    DrawSign(i + 1, static_cast<int>(M * std::cos(g)), static_cast<int>(M * std::sin(g)));
  }
}

int WireDotSize(int obj) {
  const int u = gi.nUnitsPerPixel, s = nWireDotSize * u;
  const double diam = RObjDiam(obj);
  // A diameter that is not positive has no logarithm, so it takes the standard size.
  if (obj > objVesta || !gs.fModifiedForm || !(diam > 0.0)) return s;
  // The dot grows with the power of ten: at one unit per pixel 142,984 km gives 5, while bodies
  // under 1000 km stay at the minimum of 3.
  return std::max(s, NPixel(u * std::log10(diam)));
}

void WireTrail(int obj, double R, double k, double rUnit) {
  const int n = gi.nTrailFilled;
  for (int t = 0; t + 1 < n; t++) {
    const Positions p1 = TrailPositions(t, rUnit), p2 = TrailPositions(t + 1, rUnit);
    double x1, y1, z1, x2, y2, z2;
    PlacedPoint(p1, obj, R, &x1, &y1, &z1);
    PlacedPoint(p2, obj, R, &x2, &y2, &z2);
    const WirePoint a = WirePointOf(x1, y1, z1, k), b = WirePointOf(x2, y2, z2, k);
    // Older points are set lower, one rise per step. With n = 3 the first segment goes from 3
    // rises down to 2 and the second from 2 to 1, so neighbouring segments meet.
    WireLine(a.x, a.y, a.z - (n - t) * gs.nTrailRise, b.x, b.y, b.z - (n - t - 1) * gs.nTrailRise);
  }
}

}  // namespace

namespace {

// A star's place in the wireframe: light years scaled as the orbits, through the 3D houses when they are on.
WirePoint WireStarPoint(const ExtraStar& st, double R, double k) {
  double x = st.ptSpace.x / rAUPerLightYear, y = st.ptSpace.y / rAUPerLightYear, z = st.ptSpace.z / rAUPerLightYear;
  if (us.fHouses3D) OrbitPlot(&x, &y, &z, R, -1, nullptr);
  return WirePointOf(x, y, z, k);
}

// One shown object: its octahedron and glyph, its trail, and with a negative trail length the circle of its orbit
// around its centre.
void WireOrbitObject(int obj, const std::array<WirePoint, cObj>& rgPt, const std::array<bool, cObj>& fShown, double R,
                     double k, double rUnit) {
  const WirePoint p = rgPt[obj];
  const int s = WireDotSize(obj);
  DrawColor(kObjB[obj]);
  WireOctahedron(p.x, p.y, p.z, s);
  // Lifts the glyph clear of the top of the octahedron.
  gi.nWireDepth = p.z + s + nWireLabelLift * gi.nUnitsPerPixel;
  DrawObject(obj, p.x, p.y);
  // Set again so that the trail and circle do not depend on the colour DrawObject leaves behind.
  DrawColor(kObjB[obj]);
  if (gs.nTrailLength > 0 && obj < cTrailObj) WireTrail(obj, R, k, rUnit);
  const int c = OrbitCentre(obj);
  if (gs.nTrailLength < 0 && obj <= objPluto && obj != c && !ignore[c] && fShown[c]) {
    // Only x and y count for the radius; the circle is drawn level, at the object's own height.
    const double dx = p.x - rgPt[c].x, dy = p.y - rgPt[c].y;
    const int r = NPixel(std::sqrt(dx * dx + dy * dy));
    gi.nWireDepth = p.z;
    DrawArc(rgPt[c].x - r, rgPt[c].y - r, rgPt[c].x + r, rgPt[c].y + r, 0.0, 0.0, 360.0);
  }
}

// Every catalogue star and the lines of the linked stars.
void WireOrbitStars(double R, double k) {
  DrawColor(gi.kDim);
  ForEachCatalogueStar([&](const ExtraStar& es) {
    const WirePoint p = WireStarPoint(es, R, k);
    WireStar(p.x, p.y, p.z, &es);
  });
  DrawColor(gi.kLight);
  ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
    const WirePoint p = WireStarPoint(a, R, k), q = WireStarPoint(b, R, k);
    WireLine(p.x, p.y, p.z, q.x, q.y, q.z);
  });
}

// The asteroids of the -YXa range as points.
void WireOrbitAsteroids(double k) {
  DrawColor(gi.kDim);
  ForEachAsteroid(0, [&](const ExtraStar& es) {
    const WirePoint p = WirePointOf(es.ptSpace.x, es.ptSpace.y, es.ptSpace.z, k);
    WireStar(p.x, p.y, p.z, &es);
  });
}

}  // namespace

void WireChartOrbit() {
  const double R = ROrbitRadius();
  const int M = std::min(gs.nPixelsX, gs.nPixelsY);
  // R spans the whole shorter side, not half of it as in the flat chart, which matches the length
  // of the sign lines.
  const double k = M / R, rUnit = us.nStarMode > 0 ? rAUPerLightYear : 1.0;
  const Positions now = PositionsOf(space.data(), cObj, rUnit);
  std::array<WirePoint, cObj> rgPt{};
  // Needed beside rgPt because (0, 0, 0) is also a valid place, that of a body at the centre.
  std::array<bool, cObj> fShown{};
  for (int obj = 0; obj <= ObjLast(); obj++) {
    if (!FProper(obj)) continue;
    double x, y, z;
    PlacedPoint(now, obj, R, &x, &y, &z);
    rgPt[obj] = WirePointOf(x, y, z, k);
    fShown[obj] = true;
  }
  WireSignLines(M);
  // Switched-off aspects short-circuit to true, so false here means the grid could not be made.
  const bool fGrid = gs.fDrawEquator || us.nAspectCount <= 0 || FEachAspect([&](int j, int i, int asp, int32_t) {
                       DrawColor(kAspB[asp]);
                       WireLine(rgPt[j].x, rgPt[j].y, rgPt[j].z, rgPt[i].x, rgPt[i].y, rgPt[i].z);
                     });
  if (!fGrid) return;
  if (gs.nTrailLength > 0 && !FEnsureTrailRing()) return;
  for (int obj = 0; obj <= ObjLast(); obj++)
    if (fShown[obj]) WireOrbitObject(obj, rgPt, fShown, R, k, rUnit);
  // Recorded after drawing, unlike in the flat chart, so a new moment joins the trail at the next
  // drawing. Without a trail the call does nothing.
  OrbitRecord();
  if (gs.fDrawAllStars)
    WireOrbitStars(R, k);
  else if (gs.nAsteroidLow >= 1)
    WireOrbitAsteroids(k);
}
