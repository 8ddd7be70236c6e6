#include "graphcharts/rings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "calc/aspects.h"
#include "calc/subdivisions.h"
#include "core/base/angles.h"
#include "core/base/colors.h"
#include "core/base/setting_override.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/command_call.h"
#include "graphcharts/geometry.h"
#include "graphics/glyphs/draw.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

constexpr double rSignOuter = 0.95;   // Outer circle of the sign ring.
constexpr double rAngleOuter = 0.99;  // Outer end of the four angle lines.
constexpr double rTickShort0 = 0.3;   // Degree ticks between the fives run over this part of the tick ring ...
constexpr double rTickShort1 = 0.7;   // ... to this part.
constexpr double rDecanTick = 0.3;    // With decans shown, the 10- and 20-degree ticks reach this far into the signs.
constexpr double rDecanGlyph = 0.67;  // With decans shown, the sign glyphs move out to here in the sign ring ...
constexpr double rDecanMark = 0.2;    // ... and the decan rulers sit here.
constexpr int nFillStrong = 128;      // A fill at least this strong takes the glyphs to the ink colour.
constexpr int nFillFull = 256;        // Fill strength of an opaque fill.
constexpr int nBrightTwin = 8;        // Palette index XOR this is the bright or dark twin of a colour.
constexpr int nDashMonoCusp = 4;      // Dash of the inner cusp lines on a monochrome chart.
constexpr int nRingDashMax = 4;
constexpr int nLabelLift = 14;         // Label lifting of DrawObjects, glyph units for bodies ...
constexpr int nStarLift = 18;          // ... and text half steps for stars.
constexpr int nBodyLabelDrop = 7;      // Labels sit this far below their points: glyph units for bodies ...
constexpr int nStarLabelDrop = 9;      // ... text half steps for stars.
constexpr int nSecondsPerDash = 7200;  // Without the orb scale, one dash step per two degrees of orb.

// Variables the hooks of this file read and write.
constexpr int varAspObj1 = 23, varAspAsp = 24, varAspObj2 = 25, varColor = 26;
constexpr int varFillKind = 24, varFillIndex = 25;
constexpr int varDecanSign = 24, varDecanIndex = 25, varDecanRuler = 26;

bool FColor() {
  return gs.fColorGraphics != 0;
}

// Saves a chart-position record and replaces it with another chart's for the life of the value.
struct ChartSwap {
  ChartPoints* pcp;
  ChartPoints saved;
  bool fActive;
  ChartSwap(ChartPoints* pTarget, int chart, int chartDefault)
      : pcp(pTarget), saved(), fActive(chart != chartDefault && chart >= 1 && chart <= cChartSlot) {
    if (!fActive) return;
    saved = *pcp;
    *pcp = *rgpcp[chart];
  }
  ~ChartSwap() {
    if (fActive) *pcp = saved;
  }
  ChartSwap(const ChartSwap&) = delete;
  ChartSwap& operator=(const ChartSwap&) = delete;
};

// Degree ticks around the zodiac, one a degree, every fifth across the whole tick ring.
void DrawDegreeTicks(const WheelFrame& w, double f, double g) {
  const bool fDotted = !FColor() && DeviceNow() != gdevPostScript && DeviceNow() != gdevMetafile;
  for (int d = 0; d < 360; d++) {
    const double a = PlaceInX(HousePlaceInX(d, 0.0));
    double rIn = f, rOut = g;
    const int within = d % 30;
    if (d % 5 != 0) {
      rIn = f + rTickShort0 * (g - f);
      rOut = f + rTickShort1 * (g - f);
    } else if (us.fShowDecanColumn && (within == 10 || within == 20)) {
      rOut = g + rDecanTick * (rSignOuter - g);
    }
    if (d % 10 == 0)
      DrawColor(gs.fColorSignLines ? KSignB(d / 30 + 1) : gi.kInk);
    else
      DrawColor(gi.kDim);
    DrawWheelRadial(w, a, rIn, rOut, fDotted && d % 5 != 0 ? 1 : 0);
  }
}

// The ruler shown for a decan: from the first rulership table in use, changed by the decan hook.
int DecanRuler(int sign, int decan) {
  const double lon = 30.0 * (sign - 1) + 10.0 * decan + 5.0;
  const int signRuled = SignOfLon(Decan(lon));
  int ruler = SignRulersInForce()[signRuled];
  if (FHookOn(us.szHookDecanMark)) {
    ExpSetN(varDecanSign, sign);
    ExpSetN(varDecanIndex, decan);
    ExpSetN(varDecanRuler, ruler);
    RunHook(us.szHookDecanMark);
    ruler = NHookGet(varDecanRuler, ruler);
  }
  return ruler;
}

