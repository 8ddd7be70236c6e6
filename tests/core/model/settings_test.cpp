/*
 * Pins the built-in defaults of the option and state records, and checks that ClearChartTypeFlags
 * clears chart type flags but leaves others alone.
 */
#include "core/model/settings.h"

#include <gtest/gtest.h>

#include "core/model/runstate.h"

TEST(Settings, FreshStartHoldsTheBuiltInDefaults) {
  // A new object is tested rather than the global us, which other tests may have changed.
  UserOptions fresh;
  EXPECT_EQ(fresh.rDefZone, 8.0);
  EXPECT_EQ(fresh.rDefLongitude, 122.33333333333333);
  EXPECT_EQ(fresh.rDefLatitude, 47.6);
  EXPECT_EQ(fresh.nAspectCount, 5);
  EXPECT_EQ(fresh.nSearchDivisions, 48);
  EXPECT_EQ(fresh.nTextColumns, 80);
  EXPECT_EQ(fresh.nScrollRows, 24);
  EXPECT_EQ(fresh.nArabicCount, 177);
  EXPECT_EQ(fresh.nAtlasRows, 22);
  EXPECT_EQ(fresh.rDeltaTSec, rUnset);
  RunState state;
  EXPECT_EQ(state.rObliquity, 23.44578889);
  EXPECT_EQ(state.nObjectMax, 130);
}

TEST(Settings, ClearingTheChartTypeBlockTurnsOffTheDefaultOnFlags) {
  UserOptions saved = us;
  us.fShowAspGrid = 1;
  us.fPromptLoop = 1;
  // This flag is on by default, so its later 0 proves the clearing.
  ASSERT_EQ(us.fGridConfigs, 1);
  ClearChartTypeFlags();
  EXPECT_EQ(us.fShowAspGrid, 0);
  EXPECT_EQ(us.fGridConfigs, 0);
  EXPECT_EQ(us.fAspSummary, 0);
  EXPECT_EQ(us.fAstroCrossings, 0);
  EXPECT_EQ(us.fPromptLoop, 1);  // Outside the block.
  us = saved;
}
