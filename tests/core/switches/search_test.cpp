/*
 * Checks the switches that set up searches over time: day searches, ephemeris tables, transits,
 * transit graphs and day graphs. Within a test the runs build on each other, because the globals
 * are restored only when the test ends; many expected values, above all of the toggled flags,
 * depend on the runs before them. Failing runs are mixed in to show which values they leave alone.
 */
#include "core/switches/search.h"

#include <gtest/gtest.h>

#include <vector>

#include "switch_fixture.h"

namespace {

class SearchSwitches : public SwitchTest {
 protected:
  void SetUp() override {
    // The base call locks exiting, and without it a refused switch could end the test program. The
    // fixed date that follows lets a test tell a stored date from an untouched one.
    SwitchTest::SetUp();
    ciTran = ChartInfo{};
    ciTran.nMonth = 6;
    ciTran.nDay = 15;
    ciTran.nYear = 1999;
  }
};

TEST_F(SearchSwitches, DaySearchSpans) {
  EXPECT_EQ(Run({"-dY", "0"}), 0);
  EXPECT_EQ(Run({"-dY"}), 0);
  EXPECT_EQ(Run({"-dY", "3"}), 1);
  EXPECT_EQ(us.nSpanYears, 3);
  EXPECT_EQ(us.fSpanMonth, 1);
  EXPECT_EQ(us.fSpanYear, 1);
  EXPECT_EQ(us.fShowDayEvents, 1);
  EXPECT_EQ(Run({"-dm"}), 1);
  EXPECT_EQ(us.fSpanMonth, 0) << "the span letters toggle";
  EXPECT_EQ(us.fSpanYear, 0);
  EXPECT_EQ(Run({"-d", "96"}), 1);
  EXPECT_EQ(us.nSearchDivisions, 96);
  EXPECT_EQ(Run({"-d", "2881"}), 0);
  // The refused 2881 must not replace the 96 stored just before.
  EXPECT_EQ(us.nSearchDivisions, 96);
}

TEST_F(SearchSwitches, ProgressedSearchForms) {
  EXPECT_EQ(Run({"-dp1y", "2030"}), 1);
  // The digit after p chooses the kind: 1 gives 2 here, and the form without a digit further down
  // puts it back to 0.
  EXPECT_EQ(us.nProgressKind, 2);
  EXPECT_EQ(is.fProgressedSearch, 1);
  EXPECT_EQ(us.fSpanYear, 1);
  EXPECT_EQ(us.nSpanYears, 1);
  EXPECT_EQ(ciTran.nYear, 2030);
  EXPECT_EQ(ciTran.rZone, us.rDefZone);
  EXPECT_EQ(Run({"-dpY", "2030", "5"}), 1);
  EXPECT_EQ(us.nProgressKind, 0);
  EXPECT_EQ(us.nSpanYears, 5);
  EXPECT_EQ(Run({"-dp", "3", "2031"}), 1);
  EXPECT_EQ(ciTran.nMonth, 3);
  EXPECT_EQ(ciTran.nYear, 2031);
  EXPECT_EQ(us.fSpanYear, 0);
  EXPECT_EQ(Run({"-dp", "13", "2031"}), 0);
  EXPECT_EQ(Run({"-dp", "3"}), 0);
  // Month 13 and the missing year both failed, and neither changed the stored month.
  EXPECT_EQ(ciTran.nMonth, 3);
  EXPECT_EQ(Run({"-dpn", "-v"}), 1) << "the clock form reads no argument";
  // The -v was not taken as an argument but run as the next switch.
  EXPECT_EQ(us.fShowPosList, 1);
}

TEST_F(SearchSwitches, EphemerisSteps) {
  struct StepCase {
    const char* szStep;
    int nUnit, nSize;
  };
  // A letter gives the unit and the number after it the size, so m3 is unit 1, size 3. A bare 5
  // has no letter and is not taken as a size: it gives unit 0, size 1. In y-2 the size is below 1
  // and becomes 1.
  for (StepCase test : {StepCase{"m3", 1, 3}, StepCase{"d7", 0, 7}, StepCase{"5", 0, 1}, StepCase{"y-2", 2, 1}}) {
    // No row expects 9, so a run that leaves the unit unset is noticed.
    us.nEphemStepUnit = 9;
    EXPECT_EQ(Run({"=E0", test.szStep}), 1) << test.szStep;
    EXPECT_EQ(us.nEphemStepUnit, test.nUnit) << test.szStep;
    EXPECT_EQ(us.nEphemStepSize, test.nSize) << test.szStep;
  }
  EXPECT_EQ(Run({"-E0", ""}), 1);
  EXPECT_EQ(us.nEphemStepSize, 1);
  EXPECT_EQ(Run({"-E0"}), 0);
  // The runs above have changed this flag. From 0, the first -Ey turns the table on with a span of
  // 1 year and the second turns it off with a span of 0.
  us.fShowEphemTable = 0;
  EXPECT_EQ(Run({"-Ey"}), 1);
  EXPECT_EQ(us.nSpanYears, 1);
  EXPECT_EQ(Run({"-Ey"}), 1);
  EXPECT_EQ(us.nSpanYears, 0);
  EXPECT_EQ(Run({"-EY", "0"}), 0);
  EXPECT_EQ(Run({"-EY0", "4", "m2"}), 1);
  EXPECT_EQ(us.nSpanYears, 4);
  EXPECT_EQ(us.nEphemStepUnit, 1);
  EXPECT_EQ(us.nEphemStepSize, 2);
}

TEST_F(SearchSwitches, TransitDatesAreTestedBeforeStored) {
  EXPECT_EQ(Run({"-T", "2", "30", "2020"}), 0);
  EXPECT_EQ(us.fShowTransitByPower, 1) << "the flag changed before the tests stays";
  EXPECT_EQ(ciTran.nMonth, 6);
  EXPECT_EQ(Run({"-Tt", "2", "28", "2020", "25:00"}), 0);
  // The date itself was valid and only the time 25:00 failed, so the time is tested before any
  // part of the date is stored.
  EXPECT_EQ(ciTran.nMonth, 6);
  EXPECT_EQ(Run({"-Tt", "2", "28", "2020", "6:00"}), 1);
  EXPECT_EQ(ciTran.nDay, 28);
  EXPECT_EQ(ciTran.rTime, 6.0);
  EXPECT_EQ(Run({"-t", "13", "2020"}), 0);
  EXPECT_EQ(Run({"-td", "2", "30", "2020"}), 0);
  EXPECT_EQ(ciTran.nDay, 28);
  EXPECT_EQ(Run({"-tpr1y", "2021"}), 0) << "the digit comes right after p";
  EXPECT_EQ(Run({"-tp1ry", "2021"}), 1);
  EXPECT_EQ(is.fProgressedSearch, 1);
  EXPECT_EQ(is.fReturnSearch, 1);
  EXPECT_EQ(us.nProgressKind, 2);
  EXPECT_EQ(us.fSpanYear, 1);
  EXPECT_EQ(ciTran.nYear, 2021);
  EXPECT_EQ(Run({"-tYn", "3"}), 1);
  EXPECT_EQ(us.nSpanYears, 3);
  // The earlier run with r had set this flag; a form without r clears it.
  EXPECT_EQ(is.fReturnSearch, 0);
  EXPECT_EQ(Run({"-t", "5", "2022"}), 1);
  EXPECT_EQ(us.fSpanMonth, 1);
  EXPECT_EQ(us.fSpanYear, 0);
  EXPECT_EQ(ciTran.nMonth, 5);
}

TEST_F(SearchSwitches, TransitGraphPeriods) {
  EXPECT_EQ(Run({"-V", "2020"}), 0) << "the month form needs two words";
  EXPECT_EQ(Run({"=Vy", "2020"}), 1) << "the failed month form above already toggled the month span";
  EXPECT_EQ(us.nSpanYears, 1);
  EXPECT_EQ(us.fSpanYear, 1);
  EXPECT_EQ(ciTran.nYear, 2020);
  EXPECT_EQ(ciTran.nMonth, 1);
  EXPECT_EQ(Run({"=VY0", "2021"}), 1);
  EXPECT_EQ(us.nSpanYears, 5);
  EXPECT_EQ(us.fGraphAllObjects, 1);
  // 2021 is not a leap year, so February 29 is refused.
  EXPECT_EQ(Run({"-Vd", "2", "29", "2021"}), 0);
  EXPECT_EQ(ciTran.nYear, 2021);
}

TEST_F(SearchSwitches, DayGraphLetters) {
  EXPECT_EQ(Run({"-By0"}), 1);
  EXPECT_EQ(us.fShowDayGraph, 1);
  EXPECT_EQ(us.nSpanYears, 1);
  EXPECT_EQ(us.fSpanYear, 1);
  EXPECT_EQ(us.fGraphAllObjects, 1);
  EXPECT_EQ(Run({"-Bp0"}), 1);
  EXPECT_EQ(is.fProgressedSearch, 1);
  // The 0 toggles this flag: -By0 had turned it on, and -Bp0 turns it off again.
  EXPECT_EQ(us.fGraphAllObjects, 0);
  EXPECT_EQ(Run({"-ZdY", "0"}), 0);
  EXPECT_EQ(Run({"-ZdY", "2"}), 1);
  EXPECT_EQ(us.nSpanYears, 2);
  EXPECT_EQ(us.fShowRiseSet, 1);
}

}  // namespace
