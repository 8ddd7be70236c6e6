#include "core/switches/date_tests.h"

#include "calc/clock.h"
#include "core/text/messages.h"

namespace {

inline constexpr int cMonth = 12;
inline constexpr double rTimeLow = -2.0;
inline constexpr double rTimeHigh = 24.0;

}  // namespace

bool FBadMonth(const char* szSwitch, int month, int nParam) {
  return FErrorValN(szSwitch, month < 1 || month > cMonth, month, nParam);
}

bool FBadDay(const char* szSwitch, int day, int month, int year, int nParam) {
  return FErrorValN(szSwitch, day < 1 || day > DayInMonth(month, year), day, nParam);
}

bool FBadYear(const char* szSwitch, int year, int nParam) {
  return FErrorValN(szSwitch, year < -nYearLimit || year > nYearLimit, year, nParam);
}

bool FBadTime(const char* szSwitch, double time, int nParam) {
  return FErrorValR(szSwitch, !(time > rTimeLow && time < rTimeHigh), time, nParam);
}

bool FBadReal(const char* szSwitch, double value, double lo, double hi, int nParam) {
  return FErrorValR(szSwitch, !(value >= lo && value <= hi), value, nParam);
}

bool FBadSpanYears(const char* szSwitch, int nYears, int nParam) {
  return FErrorValN(szSwitch, nYears < -cSpanYearsMax || nYears > cSpanYearsMax, nYears, nParam);
}
