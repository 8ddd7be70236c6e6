#include "graphcharts/maps/localmap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "calc/atlas/atlas.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/sky/frames.h"
#include "graphics/background.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int objNone = 9999999;
constexpr double rPlaceNone = 10000.0;
constexpr double rFieldMax = 90.0, rPoleEdge = 89.0;
constexpr double rCoastReach = 178.0, rPathReach = 160.0;
constexpr int nMinutes = 60;
constexpr int kLake = 7, kCoast = 2, kPlace = 8;  // kMainB entries
constexpr int kCity = 2;                          // kRainbowB entry
constexpr int nLabelFlags = dtScale2, nTopFlags = dtScale2 | dtTop, nBottomFlags = dtScale2 | dtBottom;

int objPrev = objNone;
double lonPrev = rPlaceNone, latPrev = rPlaceNone;

struct View {
  int left = 0, right = 0, top = 0, bottom = 0, xm = 0, ym = 0;
  double lonC = 0.0, latC = 0.0;  // centre: map x and latitude
  double sx = 1.0, sy = 1.0;      // pixels per degree of map x and of latitude
  double fx = 0.0, fy = 0.0;      // view width and height in degrees
  bool fMinutes = false;          // labels in degrees and minutes
};

// Where an object stands overhead: map x and latitude.
void ZenithPoint(int obj, double* x, double* lat) {
  double ra, dec;
  EclipticToEquatorial(cp0.rgObjLon[obj], cp0.rgObjLat[obj], &ra, &dec);
  *x = Mod(ra - is.rMeridianRA - ciMain.rLongitude + 180.0);
  *lat = dec;
}

void ViewCentre(double* lonC, double* latC) {
  const bool fFirst = objPrev == objNone;
  if (fFirst) {
    objPrev = gs.nTelescopeObject;
  } else if (gs.nTelescopeObject >= 0 && gs.nTelescopeObject < cObj && gs.nTelescopeObject != objPrev) {
    objPrev = -1;  // from now on the view follows the object
    ZenithPoint(gs.nTelescopeObject, lonC, latC);
    return;
  }
  if (ciMain.rLongitude == lonPrev && ciMain.rLatitude == latPrev) {
    *lonC = gs.rViewRotation;
    *latC = gs.rViewTilt;
    return;
  }
  lonPrev = ciMain.rLongitude;
  latPrev = ciMain.rLatitude;
  gs.rViewRotation = Mod(180.0 - ciMain.rLongitude);
  gs.rViewTilt = ciMain.rLatitude;
  *lonC = gs.rViewRotation;
  *latC = gs.rViewTilt;
}

// The sizes a layout is made for: the device's units, or plain pixels.
struct Metrics {
  int W, H;                  // canvas
  int nTextStep, nHalfStep;  // text
};

Metrics DeviceMetrics() {
  return {gs.nPixelsX, gs.nPixelsY, gi.nTextStep, gi.nTextHalfStep};
}

Metrics PixelMetrics() {
  const int p = std::max(1, gi.nUnitsPerPixel);
  return {gs.nPixelsX / p, gs.nPixelsY / p, gi.nTextSize, gi.nTextSize / 2};
}

View Layout(double lonC, double latC, bool fMinutes, const Metrics& m) {
  View v;
  v.fMinutes = fMinutes;
  const int W = m.W, H = m.H;
  const int s = (fMinutes ? 18 : 12) * m.nTextStep, t = 12 * m.nHalfStep;
  v.left = s;
  v.right = W - 1 - s;
  v.top = t;
  v.bottom = H - 1 - t;
  const int w = std::max(1, W - 1 - 2 * s), h = std::max(1, H - 1 - 2 * t);
  v.xm = (W - 1) / 2;
  v.ym = (H - 1) / 2;
  const int g = gi.nGlyphUnit / std::max(1, gi.nUnitsPerPixel);
  const double f = gs.rOrbitRadius > 0.0 ? std::min(gs.rOrbitRadius, rFieldMax) : std::pow(2.0, 4 - g);
  v.sy = std::min(w, h) / f;
  v.fy = h / v.sy;
  if (v.fy / 2.0 > rPoleEdge)
    latC = 0.0;
  else if (latC - v.fy / 2.0 < -rPoleEdge)
    latC = v.fy / 2.0 - rPoleEdge;
  else if (latC + v.fy / 2.0 > rPoleEdge)
    latC = rPoleEdge - v.fy / 2.0;
  v.sx = std::sin((90.0 - latC) * M_PI / 180.0) * v.sy;
  v.fx = w / v.sx;
  v.lonC = lonC;
  v.latC = latC;
  return v;
}

