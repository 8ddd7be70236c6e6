/*
 * Checks how typed text becomes numbers, with a kind argument that decides which names, units and
 * signs count. RParseSz and NParseSz report unreadable text through a marker value, rLarge or -1.
 * FValueR and FValueN instead return whether the whole text was readable and write the result only
 * on success. NFromSz and RFromSz take just the leading number. Most tests are tables of text,
 * kind and expected value, so a new case is one more row.
 */
#include "core/text/parse.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/model/consts.h"
#include "core/model/tables.h"

namespace {

// West, north and zones west of Greenwich are positive, so 122E20 is -(122 + 20/60). The sign must
// survive a zero whole part: -0:30 is -0.5. Without a colon 1830 stays 1830, while 18:3030 splits
// into 18 + 30/60 + 30/3600. Results come in fixed units whatever was typed: metres for elevation
// (100 ft = 30.48), kilometres for distance and inches for length.
TEST(Parse, RealKindsReadLettersUnitsAndSigns) {
  struct Case {
    const char* sz;
    int kind;
    double r;
  } const cases[] = {
      {"6:30pm", kindTime, 18.5},
      {"12am", kindTime, 0},
      {"12pm", kindTime, 12},
      {"11 P.M.", kindTime, 23},
      {"N", kindTime, 12},
      {"midnight", kindTime, 0},
      {"18:30:30", kindTime, 18.508333333333333},
      {"1830", kindTime, 1830},
      {"18:3030", kindTime, 18.508333333333333},
      {"122W20", kindLon, 122.33333333333333},
      {"122E20", kindLon, -122.33333333333333},
      {"122:20:30", kindLon, 122.34166666666667},
      {"47N36", kindLat, 47.6},
      {"33S52", kindLat, -33.866666666666667},
      {"-0:30", kindLat, -0.5},
      {"-0:30", kindZone, -0.5},
      {"+0:30", kindZone, 0.5},
      {"PST", kindZone, 8},
      {"ist", kindZone, -5.5},
      {"5E30", kindZone, -5.5},
      {"5:30E", kindZone, -5.5},
      {"8W", kindZone, 8},
      {"LMT", kindZone, 24},
      {"h5", kindZone, 5},
      {"Yes", kindDst, 1},
      {"auto", kindDst, 24},
      {"no", kindDst, 0},
      {"1E", kindDst, -1},
      {"0.5", kindDst, 0.5},
      {"100ft", kindElevation, 30.48},
      {"100", kindElevation, 100},
      {"10mi", kindDistance, 16.09344},
      {"21.59cm", kindLength, 8.5},
      {"  7.25 ", kindNone, 7.25},
      {".5", kindNone, 0.5},
      {"-.5", kindNone, -0.5},
      {"12:30", kindNone, 12.5},
  };
  // Sums of sixtieths are not exact in binary, hence the tolerance.
  for (const Case& c : cases) EXPECT_NEAR(RParseSz(c.sz, c.kind), c.r, 1e-9) << c.sz << " kind " << c.kind;
}

// Callers can compare with rLarge exactly. The words nan and inf are listed because C's strtod
// would accept them as numbers.
TEST(Parse, TextThatIsNoNumberGivesTheMarker) {
  // A digit must follow the optional sign or point: a following switch is never read as 0.
  const char* const rgsz[] = {"abc", "-w", "-", "+", ".", "-.", "", "nan", "inf", "-nan"};
  for (const char* sz : rgsz) EXPECT_EQ(RParseSz(sz, kindLon), rLarge) << sz;
  EXPECT_EQ(RParseSz("-z0", kindDst), rLarge);
  EXPECT_EQ(RParseSz("xyz", kindElevation), rLarge);
  EXPECT_FALSE(std::isfinite(RParseSz("1e999", kindNone)));  // Out of range for every test that follows.
}

// Unknown names give -1. Two letters are too few (Ju, Sa), and letters past the third must fit as
// well, so Kock fails where Koch passes. Years before Christ have a year 0: 44BC is 1 - 44 = -43.
// Colours store red in the low byte, so #ff8000 becomes 255 + 128 * 256 = 0x0080ff; 16744448 is
// 0xff8000 in decimal and is swapped the same way. Too large a number stops at the largest int.
TEST(Parse, IntegerKindsReadNames) {
  struct Case {
    const char* sz;
    int kind;
    int n;
  } const cases[] = {
      {"Jup", kindObject, objJupiter},
      {"Ju", kindObject, -1},
      {"22", kindObject, 22},
      {"xyz", kindObject, -1},
      {"Moon", kindObject, objMoon},
      {"sep", kindMonth, 9},
      {"12", kindMonth, 12},
      {"Sco", kindSign, signScorpio},
      {"Saturday", kindWeekday, 6},
      {"Sat", kindWeekday, 6},
      {"Xyz", kindWeekday, -1},
      {"Sa", kindWeekday, -1},
      {"3", kindWeekday, -1},
      {"44BC", kindYear, -43},
      {"44 B.C.", kindYear, -43},
      {"1 bce", kindYear, 0},
      {"2000", kindYear, 2000},
      {"Koch", kindSystem, hsysKoch},
      {"Kock", kindSystem, -1},
      {"14", kindSystem, 14},
      {"Whole", kindSystem, hsysWhole},
      {"Tri", kindAspect, aspTrine},
      {"Red", kindColor, colorRed},
      {"Ray", kindColor, kRay},
      {"Mystery", kindColor, -1},
      {"5", kindColor, 5},
      {"#ff8000", kindRGB, 0x0080ff},
      {"255,128,0", kindRGB, 0x0080ff},
      {"16744448", kindRGB, 0x0080ff},
      {"  17 ", kindDay, 17},
      {"99999999999", kindDay, 2147483647},
  };
  for (const Case& c : cases) EXPECT_EQ(NParseSz(c.sz, c.kind), c.n) << c.sz << " kind " << c.kind;
}

// Expected values come from the colour tables themselves, so recolouring an entry does not break
// the test. The digit in Ray3 picks entry 3.
TEST(Parse, ColourNamesFollowTheTables) {
  EXPECT_EQ(NParseSz("Fire", kindColor), kElemA[elemFire]);
  EXPECT_EQ(NParseSz("Earth", kindColor), kElemA[elemEarth]);  // The element, before the object.
  EXPECT_EQ(NParseSz("Sun", kindColor), kObjA[objSun]);
  EXPECT_EQ(NParseSz("Ray3", kindColor), kRayA[3]);
  EXPECT_EQ(NParseSz("Sex", kindColor), kAspA[aspSextile]);
}

TEST(Parse, PlainNumbersAndExpressions) {
  EXPECT_EQ(NFromSz("42abc"), 42);
  EXPECT_EQ(NFromSz("abc"), 0);
  EXPECT_DOUBLE_EQ(RFromSz("2.5x"), 2.5);
  // A leading ~ makes the text an expression, which is worked out before the kind is applied.
  EXPECT_EQ(NParseSz("~Add 1 2", kindMonth), 3);
  EXPECT_EQ(NFromSz("~Add 1 2"), 3);
  EXPECT_DOUBLE_EQ(RParseSz("~Div 7.0 2", kindNone), 3.5);
}

// Unlike NFromSz, these readers refuse trailing text: 12abc fails here but would give 12 there.
// fReal picks the reader, since 1e3 is good for a real but 1.5 is no integer. Overflow, nan and
// inf fail instead of returning a number.
TEST(Parse, CheckedReadersTellNumbersFromOtherText) {
  struct Case {
    const char* sz;
    int kind;
    bool fReal;
    bool fOk;
    double r;  // The value read when fOk.
  } const cases[] = {
      {"12", kindPlain, false, true, 12},
      {" +5 ", kindPlain, false, true, 5},
      {"Sep", kindMonth, false, true, 9},
      {"44 B.C.", kindYear, false, true, -43},
      {"1 bce", kindYear, false, true, 0},
      {"255,128,0", kindRGB, false, true, 0x0080ff},
      {"Jup", kindObject, false, true, objJupiter},
      {"1e3", kindPlain, true, true, 1000},
      {"1:30", kindNone, true, true, 1.5},
      {"6:30pm", kindTime, true, true, 18.5},
      {"122W20", kindLon, true, true, 122 + 20 / 60.0},
      {"auto", kindDst, true, true, 24},
      {"10mi", kindDistance, true, true, 16.09344},
      {"abc", kindPlain, false, false, 0},
      {"12abc", kindPlain, false, false, 0},
      {"1.5", kindPlain, false, false, 0},
      {"", kindPlain, false, false, 0},
      {"-", kindPlain, false, false, 0},
      {"ABC", kindYear, false, false, 0},  // Not "A" before Christ.
      {"2000x", kindYear, false, false, 0},
      {"44bca", kindYear, false, false, 0},
      {"Ju", kindObject, false, false, 0},
      {"Sa", kindWeekday, false, false, 0},
      {"#ff80zz", kindRGB, false, false, 0},
      {"12x", kindDay, false, false, 0},
      {"nan", kindPlain, true, false, 0},
      {"inf", kindPlain, true, false, 0},
      {"1e999", kindPlain, true, false, 0},
      {"5x", kindPlain, true, false, 0},
      {"1:30x", kindNone, true, false, 0},
      {"abc", kindLon, true, false, 0},
      {"1e999", kindTime, true, false, 0},
      {"12:00x", kindTime, true, false, 0},
      {"6:30 p.m.", kindTime, true, true, 18.5},
      {"Noon", kindTime, true, true, 12},
  };
  for (const Case& c : cases) {
    // Both start at -1, a value that no successful row expects, so a failed read that still wrote
    // something shows up.
    double r = -1.0;
    int n = -1;
    const bool fOk = c.fReal ? FValueR(c.sz, c.kind, r) : FValueN(c.sz, c.kind, n);
    EXPECT_EQ(fOk, c.fOk) << c.sz;
    if (c.fOk) {
      EXPECT_NEAR(c.fReal ? r : n, c.r, 1e-9) << c.sz;
    } else {
      EXPECT_EQ(c.fReal ? r : n, -1.0) << c.sz << ": the value is left alone";
    }
  }
}

}  // namespace
