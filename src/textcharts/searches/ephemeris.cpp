// The ephemeris table: one line of positions per date, with a heading over each block.
#include <algorithm>

#include "calc/cast.h"
#include "core/expression/hooks.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

// Values of us.nEphemStepUnit.
enum { stepDays = 0, stepMonths, stepYears };
constexpr int dateTwoDigitYear = -1;
constexpr int dateNumeric = 0;

// The unrestricted objects in display order.
ObjectList ShownObjects() {
  // Built once per table, so that the heading and every line show the same objects in the same
  // columns.
  ObjectList list;
  for (int pos = 0; pos < cObj; pos++) {
    int obj = rgobjList[pos];
    if (FValidObj(obj) && obj <= is.nObjectMax && !ignore[obj]) list.rgobj[list.count++] = obj;
  }
  return list;
}

DaySpan EphemerisSpan() {
  DaySpan span;
  int n = us.nSpanYears, step = std::max(us.nEphemStepSize, 1), unit = us.nEphemStepUnit;
  span.yearFirst = span.yearLast = ciMain.nYear;
  if (n > 0) span.yearLast = ciMain.nYear + n - 1;
  if (n < 0) span.yearFirst = ciMain.nYear + n + 1;
  span.monthFirst = span.monthLast = ciMain.nMonth;
  // Without a count of years the table stays in the chart's own month. With one it covers whole
  // years, except that a step in years visits January alone.
  if (n != 0) {
    span.monthFirst = 1;
    span.monthLast = unit == stepYears ? 1 : cSign;
  }
  span.fWholeMonth = unit == stepDays;
  // Steps in months or years therefore give the first day of each month visited.
  span.dayFirst = 1;
  span.dayStep = step;
  span.monthStep = unit == stepMonths ? step : 1;
  span.yearStep = unit == stepYears ? step : 1;
  return span;
}

void PrintHeading(const ObjectList& list) {
  bool fSec = is.fShowSeconds != 0;
  if (us.fDateDMY)
    PrintSz(fSec ? "Dy/Mo/Year" : "Dy/Mo/Yr");
  else
    PrintSz(fSec ? "Mo/Dy/Year" : "Mo/Dy/Yr");
  for (int k = 0; k < list.count; k++) {
    int obj = list.rgobj[k];
    // A column is 12 wide with seconds and otherwise 7, or 8 for parallels; PrintLine has to fill
    // the same widths.
    PrintF(fSec ? "  %-10.10s" : "  %-4.4s", szObjDisp[obj].c_str());
    if (!fSec) PrintTab(' ', us.fParallels ? 2 : 1);
  }
  PrintCh('\n');
}

void PrintPosition(int obj) {
  double lon = cp0.rgObjLon[obj];
  if (us.fParallels) {
    AnsiColor(kObjA[obj]);
    PrintSz(SzAltitude(cp0.rgObjLat[obj]));
    return;
  }
  if (is.fShowSeconds) {
    PrintZodiac(lon);
    return;
  }
  AnsiColor(kObjA[obj]);
  switch (us.nPosFormat) {
    case dispZodiac: {
      int sign = SignOfLon(lon);
      // Signs count from 1: longitude 45.5 lies in sign 2, 15.5 degrees into it, and prints as 15
      // and 30. Minutes are cut off, not rounded, so they never reach 60.
      double within = lon - rDegreesPerSign * (sign - 1);
      int deg = static_cast<int>(within);
      PrintF("%2d%s%02d", deg, szSignAbbrev[sign], static_cast<int>((within - deg) * 60.0));
      break;
    }
    case dispHoursMinutes: {
      // An hour is 15 degrees and a degree 4 minutes: longitude 100 gives 6 hours, and the 10
      // degrees left give 40 minutes.
      int hours = static_cast<int>(lon) / 15;
      PrintF("%2dh%02dm", hours, static_cast<int>((lon - 15.0 * hours) * 4.0));
      break;
    }
    default: PrintF("%6.2f", lon); break;
  }
}

void PrintLine(const ObjectList& list, int month, int day, int year) {
  bool fSec = is.fShowSeconds != 0;
  PrintSz(SzDate(month, day, year, fSec ? dateNumeric : dateTwoDigitYear));
  PrintCh(' ');
  for (int k = 0; k < list.count; k++) {
    int obj = list.rgobj[k];
    PrintPosition(obj);
    bool fRetro = cp0.rgObjDir[obj] < 0.0;
    if (fRetro) {
      AnsiColor(kNormal);
      PrintCh(fSec ? 'R' : 'r');
    }
    // The retrograde letter takes the place of one blank, which keeps the next column aligned.
    if (k + 1 < list.count) PrintTab(' ', (fRetro ? 0 : 1) + (fSec ? 1 : 0));
  }
  PrintCh('\n');
  AnsiColor(kNormal);
}

}  // namespace

void ChartEphemeris() {
  if (FNoTimeOrSpace()) return;
  SearchGuard guard;
  ObjectList list = ShownObjects();
  DaySpan span = EphemerisSpan();
  int unit = us.nEphemStepUnit;
  bool fFirst = true;
  int cSinceHeading = 0;
  int monthLast = 0;
  long long yearLast = 0;
  for (DayCursor c = FirstDay(span); c.fValid; NextDay(span, &c)) {
    // Daily lines start a block with each new month, monthly lines with each new year; yearly
    // lines have the first heading only.
    bool fNewBlock = unit == stepDays ? (c.month != monthLast || c.year != yearLast)
                                      : (unit == stepMonths && c.month == span.monthFirst && c.year != yearLast);
    // A block whose lines were all dropped by the hook leaves the count at 0, so its heading
    // serves the next block too.
    if (fFirst || (fNewBlock && cSinceHeading > 0)) {
      if (!fFirst) PrintCh('\n');
      PrintHeading(list);
      fFirst = false;
      cSinceHeading = 0;
    }
    monthLast = c.month;
    yearLast = c.year;
    // The cast precedes the hook, so that the hook is asked once this date's positions are in
    // place.
    CastSample(c.month, c.day, c.year, ciMain.rTime, ciMain, 0);
    if (!FHookKeep(us.szHookEphemLine)) continue;
    PrintLine(list, c.month, c.day, c.year);
    cSinceHeading++;
  }
}
