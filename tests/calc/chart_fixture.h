// A fixture for tests that cast charts: it keeps the shared records as they were and gives each test the
// default restrictions and a chart at a place and moment of its choosing.
#pragma once

#include <gtest/gtest.h>

#include "core/base/angles.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

class ChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedUs = us;
    savedIs = is;
    savedCore = ciCore;
    savedGreg = ciGreg;
    savedIgnore = ignore;
    savedForce = force;
    for (int obj = 0; obj < cObj; obj++) ignore[obj] = !(obj <= objPluto || obj == objNorthNode);
    is.nObjectMax = objEastPoint;
  }
  void TearDown() override {
    us = savedUs;
    is = savedIs;
    ciCore = savedCore;
    ciGreg = savedGreg;
    ignore = savedIgnore;
    force = savedForce;
  }

  // The chart of a universal-time moment at a place, longitude west positive.
  static void SetChart(int month, int day, int year, double hourUT, double longitudeWest, double latitude) {
    ciCore.nMonth = month;
    ciCore.nDay = day;
    ciCore.nYear = year;
    ciCore.rTime = hourUT;
    ciCore.rZone = 0.0;
    ciCore.rDaylight = 0.0;
    ciCore.rLongitude = longitudeWest;
    ciCore.rLatitude = latitude;
  }

 private:
  UserOptions savedUs;
  RunState savedIs;
  ChartInfo savedCore, savedGreg;
  std::array<unsigned char, cObj> savedIgnore{};
  std::array<double, cObj> savedForce{};  // Positions forced with -F.
};

inline constexpr double rArcsecond = 1.0 / 3600.0;

// The difference of two longitudes in degrees, -180..180.
inline double LonDelta(double a, double b) {
  double d = a - b;
  while (d > 180.0) d -= 360.0;
  while (d < -180.0) d += 360.0;
  return d;
}
