/*
 * Checks the switches that write ranges of values into the object, aspect, ruler, colour and orbit
 * tables. A row either runs with result 1 and has its check read the tables, or fails with result
 * 0 and a message that names the parameter. Many of these switches take a first and a last index
 * followed by one value for each index between them, so the number of words depends on the first
 * two. The two tests at the end show what a failed range leaves behind: a bad value keeps the ones
 * before it, a bad index stores nothing.
 */
#include <cmath>
#include <functional>

#include "case_names.h"
#include "switch_fixture.h"

namespace {

struct FieldCase {
  const char* szWhat;
  std::vector<std::string> words;
  // Called after a successful run, while the changed tables are still in place.
  std::function<void()> check;
};

std::string SzCaseText(const FieldCase& c) {
  return c.szWhat;
}

class TableSwitchFields : public SwitchTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(TableSwitchFields, SetTheirTables) {
  SCOPED_TRACE(GetParam().szWhat);
  // The tables are checked only after a successful run; otherwise the reason is in err.
  ASSERT_EQ(Run(GetParam().words), 1) << err;
  GetParam().check();
}

const FieldCase rgcaseTables[] = {
    {"YR 0 10 with eleven flags takes thirteen words",
     {"-YR", "0", "10", "0", "1", "0", "0", "0", "0", "0", "0", "0", "0", "0", "-3"},
     [] {
       // The range 0 to 10 needs 10 - 0 + 1 = 11 flags, 13 words with the two indexes. The flags
       // are 0, 1 and nine more zeros, so object 1, the Sun, is the only one set.
       for (int obj = 0; obj <= objPluto; obj++) EXPECT_EQ(ignore[obj] != 0, obj == objSun) << obj;
       EXPECT_EQ(us.fDecanPositions, 1);  // The word after the thirteen is a switch again.
     }},
    {"YR recomputes every class flag",
     {"-u0", "-YR", "43", "43", "1", "-YRT", "43", "43", "1"},
     [] {
       // Object 43 is now restricted in both tables, but the class flag is worked out again from
       // the whole class and stays on while one member is in use. The next row restricts all nine,
       // 43 to 51, in one table, and the flag goes off.
       EXPECT_EQ(us.fIncludeDwarfs, 1);  // Still 44..51 in use.
     }},
    {"YR of a whole class turns its flag off",
     {"-YRT", "43", "51", "1", "1", "1", "1", "1", "1", "1", "1", "1"},
     [] { EXPECT_EQ(us.fIncludeDwarfs, 0); }},
    {"YRT writes the second table",
     {"-YRT", "1", "1", "1"},
     [] {
       // The T selects the second table, and the first must not change with it.
       EXPECT_NE(ignore2[objSun], 0);
       EXPECT_EQ(ignore[objSun], 0);
     }},
    {"YR0, YR1, YR7 and YRZ",
     {"-YR0", "1", "0", "-YR1", "0", "x", "-YR7", "0", "0", "0", "0", "1", "-YRZ", "1", "0", "1", "0"},
     [] {
       // The four switches take 2, 2, 5 and 4 words in turn. A wrong count in one of them would
       // shift the words of all that follow.
       EXPECT_EQ(us.fSkipSignChange, 1);
       EXPECT_EQ(us.fSkipDirChange, 0);
       EXPECT_EQ(us.fSkipLatDirChange, 0);
       EXPECT_EQ(us.fSkipDistDirChange, 1);  // A word that is no number counts as set.
       EXPECT_EQ(ignore7[rulerEsoteric], 0);
       EXPECT_EQ(ignore7[rulerRay], 1);
       EXPECT_EQ(ignorez[0], 1);
       EXPECT_EQ(ignorez[1], 0);
     }},
    {"YRU0 focuses the star list",
     {"-YRU0", "Sirius,Vega"},
     [] {
       EXPECT_EQ(us.szStarRestrictList, "Sirius,Vega");
       // The 0 after YRU sets this flag in addition to storing the list.
       EXPECT_EQ(us.fStarListFocus, 1);
     }},
    {"YAo over the five major aspects",
     {"-YAo", "1", "5", "8", "8", "8", "8", "8"},
     [] {
       for (int asp = 1; asp <= 5; asp++) EXPECT_EQ(rAspOrb[asp], 8.0);
       // Aspect 6 keeps its 3, so the range ends exactly at its last index.
       EXPECT_EQ(rAspOrb[6], 3.0);
     }},
    {"YAm 84 gives every star an orb", {"-YAm", "84", "84", "2"}, [] { EXPECT_EQ(rObjOrb[objStarsEntry], 2.0); }},
    {"YAD names, or puts back",
     {"-YAD", "1", "Conjunction", "Cnj", "x", "-YAD", "2", "Op", "Oppo", ""},
     [] {
       EXPECT_EQ(szAspectDisp[1], "Conjunction");
       EXPECT_EQ(szAspectAbbrevDisp[1], "Cnj");
       EXPECT_EQ(szAspectGlyphDisp[1], "x");
       // All three texts of aspect 2 go back to the built-in ones together, although two of the
       // words carry new text.
       EXPECT_EQ(szAspectDisp[2], szAspectName[2]);
       EXPECT_EQ(szAspectAbbrevDisp[2], szAspectAbbrev[2]);
       EXPECT_EQ(szAspectGlyphDisp[2], szAspectGlyph[2]);
     }},
    {"Yj0 and Yj7 fill the bonuses",
     {"-Yj0", "1", "2", "3", "4", "-Yj7", "5", "6", "7", "8", "9", "10"},
     [] {
       // The words are split in halves, objects first and houses second. With -Yj0 that is 1, 2
       // for the signs and 3, 4 for the houses. With -Yj7, 5, 6, 7 go to sign offsets 2 to 4 and
       // 8, 9, 10 to house offsets 2 to 4.
       EXPECT_EQ(rObjInf[infRulingSign], 1.0);
       EXPECT_EQ(rObjInf[infRulingSign + 1], 2.0);
       EXPECT_EQ(rHouseInf[infRulingHouse], 3.0);
       EXPECT_EQ(rHouseInf[infRulingHouse + 1], 4.0);
       EXPECT_EQ(rObjInf[infRulingSign + 4], 7.0);
       EXPECT_EQ(rHouseInf[infRulingHouse + 2], 8.0);
       EXPECT_EQ(rHouseInf[infRulingHouse + 4], 10.0);
     }},
    {"YJ 5 1 0: Mars rules Aries alone",
     {"-YJ", "5", "1", "0"},
     [] {
       EXPECT_EQ(ruler1[objMars], signAries);
       EXPECT_EQ(ruler2[objMars], 0);
       // The table from sign to ruler must follow the change in the tables from object to sign;
       // otherwise the two directions would disagree.
       EXPECT_EQ(rules[signAries], objMars);
     }},
    {"YJ0 sets the exaltation only", {"-YJ0", "Sun", "Leo"}, [] { EXPECT_EQ(exalt[objSun], signLeo); }},
    {"YkO keeps the codes, YkA keeps four bits",
     {"-YkO", "1", "1", "16", "-YkA", "1", "1", "16"},
     [] {
       // The O form stores 16 as it is, a colour code of its own. The A form keeps the low four
       // bits, and 16 & 15 is 0.
       EXPECT_EQ(kObjU[objSun], kElement);
       EXPECT_EQ(kAspA[aspConjunct], 0);
     }},
    {"YkO takes the pseudo-colour names",
     {"-YkO", "1", "2", "Planet", "Star"},
     [] {
       EXPECT_EQ(kObjU[objSun], kPlanet);
       EXPECT_EQ(kObjU[objMoon], kStar);
     }},
    {"YkC sets the element colours",
     {"-YkC", "1", "2", "3", "4"},
     [] {
       // The four words go to the elements in order, fire first and water last.
       EXPECT_EQ(kElemA[elemFire], 1);
       EXPECT_EQ(kElemA[elemWater], 4);
     }},
    {"YD with one character puts back the built-in name",
     {"-YD", "1", "Sol", "-YD", "2", "X"},
     [] {
       EXPECT_EQ(szObjDisp[objSun], "Sol");
       // One character means a reset, so the Moon gets its built-in name and not X.
       EXPECT_EQ(szObjDisp[objMoon], szObjName[objMoon]);
     }},
    {"Y7C rebuilds the Ray weights, a value without Rays gives an empty row",
     {"-Y7C", "1", "2", "8", "5"},
     [] {
       // Signs 1 and 2 receive 8 and 5. The 8 is stored although it names no Ray, so the weights
       // of Aries are all 0; Taurus has the single Ray 5, which gets 420.
       EXPECT_EQ(rgSignRay[signAries], 8);
       for (int ray = 1; ray <= cRay; ray++) EXPECT_EQ(rgSignRay2[signAries][ray], 0);
       EXPECT_EQ(rgSignRay2[signTaurus][5], 420);
     }},
    {"YE 36 fills record 15",
     {"-YE", "36", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
     [] {
       // The sixteen words after the index are one value for the axis and then five groups of
       // three: eccentricity 2 to 4, inclination 5 to 7, perihelion 8 to 10, node 11 to 13, mean
       // anomaly 14 to 16. An offset of 1 or 2 picks the later words of a group.
       const auto& oe = rgoe[15];
       EXPECT_EQ(oe[elemMeanAnomaly], 14.0);  // The last three words.
       EXPECT_EQ(oe[elemEccentricity], 2.0);
       EXPECT_EQ(oe[elemSemiMajorAxis], 1.0);
       EXPECT_EQ(oe[elemPerihelion + 2], 10.0);
       EXPECT_EQ(oe[elemNode], 11.0);
       EXPECT_EQ(oe[elemInclination + 1], 6.0);
     }},
    {"YF puts the Sun at 130.5 and the chart to positions given",
     {"-YF", "1", "10", "5", "30", "0", "0", "1", "1"},
     [] {
       // Degrees, sign and minutes give (5 - 1) * 30 + 10 + 30 / 60 = 130.5.
       EXPECT_DOUBLE_EQ(cp0.rgObjLon[objSun], 130.5);
       EXPECT_EQ(cp0.rgObjLat[objSun], 0.0);
       EXPECT_EQ(cp0.rgObjDir[objSun], 1.0);
       // This month value marks the chart as made of given positions and not of a date.
       EXPECT_EQ(ciCore.nMonth, monthPositionsGiven);
       // At latitude 0 the point has no height, so its length in the x and y plane is the whole
       // distance. The tolerance allows for rounding in the sine and cosine.
       EXPECT_NEAR(std::hypot(space[objSun].x, space[objSun].y), 1.0, 1e-12);
     }},
    {"YF latitude minutes carry the sign when the degrees are 0",
     {"-YF", "2", "0", "1", "0", "0", "-30", "0", "1"},
     [] { EXPECT_DOUBLE_EQ(cp0.rgObjLat[objMoon], -0.5); }},
    {"YF takes latitude degrees at the end of the integers",
     {"-YF", "2", "0", "1", "0", "-2147483648", "0", "0", "1"},
     [] { EXPECT_TRUE(std::isfinite(cp0.rgObjLat[objMoon])); }},
    {"YF on the Nadir sets cusps 4 and 10",
     {"-YF", "25", "15", "4", "0", "0", "0", "0", "1"},
     [] {
       // Degree 15 of sign 4 is 3 * 30 + 15 = 105. The opposite cusp follows at 105 + 180 = 285,
       // so the pair stays on one axis.
       EXPECT_DOUBLE_EQ(cp0.rgCusp[4], 105.0);
       EXPECT_DOUBLE_EQ(cp0.rgCusp[10], 285.0);
     }},
    {"YeO makes a custom object of a program object",
     {"-YeOn", "40", "5"},
     [] {
       // The tables for custom objects start at index 0, so the object number is reduced by the
       // first custom one. The n selects point 1, and the display name is put together from the
       // object and that point.
       EXPECT_EQ(rgTypSwiss[40 - objFirstCustom], typProgram);
       EXPECT_EQ(rgPntSwiss[40 - objFirstCustom], 1);
       EXPECT_EQ(rgObjSwiss[40 - objFirstCustom], objMars);
       EXPECT_EQ(szObjDisp[40], "MarNor");
     }},
    {"Yem of an unmapped moon is ???, flags by letter",
     {"-YemHT", "41", "403"},
     [] {
       EXPECT_EQ(szObjDisp[41], "???");
       // H and T each set one bit, and the two are combined: 1 | 16 = 17.
       EXPECT_EQ(rgFlgSwiss[41 - objFirstCustom], 1 | 16);
     }},
    {"YU names a star", {"-YU", "84", "alf Eri"}, [] { EXPECT_EQ(szStarCustom[1], "alf Eri"); }},
    {"YS in miles", {"-YS", "1", "10mi"}, [] { EXPECT_DOUBLE_EQ(rObjDiam[objSun], 16.09344); }},
};

INSTANTIATE_TEST_SUITE_P(Table, TableSwitchFields, testing::ValuesIn(rgcaseTables),
                         SzCaseName<TableSwitchFields::ParamType>);

struct FailCase {
  std::vector<std::string> words;
  const char* szMessage;
};

std::string SzCaseText(const FailCase& c) {
  return SzJoinWords(c.words);
}

class TableSwitchFailures : public SwitchTest, public testing::WithParamInterface<FailCase> {};

TEST_P(TableSwitchFailures, PrintTheirMessage) {
  SCOPED_TRACE(GetParam().szMessage);
  EXPECT_EQ(Run(GetParam().words), 0);
  // The rows may give just a part of the message, so this is a search and not a comparison.
  EXPECT_NE(err.find(GetParam().szMessage), std::string::npos) << err;
}

// In the first row the last index lies below the first, which is reported for parameter 2. For the
// range 0 to 2 three flags are needed, so 2 + 3 = 5 words are required and 4 are given. Values are
// numbered after the two indexes: the second value of -Y7O is parameter 4. The -Ye rows near the
// ends of int must print the number as given, without a wrap.
const FailCase rgcaseFailures[] = {
    {{"-YR", "10", "5"}, "Value 5 passed to parameter #2 of switch -YR out of range."},
    {{"-YR", "0", "131"}, "Value 131 passed to parameter #2 of switch -YR out of range."},
    {{"-YR", "-1", "5"}, "parameter #1 of switch -YR"},
    {{"-YR", "0", "2", "0", "0"}, "Too few options to switch -YR (4 given, 5 required)"},
    {{"-YR"}, "Too few options to switch -YR (0 given, 2 required)"},
    {{"-Y7O", "0", "0", "9"}, "Value 9 passed to parameter #3 of switch -Y7 out of range."},
    {{"-Y7O", "0", "1", "1", "8"}, "Value 8 passed to parameter #4 of switch -Y7 out of range."},
    {{"-Y7x"}, "Unknown switch '-Y7x'"},
    {{"-YkO", "1", "1", "Nothing"}, "Bad value passed to parameter #3 of switch -Yk"},
    {{"-YkO", "1", "1", "20"}, "Value 20 passed to parameter #3 of switch -Yk out of range."},
    {{"-YkC", "1", "2", "3", "16"}, "Value 16 passed to parameter #4 of switch -Yk out of range."},
    {{"-YE", "16", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16"},
     "Value 16 passed to parameter #1 of switch -YE out of range."},
    {{"-YD", "131", "x"}, "Value 131 passed to parameter #1 of switch -YD out of range."},
    {{"-YU", "83", "x"}, "Value 83 passed to parameter #1 of switch -YU out of range."},
    {{"-YS", "5", "abc"}, "Bad value passed to parameter #2 of switch -YS"},
    {{"-YS", "5", "-1"}, "Value -1 passed to parameter #2 of switch -YS out of range."},
    {{"-Ye", "33", "1"}, "Value 33 passed to parameter #1 of switch -Ye out of range."},
    {{"-Yeb", "40", "0"}, "Value 0 passed to parameter #2 of switch -Ye out of range."},
    {{"-Yea", "40", "2147483647"}, "Value 2147483647 passed to parameter #2 of switch -Ye out of range."},
    {{"-Ye", "40", "-2147483647"}, "Value -2147483647 passed to parameter #2 of switch -Ye out of range."},
    {{"-YJ", "84", "1", "0"}, "Value 84 passed to parameter #1 of switch -YJ out of range."},
    {{"-YJ", "5", "13", "0"}, "Value 13 passed to parameter #2 of switch -YJ out of range."},
    {{"-YAD", "21", "a", "b", "c"}, "Value 21 passed to parameter #1 of switch -YAD out of range."},
    {{"-YAo", "1", "1", "inf"}, "parameter #3 of switch -YA"},
    {{"-YF", "1", "10", "13", "30", "0", "0", "1", "1"}, "Value 13 passed to parameter #3 of switch -YF"},
};

INSTANTIATE_TEST_SUITE_P(Table, TableSwitchFailures, testing::ValuesIn(rgcaseFailures),
                         SzCaseName<TableSwitchFailures::ParamType>);

TEST_F(SwitchTest, RangeValuesBeforeAFailingOneStayStored) {
  EXPECT_EQ(Run({"-Y7O", "1", "3", "4", "5", "9"}), 0);
  // Objects 1 to 3 are given 4, 5 and 9. Values are stored one at a time, so the 9 fails after the
  // first two are already in the table.
  EXPECT_EQ(rgObjRay[objSun], 4);
  EXPECT_EQ(rgObjRay[objMoon], 5);
}

TEST_F(SwitchTest, RangeFailureOnAnIndexStoresNothing) {
  // The indexes 5 and 1 are in the wrong order, which is found before any value is stored. The
  // copy lets the whole table be compared and not just the range.
  const auto saved = rAspOrb;
  EXPECT_EQ(Run({"-YAo", "5", "1", "9", "9", "9", "9", "9"}), 0);
  EXPECT_EQ(rAspOrb, saved);
}

}  // namespace
