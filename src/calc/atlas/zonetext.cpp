/*
 * Turns the numbers of a clock change into coloured listing lines and warning text. Times, offsets
 * and savings arrive in seconds, and small helpers convert them for the shared formatters. The
 * settings decide whether seconds appear, and the listing functions put the colour back to kNormal
 * before they return.
 */
#include "calc/atlas/zonetext.h"

#include <cstdio>
#include <string>

#include "calc/atlas/zonenames.h"
#include "core/model/consts.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/messages.h"
#include "core/text/output.h"

namespace {

constexpr int cSecHour = 3600;
constexpr int cSecMinute = 60;
constexpr int kMainText = 1;  // Entry of kMainA for the header and the zone's own changes.

// Splits by truncating division, so it expects a time of zero or more: 9000 gives 2 hours and 30
// minutes. A seconds value of -1 stands in when seconds are not shown.
std::string SzClock(int seconds) {
  return SzTime(seconds / cSecHour, seconds / cSecMinute % cSecMinute, us.fShowSeconds ? seconds % cSecMinute : -1);
}

// Divides as double to keep part hours: 12600 seconds west become 3.5.
std::string SzZoneOf(int stdOffset) {
  return SzZone(static_cast<double>(stdOffset) / cSecHour);
}

// The saving after "DT": left out for exactly one hour unless seconds are shown.
std::string SzSaving(int save) {
  // The leading blank belongs to the result, so callers put it right after "DT" or "ST": 3600
  // normally adds nothing, 1800 adds a blank and the formatted half hour.
  if (save == 0 || (save == cSecHour && !us.fShowSeconds)) return std::string();
  return " " + SzHMS(save);
}

}  // namespace

// Both zone numbers index rgszzn directly, so they must lie in 0 to cZone - 1.
void PrintZoneHeader(int izn, int iznOwner, bool fBlankBefore) {
  if (fBlankBefore) PrintSz("\n");
  AnsiColor(kMainA[kMainText]);
  PrintF("Time changes within zone: %s", rgszzn[izn]);
  if (iznOwner != izn) PrintF(" (same as %s)", rgszzn[iznOwner]);
  PrintSz("\n");
  AnsiColor(kNormal);
}

void PrintZoneChangeLine(const ZoneChangeLine& line) {
  PrintF("%3d: ", line.nNumber);
  // The weekday must be 0 to 6 with Sunday 0; its colour sits one entry higher in kRainbowA.
  AnsiColor(kRainbowA[1 + line.nWeekday]);
  PrintF("%.3s ", szDay[line.nWeekday]);
  const std::string date = SzDate(line.nMonth, line.nDay, line.nYear, 0), time = SzClock(line.nSec);
  const char* szKind = line.nSave != 0 ? "DT" : "ST";
  if (line.fRule) {
    AnsiColor(line.nSave != 0 ? colorLtGray : colorGray);
    PrintF("%s %s: Change clock %s to: %s%s", date.c_str(), time.c_str(), SzHMS(line.nChange).c_str(), szKind,
           SzSaving(line.nSave).c_str());
  } else {
    AnsiColor(kMainA[kMainText]);
    const std::string verb = line.fFirst ? "Define clock to be" : "Change clock " + SzHMS(line.nChange) + " to";
    // Mean time is tested first, because such a period has no fixed offset to print; nStdOffset is
    // then ignored.
    const std::string zone = line.fMeanTime  ? " & Zone " + SzZone(rZoneLMT)
                             : line.fNewZone ? " & Zone " + SzZoneOf(line.nStdOffset)
                                             : std::string();
    PrintF("%s %s: %s: %s%s%s", date.c_str(), time.c_str(), verb.c_str(), szKind, SzSaving(line.nSave).c_str(),
           zone.c_str());
  }
  AnsiColor(kNormal);
  PrintSz("\n");
}

void WarnAmbiguousTime(int month, int day, int year, int seconds, int izn, int stdOffset, int change) {
  PrintWarningF(
      "Unknown whether Daylight Time is in effect!\nOn %s at %s local time in zone %s (%s), clocks 'fall back' by "
      "%s hour.\nClock times within that period are ambiguous, since they're repeated after falling back.",
      SzDate(month, day, year, 0).c_str(), SzClock(seconds).c_str(), rgszzn[izn], SzZoneOf(stdOffset).c_str(),
      SzHMS(change).c_str());
}

void WarnSkippedTime(int month, int day, int year, int seconds, int izn, int stdOffset, int change) {
  PrintWarningF(
      "Unknown whether Daylight Time is in effect!\nOn %s at %s local time in zone %s (%s),clocks 'spring forward' "
      "by %s hour.\nClock times within the gap are invalid, since they're skipped when springing forward.",
      SzDate(month, day, year, 0).c_str(), SzClock(seconds).c_str(), rgszzn[izn], SzZoneOf(stdOffset).c_str(),
      SzHMS(change).c_str());
}
