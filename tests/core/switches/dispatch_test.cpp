/*
 * Follows a word from its prefix through PrefixOfWord and FlagRule to the flag it changes, then
 * checks how Run walks a list of words. Run gives 1 when it gets through the list, 0 at a word
 * that fails, and -1 at some switches that are locked. The same flag table serves the direct test
 * of the rule and the test through Run, so the two cannot drift apart.
 */
#include "core/switches/dispatch.h"

#include <gtest/gtest.h>

#include "core/switches/frame.h"
#include "switch_fixture.h"

namespace {

struct FlagCase {
  const char* szWord;
  int nOld;
  int nNew;
};

// Every prefix against both old values; ':' also turns another nonzero value into 1.
constexpr FlagCase rgFlagCase[] = {
    {"-v", 0, 1}, {"-v", 1, 0}, {"/v", 0, 1}, {"/v", 1, 0}, {"v", 0, 1},  {"v", 1, 0},  {"=v", 0, 1},
    {"=v", 1, 1}, {"_v", 0, 0}, {"_v", 1, 0}, {":v", 0, 0}, {":v", 1, 1}, {":v", 7, 1},
};

TEST(SwitchPrefix, SelectsTheFlagRule) {
  for (const FlagCase& test : rgFlagCase) {
    SwitchPrefix prefix = PrefixOfWord(test.szWord);
    SwitchWord sw;
    sw.fOn = prefix.fOn;
    sw.fOff = prefix.fOff;
    sw.fToggle = prefix.fToggle;
    EXPECT_EQ(FlagRule(test.nOld, sw), test.nNew) << test.szWord << " on " << test.nOld;
    // The letter sits at index 0 when there is no prefix and at 1 behind one.
    EXPECT_EQ(prefix.iLetter, test.szWord[0] == 'v' ? 0 : 1) << test.szWord;
  }
}

class Dispatch : public SwitchTest {};

TEST_F(Dispatch, PrefixesReachTheSameFlag) {
  for (const FlagCase& test : rgFlagCase) {
    us.fShowPosList = test.nOld;
    EXPECT_EQ(Run({test.szWord}), 1) << test.szWord;
    EXPECT_EQ(us.fShowPosList, test.nNew) << test.szWord << " on " << test.nOld;
  }
  us.fShowPosList = 0;
  EXPECT_EQ(Run({"-v", "-v"}), 1);
  EXPECT_EQ(us.fShowPosList, 0);
}

TEST_F(Dispatch, LettersOutsideTheTableFail) {
  // The byte \xe9 is negative where char is signed, so it tests the table lookup with a letter
  // outside ASCII.
  for (const char* szWord : {"5", "-W", "-6", "O", "-\xe9", "-O"}) {
    us.fShowPosList = 0;
    EXPECT_EQ(Run({szWord, "-v"}), 0) << szWord;
    EXPECT_EQ(us.fShowPosList, 0) << szWord << ": words after a failure are not looked at";
  }
}

TEST_F(Dispatch, CommentIgnoredAndEmptyWords) {
  us.fShowPosList = us.fShowHouseWheel = 0;
  // A ; ends the list with success, so -w is not reached; in the next run the same holds for -W,
  // which would fail.
  EXPECT_EQ(Run({"-v", ";", "-w"}), 1);
  EXPECT_EQ(us.fShowPosList, 1);
  EXPECT_EQ(us.fShowHouseWheel, 0);
  EXPECT_EQ(Run({"=;", "-W"}), 1);
  // A word that begins with @ and an empty word are passed over.
  EXPECT_EQ(Run({"@KD730", "", "-w"}), 1);
  EXPECT_EQ(us.fShowHouseWheel, 1);
  EXPECT_EQ(Run({}), 1);
}

TEST_F(Dispatch, QuitDoesNothingWhileExitingIsLocked) {
  us.fShowPosList = 0;
  // That -v still runs shows the . was passed over; a real quit would end the test program.
  EXPECT_EQ(Run({".", "-v"}), 1);
  EXPECT_EQ(us.fShowPosList, 1);
}

TEST_F(Dispatch, LockedSwitches) {
  us.fLockFileOut = 1;
  EXPECT_EQ(Run({"-o", "x.kr"}), -1);
  EXPECT_EQ(Run({">", "x.txt"}), -1);
  EXPECT_TRUE(is.szDataOutputFile.empty());
  EXPECT_TRUE(is.szTextOutputFile.empty());
  us.fLockFileIn = 1;
  ChartInfo ciBefore = ciCore;
  EXPECT_EQ(Run({"-i", "chart.kr"}), -1);
  // The result is 0 here, not -1 as for -i, because the switch itself runs and the load inside it
  // is refused.
  EXPECT_EQ(Run({"-r", "a.kr", "b.kr"}), 0) << "a file load is refused wherever it comes from";
  EXPECT_EQ(ciCore.nYear, ciBefore.nYear);
  us.fLockGraphics = 1;
  us.fGraphicsOut = 0;
  EXPECT_EQ(Run({"-X"}), 0);
  EXPECT_EQ(us.fGraphicsOut, 0);
}

TEST_F(Dispatch, GraphicsWordTurnsGraphicsOnByItsPrefix) {
  us.fGraphicsOut = 0;
  EXPECT_EQ(Run({"-X", "-X"}), 1);
  EXPECT_EQ(us.fGraphicsOut, 1) << "-X never toggles";
  // The : prefix keeps the flag as it is, 1 here and 0 after _X below.
  EXPECT_EQ(Run({":X"}), 1);
  EXPECT_EQ(us.fGraphicsOut, 1);
  EXPECT_EQ(Run({"_X"}), 1);
  EXPECT_EQ(us.fGraphicsOut, 0);
  EXPECT_EQ(Run({":X"}), 1);
  EXPECT_EQ(us.fGraphicsOut, 0);
}

TEST_F(Dispatch, BarePrefixMovesTheDayBack) {
  us.nDayOffset = 0;
  // A prefix without a letter takes an optional count of days and goes back one day without it.
  EXPECT_EQ(Run({"-", "3"}), 1);
  EXPECT_EQ(us.nDayOffset, -3);
  us.nDayOffset = 0;
  EXPECT_EQ(Run({"="}), 1);
  EXPECT_EQ(us.nDayOffset, -1);
}

TEST_F(Dispatch, ArgumentsAreSkipped) {
  // "0" after -w is not a row count, so it runs as a switch of its own; "3" is consumed.
  us.fShowHouseWheel = 0;
  us.nWheelRows = 0;
  EXPECT_EQ(Run({"-w", "3", "-v"}), 1);
  EXPECT_EQ(us.nWheelRows, 3);
  EXPECT_EQ(Run({"-w", "-W"}), 0) << "-W is read as a switch, not a count";
}

}  // namespace
