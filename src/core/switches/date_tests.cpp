/*
 * Each test here turns a check of validity into the failure flag that FErrorValN or FErrorValR
 * expects, so callers can chain the tests with || and stop at the first bad value.
 */
#include "core/switches/date_tests.h"

#include "core/text/messages.h"

bool FBadMonth(const char* szSwitch, int month, int nParam) {
  return FErrorValN(szSwitch, !FValidMonth(month), month, nParam);
}

// The month must have passed FBadMonth first, because the day is judged within it.
bool FBadDay(const char* szSwitch, int day, int month, int year, int nParam) {
  return FErrorValN(szSwitch, !FValidDay(day, month, year), day, nParam);
}

bool FBadYear(const char* szSwitch, int year, int nParam) {
  return FErrorValN(szSwitch, !FValidYear(year), year, nParam);
}

bool FBadTime(const char* szSwitch, double time, int nParam) {
  return FErrorValR(szSwitch, !FValidTime(time), time, nParam);
}

bool FBadLimit(const char* szSwitch, double value, double limit, int nParam) {
  return FErrorValR(szSwitch, !FWithinLimit(value, limit), value, nParam);
}

bool FBadSpanYears(const char* szSwitch, int nYears, int nParam) {
  return FErrorValN(szSwitch, nYears < -cSpanYearsMax || nYears > cSpanYearsMax, nYears, nParam);
}
