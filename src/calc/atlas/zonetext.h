// What the time-zone database shows: the lines of the zone-change listing and the warnings of the lookup.
#pragma once

struct ZoneChangeLine {
  int nNumber = 0;  // Counted from 1 within the zone.
  int nMonth = 0;
  int nDay = 0;
  int nYear = 0;
  int nSec = 0;  // Local clock time of the change.
  int nWeekday = 0;
  int nChange = 0;         // Seconds the clocks move, forward positive.
  int nSave = 0;           // Saving in force afterwards.
  int nStdOffset = 0;      // Standard offset afterwards, seconds west.
  bool fFirst = false;     // The first change of the zone: "Define clock to be".
  bool fNewZone = false;   // The standard offset changes.
  bool fMeanTime = false;  // The new period keeps local mean time.
  bool fRule = false;      // A change of a daylight rule, not of the zone's period.
};

// "Time changes within zone: ..." with the list owner when it is another zone, after a blank line if asked.
void PrintZoneHeader(int izn, int iznOwner, bool fBlankBefore);
void PrintZoneChangeLine(const ZoneChangeLine& line);

// The lookup's warnings: clocks fall back over the chart time, or the chart time lies in a skipped hour.
void WarnAmbiguousTime(int month, int day, int year, int seconds, int izn, int stdOffset, int change);
void WarnSkippedTime(int month, int day, int year, int seconds, int izn, int stdOffset, int change);
