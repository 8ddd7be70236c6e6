/*
 * Draws the sky as a ball seen from outside, from the reference circles up to the objects of each
 * chart shown. The projections turn their own frame into the horizon frame and end in
 * FSphereLocal, which applies the view's rotation and tilt and reports the far half.
 * Ball::FVisible combines that report with the flip setting, and the drawing steps use it to
 * choose full, dimmed, dotted or no output. Later steps cover earlier ones, so their order in
 * XChartSphere matters. The cusps and positions come from cp0, which FDrawChartObjects replaces
 * for the length of one chart and then restores.
 */
#include "graphcharts/sky/sphere.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "calc/aspects.h"
#include "calc/cast.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/base/setting_override.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/maps/outlines.h"
#include "graphcharts/maps/worldmap.h"
#include "graphcharts/sidebar.h"
#include "graphcharts/sky/frames.h"
#include "graphcharts/sky/layers.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr int nMarginGlyphs = 7, nMarginTextMin = 12, nMarginText = 5;
constexpr int kHouse = 5, kZodiac = 7, kEquator = 7;  // kMainB entries; kRainbowB for the equator.
constexpr int nSignLat = 78, nHouseLat = 82;
constexpr int nSecondsPerDash = 7200, nFarDash = 2;
constexpr int nFlagsLetter = dtScale2;
constexpr double rFirstShowTurn = 7.0;
enum { riseRise = 0, riseZenith, riseSet, riseNadir };

// The ball and whether its near half (B = 1) or, with -XX0, its far half is the visible one.
struct Ball {
  CIRC S;
  CIRC L;  // The circle of the direction letters, half a margin outside.
  int B = 1;
  // With B = 1 a point is visible when its far flag is 0; with B = 0 the far points are the
  // visible ones.
  bool FVisible(int fFar) const { return fFar != B; }
};

// What the hidden part of a circle shows: a dot at each degree, at even degrees, or nothing.
enum { dotsEvery = 0, dotsEven, dotsNone };

// One reference circle: its projection at point k (and at an offset across it for the ticks), its colour there.
struct CircleSpec {
  bool fHalf = false;  // From pole to pole (-90..90) instead of all round (0..360).
  int nDots = dotsEvery;
  std::function<int(double k, double across, const CIRC* c, int* x, int* y)> pfnPoint;
  std::function<int(double k, double across, const CIRC* c, int* x, int* y)> pfnTick;  // Empty: no ticks.
  std::function<int(int k)> pfnColor;
  bool fNoTickAt30 = false;
};

// Walks the circle in steps of one degree, joining visible points by lines and marking hidden ones
// by dots. The first point has no predecessor, so no line is drawn to it.
void DrawSphereCircle(const Ball& ball, const CircleSpec& cs) {
  const int kFirst = cs.fHalf ? -90 : 0, kLast = cs.fHalf ? 90 : 360;
  int px = 0, py = 0;
  for (int k = kFirst; k <= kLast; k++) {
    int x, y;
    const int fFar = cs.pfnPoint(k, 0.0, &ball.S, &x, &y);
    DrawColor(cs.pfnColor(k));
    if (k > kFirst && ball.FVisible(fFar)) {
      DrawDash(px, py, x, y, 0);
      const int a = std::abs(k);
      if (cs.pfnTick && !(cs.fNoTickAt30 && a % 30 == 0)) {
        // Ticks are 3 degrees long at tens, 2 at fives and 1 elsewhere, drawn as two halves from
        // the circle: at k = 20 they reach 1.5 degrees to either side.
        const double n = a % 10 == 0 ? 3.0 : (a % 5 == 0 ? 2.0 : 1.0);
        for (double across : {-n / 2.0, n / 2.0}) {
          int tx, ty;
          cs.pfnTick(k, across, &ball.S, &tx, &ty);
          DrawDash(x, y, tx, ty, 0);
        }
      }
    } else if (!ball.FVisible(fFar) && !gs.fModifiedForm &&
               (cs.nDots == dotsEvery || (cs.nDots == dotsEven && k % 2 == 0))) {
      DrawPoint(x, y);
    }
    // Updated for hidden points too, so that the first visible point joins the last hidden one and
    // the line reaches the rim without a gap.
    px = x;
    py = y;
  }
}

