/*
 * Checks how chart data gets into the program: typed at prompts, taken from stored records, from
 * the clock, or read from chart files. The TypedInput fixture replaces the stream the prompts read
 * and puts the changed globals back after each test. ChartFile builds on it and adds one temporary
 * file that FInputData is asked to load. FInputData returns 1 when it accepts the input and 0 when
 * it refuses, and the tests then read the result from ciCore, cp0 and is.fChartDataSet.
 */
#include "core/driver/chart_input.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/driver/prompt_switches.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/switches/dispatch.h"
#include "core/text/output.h"

namespace {

// Feeds text to the prompts as if typed, and sends what they print to a scratch stream.
class TypedInput : public ::testing::Test {
 protected:
  // Puts the text in a temporary file and makes that the prompts' input. A test calls this at most
  // once, since TearDown closes only the file held last.
  void Type(const std::string& text) {
    fileIn = std::tmpfile();
    ASSERT_NE(fileIn, nullptr);
    std::fputs(text.c_str(), fileIn);
    // Without this the prompts would start reading at the end of the text. C also requires a
    // reposition between writing and reading the same stream.
    std::rewind(fileIn);
    fileTextInput = fileIn;
  }
  void SetUp() override {
    usSaved = us;
    isSaved = is;
    ciSaved = ciCore;
    // With this set, an error hands control back to the test instead of ending the whole test
    // program.
    us.fLockExit = 1;
    us.nScrollRows = 0;
  }
  void TearDown() override {
    // The prompts go back to stdin before the file is closed, so no global is left pointing at a
    // closed stream.
    fileTextInput = stdin;
    if (fileIn != nullptr) std::fclose(fileIn);
    us = usSaved;
    is = isSaved;
    ciCore = ciSaved;
  }

