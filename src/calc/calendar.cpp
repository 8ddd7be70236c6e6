/*
 * Converts between calendar dates and day numbers through one of three engines, chosen afresh from
 * the settings on each call. For the library and series engines the reform date in ciGreg decides
 * between the Julian and Gregorian calendars; the formula engine receives no such flag. Moments
 * build on the day numbers by adding time, zone and daylight as fractions of a day.
 */
#include "calc/calendar.h"

#include <cmath>

#include "calc/formula/formula.h"
#include "calc/series/series.h"
#include "calc/swiss/calendar_lib.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

constexpr double rNoon = 12.0;
constexpr double rHoursPerDay = 24.0;
constexpr double rDayLimit = 1e11;  // Days: far beyond any date shown, and within the years an int holds.

enum CalendarEngine { calLibrary, calSeries, calFormula };

CalendarEngine EngineInUse() {
  if (!us.fUseEphemFiles) return calFormula;
  return us.fUseSeries ? calSeries : calLibrary;
}

// Everything but calSeries goes to the Swiss library, so callers must handle calFormula
// beforehand.
double JulDayIn(CalendarEngine engine, int month, int day, int year, bool fGregorian) {
  return engine == calSeries ? julday(month, day, year, rNoon, fGregorian)
                             : SwissJulDay(month, day, year, rNoon, fGregorian);
}

// The day number of the first Gregorian day held in ciGreg.
double ReformDayNumber(CalendarEngine engine) {
  // A Julian day is whole at noon, so adding a half and flooring only removes rounding noise:
  // 2451544.9999 becomes 2451545.
  return std::floor(JulDayIn(engine, ciGreg.nMonth, ciGreg.nDay, ciGreg.nYear, true) + 0.5);
}

}  // namespace

// The first field that differs decides; the reform day itself already counts as Gregorian.
bool FOnOrAfterReform(int month, int day, int year) {
  if (year != ciGreg.nYear) return year > ciGreg.nYear;
  if (month != ciGreg.nMonth) return month > ciGreg.nMonth;
  return day >= ciGreg.nDay;
}

int64_t MdyToJulian(int month, int day, int year) {
  const CalendarEngine engine = EngineInUse();
  if (engine == calFormula) return FormulaMdyToJulian(month, day, year);
  const double jd = JulDayIn(engine, month, day, year, FOnOrAfterReform(month, day, year));
  return static_cast<int64_t>(std::floor(jd + 0.5));
}

// Longitude is west positive like the zone, so 75 degrees west gives 5 hours.
double RZoneResolved(double zone, double longitude) {
  constexpr double rDegreesPerHour = 15.0;
  return zone == rZoneLMT ? longitude / rDegreesPerHour : zone;
}

double RDaylightResolved(double daylight) {
  return daylight == rDstAuto ? static_cast<double>(is.nAutoDstHours) : daylight;
}

// Whole results fall at midnight universal time: 1 January 2000, 19:00, zone 5 without daylight
// gives 2451545 + 24/24 = 2451546. A zone of rZoneLMT must be resolved before this call.
double MdytszToJulian(int month, int day, int year, double time, double daylight, double zone) {
  return static_cast<double>(MdyToJulian(month, day, year)) + (time + zone - RDaylightResolved(daylight)) / 24.0;
}

double MdytszlToJulian(int month, int day, int year, double time, double daylight, double zone, double longitude) {
  return MdytszToJulian(month, day, year, time, daylight, RZoneResolved(zone, longitude));
}

double RProgressTargetJD(int month, int day, int year, double time) {
  return MdytszlToJulian(month, day, year, time, us.rDefDaylight, us.rDefZone, us.rDefLongitude);
}

void JulianToMdy(double jd, int* month, int* day, int* year) {
  const CalendarEngine engine = EngineInUse();
  // This test must precede the clamp, since fmin and fmax pass over a NaN and would yield the
  // upper limit.
  if (!std::isfinite(jd)) jd = 0.0;
  jd = std::fmax(-rDayLimit, std::fmin(rDayLimit, jd));
  if (engine == calFormula) {
    FormulaJulianToMdy(jd, month, day, year);
    return;
  }
  // Whole days: the date of a day number is that of its noon.
  const double rDay = std::floor(jd + 0.5);
  // Compares day numbers because the date is not known yet; the day before the reform is still
  // written in the Julian calendar.
  const bool fGregorian = rDay >= ReformDayNumber(engine);
  double hour = 0.0;
  if (engine == calSeries)
    revjul(rDay, fGregorian, month, day, year, &hour);
  else
    SwissRevJul(rDay, fGregorian, month, day, year, &hour);
}

void NormalizeMoment(int* month, int* day, int* year, double* time) {
  constexpr int monthLast = 12;
  // A month or time out of range leaves all four values untouched.
  if (*month < 1 || *month > monthLast || !std::isfinite(*time) || std::fabs(*time) > rDayLimit) return;
  // Floor rather than truncation makes negative times borrow a day: -1.0 gives day -1 and 23.0
  // hours, while 25.5 gives day +1 and 1.5.
  double rDays = std::floor(*time / rHoursPerDay);
  double t = *time - rDays * rHoursPerDay;
  if (t >= rHoursPerDay) {  // A hair below a whole day can come out as the whole day.
    t -= rHoursPerDay;
    rDays += 1.0;
  }
  *time = std::fmax(0.0, t);
  JulianToMdy(static_cast<double>(MdyToJulian(*month, *day, *year)) + rDays, month, day, year);
}
