#include "calc/clock.h"

#include <cmath>
#include <cstdint>

#include "calc/atlas/atlas.h"
#include "calc/atlas/timezones.h"
#include "calc/calendar.h"
#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

enum { monthFebruary = 2, monthApril = 4, monthJune = 6, monthSeptember = 9, monthOctober = 10, monthNovember = 11 };
constexpr int nReformYear = 1582;
constexpr int nReformDay = 15;  // 15 October 1582 follows 4 October.
constexpr int cDroppedDays = 10;
constexpr int nGapFirst = 5, nGapLast = 14;
constexpr int cDaysInWeek = 7;
constexpr int64_t nJulianDay1970 = 2440588;  // 1 January 1970.
constexpr int64_t cSecondsPerMinute = 60, cMinutesPerHour = 60, cMinutesPerDay = 1440;
constexpr double rHoursPerDay = 24.0;
constexpr double rSecondsPerHour = 3600.0;
constexpr double rDegreesPerHour = 15.0;
constexpr double rAutomatic = 24.0;                 // Daylight offset looked up; zone of local mean time.
constexpr int64_t lOffsetMinMax = 1000000000000LL;  // Clock offsets held well inside 64 bits.

bool FDefaultReform() {
  return ciGreg.nMonth == monthOctober && ciGreg.nDay == nReformDay && ciGreg.nYear == nReformYear;
}

// Hours brought into 0..24, the day count following.
void WrapHours(double* h, int64_t* day) {
  if (!std::isfinite(*h)) *h = 0.0;
  double k = std::floor(*h / rHoursPerDay);
  *h -= k * rHoursPerDay;
  *day += static_cast<int64_t>(k);
  if (*h >= rHoursPerDay) {  // Rounding just below a whole day.
    *h -= rHoursPerDay;
    ++*day;
  }
}

// The daylight offset the time-zone database gives for the default place at a local moment; 0 when the place
// is empty or not in the atlas, or its zone has no data.
double RDaylightAtDefaultPlace(int month, int day, int year, double hours, double zone) {
  if (us.szDefPlace.empty()) return 0.0;
  ChartInfo ciKeep = ciCore;  // The atlas lookup writes its city into ciCore.
  double rDst = 0.0;
  int row = -1;
  const AtlasCity* pcity = nullptr;
  if (DisplayAtlasLookup(us.szDefPlace.c_str(), 0, &row) && (pcity = PAtlasCity(row)) != nullptr) {
    ChartInfo ci;
    ci.nMonth = month;
    ci.nDay = day;
    ci.nYear = year;
    ci.rTime = hours;
    ci.rDaylight = 0.0;
    ci.rZone = zone;
    ci.rLongitude = us.rDefLongitude;
    ci.rLatitude = us.rDefLatitude;
    if (DisplayTimezoneChanges(pcity->iZone, 0, &ci) && std::isfinite(ci.rDaylight) &&
        std::fabs(ci.rDaylight) < rHoursPerDay)
      rDst = ci.rDaylight;
  }
  ciCore = ciKeep;
  return rDst;
}

}  // namespace

int DayInMonth(int month, int year) {
  switch (month) {
    case monthApril:
    case monthJune:
    case monthSeptember:
    case monthNovember: return 30;
    case monthFebruary: {
      // The century rule holds where the leap day would fall in the Gregorian calendar.
      const bool fGregorian = FOnOrAfterReform(monthFebruary, 29, year);
      const bool fLeap = year % 4 == 0 && (!fGregorian || year % 100 != 0 || year % 400 == 0);
      return fLeap ? 29 : 28;
    }
    default: return 31;
  }
}

int DaysInMonth(int month, int year) {
  int cDay = DayInMonth(month, year);
  if (month == monthOctober && year == nReformYear && FDefaultReform()) cDay -= cDroppedDays;
  return cDay;
}

int DayOfWeek(int month, int day, int year) {
  int64_t n = (MdyToJulian(month, day, year) + 1) % cDaysInWeek;
  return static_cast<int>(n < 0 ? n + cDaysInWeek : n);
}

int AddDay(int month, int day, int year, int n) {
  int64_t d = static_cast<int64_t>(day) + n;
  if (month == monthOctober && year == nReformYear && d >= nGapFirst && d <= nGapLast && FDefaultReform())
    d += n > 0 ? cDroppedDays : (n < 0 ? -cDroppedDays : 0);
  return static_cast<int>(d);
}

void GetTimeAt(std::time_t t, int* month, int* day, int* year, double* hours, double dst, double zone) {
  if (zone == rAutomatic) zone = us.rDefLongitude / rDegreesPerHour;
  if (!std::isfinite(zone)) zone = 0.0;
  int64_t lOffset = us.lNowOffsetMin;
  if (lOffset > lOffsetMinMax) lOffset = lOffsetMinMax;
  if (lOffset < -lOffsetMinMax) lOffset = -lOffsetMinMax;
  const int64_t tSec = static_cast<int64_t>(t);
  const int64_t tMin = FloorDiv(tSec, cSecondsPerMinute);
  const int64_t m = tMin + lOffset;
  const int64_t h = FloorDiv(m, cMinutesPerHour);
  const int64_t dayStart = FloorDiv(m, cMinutesPerDay);
  // The UT hours of the day with their minutes and seconds, before the zone and the daylight move them; the
  // day is wrapped only after everything is added.
  const double rUt = static_cast<double>(h - FloorDiv(h, 24) * 24) +
                     static_cast<double>(m - cMinutesPerHour * h) / cMinutesPerHour +
                     static_cast<double>(tSec - cSecondsPerMinute * tMin) / rSecondsPerHour;
  double rDst = dst == rAutomatic ? 0.0 : dst;
  if (!std::isfinite(rDst)) rDst = 0.0;

  auto resolve = [&](double rDaylight) {
    double rLocal = rUt - zone + rDaylight;
    int64_t d = dayStart;
    WrapHours(&rLocal, &d);
    JulianToMdy(static_cast<double>(d + nJulianDay1970), month, day, year);
    *hours = rLocal;
  };
  resolve(rDst);
  if (dst == rAutomatic) {
    rDst = RDaylightAtDefaultPlace(*month, *day, *year, *hours, zone);
    if (rDst != 0.0) resolve(rDst);
  }
  is.nAutoDstHours = rDst > 0.0 ? 1 : 0;
}

void GetTimeNow(int* month, int* day, int* year, double* hours, double dst, double zone) {
  GetTimeAt(std::time(nullptr), month, day, year, hours, dst, zone);
}