bool FAllRiseEventsOff() {
  return std::all_of(ignorez.begin(), ignorez.end(), [](unsigned char f) { return f != 0; });
}

int KObjOr(int obj, int k, bool fColored) {
  return fColored ? kObjB[obj] : k;
}

// The sign colour at point k of a zodiac circle: 1..30 the first sign, 0 as the first.
int KSignAt(int k) {
  // Point 30 gives 29 / 30 = 0, still the first sign; 31 gives the second and 360 gives 359 / 30 =
  // 11, the twelfth. Point 0 divides to 0 as well, and the clamp guards the ends.
  return KSignB(1 + std::clamp((k - 1) / 30, 0, cSign - 1));
}

// House circle l of the three-dimensional house mode at point (along, across).
int FHousePoint(double l, double b, const CIRC* c, int* x, int* y) {
  // The house mode picks the frame whose pole-to-pole lines are the house circles: the prime
  // vertical for 1, the horizon for 2, the equator otherwise. HouseNumbers uses the same choice,
  // so the numbers stay between their circles.
  switch (us.nHouse3DMode) {
    case 1: return FSpherePrime(l, b, c, x, y);
    case 2: return FSphereLocal(90.0 - l, b, c, x, y);
    default: return FSphereEarth(l, b, c, x, y);
  }
}

