/*
 * Paints the sky around a centre point into a square frame. XChartHorizonSky computes the layout,
 * hands it to the shared sky layers, adds its own cross, compass letters and horizon ring, and
 * draws the collected objects last. The placing functions here turn a point into the view's frame
 * with SkyToView and then put it on the canvas with PlotHorizonSky. The turns read
 * is.rMeridianDecl, so the chart sets it before the layers run.
 */
#include "graphcharts/sky/dome.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/layers.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rSqrt2Less1 = 0.41421356237309515;
constexpr double rCrossScale = 0.007856742013183862;   // 1 / (90 sqrt 2): the cross spans the square.
constexpr double rCornerScale = 0.018967853124294973;  // 1 / (180 - 90 sqrt 2): below the horizon to the corner.
constexpr int nFlagsTop = dtScale2 | dtBottom, nFlagsSide = dtScale2;
// 125 is the last multiple of 5 below 90 sqrt 2 (127.3) and 50 the last below 180 - 90 sqrt 2
// (52.7), so the ticks stop short of the frame and of the middle of an edge.
constexpr int nTickStep = 5, nCrossTicks = 125, nCornerTicks = 50;

void PlaceFrame(int frame, double a, double b, const CIRC* view, int* x, int* y) {
  const SkyPoint p = SkyToView(frame, a, b);
  PlotHorizonSky(p.a, p.b, view, x, y);
}

int TickLength(int i, int p) {
  const int n = i < 0 ? -i : i;
  return p * (2 + (n % 10 == 0 ? 1 : 0) + (n % 30 == 0 ? 2 : 0));
}

void DrawCross(const SkyLayout& v) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, m = v.m, p = gi.nUnitsPerPixel;
  const int xc = v.circ.xCenter, yc = v.circ.yCenter;
  DrawColor(gi.kDim);
  DrawDash(xc, m, xc, H - 1 - m, 1);
  DrawDash(m, yc, W - 1 - m, yc, 1);
  DrawColor(gi.kLight);
  // With v.h at 720, tick 30 lies 84 units from the centre and tick 125 lies 353, inside the half
  // side of 360.
  for (int i = -nCrossTicks; i <= nCrossTicks; i += nTickStep) {
    const int l = TickLength(i, p);
    const int y = yc + static_cast<int>(i * v.h * 0.5 * rCrossScale);
    const int x = xc + static_cast<int>(i * v.w * 0.5 * rCrossScale);
    DrawLine(xc - l, y, xc + l, y);
    DrawLine(x, yc - l, x, yc + l);
  }
  const int xl = m, xr = W - 1 - m, yt = m, yb = H - 1 - m;
  // These ticks are measured from the corners: with v.h at 720, tick 30 lies 204 units from its
  // corner.
  for (int i = nTickStep; i <= nCornerTicks; i += nTickStep) {
    const int l = TickLength(i, p);
    const int dy = static_cast<int>(i * v.h * 0.5 * rCornerScale);
    const int dx = static_cast<int>(i * v.w * 0.5 * rCornerScale);
    for (int y : {yt + dy, yb - dy}) {
      DrawLine(xl, y, xl + l, y);
      DrawLine(xr, y, xr - l, y);
    }
    for (int x : {xl + dx, xr - dx}) {
      DrawLine(x, yt, x, yt + l);
      DrawLine(x, yb, x, yb - l);
    }
  }
}

// Sets no colour of its own; the last one set before it is the kLight of DrawCross. Aligned views
// have no compass points on their circle, so they get no letters.
void DrawDirections(const SkyLayout& v) {
  if (FSkyAligned()) return;
  const int W = gs.nPixelsX, H = gs.nPixelsY, m = v.m, p = gi.nUnitsPerPixel;
  const int xc = v.circ.xCenter, yc = v.circ.yCenter;
  DrawSz("N", xc, m - 2 * p, nFlagsTop);
  DrawSz("E", m / 2, yc + 2 * p, nFlagsSide);
  DrawSz("W", (W + W - 1 - m) / 2, yc + 2 * p, nFlagsSide);
  if (!gs.fShowChartInfo) DrawSz("S", xc, H - 3 * p, nFlagsTop);  // The header line holds the bottom otherwise.
}

