/*
 * Draws the whole sky as a flat rectangle, with the angle running across and the altitude running
 * down. XChartHorizon lets the shared sky layers paint first, then lays the grid, ticks and edge
 * labels over them and finishes with the objects. The functions named for a frame differ only in
 * the frame they pass to PlaceFrame, which turns the point and leaves the scaling to PlotHorizon.
 */
#include "graphcharts/sky/horizon.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/rings.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/layers.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int kHouse = 5;  // kMainB entry of the house lines.
constexpr int nFlagsDirection = dtScale2 | dtBottom;
constexpr int nTickStep = 5;

// Local azimuth runs from east through north, so it is reversed to start at north: north (90)
// gives 0 at the left edge, east 90, south (270) the middle. An aligned longitude is used as it
// is.
void PlaceFrame(int frame, double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  const SkyPoint p = SkyToView(frame, a, b);
  PlotHorizon(FSkyAligned() ? p.a : Mod(90.0 - p.a), p.b, x0, y0, w, h, x, y);
}

// Tick length: longer at every 10 and longer still at every 30 degrees.
int TickLength(int i, int p) {
  return p * (2 + (i % 10 == 0 ? 1 : 0) + (i % 30 == 0 ? 2 : 0));
}

int CuspColor(int obj) {
  return gs.fColorHouseLines ? kObjB[obj] : kMainB[kHouse];
}

void DrawGrid(const SkyLayout& v) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, m = v.m, p = gi.nUnitsPerPixel;
  const int xm = (W - 1) / 2, ym = (H - 1) / 2;
  // In the local view the centre column is the meridian, so its upper half can stand for the
  // Midheaven and its lower half for the Nadir. With this flag set, the dim centre line below is
  // left out.
  const bool fHouseLines = gs.fHouseBoundaries && !FSkyAligned() && !us.fHouses3D;
  if (fHouseLines) {
    DrawColor(CuspColor(objMidheaven));
    DrawDash(xm, m, xm, ym, 1);
    DrawColor(CuspColor(objNadir));
    DrawDash(xm, ym, xm, H - 1 - m, 1);
  }
  const bool fGridLines = !(us.fVedicWheel && FSkyAligned());
  if (fGridLines) {
    DrawColor(gi.kDim);
    if (!fHouseLines) DrawDash(xm, m, xm, H - 1 - m, 1);
    DrawDash((m + xm) / 2, m, (m + xm) / 2, H - 1 - m, 1);
    DrawDash((W - 1 - m + xm) / 2, m, (W - 1 - m + xm) / 2, H - 1 - m, 1);
  }
  DrawColor(gi.kInk);
  DrawBox(m, m, W - 1 - m, H - 1 - m, p, p);
  if (!fGridLines) return;
  // In the local view the left half runs from north through east to south, hence the Ascendant's
  // colour there and the Descendant's on the western half.
  if (gs.fHouseBoundaries && !us.fHouses3D && gs.fColorHouseLines) {
    DrawColor(kObjB[objAscendant]);
    DrawDash(m, ym, xm, ym, 1);
    DrawColor(kObjB[objDescendant]);
    DrawDash(xm, ym, W - 1 - m, ym, 1);
  } else {
    DrawColor(fHouseLines ? kMainB[kHouse] : gi.kDim);
    DrawDash(m, ym, W - 1 - m, ym, 1);
  }
}

// k runs from 0 to 360 in steps of 90, and both ends name the same direction: 360 / 90 % 4 is 0
// again. For signs, 90 gives entry 4 and 360 gives 13, which Mod12 has to bring back into the
// table. In hours, 90 reads 6h and 360 reads 24h.
std::string SzEdgeLabel(int k) {
  if (!FSkyAligned()) return std::string(1, szDir[(k / 90) % 4][0]);
  if (us.nPosFormat == dispZodiac) return SzPrintf("%3.3s", szSignName[Mod12(3 * k / 90 + 1)]);
  if (us.nPosFormat == dispHoursMinutes) return SzPrintf("%dh", k / 15);
  return SzPrintf("%d", k);
}

void DrawTicks(const SkyLayout& v) {
  const int W = gs.nPixelsX, H = gs.nPixelsY, m = v.m, p = gi.nUnitsPerPixel;
  const int xl = m + p, xr = W - 1 - m - p, yt = m + p, yb = H - 1 - m - p;  // One unit inside the frame.
  DrawColor(gi.kLight);
  for (int i = nTickStep; i <= 180 - nTickStep; i += nTickStep) {
    // Multiplying before dividing keeps the integer rounding from adding up: with v.h at 400, i =
    // 10 gives 22, while 400 / 180 first would give 20.
    const int y = m + i * v.h / 180, l = TickLength(i, p);
    DrawLine(xl, y, xl + l - 1, y);
    DrawLine(xr, y, xr - l + 1, y);
  }
  for (int i = nTickStep; i <= 360 - nTickStep; i += nTickStep) {
    const int x = m + i * v.w / 360, l = TickLength(i, p);
    DrawLine(x, yt, x, yt + l - 1);
    DrawLine(x, yb, x, yb - l + 1);
  }
  for (int i = 0; i <= 360; i += 90) {
    const int x = m + i * v.w / 360;
    DrawSz(SzEdgeLabel(FSkyMirrored() ? 360 - i : i), x, m - 2 * p, nFlagsDirection);
  }
}

}  // namespace

// With w at 720, angle 90 lies 180 units right of x0. Altitude 90 falls on y0, 0 halfway down and
// -90 at y0 + h.
void PlotHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  *x = x0 + NPixelRound(w * a / 360.0);
  *y = y0 + NPixelRound(h * (90.0 - b) / 180.0);
}

void LocToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  PlaceFrame(frameLoc, a, b, x0, y0, w, h, x, y);
}

void EquToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  PlaceFrame(frameEqu, a, b, x0, y0, w, h, x, y);
}

void EclToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  PlaceFrame(frameEcl, a, b, x0, y0, w, h, x, y);
}

void PriToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  PlaceFrame(framePri, a, b, x0, y0, w, h, x, y);
}

void EarToHorizon(double a, double b, int x0, int y0, int w, int h, int* x, int* y) {
  PlaceFrame(frameEar, a, b, x0, y0, w, h, x, y);
}

// The chart latitude must go into is.rMeridianDecl before the layers run, because the turns from
// the equator read it. SkyObjects comes first among the layers, as it is given the empty array
// that SkyDiscs and DrawObjects take afterwards.
void XChartHorizon() {
  is.rMeridianDecl = ciMain.rLatitude;
  const SkyLayout v = SkyLayoutOf(skyRectangle);
  std::array<ObjDraw, cObj> rgDraw{};
  SkyObjects(v, rgDraw.data());
  SkyDiscs(v, rgDraw.data());
  SkyEquator(v);
  SkyConstellations(v);
  SkyZodiac(v);
  SkyHouses(v);
  DrawGrid(v);
  DrawTicks(v);
  SkyStarsAndAsteroids(v);
  // Drawn last so that grid lines and ticks do not cut through the objects. The count is the last
  // index plus one, limited to the size of rgDraw.
  DrawObjects(rgDraw.data(), std::min(is.nObjectMax, cObj - 1) + 1, 0);
}
