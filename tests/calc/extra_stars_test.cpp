/*
 * Fetches fixed stars and asteroids one at a time for a cast chart and holds their names, order
 * and places against the Swiss Ephemeris library. CastChart yields the time T; a call with a null
 * star starts a walk, and each later call fills one star until it returns 0. What a walk delivers
 * depends on the globals us and gs, so each test sets them before starting it.
 */
#include <swephexp.h>

#include <string>
#include <vector>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "calc/swiss/extra_lib.h"
#include "core/text/command_call.h"
#include "graphics/records.h"

namespace {

class ExtraStarTest : public ChartTest {
 protected:
  void SetUp() override {
    // The base class goes first here and last in TearDown, so the two sets of saved settings are
    // undone in reverse order.
    ChartTest::SetUp();
    savedGs = gs;
  }
  void TearDown() override {
    gs = savedGs;
    ChartTest::TearDown();
  }

 private:
  GraphicOptions savedGs;
};

std::vector<ExtraStar> AllStars(double T) {
  std::vector<ExtraStar> stars;
  // Starts the walk afresh, so one test can call this repeatedly with different settings.
  SwissComputeStar(T, nullptr);
  ExtraStar star;
  while (SwissComputeStar(T, &star)) stars.push_back(star);
  return stars;
}

TEST_F(ExtraStarTest, FocusListDeliversOnlyItsStarsAtTheLibrarysPlace) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  const double T = CastChart(1);
  us.szStarRestrictList = "Sirius";
  us.fStarListFocus = 1;
  const std::vector<ExtraStar> stars = AllStars(T);
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].szName, "Sirius");
  EXPECT_EQ(stars[0].szDesignation, "alCMa");
  EXPECT_NEAR(stars[0].rMagnitude, -1.46, 0.005);
  // T counts Julian centuries from day 2415020.0: noon on 4 July 1990 is day 2448077.0, so T is
  // 33057 / 36525, about 0.905.
  const double jd = T * 36525.0 + 2415020.0;
  // The library writes the star's full name back into this buffer, so it must be writable and
  // roomy.
  char name[512] = "Sirius";
  double xx[6];
  char serr[AS_MAXCH];
  ASSERT_GE(swe_fixstar2_ut(name, jd, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0);
  EXPECT_NEAR(LonDelta(stars[0].rLongitude, xx[0]), 0.0, 0.1 * rArcsecond);
  EXPECT_NEAR(stars[0].rLatitude, xx[1], 0.1 * rArcsecond);

  // Without focus the list leaves Sirius out and keeps the rest.
  us.fStarListFocus = 0;
  const std::vector<ExtraStar> others = AllStars(T);
  EXPECT_GT(others.size(), 500u);
  for (const ExtraStar& star : others) ASSERT_NE(star.szDesignation, "alCMa");
}

// Every name that the library accepts links its star, under either spelling, and each place in the list is an
// entry of its own, so a star named twice joins two lines.
TEST_F(ExtraStarTest, StarLinksTakeEverySpellingAndEachPlaceInTheList) {
  SetChart(9, 1, 2000, 22.0, 0.0, 51.5);
  const double T = CastChart(1);
  const char* const rgszList[] = {"Almach", "Almaak",  "Sadalmelek", "Sadalmelik",
                                  "Sirius", "Procyon", "Sirius",     "Nosuch"};
  std::string list;
  for (const char* sz : rgszList) list += (list.empty() ? "" : ",") + std::string(sz);
  ASSERT_NE(FProcessCommandLine("-YXU " + list + " 0-1"), 0);
  ASSERT_EQ(gi.rgLinkedStars.size(), 8u);
  // Run for its effect on gi.rgLinkedStars; the returned stars are not needed.
  AllStars(T);
  const std::vector<ExtraStar>& linked = gi.rgLinkedStars;
  const char* const rgszDesignation[] = {"ga-1And", "ga-1And", "alAqr", "alAqr", "alCMa", "alCMi", "alCMa", ""};
  for (int i = 0; i < 8; i++) EXPECT_EQ(linked[i].szDesignation, rgszDesignation[i]) << rgszList[i];
  // A name that matches no star keeps its place with an empty record, so later indices don't
  // shift.
  EXPECT_TRUE(linked[7].szRecord.empty());
  EXPECT_EQ(linked[4].rLongitude, linked[6].rLongitude);
}

TEST_F(ExtraStarTest, AsteroidsWalkTheirBoundsEitherWayWithTheirNames) {
  SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
  const double T = CastChart(1);
  gs.nAsteroidLow = 0;  // Behaves as 1.
  gs.nAsteroidHigh = 4;
  gs.nAsteroidMarks = 3;
  const char* rgszLabel[] = {"1 Ceres", "2 Pallas", "3 Juno", "4 Vesta"};
  for (int backwards : {0, 1}) {
    std::vector<std::string> labels;
    SwissComputeAsteroid(T, nullptr, backwards);
    ExtraStar star;
    while (SwissComputeAsteroid(T, &star, backwards)) {
      labels.push_back(star.szDisplay);
      if (star.szDisplay == "1 Ceres") {
        double xx[6];
        char serr[AS_MAXCH];
        swe_calc_ut(T * 36525.0 + 2415020.0, SE_CERES, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
        EXPECT_NEAR(LonDelta(star.rLongitude, xx[0]), 0.0, 0.1 * rArcsecond);
      }
    }
    ASSERT_EQ(labels.size(), 4u) << backwards;
    // Backwards the expected index is mirrored: i = 0 wants rgszLabel[3], "4 Vesta".
    for (int i = 0; i < 4; i++) EXPECT_EQ(labels[i], rgszLabel[backwards ? 3 - i : i]);
  }
  // A low bound above the high one is an empty range, so the first fetch already returns 0.
  gs.nAsteroidLow = 5;
  gs.nAsteroidHigh = 3;
  SwissComputeAsteroid(T, nullptr, 0);
  ExtraStar star;
  EXPECT_EQ(SwissComputeAsteroid(T, &star, 0), 0);
}

}  // namespace
