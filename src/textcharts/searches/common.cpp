/*
 * Walks the days of a period, casts a chart for each sample and puts the shared state back
 * afterwards. A caller builds a DaySpan, starts with FirstDay and calls NextDay until fValid turns
 * false, handing each date to CastSample. Sampling writes to the globals ciCore, us and is, so a
 * SearchGuard has to be alive before the first sample. The remaining functions are small helpers
 * for dates, numbers, colours and restrictions.
 */
#include "textcharts/searches/common.h"

#include <cmath>
#include <limits>

#include "calc/calendar.h"
#include "calc/cast.h"
#include "calc/cast_results.h"
#include "calc/clock.h"
#include "core/base/angles.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"

namespace {

// The state of one nesting of guards. Searches do not nest, but a guard must not lose an outer one's copy.
struct SavedState {
  CastResults cast;
  int fProgressed;
};

constexpr int cGuardDepth = 4;
std::array<SavedState, cGuardDepth> rgSaved;
int cGuard = 0;

}  // namespace

DayCursor FirstDay(const DaySpan& span) {
  DayCursor c;
  c.year = span.yearFirst;
  c.month = span.monthFirst;
  c.day = span.fWholeMonth ? 1 : span.dayFirst;
  // A first year after the last gives a cursor that is over at once, so the caller's loop does not
  // run.
  c.fValid = span.yearFirst <= span.yearLast;
  return c;
}

void NextDay(const DaySpan& span, DayCursor* c) {
  if (!c->fValid) return;
  if (span.fWholeMonth) {
    // A step longer than any month leaves it at once (and never overflows the day).
    constexpr int cStepMax = 62;
    int next = span.dayStep > cStepMax ? cStepMax : AddDay(c->month, c->day, c->year, std::max(span.dayStep, 1));
    if (next <= DayInMonth(c->month, c->year)) {
      c->day = next;
      return;
    }
  }
  c->day = span.fWholeMonth ? 1 : span.dayFirst;
  // Worked in long long so that a huge step cannot overflow. With monthStep 5 and months 1 to 12
  // the walk visits 1, 6 and 11; 16 is past the end, so it returns to monthFirst in a later year.
  long long month = static_cast<long long>(c->month) + std::max(span.monthStep, 1);
  if (month <= span.monthLast) {
    c->month = static_cast<int>(month);
    return;
  }
  c->month = span.monthFirst;
  long long year = static_cast<long long>(c->year) + std::max(span.yearStep, 1);
  if (year > span.yearLast) {
    c->fValid = false;
    return;
  }
  c->year = static_cast<int>(year);
}

DaySpan DaySpanOfSearch(const ChartInfo& ref) {
  DaySpan span;
  bool fYear = us.fSpanMonth && us.fSpanYear;
  span.yearFirst = span.yearLast = ref.nYear;
  // The count includes the reference year: 3 from 2000 gives 2000 to 2002, and -3 gives 1998 to
  // 2000.
  if (fYear && us.nSpanYears > 0) span.yearLast = ref.nYear + us.nSpanYears - 1;
  if (fYear && us.nSpanYears < 0) span.yearFirst = ref.nYear + us.nSpanYears + 1;
  span.monthFirst = fYear ? 1 : ref.nMonth;
  span.monthLast = fYear ? cSign : ref.nMonth;
  span.dayFirst = ref.nDay;
  span.fWholeMonth = us.fSpanMonth != 0;
  return span;
}

void CastSample(int month, int day, int year, double hours, const ChartInfo& placeOf, int fProgressed) {
  ciCore.nMonth = month;
  ciCore.nDay = day;
  ciCore.nYear = year;
  ciCore.rTime = hours;
  ciCore.rDaylight = placeOf.rDaylight;
  ciCore.rZone = placeOf.rZone;
  ciCore.rLongitude = placeOf.rLongitude;
  ciCore.rLatitude = placeOf.rLatitude;
  us.fProgressed = fProgressed;
  // A progressed sample drops the date just written to ciCore: the moment travels in
  // is.rProgressTargetJD instead.
  if (fProgressed) {
    is.rProgressTargetJD =
        MdytszlToJulian(month, day, year, hours, placeOf.rDaylight, placeOf.rZone, placeOf.rLongitude);
    ciCore = ciMain;
  }
  CastChart(-1);
}

bool FNoTimeOrSpace() {
  if (ciMain.nMonth != monthPositionsGiven) return false;
  PrintSz("(No time or space)\n");
  return true;
}

SearchGuard::SearchGuard() {
  if (cGuard < cGuardDepth) rgSaved[cGuard] = {SaveCastResults(), us.fProgressed};
  // Counted even when no slot is left, so that each destructor steps back to its own constructor's
  // level.
  cGuard++;
}

SearchGuard::~SearchGuard() {
  cGuard--;
  us.fProgressed = 0;
  ciCore = ciMain;
  // Has to come before the restore, because the cast overwrites the results that are put back.
  CastChart(1);
  if (cGuard < cGuardDepth) {
    RestoreCastResults(rgSaved[cGuard].cast);
    us.fProgressed = rgSaved[cGuard].fProgressed;
  }
}

void PrintWeekday(int month, int day, int year) {
  int w = DayOfWeek(month, day, year);
  AnsiColor(kRainbowA[w + 1]);
  PrintF("%.3s ", szDay[w]);
  AnsiColor(kNormal);
}

int NClamp(double r) {
  constexpr double rMax = std::numeric_limits<int>::max();
  // NaN is the one value unequal to itself; the range tests below would let it through to the
  // cast.
  if (!(r == r)) return 0;
  if (r >= rMax) return std::numeric_limits<int>::max();
  if (r <= -rMax) return -std::numeric_limits<int>::max();
  return static_cast<int>(r);
}

void SwapTransitRestrictions() {
  for (int obj = 0; obj < cObjNoStar; obj++) std::swap(ignore[obj], ignore2[obj]);
}

void DateAfter(int month, int dayFirst, int year, int days, int* monthOut, int* dayOut, int* yearOut) {
  // AddDay jumps the dropped days only when a step lands in them, so the days are counted one at a time.
  int day = dayFirst;
  // Three days from 30 January run through 31 January and 1 February to 2 February. Zero or
  // negative days give the start date back.
  for (int k = 0; k < days; k++) {
    day = AddDay(month, day, year, 1);
    if (day > DayInMonth(month, year)) {
      day = 1;
      if (++month > cSign) {
        month = 1;
        year++;
      }
    }
  }
  *monthOut = month;
  *dayOut = day;
  *yearOut = year;
}
