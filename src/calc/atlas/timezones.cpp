/*
 * Loads daylight-saving rules, zone histories and links between zones into zdb, then walks a
 * zone's history either to print its changes or to set a chart's zone and saving. Rules must load
 * before histories, which hold rule indices, and histories before links, which hold list indices.
 * ExpandZone gives each pair of neighboring history entries to HandleTransition, which deals with
 * the change between them and lets UnrollRule produce the yearly changes of the new period; both
 * report through HandleChange. Offsets are in seconds, west positive, until they are stored in a
 * chart as hours.
 */
#include "calc/atlas/timezones.h"

#include <algorithm>
#include <cstdarg>
#include <string_view>
#include <unordered_map>

#include "calc/atlas/datafile.h"
#include "calc/atlas/rows.h"
#include "calc/atlas/zonetext.h"
#include "calc/clock.h"
#include "core/model/runstate.h"

// Shared by the loaders and the walk. The matching counts in is stay 0 until a section has loaded
// completely.
ZoneDatabase zdb;

namespace {

constexpr const char* szZoneFile = "timezone.kr";
constexpr int cZoneEntryMax = 1000000;  // Far above the entries of every real history; a count beyond is damage.
// Stands for an open-ended TO year; NSaveBeforePeriod also starts its search for a rule's earliest
// year from it.
constexpr int nYearOpen = 9999;
constexpr int cSecDay = 86400;
constexpr int cSecHour = 3600;
// Most entries of one rule taken within a year. UnrollRule warns and drops the rest, while
// NSaveBeforePeriod just stops looking.
constexpr int cChangesPerYearMax = 4;
// The rule word of a period of local mean time (or of no clock at all) within a history.
constexpr std::string_view szMeanTimeRule = "LMT";
constexpr uint8_t nByteNone = 255;
constexpr int nYearMin = -32768;
constexpr int nYearMax = 32767;

// The last year for which rules are unrolled, by the year of the chart or of the display.
constexpr int nUnrollFirstNear = 2020;  // From this year on, unroll a few years past the chart's year.
constexpr int nUnrollBefore = 2025;     // Last year unrolled for earlier charts.
constexpr int nUnrollAhead = 5;
constexpr int nUnrollLastNear = 2075;
constexpr int nUnrollEnd = 2080;  // Rules stop here.

// The branches join without a gap: 2019 and 2020 both give 2025, 2075 gives 2080, and later years
// stay at 2080. Going past the chart's year lets a chart late in the year meet the next change,
// which is what ends the lookup.
int NLastUnrolledYear(int nYear) {
  if (nYear < nUnrollFirstNear) return nUnrollBefore;
  if (nYear <= nUnrollLastNear) return nYear + nUnrollAhead;
  return nUnrollEnd;
}

constexpr int cDayWeek = 7;

// Days from one weekday on to another, 0..6.
int DaysOfWeekApart(int n) {
  // In C++ the remainder of a negative number is negative, hence the second step: -3 gives -3,
  // then 4.
  return ((n % cDayWeek) + cDayWeek) % cDayWeek;
}

// Day of the month on which a rule entry falls in a year.
int DayOfRule(const ZoneRuleEntry& e, int year) {
  // With Sunday as 0: if the 31st is the last day and a Wednesday, lastSun is 31 - 3 = 28; if the
  // 8th is a Wednesday, Sun>=8 is 8 + 4 = 12; if the 25th is a Tuesday, Sun<=25 is 25 - 2 = 23.
  // The two operator forms can leave the month at either end, so callers pass the result through
  // AdjustTime.
  switch (e.nDayKind) {
    case dkLastWeekday: {
      const int last = DayInMonth(e.nMonth, year);
      return last - DaysOfWeekApart(DayOfWeek(e.nMonth, last, year) - e.nWeekday);
    }
    case dkWeekdayOnOrAfter: return e.nDay + DaysOfWeekApart(e.nWeekday - DayOfWeek(e.nMonth, e.nDay, year));
    case dkWeekdayOnOrBefore: return e.nDay - DaysOfWeekApart(DayOfWeek(e.nMonth, e.nDay, year) - e.nWeekday);
    default: return e.nDay;
  }
}

// A date and a time of day in seconds.
struct Moment {
  int nYear = 0;
  int nMonth = 0;
  int nDay = 0;
  int nSec = 0;
};

int CompareMoment(const Moment& a, const Moment& b) {
  if (a.nYear != b.nYear) return a.nYear < b.nYear ? -1 : 1;
  if (a.nMonth != b.nMonth) return a.nMonth < b.nMonth ? -1 : 1;
  if (a.nDay != b.nDay) return a.nDay < b.nDay ? -1 : 1;
  if (a.nSec != b.nSec) return a.nSec < b.nSec ? -1 : 1;
  return 0;
}

bool FSameDate(const ChartInfo& ci, int month, int day, int year) {
  return ci.nYear == year && ci.nMonth == month && ci.nDay == day;
}

bool FChartBefore(const ChartInfo& ci, int month, int day, int year, int seconds) {
  if (ci.nYear != year) return ci.nYear < year;
  if (ci.nMonth != month) return ci.nMonth < month;
  if (ci.nDay != day) return ci.nDay < day;
  // Strictly before: a chart at the very moment of a change already belongs to what follows it.
  return ci.rTime < static_cast<double>(seconds) / cSecHour;
}

Moment EndAsWritten(const ZoneChange& zc) {
  return {zc.nYear, zc.nMonth, zc.nDay, zc.nTime};
}

// ---- Loading.

bool FFail(const char* szFormat, ...) __attribute__((format(printf, 1, 2)));
// Returns false so that a parser or loader can report and fail in one statement; in the loaders
// that becomes 0. The flag it sets keeps FEnsureTimezoneChanges from using the database until
// FLoadZoneRules clears it.
bool FFail(const char* szFormat, ...) {
  va_list args;
  va_start(args, szFormat);
  ReportDataError(szFormat, args);
  va_end(args);
  zdb.fFailed = true;
  return false;
}

void ClearRules() {
  zdb.rgRule.clear();
  zdb.rgRuleEntry.clear();
  zdb.fRules = false;
  is.nZoneRules = is.nZoneRuleEntries = 0;
}

void ClearChanges() {
  zdb.rgChange.clear();
  zdb.rgznChange.fill(-1);
  zdb.rgizcChange.fill(0);
  zdb.mpznzc.fill(-1);
  zdb.fChanges = false;
  is.nZoneChangeLists = is.nZoneChangeEntries = 0;
}

// Reads the letter that NTimeText ignores: 1:00u is universal time, 2:00s is standard time, and a
// word ending in neither is wall-clock time.
int TimeKindOf(std::string_view word) {
  if (word.empty()) return tkWall;
  if (word.back() == 'u') return tkUniversal;
  if (word.back() == 's') return tkStandard;
  return tkWall;
}

bool FYearText(std::string_view word, int16_t* year) {
  int n = 0;
  // The range is that of int16_t, so the cast below cannot change the year. On failure *year is
  // left alone.
  if (!FIntText(word, &n) || n < nYearMin || n > nYearMax) return false;
  *year = static_cast<int16_t>(n);
  return true;
}

// The ON word of a rule entry: 5, lastSun, Sun>=8 or Sun<=25.
bool FParseRuleDay(std::string_view word, int iEntry, int iRule, ZoneRuleEntry* e) {
  int day = 0;
  if (!word.empty() && word[0] >= '0' && word[0] <= '9') {
    if (!FIntText(word, &day) || day < 1 || day > 31)
      return FFail("Zone rule error: Bad day in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                   static_cast<int>(word.size()), word.data());
    e->nDayKind = dkFixed;
    e->nDay = static_cast<uint8_t>(day);
    e->nWeekday = nByteNone;
    return true;
  }
  // "lastSun": the weekday begins after the four letters of "last".
  if (!word.empty() && word[0] == 'l') {
    const int wd = word.size() > 4 ? NWeekdayText(word.substr(4)) : -1;
    if (wd < 0)
      return FFail("Zone rule error: Bad lastDay of week in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                   static_cast<int>(word.size()), word.data());
    e->nDayKind = dkLastWeekday;
    e->nDay = nByteNone;
    e->nWeekday = static_cast<uint8_t>(wd);
    return true;
  }
  const std::string_view head = word.substr(0, 3);
  const int wd = NWeekdayText(head);
  if (wd < 0)
    return FFail("Zone rule error: Bad Day==X of week in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                 static_cast<int>(head.size()), head.data());
  // "Sun>=8": the weekday takes three characters, the operator sits at 3 and 4, and the day starts
  // at 5. The length test comes first because the operator test indexes the word.
  if (word.size() < 5 || (word[3] != '>' && word[3] != '<') || word[4] != '=')
    return FFail("Zone rule error: Day operator not >= or <= in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                 static_cast<int>(head.size()), head.data());
  if (!FIntText(word.substr(5), &day) || day < 1 || day > 31)
    return FFail("Zone rule error: Bad day in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                 static_cast<int>(word.size()), word.data());
  e->nDayKind = word[3] == '>' ? dkWeekdayOnOrAfter : dkWeekdayOnOrBefore;
  e->nDay = static_cast<uint8_t>(day);
  e->nWeekday = static_cast<uint8_t>(wd);
  return true;
}

// One entry line of a rule: FROM TO MONTH ON AT SAVE.
bool FParseRuleEntry(std::string_view row, int iEntry, int iRule, ZoneRuleEntry* e) {
  // For example "1987 2006 Apr Sun>=1 2:00 1:00" gives the years 1987 to 2006, month 4, the first
  // Sunday on or after the 1st, 7200 seconds of wall-clock time and a saving of 3600.
  const auto words = RowWords(row);
  constexpr size_t cWord = 6;
  if (words.size() < cWord || !FYearText(words[0], &e->nYearFrom))
    return FFail("Zone rule error: Entry %d of rule %d is incomplete: '%s'\n", iEntry, iRule, std::string(row).c_str());
  const std::string_view to = words[1];
  // Only the first letter counts: "max" leaves the entry open-ended and "only" repeats the FROM
  // year, which therefore has to be parsed already.
  if (to[0] == 'm')
    e->nYearTo = nYearOpen;
  else if (to[0] == 'o')
    e->nYearTo = e->nYearFrom;
  else if (!FYearText(to, &e->nYearTo))
    return FFail("Zone rule error: Bad year in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                 static_cast<int>(to.size()), to.data());
  const int month = NMonthText(words[2]);
  if (month < 1 || month > 12)
    return FFail("Zone rule error: Bad month in entry %d of rule %d: '%.*s'\n", iEntry, iRule,
                 static_cast<int>(words[2].size()), words[2].data());
  e->nMonth = static_cast<int8_t>(month);
  if (!FParseRuleDay(words[3], iEntry, iRule, e)) return false;
  e->nTime = NTimeText(words[4]);
  e->nTimeKind = TimeKindOf(words[4]);
  e->nSave = NTimeText(words[5]);
  return true;
}

// A header line of a section: a name and a count.
bool FParseHeader(std::string_view row, std::string* name, int* count) {
  const auto words = RowWords(row);
  if (words.size() < 2 || !FIntText(words[1], count)) return false;
  *name = std::string(words[0]);
  return true;
}

// The loaded rules by name; of equal names the first.
using RuleIndex = std::unordered_map<std::string_view, int>;
// The keys are views of the names in zdb.rgRule, so the index is valid only while that table stays
// as it is.
RuleIndex RuleIndexOfLoadedRules() {
  RuleIndex mp;
  for (int i = 0; i < is.nZoneRules; i++) mp.emplace(zdb.rgRule[i].szName, i);
  return mp;
}

int IRuleFromName(const RuleIndex& rules, std::string_view name) {
  const auto it = rules.find(name);
  return it == rules.end() ? -1 : it->second;
}

// One entry line of a zone history: STDOFF RULE [YEAR [MONTH [DAY [TIME]]]].
bool FParseChange(std::string_view row, int iEntry, int iList, const RuleIndex& rules, std::vector<bool>& rgfUsed,
                  ZoneChange* zc) {
  const auto words = RowWords(row);
  if (words.size() < 2)
    return FFail("Zone change error: Entry %d of zone %d is incomplete: '%s'\n", iEntry, iList,
                 std::string(row).c_str());
  zc->nStdOffset = NTimeText(words[0]);
  const std::string_view rule = words[1];
  const int iRule = IRuleFromName(rules, rule);
  // A loaded rule's name is tried first and so wins over the other readings. Otherwise the word is
  // a fixed saving such as 1:00 or -1:00, the local mean time word, or a lone "-", which leaves
  // nSave unset and later counts as no saving.
  if (iRule >= 0) {
    zc->iRule = iRule;
    rgfUsed[iRule] = true;
  } else if ((rule[0] >= '0' && rule[0] <= '9') || (rule[0] == '-' && rule.size() > 1)) {
    zc->nSave = NTimeText(rule);
  } else if (rule == szMeanTimeRule) {
    zc->fMeanTime = true;
  } else if (rule != "-") {
    return FFail("Zone change error: Unknown rule in entry %d of zone %d: '%.*s'\n", iEntry, iList,
                 static_cast<int>(rule.size()), rule.data());
  }
  // The remaining words say when the period ends. Each may be missing together with those after
  // it, and the field then keeps its default.
  if (words.size() > 2 && !FYearText(words[2], &zc->nYear))
    return FFail("Zone change error: Bad year in entry %d of zone %d: '%.*s'\n", iEntry, iList,
                 static_cast<int>(words[2].size()), words[2].data());
  if (words.size() > 3) {
    const int month = NMonthText(words[3]);
    if (month < 1 || month > 12)
      return FFail("Zone change error: Bad month in entry %d of zone %d: '%.*s'\n", iEntry, iList,
                   static_cast<int>(words[3].size()), words[3].data());
    zc->nMonth = static_cast<int8_t>(month);
  }
  if (words.size() > 4) {
    int day = 0;
    if (!FIntText(words[4], &day) || day < 1 || day > 31)
      return FFail("Zone change error: Bad day in entry %d of zone %d: '%.*s'\n", iEntry, iList,
                   static_cast<int>(words[4].size()), words[4].data());
    zc->nDay = static_cast<int8_t>(day);
  }
  if (words.size() > 5) {
    zc->nTime = NTimeText(words[5]);
    zc->nTimeKind = TimeKindOf(words[5]);
  }
  return true;
}

// Every zone takes its own list (the first one naming it), or -1.
void MapZonesToOwnLists() {
  zdb.mpznzc.fill(-1);
  // Runs backward so that the first of several lists for one zone is written last and stays.
  for (int i = is.nZoneChangeLists - 1; i >= 0; i--) zdb.mpznzc[zdb.rgznChange[i]] = i;
}

int IListOfZone(int izn) {
  for (int i = 0; i < is.nZoneChangeLists; i++)
    if (zdb.rgznChange[i] == izn) return i;
  return -1;
}

// ---- Expansion.

// The walk through one zone's history, shared by the display and the lookup.
struct Expansion {
  ChartInfo* pci = nullptr;  // Null: the display.
  int izn = 0;
  int nLastYear = nUnrollBefore;
  // Still nZoneNone at the first transition, when no offset has been in force yet.
  int nPrevStd = nZoneNone;  // Standard offset before the current transition.
  int nTotal = 0;            // Standard offset less saving, west positive.
  int nSave = 0;             // Saving in force.
  int cReported = 0;
  // Kept for FSetDstZon, which needs the change before the current one to recognize a time that
  // the clock skipped.
  Moment prev;  // The last change point handled, and its amount.
  int nPrevChange = 0;
  bool fDone = false;          // The lookup has set the chart.
  bool fMeanTime = true;       // The period in force keeps local mean time; so does the time before the history.
  bool fNextMeanTime = false;  // The period that the transition being handled opens keeps it.
};

// A chart on local mean time: the zone is its own longitude's, without saving.
void SetMeanTime(ChartInfo* pci) {
  pci->rDaylight = 0.0;
  pci->rZone = rZoneLMT;
}

// The saving of a rule's last change before a period that starts at the end of zcEnd as written.
int NSaveBeforePeriod(int iRule, const ZoneChange& zcEnd, int nLastYear) {
  const Moment start = EndAsWritten(zcEnd);
  const int iFirst = zdb.rgRule[iRule].iFirst, iLim = zdb.rgRule[iRule + 1].iFirst;
  int nYearFirst = nYearOpen;
  for (int i = iFirst; i < iLim; i++) nYearFirst = std::min<int>(nYearFirst, zdb.rgRuleEntry[i].nYearFrom);
  // Goes back year by year and stops at the first year with a change before the start, whose
  // latest such change left its saving in force. A period starting in January thus finds the
  // change of the autumn before.
  for (int y = std::min<int>(start.nYear, nLastYear); y >= nYearFirst; y--) {
    const ZoneRuleEntry* best = nullptr;
    Moment mBest;
    int cTaken = 0;
    for (int i = iFirst; i < iLim && cTaken < cChangesPerYearMax; i++) {
      const ZoneRuleEntry& e = zdb.rgRuleEntry[i];
      if (y < e.nYearFrom || y > e.nYearTo) continue;
      cTaken++;
      Moment m{y, e.nMonth, DayOfRule(e, y), e.nTime};
      AdjustTime(&m.nMonth, &m.nDay, &m.nYear, &m.nSec);
      // Strictly earlier changes only: one exactly at the start is left for UnrollRule, which
      // includes it. Of equal moments the later entry wins, as it does when UnrollRule applies
      // them in order.
      if (CompareMoment(m, start) < 0 && (best == nullptr || CompareMoment(m, mBest) >= 0)) {
        best = &e;
        mBest = m;
      }
    }
    if (best != nullptr) return best->nSave;
  }
  // The rule has made no change yet, so standard time holds.
  return 0;
}

// One change of the zone: the lookup tests the chart against it, the display prints it.
void HandleChange(Expansion& x, const Moment& pt, int nStd, int nChange, int nSaveBefore, int nNewSave,
                  bool fRuleChange) {
  // The lookup passes the values in force before the change, because a chart that lies before it
  // belongs to the period just ending. FSetDstZon returns 0 for a chart that is not before it, and
  // the walk goes on.
  if (x.pci != nullptr) {
    x.fDone = FSetDstZon(x.pci, x.izn, pt.nMonth, pt.nDay, pt.nYear, pt.nSec, nStd, nChange, x.prev.nMonth, x.prev.nDay,
                         x.prev.nYear, x.prev.nSec, nSaveBefore, fRuleChange ? nStd : x.nPrevStd, x.nPrevChange) != 0;
    // The ending period kept local mean time, so this replaces the offset that FSetDstZon has just
    // set.
    if (x.fDone && x.fMeanTime) SetMeanTime(x.pci);
    return;
  }
  // A rule entry that repeats the saving already in force moves no clock and is not listed.
  // HandleTransition counts its own changes before calling, so only rule changes are counted here.
  if (fRuleChange && nChange == 0) return;
  x.cReported += fRuleChange ? 1 : 0;
  ZoneChangeLine line;
  line.nNumber = x.cReported;
  line.nMonth = pt.nMonth;
  line.nDay = pt.nDay;
  line.nYear = pt.nYear;
  line.nSec = pt.nSec;
  line.nWeekday = DayOfWeek(pt.nMonth, pt.nDay, pt.nYear);
  line.nChange = nChange;
  line.nSave = nNewSave;
  line.nStdOffset = nStd;
  line.fFirst = !fRuleChange && x.cReported == 1;
  line.fNewZone = !fRuleChange && (nStd != x.nPrevStd || x.fMeanTime);
  line.fMeanTime = !fRuleChange && x.fNextMeanTime;
  line.fRule = fRuleChange;
  PrintZoneChangeLine(line);
}

// The changes of a rule within one period, from the end of zcEnd to the end of zcCur.
void UnrollRule(Expansion& x, const ZoneChange& zcEnd, const ZoneChange& zcCur) {
  struct Taken {
    Moment m;
    const ZoneRuleEntry* e;
  };
  const int nStd = zcCur.nStdOffset;
  // Entries are compared with these bounds by the times as written; the shift to wall-clock time
  // comes later.
  const Moment start = EndAsWritten(zcEnd), end = EndAsWritten(zcCur);
  const int iFirst = zdb.rgRule[zcCur.iRule].iFirst, iLim = zdb.rgRule[zcCur.iRule + 1].iFirst;
  // The period may run on far beyond the years of interest, so the unrolling stops at the last
  // year chosen for this walk.
  const int nYearTo = std::min<int>(zcCur.nYear, x.nLastYear);
  for (int y = zcEnd.nYear; y <= nYearTo && !x.fDone; y++) {
    std::array<Taken, cChangesPerYearMax> rgTaken;
    int cTaken = 0;
    for (int i = iFirst; i < iLim; i++) {
      const ZoneRuleEntry& e = zdb.rgRuleEntry[i];
      if (y < e.nYearFrom || y > e.nYearTo) continue;
      if (cTaken == cChangesPerYearMax) {
        ReportDataWarning("Zone rule warning: Too many changes in rule %s within year %d.\n",
                          zdb.rgRule[zcCur.iRule].szName.c_str(), y);
        break;
      }
      Moment m{y, e.nMonth, DayOfRule(e, y), e.nTime};
      AdjustTime(&m.nMonth, &m.nDay, &m.nYear, &m.nSec);
      // The start is included and the end is not, so a change on the border of two periods is not
      // taken in both.
      if (CompareMoment(m, start) < 0 || CompareMoment(m, end) >= 0) continue;
      int j = cTaken++;  // Insertion keeps equal moments in rule order.
      for (; j > 0 && CompareMoment(rgTaken[j - 1].m, m) > 0; j--) rgTaken[j] = rgTaken[j - 1];
      rgTaken[j] = {m, &e};
    }
    for (int i = 0; i < cTaken && !x.fDone; i++) {
      const ZoneRuleEntry& e = *rgTaken[i].e;
      const int nSaveBefore = x.nSave, nSaveAfter = e.nSave;
      // Converted only now that the year's changes are in order, since the shift needs the saving
      // left by the change before. With a standard offset of -3600, 1:00u is 3600 + 0 + 3600 =
      // 7200, or 2:00, when no saving is in force, and 3:00 when an hour is.
      Moment pt = rgTaken[i].m;
      if (e.nTimeKind == tkUniversal)
        pt.nSec += nSaveBefore - nStd;
      else if (e.nTimeKind == tkStandard)
        pt.nSec += nSaveBefore;
      AdjustTime(&pt.nMonth, &pt.nDay, &pt.nYear, &pt.nSec);
      // Positive when clocks go forward: with a standard offset of 18000 and a saving going from 0
      // to 3600, the total falls from 18000 to 14400 and the change is 3600. Going back gives
      // -3600.
      const int nChange = x.nTotal - (nStd - nSaveAfter);
      x.nTotal = nStd - nSaveAfter;
      x.nSave = nSaveAfter;
      HandleChange(x, pt, nStd, nChange, nSaveBefore, nSaveAfter, true);
      // Stored after HandleChange, which still has to see the change before this one.
      x.prev = pt;
      x.nPrevChange = nChange;
    }
  }
}

// Transition k of a list: entry k - 1 ends and entry k begins.
void HandleTransition(Expansion& x, const ZoneChange& zcEnd, const ZoneChange& zcCur) {
  // From the ending entry only its end is used; the offset and the saving come from the entry that
  // begins.
  const int nStd = zcCur.nStdOffset;
  const int nSave = zcCur.iRule >= 0 ? NSaveBeforePeriod(zcCur.iRule, zcEnd, x.nLastYear)
                                     : (zcCur.nSave == nZoneNone ? 0 : zcCur.nSave);
  Moment pt = EndAsWritten(zcEnd);
  if (zcEnd.nTimeKind == tkUniversal)
    pt.nSec += nSave - nStd;
  else if (zcEnd.nTimeKind == tkStandard)
    pt.nSec += nSave;
  AdjustTime(&pt.nMonth, &pt.nDay, &pt.nYear, &pt.nSec);
  const int nChange = x.nTotal - (nStd - nSave);
  x.nTotal = nStd - nSave;
  x.fNextMeanTime = zcCur.fMeanTime;
  // Nothing the clock shows is different, so the border is neither reported nor counted. It is
  // still remembered, with an amount of 0 so that no time counts as skipped there.
  if (nStd == x.nPrevStd && nSave == x.nSave && nChange == 0 && x.fNextMeanTime == x.fMeanTime) {
    x.prev = pt;
    x.nPrevChange = 0;
  } else {
    x.cReported++;
    // Before the first reported change a chart is on local mean time. It is settled here and not
    // by FSetDstZon, because the total started at 0 and nChange is therefore no real step of the
    // clock.
    if (x.pci != nullptr && x.cReported == 1 && FChartBefore(*x.pci, pt.nMonth, pt.nDay, pt.nYear, pt.nSec)) {
      SetMeanTime(x.pci);
      x.fDone = true;
      return;
    }
    HandleChange(x, pt, nStd, nChange, x.nSave, nSave, false);
    if (x.fDone) return;
    x.prev = pt;
    x.nPrevChange = nChange;
  }
  // Updated only now because HandleChange reads the old values, and before UnrollRule because that
  // starts from the saving of the new period.
  x.fMeanTime = zcCur.fMeanTime;
  x.nSave = nSave;
  x.nPrevStd = nStd;
  if (zcCur.iRule >= 0) UnrollRule(x, zcEnd, zcCur);
}

// Walks one zone's list; in the lookup form sets the chart.
void ExpandZone(int izn, ChartInfo* pci, int nRefYear) {
  // Does not check the list index, so callers must have asked FZoneHasList first.
  const int iList = zdb.mpznzc[izn];
  const int iFirst = zdb.rgizcChange[iList], iLim = zdb.rgizcChange[iList + 1];
  Expansion x;
  x.pci = pci;
  x.izn = izn;
  x.nLastYear = NLastUnrolledYear(nRefYear);
  // Starts at the second entry: in a longer history the first one matters only for the moment at
  // which it ends.
  for (int k = iFirst + 1; k < iLim && !x.fDone; k++) HandleTransition(x, zdb.rgChange[k - 1], zdb.rgChange[k]);
  // No change lies after the chart, so it takes the last entry's standard offset and the saving
  // left by the last change handled.
  if (pci != nullptr && !x.fDone) {
    const ZoneChange& last = zdb.rgChange[iLim - 1];
    // A history of one entry has no transition that could have set the saving, so it is taken from
    // the entry itself.
    if (iLim - iFirst == 1) x.nSave = last.nSave == nZoneNone ? 0 : last.nSave;
    pci->rDaylight = static_cast<double>(x.nSave) / cSecHour;
    pci->rZone = static_cast<double>(last.nStdOffset) / cSecHour;
    if (iLim - iFirst > 1 && last.fMeanTime) SetMeanTime(pci);
  }
}

bool FZoneHasList(int izn) {
  if (izn < 0 || izn >= cZone) return false;
  const int iList = zdb.mpznzc[izn];
  return iList >= 0 && iList < is.nZoneChangeLists && zdb.rgizcChange[iList + 1] > zdb.rgizcChange[iList];
}

}  // namespace

// Months are put in range first because DayInMonth needs a valid one, and seconds before days
// because they carry into them. For example December 31, 2000 with 90000 seconds becomes day 32
// with 3600 seconds, then January 1, 2001 at 1:00.
void AdjustTime(int* month, int* day, int* year, int* seconds) {
  while (*month < 1) *month += 12, (*year)--;
  while (*month > 12) *month -= 12, (*year)++;
  while (*seconds < 0) *seconds += cSecDay, (*day)--;
  while (*seconds >= cSecDay) *seconds -= cSecDay, (*day)++;
  // Day 0 is the last day of the month before: March 0 moves to February and gains that month's
  // length.
  while (*day <= 0) {
    if (--*month < 1) *month = 12, (*year)--;
    *day += DayInMonth(*month, *year);
  }
  while (*day > DayInMonth(*month, *year)) {
    *day -= DayInMonth(*month, *year);
    if (++*month > 12) *month = 1, (*year)++;
  }
}

int FLoadZoneRules(FILE* file, int nRules, int nEntries) {
  ClearRules();
  ClearChanges();  // The histories point into the rules.
  if (nRules < 0 || nRules > cZoneRuleMax || nEntries < 0 || nEntries > cZoneEntryMax)
    return FFail("Zone rule error: %d rules with %d entries do not fit the tables.\n", nRules, nEntries);
  // A fresh load of the rules gives a database that failed earlier another chance.
  zdb.fFailed = false;
  // One more than the rules, so that the entries of rule n always end where iFirst of rule n + 1
  // begins, for the last rule too.
  zdb.rgRule.assign(nRules + 1, {});
  zdb.rgRuleEntry.assign(nEntries, {});
  std::string row, name;
  for (int n = 0; n < nRules; n++) {
    int count = 0;
    if (!FReadDataRow(file, row)) return FFail("Zone rule error: The file ends before rule %d.\n", n);
    if (!FParseHeader(row, &name, &count) || count < 0)
      return FFail("Zone rule error: Rule %d has a bad header: '%s'\n", n, row.c_str());
    if (name.size() > cchZoneRuleName)
      return FFail("Zone rule error: Rule %d (%s) is too long a string, which exceeds string length limit of %d\n", n,
                   name.c_str(), cchZoneRuleName);
    zdb.rgRule[n].szName = name;
    const int iFirst = zdb.rgRule[n].iFirst;
    // Compared by subtraction because iFirst + count could overflow for a huge count. It also
    // keeps the entry index below within the table.
    if (count > nEntries - iFirst)
      return FFail("Zone rule error: Rule %d (%s) has %d entries, which exceed total entry limit of %d\n", n,
                   name.c_str(), count, nEntries);
    zdb.rgRule[n + 1].iFirst = iFirst + count;
    for (int i = 0; i < count; i++) {
      if (!FReadDataRow(file, row)) return FFail("Zone rule error: The file ends within rule %d.\n", n);
      if (!FParseRuleEntry(row, i, n, &zdb.rgRuleEntry[iFirst + i])) return 0;
    }
  }
  if (zdb.rgRule[nRules].iFirst != nEntries)
    return FFail("Zone rule error: The %d rules have %d entries, which differs from total rule entry limit of %d\n",
                 nRules, zdb.rgRule[nRules].iFirst, nEntries);
  // Set only after every check, so a load that stops halfway counts as no rules at all.
  is.nZoneRules = nRules;
  is.nZoneRuleEntries = nEntries;
  zdb.fRules = true;
  return 1;
}

int FLoadZoneChanges(FILE* file, int nLists, int nEntries) {
  ClearChanges();
  if (nLists < 0 || nLists > cZone || nEntries < 0 || nEntries > cZoneEntryMax)
    return FFail("Zone change error: %d zones with %d entries do not fit the tables.\n", nLists, nEntries);
  zdb.rgChange.assign(nEntries, {});
  // Marks the rules that some history names; a rule left unmarked at the end is an error.
  std::vector<bool> rgfUsed(is.nZoneRules, false);
  const RuleIndex rules = RuleIndexOfLoadedRules();
  std::string row, name;
  for (int i = 0; i < nLists; i++) {
    int count = 0;
    if (!FReadDataRow(file, row)) return FFail("Zone change error: The file ends before zone %d.\n", i);
    if (!FParseHeader(row, &name, &count) || count < 1)
      return FFail("Zone change error: Zone %d has a bad header: '%s'\n", i, row.c_str());
    const int izn = IznFromName(name);
    if (izn < 0) return FFail("Zone change error: Zone %d unknown: '%s'\n", i, name.c_str());
    zdb.rgznChange[i] = izn;
    const int iFirst = zdb.rgizcChange[i];
    if (count > nEntries - iFirst)
      return FFail("Zone change error: Zone %d (%s) has %d entries, which exceed total entry limit of %d\n", i,
                   name.c_str(), count, nEntries);
    // Running starts: lists of 2 and 3 entries give 0, 2, 5, and list i ends where list i + 1
    // starts.
    zdb.rgizcChange[i + 1] = iFirst + count;
    for (int k = 0; k < count; k++) {
      if (!FReadDataRow(file, row)) return FFail("Zone change error: The file ends within zone %d.\n", i);
      if (!FParseChange(row, k, i, rules, rgfUsed, &zdb.rgChange[iFirst + k])) return 0;
    }
  }
  for (int r = 0; r < is.nZoneRules; r++)
    if (!rgfUsed[r])
      return FFail("Zone change error: Rule %d (%s) is never used by any zone change entry.\n", r,
                   zdb.rgRule[r].szName.c_str());
  if (zdb.rgizcChange[nLists] != nEntries)
    return FFail("Zone change error: The %d zones have %d entries, which differs from total entry limit of %d\n",
                 nLists, zdb.rgizcChange[nLists], nEntries);
  // The counts must be set before MapZonesToOwnLists, which loops over them. That mapping lets
  // each zone with a history of its own work even when no links are loaded.
  is.nZoneChangeLists = nLists;
  is.nZoneChangeEntries = nEntries;
  zdb.fChanges = true;
  MapZonesToOwnLists();
  return 1;
}

int FLoadZoneLinks(FILE* file, int nLinks) {
  if (nLinks < 0 || nLinks > cZone) return FFail("Zone link error: %d links do not fit the tables.\n", nLinks);
  // Drops the mapping made with the histories; the links fill it first and the loop at the end
  // gives the remaining zones their own lists.
  zdb.mpznzc.fill(-1);
  std::string row;
  for (int n = 0; n < nLinks; n++) {
    if (!FReadDataRow(file, row)) return FFail("Zone link error: The file ends before link %d.\n", n);
    const auto words = RowWords(row);
    if (words.size() < 2) return FFail("Zone link error: Link %d is incomplete: '%s'\n", n, row.c_str());
    const std::string from(words[0]), to(words[1]);
    const int iznFrom = IznFromName(from), iznTo = IznFromName(to);
    if (iznFrom < 0) return FFail("Zone link error: Link %d from unknown: '%s'\n", n, from.c_str());
    if (iznTo < 0) return FFail("Zone link error: Link %d to unknown: '%s'\n", n, to.c_str());
    // A zone with its own history may not also be a link, as the link would hide that history.
    if (IListOfZone(iznFrom) >= 0) return FFail("Zone link error: Link %d redirects defined: '%s'\n", n, from.c_str());
    // The target must have a history of its own, so a link never leads to another link and the
    // order of the links does not matter.
    const int iList = IListOfZone(iznTo);
    if (iList < 0) return FFail("Zone link error: Link %d to undefined: '%s'\n", n, to.c_str());
    // If a zone is linked twice, the later link holds.
    zdb.mpznzc[iznFrom] = iList;
  }
  for (int izn = 0; izn < cZone; izn++) {
    // A zone that is neither linked nor has a history fails the load, so after success every zone
    // has a list.
    if (zdb.mpznzc[izn] >= 0) continue;
    zdb.mpznzc[izn] = IListOfZone(izn);
    if (zdb.mpznzc[izn] < 0) return FFail("Zone link error: Zone %d undefined: '%s'\n", izn, rgszzn[izn]);
  }
  return 1;
}

bool FEnsureTimezoneChanges() {
  if (zdb.fRules && zdb.fChanges && !zdb.fFailed) return true;
  if (zdb.fFailed) return false;
  // The result is judged by the flags that the loaders set while the file runs, not by the return
  // value.
  FRunDataFile(szZoneFile);
  if (!(zdb.fRules && zdb.fChanges)) zdb.fFailed = true;  // Not found, or incomplete: do not search again.
  return zdb.fRules && zdb.fChanges && !zdb.fFailed;
}

double ZondefFromIzn(int izn) {
  if (!FZoneHasList(izn)) return 0.0;
  // The last entry of the history holds the present standard offset. Seconds become hours here, so
  // 18000 gives 5.0. The database is not loaded on demand; without a list the answer is 0.
  const int iLim = zdb.rgizcChange[zdb.mpznzc[izn] + 1];
  return static_cast<double>(zdb.rgChange[iLim - 1].nStdOffset) / cSecHour;
}

int DisplayTimezoneChanges(int izn, int /*nUnused*/, ChartInfo* pci) {
  if (!FEnsureTimezoneChanges()) return 0;
  // With a chart this is the lookup: it prints no listing and returns 0 when the zone has no
  // history.
  if (pci != nullptr) {
    if (!FZoneHasList(izn)) return 0;
    ExpandZone(izn, pci, pci->nYear);
    return 1;
  }
  // A negative zone means all of them. The display unrolls rules by the year of ciMain.
  const int iznFirst = izn < 0 ? 0 : izn, iznLast = izn < 0 ? cZone - 1 : izn;
  for (int i = iznFirst; i <= iznLast; i++) {
    if (!FZoneHasList(i)) continue;
    const int iList = zdb.mpznzc[i];
    // A linked zone is shown with the zone whose history it uses.
    PrintZoneHeader(i, zdb.rgznChange[iList], i > iznFirst);
    ExpandZone(i, nullptr, ciMain.nYear);
  }
  return 1;
}

int FSetDstZon(ChartInfo* pci, int izn, int month, int day, int year, int seconds, int stdOffset, int change,
               int prevMonth, int prevDay, int prevYear, int prevSeconds, int prevSave, int prevStdOffset,
               int prevChange) {
  if (!FChartBefore(*pci, month, day, year, seconds)) return 0;
  const double rTime = pci->rTime;
  // Clocks going back repeat the time before the change: with a step of -3600 at 2:00, a chart at
  // 1:30 is 0.5 hours before it and occurs twice. At exactly 1:00 it does too, hence >=.
  if (FSameDate(*pci, month, day, year) && change < 0 &&
      static_cast<double>(-change) / cSecHour >= static_cast<double>(seconds) / cSecHour - rTime)
    WarnAmbiguousTime(month, day, year, seconds, izn, stdOffset, change);
  // Clocks going forward skip time: after a step of 3600 at 2:00, a chart at 2:30 never occurred,
  // while 3:00 did, hence the strict comparison. The warning does not stop the chart from being
  // set.
  if (FSameDate(*pci, prevMonth, prevDay, prevYear) && prevChange > 0 &&
      static_cast<double>(prevChange) / cSecHour > rTime - static_cast<double>(prevSeconds) / cSecHour)
    WarnSkippedTime(prevMonth, prevDay, prevYear, prevSeconds, izn, stdOffset, prevChange);
  pci->rDaylight = static_cast<double>(prevSave) / cSecHour;
  // Without an earlier offset, the offset that the change brings in has to serve.
  pci->rZone = static_cast<double>(prevStdOffset == nZoneNone ? stdOffset : prevStdOffset) / cSecHour;
  return 1;
}
