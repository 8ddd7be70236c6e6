#include "graphcharts/maps/astrograph.h"

#include <cmath>
#include <cstdlib>
#include <vector>

#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/dispatch.h"
#include "graphcharts/geometry.h"
#include "graphcharts/sky/frames.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rNoLabel = -10000.0;
constexpr double rLatLow = -60.0, rLatHigh = 75.0;
constexpr int nPrevNone = -1000;
enum { kindRise = 0, kindZenith, kindSet, kindNadir };
constexpr int kAsc = 0, kMC = 1, kDesc = 2, kIC = 3;  // kElemB entries
constexpr int kCrossing = 7, kPlace = 8;              // kRainbowB and kMainB entries
constexpr int nEquatorDash = 4;
constexpr int nGlyphHalf = 5;  // Glyph units from a glyph's centre to its edge.
constexpr int nRowPitch = 10;  // Glyph units between the rows of labels below the map.
// Rows of the page in glyph units from its top (the map's rows are 90 - latitude): the edges of the band the
// lines are drawn in, the marks where the lines leave it, and the rows of the labels above and below.
constexpr int yBandTop = 15;                             // Latitude rLatHigh.
constexpr int yBandBottom = 150;                         // Latitude rLatLow.
constexpr int yMarkTop = 14, yMarkTopDesc = 13;          // Line ends: midheaven and rising; nadir and setting.
constexpr int yMarkBottom = 154, yMarkBottomDesc = 152;  // The same below.
constexpr int yTopLeader = 13, yTopLeaderEnd = 11, yTopGlyph = 5;    // Labels above the band.
constexpr int yLeaderMost = 158, yObjectRow = 164, yAngleRow = 174;  // Labels below, when the page leaves room.

struct Layout {
  int u = 1, p = 1, W = 0, H = 0;
  int yBottom = 0;  // Below this the header line may stand.
  double rotation = 0.0;
};

int NY(const Layout& g, double lat) {
  return NPixel(g.u * (90.0 - lat));
}

int NX(const Layout& g, double x) {
  return NPixel(g.u * x);
}

double RTan(double d) {
  return std::tan(d * M_PI / 180.0);
}

void DrawBandsAndFrame(const Layout& g) {
  const int u = g.u;
  DrawColor(gi.kPaper);
  DrawBlock(0, 1, g.W - 1, yBandTop * u - 1);
  DrawBlock(0, yBandBottom * u + 1, g.W - 1, g.H - 2);
  if (gs.fDrawEquator) {
    DrawColor(gi.kLight);
    DrawDash(0, g.H / 2, g.W - 2, g.H / 2, nEquatorDash);
  }
  DrawColor(gi.kInk);
  DrawDash(1, yBandTop * u, g.W - 2, yBandTop * u, 0);
  DrawDash(1, yBandBottom * u, g.W - 2, yBandBottom * u, 0);
  DrawColor(gi.kLight);
  for (int lat = -55; lat <= 70; lat += 5) {
    const int y = NY(g, lat);
    const int n = g.p * (2 + (lat % 10 == 0) + 2 * (lat % 30 == 0));
    DrawLine(1, y, n, y);
    DrawLine(g.W - 2, y, g.W - 1 - n, y);
  }
  for (int d = 5; d < 360; d += 5) {
    const int x = d * u;
    const int t = g.p * (2 + (d % 10 == 0) + (d % 90 == 0) + 2 * (d % 30 == 0));
    DrawLine(x, yBandTop * u + 1, x, yBandTop * u + t);
    DrawLine(x, yBandBottom * u - 1, x, yBandBottom * u - t);
  }
  if (us.fAstroCrossings) {
    DrawColor(kRainbowB[kCrossing]);
    const int y = NY(g, ciMain.rLatitude);
    DrawDash(0, y, g.W - 1, y, 0);
  }
}

struct Positions {
  std::vector<double> ra, dec;
};

Positions ComputePositions() {
  Positions e;
  const int n = std::min(is.nObjectMax, cObj - 1) + 1;
  e.ra.assign(n, 0.0);
  e.dec.assign(n, 0.0);
  for (int o = 0; o < n; o++) {
    if (ignore[o]) continue;
    EclipticToEquatorial(cp0.rgObjLon[o], cp0.rgObjLat[o], &e.ra[o], &e.dec[o]);
  }
  return e;
}