void DrawHorizonRing(const SkyLayout& v) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, m = v.m, p = gi.nUnitsPerPixel;
  const int xc = v.circ.xCenter, yc = v.circ.yCenter, rx = v.circ.xRadius, ry = v.circ.yRadius;
  DrawColor(gi.kInk);
  DrawBox(m, m, W - 1 - m, H - 1 - m, p, p);
  DrawArc(xc - rx, yc - ry, xc + rx, yc + ry, 0.0, 0.0, 360.0);
  for (int i = 0; i < 360; i += nTickStep) {
    const int l = TickLength(i, p);
    const double c = std::cos(i * rDegRad), s = std::sin(i * rDegRad);
    DrawLine(xc + static_cast<int>((rx - l) * c), yc + static_cast<int>((ry - l) * s),
             xc + static_cast<int>((rx + l) * c), yc + static_cast<int>((ry + l) * s));
  }
}

}  // namespace

// The angle must lie within 0 to 360, because the sector test compares it directly. The added 180
// degrees puts angle 0 on the left and, as y grows downward, 90 at the top.
void PlotHorizonSky(double a, double b, const CIRC* view, int* x, int* y) {
  const double rx = view->xRadius, ry = view->yRadius;
  double c = (90.0 - b) / 90.0;  // 0 at the zenith, 1 on the horizon, 2 at the nadir.
  if (c > 1.0) {
    // Below the horizon each direction is stretched linearly from the ellipse out to the square's edge.
    const bool fSide = a < 45.0 || a >= 315.0 || (a >= 135.0 && a <= 225.0);
    double f = 0.0;
    // Each sector divides by a cosine of at least about 0.7, so the quotient stays bounded; with a
    // zero radius f stays 0 and the point remains on the ellipse.
    if (fSide && rx > 0.0)
      f = ((rx * rSqrt2Less1 + rx) / std::fabs(std::cos(a * rDegRad)) - rx) / rx;
    else if (!fSide && ry > 0.0)
      f = ((ry * rSqrt2Less1 + ry) / std::fabs(std::cos((a - 90.0) * rDegRad)) - ry) / ry;
    // With a radius of 100, angle 0 and altitude -45, c is 1.5 and f 0.414, giving 1.207, or 120.7
    // units from the centre. At angle 45 f is 1, so the nadir lands in the corner.
    c = f * (c - 1.0) + 1.0;
  }
  *x = view->xCenter + NPixelRound(std::cos((a + 180.0) * rDegRad) * rx * c);
  *y = view->yCenter + NPixelRound(ry * c * std::sin((a + 180.0) * rDegRad));
}

void LocToHorizonSky(double a, double b, const CIRC* view, int* x, int* y) {
  PlaceFrame(frameLoc, a, b, view, x, y);
}

void XChartHorizonSky() {
  is.rMeridianDecl = ciMain.rLatitude;
  const SkyLayout v = SkyLayoutOf(skyDome);
  std::array<ObjDraw, cObj> rgDraw{};
  SkyObjects(v, rgDraw.data());
  SkyDiscs(v, rgDraw.data());
  SkyEquator(v);
  SkyConstellations(v);
  SkyZodiac(v);
  SkyHouses(v);
  DrawCross(v);
  DrawDirections(v);
  DrawHorizonRing(v);
  SkyStarsAndAsteroids(v);
  // nObjectMax is a last index, so the count is one more; the clamp keeps it within the cObj
  // entries of rgDraw.
  DrawObjects(rgDraw.data(), std::min(is.nObjectMax, cObj - 1) + 1, 0);
}
