/*
 * Turns angles, times, dates, zones, places and lengths into short texts laid out by the global
 * settings in us and is, which are read afresh on every call. A caller that wants another layout
 * must therefore change those settings first. Angles follow one path: non-finite values become 0,
 * an optional half unit is added, and the whole units are then cut off by truncation and printed.
 * Since the half unit goes in before the split, a carry from seconds to minutes to degrees happens
 * by itself and a 60 is not shown.
 */
#include "core/text/format.h"

#include <cmath>
#include <cstdlib>

#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"

namespace {

constexpr double rEpsilon = 1.7453e-9;  // Puts a value exactly on a boundary on its upper side.
// Half of the last unit shown, added before truncation with -Yr.
constexpr double rHalfArcSecond = 0.0001388888888888889;
constexpr double rHalfArcMinute = 0.008333333333333333;
constexpr double rHalfTimeSecond = 0.0020833333333333333;  // Degrees of right ascension.
constexpr double rHalfTimeMinute = 0.125;
constexpr double rDegreesPerHour = 15.0;
constexpr double rMinutesPerDegree = 60.0;
constexpr double rSecondsPerDegree = 3600.0;
constexpr double rNakshatraSpan = 13.333333333333334;  // 360 / 27.
constexpr double rPadaSpan = 3.3333333333333335;       // A quarter of a nakshatra.
constexpr int cPadaPart = 40;                          // Tenths of a pada within a nakshatra.
constexpr double rMetresPerFoot = 0.3048;
constexpr double rCmPerInch = 2.54;
constexpr double rHoursPerDay = 24.0;
constexpr int nSecondsPerHour = 3600;
constexpr int nSecondsPerMinute = 60;
constexpr int nMinutesPerHour = 60;
constexpr int nHoursPerDay = 24;
constexpr int nHoursHalfDay = 12;
constexpr int nTwoDigitYear = 100;

constexpr char chDegreeAscii = ':';
enum { cmodeAscii = 0, cmode437 = 1, cmodeLatin1 = 2, cmodeSettingsFile = 3, cmodeAaf = 4 };

bool FSeconds() {
  return is.fShowSeconds != 0;
}

double RHalfUnit() {
  return FSeconds() ? rHalfArcSecond : rHalfArcMinute;
}

// A longitude ready to split into whole units: in 0..360, and 0 when it is not a number.
double RClampLon(double lon) {
  if (!std::isfinite(lon)) return 0.0;
  return Mod(lon);
}

// A magnitude that converts to int safely.
double RClampMagnitude(double a) {
  // Kept a little below the largest 32-bit int (2147483647), so the half unit a caller adds
  // afterwards cannot push the value out of range.
  constexpr double rIntSafe = 2.0e9;
  if (!std::isfinite(a)) return 0.0;
  a = std::fabs(a);
  return a > rIntSafe ? rIntSafe : a;
}

// Uses floor, not truncation, so the result is not negative: -0.25 gives 0.75.
double RFrac(double x) {
  return x - std::floor(x);
}

char ChDegreeMark() {
  // The modes from cmodeLatin1 upward, the two file modes included, share the Latin-1 mark, so the
  // order of the enum values matters here.
  if (us.nCharMode >= cmodeLatin1) return chDegreeLatin1;
  return us.nCharMode == cmode437 ? chDegree437 : chDegreeAscii;
}

const char* SzMonthName(int month) {
  // The fallback is three characters long, so it also fits the "%.3s" date styles.
  return month >= 1 && month <= cSign ? szMonth[month] : "???";
}

// Expects a longitude already clamped by SzZodiac. For example, 95.5 has 95 % 30 = 5 degrees and
// 0.5 * 60 = 30 minutes, giving " 5Can30".
std::string SzZodiacSign(double lon) {
  int deg = static_cast<int>(lon);
  int minutes = static_cast<int>(RFrac(lon) * rMinutesPerDegree);
  std::string sz =
      SzPrintf("%2d%.3s%02d", deg % static_cast<int>(rDegreesPerSign), szSignName[SignOfLon(lon)], minutes);
  if (FSeconds())
    sz += SzPrintf("'%02d\"", static_cast<int>(RFrac(RFrac(lon) * rMinutesPerDegree) * rMinutesPerDegree));
  return sz;
}

// One hour is 15 degrees, so a degree is 4 minutes: 100.125 gives 6 h, then 10.125 * 4 = 40.5,
// which is 40 min and, from the remaining half minute, 30 s.
std::string SzZodiacHours(double lon) {
  int h = static_cast<int>(lon / rDegreesPerHour);
  int m = static_cast<int>((lon - rDegreesPerHour * h) * 4.0);
  std::string sz = SzPrintf("%2dh,%02dm", h, m);
  if (FSeconds()) sz += SzPrintf(",%02ds", static_cast<int>(RFrac(RFrac(lon * 4.0)) * rMinutesPerDegree));
  return sz;
}

std::string SzZodiacNakshatra(double lon) {
  // The nudge keeps a longitude that sits on a nakshatra or pada boundary from falling into the
  // one before through binary rounding; Mod brings a value pushed past 360 back to the start.
  lon = Mod(lon + rEpsilon);
  int n = static_cast<int>(lon / rNakshatraSpan);
  if (n >= cNakshatra) n = cNakshatra - 1;
  // Position within the nakshatra in fortieths: 20 degrees gives n = 1 and q = 20, which prints
  // nakshatra 2, pada 20 / 10 + 1 = 3. The caps on n and q keep rounding at an upper edge from
  // running past the name table or into a fifth pada.
  int q = static_cast<int>((lon - rNakshatraSpan * n) * cPadaPart / rNakshatraSpan);
  if (q >= cPadaPart) q = cPadaPart - 1;
  std::string sz = SzPrintf("%2d%s%d", n + 1, szNakshatra[n + 1], q / 10 + 1);
  if (FSeconds()) {
    // Padas are counted from 0 degrees and run through the signs in order, starting over after the
    // last: 20 degrees is p = 6, hence sign 7.
    int p = static_cast<int>(lon / rPadaSpan);
    sz += SzPrintf(".%d%s", q % 10, szSignAbbrev[p % cSign + 1]);
  }
  return sz;
}

// Whole degrees, minutes and seconds of a magnitude.
struct Dms {
  int deg, min, sec;
};
// Drops the sign, so callers must note it beforehand. 5.512 splits into 5 degrees, 0.512 * 60 = 30
// minutes and 0.512 * 3600 = 1843, 1843 % 60 = 43 seconds.
Dms DmsOf(double a) {
  a = RClampMagnitude(a);
  int deg = static_cast<int>(a);
  double frac = a - deg;
  return {deg, static_cast<int>(frac * rMinutesPerDegree),
          static_cast<int>(frac * rSecondsPerDegree) % nSecondsPerMinute};
}

std::string SzTwoDecimalsUnit(double value, const char* unit) {
  return FormatR(value, -2) + unit;
}

}  // namespace