 private:
  FILE* fileIn = nullptr;
  // Copies of the globals us, is and ciCore as they were before the test. Other globals a test
  // changes are not covered.
  UserOptions usSaved;
  RunState isSaved;
  ChartInfo ciSaved;
};

TEST_F(TypedInput, PromptLineSplitsIntoWords) {
  Type("-qd 7 4 1990 -zi \"Ann Lee\" Delhi\n");
  std::string line;
  char* words[100];
  // The program name fills slot 0, so seven typed words count as 8. The quoted name is one word
  // without its quotes, and a null pointer follows the last word as in argv.
  ASSERT_EQ(NPromptSwitches(line, words), 8);
  EXPECT_STREQ(words[0], "Kelvoran");
  EXPECT_STREQ(words[1], "-qd");
  EXPECT_STREQ(words[6], "Ann Lee");
  EXPECT_STREQ(words[7], "Delhi");
  EXPECT_EQ(words[8], nullptr);
}

TEST_F(TypedInput, EmptyPromptLineHasOnlyTheProgramName) {
  Type("\n");
  std::string line;
  char* words[100];
  EXPECT_EQ(NPromptSwitches(line, words), 1);
}

TEST_F(TypedInput, PromptLineKeepsNinetyEightWords) {
  std::string szLine;
  for (int i = 0; i < 100; i++) szLine += "v ";
  Type(szLine + "\n");
  std::string line;
  char* words[100];
  // Of the 100 words typed, 98 are kept. With the program name they fill slots 0 to 98, which
  // leaves slot 99 for the closing null.
  EXPECT_EQ(NPromptSwitches(line, words), 99);
  EXPECT_EQ(words[99], nullptr);
}

TEST_F(TypedInput, RangePromptsAskAgainUntilTheValueFits) {
  // 13 lies outside 1 to 12, so the first call reads a second line and takes "Sep" as 9. The time
  // is left for the second call, where 6:30pm is 18.5 hours.
  Type("13\nSep\n6:30pm\n");
  EXPECT_EQ(NInputRange("Month", 1, 12, 1), 9);
  EXPECT_EQ(RInputRange("Time", -2.0, 24.0, 4), 18.5);
}

TEST_F(TypedInput, ChartAskedFieldByField) {
  us.fPromptRounds = 1;
  is.fChartDataSet = 0;
  // The lines are used up in the order of the prompts, so adding or moving a prompt shifts every
  // later answer. Nothing is left after "Bob", and the place comes out empty.
  Type("Feb\n29\n50\n6:30pm\n\ny\nET\n122W20\n47N36\nBob\n");
  ASSERT_EQ(FInputData(szChartTty), 1);
  EXPECT_EQ(ciCore.nMonth, 2);
  EXPECT_EQ(ciCore.nDay, 29) << "the 29th of February is taken for any year";
  // A short year is kept as typed and not widened to 1950.
  EXPECT_EQ(ciCore.nYear, 50);
  EXPECT_EQ(ciCore.rTime, 18.5);
  EXPECT_EQ(ciCore.rDaylight, 1.0);
  // Zones and longitudes count west as positive: ET is 5, and 122W20 is 122 + 20/60 degrees.
  EXPECT_EQ(ciCore.rZone, 5.0);
  EXPECT_NEAR(ciCore.rLongitude, 122.0 + 20.0 / 60.0, 1e-9);
  EXPECT_NEAR(ciCore.rLatitude, 47.6, 1e-9);
  EXPECT_EQ(ciCore.szName, "Bob");
  EXPECT_EQ(ciCore.szPlace, "");
  // Typing a chart leaves this flag at 0, while loading a record or a chart file sets it to 1.
  EXPECT_EQ(is.fChartDataSet, 0);
}

TEST_F(TypedInput, ChartRecordsByName) {
  // The fixture does not restore ciSave, so the test keeps its own copy.
  ChartInfo ciSaveBefore = ciSave;
  ciSave.nYear = 1234;
  ciTwin.nYear = 2345;
  is.fChartDataSet = 0;
  ASSERT_EQ(FInputData(szChartLast), 1);
  EXPECT_EQ(ciCore.nYear, 1234);
  EXPECT_EQ(is.fChartDataSet, 1);
  ASSERT_EQ(FInputData("__2"), 1);
  EXPECT_EQ(ciCore.nYear, 2345);
  is.fChartDataSet = 0;
  // The empty chart leaves ciCore as it was, shown by the year 1 surviving, but it still counts as
  // a chart that was set.
  ciCore.nYear = 1;
  ASSERT_EQ(FInputData(szChartNone), 1);
  EXPECT_EQ(ciCore.nYear, 1);
  EXPECT_EQ(is.fChartDataSet, 1);
  ciSave = ciSaveBefore;
}

TEST_F(TypedInput, NowUsesTheDefaultPlaceAndNames) {
  us.szDefName = "Me";
  us.szDefPlace = "";
  us.rDefZone = 0.0;
  us.rDefLongitude = 10.0;
  ASSERT_EQ(FInputData(szChartNow), 1);
  EXPECT_EQ(ciCore.szName, "Me");
  EXPECT_EQ(ciCore.rZone, 0.0);
  EXPECT_EQ(ciCore.rLongitude, 10.0);
  // The clock cannot be fixed here, so the date and time are only held to bounds.
  EXPECT_GE(ciCore.nYear, 2020);
  EXPECT_GE(ciCore.rTime, 0.0);
  EXPECT_LT(ciCore.rTime, 24.0);
}

// A chart file in the scratch folder of the test, removed afterwards.
class ChartFile : public TypedInput {
 protected:
  // Each call overwrites the same file, whose name carries the process id so that test programs
  // running side by side do not collide. The temporary stream is closed at the end of its
  // statement, so the text is on disk before the path is returned.
  std::string Write(const std::string& text) {
    path = std::filesystem::temp_directory_path() / ("kelvoran_chart_input_" + std::to_string(::getpid()));
    std::ofstream(path) << text;
    return path.string();
  }
  void TearDown() override {
    std::filesystem::remove(path);
    // This override replaces the base version, so the globals are restored only because it is
    // called here.
    TypedInput::TearDown();
  }