void ReferenceCircles(const Ball& ball) {
  // With all four rise events off, the horizon and meridian go too if either house flag is set;
  // the prime vertical needs at least one event on. The spec is reset before nearly all circles so
  // that ticks and dot styles do not carry over.
  const bool fZ = FAllRiseEventsOff(), fH = gs.fHouseBoundaries, fD3 = us.fHouses3D;
  CircleSpec cs;
  if (!(fZ && (fH || fD3))) {
    cs = {};
    cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSphereLocal(k, 0, c, x, y); };
    cs.pfnTick = [](double k, double n, const CIRC* c, int* x, int* y) { return FSphereLocal(k, n, c, x, y); };
    // Points 0 to 179 run from north through east to just before south, so the eastern half takes
    // the Ascendant's colour and the western half the Descendant's.
    cs.pfnColor = [](int k) { return gs.fColorHouseLines ? kObjB[k < 180 ? objAscendant : objDescendant] : gi.kInk; };
    DrawSphereCircle(ball, cs);
  }
  if (gs.fDrawEquator) {
    cs = {};
    cs.nDots = dotsEven;
    cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSphereEarth(k, 0, c, x, y); };
    cs.pfnColor = [](int) { return kRainbowB[kEquator]; };
    DrawSphereCircle(ball, cs);
  }
  if (!fZ) {
    cs = {};
    cs.nDots = dotsEven;
    cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSpherePrime(k, 0, c, x, y); };
    cs.pfnTick = [](double k, double n, const CIRC* c, int* x, int* y) { return FSpherePrime(k, n, c, x, y); };
    cs.pfnColor = [](int k) { return gs.fColorHouseLines ? KSignAt(k) : gi.kDim; };
    DrawSphereCircle(ball, cs);
  }
  if (!(fZ && (fH || fD3))) {
    cs = {};
    cs.fHalf = true;
    cs.nDots = dotsEven;
    cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSpherePrime(90, k, c, x, y); };
    // A tick must cross the meridian, so it is placed in the frame whose equator is the meridian:
    // position along it 360 - k, offset n as latitude. The other half below runs the opposite way
    // and uses k + 180.
    cs.pfnTick = [](double k, double n, const CIRC* c, int* x, int* y) {
      return FSphereMeridian(360.0 - k, n, c, x, y);
    };
    cs.pfnColor = [](int) { return KObjOr(objNadir, kMainB[kHouse], gs.fColorHouseLines); };
    DrawSphereCircle(ball, cs);
    // Reuses the half-circle range and the dot style set for the first half of the meridian; only
    // the functions change.
    cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSpherePrime(270, k, c, x, y); };
    cs.pfnTick = [](double k, double n, const CIRC* c, int* x, int* y) {
      return FSphereMeridian(k + 180.0, n, c, x, y);
    };
    cs.pfnColor = [](int) { return KObjOr(objMidheaven, kMainB[kHouse], gs.fColorHouseLines); };
    DrawSphereCircle(ball, cs);
  }
  // The house boundary setting hides the house circles here, whereas the horizon views need it set
  // to show them.
  for (int i = 1; i <= cSign && !fH; i++) {
    // With both house flags clear the meridian has been drawn above, so a house circle lying on it
    // needs no second line.
    if (!fD3 && FHouseOnAngleLine(i)) continue;
    cs = {};
    cs.fHalf = true;
    cs.pfnColor = [i](int) { return KObjOr(objAscendant - 1 + i, kMainB[kHouse], gs.fColorHouseLines); };
    if (!fD3) {
      cs.nDots = dotsEven;
      cs.pfnPoint = [i](double k, double, const CIRC* c, int* x, int* y) {
        return FHousePoint(cp0.rgCusp3D[i], k, c, x, y);
      };
    } else {
      // Cusp lines with an even number keep dots on the hidden half and odd ones show none there,
      // which thins the far side.
      cs.nDots = i % 2 == 0 ? dotsEvery : dotsNone;
      cs.pfnPoint = [i](double k, double, const CIRC* c, int* x, int* y) {
        return FSphereZodiac(cp0.rgCusp[i], k, c, x, y);
      };
    }
    DrawSphereCircle(ball, cs);
  }
  if (us.fVedicWheel) return;
  cs = {};
  // The sign boundaries drawn below cross the ecliptic at multiples of 30 and take the place of
  // ticks there.
  cs.fNoTickAt30 = true;
  cs.pfnPoint = [](double k, double, const CIRC* c, int* x, int* y) { return FSphereZodiac(k, 0, c, x, y); };
  cs.pfnTick = [](double k, double n, const CIRC* c, int* x, int* y) { return FSphereZodiac(k, n, c, x, y); };
  cs.pfnColor = [](int k) { return gs.fColorSignLines ? KSignAt(k) : kMainB[kZodiac]; };
  DrawSphereCircle(ball, cs);
  for (int s = 0; s < cSign; s++) {
    cs = {};
    cs.fHalf = true;
    cs.pfnPoint = [s](double k, double, const CIRC* c, int* x, int* y) { return FSphereZodiac(30.0 * s, k, c, x, y); };
    cs.pfnColor = [s](int) { return gs.fColorSignLines ? KSignB(s + 1) : kMainB[kZodiac]; };
    DrawSphereCircle(ball, cs);
  }
}

void SignGlyphs(const Ball& ball) {
  if (us.fVedicWheel) return;
  const SettingOverride<int> halfStep(gi.nGlyphUnit, gi.nTextHalfStep);
  for (int lat : {nSignLat, -nSignLat})
    for (int s = 1; s <= cSign; s++) {
      int x, y;
      // The middle of the sign: 15 degrees for s = 1, 345 for s = 12. Glyphs on the hidden half
      // are dimmed, or left out in the modified form.
      const bool fFar = !ball.FVisible(FSphereZodiac(30.0 * s - 15.0, lat, &ball.S, &x, &y));
      if (fFar && gs.fModifiedForm) continue;
      DrawColor(fFar ? gi.kDim : (gs.fColorSignLines ? KSignB(s) : kMainB[kZodiac]));
      DrawSign(s, x, y);
    }
}

void HouseNumbers(const Ball& ball) {
  if (gs.fHouseBoundaries) return;
  const SettingOverride<int> halfStep(gi.nGlyphUnit, gi.nTextHalfStep);
  // The cusp table and the projection chosen below must go together, since the two tables hold
  // positions in different frames.
  const auto& c = us.fHouses3D ? cp0.rgCusp : cp0.rgCusp3D;
  for (int lat : {nHouseLat, -nHouseLat})
    for (int h = 1; h <= cSign; h++) {
      const double m = Midpoint(c[h], c[h % cSign + 1]);
      int x, y;
      const int fFarSide = us.fHouses3D ? FSphereZodiac(m, lat, &ball.S, &x, &y) : FHousePoint(m, lat, &ball.S, &x, &y);
      const bool fFar = !ball.FVisible(fFarSide);
      if (fFar && gs.fModifiedForm) continue;
      DrawColor(fFar ? gi.kDim : KObjOr(objAscendant - 1 + h, kMainB[kHouse], gs.fColorHouseLines));
      DrawHouse(h, x, y);
    }
}