char ChDegreeBox(char chPlain) {
  return us.nCharMode != cmodeAscii ? chDegree437 : chPlain;
}

char ChDaylight(double rDaylight) {
  if (rDaylight == 0.0) return 'S';
  if (rDaylight == 1.0) return 'D';
  if (rDaylight == rDstAuto) return is.nAutoDstHours != 0 ? 'D' : 'S';
  return 'A';
}

void PrintZodiac(double lon) {
  lon = RClampLon(lon);
  // Rounding is done here and not in SzZodiac, which truncates. It precedes the colour choice so
  // that colour and text agree: without seconds 29.995 becomes 30.0033 and shows as 0 degrees of
  // the second sign, in that sign's colour. The decimal format is left out because printf already
  // rounds it.
  if (us.fRoundPositions && (us.nPosFormat == dispZodiac || us.nPosFormat == dispHoursMinutes)) {
    if (us.nPosFormat == dispZodiac)
      lon = Mod(lon + RHalfUnit());
    else
      lon = Mod(lon + (FSeconds() ? rHalfTimeSecond : rHalfTimeMinute));
  }
  AnsiColor(KSignA(SignOfLon(lon)));
  PrintSz(SzZodiac(lon));
  AnsiColor(kNormal);
}

std::string SzZodiac(double lon) {
  lon = RClampLon(lon);
  switch (us.nPosFormat) {
    case dispZodiac: return SzZodiacSign(lon);
    case dispHoursMinutes: return SzZodiacHours(lon);
    case dispDecimal: return FSeconds() ? SzPrintf("%11.7f", lon) : SzPrintf("%7.3f", lon);
    default: return SzZodiacNakshatra(lon);
  }
}

std::string SzAltitude(double a) {
  char chSign = a < 0.0 ? '-' : '+';
  double m = RClampMagnitude(a);
  if (us.nPosFormat == dispDecimal) {
    // One decimal fewer from 10 upward keeps the text the same width while the whole part has two
    // digits.
    if (m < 10.0) return SzPrintf(FSeconds() ? "%c%1.7f" : "%c%1.4f", chSign, m);
    return SzPrintf(FSeconds() ? "%c%2.6f" : "%c%2.3f", chSign, m);
  }
  // The half unit is added to the magnitude, so negative angles round away from zero just as
  // positive ones do: -5.995 shows as 6 degrees with a minus sign.
  if (us.fRoundPositions) m += RHalfUnit();
  Dms dms = DmsOf(m);
  std::string sz = SzPrintf("%c%2d%c%02d'", chSign, dms.deg, ChDegreeMark(), dms.min);
  if (FSeconds()) sz += SzPrintf("%02d\"", dms.sec);
  return sz;
}