void Place(const View& v, double x, double lat, int* X, int* Y) {
  *X = NPixelRound(MinDifference(v.lonC, x) * v.sx) + v.xm;
  *Y = v.ym - NPixelRound((lat - v.latC) * v.sy);
}

bool FInside(const View& v, int X, int Y) {
  return X >= v.left && X <= v.right && Y >= v.top && Y <= v.bottom;
}

// The world picture in the frame; rows beyond the poles stay paper.
bool FDrawPicture(const View& v) {
  double colat1 = 90.0 - v.latC - v.fy / 2.0, colat2 = 90.0 + -v.latC + v.fy / 2.0;
  int top = v.top, bottom = v.bottom;
  const double rowsPerDegree = (v.bottom - v.top) / std::max(v.fy, 1e-9);
  if (colat1 < 0.0) {
    top += NPixel(-colat1 * rowsPerDegree);
    colat1 = 0.0;
  }
  if (colat2 > 180.0) {
    bottom -= NPixel((colat2 - 180.0) * rowsPerDegree);
    colat2 = 180.0;
  }
  if (top > bottom) return false;
  return FBmpDrawMap2(v.left, top, v.right, bottom, v.lonC - v.fx / 2.0, colat1, v.lonC + v.fx / 2.0, colat2) != 0;
}

// The grid and the labels count in arc-minutes in minute mode.
View GridUnits(const View& v) {
  if (!v.fMinutes) return v;
  View g = v;
  g.fx *= nMinutes;
  g.fy *= nMinutes;
  g.lonC *= nMinutes;
  g.latC *= nMinutes;
  g.sx /= nMinutes;
  g.sy /= nMinutes;
  return g;
}

int NGridX(const View& g, int j) {
  return NPixelRound((j - g.lonC) * g.sx) + g.xm;
}
int NGridY(const View& g, int i) {
  return g.ym - NPixelRound((i - g.latC) * g.sy);
}

void DrawDotGrid(const View& g) {
  if (!gs.fHouseBoundaries || (!g.fMinutes && (g.sx < 1.0 || g.sy < 1.0))) return;
  const int iMax = g.fMinutes ? 90 * nMinutes : 90;
  DrawColor(gi.kDim);
  for (int i = NPixel(g.latC - g.fy); i <= NPixel(g.latC + g.fy); i++) {
    if (std::abs(i) > iMax) continue;
    for (int j = NPixel(g.lonC - g.fx); j <= NPixel(g.lonC + g.fx); j++) {
      const int x = NGridX(g, j), y = NGridY(g, i);
      if (FInside(g, x, y)) DrawPoint(x, y);
    }
  }
}

void DrawEquator(const View& v) {
  if (!gs.fDrawEquator) return;
  const int y = v.ym - NPixel(0.5 - v.latC * v.sy);
  if (y < v.top || y > v.bottom) return;
  DrawColor(gi.kDim);
  DrawDash(v.left, y, v.right, y, 0);
}

void DrawCoastlines(const View& v) {
  int x1, y1, x2, y2, colour;
  EnumWorldLines(nullptr, nullptr, nullptr, nullptr, nullptr);
  while (EnumWorldLines(&x1, &y1, &x2, &y2, &colour)) {
    if (colour >= 0) DrawColor(colour == 0 ? kMainB[kLake] : gs.fColorSignLines ? kRainbowB[colour] : kMainB[kCoast]);
    if (std::fabs(MinDifference(v.lonC, Mod(x1))) > rCoastReach) continue;
    int X1, Y1, X2, Y2;
    Place(v, Mod(x1), 90.0 - y1, &X1, &Y1);
    Place(v, x2, 90.0 - y2, &X2, &Y2);
    FDrawClip(X1, Y1, X2, Y2, v.left, v.top, v.right, v.bottom, 0);
  }
}

