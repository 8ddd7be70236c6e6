// Failing switches on the real command line: the message, the empty line after a range message, and exit code 1.
#include <gtest/gtest.h>

#include "case_names.h"
#include "cli/run_program.h"

namespace {

struct MessageCase {
  std::vector<std::string> args;
  const char* szMessage;
};

std::string SzCaseText(const MessageCase& c) {
  return SzJoinWords(c.args);
}

// Unlike the suites built on the fixture, this one starts the program through RunProgram and needs
// no saved globals.
class SwitchMessages : public testing::TestWithParam<MessageCase> {};

TEST_P(SwitchMessages, EndTheProgramWithCodeOne) {
  const ProgramRun run = RunProgram(GetParam().args);
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find(GetParam().szMessage), std::string::npos) << run.err;
}

// The first row includes both line ends, so it also checks the empty line after the message. Rows
// without the program name leave open what stands before the text. The last row uses the lowest
// 32-bit int, which has no positive counterpart and must still be printed unchanged.
const MessageCase rgcase[] = {
    {{"-YR", "10", "5"}, "Kelvoran: Value 5 passed to parameter #2 of switch -YR out of range.\n\n"},
    {{"-Y7O", "0", "0", "9"}, "Kelvoran: Value 9 passed to parameter #3 of switch -Y7 out of range."},
    {{"-YQ"}, "Kelvoran: Too few options to switch -YQ (0 given, 1 required)"},
    {{"-M", "49"}, "Kelvoran: Value 49 passed to parameter #1 of switch -M out of range."},
    {{"-qj", "2451545", "-c", "Kock"}, "Bad value passed to switch -c"},
    {{"-qj", "2451545", "-k", "-YkO", "1", "1", "99"}, "Value 99 passed to parameter #3 of switch -Yk out of range."},
    {{"-YS", "5", "abc"}, "Kelvoran: Bad value passed to parameter #2 of switch -YS"},
    {{"-YY", "3"}, "Kelvoran: Switch only allowed in file context."},
    {{"-Xs", "-2147483648"}, "Kelvoran: Value -2147483648 passed to parameter #1 of switch -Xs out of range."},
};

INSTANTIATE_TEST_SUITE_P(Table, SwitchMessages, testing::ValuesIn(rgcase), SzCaseName<SwitchMessages::ParamType>);

TEST(SwitchRuns, MacroThatRunsItselfEndsWithAnError) {
  // Macro 1 consists of a call to itself. Just an error text and exit code 1 are required here,
  // not a certain wording.
  const ProgramRun run = RunProgram({"-YQ", "0", "-M0", "1", "-M 1", "-M", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_FALSE(run.err.empty());
}

TEST(SwitchRuns, TableOfOrbsIsShownWithoutAChart) {
  // The orbs of aspects 1 and 2 become 8 and 1.5, and -HA must print these and not the defaults.
  // No switch in the list gives a chart, yet the exit code has to be 0.
  const ProgramRun run = RunProgram({"-YQ", "0", "-YAo", "1", "2", "8", "1.5", "-HA"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("+/- 8 degrees"), std::string::npos);
  EXPECT_NE(run.out.find("+/- 1.5 degrees"), std::string::npos);
}

}  // namespace
