/*
 * Checks that EnsureStarBright fills the star tables from the built-in formula and leaves them
 * alone while the source stays the same.
 */
#include "calc/star_bright.h"

#include <gtest/gtest.h>

#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

TEST(StarBright, BuiltInSourceGivesTheFormulaMagnitudesAtAHundredLightYears) {
  UserOptions saved = us;
  us.fUseEphemFiles = 0;
  EnsureStarBright();
  EXPECT_EQ(rStarBrightDef[0], 0.0);
  for (int i = 1; i <= cStar; i++) {
    EXPECT_EQ(rStarBright[i], rStarBrightFormula[i]) << i;
    EXPECT_EQ(rStarDist[i], rStarDistDefault) << i;
  }
  // A value the formula doesn't give, so a refill would show.
  rStarBright[1] = 99.0;
  EnsureStarBright();  // The source is unchanged: nothing is redone.
  EXPECT_EQ(rStarBright[1], 99.0);
  rStarBright[1] = rStarBrightFormula[1];
  us = saved;
}

}  // namespace