void Directions(const Ball& ball) {
  if (FAllRiseEventsOff()) return;
  struct Dir {
    int az, obj, flag;
  };
  // The order has to match szDir, whose first letters are taken by the same index.
  const std::array<Dir, 4> rg{{{0, objMidheaven, riseZenith},
                               {90, objAscendant, riseRise},
                               {180, objNadir, riseNadir},
                               {270, objDescendant, riseSet}}};
  const CIRC& S = ball.S;
  for (size_t i = 0; i < rg.size(); i++) {
    int x, y;
    const bool fFar = !ball.FVisible(FSphereLocal(rg[i].az, 0.0, &S, &x, &y));
    if (fFar && gs.fModifiedForm) continue;
    DrawColor(kObjB[rg[i].obj]);
    // Turning off a rise event removes only the line from the centre; the letter is still written.
    if (!ignorez[rg[i].flag]) DrawDash(S.xCenter, S.yCenter, x, y, fFar ? 2 : 0);
    if (gs.fColorHouseLines) DrawColor(fFar ? gi.kDim : gi.kInk);
    int lx, ly;
    // The letter lies in the same direction on the wider circle. Its far flag is ignored, as the
    // test on the ball has already decided.
    FSphereLocal(rg[i].az, 0.0, &ball.L, &lx, &ly);
    DrawSz(std::string(1, szDir[i][0]), lx, ly + gi.nGlyphUnit, nFlagsLetter);
  }
  struct Pole {
    const char* sz;
    double d;
    int obj;
  };
  // The local frame counts downward, so the zenith is at -90 and the nadir at 90.
  for (const Pole& p : {Pole{"Z", -90.0, objMidheaven}, Pole{"N", 90.0, objNadir}}) {
    int x, y;
    const bool fFar = !ball.FVisible(FSphereLocal(0.0, p.d, &ball.L, &x, &y));
    if (fFar && gs.fModifiedForm) continue;
    DrawColor(gs.fColorHouseLines ? (fFar ? gi.kDim : gi.kInk) : kObjB[p.obj]);
    DrawSz(p.sz, x, y, nFlagsLetter);
  }
  DrawColor(gi.kInk);
  DrawSpot(S.xCenter, S.yCenter);
}

// Unlike signs and objects, stars on the hidden half are left out altogether, and a link needs
// both its stars visible.
void StarsAndAsteroids(const Ball& ball) {
  const auto draw = [&](const ExtraStar& es) {
    int x, y;
    if (ball.FVisible(FSphereZodiac(es.rLongitude, es.rLatitude, &ball.S, &x, &y))) DrawStar(x, y, &es);
  };
  if (gs.fDrawAllStars) {
    DrawColor(gi.kDim);
    ForEachCatalogueStar(draw);
    DrawColor(gi.kLight);
    ForEachStarLink([&](const ExtraStar& a, const ExtraStar& b) {
      int x1, y1, x2, y2;
      const bool f1 = ball.FVisible(FSphereZodiac(a.rLongitude, a.rLatitude, &ball.S, &x1, &y1));
      const bool f2 = ball.FVisible(FSphereZodiac(b.rLongitude, b.rLatitude, &ball.S, &x2, &y2));
      if (f1 && f2) DrawLine(x1, y1, x2, y2);
    });
  }
  if (gs.nAsteroidLow > 0) {
    DrawColor(gi.kDim);
    ForEachAsteroid(1, draw);
  }
}