void DrawDecanMarks(const WheelFrame& w, int sign, double g) {
  const SettingOverride<int> half(gi.nGlyphUnit, (gi.nGlyphUnit + 1) / 2);
  for (int decan = 0; decan < 3; decan++) {
    const int ruler = DecanRuler(sign, decan);
    const double a = PlaceInX(HousePlaceInX(30.0 * (sign - 1) + 10.0 * decan + 5.0, 0.0));
    const WheelPoint p = PtWheel(w, g + rDecanMark * (rSignOuter - g), a);
    if (ruler >= 0 && ruler < cObj) {
      DrawObject(ruler, p.x, p.y);
    } else if (ruler >= -cSign && ruler <= -1) {
      DrawColor(KSignB(-ruler));
      DrawSign(-ruler, p.x, p.y);
    }
  }
}

// The zodiac ring: circles, sign boundaries, fills and sign glyphs.
void DrawSignRing(const WheelFrame& w, const double* rgSign, double g) {
  DrawColor(gi.kInk);
  DrawWheelCircle(w, rSignOuter);
  DrawWheelCircle(w, g);
  for (int s = 1; s <= cSign; s++) {
    DrawColor(gs.fColorSignLines ? KSignB(s) : gi.kInk);
    DrawWheelRadial(w, rgSign[s], g, rSignOuter);
  }
  const double rGlyph = us.fShowDecanColumn ? g + rDecanGlyph * (rSignOuter - g) : (g + rSignOuter) / 2.0;
  for (int s = 1; s <= cSign; s++) {
    const WheelPoint p = PtWheel(w, rGlyph, Midpoint(rgSign[s], rgSign[s % cSign + 1]));
    DrawColor(KSignB(s));
    DrawFillWheel(p.x, p.y, s, 0);
    if (NWedgeFillStrength() >= nFillStrong) DrawColor(gi.kInk);
    DrawSign(s, p.x, p.y);
    if (us.fShowDecanColumn) DrawDecanMarks(w, s, g);
  }
}

void DrawAngleLines(const WheelFrame& w, const double* rgCusp) {
  static constexpr std::array<int, 4> rgAngleHouse = {1, 7, 10, 4};
  for (int h : rgAngleHouse) {
    DrawColor(gs.fColorHouseLines ? KSignB(h) : gi.kLight);
    DrawWheelRadial(w, rgCusp[h], 0.0, rAngleOuter, FColor() ? 0 : 1);
  }
}

// Small ticks dividing each house on the inner house circle. Past a few thousand a house the ticks merge into a
// solid band on any canvas, so at most that many are drawn: a huge count must not take hours to draw the same band.
void DrawHouseDivisions(const WheelFrame& w, const double* rgCusp, double e, double f) {
  constexpr int cDivisionsDrawnMax = 3600;
  const int n = std::min(us.nSignDivisions, cDivisionsDrawnMax);
  if (n < 2) return;
  const double q = (f - e) / 8.0;
  for (int h = 1; h <= cSign; h++) {
    DrawColor(gs.fColorHouseLines ? KSignB(h) : gi.kInk);
    const double span = MinDifference(rgCusp[h], rgCusp[h % cSign + 1]);
    for (int k = 0; k < n; k++) DrawWheelRadial(w, Mod(rgCusp[h] + span * k / n), e - q, k == 0 ? e : e + q);
  }
}

void DrawHouseRing(const WheelFrame& w, const double* rgCusp, double e, double f) {
  for (int h = 1; h <= cSign; h++) {
    DrawColor(gs.fColorHouseLines ? KSignB(h) : gi.kInk);
    DrawWheelRadial(w, rgCusp[h], e, f);
    if (h % 3 == 1) continue;  // The angles have their lines already.
    DrawColor(gs.fColorHouseLines ? KSignB(h) : gi.kDim);
    DrawWheelRadial(w, rgCusp[h], 0.0, e, FColor() ? 1 : nDashMonoCusp);
  }
  for (int h = 1; h <= cSign; h++) {
    const WheelPoint p = PtWheel(w, (e + f) / 2.0, Midpoint(rgCusp[h], rgCusp[h % cSign + 1]));
    DrawColor(KSignB(h));
    DrawFillWheel(p.x, p.y, h, 1);
    if (NWedgeFillStrength() >= nFillStrong) DrawColor(gi.kInk);
    DrawHouse(h, p.x, p.y);
  }
}