std::string SzDegree(double a) {
  double m = RClampMagnitude(a);
  if (us.nPosFormat == dispDecimal) return SzPrintf(FSeconds() ? "%10.6f" : "%7.3f", m);
  if (us.fRoundPositions) m += RHalfUnit();
  Dms dms = DmsOf(m);
  char chMark = ChDegreeBox(chDegreeAscii);
  std::string sz = SzPrintf("%3d%c%02d'", dms.deg, chMark, dms.min);
  if (FSeconds()) sz += SzPrintf("%02d\"", dms.sec);
  return sz;
}

std::string SzHMS(int seconds) {
  char chSign = seconds >= 0 ? '+' : '-';
  // Widened before taking the absolute value, since the smallest int has no positive counterpart
  // as an int.
  long long s = std::llabs(static_cast<long long>(seconds));
  long long h = s / nSecondsPerHour, m = s / nSecondsPerMinute % nMinutesPerHour, sec = s % nSecondsPerMinute;
  // With seconds off, 3600 gives "+1" and 5400 gives "+1:30"; leftover seconds are dropped, so 45
  // gives "+0:00".
  if (m == 0 && sec == 0 && !us.fShowSeconds) return SzPrintf("%c%lld", chSign, h);
  if (sec != 0 && us.fShowSeconds) return SzPrintf("%c%lld:%02lld:%02lld", chSign, h, m, sec);
  return SzPrintf("%c%lld:%02lld", chSign, h, m);
}

std::string SzDate(int month, int day, int year, int style) {
  bool fDMY = us.fDateDMY != 0;
  switch (style) {
    case -1: {
      // Only the last two digits remain, without era or leading zero: 2005 prints as " 5".
      int yy = static_cast<int>(std::llabs(static_cast<long long>(year)) % nTwoDigitYear);
      return fDMY ? SzPrintf("%2d-%2d-%2d", day, month, yy) : SzPrintf("%2d/%2d/%2d", month, day, yy);
    }
    case 1:
      return fDMY ? SzPrintf("%d %s %d", day, SzMonthName(month), year)
                  : SzPrintf("%s %d, %d", SzMonthName(month), day, year);
    case 2:
      return fDMY ? SzPrintf("%2d %.3s %4d", day, SzMonthName(month), year)
                  : SzPrintf("%.3s %2d %4d", SzMonthName(month), day, year);
    case 3:
      return fDMY ? SzPrintf("%2d-%2d-%4d", day, month, year) : SzPrintf("%.3s %2d, %d", SzMonthName(month), day, year);
    default: return fDMY ? SzPrintf("%2d-%2d-%4d", day, month, year) : SzPrintf("%2d/%2d/%4d", month, day, year);
  }
}

std::string SzTime(int hour, int minute, int second) {
  if (minute >= nMinutesPerHour) {
    // Minute 135 adds 75 / 60 + 1 = 2 hours and leaves 75 % 60 = 15. Seconds are not carried, so
    // they must arrive below 60.
    hour += (minute - nMinutesPerHour) / nMinutesPerHour + 1;
    minute = (minute - nMinutesPerHour) % nMinutesPerHour;
  }
  hour %= nHoursPerDay;
  // The remainder of a negative hour is negative or zero in C++, so -1 is lifted to 23 here; SzTim
  // relies on this.
  if (hour < 0) hour += nHoursPerDay;
  if (us.fTime24h)
    return second >= 0 ? SzPrintf("%2d:%02d:%02d", hour, minute, second) : SzPrintf("%2d:%02d", hour, minute);
  char chHalf = hour < nHoursHalfDay ? 'a' : 'p';
  // Hour 0 reads as 12am and hour 12 as 12pm.
  int h12 = hour == 0 ? nHoursHalfDay : (hour > nHoursHalfDay ? hour - nHoursHalfDay : hour);
  return second >= 0 ? SzPrintf("%2d:%02d:%02d%cm", h12, minute, second, chHalf)
                     : SzPrintf("%2d:%02d%cm", h12, minute, chHalf);
}

std::string SzTim(double hours) {
  if (!std::isfinite(hours)) hours = 0.0;
  // Keeps a time that arithmetic left a hair under a whole minute from showing the minute before.
  hours += rEpsilon;
  double whole = std::floor(hours);
  // The fraction counts forward from the whole hour below, so that -0.25 is 11:45pm of the day before.
  double frac = hours - whole;
  // Reduced to a day while still a double, because a very large hour count would not fit an int.
  int hour = static_cast<int>(std::fmod(whole, rHoursPerDay));
  int minute = static_cast<int>(frac * nMinutesPerHour);
  int second = FSeconds() ? static_cast<int>(frac * nSecondsPerHour) % nSecondsPerMinute : -1;
  return SzTime(hour, minute, second);
}

