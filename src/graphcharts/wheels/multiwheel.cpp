#include "graphcharts/wheels/multiwheel.h"

#include <array>

#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/rings.h"
#include "graphcharts/sidebar.h"
#include "graphcharts/wheels/wheel.h"
#include "graphics/palette.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

// One object ring: dot, tick lines, point, leader line and glyph fractions, and the spreading scale.
struct RingLayout {
  double rDot, rTickIn, rTickOut, rPoint, rLeadIn, rLeadOut, rGlyph, rScale;
};

// The bi-wheel.
constexpr double rBiHouseIn = 0.7, rBiTickIn = 0.78, rBiSignIn = 0.82, rBiCircle = 0.55, rBiAspect = 0.4;
constexpr RingLayout ringBiOuter = {0.41, 0.43, 0.54, 0.56, 0.58, 0.61, 0.65, 1.0};
constexpr RingLayout ringBiInner = {0.0, 0.0, 0.0, 0.41, 0.43, 0.46, 0.5, 1.1};
constexpr int cBiOuterRings = 3, cBiInnerRings = 2;  // Ring counts that set the tick dash of each ring.

// The multi-wheel of 3 to 6 charts, by N - 3.
struct MultiLayout {
  double rDot;       // Dot circle a: rDot of every ring.
  double rTickStep;  // rTickIn = a + this.
  double e, f, g;    // The wheel's ring fractions.
  int cCircle;       // Extra circles (colour charts only).
  std::array<double, 5> rgCircle;
};
constexpr std::array<MultiLayout, 4> rgMulti = {{
    {0.36, 0.02, 0.745, 0.815, 0.84, 2, {0.61, 0.48}},
    {0.23, 0.02, 0.745, 0.815, 0.84, 3, {0.61, 0.48, 0.35}},
    {0.22, 0.01, 0.76, 0.82, 0.86, 4, {0.64, 0.53, 0.42, 0.31}},
    {0.11, 0.01, 0.76, 0.82, 0.86, 5, {0.64, 0.53, 0.42, 0.31, 0.2}},
}};
// rTickOut, rPoint, rLeadIn, rLeadOut, rGlyph of rings 1..6: for three or four charts, and for five or six.
constexpr std::array<std::array<double, 5>, 4> rgRingFew = {{
    {0.59, 0.62, 0.63, 0.66, 0.7},
    {0.46, 0.49, 0.5, 0.53, 0.57},
    {0.33, 0.36, 0.37, 0.4, 0.44},
    {0.2, 0.23, 0.24, 0.27, 0.31},
}};
constexpr std::array<std::array<double, 5>, 6> rgRingMany = {{
    {0.62, 0.65, 0.66, 0.68, 0.72},
    {0.51, 0.54, 0.55, 0.57, 0.61},
    {0.4, 0.43, 0.44, 0.46, 0.5},
    {0.29, 0.32, 0.33, 0.35, 0.39},
    {0.18, 0.21, 0.22, 0.24, 0.28},
    {0.07, 0.1, 0.11, 0.13, 0.17},
}};
constexpr std::array<double, 6> rgRingScale = {0.9, 1.1, 1.4, 1.8, 2.3, 3.8};
constexpr double rAspectInside = 0.02;  // Multi-wheel aspect lines end this far inside the dot circle.
constexpr int kExtraCircle = 5;         // kMainB entry of the extra circles.

using Angles = std::array<double, cObj>;

// The shared set-up: centre, rotation and the angles of houses, signs and every chart's objects.
struct WheelSetup {
  int cx = 0, cy = 0;
  std::array<double, cSign + 1> rgCusp{}, rgSign{};
  std::array<Angles, cChartSlot + 1> rgAngle{};
  Angles rgWork{};
};

void SetUp(WheelSetup* s, int cChart) {
  s->cx = gs.nPixelsX / 2 - 1;
  s->cy = gs.nPixelsY / 2 - 1;
  SetWheelRotation(cp1);
  WheelCuspAngles(cp1, s->rgCusp.data());
  WheelSignAngles(s->rgSign.data());
  for (int k = 1; k <= cChart; k++) WheelObjectAngles(*rgpcp[k], s->rgAngle[k].data());
}

void DrawExtraCircle(const WheelSetup& s, double r) {
  if (!gs.fColorGraphics) return;
  DrawColor(kMainB[kExtraCircle]);
  DrawWheelCircle(WheelFrame{s.cx, s.cy, s.cx, s.cy}, r);
}

void DrawRingOf(WheelSetup* s, int ring, int cRing, const RingLayout& l) {
  DrawRing(ring, cRing, s->rgAngle[ring].data(), s->rgWork.data(), s->cx, s->cy, l.rDot, l.rTickIn, l.rTickOut,
           l.rPoint, l.rLeadIn, l.rLeadOut, l.rGlyph, l.rScale);
}

int CMultiCharts() {
  switch (us.nRelationMode) {
    case relWheel3: return 3;
    case relWheel4: return 4;
    case relWheel5: return 5;
    case relWheel6: return 6;
    default: return 0;
  }
}

}  // namespace

void XChartWheelRelation() {
  const SidebarRoom room;
  WheelSetup s;
  SetUp(&s, 2);
  DrawExtraCircle(s, rBiCircle);
  DrawWheel(s.rgSign.data(), s.rgCusp.data(), s.cx, s.cy, s.cx, s.cy, rBiHouseIn, rBiTickIn, rBiSignIn);
  {
    // The transiting chart shows what the transit restrictions allow.
    const auto ignoreSaved = ignore;
    if (us.nRelationMode == relTransit) ignore = ignore2;
    DrawRingOf(&s, 2, cBiOuterRings, ringBiOuter);
    ignore = ignoreSaved;
  }
  DrawRingOf(&s, 1, cBiInnerRings, ringBiInner);
  RunWheelCommandLine(0);
  if (!gs.fDrawEquator) DrawAspectRelation(1, 2, s.rgAngle[1].data(), s.rgAngle[2].data(), s.cx, s.cy, rBiAspect);
  DrawSidebar();
}

void XChartWheelMulti() {
  const int n = CMultiCharts();
  if (n == 0) return;
  const SidebarRoom room;
  WheelSetup s;
  SetUp(&s, n);
  const MultiLayout& m = rgMulti[n - 3];
  for (int i = 0; i < m.cCircle; i++) DrawExtraCircle(s, m.rgCircle[i]);
  DrawWheel(s.rgSign.data(), s.rgCusp.data(), s.cx, s.cy, s.cx, s.cy, m.e, m.f, m.g);
  for (int ring = 1; ring <= n; ring++) {
    const auto& r = n <= 4 ? rgRingFew[ring - 1] : rgRingMany[ring - 1];
    const RingLayout l = {m.rDot, m.rDot + m.rTickStep, r[0], r[1], r[2], r[3], r[4], rgRingScale[ring - 1]};
    DrawRingOf(&s, ring, n, l);
  }
  RunWheelCommandLine(0);
  if (!gs.fDrawEquator)
    for (int j = 2; j <= n; j++)
      for (int i = 1; i < j; i++)
        DrawAspectRelation(i, j, s.rgAngle[i].data(), s.rgAngle[j].data(), s.cx, s.cy, m.rDot - rAspectInside);
  ciCore = ciMain;
  DrawSidebar();
}