int NAspectDash(int obj1, int obj2, int asp, int32_t orb) {
  const int64_t o = std::llabs(static_cast<int64_t>(orb));
  if (gs.fModifiedForm == (gs.nMaxDash >= 0 ? 1 : 0)) {
    const double rLimit = GetOrb(obj1, obj2, asp) * 3600.0;
    if (!(std::fabs(rLimit) >= 1.0) || !std::isfinite(rLimit)) return 0;
    const int64_t limit = std::llabs(static_cast<int64_t>(std::clamp(rLimit, -1e15, 1e15)));
    return static_cast<int>(std::min<int64_t>(o * std::abs(gs.nMaxDash) / limit, INT32_MAX));
  }
  return static_cast<int>(o / nSecondsPerDash);
}

int KAspectColor(int obj1, int asp, int obj2) {
  int k = kAspB[std::clamp(asp, 0, cAspectAll)];
  if (FHookOn(us.szHookAspColor)) {
    ExpSetN(varAspObj1, obj1);
    ExpSetN(varAspAsp, asp);
    ExpSetN(varAspObj2, obj2);
    ExpSetN(varColor, k);
    RunHook(us.szHookAspColor);
    k = NHookGet(varColor, k);
    if (k < 0 || k >= cColor) k = colorBlack;
  }
  return k;
}

// How far a wedge fill goes from the paper toward its colour, 0..256: the background picture's strength.
int NBlendStrength() {
  const double t = gs.rBackdropTransPct * nFillFull / 100.0;
  if (!std::isfinite(t)) return 0;
  return static_cast<int>(std::clamp(t, 0.0, static_cast<double>(nFillFull)));
}

bool FInside(int x, int y, int margin) {
  if (margin <= 0) return true;
  return x >= margin && x < gs.nPixelsX - margin && y >= margin && y < gs.nPixelsY - margin;
}

}  // namespace

WheelPoint PtWheel(const WheelFrame& w, double r, double a, bool fOuterEnd) {
  const double q = fOuterEnd ? -0.25 : 0.25;
  const double dx = std::floor(r * w.rx + 0.5) + q, dy = std::floor(r * w.ry + 0.5) + q;
  const double rad = a * rDegRad;
  return {w.cx + static_cast<int>(dx * std::cos(rad)), w.cy + static_cast<int>(dy * std::sin(rad))};
}

void DrawWheelRadial(const WheelFrame& w, double a, double rIn, double rOut, int dash) {
  const WheelPoint p1 = PtWheel(w, rIn, a), p2 = PtWheel(w, rOut, a, true);
  DrawDash(p1.x, p1.y, p2.x, p2.y, dash);
}

void DrawWheelLeader(const WheelFrame& w, double aIn, double rIn, double aOut, double rOut, int dash) {
  const WheelPoint p1 = PtWheel(w, rIn, aIn), p2 = PtWheel(w, rOut, aOut, true);
  DrawDash(p1.x, p1.y, p2.x, p2.y, dash);
}

void DrawWheelCircle(const WheelFrame& w, double r) {
  const int a = static_cast<int>(r * w.rx + 0.5), b = static_cast<int>(r * w.ry + 0.5);
  DrawArc(w.cx - a, w.cy - b, w.cx + a, w.cy + b, 0.0, 0.0, 360.0);
}

void RunWheelCommandLine(int i) {
  if (i < 0 || i >= cWheelLine || szWheelX[i].empty()) return;
  FProcessCommandLine(szWheelX[i]);
}

int NWedgeFillStrength() {
  // Wedges are filled on the bitmap and metafile devices only, and not where a file keeps only ink and paper.
  const int device = DeviceNow();
  if (gs.nWedgeFill <= 0 || FTwoLevelBitmap()) return 0;
  if (device != gdevBitmap && device != gdevMetafile) return 0;
  // The palette canvas fills with a solid colour whatever the strength: as strong as a fill can be.
  if (device == gdevBitmap && !gi.fCanvasRgbNow) return nFillFull;
  const int t = NBlendStrength();
  return device == gdevMetafile && t > 0 ? nFillFull : t;
}

void DrawWheel(const double* rgSign, const double* rgCusp, int cx, int cy, int rx, int ry, double e, double f,
               double g) {
  const WheelFrame w{cx, cy, rx, ry};
  DrawDegreeTicks(w, f, g);
  DrawSignRing(w, rgSign, g);
  DrawAngleLines(w, rgCusp);
  DrawColor(gi.kInk);
  DrawWheelCircle(w, f);
  DrawWheelCircle(w, e);
  if (NWedgeFillStrength() > 0) {
    DrawWheelCircle(w, rSignOuter);
    DrawWheelCircle(w, g);
  }
  DrawHouseDivisions(w, rgCusp, e, f);
  DrawHouseRing(w, rgCusp, e, f);
}