std::string SzZone(double zone) {
  if (zone == rHoursPerDay) return "LMT";
  char chDir = zone < 0.0 ? 'E' : 'W';
  double m = RClampMagnitude(zone);
  int h = static_cast<int>(m);
  double frac = m - h;
  if (frac < rEpsilon && !FSeconds()) return SzPrintf("%d%c", h, chDir);
  // The constant counts as minutes of time here, so it adds half a second: 7.99999 gives 59.9994 +
  // 0.0083, which reaches 60 and carries below.
  int minutes = static_cast<int>(frac * nMinutesPerHour + rHalfArcMinute);
  if (minutes >= nMinutesPerHour) {  // 7.99999 is 8:00, not 7:60.
    minutes -= nMinutesPerHour;
    h++;
  }
  return SzPrintf("%d:%02d%c", h, minutes, chDir);
}

std::string SzLocation(double lon, double lat) {
  double u = us.fRoundPositions ? RHalfUnit() : rEpsilon;
  if (!std::isfinite(lon)) lon = 0.0;
  if (!std::isfinite(lat)) lat = 0.0;
  // The nudge widens the magnitude and keeps the direction, so east and west, north and south
  // round alike.
  lon = RSgn(lon) * (std::fabs(lon) + u);
  lat = RSgn(lat) * (std::fabs(lat) + u);
  char chLon = lon >= 0.0 ? 'W' : 'E', chLat = lat >= 0.0 ? 'N' : 'S';
  Dms o = DmsOf(lon), a = DmsOf(lat);
  // Degrees are held as doubles because the formats below print them with "%.0f", which must not
  // be handed an int.
  double rOd = o.deg, rAd = a.deg;
  double rOm = RClampMagnitude(lon), rAm = RClampMagnitude(lat);
  bool fSec = FSeconds();
  char c = ChDegreeMark();
  // This layout puts latitude first, without padding, and the direction letter between degrees and
  // minutes: "47N36,122W20".
  if (us.nCharMode == cmodeAaf) {
    if (fSec && us.nPosFormat != dispDecimal)
      return SzPrintf("%.0f%c%02d:%02d,%.0f%c%02d:%02d", rAd, chLat, a.min, a.sec, rOd, chLon, o.min, o.sec);
    return SzPrintf("%.0f%c%02d,%.0f%c%02d", rAd, chLat, a.min, rOd, chLon, o.min);
  }
  // Longitude comes first here, and the direction letter stands where the degree mark would be, as
  // in "122W20 47N36".
  if (us.nCharMode == cmodeSettingsFile) {
    if (us.nPosFormat == dispDecimal)
      return fSec ? SzPrintf("%8.4f%c%8.4f%c", rOm, chLon, rAm, chLat)
                  : SzPrintf("%5.1f%c%5.1f%c", rOm, chLon, rAm, chLat);
    if (fSec) return SzPrintf("%3.0f%c%02d:%02d%3.0f%c%02d:%02d", rOd, chLon, o.min, o.sec, rAd, chLat, a.min, a.sec);
    return SzPrintf("%3.0f%c%02d%3.0f%c%02d", rOd, chLon, o.min, rAd, chLat, a.min);
  }
  if (us.nPosFormat == dispDecimal)
    return fSec ? SzPrintf("%9.5f%c%9.5f%c", rOm, chLon, rAm, chLat)
                : SzPrintf("%6.2f%c%6.2f%c", rOm, chLon, rAm, chLat);
  if (fSec)
    return SzPrintf("%3.0f%c%02d:%02d%c%3.0f%c%02d:%02d%c", rOd, c, o.min, o.sec, chLon, rAd, c, a.min, a.sec, chLat);
  return SzPrintf("%3.0f%c%02d%c%3.0f%c%02d%c", rOd, c, o.min, chLon, rAd, c, a.min, chLat);
}

std::string SzElevation(double metres) {
  if (us.fMetricUnits) return SzTwoDecimalsUnit(metres, "m");
  return SzTwoDecimalsUnit(metres / rMetresPerFoot, "ft");
}

std::string SzLength(double inches) {
  // Lengths arrive in inches, so the metric branch is the one that converts, the reverse of
  // SzElevation: 10 inches becomes 25.4 cm.
  if (us.fMetricUnits) return SzTwoDecimalsUnit(inches * rCmPerInch, "cm");
  return SzTwoDecimalsUnit(inches, "in");
}