// The box a city's name takes, centred under its spot as DrawSz centres it with text step f, widened by a small
// gap.
struct Box {
  int x1, y1, x2, y2;
  bool FMeets(const Box& o) const { return x1 <= o.x2 && o.x1 <= x2 && y1 <= o.y2 && o.y1 <= y2; }
};

bool FWithin(const Box& b, const Box& frame) {
  return b.x1 >= frame.x1 && b.x2 <= frame.x2 && b.y1 >= frame.y1 && b.y2 <= frame.y2;
}

Box LabelBox(const std::string& sz, int X, int Y, int f) {
  const int len = static_cast<int>(sz.size()), gap = f / 2;
  const int x = X + f / 2 - 3 * f * len / 2, y = Y - 10 * f / 4;
  return {x - gap, y - gap, x + 3 * f * len + gap, y + 4 * f + gap};
}

// The boxes placed so far, filed by the cells of a coarse grid that they touch, so that a new box is tested only
// against its neighbours.
struct PlacedBoxes {
  static constexpr int cCell = 48;  // Pixels; about a short name at the default text size.
  int cCol = 1, cRow = 1;
  std::vector<std::vector<int>> rgCell;  // Indices into rgBox, by cell.
  std::vector<Box> rgBox;
};

PlacedBoxes PlacedBoxesFor(int W, int H) {
  PlacedBoxes t;
  t.cCol = std::max(1, W / PlacedBoxes::cCell + 1);
  t.cRow = std::max(1, H / PlacedBoxes::cCell + 1);
  t.rgCell.resize(static_cast<size_t>(t.cCol) * t.cRow);
  return t;
}

// Calls f with the index of every cell that the box touches.
template <typename F>
void ForCellsOf(const PlacedBoxes& t, const Box& b, F f) {
  const int c1 = std::clamp(b.x1 / t.cCell, 0, t.cCol - 1), c2 = std::clamp(b.x2 / t.cCell, 0, t.cCol - 1);
  const int r1 = std::clamp(b.y1 / t.cCell, 0, t.cRow - 1), r2 = std::clamp(b.y2 / t.cCell, 0, t.cRow - 1);
  for (int r = r1; r <= r2; r++)
    for (int c = c1; c <= c2; c++) f(static_cast<size_t>(r) * t.cCol + c);
}

bool FMeetsPlaced(const PlacedBoxes& t, const Box& b) {
  bool fMeets = false;
  ForCellsOf(t, b, [&](size_t cell) {
    for (int i : t.rgCell[cell]) fMeets = fMeets || t.rgBox[i].FMeets(b);
  });
  return fMeets;
}

void AddPlaced(PlacedBoxes& t, const Box& b) {
  const int i = static_cast<int>(t.rgBox.size());
  t.rgBox.push_back(b);
  ForCellsOf(t, b, [&](size_t cell) { t.rgCell[cell].push_back(i); });
}

// The atlas lists its cities largest first. A city is shown where its spot and name keep clear of the spots and
// names placed before it (its spot alone with -XL, which hides the names); the others stay unmarked, so that a
// crowded region shows its chief towns legibly, and a name that the frame would cut leaves its city out. The
// choice is made on the pixel grid of a view laid out in pixels, so that every device shows the same cities.
std::vector<size_t> ChooseCities(const View& vPixel, const Metrics& m) {
  std::vector<size_t> rgChosen;
  PlacedBoxes taken = PlacedBoxesFor(m.W, m.H);
  const int nSpot = 2, nNameBelow = 9;
  const bool fNamed = !gs.fPlotCities;
  const Box frame{vPixel.left, vPixel.top, vPixel.right, vPixel.bottom};
  for (size_t i = 0; i < rgAtlas.size(); i++) {
    int X, Y;
    Place(vPixel, Mod(180.0 - rgAtlas[i].rLongitude), rgAtlas[i].rLatitude, &X, &Y);
    if (!FInside(vPixel, X, Y)) continue;
    const Box spot{X - nSpot, Y - nSpot, X + nSpot, Y + nSpot};
    const Box name = LabelBox(rgAtlas[i].szName, X, Y + nNameBelow, m.nTextStep);
    if (fNamed && !FWithin(name, frame)) continue;  // A name cut by the frame would be misread.
    if (FMeetsPlaced(taken, spot) || (fNamed && FMeetsPlaced(taken, name))) continue;
    AddPlaced(taken, spot);
    if (fNamed) AddPlaced(taken, name);
    rgChosen.push_back(i);
  }
  return rgChosen;
}

