// Time steps of the animation: dates and times worked out by hand from the Gregorian calendar.
#include "graphics/animation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/model/records.h"

namespace {

// Month and day count from 1; hours is the time of day as a decimal, so 23.5 is 23:30.
struct Moment {
  int month, day, year;
  double hours;
};

// One AddTime call: n steps of the unit, backwards when n is negative, must turn from into to.
struct StepCase {
  const char* what;
  Moment from;
  int unit, n;
  Moment to;
};

constexpr double rMinute = 1.0 / 60.0;
constexpr double rSecond = rMinute / 60.0;

// Steps of a month or longer keep the day number unless the target month is too short, then take
// its last day: 2100 is a common year, so February 29, 2000 plus a century is February 28. A time
// just under midnight carries into the next day before the step: March 31 at 23:59:59.999 counts
// as April 1, and a month back is March 1, not February 28.
const StepCase rgStep[] = {
    {"a minute of seconds runs past midnight",
     {7, 4, 1990, 23 + 59 * rMinute + 30 * rSecond},
     tuSecond,
     60,
     {7, 5, 1990, 30 * rSecond}},
    {"minutes forward", {7, 4, 1990, 12.0}, tuMinute, 5, {7, 4, 1990, 12 + 5 * rMinute}},
    {"minutes back across the hour", {7, 4, 1990, 12 + 2 * rMinute}, tuMinute, -5, {7, 4, 1990, 11 + 57 * rMinute}},
    {"an hour into the new year", {12, 31, 1990, 23.0}, tuHour, 1, {1, 1, 1991, 0.0}},
    {"an hour back to the end of February", {3, 1, 1990, 0.5}, tuHour, -1, {2, 28, 1990, 23.5}},
    {"an hour back to a leap day", {3, 1, 1992, 0.5}, tuHour, -1, {2, 29, 1992, 23.5}},
    {"an hour back from just under the hour",
     {7, 4, 1990, 10 + 59 * rMinute + 59.999 * rSecond},
     tuHour,
     -1,
     {7, 4, 1990, 10.0}},
    {"days across the month's end", {1, 30, 1990, 12.0}, tuDay, 3, {2, 2, 1990, 12.0}},
    {"days back across the year's start", {1, 2, 1990, 12.0}, tuDay, -3, {12, 30, 1989, 12.0}},
    {"a day over the calendar reform", {10, 4, 1582, 12.0}, tuDay, 1, {10, 15, 1582, 12.0}},
    {"unit 0 counts as days", {7, 4, 1990, 12.0}, 0, 2, {7, 6, 1990, 12.0}},
    {"unit 10 counts as days", {7, 4, 1990, 12.0}, 10, -4, {6, 30, 1990, 12.0}},
    {"a month from January 31", {1, 31, 1990, 12.0}, tuMonth, 1, {2, 28, 1990, 12.0}},
    {"a month from January 31 of a leap year", {1, 31, 1992, 12.0}, tuMonth, 1, {2, 29, 1992, 12.0}},
    {"a month back from March 31", {3, 31, 1990, 12.0}, tuMonth, -1, {2, 28, 1990, 12.0}},
    {"a month back from February 28", {2, 28, 1990, 12.0}, tuMonth, -1, {1, 28, 1990, 12.0}},
    {"a month from the 31st into a month of 30", {5, 31, 1990, 12.0}, tuMonth, 1, {6, 30, 1990, 12.0}},
    {"a month into the next year", {12, 15, 1990, 12.0}, tuMonth, 1, {1, 15, 1991, 12.0}},
    {"a month back into the last year", {1, 15, 1990, 12.0}, tuMonth, -1, {12, 15, 1989, 12.0}},
    {"a month back from just under midnight",
     {3, 31, 1990, 23 + 59 * rMinute + 59.999 * rSecond},
     tuMonth,
     -1,
     {3, 1, 1990, 0.0}},
    {"a year from a leap day", {2, 29, 1992, 12.0}, tuYear, 1, {2, 28, 1993, 12.0}},
    {"four years from a leap day", {2, 29, 1992, 12.0}, tuYear, 4, {2, 29, 1996, 12.0}},
    {"a decade back", {7, 4, 1990, 12.0}, tuDecade, -1, {7, 4, 1980, 12.0}},
    {"a century from a leap day to a common year", {2, 29, 2000, 12.0}, tuCentury, 1, {2, 28, 2100, 12.0}},
    {"a millennium", {7, 4, 1990, 12.0}, tuMillennium, 1, {7, 4, 2990, 12.0}},
};

TEST(AddTime, StepsGiveDatesThatExist) {
  for (const StepCase& c : rgStep) {
    ChartInfo ci;
    ci.nMonth = c.from.month;
    ci.nDay = c.from.day;
    ci.nYear = c.from.year;
    ci.rTime = c.from.hours;
    AddTime(&ci, c.unit, c.n);
    // AddTime changes ci in place; the trace adds the case's name to a failure of the checks
    // below.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ci.nMonth, c.to.month);
    EXPECT_EQ(ci.nDay, c.to.day);
    EXPECT_EQ(ci.nYear, c.to.year);
    // 1e-6 hours is 0.0036 seconds: room for fractions that binary cannot hold exactly, while an
    // error of one second (0.00028 hours) fails.
    EXPECT_NEAR(ci.rTime, c.to.hours, 1e-6);
  }
}

// Stepping a month at a time never leaves the calendar, whatever day it starts on.
TEST(AddTime, MonthStepsStayWithinEachMonth) {
  // February's 28 also serves for the leap year 1988, which the backward run reaches at step 23:
  // the day was already cut to 28 in February 1989, at step 11, and later steps do not raise it
  // again.
  constexpr int rgLength[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};  // 1990 is a common year.
  for (int n : {1, -1}) {
    ChartInfo ci;
    ci.nMonth = 1;
    ci.nDay = 31;
    ci.nYear = 1990;
    ci.rTime = 12.0;
    // Each step starts from the last result, so a shortened day carries on through two years.
    for (int i = 0; i < 24; i++) {
      AddTime(&ci, tuMonth, n);
      SCOPED_TRACE(std::to_string(ci.nMonth) + "/" + std::to_string(ci.nDay) + "/" + std::to_string(ci.nYear));
      // The month is asserted first because it indexes rgLength below: 0 or 13 must end the test
      // before that.
      ASSERT_GE(ci.nMonth, 1);
      ASSERT_LE(ci.nMonth, 12);
      ASSERT_GE(ci.nDay, 1);
      ASSERT_LE(ci.nDay, rgLength[ci.nMonth - 1]);
    }
  }
}

}  // namespace
