/*
 * Turns the search switches into settings: which listing or graph to show, the period it covers
 * and the date it starts from. NProcessSwitchesSearch picks a handler by the main letter; a
 * handler walks the letters after it, works out how many argument words that form needs, then
 * reads and tests them. Results go to the shared records us, is and ciTran. A typed date waits in
 * a PeriodDate until its tests pass, while the clock forms write ciTran directly. A handler
 * returns the number of words it consumed, or nSwitchFailed.
 */
#include "core/switches/search.h"

#include "calc/clock.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/switches/args.h"
#include "core/switches/date_tests.h"
#include "core/text/messages.h"
#include "core/text/parse.h"
#include "graphics/records.h"

namespace {

inline constexpr int nSearchDivisionsMax = 2880;
inline constexpr int nSpanYearsLong = 5;  // Years of the Y forms of -B and -V.

// The period a search covers.
enum Period { periodDay, periodMonth, periodYear, periodYears };

// The switch word's character at index i, or 0 past its end; i never runs past the terminating NUL because
// callers step forward only over characters that are not 0.
char ChAt(const SwitchWord& sw, int i) {
  return sw.argv[0][i];
}

// The period and progression switches place ciTran at the default place before its date is set.
void TranAtDefaultPlace() {
  ciTran.rDaylight = us.rDefDaylight;
  ciTran.rZone = us.rDefZone;
  ciTran.rLongitude = us.rDefLongitude;
  ciTran.rLatitude = us.rDefLatitude;
}

// The clock form: ciTran takes the current date and time for its own daylight offset and zone.
void TranFromClock() {
  // The offset and zone are inputs here, so TranAtDefaultPlace has to run first; otherwise the
  // clock would be read for whatever place ciTran held before.
  GetTimeNow(&ciTran.nMonth, &ciTran.nDay, &ciTran.nYear, &ciTran.rTime, ciTran.rDaylight, ciTran.rZone);
}

// The span rule of the letters m, y and Y.
void ApplySpanRule(const SwitchWord& sw, char chSpan) {
  ApplyFlagRule(us.fSpanMonth, sw);
  // Copies the month flag after the rule has acted on it, so a switch that turns the month span
  // off turns the year span off too. With m the year flag is cleared either way.
  us.fSpanYear = (chSpan == 'y' || chSpan == 'Y') ? us.fSpanMonth : 0;
}

// A date read from switch arguments; tested before ciTran takes it.
struct PeriodDate {
  // The defaults matter: the year forms of -t and -V fill in only the year and so start on January
  // 1.
  int month = 1;
  int day = 1;
  int year = 0;
};

// Called once the date has been tested. It leaves ciTran.rTime alone, so a caller with a time of
// its own must store that separately.
void SetTranDate(const PeriodDate& date) {
  ciTran.nMonth = date.month;
  ciTran.nDay = date.day;
  ciTran.nYear = date.year;
}

// -d with a number, -dm, -dy, -dY.
int NSwitchDayEvents(const SwitchWord& sw) {
  char ch = sw.Sub1();
  int cUsed = 0;
  if (ch == 'm' || ch == 'y' || ch == 'Y') {
    // Only the span letters end a progressed search; the number form leaves this flag and the span
    // flags as they were.
    is.fProgressedSearch = 0;
    if (ch == 'Y') {
      if (FErrorArgc("dY", sw.argc, 1)) return nSwitchFailed;
      SwitchArgs arg(sw, "dY");
      int nYears = arg.N(1);
      if (arg.FBad() || FErrorValN("dY", nYears < 1, nYears, 1) || FBadSpanYears("dY", nYears, 1)) return nSwitchFailed;
      us.nSpanYears = nYears;
      cUsed = 1;
    } else if (ch == 'y') {
      us.nSpanYears = 1;
    }
    ApplySpanRule(sw, ch);
  } else {
    cUsed = NOptionalCount(sw, "d", 0, 1, nSearchDivisionsMax, &us.nSearchDivisions);
    if (cUsed == nSwitchFailed) return nSwitchFailed;
  }
  // Applied last, so a bad year count returns before the listing flag is touched.
  ApplyFlagRule(us.fShowDayEvents, sw);
  return cUsed;
}

// -dp: the progressed chart searched over a month, a year or several years.
int NSwitchProgressSearch(const SwitchWord& sw) {
  int i = sw.iAfterLetter + 1;  // After the p.
  us.nProgressKind = NProgressKindOf(ChAt(sw, i));
  // The digit is optional. In -dp1y the kind becomes 2 and i moves on to the y; in -dpy the kind
  // becomes 0 and i already stands there.
  if (ChAt(sw, i) == '0' || ChAt(sw, i) == '1') i++;
  char chSpan = ChAt(sw, i);
  Period period = chSpan == 'y' ? periodYear : (chSpan == 'Y' ? periodYears : periodMonth);
  if (chSpan == 'y' || chSpan == 'Y' || chSpan == 'm') i++;
  // The Y form has no clock variant here, since it needs a start year and a count of years from
  // the command line.
  bool fClock = period != periodYears && ChAt(sw, i) == 'n';
  // Month takes month and year, y takes a year, Y takes a year and a count; the clock forms take
  // nothing.
  int cArg = fClock ? 0 : (period == periodYear ? 1 : 2);
  if (cArg > 0 && FErrorArgc("dp", sw.argc, cArg)) return nSwitchFailed;

  us.fSpanMonth = 1;
  is.fProgressedSearch = 1;
  TranAtDefaultPlace();
  if (fClock) TranFromClock();
  // In the clock forms this only gives the year test below a value. The date is not copied back,
  // so ciTran keeps the clock's own day.
  PeriodDate date{ciTran.nMonth, 1, ciTran.nYear};
  SwitchArgs arg(sw, "dp");
  if (period == periodMonth) {
    us.fSpanYear = 0;
    if (!fClock) {
      date.month = arg.N(1, kindMonth);
      if (arg.FBad() || FBadMonth("dp", date.month, 1)) return nSwitchFailed;
      date.year = arg.N(2, kindYear);
      if (arg.FBad()) return nSwitchFailed;
    }
  } else {
    us.fSpanYear = 1;
    date.month = 1;
    if (!fClock) date.year = arg.N(1, kindYear);
    int nYears = period == periodYears ? arg.N(2) : 1;
    if (arg.FBad() || FBadSpanYears("dp", nYears, 2)) return nSwitchFailed;
    us.nSpanYears = nYears;
  }
  // The year is the second word in the month form (month, year) and the first in the year forms,
  // and the message has to name the right one.
  if (FBadYear("dp", date.year, period == periodMonth ? 2 : 1)) return nSwitchFailed;
  if (!fClock) SetTranDate(date);
  ApplyFlagRule(us.fShowDayEvents, sw);
  return cArg;
}

// Just the first letter after the d decides. Anything but p or i goes to NSwitchDayEvents, which
// treats letters other than m, y and Y as its number form.
int NSwitchD(const SwitchWord& sw) {
  switch (sw.Sub1()) {
    case 'p': return NSwitchProgressSearch(sw);
    case 'i':  // -di, -display: the X display, as the graphics switch does.
      if (FErrorArgc("display", sw.argc, 1)) return nSwitchFailed;
      gs.szXServer = sw.argv[1];
      return 1;
    default: return NSwitchDayEvents(sw);
  }
}

// Handles -B, an optional p, a span letter and a 0 for all objects. It reads no argument words, so
// Y stands for a fixed number of years.
int NSwitchDayGraph(const SwitchWord& sw) {
  ApplyFlagRule(us.fShowDayGraph, sw);
  char ch = sw.Sub1();
  is.fProgressedSearch = ch == 'p';
  // After a p the span letter sits one place further on: -By and -Bpy both reach the 'y' case.
  if (ch == 'p') ch = sw.Sub2();
  switch (ch) {
    case 'm': ApplySpanRule(sw, ch); break;
    case 'y':
      us.nSpanYears = 1;
      ApplySpanRule(sw, ch);
      break;
    case 'Y':
      us.nSpanYears = nSpanYearsLong;
      ApplySpanRule(sw, ch);
      break;
    // Returns at once because in -Bp0 this same 0 is also Sub2, and the test after the switch
    // would apply the flag rule a second time.
    case '0': ApplyFlagRule(us.fGraphAllObjects, sw); return 0;
    default: break;
  }
  if (sw.Sub2() == '0') ApplyFlagRule(us.fGraphAllObjects, sw);
  return 0;
}

// The step word of -E0: a unit letter (m months, y years, anything else days) and an optional count. False
// after the message when the count is no whole number.
bool FSetEphemStep(const char* szStep, int nParam) {
  if (szStep[0] == '\0') return true;
  int nCount = 0;
  if (szStep[1] != '\0' && !FArgN("E", szStep + 1, nParam, kindPlain, nCount)) return false;
  // Stored only after the count has been read. For example, "y10" gives unit 2 and size 10, "m"
  // gives unit 1 and size 1, and a count of zero or less also becomes 1.
  us.nEphemStepUnit = szStep[0] == 'm' ? 1 : (szStep[0] == 'y' ? 2 : 0);
  us.nEphemStepSize = nCount > 0 ? nCount : 1;
  return true;
}

// Handles -E, -Ey and -EY, each with an optional 0 for a step word. -E and -Ey take no words, -E0
// and -EY take one, and -EY0 takes two: the years first, then the step.
int NSwitchEphemeris(const SwitchWord& sw) {
  bool fStep = sw.Sub1() == '0' || sw.Sub2() == '0';
  bool fYears = sw.Sub1() == 'Y';
  int cArg = static_cast<int>(fStep) + static_cast<int>(fYears);
  if (cArg > 0 && FErrorArgc("E", sw.argc, cArg)) return nSwitchFailed;
  ApplyFlagRule(us.fShowEphemTable, sw);
  int iWord = 1;
  if (sw.Sub1() == 'y') {
    // Uses the flag's new value as the count: one year when the table was just turned on, zero
    // when it was turned off.
    us.nSpanYears = us.fShowEphemTable;
  } else if (fYears) {
    SwitchArgs arg(sw, "EY");
    int nYears = arg.N(iWord);
    if (arg.FBad() || FErrorValN("EY", nYears < 1, nYears, 1) || FBadSpanYears("EY", nYears, 1)) return nSwitchFailed;
    us.nSpanYears = nYears;
    iWord++;
  }
  // iWord is 2 if the year count came first, otherwise 1. The place passed for messages is 0 when
  // the step is the sole argument.
  if (fStep && !FSetEphemStep(sw.argv[iWord], cArg > 1 ? iWord : 0)) return nSwitchFailed;
  return cArg;
}

// The p and r letters of -t, -T and -V, from index i on; returns the index after them.
int IProgressAndReturn(const SwitchWord& sw, int i, bool fKindDigit) {
  // Both search flags are set afresh on each call, so a p or r from an earlier switch does not
  // linger. The order is fixed: p, its digit, then r.
  is.fProgressedSearch = ChAt(sw, i) == 'p';
  if (is.fProgressedSearch) {
    i++;
    // Only -t reads the digit here. For -V a 0 after the p must stay unread, because there it asks
    // for all objects.
    if (fKindDigit) {
      us.nProgressKind = NProgressKindOf(ChAt(sw, i));
      if (ChAt(sw, i) == '0' || ChAt(sw, i) == '1') i++;
    }
  }
  // A search without r is an ordinary transit search again.
  is.fReturnSearch = ChAt(sw, i) == 'r';
  if (is.fReturnSearch) i++;
  return i;
}

// Handles -t: optional p and r, then d, y or Y (a month when none is given), then n for the clock.
// For example, -tpyn is a progressed search over the current year with no argument words.
int NSwitchTransits(const SwitchWord& sw) {
  ApplyFlagRule(us.fShowTransitList, sw);
  TranAtDefaultPlace();
  int i = IProgressAndReturn(sw, sw.iAfterLetter, true);
  Period period = periodMonth;
  switch (ChAt(sw, i)) {
    case 'y': period = periodYear; break;
    case 'Y': period = periodYears; break;
    case 'd': period = periodDay; break;
    default: break;
  }
  if (period != periodMonth) i++;
  us.fSpanMonth = period != periodDay;
  us.fSpanYear = period == periodYear || period == periodYears;

  if (ChAt(sw, i) == 'n') {
    TranFromClock();
    // The clock replaces the start year but not the length, so -tYn still needs one word, the
    // count of years.
    if (period != periodYears) return 0;
    if (FErrorArgc("tYn", sw.argc, 1)) return nSwitchFailed;
    SwitchArgs arg(sw, "tYn");
    int nYears = arg.N(1);
    if (arg.FBad() || FBadSpanYears("tYn", nYears, 1)) return nSwitchFailed;
    us.nSpanYears = nYears;
    return 1;
  }
  int cArg = period == periodDay ? 3 : (period == periodYear ? 1 : 2);
  if (FErrorArgc("t", sw.argc, cArg)) return nSwitchFailed;
  PeriodDate date;
  SwitchArgs arg(sw, "t");
  int nYearParam = 1;
  switch (period) {
    case periodDay:
      // Braces evaluate their items from left to right, so the words are read in the order typed.
      date = {arg.N(1, kindMonth), arg.N(2, kindDay), arg.N(3, kindYear)};
      nYearParam = 3;
      break;
    case periodMonth:
      date = {arg.N(1, kindMonth), 1, arg.N(2, kindYear)};
      nYearParam = 2;
      break;
    case periodYear: date.year = arg.N(1, kindYear); break;
    case periodYears: {
      date.year = arg.N(1, kindYear);
      int nYears = arg.N(2);
      if (arg.FBad() || FBadSpanYears("t", nYears, 2)) return nSwitchFailed;
      us.nSpanYears = nYears;
      break;
    }
  }
  if (arg.FBad() || FBadYear("t", date.year, nYearParam) || FBadMonth("t", date.month, 1)) return nSwitchFailed;
  // Tested after month and year, because the valid range of a day depends on both.
  if (period == periodDay && FBadDay("td", date.day, date.month, date.year, 2)) return nSwitchFailed;
  SetTranDate(date);
  return cArg;
}

// Handles -T for a single moment. The letters come in the order t, p, r, n; n takes the clock and
// needs no words, even after a t.
int NSwitchTransitsByPower(const SwitchWord& sw) {
  ApplyFlagRule(us.fShowTransitByPower, sw);
  TranAtDefaultPlace();
  int i = sw.iAfterLetter;
  bool fTime = ChAt(sw, i) == 't';
  if (fTime) i++;
  i = IProgressAndReturn(sw, i, false);
  if (ChAt(sw, i) == 'n') {
    TranFromClock();
    is.nTransitMoment = transitClock;
    return 0;
  }
  int cArg = fTime ? 4 : 3;
  if (FErrorArgc("T", sw.argc, cArg)) return nSwitchFailed;
  SwitchArgs arg(sw, "T");
  PeriodDate date{arg.N(1, kindMonth), arg.N(2, kindDay), arg.N(3, kindYear)};
  // Without a t, the moment falls at the main chart's time of day on the given date.
  double rTime = fTime ? arg.R(4, kindTime) : ciMain.rTime;
  if (arg.FBad() || FBadMonth("T", date.month, 1) || FBadYear("T", date.year, 3) ||
      FBadDay("T", date.day, date.month, date.year, 2))
    return nSwitchFailed;
  // Only a typed time is tested, as the fourth word; the time taken from the main chart is not.
  if (fTime && FBadTime("Tt", rTime, 4)) return nSwitchFailed;
  SetTranDate(date);
  ciTran.rTime = rTime;
  is.nTransitMoment = fTime ? transitTime : transitDate;
  return cArg;
}

// Handles -V with its letters in the order p, r, span, 0, n. The Y span has a fixed length, so
// only a start date is read.
int NSwitchTransitGraph(const SwitchWord& sw) {
  ApplyFlagRule(us.fShowTransitGraph, sw);
  TranAtDefaultPlace();
  int i = IProgressAndReturn(sw, sw.iAfterLetter, false);
  Period period = periodMonth;
  char chSpan = ChAt(sw, i);
  switch (chSpan) {
    case 'd': period = periodDay; break;
    case 'm': period = periodMonth; break;
    case 'y': period = periodYear; break;
    case 'Y': period = periodYears; break;
    // Clearing chSpan marks that no span letter was present, so i stays put and the same character
    // can still be taken as 0 or n.
    default: chSpan = '\0'; break;
  }
  if (chSpan) i++;
  if (ChAt(sw, i) == '0') {
    ApplyFlagRule(us.fGraphAllObjects, sw);
    i++;
  }
  bool fYears = period == periodYear || period == periodYears;
  // The day form leaves the span flags and the year count untouched.
  if (period != periodDay) {
    if (fYears) us.nSpanYears = period == periodYear ? 1 : nSpanYearsLong;
    ApplyFlagRule(us.fSpanMonth, sw);
    if (fYears) us.fSpanYear = us.fSpanMonth;
  }
  if (ChAt(sw, i) == 'n') {
    TranFromClock();
    if (fYears) us.fSpanYear = us.fSpanMonth;
    return 0;
  }
  int cArg = period == periodDay ? 3 : (period == periodMonth ? 2 : 1);
  if (FErrorArgc("V", sw.argc, cArg)) return nSwitchFailed;
  PeriodDate date;
  SwitchArgs arg(sw, "V");
  if (period == periodDay)
    date = {arg.N(1, kindMonth), arg.N(2, kindDay), arg.N(3, kindYear)};
  else if (period == periodMonth)
    date = {arg.N(1, kindMonth), 1, arg.N(2, kindYear)};
  else
    date.year = arg.N(1, kindYear);
  // cArg doubles as the place of the year, which is the last word in every form: 3 for a day, 2
  // for a month, 1 for the year forms.
  if (arg.FBad() || FBadMonth("V", date.month, 1) || FBadYear("V", date.year, cArg) ||
      FBadDay("V", date.day, date.month, date.year, 2))
    return nSwitchFailed;
  SetTranDate(date);
  return cArg;
}

// -Zd, -Zdm, -Zdy, -ZdY: rising and setting times.
int NSwitchRiseSet(const SwitchWord& sw) {
  char ch = sw.Sub2();
  int cUsed = 0;
  if (ch == 'Y') {
    if (FErrorArgc("ZdY", sw.argc, 1)) return nSwitchFailed;
    SwitchArgs arg(sw, "ZdY", false);
    int nYears = arg.N(1);
    if (arg.FBad() || FErrorValN("ZdY", nYears < 1, nYears, 0) || FBadSpanYears("ZdY", nYears, 0)) return nSwitchFailed;
    us.nSpanYears = nYears;
    cUsed = 1;
  } else if (ch == 'y') {
    us.nSpanYears = 1;
  }
  // A plain -Zd skips this and keeps the span already set.
  if (ch == 'Y' || ch == 'y' || ch == 'm') ApplySpanRule(sw, ch);
  ApplyFlagRule(us.fShowRiseSet, sw);
  return cUsed;
}

}  // namespace

int NProcessSwitchesSearch(const SwitchWord& sw) {
  // iAfterLetter points just past the main letter, so one step back is the letter itself.
  switch (sw.argv[0][sw.iAfterLetter - 1]) {
    case 'd': return NSwitchD(sw);
    case 'D': ApplyFlagRule(us.fShowDayByPower, sw); return 0;
    case 'B': return NSwitchDayGraph(sw);
    case 'E': return NSwitchEphemeris(sw);
    case 't': return NSwitchTransits(sw);
    case 'T': return NSwitchTransitsByPower(sw);
    case 'V': return NSwitchTransitGraph(sw);
    case 'Z': return NSwitchRiseSet(sw);
    default: break;
  }
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}

// The terminating NUL also gives 0, so callers may pass the next character without checking that a
// digit is there.
int NProgressKindOf(char ch) {
  return ch == '0' ? 1 : (ch == '1' ? 2 : 0);
}
