// The time-zone database: yearly daylight rules, the clock history of each zone and the links between zones,
// loaded from the switch file "timezone.kr". Offsets are seconds west of Greenwich in the tables and hours on
// charts; a saving is added to the local clock (local wall time = universal time - offset + saving).
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/atlas/zonenames.h"
#include "core/model/records.h"

inline constexpr int nZoneNone = 9999999;  // A missing saving or standard offset.
inline constexpr int cZoneRuleMax = cZone;
inline constexpr int cchZoneRuleName = 12;

// Clocks of a change time.
enum { tkWall = 0, tkStandard = 1, tkUniversal = 2 };
// Ways a rule names its day.
enum { dkFixed = 0, dkLastWeekday = 1, dkWeekdayOnOrAfter = 2, dkWeekdayOnOrBefore = 3 };

struct ZoneRule {
  std::string szName;  // At most 12 characters.
  int iFirst = 0;      // First entry; the header after the last rule holds the total.
};

struct ZoneRuleEntry {
  int16_t nYearFrom = 0;
  int16_t nYearTo = 0;  // 9999 for an open end.
  int8_t nMonth = 1;
  int8_t nDayKind = dkFixed;
  uint8_t nDay = 1;      // 255 for dkLastWeekday.
  uint8_t nWeekday = 0;  // Sunday 0; 255 for dkFixed.
  int nTime = 0;         // Seconds; may be negative or beyond a day.
  int nTimeKind = tkWall;
  int nSave = 0;  // Seconds of saving in force after the change.
};

// One period of a zone's clock, which begins where the entry before it ends. The first entry of a list only marks
// the end of the time before the history.
struct ZoneChange {
  int nStdOffset = 0;     // Seconds west.
  int iRule = -1;         // Daylight rule of the period, or -1.
  int nSave = nZoneNone;  // Fixed saving, or nZoneNone.
  int16_t nYear = 9999;   // End of the period; 9999 when it does not end.
  int8_t nMonth = 1;
  int8_t nDay = 1;
  int nTime = 0;
  int nTimeKind = tkWall;
  bool fMeanTime = false;  // Local mean time, or an uninhabited place: the chart's own longitude sets the clock.
};

struct ZoneDatabase {
  std::vector<ZoneRule> rgRule;  // is.nZoneRules + 1 headers.
  std::vector<ZoneRuleEntry> rgRuleEntry;
  std::vector<ZoneChange> rgChange;
  std::array<int, cZone> rgznChange{};       // Zone of each list.
  std::array<int, cZone + 1> rgizcChange{};  // First entry of each list; entry nLists is the total.
  std::array<int, cZone> mpznzc{};           // List of each zone, -1 when it has none.
  bool fRules = false;                       // Each section present.
  bool fChanges = false;
  bool fFailed = false;  // A section failed to load: lookups refuse until a section loads again.
};

extern ZoneDatabase zdb;

// The -YY1, -YY2 and -YY3 sections, reading their rows from the switch file being run. 1 on success, 0 after an
// error message; a failed section leaves its tables empty and makes the database count as absent.
int FLoadZoneRules(FILE* file, int nRules, int nEntries);
int FLoadZoneChanges(FILE* file, int nLists, int nEntries);
int FLoadZoneLinks(FILE* file, int nLinks);

// True when the rules and histories are in memory, loading "timezone.kr" on first need.
bool FEnsureTimezoneChanges();

// Standard offset in hours (west positive) of the zone's last period; 0 when the zone has no history loaded.
double ZondefFromIzn(int izn);

// With pci null: lists every clock change of the zone (zone -1: of all zones). With a chart: sets its rDaylight
// and rZone to those in force at its local date and time (zone 24, local mean time, before the first change) and
// changes nothing else. The middle argument is unused. Returns 0 when the database cannot be loaded, else 1.
int DisplayTimezoneChanges(int izn, int nUnused, ChartInfo* pci);

// Tests the chart against one change point of the lookup: 1 when it lies before the point and has been set from
// the state in force before it (prevSave and prevStdOffset), with a warning when its local time is ambiguous or
// skipped. Offsets and times in seconds.
int FSetDstZon(ChartInfo* pci, int izn, int month, int day, int year, int seconds, int stdOffset, int change,
               int prevMonth, int prevDay, int prevYear, int prevSeconds, int prevSave, int prevStdOffset,
               int prevChange);

// Brings a time of day in seconds into 0..86399 and the date into its month, stepping days, months and years.
void AdjustTime(int* month, int* day, int* year, int* seconds);