void DrawFillWheel(int x, int y, int index, int kind) {
  if (gs.nWedgeFill <= 0 || FTwoLevelBitmap()) return;
  if (DeviceNow() == gdevBitmap && !gi.fCanvasRgbNow) {
    // The palette canvas fills with the twin of the pen; a twin equal to the paper would fill nothing.
    if ((gi.kPen ^ nBrightTwin) != gi.kPaper) DrawFill(x, y, -1);
    return;
  }
  const int t = NBlendStrength();
  if (t <= 0) return;
  const int kvPaper = rgbbmp[std::clamp(gi.kPaper, 0, cColor - 1)];
  int kv;
  if (gs.nWedgeFill == 1)
    kv = rgbbmp[std::clamp(gi.kPen, 0, cColor - 1)];
  else
    kv = KvHue((index - 1) * 360.0 / (kind <= 1 ? cSign : cSector));
  // Blend toward the paper: each channel b + ((c - b) t >> 8).
  const auto blend = [t](int c, int b) { return b + (((c - b) * t) >> 8); };
  kv = Rgb(blend(RgbR(kv), RgbR(kvPaper)), blend(RgbG(kv), RgbG(kvPaper)), blend(RgbB(kv), RgbB(kvPaper)));
  if (FHookOn(us.szHookWheelFill)) {
    ExpSetN(varFillKind, kind);
    ExpSetN(varFillIndex, index);
    ExpSetN(varColor, kv);
    RunHook(us.szHookWheelFill);
    kv = NHookGet(varColor, kv);
  }
  if (kv == kvPaper) return;  // Filling the paper with itself would find no end.
  DrawFill(x, y, kv);
}

void DrawSymbolRing(const double* rgGlyph, const double* rgAngle, const double* rgSpeed, int cx, int cy, int rx, int ry,
                    double rPoint, double rLeadIn, double rLeadOut, double rGlyph) {
  const WheelFrame w{cx, cy, rx, ry};
  for (int obj = ObjLast(); obj >= 0; obj--) {
    if (!FProper(obj)) continue;
    const bool fRetro = rgSpeed[obj] < 0.0;
    if (gs.fObjectLabels) {
      DrawColor(fRetro ? gi.kDim : gi.kInk);
      DrawWheelLeader(w, rgAngle[obj], rLeadIn, rgGlyph[obj], rLeadOut, fRetro && !FColor() ? 1 : 0);
      const WheelPoint p = PtWheel(w, rGlyph, rgGlyph[obj]);
      DrawObject(obj, p.x, p.y);
    } else {
      DrawColor(kObjB[obj]);
    }
    const WheelPoint p = PtWheel(w, rPoint, rgAngle[obj]);
    if (gs.fHouseBoundaries || us.nRelationMode < 0)
      DrawPoint(p.x, p.y);
    else
      DrawSpot(p.x, p.y);
  }
}

void DrawRing(int ring, int cRing, double* rgAngle, double* rgWork, int cx, int cy, double rDot, double rTickIn,
              double rTickOut, double rPoint, double rLeadIn, double rLeadOut, double rGlyph, double rScale) {
  RunWheelCommandLine(ring);
  const int last = ObjLast();
  std::copy(rgAngle, rgAngle + last + 1, rgWork);
  FillSymbolRing(rgWork, rScale);
  const ChartPoints& cp = us.nRelationMode < 0 && ring >= 1 && ring <= cChartSlot ? *rgpcp[ring] : cp0;
  const double* rgSpeed = cp.rgObjDir.data();
  DrawSymbolRing(rgWork, rgAngle, rgSpeed, cx, cy, cx, cy, rPoint, rLeadIn, rLeadOut, rGlyph);
  for (int obj = 0; obj <= last; obj++)
    if (!FProper(obj)) rgAngle[obj] = -1.0;
  if (!(rTickIn < rTickOut)) return;
  const WheelFrame w{cx, cy, cx, cy};
  const int dash = FColor() ? std::min(cRing - ring + 1, nRingDashMax) - 1 : 0;
  for (int obj = last; obj >= 0; obj--) {
    if (rgAngle[obj] < 0.0) continue;
    DrawColor(kObjB[obj]);
    const WheelPoint p = PtWheel(w, rDot, rgAngle[obj]);
    DrawPoint(p.x, p.y);
    if (gs.fHouseBoundaries) continue;
    DrawColor(rgSpeed[obj] < 0.0 ? gi.kDim : gi.kInk);
    DrawWheelRadial(w, rgAngle[obj], rTickIn, rTickOut, std::max(dash, 0));
  }
}