 private:
  std::filesystem::path path;
};

TEST_F(ChartFile, OldStyleChartInfo) {
  is.fChartDataSet = 0;
  // The seven lines are month, day, year, time, zone, longitude and latitude. Decimals are
  // minutes: 18.30 is 18.5 hours and 40.43 is 40 degrees 43 minutes.
  ASSERT_EQ(FInputData(Write("7\n4\n1990\n18.30\n4.00\n74.00\n40.43\n").c_str()), 1);
  EXPECT_EQ(is.fChartDataSet, 1);
  EXPECT_EQ(ciCore.nMonth, 7);
  EXPECT_EQ(ciCore.nYear, 1990);
  EXPECT_NEAR(ciCore.rTime, 18.5, 1e-9);
  EXPECT_NEAR(ciCore.rZone, 4.0, 1e-9);
  EXPECT_NEAR(ciCore.rLatitude, 40.0 + 43.0 / 60.0, 1e-9);
  EXPECT_EQ(ciCore.rDaylight, 0.0);
  EXPECT_EQ(FInputData(Write("2\n30\n1990\n18.30\n4.00\n74.00\n40.43\n").c_str()), 0) << "30 February";
  EXPECT_EQ(FInputData(Write("7\n4\n1990\n18.30\n").c_str()), 0) << "cut short";
}

TEST_F(ChartFile, OldStylePositions) {
  std::string sz;
  // Object i lands at 30 * (i % 12) + 10.5 degrees, so the second one is at 40.5. Its other line
  // gives the latitude in degrees and minutes, and [R] makes its direction -1.
  for (int i = 0; i < 20; i++) {
    // Each object 10 degrees into sign i % 12 + 1 and 30 minutes; the second object retrograde at -0:30.
    sz += "Sun: 10 " + std::to_string(i % 12 + 1) + " 30.0\n";
    sz += i == 1 ? "[R]:   0  -30.0\n" : "[D]:   1  15.0\n";
  }
  std::string szCusps;
  // Only cusps 1 to 6 are in the file. The other six lie opposite, so cusp 7 is 5 + 180 = 185.
  for (int i = 1; i <= 6; i++) szCusps += "H_a: 5 " + std::to_string(i) + " 0.0\n";
  ASSERT_EQ(FInputData(Write(sz + szCusps).c_str()), 1);
  // The month holds a marker here instead of a date, because the positions themselves were given.
  EXPECT_EQ(ciCore.nMonth, monthPositionsGiven);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objSun], 10.5);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objMoon], 40.5);
  EXPECT_DOUBLE_EQ(cp0.rgObjLat[objMoon], -0.5);
  EXPECT_EQ(cp0.rgObjDir[objMoon], -1.0);
  EXPECT_DOUBLE_EQ(cp0.rgObjLat[objSun], 1.25);
  // Entries 17 to 20 are objects 19, 18, 21 and 20; the Midheaven and Ascendant follow 18 and 21.
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objLilith], 17 * 30.0 - 12 * 30.0 + 10.5);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objMidheaven], cp0.rgObjLon[objLilith]);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objAscendant], cp0.rgObjLon[objEastPoint]);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objNorthNode], 100.5);
  // The file has no line for the South Node; it is placed 180 degrees from the North Node.
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objSouthNode], 280.5);
  EXPECT_DOUBLE_EQ(cp0.rgCusp[7], 185.0);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objCusp12], cp0.rgCusp[12]);
  EXPECT_EQ(FInputData(Write(sz).c_str()), 0) << "no cusps";
  // A sign number at the end of the integers, or minutes that are no number, give no position.
  const std::string szRest = sz.substr(sz.find('\n') + 1) + szCusps;
  // Each bad line takes the place of the first good one, so the rest of the file is valid and only
  // that line can cause the refusal.
  for (const char* szBad : {"Sun: 10 -2147483648 30.0\n", "Sun: 10 1 nan\n", "Sun: 10 1 inf\n"})
    EXPECT_EQ(FInputData(Write(szBad + szRest).c_str()), 0) << szBad;
}