// Charts shown: one, or the first two to four of a relationship whose charts stay apart (transits and
// progressions cast two).
int CChartShown() {
  const int r = us.nRelationMode;
  if (r >= relSingle) return 1;
  if (r == relTransit || r == relProgressed) return 2;
  // A relation mode of -2 gives 1 + 2 = 3 charts, up to the limit of cChartSlot - 2.
  return std::min(cChartSlot - 2, 1 - r);
}

// One chart's objects and aspects; false when the aspect grid cannot be made.
bool FDrawChartObjects(const Ball& ball, int k) {
  RunWheelCommandLine(k);
  const ChartPoints cpSave = cp0;
  // The chart is copied into cp0 because the placing below reads it there. Both ways out restore
  // the saved copy, so the next chart and the caller find the main one.
  if (k > 1 || us.nRelationMode < 0) cp0 = *rgpcp[k];
  // The lower bound of -1 stands for no objects: the loops do not run and the count passed on is
  // 0.
  const int last = std::clamp(is.nObjectMax, -1, cObj - 1);
  std::array<ObjDraw, cObj> rg{};
  std::array<bool, cObj> fFarEnd{};
  for (int i = 0; i <= last; i++) {
    if (!FProper(i)) continue;
    ObjDraw& d = rg[i];
    fFarEnd[i] = !ball.FVisible(FSphereZodiac(cp0.rgObjLon[i], cp0.rgObjLat[i], &ball.S, &d.xPoint, &d.yPoint));
    d.nObject = i;
    // The value -1 marks a visible object, and the aspect lines below test for it: one dimmed end
    // dims the whole line.
    d.kiColor = fFarEnd[i] ? gi.kDim : -1;
    d.fDraw = !fFarEnd[i] || !gs.fModifiedForm;
  }
  if (!FCreateGrid(0)) {
    cp0 = cpSave;
    return false;
  }
  {
    // The block ends before DrawObjects, so that the smaller glyph size applies to the aspect
    // glyphs alone.
    const SettingOverride<int> halfStep(gi.nGlyphUnit, gi.nTextHalfStep);
    for (int i = last; i >= 1; i--)
      for (int j = i - 1; j >= 0; j--) {
        // The grid is read with the lower object index first, which the loop's j < i provides.
        const int asp = grid->rgGridNam[j][i];
        if (asp == 0 || !FProper(i) || !FProper(j) || (gs.fModifiedForm && (!rg[i].fDraw || !rg[j].fDraw))) continue;
        DrawColor(rg[i].kiColor == -1 && rg[j].kiColor == -1 ? kAspB[asp] : gi.kDim);
        // Wider orbs and hidden ends make longer dashes: a grid value of 9000 gives 9000 / 7200 =
        // 1, and one far end raises it to 3.
        const int dash = std::abs(grid->rgGridVal[j][i] / nSecondsPerDash) + nFarDash * (fFarEnd[i] + fFarEnd[j]);
        DrawDash(rg[j].xPoint, rg[j].yPoint, rg[i].xPoint, rg[i].yPoint, dash);
        if (gs.fAspectGlyphs) DrawAspect(asp, (rg[i].xPoint + rg[j].xPoint) >> 1, (rg[i].yPoint + rg[j].yPoint) >> 1);
      }
  }
  DrawObjects(rg.data(), last + 1, 0);
  cp0 = cpSave;
  return true;
}

// The larger of the glyph margin and the info text's margin is taken from both radii. A canvas 601
// wide with m = 42 has its centre at 300, a ball radius of 258 and a letter circle of 279.
Ball BallOfCanvas() {
  const int h = gs.fShowChartInfo && us.fRelativeSpeed ? std::max(nMarginText * gi.nTextSize, nMarginTextMin) : 0;
  const int m = std::max(nMarginGlyphs * gi.nGlyphUnit, h * gi.nUnitsPerPixel);
  Ball b;
  b.S.xCenter = b.L.xCenter = gs.nPixelsX / 2;
  b.S.yCenter = b.L.yCenter = gs.nPixelsY / 2;
  b.S.xRadius = b.S.xCenter - m;
  b.S.yRadius = b.S.yCenter - m;
  b.L.xRadius = b.S.xRadius + m / 2;
  b.L.yRadius = b.S.yRadius + m / 2;
  b.B = gs.fFlipView ? 0 : 1;
  return b;
}

