/*
 * Runs word lists that enter chart data and compares the result of Run with the global records the
 * words change: ciCore and its sibling charts, us for the defaults and is for the state of the
 * run. Good chart forms are checked against a table, and refused ones must leave the chart as it
 * was. The globals keep their values from one Run to the next within a test, so the order of the
 * steps matters and many expected values build on the step before.
 */
#include "core/switches/chart_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "switch_fixture.h"

namespace {

// The twin record is copied when the fixture is built and put back when it is destroyed, so the
// test that fills slot 2 does not hand its chart on to later tests.
class ChartDataSwitches : public SwitchTest {
 protected:
  void SetUp() override {
    SwitchTest::SetUp();
    // Done after the base SetUp, so that these are the values a test starts from. The name is a
    // marker that the chart forms must leave alone.
    ciCore = ChartInfo{};
    ciCore.szName = "Before";
    ciCore.szPlace = "Here";
  }
  ~ChartDataSwitches() override { ciTwin = ciTwinSaved; }

 private:
  ChartInfo ciTwinSaved = ciTwin;
};

// A chart form and the chart it gives, from the built-in defaults (zone 8 west, daylight 0, Seattle).
struct ChartCase {
  std::vector<std::string> words;
  int nMonth, nDay, nYear;
  // Zone and longitude count positive to the west and latitude positive to the north: 5W is 5.0,
  // 74W00 is 74.0 and 40N45 is 40 + 45/60 = 40.75.
  double rTime, rDaylight, rZone, rLongitude, rLatitude;
};

const ChartCase rgChartCase[] = {
    {{"-qd", "7", "4", "1990"}, 7, 4, 1990, 12.0, 0.0, 8.0, 122.33333333333333, 47.6},
    {{"-qm", "2", "2020"}, 2, 1, 2020, 0.0, 0.0, 8.0, 122.33333333333333, 47.6},
    {{"-qy", "1066"}, 1, 1, 1066, 0.0, 0.0, 8.0, 122.33333333333333, 47.6},
    {{"-q", "Jul", "4", "1990", "18:30"}, 7, 4, 1990, 18.5, 0.0, 8.0, 122.33333333333333, 47.6},
    {{"-qj", "2451545.0"}, 1, 1, 2000, 12.0, 0.0, 0.0, 122.33333333333333, 47.6},
    {{"-qj", "2451544.5"}, 1, 1, 2000, 0.0, 0.0, 0.0, 122.33333333333333, 47.6},
    {{"-qa", "1", "2", "2003", "4:00", "5W", "74W00", "40N45"}, 1, 2, 2003, 4.0, 0.0, 5.0, 74.0, 40.75},
    {{"-qb", "1", "2", "2003", "4:00", "1", "5W", "74W00", "40N45"}, 1, 2, 2003, 4.0, 1.0, 5.0, 74.0, 40.75},
};

TEST_F(ChartDataSwitches, ChartFormsGiveTheirChart) {
  for (const ChartCase& test : rgChartCase) {
    // Cleared for each row; otherwise the 1 left by the first row would hide a form that does not
    // set the flag.
    is.fChartDataSet = 0;
    EXPECT_EQ(Run(test.words), 1) << test.words[0];
    EXPECT_EQ(is.fChartDataSet, 1) << test.words[0];
    EXPECT_EQ(ciCore.nMonth, test.nMonth) << test.words[0];
    EXPECT_EQ(ciCore.nDay, test.nDay) << test.words[0];
    EXPECT_EQ(ciCore.nYear, test.nYear) << test.words[0];
    EXPECT_NEAR(ciCore.rTime, test.rTime, 1e-9) << test.words[0];
    EXPECT_EQ(ciCore.rDaylight, test.rDaylight) << test.words[0];
    EXPECT_NEAR(ciCore.rZone, test.rZone, 1e-9) << test.words[0];
    EXPECT_NEAR(ciCore.rLongitude, test.rLongitude, 1e-9) << test.words[0];
    EXPECT_NEAR(ciCore.rLatitude, test.rLatitude, 1e-9) << test.words[0];
    EXPECT_EQ(ciCore.szName, "Before") << test.words[0] << " keeps the name";
  }
}

TEST_F(ChartDataSwitches, FailingChartFormsLeaveTheChart) {
  // Each row has one fault: a day or month that does not exist, a year, time, zone, longitude or
  // latitude out of range, a Julian day that is huge or no number, a missing word, or an unknown
  // form letter.
  const std::vector<std::vector<std::string>> rgFailing = {
      {"-q", "2", "30", "2020", "12:00"},
      {"-q", "13", "1", "2020", "12:00"},
      {"-qd", "1", "1", "10000000"},
      {"-q", "1", "1", "2000", "24:00"},
      {"-qa", "1", "1", "2000", "0", "25", "0", "0"},
      {"-qb", "1", "1", "2000", "0", "0", "0", "181", "0"},
      {"-qb", "1", "1", "2000", "0", "0", "0", "0", "91"},
      {"-qj", "1e300"},
      {"-qj", "nan"},
      {"-qd", "1", "1"},
      {"-qx", "2000"},
  };
  ChartInfo ciBefore = ciCore;
  for (const std::vector<std::string>& words : rgFailing) {
    EXPECT_EQ(Run(words), 0) << words[0] << " " << words[1];
    EXPECT_EQ(ciCore.nMonth, ciBefore.nMonth) << words[0] << " " << words[1];
    EXPECT_EQ(ciCore.nYear, ciBefore.nYear) << words[0] << " " << words[1];
    EXPECT_EQ(ciCore.rLongitude, ciBefore.rLongitude) << words[0] << " " << words[1];
  }
}

TEST_F(ChartDataSwitches, SlotLetterFillsAnotherRecord) {
  ChartInfo ciBefore = ciCore;
  // The character after the form letter picks the record: 2 fills ciTwin, and the t in -qjt fills
  // ciTran.
  EXPECT_EQ(Run({"-qd2", "7", "4", "1990"}), 1);
  EXPECT_EQ(ciTwin.nYear, 1990);
  EXPECT_EQ(ciTwin.rTime, 12.0);
  EXPECT_EQ(ciCore.nYear, ciBefore.nYear);
  EXPECT_EQ(Run({"-qjt", "2451545"}), 1);
  EXPECT_EQ(ciTran.nYear, 2000);
  EXPECT_EQ(ciCore.nYear, ciBefore.nYear);
  // The flag is 1 although only other records than ciCore were filled.
  EXPECT_EQ(is.fChartDataSet, 1);
}

TEST_F(ChartDataSwitches, ZoneAndDaylight) {
  ciCore.rZone = 3.0;
  // Without a number -z takes one hour off the chart's zone, 3.0 to 2.0, and leaves the default
  // zone alone.
  EXPECT_EQ(Run({"-z"}), 1);
  EXPECT_EQ(ciCore.rZone, 2.0);
  EXPECT_EQ(us.rDefZone, 8.0);
  EXPECT_EQ(Run({"-z", "-w"}), 1) << "the next switch is no zone";
  EXPECT_EQ(ciCore.rZone, 1.0);
  EXPECT_EQ(us.fShowHouseWheel, 1);
  // A number sets the default and the chart together. East is negative, so 5:30E is -(5 + 30/60) =
  // -5.5.
  EXPECT_EQ(Run({"-z", "5:30E"}), 1);
  EXPECT_EQ(us.rDefZone, -5.5);
  EXPECT_EQ(ciCore.rZone, -5.5);
  EXPECT_EQ(Run({"-z", "25"}), 0);
  EXPECT_EQ(us.rDefZone, -5.5);

  EXPECT_EQ(Run({"-z0"}), 1);
  EXPECT_EQ(us.rDefDaylight, 1.0);
  EXPECT_EQ(Run({"-z0", "-v"}), 1);
  EXPECT_EQ(us.rDefDaylight, 0.0);
  EXPECT_EQ(ciCore.rDaylight, 0.0);
  // 24 selects automatic daylight, and a toggle from there must end at 0, although a toggle from 0
  // gives 1.
  EXPECT_EQ(Run({"-z0", "24", "-z0"}), 1);
  EXPECT_EQ(us.rDefDaylight, 0.0) << "from automatic back to standard time";
  EXPECT_EQ(Run({"=z0"}), 1);
  EXPECT_EQ(us.rDefDaylight, 1.0);
}

TEST_F(ChartDataSwitches, DefaultPlaceChangesOnlyWhenBothValuesPass) {
  EXPECT_EQ(Run({"-zl", "74W00", "40N45"}), 1);
  EXPECT_EQ(us.rDefLongitude, 74.0);
  EXPECT_EQ(ciCore.rLatitude, 40.75);
  // The row with latitude 91 has a valid longitude of 0, so it shows that the longitude is not
  // stored before the latitude has passed.
  for (const std::vector<std::string>& words :
       std::vector<std::vector<std::string>>{{"-zl", "abc", "0"}, {"-zl", "0", "91"}, {"-zl", "0"}}) {
    EXPECT_EQ(Run(words), 0) << words[1];
    EXPECT_EQ(us.rDefLongitude, 74.0);
    EXPECT_EQ(us.rDefLatitude, 40.75);
    EXPECT_EQ(ciCore.rLongitude, 74.0);
  }
}

TEST_F(ChartDataSwitches, SingleFieldForms) {
  ciCore.nMonth = 2;
  ciCore.nYear = 2001;
  // The day is checked against the month and year in force at that moment. February 2001 has 28
  // days, so 29 fails; in the next run -zy 2000 comes first and makes it a leap year, so 29 passes
  // before -zm moves on to March.
  EXPECT_EQ(Run({"-zd", "29"}), 0);
  EXPECT_EQ(Run({"-zy", "2000", "-zd", "29", "-zm", "Mar", "-zt", "6:30pm"}), 1);
  EXPECT_EQ(ciCore.nDay, 29);
  EXPECT_EQ(ciCore.nMonth, 3);
  EXPECT_EQ(ciCore.rTime, 18.5);
  EXPECT_EQ(Run({"-zm", "13"}), 0);
  EXPECT_EQ(Run({"-zt", "24"}), 0);
  EXPECT_EQ(Run({"-zv", "abc"}), 0);
  EXPECT_EQ(us.rDefElevation, 0.0);
  // -zi takes a name and a place for the chart, -zj the same pair for the defaults; one word alone
  // is too few.
  EXPECT_EQ(Run({"-zv", "100", "-zi", "Ann Lee", "Delhi", "-zj", "Me", "Seattle"}), 1);
  EXPECT_EQ(us.rDefElevation, 100.0);
  EXPECT_EQ(ciCore.szName, "Ann Lee");
  EXPECT_EQ(ciCore.szPlace, "Delhi");
  EXPECT_EQ(us.szDefName, "Me");
  EXPECT_EQ(us.szDefPlace, "Seattle");
  EXPECT_EQ(Run({"-zi", "Ann"}), 0);
}

TEST_F(ChartDataSwitches, RelationModesWithoutFiles) {
  EXPECT_EQ(Run({"-r2"}), 1);
  EXPECT_EQ(us.nRelationMode, relComparison);
  EXPECT_EQ(Run({"-r6"}), 1);
  EXPECT_EQ(us.nRelationMode, relWheel6);
  EXPECT_EQ(Run({"_r"}), 1);
  EXPECT_EQ(us.nRelationMode, relSingle);
  EXPECT_EQ(Run({"-rc0", "a.kr", "b.kr", "1", "-1"}), 0) << "weights that cancel out";
  EXPECT_EQ(us.nRelationMode, relSingle);
  EXPECT_EQ(Run({"-r", "a.kr"}), 0);
}

TEST_F(ChartDataSwitches, OutputSwitches) {
  // The second -od undoes the first, so both flags are 0 after the pair.
  EXPECT_EQ(Run({"-od", "s.kr", "-od", "s.kr"}), 1);
  EXPECT_EQ(us.fSaveSettings, 0);
  EXPECT_EQ(us.fSaveChartFile, 0);
  EXPECT_EQ(Run({"-oa", "a.aaf"}), 1);
  EXPECT_EQ(us.fSaveAAF, 1);
  EXPECT_EQ(is.szDataOutputFile, "a.aaf");
  EXPECT_EQ(Run({"-os", "t.txt", "-v"}), 1);
  EXPECT_EQ(is.szTextOutputFile, "t.txt");
  // The 1 comes from the -oa run above.
  EXPECT_EQ(us.fSaveChartFile, 1) << "-os changes no flag";
  EXPECT_EQ(Run({">", "u.txt"}), 1);
  EXPECT_EQ(is.szTextOutputFile, "u.txt");
  EXPECT_EQ(Run({"-o"}), 0);
}

TEST_F(ChartDataSwitches, CommentWordsOnlyOnTheProcessCommandLine) {
  us.fShowPosList = 0;
  is.fArgvPersistent = 1;
  // The words after the file name are collected up to the next switch, so -v still runs.
  EXPECT_EQ(Run({"-o", "c.kr", "First", "Second", "-v"}), 1);
  EXPECT_EQ(is.pszOutputComments, (std::vector<std::string>{"First", "Second"}));
  EXPECT_EQ(us.fShowPosList, 1);
  is.fArgvPersistent = 0;
  us.fShowPosList = 0;
  EXPECT_EQ(Run({"-o", "c.kr", "First"}), 0) << "First is read as the switch F";
  // The two words of the first run must not survive into this one.
  EXPECT_TRUE(is.pszOutputComments.empty());
}

// Only addresses are compared and no record is changed, so this test needs no fixture. An unknown
// letter gives nullptr, which a caller has to test for.
TEST(ChartSlots, LettersNameTheirRecords) {
  EXPECT_EQ(PciOfSlot('1'), &ciMain);
  EXPECT_EQ(PciOfSlot('2'), &ciTwin);
  EXPECT_EQ(PciOfSlot('6'), &ciHexa);
  EXPECT_EQ(PciOfSlot('g'), &ciGreg);
  EXPECT_EQ(PciOfSlot('s'), &ciSave);
  EXPECT_EQ(PciOfSlot('t'), &ciTran);
  EXPECT_EQ(PciOfSlot('0'), nullptr);
  EXPECT_EQ(PciOfSlot('7'), nullptr);
  EXPECT_EQ(PciOfSlot('\0'), nullptr);
}

}  // namespace