void DrawAspectLine(int obj1, int obj2, int cx, int cy, double a1, double a2, int rx, int ry, double r) {
  if (grid == nullptr || !FValidObj(obj1) || !FValidObj(obj2)) return;
  const int asp = grid->rgGridNam[obj1][obj2];
  const int32_t orb = grid->rgGridVal[obj1][obj2];
  DrawColor(KAspectColor(obj1, asp, obj2));
  const WheelFrame w{cx, cy, rx, ry};
  const WheelPoint p1 = PtWheel(w, r, a1), p2 = PtWheel(w, r, a2);
  DrawDash(p1.x, p1.y, p2.x, p2.y, NAspectDash(obj1, obj2, asp, orb));
  if (gs.fAspectGlyphs) {
    const SettingOverride<int> unit(gi.nGlyphUnit, gi.nTextHalfStep);
    DrawAspect(asp, (p1.x + p2.x) >> 1, (p1.y + p2.y) >> 1);
  }
}

void DrawAspectRelation(int chartA, int chartB, const double* rgAngleA, const double* rgAngleB, int cx, int cy,
                        double rRadius) {
  const ChartSwap swapA(&cp1, chartA, 1), swapB(&cp2, chartB, 2);
  if (!FCreateGridRelation(0)) return;
  const auto& ignoreB = us.nRelationMode == relTransit ? ignore2 : ignore;
  for (int i = ObjLast(); i >= 0; i--) {
    if (!FProper(i) || rgAngleA[i] < 0.0) continue;
    for (int j = ObjLast(); j >= 0; j--) {
      if (grid->rgGridNam[j][i] == 0 || ignoreB[j] || rgAngleB[j] < 0.0) continue;
      DrawAspectLine(j, i, cx, cy, rgAngleA[i], rgAngleB[j], cx, cy, rRadius);
    }
  }
}

void DrawObjects(ObjDraw* rgDraw, int count, int margin) {
  const int u = gi.nGlyphUnit, t = gi.nTextHalfStep;
  for (int i = 0; i < count; i++) {
    ObjDraw& d = rgDraw[i];
    if (d.fDraw) d.yLabel = d.yPoint + (FStar(d.nObject) ? nStarLabelDrop * t : nBodyLabelDrop * u);
  }
  const int lift = nLabelLift * u;
  for (int i = 1; i < count; i++) {
    ObjDraw& d = rgDraw[i];
    if (!d.fDraw) continue;
    int m = INT32_MAX, mUp = INT32_MAX;
    for (int j = 0; j < i; j++) {
      const ObjDraw& e = rgDraw[j];
      if (!e.fDraw) continue;
      const int dx = std::abs(d.xPoint - e.xPoint);
      m = std::min(m, dx + std::abs(d.yLabel - e.yLabel));
      mUp = std::min(mUp, dx + std::abs(d.yLabel - e.yLabel - lift));
    }
    if (m < mUp && (m < lift || mUp < lift)) d.yLabel -= FStar(d.nObject) ? nStarLift * t : lift;
  }
  for (int i = count - 1; i >= 0; i--) {
    const ObjDraw& d = rgDraw[i];
    if (!d.fDraw || !FInside(d.xPoint, d.yLabel, margin)) continue;
    if (d.kiColor >= 0 && d.kiColor < cColor && FValidObj(d.nObject)) {
      const int kSave = kObjB[d.nObject];
      kObjB[d.nObject] = static_cast<int>(d.kiColor);
      DrawObject(d.nObject, d.xPoint, d.yLabel);
      kObjB[d.nObject] = kSave;
    } else {
      DrawObject(d.nObject, d.xPoint, d.yLabel);
    }
  }
  for (int i = count - 1; i >= 0; i--) {
    const ObjDraw& d = rgDraw[i];
    if (!d.fDraw || !FInside(d.xPoint, d.yPoint, margin)) continue;
    const bool fOwn = d.kiColor < 0 || d.kiColor >= cColor;
    DrawColor(fOwn ? (FValidObj(d.nObject) ? kObjB[d.nObject] : gi.kInk) : static_cast<int>(d.kiColor));
    const bool fSmall = (gi.nGraphMode == gmodeHorizon && FStar(d.nObject)) ||
                        (gs.fModifiedForm && (gi.nGraphMode == gmodeHorizon || gi.nGraphMode == gmodeOrbit));
    if (fSmall)
      DrawPoint(d.xPoint, d.yPoint);
    else
      DrawSpot(d.xPoint, d.yPoint);
  }
}
