/*
 * Checks the switches that choose a chart type and its options. A table runs one word list per row
 * and compares one field of us, while separate tests cover -geometry, which writes the sizes in
 * gs, and -He, which turns eleven help flags at once. Toggles depend on the value they find, so
 * the table test puts us back before each row.
 */
#include "core/switches/chart_type.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/records.h"
#include "switch_fixture.h"

namespace {

// One word list from the built-in settings, its result and the value one field takes.
struct FieldCase {
  std::vector<std::string> words;
  int nResult;
  // The member pointer lets a single loop read a different int field for each row. A switch that
  // sets two fields takes two rows with the same words.
  int UserOptions::*pField;
  int nValue;
};

// Where the result is 0, the value is the one the field had before: -P 178 is refused and the
// count stays 177. A 0 counts only directly after the letter, so -v0 sets the relative speed and
// -v30 does not. Options can be combined, as in -aam, which gives sort key 8 and also sets
// fAppSepOrbs. A help letter that names no table, as in -Hz, falls back to the list of switches.
const FieldCase rgChartTypeCase[] = {
    {{"-v3"}, 1, &UserOptions::fShowDecanColumn, 1},
    {{"-v3"}, 1, &UserOptions::fShowPosList, 1},
    {{"-v0"}, 1, &UserOptions::fRelativeSpeed, 1},
    {{"-v30"}, 1, &UserOptions::fRelativeSpeed, 0},
    {{"-w", "0"}, 1, &UserOptions::nWheelRows, 0},
    {{"-w", "11"}, 1, &UserOptions::nWheelRows, 11},
    {{"-w", "12"}, 0, &UserOptions::nWheelRows, 0},
    {{"-w", "-1"}, 0, &UserOptions::nWheelRows, 0},
    {{"-aO"}, 1, &UserOptions::nAspSortKey, 3},
    {{"-a0O"}, 1, &UserOptions::fAspSummary, 0},
    {{"-a0O"}, 1, &UserOptions::nAspSortKey, 3},
    {{"-apj"}, 1, &UserOptions::fParallels, 1},
    {{"-aam"}, 1, &UserOptions::nAspSortKey, 8},
    {{"-aam"}, 1, &UserOptions::fAppSepOrbs, 1},
    {{"-ax"}, 1, &UserOptions::nAspSortKey, 0},
    {{"_Pz"}, 1, &UserOptions::nArabicMode, 'z'},
    {{"-Pz0"}, 1, &UserOptions::fArabicReversed, 1},
    {{"-P0"}, 1, &UserOptions::fArabicReversed, 1},
    {{"-P"}, 1, &UserOptions::nArabicMode, 1},
    {{"-P", "30"}, 1, &UserOptions::nArabicCount, 30},
    {{"-P", "178"}, 0, &UserOptions::nArabicCount, 177},
    {{"-L", "10", "0"}, 1, &UserOptions::nAstroCrossDist, 0},
    {{"-L", "10", "0"}, 1, &UserOptions::nAstroStep, 10},
    {{"-L", "0"}, 1, &UserOptions::nAstroStep, 5},
    {{"-L", "10", "40001"}, 0, &UserOptions::nAstroCrossDist, 200},
    {{"-L", "90"}, 0, &UserOptions::nAstroStep, 5},
    {{"-g0"}, 1, &UserOptions::fGridConfigs, 0},
    {{"-gm"}, 1, &UserOptions::fGridMidpoints, 1},
    {{"-gp"}, 1, &UserOptions::fParallels, 1},
    {{"-ga"}, 1, &UserOptions::fAppSepOrbs, 1},
    {{"-g0p"}, 1, &UserOptions::fShowAspGrid, 1},
    {{"-ma"}, 1, &UserOptions::fMidAspects, 1},
    {{"-m0"}, 1, &UserOptions::fMidSummary, 0},
    {{"-Z0"}, 1, &UserOptions::fHorizonPolar, 1},
    {{"-Zd"}, 1, &UserOptions::fShowLocalHorizon, 0},
    {{"-Zd"}, 1, &UserOptions::fShowRiseSet, 1},
    {{"-l0"}, 1, &UserOptions::fSectorPlacidus, 1},
    {{"-j0"}, 1, &UserOptions::fInfluenceSigns, 0},
    {{"-Ky"}, 1, &UserOptions::fCalendarYear, 1},
    {{"-N", "5"}, 1, &UserOptions::nAtlasRows, 5},
    {{"-N", "-5"}, 0, &UserOptions::nAtlasRows, 22},
    {{"-Nl"}, 1, &UserOptions::fShowAtlasNearby, 1},
    {{"-Nz"}, 1, &UserOptions::fShowZoneHistory, 1},
    {{"-I", "100"}, 1, &UserOptions::nTextColumns, 100},
    {{"-I", "19"}, 0, &UserOptions::nTextColumns, 80},
    {{"-I"}, 1, &UserOptions::fShowInterpretation, 1},
    {{"-HO"}, 1, &UserOptions::fHelpObjects, 1},
    {{"-Hz"}, 1, &UserOptions::fHelpSwitches, 1},
    {{"-H"}, 1, &UserOptions::fHelpSwitches, 1},
    {{"-?c"}, 1, &UserOptions::fHelpCredits, 0},
    {{"-?c"}, 1, &UserOptions::fHelpSwitches, 1},
    {{"-e"}, 1, &UserOptions::fShowEphemTable, 1},
    {{"-e"}, 1, &UserOptions::nArabicMode, 1},
    {{"-8"}, 1, &UserOptions::fShowMoonsChart, 1},
    {{"-7"}, 1, &UserOptions::fShowRaySummary, 1},
    {{"-S"}, 1, &UserOptions::fShowSpaceXYZ, 1},
};

// -geometry writes the global gs, so a copy is taken when the fixture is built and put back when
// it is destroyed.
class ChartTypeSwitches : public SwitchTest {
 protected:
  ~ChartTypeSwitches() override { gs = gsSaved; }

