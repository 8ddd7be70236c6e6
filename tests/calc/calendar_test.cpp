#include "calc/calendar.h"

#include <swephexp.h>

#include <cmath>

#include "calc/chart_fixture.h"
#include "core/base/strings.h"

namespace {

using CalendarTest = ChartTest;

// Each engine: the library, the Series routines, the built-in formulas.
struct EngineChoice {
  int fUseEphemFiles, fUseSeries;
};
constexpr EngineChoice rgEngine[] = {{1, 0}, {1, 1}, {0, 0}};

void Choose(const EngineChoice& e) {
  us.fUseEphemFiles = e.fUseEphemFiles;
  us.fUseSeries = e.fUseSeries;
}

// Day numbers every engine agrees on, with the reform of 1582 at its default date.
TEST_F(CalendarTest, EveryEngineGivesTheLibrarysDayNumbersAndDatesBack) {
  for (const EngineChoice& e : rgEngine) {
    Choose(e);
    SCOPED_TRACE(e.fUseEphemFiles * 10 + e.fUseSeries);
    EXPECT_EQ(MdyToJulian(1, 1, 2000), 2451545);
    EXPECT_EQ(MdyToJulian(1, 1, 1900), 2415021);
    EXPECT_EQ(MdyToJulian(10, 15, 1582), 2299161);
    EXPECT_EQ(MdyToJulian(10, 4, 1582), 2299160);
    // Every 997th day from 5800 BC on, both ways, against the library with the calendar that was in force.
    for (int64_t j = -400000; j < 2600000; j += 997) {
      const int greg = j >= 2299161;
      int y, m, d;
      double h;
      swe_revjul(static_cast<double>(j), greg ? SE_GREG_CAL : SE_JUL_CAL, &y, &m, &d, &h);
      ASSERT_EQ(MdyToJulian(m, d, y), j) << m << "/" << d << "/" << y;
      int month, day, year;
      JulianToMdy(static_cast<double>(j), &month, &day, &year);
      ASSERT_EQ(month, m) << j;
      ASSERT_EQ(day, d) << j;
      ASSERT_EQ(year, y) << j;
    }
  }
}

TEST_F(CalendarTest, TheReformDaySwitchesBothDirections) {
  for (const EngineChoice& e : rgEngine) {
    Choose(e);
    SCOPED_TRACE(e.fUseEphemFiles * 10 + e.fUseSeries);
    int month, day, year;
    // The day after October 4, 1582 is October 15.
    JulianToMdy(static_cast<double>(MdyToJulian(10, 4, 1582) + 1), &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 1015);
    JulianToMdy(2299160.5, &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 1015);
    // The day before January 1, 1500 is December 31 in the Julian calendar; February 1500 had 29 days.
    JulianToMdy(static_cast<double>(MdyToJulian(2, 28, 1500) + 1), &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 229);

    // The British reform: September 14, 1752 follows September 2; 1700 was a Julian leap year.
    ciGreg.nMonth = 9;
    ciGreg.nDay = 14;
    ciGreg.nYear = 1752;
    EXPECT_EQ(MdyToJulian(9, 14, 1752), MdyToJulian(9, 2, 1752) + 1);
    JulianToMdy(static_cast<double>(MdyToJulian(9, 2, 1752) + 1), &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 914);
    JulianToMdy(static_cast<double>(MdyToJulian(6, 1, 1700) + 1), &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 602);
    JulianToMdy(static_cast<double>(MdyToJulian(2, 28, 1700) + 1), &month, &day, &year);
    EXPECT_EQ(month * 100 + day, 229);
    ciGreg.nMonth = 10;
    ciGreg.nDay = 15;
    ciGreg.nYear = 1582;
  }
}

TEST_F(CalendarTest, DatesOutOfRangeRunOnAndTimeIsAFractionOfTheDay) {
  for (const EngineChoice& e : rgEngine) {
    Choose(e);
    EXPECT_EQ(MdyToJulian(13, 1, 1999), MdyToJulian(1, 1, 2000));
    EXPECT_EQ(MdyToJulian(2, 40, 2001), MdyToJulian(3, 12, 2001));
    EXPECT_EQ(MdyToJulian(0, 1, 2000), MdyToJulian(12, 1, 1999));
  }
  EXPECT_DOUBLE_EQ(MdytszToJulian(1, 1, 2000, 0.0, 0.0, 0.0), 2451545.0);
  EXPECT_DOUBLE_EQ(MdytszToJulian(1, 1, 2000, 12.0, 1.0, 5.0), 2451545.0 + 16.0 / 24.0);
  is.nAutoDstHours = 1;
  EXPECT_DOUBLE_EQ(MdytszToJulian(1, 1, 2000, 12.0, rDstAuto, 0.0), 2451545.0 + 11.0 / 24.0);
  EXPECT_DOUBLE_EQ(MdytszToJulian(1, 1, 2000, 12.0, 23.99, 0.0), 2451545.0 + (12.0 - 23.99) / 24.0);
}

// Times outside the day and days past their month end up on the calendar date that is cast, with the same
// Julian date, in every engine; the reform gap and leap centuries count.
TEST_F(CalendarTest, NormalizeMomentGivesTheRealDateOfTheSameMoment) {
  struct Case {
    int month, day, year;
    double time;
    int monthOut, dayOut, yearOut;
    double timeOut;
  };
  constexpr Case rgCase[] = {
      {1, 1, 2000, -1.0, 12, 31, 1999, 23.0},  {1, 1, 2000, 24.0, 1, 2, 2000, 0.0},
      {9, 1, 2000, -1.5, 8, 31, 2000, 22.5},   {2, 29, 2001, 12.0, 3, 1, 2001, 12.0},
      {2, 29, 2000, 12.0, 2, 29, 2000, 12.0},  {2, 29, 1900, -2.0, 2, 28, 1900, 22.0},
      {3, 1, 2000, -0.25, 2, 29, 2000, 23.75}, {12, 31, 1999, 24.0, 1, 1, 2000, 0.0},
      {10, 15, 1582, -1.0, 10, 4, 1582, 23.0}, {10, 4, 1582, 24.0, 10, 15, 1582, 0.0},
      {1, 1, -500, -2.0, 12, 31, -501, 22.0},  {6, 15, 2020, 0.0, 6, 15, 2020, 0.0},
      {4, 31, 2021, 23.99, 5, 1, 2021, 23.99},
  };
  for (const EngineChoice& e : rgEngine) {
    Choose(e);
    for (const Case& c : rgCase) {
      SCOPED_TRACE(
          SzPrintf("engine %d%d, %d/%d/%d %g", e.fUseEphemFiles, e.fUseSeries, c.month, c.day, c.year, c.time));
      int month = c.month, day = c.day, year = c.year;
      double time = c.time;
      NormalizeMoment(&month, &day, &year, &time);
      EXPECT_EQ(month, c.monthOut);
      EXPECT_EQ(day, c.dayOut);
      EXPECT_EQ(year, c.yearOut);
      EXPECT_DOUBLE_EQ(time, c.timeOut);
      EXPECT_DOUBLE_EQ(MdytszToJulian(month, day, year, time, 0.0, 0.0),
                       MdytszToJulian(c.month, c.day, c.year, c.time, 0.0, 0.0));
    }
  }
  // A chart given by its positions has no date to move.
  int month = -1, day = 0, year = 0;
  double time = 30.0;
  NormalizeMoment(&month, &day, &year, &time);
  EXPECT_EQ(month, -1);
  EXPECT_DOUBLE_EQ(time, 30.0);
}

}  // namespace