// The main chart cast again, for a relationship whose last cast was another chart.
void RecastMain() {
  // The main chart's data stand in ciCore only for the cast; the former content is put back
  // afterwards.
  const ChartInfo ciSaved = ciCore;
  ciCore = ciMain;
  CastChart(1);
  ciCore = ciSaved;
}

}  // namespace

int FSphereLocal(double a0, double d, const CIRC* circle, int* x, int* y) {
  AlignLocalToEcliptic(&a0, &d);
  // South faces the viewer: with no turn, south (180) gives 90 on the near half, north gives 270
  // behind it, east gives 180 at the left rim and west 0 at the right.
  double c = Mod(270.0 - (a0 + gs.rViewRotation));
  // The tilt follows the rotation, since it turns the ball about a screen axis; the far test below
  // needs the angle after both.
  if (gs.rViewTilt != 0.0) CoorXform(&c, &d, gs.rViewTilt);
  *x = circle->xCenter + NPixel(circle->xRadius * std::cos(d * rDegRad) * std::cos(c * rDegRad) - 0.5);
  *y = circle->yCenter + NPixel(circle->yRadius * std::sin(d * rDegRad) - 0.5);
  return c >= 180.0;
}

// This and the next three projections only change the frame and leave rotation, tilt and the far
// flag to FSphereLocal, so that all layers turn together.
int FSpherePrime(double a, double b, const CIRC* circle, int* x, int* y) {
  const SkyPoint p = SpherePrime(a, b);
  return FSphereLocal(p.a, p.b, circle, x, y);
}

int FSphereMeridian(double a, double b, const CIRC* circle, int* x, int* y) {
  const SkyPoint p = SphereMeridian(a, b);
  return FSphereLocal(p.a, p.b, circle, x, y);
}

int FSphereZodiac(double lon, double lat, const CIRC* circle, int* x, int* y) {
  const SkyPoint p = SphereZodiac(lon, lat);
  return FSphereLocal(p.a, p.b, circle, x, y);
}

int FSphereEarth(double lon, double lat, const CIRC* circle, int* x, int* y) {
  const SkyPoint p = SphereEarth(lon, lat);
  return FSphereLocal(p.a, p.b, circle, x, y);
}

void XChartSphere() {
  const SidebarRoom room;
  const Ball ball = BallOfCanvas();
  // Has to come before the reference circles, which read their cusps from cp0.
  if (us.nRelationMode < 0) RecastMain();
  is.rMeridianDecl = ciMain.rLatitude;
  // The first sphere drawn with an untouched view is turned a little off the axes. The flag is set
  // below in either case, so a later return to 0 and 0 stays as it is.
  if (!gi.fSphereDrawnOnce && us.fSmartExport && gs.rViewRotation == 0.0 && gs.rViewTilt == 0.0) {
    gs.rViewRotation = rFirstShowTurn;
    gs.rViewTilt = -rFirstShowTurn;
  }
  gi.fSphereDrawnOnce = 1;
  if (gs.fConstellationMap) {
    // The map is drawn with the tilt's sign reversed; the second reversal restores it for the
    // projections that follow.
    gs.rViewTilt = -gs.rViewTilt;
    DrawMap(1, 1, gs.rViewRotation);
    gs.rViewTilt = -gs.rViewTilt;
  }
  ReferenceCircles(ball);
  DrawColor(gi.kInk);
  const CIRC& S = ball.S;
  DrawArc(S.xCenter - S.xRadius, S.yCenter - S.yRadius, S.xCenter + S.xRadius, S.yCenter + S.yRadius, 0.0, 0.0, 360.0);
  SignGlyphs(ball);
  HouseNumbers(ball);
  Directions(ball);
  StarsAndAsteroids(ball);
  // Counts down so that the first chart is drawn last, over the others. A grid that cannot be made
  // ends the drawing.
  for (int k = CChartShown(); k >= 1; k--)
    if (!FDrawChartObjects(ball, k)) return;
  RunWheelCommandLine(0);
  DrawSidebar();
}
