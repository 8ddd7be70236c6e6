/*
 * Compares the exact text, padding blanks included, that the formatting functions give for
 * positions, angles, times, dates, zones, places and lengths. Those functions take their options
 * from the shared records us and is, so a test sets a few fields and then calls them. An option
 * stays on for the later lines of its test, so the order of the assignments matters. The fixture
 * puts both records back afterwards.
 */
#include "core/text/format.h"

#include <gtest/gtest.h>

#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

// Each case runs with fresh display settings, then the few it names.
class Format : public ::testing::Test {
 protected:
  // us is replaced whole by a default-built record, but in is only fShowSeconds is reset.
  void SetUp() override {
    usSave_ = us;
    isSave_ = is;
    us = UserOptions();
    is.fShowSeconds = 0;
  }
  void TearDown() override {
    us = usSave_;
    is = isSave_;
  }
  UserOptions usSave_;
  RunState isSave_;
};

// Format 0 wraps to one circle and cuts the minutes: 720.5 becomes 0.5, and 359.99 is 29 degrees
// 59.4 minutes of the last sign, so 29Pis59. Format 1 counts 15 degrees an hour: 22.625 / 15 =
// 1.50833 hours, or 1h 30m 30s.
TEST_F(Format, ZodiacPositionsInEachFormat) {
  struct Case {
    int nFormat;
    bool fSeconds;
    double lon;
    const char* sz;
  } const cases[] = {
      {0, false, 0.0, " 0Ari00"},       {0, false, 359.99, "29Pis59"},    {0, true, 15.5, "15Ari30'00\""},
      {0, false, 280.3689, "10Cap22"},  {0, false, 720.5, " 0Ari30"},     {1, false, 15.0, " 1h,00m"},
      {1, true, 22.625, " 1h,30m,30s"}, {2, false, 280.36891, "280.369"}, {2, true, 0.5, "  0.5000000"},
      {3, false, 0.0, " 1Ashv1"},       {3, true, 0.0, " 1Ashv1.0Ar"},    {3, false, 359.99, "27Reva4"},
  };
  for (const Case& c : cases) {
    us.nPosFormat = c.nFormat;
    is.fShowSeconds = c.fSeconds;
    EXPECT_EQ(SzZodiac(c.lon), c.sz) << c.nFormat << " " << c.lon;
  }
}

TEST_F(Format, AnglesWithAndWithoutSign) {
  EXPECT_EQ(SzAltitude(-5.5), "- 5:30'");
  EXPECT_EQ(SzAltitude(47.6), "+47:36'");
  EXPECT_EQ(SzDegree(-5.5), "  5:30'");
  us.nCharMode = 1;
  // The literal is split because a hex escape takes in every hex digit after it, so the 15 would
  // become part of the character code.
  EXPECT_EQ(SzAltitude(1.25),
            "+ 1\xF8"
            "15'");
  us.nCharMode = 2;
  EXPECT_EQ(SzAltitude(1.25),
            "+ 1\xB0"
            "15'");
  us.nCharMode = 0;
  us.fRoundPositions = 1;
  EXPECT_EQ(SzAltitude(1.9999), "+ 2:00'");
  us.fRoundPositions = 0;
  EXPECT_EQ(SzAltitude(1.9999), "+ 1:59'");
  us.nPosFormat = 2;
  EXPECT_EQ(SzAltitude(-1.5), "-1.5000");
  EXPECT_EQ(SzAltitude(12.5), "+12.500");
  EXPECT_EQ(SzDegree(12.5), " 12.500");
}

TEST_F(Format, TimeSpansDatesAndTimes) {
  EXPECT_EQ(SzHMS(-3600), "-1");
  EXPECT_EQ(SzHMS(5400), "+1:30");
  EXPECT_EQ(SzHMS(5405), "+1:30");
  // This flag is the one in us, not the one in is that the zodiac and time tests set.
  us.fShowSeconds = 1;
  EXPECT_EQ(SzHMS(5405), "+1:30:05");
  EXPECT_EQ(SzHMS(3600), "+1:00");
  EXPECT_EQ(SzDate(1, 5, 2000, -1), " 1/ 5/ 0");
  EXPECT_EQ(SzDate(7, 4, 1990, 0), " 7/ 4/1990");
  EXPECT_EQ(SzDate(7, 4, 1990, 1), "July 4, 1990");
  EXPECT_EQ(SzDate(7, 4, 1990, 2), "Jul  4 1990");
  EXPECT_EQ(SzDate(1, 1, 2000, 3), "Jan  1, 2000");
  us.fDateDMY = 1;
  EXPECT_EQ(SzDate(7, 4, 1990, 1), "4 July 1990");
  EXPECT_EQ(SzDate(1, 1, 2000, 0), " 1- 1-2000");
  EXPECT_EQ(SzDate(7, 4, 1990, 3), " 4- 7-1990");
  EXPECT_EQ(SzDate(13, 4, 1990, 2), " 4 ??? 1990");
}