void DrawCities(const View& v, const View& vPixel) {
  if (!FEnsureAtlas()) return;
  const int p = gi.nUnitsPerPixel;
  if (!gs.fAspectGlyphs) DrawColor(kRainbowB[kCity]);
  KiCity(-1);
  for (size_t i : ChooseCities(vPixel, PixelMetrics())) {
    int X, Y;
    Place(v, Mod(180.0 - rgAtlas[i].rLongitude), rgAtlas[i].rLatitude, &X, &Y);
    if (gs.fAspectGlyphs) DrawColor(KiCity(static_cast<int>(i)));
    if (gs.fModifiedForm)
      DrawPoint(X, Y);
    else
      DrawSpot(X, Y);
    if (!gs.fPlotCities) DrawSz(rgAtlas[i].szName, X, Y + 9 * p, nLabelFlags);
  }
}

// The great-circle path from the chart place toward the zenith point; where the frame cuts it, the object's
// glyph marks the crossing just inside.
void DrawPath(const View& v, int obj, double xz, double latz) {
  const int u = gi.nGlyphUnit;
  const double xp = 180.0 - ciMain.rLongitude, latp = ciMain.rLatitude;
  const int n = NPixel(SphDistance(xp, latp, xz, latz)) + 1;
  int Xprev, Yprev;
  Place(v, Mod(xp), latp, &Xprev, &Yprev);
  for (int k = 1; k <= n; k++) {
    double x, lat;
    SphRatio(xp, latp, xz, latz, static_cast<double>(k) / n, &x, &lat);
    int X, Y;
    Place(v, Mod(x), lat, &X, &Y);
    if (std::fabs(MinDifference(v.lonC, Mod(x))) < rPathReach) {
      int bx = 0, by = 0;
      const bool fCut = !FInside(v, Xprev, Yprev) || !FInside(v, X, Y);
      if (FDrawClip(Xprev, Yprev, X, Y, v.left, v.top, v.right, v.bottom, 0, &bx, &by) && fCut) {
        const int d = bx == v.left ? 1 : bx == v.right ? -1 : 0;
        const int e = by == v.top ? 1 : by == v.bottom ? -1 : 0;
        DrawObject(obj, bx + d * 6 * u, by + e * 6 * u);
      }
    }
    Xprev = X;
    Yprev = Y;
  }
}

void DrawObjectsAndPaths(const View& v) {
  const int u = gi.nGlyphUnit;
  for (int i = 0; i <= std::min(is.nObjectMax, cObj - 1); i++) {
    if (ignore[i]) continue;
    DrawColor(kObjB[i]);
    double x, lat;
    ZenithPoint(i, &x, &lat);
    int X, Y;
    Place(v, x, lat, &X, &Y);
    if (FInside(v, X, Y)) {
      if (gs.fModifiedForm)
        DrawPoint(X, Y);
      else
        DrawSpot(X, Y);
      DrawObject(i, X, Y + 9 * u);
    }
    if (!us.fVedicWheel) {
      DrawColor(kObjB[i]);
      DrawPath(v, i, x, lat);
    }
  }
}

void DrawChartPlace(const View& v) {
  int X, Y;
  Place(v, Mod(180.0 - ciMain.rLongitude), ciMain.rLatitude, &X, &Y);
  if (!FInside(v, X, Y)) return;
  DrawColor(kMainB[kPlace]);
  DrawSpot(X, Y);
}

