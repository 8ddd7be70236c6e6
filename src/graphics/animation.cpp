/*
 * Steps a chart through time, or turns the view, and casts the chart again after a move in time.
 * Animate first asks FViewTurns whether the current map or globe turns instead, in which case
 * nothing is cast. Otherwise the moving chart is copied into ciCore, stepped by AddTime or set to
 * the current time, stored back, and cast alone or with its relation chart.
 */
#include "graphics/animation.h"

#include <cmath>
#include <cstdlib>

#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/clock.h"
#include "core/driver/chart_input.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "graphics/records.h"
#include "textcharts/relation.h"

namespace {

constexpr double rMinuteSlack = 0.0001;  // Minutes this close below 60 count as a whole hour.
constexpr int cHoursPerDay = 24;

int Sign(int carry) {
  return carry >= 0 ? 1 : -1;
}

bool FViewTurns() {
  int mode = gi.nGraphMode;
  if ((mode == gmodeAstroGraph || mode == gmodeSphere) && gs.fMapAnimatesTime) return true;
  return mode >= gmodeWorldMap && mode <= gmodePolarGlobe && (gs.fMapAnimatesTime || gs.fModifiedForm);
}

}  // namespace

void AddTime(ChartInfo* pci, int unit, int n) {
  // carry starts as the whole step, meant for the unit asked for. When a smaller unit overflows it
  // becomes +1 or -1 for the next larger one: five minutes after 23:58 give M 63, then 3 with
  // carry 1, H 24, then 0 with carry 1, and AddDay moves one day.
  int carry = n;
  double rH = std::floor(pci->rTime);
  int H = static_cast<int>(rH);
  double M = (pci->rTime - rH) * 60.0;
  if (M >= 60.0 - rMinuteSlack) {
    // Bring a whole hour of minutes into the hours before anything is added.
    M = 0.0;
    H++;
    if (H >= cHoursPerDay) {
      // Midnight belongs to the next day whatever the direction of the step.
      H -= cHoursPerDay;
      // The time is zeroed before the recursive call, which would otherwise meet the same almost
      // whole hour and recurse again.
      pci->rTime = 0.0;
      AddTime(pci, tuDay, 1);
    }
  }
  if (unit == tuMinute) M += n;
  if (unit == tuSecond) M += n / 60.0;
  if (unit == tuHour || M >= 60.0 || M < 0.0) {
    if (M >= 60.0) {
      M -= 60.0;
      carry = Sign(carry);
    } else if (M < 0.0) {
      M += 60.0;
      carry = Sign(carry);
    }
    H += carry;
  }
  if (unit == tuDay || unit < tuSecond || unit > tuMillennium || H < 0 || H >= cHoursPerDay) {
    if (H >= cHoursPerDay) {
      H -= cHoursPerDay;
      carry = Sign(carry);
    } else if (H < 0) {
      H += cHoursPerDay;
      carry = Sign(carry);
    }
    pci->nDay = AddDay(pci->nMonth, pci->nDay, pci->nYear, carry);
  }
  int len = DayInMonth(pci->nMonth, pci->nYear);
  if (pci->nDay > len) {
    pci->nDay -= len;
    carry = Sign(carry);
    pci->nMonth += carry;
  } else if (unit == tuMonth || pci->nDay <= 0) {
    if (pci->nDay <= 0) {
      int prev = pci->nMonth == 1 ? 12 : pci->nMonth - 1;
      // Day 0 of March becomes 28 or 29 February. January borrows from December of the year
      // before.
      pci->nDay += DayInMonth(prev, pci->nMonth == 1 ? pci->nYear - 1 : pci->nYear);
      carry = Sign(carry);
    }
    pci->nMonth += carry;
  }
  if (pci->nMonth > 12) {
    pci->nMonth -= 12;
    pci->nYear += Sign(carry);
  } else if (pci->nMonth <= 0) {
    pci->nMonth += 12;
    pci->nYear += Sign(carry);
  } else if (unit == tuYear) {
    pci->nYear += carry;
  }
  if (unit == tuDecade) pci->nYear += carry * 10;
  if (unit == tuCentury) pci->nYear += carry * 100;
  if (unit == tuMillennium) pci->nYear += carry * 1000;
  if (unit >= tuMonth && unit <= tuMillennium) {
    int lenNew = DayInMonth(pci->nMonth, pci->nYear);
    if (pci->nDay > lenNew) pci->nDay = lenNew;
  }
  pci->rTime = H + M / 60.0;
}

void Animate(int mode, int step) {
  if (FViewTurns()) {
    gs.rViewRotation += step;
    // A single correction brings the angle back into 0..360 only while step is no larger than a
    // full turn.
    if (gs.rViewRotation >= 360.0) gs.rViewRotation -= 360.0;
    if (gs.rViewRotation < 0.0) gs.rViewRotation += 360.0;
    return;
  }
  mode = std::abs(mode);
  bool fTwin = us.nRelationMode == relComparison || us.nRelationMode <= -6;
  bool fTransit = !fTwin && (us.fShowTransitList || us.fShowTransitByPower || us.fShowTransitGraph || us.fProgressed);
  ChartInfo& ciMove = fTwin ? ciTwin : fTransit ? ciTran : ciMain;
  ciCore = ciMove;
  if (mode < nAnimateNow)
    AddTime(&ciCore, mode, step);
  else
    FInputData(szChartNow);
  if (fTwin || fTransit) {
    ciMove = ciCore;
    // The cast starts from the main chart, while the moved one now sits in ciTwin or ciTran.
    ciCore = ciMain;
    if (fTransit && us.fProgressed)
      is.rProgressTargetJD =
          MdytszToJulian(ciTran.nMonth, ciTran.nDay, ciTran.nYear, ciTran.rTime, us.rDefDaylight, us.rDefZone);
  } else {
    ciMain = ciCore;
  }
  ClearFailedObjects();
  if (us.nRelationMode != relSingle)
    CastRelation();
  else
    CastChart(0);
}
