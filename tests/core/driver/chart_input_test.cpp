#include "core/driver/chart_input.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/driver/prompt_switches.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/text/output.h"

namespace {

// Feeds text to the prompts as if typed, and sends what they print to a scratch stream.
class TypedInput : public ::testing::Test {
 protected:
  void Type(const std::string& text) {
    fileIn = std::tmpfile();
    ASSERT_NE(fileIn, nullptr);
    std::fputs(text.c_str(), fileIn);
    std::rewind(fileIn);
    fileTextInput = fileIn;
  }
  void SetUp() override {
    usSaved = us;
    isSaved = is;
    ciSaved = ciCore;
    us.fLockExit = 1;
    us.nScrollRows = 0;
  }
  void TearDown() override {
    fileTextInput = stdin;
    if (fileIn != nullptr) std::fclose(fileIn);
    us = usSaved;
    is = isSaved;
    ciCore = ciSaved;
  }

 private:
  FILE* fileIn = nullptr;
  UserOptions usSaved;
  RunState isSaved;
  ChartInfo ciSaved;
};

TEST_F(TypedInput, PromptLineSplitsIntoWords) {
  Type("-qd 7 4 1990 -zi \"Ann Lee\" Delhi\n");
  char line[cchPromptLine];
  char* words[100];
  ASSERT_EQ(NPromptSwitches(line, words), 8);
  EXPECT_STREQ(words[0], "Kelvoran");
  EXPECT_STREQ(words[1], "-qd");
  EXPECT_STREQ(words[6], "Ann Lee");
  EXPECT_STREQ(words[7], "Delhi");
  EXPECT_EQ(words[8], nullptr);
}

TEST_F(TypedInput, EmptyPromptLineHasOnlyTheProgramName) {
  Type("\n");
  char line[cchPromptLine];
  char* words[100];
  EXPECT_EQ(NPromptSwitches(line, words), 1);
}

TEST_F(TypedInput, RangePromptsAskAgainUntilTheValueFits) {
  Type("13\nSep\n6:30pm\n");
  EXPECT_EQ(NInputRange("Month", 1, 12, 1), 9);
  EXPECT_EQ(RInputRange("Time", -2.0, 24.0, 4), 18.5);
}

TEST_F(TypedInput, ChartAskedFieldByField) {
  us.fPromptRounds = 1;
  is.fChartDataSet = 0;
  Type("Feb\n29\n50\n6:30pm\n\ny\nET\n122W20\n47N36\nBob\n");
  ASSERT_EQ(FInputData(szChartTty), 1);
  EXPECT_EQ(ciCore.nMonth, 2);
  EXPECT_EQ(ciCore.nDay, 29) << "the 29th of February is taken for any year";
  EXPECT_EQ(ciCore.nYear, 50);
  EXPECT_EQ(ciCore.rTime, 18.5);
  EXPECT_EQ(ciCore.rDaylight, 1.0);
  EXPECT_EQ(ciCore.rZone, 5.0);
  EXPECT_NEAR(ciCore.rLongitude, 122.0 + 20.0 / 60.0, 1e-9);
  EXPECT_NEAR(ciCore.rLatitude, 47.6, 1e-9);
  EXPECT_EQ(ciCore.szName, "Bob");
  EXPECT_EQ(ciCore.szPlace, "");
  EXPECT_EQ(is.fChartDataSet, 0);
}

TEST_F(TypedInput, ChartRecordsByName) {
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
  EXPECT_GE(ciCore.nYear, 2020);
  EXPECT_GE(ciCore.rTime, 0.0);
  EXPECT_LT(ciCore.rTime, 24.0);
}

}  // namespace
