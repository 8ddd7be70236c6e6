// The zodiac-to-horizon conversion that the rising times, the sectors, the horizon chart and the rising chart share.
#include <gtest/gtest.h>

#include <cmath>

#include "calc/houses.h"
#include "core/model/runstate.h"

namespace {

struct HorizonCase {
  const char* name;
  double lon, lat, ramc, geolat;
  double azimuth, altitude;  // East 0, north 90, west 180, south 270.
};

TEST(EclToHoriz, AzimuthRunsFromEastThroughNorthAndTheZodiacOffsetIsTakenOff) {
  const RunState saved = is;
  is.rObliquity = 23.44;
  is.rZodiacShiftUsed = 0.0;
  const HorizonCase cases[] = {
      {"on the meridian", 0.0, 0.0, 0.0, 51.5, 270.0, 38.5},
      {"setting in the west", 0.0, 0.0, 90.0, 51.5, 180.0, 0.0},
      {"rising in the east", 0.0, 0.0, 270.0, 51.5, 0.0, 0.0},
      {"below the pole", 0.0, 0.0, 180.0, 51.5, 90.0, -38.5},
      {"overhead at the equator", 0.0, 0.0, 0.0, 0.0, 270.0, 90.0},
  };
  for (const HorizonCase& c : cases) {
    SCOPED_TRACE(c.name);
    double az = 0.0, alt = 0.0;
    EclToHoriz(&az, &alt, c.lon, c.lat, c.ramc, c.geolat);
    EXPECT_NEAR(alt, c.altitude, 1e-9);
    EXPECT_GE(az, 0.0);
    EXPECT_LT(az, 360.0);  // Due east is 0, not 360.
    if (c.altitude < 89.0) {
      EXPECT_NEAR(std::remainder(az - c.azimuth, 360.0), 0.0, 1e-9);
    }
  }
  // A zodiac shifted by 30 degrees puts 30 of its own degrees where 0 tropical stands.
  double az0 = 0.0, alt0 = 0.0, az1 = 0.0, alt1 = 0.0;
  EclToHoriz(&az0, &alt0, 10.0, 2.0, 40.0, 30.0);
  is.rZodiacShiftUsed = 30.0;
  EclToHoriz(&az1, &alt1, 40.0, 2.0, 40.0, 30.0);
  EXPECT_NEAR(alt1, alt0, 1e-9);
  EXPECT_NEAR(std::remainder(az1 - az0, 360.0), 0.0, 1e-9);
  is = saved;
}

}  // namespace