std::string SzGridLabel(const View& g, int value, char chPlus, char chMinus) {
  const int a = std::abs(value);
  const char ch = value >= 0 ? chPlus : chMinus;
  if (g.fMinutes) return SzPrintf("%d%c%02d", a / nMinutes, ch, a % nMinutes);
  return SzPrintf("%d%c", a, ch);
}

void DrawGraticule(const View& g) {
  const int p = gi.nUnitsPerPixel, W = gs.nPixelsX, H = gs.nPixelsY;
  DrawColor(gi.kLight);
  const int iMax = g.fMinutes ? 90 * nMinutes : 90;
  const int nLat = 8 * gi.nTextHalfStep / std::max(1, NPixel(g.sy)) + 1;
  const int L = (g.fMinutes ? 9 : 6) * gi.nTextStep;
  for (int i = NPixel(g.latC - g.fy); i <= NPixel(g.latC + g.fy); i++) {
    if (std::abs(i) > iMax) continue;
    const int y = NGridY(g, i);
    if (y < g.top || y > g.bottom) continue;
    const int n = (i % nLat == 0 ? 5 : 3) * p;
    DrawBlock(g.left, y, g.left + n - 1, y);
    DrawBlock(g.right - n + 1, y, g.right, y);
    if (i % nLat != 0) continue;
    const std::string sz = SzGridLabel(g, i, 'N', 'S');
    DrawSz(sz, L, y + 2 * gi.nTextHalfStep, nLabelFlags);
    DrawSz(sz, W - 1 - L, y + 2 * gi.nTextHalfStep, nLabelFlags);
  }
  const int nLon = (g.fMinutes ? 21 : 15) * gi.nTextStep / std::max(1, NPixel(g.sx)) + 1;
  const int half = g.fMinutes ? 180 * nMinutes : 180;
  for (int j = NPixel(g.lonC - g.fx); j <= NPixel(g.lonC + g.fx); j++) {
    const int x = NGridX(g, j);
    if (x < g.left || x > g.right) continue;
    const int n = (j % nLon == 0 ? 5 : 3) * p;
    DrawBlock(x, g.top, x, g.top + n - 1);
    DrawBlock(x, g.bottom - n + 1, x, g.bottom);
    if (j % nLon != 0) continue;
    int west = half - j;  // longitude west, brought into (-180, 180]
    while (west > half) west -= 2 * half;
    while (west <= -half) west += 2 * half;
    const std::string sz = SzGridLabel(g, west, 'W', 'E');
    DrawSz(sz, x, 2 * gi.nTextHalfStep, nTopFlags);
    if (!gs.fShowChartInfo) DrawSz(sz, x, H - 1 - 2 * gi.nTextHalfStep, nBottomFlags);
  }
  DrawBox(g.left, g.top, g.right, g.bottom, p, p);
}

}  // namespace

namespace {

// The view of the chart place on the device, and the same view laid out in pixels.
struct Views {
  View v, vPixel;
};

Views LayoutViews() {
  double lonC = 0.0, latC = 0.0;
  ViewCentre(&lonC, &latC);
  Views views;
  views.v = Layout(lonC, latC, false, DeviceMetrics());
  const bool fMinutes = views.v.fx < 2.0 && views.v.fy < 2.0;
  if (fMinutes) views.v = Layout(lonC, latC, true, DeviceMetrics());
  views.vPixel = Layout(lonC, latC, fMinutes, PixelMetrics());
  return views;
}

}  // namespace

std::vector<size_t> LocalMapCities() {
  if (!FEnsureAtlas()) return {};
  return ChooseCities(LayoutViews().vPixel, PixelMetrics());
}

void XChartLocal() {
  const Views views = LayoutViews();
  View v = views.v;
  const View& vPixel = views.vPixel;
  gs.rViewRotation = v.lonC;
  gs.rViewTilt = v.latC;
  const bool fPicture = FDrawPicture(v);
  const View g = GridUnits(v);
  DrawDotGrid(g);
  DrawEquator(v);
  if (!fPicture) DrawCoastlines(v);
  DrawCities(v, vPixel);
  DrawObjectsAndPaths(v);
  DrawChartPlace(v);
  DrawGraticule(g);
}
