/*
 * Runs the switches for objects, aspects, orbs, progression and position display in two
 * parameterized suites, one test per table row. A success row must make Run return 1 and then
 * hands over to its own check function, which reads the global settings and tables. A failure row
 * must return 0 and print its message to err. The last two tests show what a switch leaves behind
 * when it fails halfway and where a list of objects ends. Words run from left to right, so later
 * words in a row act on what earlier ones set.
 */
#include <algorithm>
#include <functional>

#include "case_names.h"
#include "switch_fixture.h"

namespace {

// A word list and what it must leave in the settings and tables.
struct FieldCase {
  const char* szWhat;
  std::vector<std::string> words;
  std::function<void()> check;
};

// Gives the text for a row. The overload for FailCase joins the words instead, since those rows
// carry no description.
std::string SzCaseText(const FieldCase& c) {
  return c.szWhat;
}

class ObjectSwitchFields : public SwitchTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(ObjectSwitchFields, SetTheirFields) {
  SCOPED_TRACE(GetParam().szWhat);
  // An assertion, not an expectation: the check of the row makes sense only after all its words
  // have run.
  ASSERT_EQ(Run(GetParam().words), 1) << err;
  GetParam().check();
}

// In the restriction tables 0 means that the object is in use. The comparison goes both ways, so a
// listed object that is still restricted fails as much as an unlisted one that is free. It works
// on either table, ignore or ignore2.
bool FOnlyUnrestricted(const decltype(ignore)& rgf, std::vector<int> rgobj) {
  for (int obj = 0; obj < cObj; obj++) {
    const bool fListed = std::find(rgobj.begin(), rgobj.end(), obj) != rgobj.end();
    if ((rgf[obj] == 0) != fListed) return false;
  }
  return true;
}

// -F Sun Leo 10 stores 490: Leo begins at 120 degrees, 10 more make 130, and 360 is added, so that
// 0.0 can stand for no forced position even when the position is 0 degrees. -Fm packs two objects
// into one number, the first times cObj plus the second, and the ~ makes it negative, apart from
// the positions. -+y counts plain years of 365 days, so 2 gives 730.
const FieldCase rgcaseObjects[] = {
    {"R0 then a list shows only the list",
     {"-R0", "Sun", "Moon"},
     [] {
       EXPECT_TRUE(FOnlyUnrestricted(ignore, {objSun, objMoon}));
       EXPECT_EQ(is.nObjectMax, objNorthNode);  // The last object that the second table still uses.
     }},
    {"R alone toggles the minor objects but not the North Node",
     {"-R"},
     [] {
       // The North Node was in use and stays so; toggled with the others it would be restricted.
       for (int obj = objChiron; obj <= objEastPoint; obj++) EXPECT_EQ(ignore[obj], 0) << obj;
     }},
    {"RT works on the second table only",
     {"-RT0", "Sun"},
     [] {
       EXPECT_TRUE(FOnlyUnrestricted(ignore2, {objSun}));
       // The Moon is not in the list, so it would be restricted here if the switch touched the
       // first table too.
       EXPECT_EQ(ignore[objMoon], 0);
     }},
    {"R0 and RT0 turn every class off",
     {"=u0", "-R0", "-RT0"},
     [] {
       EXPECT_EQ(us.fIncludeDwarfs, 0);
       EXPECT_EQ(us.fIncludeCusps, 0);
       EXPECT_EQ(us.nStarMode, 0);
       // The highest object in use is taken over both tables. With both emptied it drops to 0,
       // while in the first row the second table alone holds it at the North Node.
       EXPECT_EQ(is.nObjectMax, 0);
     }},
    {"RA0 with three aspects allows just those",
     {"-RA0", "1", "2", "3"},
     [] {
       EXPECT_EQ(us.nAspectCount, 3);
       // Aspects count from 1, and the expected side, asp <= 3, is true for just the three listed
       // ones.
       for (int asp = 1; asp <= cAspect; asp++) EXPECT_EQ(ignorea[asp] == 0, asp <= 3) << asp;
     }},
    {"A 3 then A 7",
     {"-A", "3", "-A", "7"},
     [] {
       EXPECT_EQ(us.nAspectCount, 7);
       // The second count must open aspects 4 to 7 again, which the first had closed, and not just
       // raise the number.
       for (int asp = 1; asp <= cAspect; asp++) EXPECT_EQ(ignorea[asp] == 0, asp <= 7) << asp;
     }},
    {"C on unrestricts the cusps in the first table only",
     {"-C"},
     [] {
       EXPECT_EQ(us.fIncludeCusps, 1);
       for (int obj = objFirstCusp; obj <= objLastCusp; obj++) {
         EXPECT_EQ(ignore[obj], 0);
         EXPECT_NE(ignore2[obj], 0);
       }
     }},
    {"Uz sets the sort letter even with _, U then turns the stars off",
     {"_Uz"},
     [] {
       // The mode doubles as flag and sort order: 0 is off, and a letter is on with that order.
       EXPECT_EQ(us.nStarMode, 'z');
       EXPECT_EQ(ignore[objFirstStar], 0);
     }},
    {"U after Uz",
     {"-Uz", "-U"},
     [] {
       // Toggling from a letter gives 0, not 1, and the stars are restricted again.
       EXPECT_EQ(us.nStarMode, 0);
       EXPECT_NE(ignore[objLastStar], 0);
     }},
    {"h twice returns to the Earth", {"-h", "-h"}, [] { EXPECT_EQ(us.objCentral, objEarth); }},
    {"h alone takes the Sun", {"-h"}, [] { EXPECT_EQ(us.objCentral, objSun); }},
    {"2 alone puts the Sun on the Midheaven", {"-2"}, [] { EXPECT_EQ(us.nAngleObject, -2); }},
    {"10 puts the start of the Sun's sign on the Ascendant",
     {"-10"},
     [] {
       // The sign tells the angle: the Sun gives 2 for the Ascendant here and -2 for the Midheaven
       // in the row above.
       EXPECT_EQ(us.nAngleObject, 2);
       EXPECT_EQ(us.fAngleSignStart, 1);
     }},
    {"pd toggles the progression flag",
     {"-pd", "365.25"},
     [] {
       EXPECT_EQ(us.fProgressed, 1);
       EXPECT_EQ(us.rProgressDayLen, 365.25);
     }},
    {":pd changes only the day length",
     {"-p0", "1", "1", "2000", ":pd", "365.25"},
     [] {
       // The flag and the kind come from -p0 and must survive, because : changes no flag.
       EXPECT_EQ(us.fProgressed, 1);
       EXPECT_EQ(us.nProgressKind, 1);
       EXPECT_EQ(us.rProgressDayLen, 365.25);
       EXPECT_EQ(ciTran.nYear, 2000);
     }},
    {"F Sun Leo 10", {"-F", "Sun", "Leo", "10"}, [] { EXPECT_EQ(force[objSun], 490.0); }},
    {"_F clears", {"-F", "Sun", "Leo", "10", "_F", "Sun"}, [] { EXPECT_EQ(force[objSun], 0.0); }},
    {"Fm keeps a pair with 130 apart from the next object",
     {"-Fm", "5", "1", "130"},
     [] { EXPECT_EQ(force[objMars], static_cast<double>(~(1 * cObj + 130))); }},
    {"bs selects the formulas and toggles the library off",
     {"-bs"},
     [] {
       EXPECT_EQ(us.nEphemEngine, 1);
       // The plain - toggles this flag from 1 to 0, while the = in the next row sets it to 1; the
       // engine is 1 either way.
       EXPECT_EQ(us.fUseEphemFiles, 0);
     }},
    {"=bs keeps the library",
     {"=bs"},
     [] {
       EXPECT_EQ(us.nEphemEngine, 1);
       EXPECT_EQ(us.fUseEphemFiles, 1);
     }},
    {"b0 only shows seconds",
     {"-b0"},
     [] {
       EXPECT_EQ(us.fShowSeconds, 1);
       // The setting has a working copy in is, which must change along with it.
       EXPECT_EQ(is.fShowSeconds, 1);
       EXPECT_EQ(us.fUseEphemFiles, 1);
     }},
    {"+y 2 is 730 days", {"-+y", "2"}, [] { EXPECT_EQ(us.nDayOffset, 730); }},
    {"-- as the last word is one day back", {"--"}, [] { EXPECT_EQ(us.nDayOffset, -1); }},
    {"a lone - takes a count", {"-", "3"}, [] { EXPECT_EQ(us.nDayOffset, -3); }},
    {"4 does not swallow a following switch",
     {"-4", "-3"},
     [] {
       // -3 could also be read as a number, but it runs as switch 3, so the nesting is 1.
       EXPECT_EQ(us.nDwadNest, 1);
       EXPECT_EQ(us.fDecanPositions, 1);
     }},
    {"c3 0 turns 3D houses off and leaves the 0",
     {"=c3", "2", "-c3", "0"},
     [] {
       EXPECT_EQ(us.fHouses3D, 0);
       // Still the mode from =c3 2, which shows that the 0 was not taken as a new one.
       EXPECT_EQ(us.nHouse3DMode, 2);
     }},
    {"s with an offset and a format",
     {"-sd", "12.5"},
     [] {
       // The letter d picks the decimal format, and the number behind the switch is still read as
       // the offset.
       EXPECT_EQ(us.rZodiacShift, 12.5);
       EXPECT_EQ(us.nPosFormat, dispDecimal);
       EXPECT_EQ(us.fSiderealZodiac, 0);
     }},
    {"sr0 sets declinations only",
     {"-sr0"},
     [] {
       EXPECT_EQ(us.fShowDeclination, 1);
       EXPECT_EQ(us.fEquatorialRA, 0);
     }},
    {"Ao and Am",
     {"-Ao", "1", "7.5", "-Am", "84", "2"},
     [] {
       EXPECT_EQ(rAspOrb[aspConjunct], 7.5);
       EXPECT_EQ(rObjOrb[objStarsEntry], 2.0);
     }},
    {"x", {"-x", "-5"}, [] { EXPECT_EQ(us.rHarmonicFactor, -5.0); }},
    {"RO", {"-RO", "-1"}, [] { EXPECT_EQ(us.objRequired, -1); }},
};

INSTANTIATE_TEST_SUITE_P(Table, ObjectSwitchFields, testing::ValuesIn(rgcaseObjects),
                         SzCaseName<ObjectSwitchFields::ParamType>);

// A failing switch word, the message it must print and the field that must keep its value.
struct FailCase {
  std::vector<std::string> words;
  const char* szMessage;
};

std::string SzCaseText(const FailCase& c) {
  return SzJoinWords(c.words);
}

class ObjectSwitchFailures : public SwitchTest, public testing::WithParamInterface<FailCase> {};

TEST_P(ObjectSwitchFailures, PrintTheirMessage) {
  SCOPED_TRACE(GetParam().szMessage);
  EXPECT_EQ(Run(GetParam().words), 0);
  // Looks for a part of the output, so a row can leave out wording it does not care about, as the
  // one with nan does.
  EXPECT_NE(err.find(GetParam().szMessage), std::string::npos) << err;
}

// Pis 30 fails because Pisces begins at 330 degrees and 330 + 30 = 360 is already past the end of
// the circle. The 30 in the -p row is within the range of a day but not in February, so the
// message points at parameter 2.
const FailCase rgcaseFailures[] = {
    {{"-h", "20"}, "Value 20 passed to switch -h out of range."},
    {{"-F", "Sun", "Pis", "30"}, "Value 360 passed to switch -F out of range."},
    {{"-A", "19"}, "Value 19 passed to switch -A out of range."},
    {{"-Ao", "1"}, "Too few options to switch -A (1 given, 2 required)"},
    {{"-Ao", "1", "nan"}, "parameter #2 of switch -A"},
    {{"-s", "400"}, "Value 400 passed to switch -s out of range."},
    {{"-4", "13"}, "Value 13 passed to switch -4 out of range."},
    {{"-c3", "4"}, "Value 4 passed to switch -c3 out of range."},
    {{"-R", "200"}, "Value 200 passed to switch -R out of range."},
    {{"-pd", "0"}, "Value 0 passed to switch -pd out of range."},
    {{"-p", "2", "30", "2020"}, "Value 30 passed to parameter #2 of switch -p out of range."},
    {{"-x", "2e7"}, "switch -x out of range."},
    {{"-c", "34"}, "Value 34 passed to switch -c out of range."},
    {{"-+y", "9999999"}, "switch -+ out of range."},
};

INSTANTIATE_TEST_SUITE_P(Table, ObjectSwitchFailures, testing::ValuesIn(rgcaseFailures),
                         SzCaseName<ObjectSwitchFailures::ParamType>);

TEST_F(SwitchTest, FailingProgressionDateKeepsTheOldDate) {
  // Values that differ from the words below, so a date that was stored in part would show. Month 2
  // is valid by itself and still must not be kept.
  ciTran.nMonth = 3;
  ciTran.nDay = 4;
  EXPECT_EQ(Run({"-p", "2", "30", "2020"}), 0);
  EXPECT_EQ(ciTran.nMonth, 3);
  EXPECT_EQ(ciTran.nDay, 4);
  EXPECT_EQ(us.fProgressed, 1);  // Changed before the arguments were read, and it stays.
}

TEST_F(SwitchTest, RestrictionListStopsAtTheFirstWordThatIsNoObject) {
  // -3 names no object, so it ends the list and runs as a switch, which the last check confirms;
  // the Moon was not named and stays in use.
  ASSERT_EQ(Run({"-R1", "Sun", "-3"}), 1) << err;
  EXPECT_NE(ignore[objSun], 0);
  EXPECT_EQ(ignore[objMoon], 0);
  EXPECT_EQ(us.fDecanPositions, 1);
}

}  // namespace
