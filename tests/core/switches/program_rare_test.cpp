/*
 * Feeds tables of switch words to the interpreter and checks the globals and messages that result.
 * The field suite demands result 1 and then calls the row's own check; the failure suite demands
 * result 0 and searches the captured error text for the row's message. Both go through Run of the
 * shared fixture, which saves the settings before a test and puts them back afterwards, so a row
 * starts from the saved state and not from what the row before it wrote. Two separate tests cover
 * values kept after a failure and the limits on nested macros.
 */
#include <functional>

#include "case_names.h"
#include "switch_fixture.h"

namespace {

// The check captures nothing and reads the globals directly, so it means something only after Run
// and before the fixture's destructor restores them.
struct FieldCase {
  const char* szWhat;
  std::vector<std::string> words;
  std::function<void()> check;
};

std::string SzCaseText(const FieldCase& c) {
  return c.szWhat;
}

class ProgramAndRareFields : public SwitchTest, public testing::WithParamInterface<FieldCase> {};

TEST_P(ProgramAndRareFields, SetTheirFields) {
  SCOPED_TRACE(GetParam().szWhat);
  // A failed run stops the test here, so the check does not add a list of misleading field errors
  // to the real one.
  ASSERT_EQ(Run(GetParam().words), 1) << err;
  GetParam().check();
}

const FieldCase rgcaseFields[] = {
    {"M0 stores a macro that M runs",
     {"-M0", "5", "-3 -9", "-M", "5"},
     [] {
       // Macro numbers count from 1 and the array from 0, so macro 5 is kept at index 4. The two
       // flags below show that the stored text was also run, one switch for each flag.
       EXPECT_EQ(szMacro[4], "-3 -9");
       EXPECT_EQ(us.fDecanPositions, 1);
       EXPECT_EQ(us.fNavamsaPositions, 1);
     }},
    {"M2 sets the lines of charts 1 and 2",
     {"-M2", "a", "b"},
     [] {
       EXPECT_EQ(szWheel[1], "a");
       EXPECT_EQ(szWheel[2], "b");
       EXPECT_EQ(szWheel[0], "");
     }},
    {"M20 sets line 0 last",
     {"-M20", "a", "b", "c"},
     [] {
       EXPECT_EQ(szWheel[1], "a");
       EXPECT_EQ(szWheel[2], "b");
       EXPECT_EQ(szWheel[0], "c");
     }},
    {"hooks by their letters",
     {"-~a0", "1", "-~a", "2", "-~F", "3", "-~FC", "4", "-~v3", "5", "-~U", "6"},
     [] {
       // Each of the six switches takes one word. The letters after ~ choose the field: a0 and a
       // differ, and so do F and FC, so a longer form must not be taken for its shorter beginning.
       EXPECT_EQ(us.szHookAspSummary, "1");
       EXPECT_EQ(us.szHookAspPower, "2");
       EXPECT_EQ(us.szHookSignFont, "3");
       EXPECT_EQ(us.szHookHouseFont, "4");
       EXPECT_EQ(us.szHookDecanMark, "5");
       EXPECT_EQ(us.szHookExtraStar, "6");
     }},
    {"~Q3 evaluates instead of storing",
     {"-~Q3", "1"},
     [] {
       EXPECT_EQ(us.szHookBeforeShow, "");
       EXPECT_EQ(us.szHookAfterShow, "");
     }},
    {"~M stores an expression macro", {"-~M", "26", "Add 1 2"}, [] { EXPECT_EQ(rgszExpMacro[26], "Add 1 2"); }},
    {"~0 turns the hooks off", {"-~0"}, [] { EXPECT_EQ(us.fExprHooksOff, 1); }},
    {"0oi locks output and input",
     {"-0oi"},
     [] {
       EXPECT_EQ(us.fLockFileOut, 1);
       EXPECT_EQ(us.fLockFileIn, 1);
       // Neither o nor i selects this lock, so it must stay as it was.
       EXPECT_EQ(us.fLockGraphics, 0);
     }},
    {"_0oi does nothing", {"_0oi"}, [] { EXPECT_EQ(us.fLockFileOut, 0); }},
    {"k1 then k turns the colours off",
     {"-k1", "-k"},
     [] {
       // The plain -k must undo the form with a digit completely, in both fields.
       EXPECT_EQ(us.nAnsiColor, 0);
       EXPECT_EQ(us.nCharMode, 0);
     }},
    {"Q0 prompts first and then",
     {"-Q0"},
     [] {
       EXPECT_EQ(us.fPromptFirst, 1);
       EXPECT_EQ(us.fPromptLoop, 1);
     }},
    {"Yn0 leaves the true nodes",
     {"-Yn0"},
     [] {
       EXPECT_EQ(us.fNoNutation, 1);
       EXPECT_EQ(us.fTrueNodes, 0);
     }},
    {"Yu0 sets both eclipse flags",
     {"=Yu0"},
     [] {
       EXPECT_EQ(us.fEclipseAnywhere, 1);
       EXPECT_EQ(us.fEclipseInfo, 1);
     }},
    {"Yc names the angles as cusps",
     {"-Yc"},
     [] {
       EXPECT_EQ(szObjDisp[objAscendant], "1st Cusp");
       EXPECT_EQ(szObjDisp[objMidheaven], "10th Cusp");
     }},
    {"Yc then YD with one character puts back the built-in name",
     {"-Yc", "-YD", "22", "X"},
     [] {
       // A single character is a request to reset, so X is never stored. The reset goes to the
       // built-in name and not to the "1st Cusp" that -Yc had set, and it leaves the other angles
       // with their cusp names.
       EXPECT_EQ(szObjDisp[objAscendant], "Ascendant");
       EXPECT_EQ(szObjDisp[objNadir], "4th Cusp");
     }},
    {"Yi5 sets directory 5, Yi directory 0",
     {"-Yi5", "/a", "-Yi", "/b"},
     [] {
       EXPECT_EQ(us.rgszSearchDir[5], "/a");
       EXPECT_EQ(us.rgszSearchDir[0], "/b");
       EXPECT_EQ(is.fEphemerisPathSet, 0);
     }},
    {"_Yz0 clears the fixed Delta T", {"-Yz0", "65", "_Yz0"}, [] { EXPECT_EQ(us.rDeltaTSec, rUnset); }},
    {"Yz0, YzO and Yz",
     {"-Yz0", "65", "-YzO", "1.5", "-Yz", "-1440"},
     [] {
       // The three forms differ only in the character after z and write three different fields.
       // The last one also shows that -1440 is read as a value although it begins like a switch.
       EXPECT_EQ(us.rDeltaTSec, 65.0);
       EXPECT_EQ(us.rObjShiftHours, 1.5);
       EXPECT_EQ(us.lNowOffsetMin, -1440);
     }},
    {"Yq2 keeps two run lines",
     {"-Yq2", "-+ 1", "-+y"},
     [] {
       // The digit is the number of words to take. Both words look like switches but are stored as
       // text and not run at this point.
       EXPECT_EQ(us.nRunLines, 2);
       EXPECT_EQ(is.rgszRunCommand[0], "-+ 1");
       EXPECT_EQ(is.rgszRunCommand[1], "-+y");
     }},
    {"Y10 rotates to the sign start",
     {"-Y10", "Sun", "Moon"},
     [] {
       EXPECT_EQ(us.objRotateFrom, objSun);
       EXPECT_EQ(us.objRotateTo, objMoon);
       EXPECT_EQ(us.fRotateToSignStart, 1);
     }},
    {"YQ, YP, Yb",
     {"-YQ", "0", "-YP", "-1", "-Yb", "199"},
     [] {
       EXPECT_EQ(us.nScrollRows, 0);
       // The value -1 is accepted here, while 2 is refused in the failure table below.
       EXPECT_EQ(us.nArabicNight, -1);
       EXPECT_EQ(us.nBioDays, 199);
     }},
};

INSTANTIATE_TEST_SUITE_P(Table, ProgramAndRareFields, testing::ValuesIn(rgcaseFields),
                         SzCaseName<ProgramAndRareFields::ParamType>);

struct FailCase {
  std::vector<std::string> words;
  const char* szMessage;
};

std::string SzCaseText(const FailCase& c) {
  return SzJoinWords(c.words);
}

class ProgramAndRareFailures : public SwitchTest, public testing::WithParamInterface<FailCase> {};

TEST_P(ProgramAndRareFailures, PrintTheirMessage) {
  SCOPED_TRACE(GetParam().szMessage);
  // This does not stop the test, so the message is still compared when the result is wrong.
  EXPECT_EQ(Run(GetParam().words), 0);
  EXPECT_NE(err.find(GetParam().szMessage), std::string::npos) << err;
}

// Several rows sit just past a limit: -~M takes 26 in the table above and refuses 27 here. In -M3
// and -Yq3 the digit sets how many words are required, so two words give "2 given, 3 required".
// The row with the byte 7f expects only the start of the message and leaves open how that byte is
// printed.
const FailCase rgcaseFailures[] = {
    {{"-M", "49"}, "Value 49 passed to parameter #1 of switch -M out of range."},
    {{"-M3", "a", "b"}, "Too few options to switch -M (2 given, 3 required)"},
    {{"-~M", "27", "1"}, "Value 27 passed to parameter #1 of switch -~M out of range."},
    {{"-~"}, "Too few options to switch -~ (0 given, 1 required)"},
    {{"-Yq3", "a", "b"}, "Too few options to switch -Yq (2 given, 3 required)"},
    {{"-Yz0"}, "Too few options to switch -Yz (0 given, 1 required)"},
    {{"-YP", "2"}, "Value 2 passed to switch -YP out of range."},
    {{"-YQ"}, "Too few options to switch -YQ (0 given, 1 required)"},
    {{"-YY", "3"}, "Switch only allowed in file context."},
    {{"-YW"}, "Unknown switch '-YW'"},
    {{"-Y\x7f"}, "Unknown switch"},
    {{"-Y1", "Sun", "131"}, "Value 131 passed to parameter #2 of switch -Y1 out of range."},
};

INSTANTIATE_TEST_SUITE_P(Table, ProgramAndRareFailures, testing::ValuesIn(rgcaseFailures),
                         SzCaseName<ProgramAndRareFailures::ParamType>);

TEST_F(SwitchTest, RotationKeepsBothObjectsWhenOneFails) {
  ASSERT_EQ(Run({"-Y1", "Sun", "Moon"}), 1);
  EXPECT_EQ(Run({"-Y1", "Mars", "200"}), 0);
  // Mars was a valid first object, yet the Sun is still there: both words have to pass before
  // either is stored.
  EXPECT_EQ(us.objRotateFrom, objSun);
}

int CountOf(const std::string& text, const std::string& part) {
  int n = 0;
  // The search resumes one character after the last hit, so overlapping hits count too: "aa" is
  // found twice in "aaa".
  for (size_t ich = text.find(part); ich != std::string::npos; ich = text.find(part, ich + 1)) n++;
  return n;
}

// A macro that fails in its own switches leaves the line that ran it going on; one that runs into the nesting
// limits, by depth or by the number of runs, ends the whole line with one message, however wide the macros fan out.
TEST_F(SwitchTest, NestingLimitsEndTheWholeLineWithOneMessage) {
  std::vector<std::string> rgszChain;  // Each of 28 macros runs the next twice: 2^28 runs if nothing stops them.
  for (int i = 1; i <= 28; i++)
    for (const std::string& sz :
         {std::string("-M0"), std::to_string(i), "-M " + std::to_string(i + 1) + " -M " + std::to_string(i + 1)})
      rgszChain.push_back(sz);
  // Macro 29 ends the chain without running another. The chain is therefore 29 levels deep, and
  // since its row expects the message about the number of runs, that depth has to stay within the
  // depth limit.
  rgszChain.insert(rgszChain.end(), {"-M0", "29", "-z 0", "-M", "1", "-3"});
  struct Case {
    std::vector<std::string> rgsz;
    const char* szMessage;  // Empty: the macro's failure is its own, and the line goes on.
  };
  // The -3 at the end of each line is the marker: it sets the flag only if the line goes on after
  // the macro. The third row runs itself twice, so a stop that ended just the innermost macro
  // would start the second call at every level and repeat the message.
  const Case rgcase[] = {
      {{"-M0", "1", "-W", "-M", "1", "-3"}, ""},
      {{"-M0", "1", "-M 1", "-M", "1", "-3"}, "Switch macros nested too deeply."},
      {{"-M0", "1", "-M 1 -M 1", "-M", "1", "-3"}, "Switch macros nested too deeply."},
      {rgszChain, "ran more than 100000 times within one command line."},
  };
  for (const Case& c : rgcase) {
    // Word 2 is the text of the first macro defined, which tells the rows apart.
    SCOPED_TRACE(c.rgsz[2]);
    // All rows share one fixture, and the first leaves the flag at 1, which would spoil the
    // expected 0 of the rows after it.
    us.fDecanPositions = 0;
    const bool fGoesOn = *c.szMessage == '\0';
    EXPECT_EQ(Run(c.rgsz), fGoesOn ? 1 : 0);
    EXPECT_EQ(us.fDecanPositions, fGoesOn ? 1 : 0);
    if (!fGoesOn) {
      // The program name opens a message, so counting it counts the messages.
      EXPECT_EQ(CountOf(err, "Kelvoran:"), 1) << err;
      EXPECT_NE(err.find(c.szMessage), std::string::npos) << err;
    }
  }
}

}  // namespace