void DrawMeridianLines(const Layout& g, const Positions& e, std::vector<double>* top, std::vector<double>* bottom) {
  const int u = g.u, p = g.p;
  for (int o = 0; o < static_cast<int>(e.ra.size()); o++) {
    if (!FProper(o)) continue;
    const int X = NX(g, RAstroGraphColumn(e.ra[o], g.rotation));
    (*bottom)[2 * o] = X;
    if (!ignorez[kindZenith]) {
      DrawColor(kElemB[kMC]);
      DrawDash(X, yMarkBottom * u, X, yMarkTop * u, 0);
      const double decl = std::trunc(e.dec[o]);
      if (decl >= rLatLow && decl <= rLatHigh) {
        const int Y = NY(g, e.dec[o]);
        DrawColor(gi.kLight);
        DrawBlock(X - p, Y - p, X + p, Y + p);
        DrawColor(gi.kPaper);
        DrawBlock(X, Y, X, Y);
      }
    }
    if (gs.fModifiedForm || ignorez[kindNadir]) continue;
    int Xi = X + 180 * u;
    if (Xi >= 360 * u) Xi -= 360 * u;
    (*top)[2 * o] = Xi;
    DrawColor(kElemB[kIC]);
    DrawDash(Xi, yMarkBottomDesc * u, Xi, yMarkTopDesc * u, 0);
  }
}

// A horizontal join from the Ascendant point to the Descendant point the shorter way round the map, each half in
// its curve's colour.
void DrawJoin(const Layout& g, int xa, int xd, int y) {
  int mid = (xa + xd) / 2;
  if (std::abs(xa - xd) > g.W / 2) {
    mid += g.W / 2;
    if (mid >= g.W) mid -= g.W;
  }
  DrawColor(kElemB[kAsc]);
  DrawWrap(xa, y, mid, y, 1, g.W - 2);
  DrawColor(kElemB[kDesc]);
  DrawWrap(mid, y, xd, y, 1, g.W - 2);
}

// One pass over the latitudes for the rising and setting curves of one object. On the two-pass devices the first
// pass draws the Ascendant with the top join, the second the Descendant with the bottom join.
void DrawHorizonPass(const Layout& g, double ra, double dec, int pass, bool fTwoPass, double* topSet,
                     double* bottomRise) {
  const int u = g.u, p = g.p;
  const bool fAsc = !ignorez[kindRise] && !(fTwoPass && pass == 1);
  const bool fDesc = !ignorez[kindSet] && !(fTwoPass && pass == 0);
  const bool fEndJoin = !ignorez[kindRise] && !ignorez[kindSet] && !(fTwoPass && pass == 1);
  const bool fStartJoin = !ignorez[kindSet] && !(fTwoPass && pass == 0);
  const int s = std::max(1, gi.nGlyphUnit / std::max(1, gi.nUnitsPerPixel));
  int xa = nPrevNone, xd = nPrevNone;
  bool fStarted = false;
  const int cStep = static_cast<int>((rLatHigh - rLatLow) * s);
  for (int i = 0; i <= cStep; i++) {
    const double v = rLatLow + static_cast<double>(i) / s;
    const int y = NY(g, v);
    const double q = RTan(dec) * RTan(v);
    if (!(q * q <= 1.0)) {
      if (!fStarted) continue;
      if (fEndJoin) DrawJoin(g, xa, xd, y + 1);
      return;
    }
    const double A = std::asin(q) * 180.0 / M_PI;
    const int Xa = NX(g, Mod(RAstroGraphColumn(ra, g.rotation) - A - 90.0));
    const int Xd = NX(g, Mod(RAstroGraphColumn(ra, g.rotation) + A + 90.0));
    if (fAsc) {
      DrawColor(kElemB[kAsc]);
      if (xa == nPrevNone)
        DrawPoint(Xa, y);
      else
        DrawWrap(xa, y + p, Xa, y, 1, g.W - 2);
      if (i == 0) DrawDash(Xa, yBandBottom * u, Xa, yMarkBottom * u, 0);
    }
    if (i == 0) bottomRise[0] = Xa;
    if (!fStarted && i > 0 && fStartJoin) DrawJoin(g, Xa, Xd, y);
    if (fDesc) {
      DrawColor(kElemB[kDesc]);
      if (xd == nPrevNone)
        DrawPoint(Xd, y);
      else
        DrawWrap(xd, y + p, Xd, y, 1, g.W - 2);
      if (i == 0) DrawDash(Xd, yBandBottom * u, Xd, yMarkBottomDesc * u, 0);
    }
    xa = Xa;
    xd = Xd;
    fStarted = true;
  }
  if (fAsc) {
    DrawColor(kElemB[kAsc]);
    DrawDash(xa, yBandTop * u, xa, yMarkTop * u, 0);
  }
  if (fDesc) {
    DrawColor(kElemB[kDesc]);
    DrawDash(xd, yBandTop * u, xd, yMarkTopDesc * u, 0);
  }
  if (fStarted) topSet[0] = xd;
}

