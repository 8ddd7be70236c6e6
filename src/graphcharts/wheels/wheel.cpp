/*
 * Draws the wheel of one chart and supplies the rotation and screen angles that its rings are
 * built from. SetWheelRotation stores its result in gi.rZodiacRotation and is called before the
 * angle functions, which give screen angles under that rotation. XChartWheel then draws the houses
 * and signs, the object ring, the aspect lines and the sidebar, in that order.
 */
#include "graphcharts/wheels/wheel.h"

#include <algorithm>

#include "calc/aspects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphcharts/geometry.h"
#include "graphcharts/rings.h"
#include "graphcharts/sidebar.h"
#include "graphics/records.h"

namespace {

// Ring fractions of the single wheel.
constexpr double rHouseIn = 0.65, rTickIn = 0.75, rSignIn = 0.8;
constexpr double rPoint = 0.5, rLeadIn = 0.52, rLeadOut = 0.56, rGlyph = 0.6, rAspect = 0.48;
constexpr double rVedicLeft = -60.0, rVedicTop = 120.0;  // Vedic rotations for an object at the left or top.

}  // namespace

void SetWheelRotation(const ChartPoints& cp) {
  const int n = gs.nRotateObject;
  // The sign of n picks the side and its size the object, counted from 1: 1 puts object 0 at the
  // left, -1 puts it at the top. For 0 the index is -1, which the test of n below keeps from being
  // used.
  const int obj = n > 0 ? n - 1 : -n - 1;
  double ref = cp.rgCusp[1];
  if (n != 0 && FValidObj(obj)) {
    ref = cp.rgObjLon[obj];
    // On the house wheel the angles are house positions: the object's house position, counted from cusp 1,
    // must end up at the left.
    if (gi.nGraphMode != gmodeWheel) ref = HousePlaceInX(cp.rgObjLon[obj], cp.rgObjLat[obj]) + cp.rgCusp[1];
    if (n < 0) ref += 90.0;
  }
  // For an object at the top, ref already includes the 90 degrees added above: longitude 100 gives
  // 120 - 190 = -70.
  if (us.fVedicWheel) ref = n > 0 ? rVedicLeft - ref : (n < 0 ? rVedicTop - ref : 0.0);
  gi.rZodiacRotation = ref;
  // With cusp 1 at 100 and an object at house position 45, ref is 145 and the rotation 45.
  if (gi.nGraphMode != gmodeWheel) gi.rZodiacRotation -= cp.rgCusp[1];
}

void WheelCuspAngles(const ChartPoints& cp, double* rgCusp) {
  for (int h = 1; h <= cSign; h++)
    rgCusp[h] = gi.nGraphMode == gmodeWheel ? PlaceInX(cp.rgCusp[h]) : PlaceInX(30.0 * (h - 1));
}

void WheelSignAngles(double* rgSign) {
  for (int s = 1; s <= cSign; s++) rgSign[s] = PlaceInX(HousePlaceInX(30.0 * (s - 1), 0.0));
}

void WheelObjectAngles(const ChartPoints& cp, double* rgAngle) {
  for (int obj = 0; obj <= ObjLast(); obj++) rgAngle[obj] = PlaceInX(HousePlaceInX(cp.rgObjLon[obj], cp.rgObjLat[obj]));
}

void XChartWheel() {
  const SidebarRoom room;
  const int cx = gs.nPixelsX / 2 - 1, cy = gs.nPixelsY / 2 - 1;
  std::array<double, cSign + 1> rgCusp{}, rgSign{};
  std::array<double, cObj> rgAngle{}, rgWork{};
  SetWheelRotation(cp0);
  WheelCuspAngles(cp0, rgCusp.data());
  WheelSignAngles(rgSign.data());
  WheelObjectAngles(cp0, rgAngle.data());
  DrawWheel(rgSign.data(), rgCusp.data(), cx, cy, cx, cy, rHouseIn, rTickIn, rSignIn);
  DrawRing(1, 1, rgAngle.data(), rgWork.data(), cx, cy, 0.0, 0.0, 0.0, rPoint, rLeadIn, rLeadOut, rGlyph, 1.0);
  RunWheelCommandLine(0);
  if (!gs.fDrawEquator && FCreateGrid(0)) {
    for (int i = ObjLast(); i >= 1; i--) {
      if (!FProper(i)) continue;
      for (int j = i - 1; j >= 0; j--)
        if (grid->rgGridNam[j][i] != 0 && FProper(j))
          DrawAspectLine(j, i, cx, cy, rgAngle[j], rgAngle[i], cx, cy, rAspect);
    }
  }
  DrawSidebar();
}