// The -qb switch, the old-style chart file and the AAF file take and refuse the same dates and times.
TEST_F(ChartFile, EveryReaderHoldsToTheSameDateLimits) {
  struct Case {
    int month, day, year;
    int hour, minute;
    bool fValid;
  };
  // Both year limits are inclusive, and 23:59 is the last time of a day. 2000 is a leap year
  // because 400 divides it, while 1900 is not.
  const Case rgCase[] = {
      {2, 29, 2000, 12, 0, true},      {2, 29, 1900, 12, 0, false},   {13, 1, 2000, 12, 0, false},
      {12, 31, 9999999, 12, 0, true},  {1, 1, -9999999, 12, 0, true}, {1, 1, 10000000, 12, 0, false},
      {1, 1, -10000000, 12, 0, false}, {6, 1, 2000, 23, 59, true},    {6, 1, 2000, 24, 0, false},
  };
  for (const Case& c : rgCase) {
    const std::string szTime = std::to_string(c.hour) + ":" + (c.minute < 10 ? "0" : "") + std::to_string(c.minute);
    // The old-style file writes the time as 12.00 where the switch and the AAF line use 12:00.
    // Minutes below 10 need the leading zero, or 5 minutes would read as 50 in the dotted form.
    const std::string szOld = std::to_string(c.hour) + "." + (c.minute < 10 ? "0" : "") + std::to_string(c.minute);
    const std::string szCase =
        std::to_string(c.month) + "/" + std::to_string(c.day) + "/" + std::to_string(c.year) + " " + szTime;
    std::vector<std::string> words = {
        "kelvoran", "-qb", std::to_string(c.month), std::to_string(c.day), std::to_string(c.year), szTime, "0", "0",
        "0",        "51.5"};
    std::vector<char*> argv;
    // argv points into the strings of words, so that vector must not change until the switches
    // have been processed.
    for (std::string& word : words) argv.push_back(word.data());
    // Refused cases may print messages. The capture is released before the checks and in every
    // round, since gtest allows only one at a time.
    testing::internal::CaptureStderr();
    const bool fSwitch = FProcessSwitches(static_cast<int>(argv.size()), argv.data()) == 1;
    const bool fOld = FInputData(Write(std::to_string(c.month) + "\n" + std::to_string(c.day) + "\n" +
                                       std::to_string(c.year) + "\n" + szOld + "\n0.00\n0.00\n51.30\n")
                                     .c_str()) == 1;
    // AAF puts the day first and divides the date by dots, as in 29.2.2000.
    const bool fAaf =
        FInputData(Write("#A93:*,Test,*," + std::to_string(c.day) + "." + std::to_string(c.month) + "." +
                         std::to_string(c.year) + "," + szTime + ",London,*\n" + "#B93:2451545.0,51N30,0W00,0W,0\n")
                       .c_str()) == 1;
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(fSwitch, c.fValid) << "-qb " << szCase;
    EXPECT_EQ(fOld, c.fValid) << "old style " << szCase;
    EXPECT_EQ(fAaf, c.fValid) << "AAF " << szCase;
  }
}

TEST_F(ChartFile, UnknownFirstByteIsRefused) {
  EXPECT_EQ(FInputData(Write("x\n").c_str()), 0);
  // The lock must refuse even a file whose contents OldStyleChartInfo loads.
  us.fLockFileIn = 1;
  EXPECT_EQ(FInputData(Write("7\n4\n1990\n18.30\n4.00\n74.00\n40.43\n").c_str()), 0);
}

}  // namespace