// Hours below 0 count back from midnight: -0.25 is 23.75, or 11:45pm.
TEST_F(Format, TimesOfDayIncludingNegativeHours) {
  struct Case {
    bool f24, fSeconds;
    double t;
    const char* sz;
  } const cases[] = {
      {false, false, 12.0, "12:00pm"},
      {false, false, 0.0, "12:00am"},
      {false, false, 18.5, " 6:30pm"},
      {false, false, -1.0, "11:00pm"},
      {false, false, -0.25, "11:45pm"},
      {false, false, 23.99, "11:59pm"},
      {true, false, 17.5, "17:30"},
      {true, true, 17.5, "17:30:00"},
      {true, true, 12.0 + 45.0 / 3600, "12:00:45"},
      {true, true, -0.5 / 60, "23:59:30"},
  };
  for (const Case& c : cases) {
    us.fTime24h = c.f24;
    is.fShowSeconds = c.fSeconds;
    EXPECT_EQ(SzTim(c.t), c.sz) << c.t;
  }
  us.fTime24h = 0;
  EXPECT_EQ(SzTime(0, 5, -1), "12:05am");
  // 75 minutes carry into the hour, so 13:75 becomes 14:15.
  EXPECT_EQ(SzTime(13, 75, -1), " 2:15pm");
  EXPECT_EQ(SzTime(-1, 0, -1), "11:00pm");
}

TEST_F(Format, ZonesCarryTheMinutes) {
  EXPECT_EQ(SzZone(-5.5), "5:30E");
  EXPECT_EQ(SzZone(8), "8W");
  EXPECT_EQ(SzZone(0), "0W");
  EXPECT_EQ(SzZone(24), "LMT");
  // 7.99999 is no whole hour, so minutes are printed; its 59.9994 minutes round to 60 and must
  // carry to 8:00 rather than show as 7:60.
  EXPECT_EQ(SzZone(7.99999), "8:00W");
  EXPECT_EQ(SzZone(-9.5), "9:30E");
  is.fShowSeconds = 1;
  EXPECT_EQ(SzZone(5), "5:00W");
}

TEST_F(Format, PlacesInEachCharacterModeAndFormat) {
  EXPECT_EQ(SzLocation(122.3333, 47.6), "122:19W 47:36N");
  EXPECT_EQ(SzLocation(0, 0), "  0:00W  0:00N");
  EXPECT_EQ(SzLocation(-77.2, -28.6), " 77:12E 28:36S");
  is.fShowSeconds = 1;
  EXPECT_EQ(SzLocation(6.2583333333, 53.3333333333), "  6:15:30W 53:20:00N");
  us.nPosFormat = 2;
  EXPECT_EQ(SzLocation(-77.2, 28.6), " 77.20000E 28.60000N");
  us.nCharMode = 3;
  us.nPosFormat = 0;
  EXPECT_EQ(SzLocation(122.33333333333333, 47.6), "122W20:00 47N36:00");
  is.fShowSeconds = 0;
  EXPECT_EQ(SzLocation(122.33333333333333, 47.6), "122W20 47N36");
  us.nCharMode = 4;
  EXPECT_EQ(SzLocation(122.33333333333333, 47.6), "47N36,122W20");
}

// Elevations come in as metres and lengths as inches: 100 / 0.3048 = 328.08 and 8.5 * 2.54 =
// 21.59.
TEST_F(Format, ElevationsAndLengthsInTheirUnits) {
  EXPECT_EQ(SzElevation(100), "328.08ft");
  EXPECT_EQ(SzLength(8.5), "8.5in");
  us.fMetricUnits = 1;
  EXPECT_EQ(SzElevation(100), "100m");
  EXPECT_EQ(SzLength(8.5), "21.59cm");
}

}  // namespace