 private:
  GraphicOptions gsSaved = gs;
};

TEST_F(ChartTypeSwitches, FormsSetTheirFields) {
  UserOptions usStart = us;
  for (const FieldCase& test : rgChartTypeCase) {
    // Without this, what one row toggles would carry over: the second -v3 row would find the flags
    // already on.
    us = usStart;
    std::string szWords;
    for (const std::string& word : test.words) szWords += word + " ";
    EXPECT_EQ(Run(test.words), test.nResult) << szWords;
    EXPECT_EQ(us.*test.pField, test.nValue) << szWords;
  }
}

TEST_F(ChartTypeSwitches, GeometryChangesBothSizesOrNeither) {
  EXPECT_EQ(Run({"-geometry", "800", "600"}), 1);
  EXPECT_EQ(gs.nPixelsX, 800);
  EXPECT_EQ(gs.nPixelsY, 600);
  // The short spelling -ge is enough. One number gives a square, and the -v behind it is not taken
  // as a height.
  EXPECT_EQ(Run({"-ge", "400", "-v"}), 1);
  EXPECT_EQ(gs.nPixelsX, 400);
  EXPECT_EQ(gs.nPixelsY, 400);
  EXPECT_EQ(Run({"-ge", "100"}), 0);
  // 800 alone would pass, but 5000 is refused, so both sizes must still be the 400 from the run
  // before.
  EXPECT_EQ(Run({"-ge", "800", "5000"}), 0);
  EXPECT_EQ(gs.nPixelsX, 400);
  EXPECT_EQ(gs.nPixelsY, 400);
  EXPECT_EQ(Run({"-ge"}), 0);
}

TEST_F(ChartTypeSwitches, AllHelpTablesTurnTogether) {
  EXPECT_EQ(Run({"-He"}), 1);
  // Joined with &&, this fails if a single flag stayed off; the second check uses ||, so it fails
  // if a single flag stayed on.
  EXPECT_TRUE(us.fHelpSwitches && us.fHelpRare && us.fHelpCredits && us.fHelpKeys && us.fHelpRays && us.fHelpMeanings &&
              us.fHelpSolarSystem && us.fHelpObjects && us.fHelpAspects && us.fHelpSigns && us.fHelpConstellations);
  EXPECT_EQ(Run({"-He"}), 1);
  EXPECT_FALSE(us.fHelpSwitches || us.fHelpRare || us.fHelpCredits || us.fHelpKeys || us.fHelpRays ||
               us.fHelpMeanings || us.fHelpSolarSystem || us.fHelpObjects || us.fHelpAspects || us.fHelpSigns ||
               us.fHelpConstellations);
}

}  // namespace