void DrawHorizonCurves(const Layout& g, const Positions& e, std::vector<double>* top, std::vector<double>* bottom) {
  if (gs.fModifiedForm || (ignorez[kindRise] && ignorez[kindSet]) || is.nObjectMax == 0) return;
  const bool fTwoPass = DeviceNow() == gdevPostScript || DeviceNow() == gdevMetafile;
  for (int o = 1; o < static_cast<int>(e.ra.size()); o++) {
    if (!FProper(o)) continue;
    for (int pass = 0; pass < (fTwoPass ? 2 : 1); pass++)
      DrawHorizonPass(g, e.ra[o], e.dec[o], pass, fTwoPass, &(*top)[2 * o + 1], &(*bottom)[2 * o + 1]);
  }
}

void DrawChartPlace(const Layout& g) {
  DrawColor(kMainB[kPlace]);
  const int X = NX(g, Mod(180.0 - ciMain.rLongitude + g.rotation)), Y = NY(g, ciMain.rLatitude);
  if (us.fAstroCrossings)
    DrawSpot(X, Y);
  else
    DrawPoint(X, Y);
}

// The angle glyph under a bottom-row label, in the colour of the object it belongs to.
void DrawAngleGlyph(int angle, int o, int x, int y) {
  const int kSaved = kObjB[angle];
  kObjB[angle] = kObjB[o];
  DrawObject(angle, x, y);
  kObjB[angle] = kSaved;
}

// The rows of the labels below the map: a leader, the object's glyph and the glyph of its angle, raised where
// the header line leaves less room than the page.
struct BottomRows {
  int yLeader, yObject, yAngle;
};

BottomRows BottomRowsOf(const Layout& g) {
  const int u = g.u;
  BottomRows r;
  r.yAngle = std::min(yAngleRow * u - g.p, g.yBottom - nGlyphHalf * u);
  r.yObject = std::min(yObjectRow * u, r.yAngle - nRowPitch * u);
  r.yLeader = std::max(yMarkBottom * u + g.p, std::min(yLeaderMost * u, r.yObject - nGlyphHalf * u - g.p));
  return r;
}

void DrawLabels(const Layout& g, const std::vector<double>& top, const std::vector<double>& bottom) {
  if (!gs.fObjectLabels) return;
  const int u = g.u;
  const BottomRows rows = BottomRowsOf(g);
  std::vector<double> topSpread = top, bottomSpread = bottom;
  FillSymbolLine(topSpread.data());
  FillSymbolLine(bottomSpread.data());
  for (int j = 0; j < static_cast<int>(top.size()); j++) {
    const int o = j / 2;
    if (!FProper(o)) continue;
    const bool fRetro = cp0.rgObjDir[o] < 0.0;
    const int k = fRetro ? gi.kDim : gi.kInk;
    const int dash = !gs.fColorGraphics && fRetro ? 1 : 0;
    const bool fEven = j % 2 == 0;
    int X = NPixel(topSpread[j]);
    gi.nPenX = X;
    if (X > 0 && top[j] > rNoLabel && !ignorez[fEven ? kindNadir : kindSet]) {
      DrawColor(k);
      DrawDash(NPixel(top[j]), yTopLeader * u, X, yTopLeaderEnd * u, dash);
      DrawObject(o, X, yTopGlyph * u);
    }
    X = NPixel(bottomSpread[j]);
    gi.nPenX = X;
    if (X > 0 && bottom[j] > rNoLabel && !ignorez[fEven ? kindZenith : kindRise]) {
      DrawColor(k);
      DrawDash(NPixel(bottom[j]), yMarkBottom * u, X, rows.yLeader, dash);
      DrawObject(o, X, rows.yObject);
      DrawAngleGlyph(fEven ? objMidheaven : objAscendant, o, X, rows.yAngle);
    }
  }
}

}  // namespace

double RAstroGraphColumn(double ra, double rotation) {
  double lon = ciMain.rLongitude;
  if (lon < 0.0) lon += 360.0;
  return Mod(180.0 - (lon + is.rMeridianRA) + ra + rotation);
}

void XChartAstroGraph() {
  Layout g;
  g.u = gi.nGlyphUnit;
  g.p = gi.nUnitsPerPixel;
  g.W = gs.nPixelsX;
  g.H = gs.nPixelsY;
  g.yBottom = YChartBottom();
  g.rotation = gs.rViewRotation;
  DrawBandsAndFrame(g);
  const Positions e = ComputePositions();
  std::vector<double> top(2 * e.ra.size(), rNoLabel), bottom(2 * e.ra.size(), rNoLabel);
  DrawMeridianLines(g, e, &top, &bottom);
  DrawHorizonCurves(g, e, &top, &bottom);
  DrawChartPlace(g);
  DrawLabels(g, top, bottom);
}
