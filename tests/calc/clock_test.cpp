#include "calc/clock.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

class Clock : public ::testing::Test {
 protected:
  void SetUp() override {
    usSave_ = us;
    greg_ = ciGreg;
    core_ = ciCore;
    us.szDefPlace.clear();
    us.lNowOffsetMin = 0;
  }
  void TearDown() override {
    us = usSave_;
    ciGreg = greg_;
    ciCore = core_;
  }
  UserOptions usSave_;
  ChartInfo greg_, core_;
};

TEST_F(Clock, MonthLengthsAndTheReform) {
  EXPECT_EQ(DayInMonth(2, 1900), 28);
  EXPECT_EQ(DayInMonth(2, 2000), 29);
  EXPECT_EQ(DayInMonth(2, 1500), 29);
  EXPECT_EQ(DayInMonth(2, 1700), 28);
  EXPECT_EQ(DayInMonth(2, 2023), 28);
  EXPECT_EQ(DayInMonth(13, 2000), 31);
  EXPECT_EQ(DayInMonth(4, 2000), 30);
  EXPECT_EQ(DaysInMonth(10, 1582), 21);
  EXPECT_EQ(AddDay(10, 4, 1582, 1), 15);
  EXPECT_EQ(AddDay(10, 15, 1582, -1), 4);
  EXPECT_EQ(AddDay(1, 31, 2000, 1), 32);
  ciGreg.nDay = 20;  // A reform date of the user's: the ten days are no longer special here.
  EXPECT_EQ(DaysInMonth(10, 1582), 31);
  EXPECT_EQ(AddDay(10, 4, 1582, 1), 5);
  // The British reform of 14 September 1752: 1700 still kept its leap day, 1800 had none.
  ciGreg.nMonth = 9;
  ciGreg.nDay = 14;
  ciGreg.nYear = 1752;
  EXPECT_EQ(DayInMonth(2, 1700), 29);
  EXPECT_EQ(DayInMonth(2, 1800), 28);
  EXPECT_EQ(DayInMonth(2, 1600), 29);
}

TEST_F(Clock, Weekdays) {
  EXPECT_EQ(DayOfWeek(1, 1, 2000), 6);
  EXPECT_EQ(DayOfWeek(7, 4, 1990), 3);
  EXPECT_EQ(DayOfWeek(10, 15, 1582), 5);
  EXPECT_EQ(DayOfWeek(10, 4, 1582), 4);
}

constexpr std::time_t t2000Noon = 946728000;  // 1 January 2000 12:00:00 UT.

TEST_F(Clock, LocalTimeWrapsAfterTheMinutesAreAdded) {
  int m, d, y;
  double h;
  // 18:45 UT in zone 5:30 east is 00:15 of the next day, not 24.25 of the old one.
  GetTimeAt(t2000Noon + 6 * 3600 + 45 * 60, &m, &d, &y, &h, 0.0, -5.5);
  EXPECT_EQ(m, 1);
  EXPECT_EQ(d, 2);
  EXPECT_EQ(y, 2000);
  EXPECT_NEAR(h, 0.25, 1e-9);
  // Zone 8 west with an hour of daylight, seconds kept as a fraction.
  GetTimeAt(t2000Noon + 30, &m, &d, &y, &h, 1.0, 8.0);
  EXPECT_EQ(d, 1);
  EXPECT_NEAR(h, 5.0 + 30.0 / 3600, 1e-9);
  EXPECT_EQ(is.nAutoDstHours, 1);
  // Before midnight UT going west: the day before.
  GetTimeAt(t2000Noon - 12 * 3600 + 60, &m, &d, &y, &h, 0.0, 8.0);
  EXPECT_EQ(m, 12);
  EXPECT_EQ(d, 31);
  EXPECT_EQ(y, 1999);
  EXPECT_NEAR(h, 16.0 + 1.0 / 60, 1e-9);
}

TEST_F(Clock, OffsetAndLocalMeanTime) {
  int m, d, y;
  double h;
  us.lNowOffsetMin = -1440;
  GetTimeAt(t2000Noon, &m, &d, &y, &h, 0.0, 0.0);
  EXPECT_EQ(y, 1999);
  EXPECT_EQ(d, 31);
  EXPECT_NEAR(h, 12.0, 1e-9);
  us.lNowOffsetMin = 0;
  us.rDefLongitude = 90.0;  // Six hours west.
  GetTimeAt(t2000Noon, &m, &d, &y, &h, 0.0, 24.0);
  EXPECT_NEAR(h, 6.0, 1e-9);
}

TEST_F(Clock, AutomaticDaylightLeavesTheChartAlone) {
  int m, d, y;
  double h;
  ciCore.szPlace = "Natal place";
  ciCore.rLongitude = -0.5;
  ciCore.rZone = 0.0;
  GetTimeAt(t2000Noon, &m, &d, &y, &h, 24.0, 8.0);  // No default place: standard time.
  EXPECT_NEAR(h, 4.0, 1e-9);
  EXPECT_EQ(is.nAutoDstHours, 0);
  us.szDefPlace = "Seattle";
  GetTimeAt(t2000Noon + 182 * 86400, &m, &d, &y, &h, 24.0, 8.0);
  EXPECT_EQ(ciCore.szPlace, "Natal place");  // Whatever the atlas found, ciCore is as it was.
  EXPECT_EQ(ciCore.rLongitude, -0.5);
  EXPECT_EQ(ciCore.rZone, 0.0);
  EXPECT_TRUE(std::fabs(h - 4.0) < 1e-9 || std::fabs(h - 5.0) < 1e-9);
  EXPECT_EQ(is.nAutoDstHours, std::fabs(h - 5.0) < 1e-9 ? 1 : 0);
}

}  // namespace
