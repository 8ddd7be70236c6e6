// The expression language as the user meets it: -~ shows a value, hooks change a cast chart, and no input makes
// the program trap, loop or overflow its stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// These switches go before each test's own. The last one casts for Julian day 2451545, noon on 1
// January 2000, and the Sun at 10Cap22 and Moon at 13Sco19 expected below hold for that moment
// only.
const std::vector<std::string> chart = {"-YQ", "0", "-qj", "2451545"};

std::vector<std::string> Chart(std::vector<std::string> args) {
  args.insert(args.begin(), chart.begin(), chart.end());
  return args;
}

bool FHas(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The six values are matched as one string, so their order counts and nothing may be shown between
// them. The loop itself shows 4, while @b, read by a later switch, still holds its sum 0 + 1 + 2 +
// 3 = 6. Macro 1 gives 2 * 5 = 10, and LonDiff goes the short way over 0 degrees, from 350 to 10.
TEST(ExpressionCli, ShownValues) {
  ProgramRun run =
      RunProgram(Chart({"-~", "Div 7.0 2", "-~", "For %A 1 3 =B Add @b @a", "-~", "@b", "-~M", "1", "Mul O_Moon S_Leo",
                        "-~", "Macro 1", "-~", "DayWeek 1 1 2000", "-~", "LonDiff 350 10"}));
  EXPECT_EQ(run.code, 0);
  EXPECT_NE(run.err.find("Expression returned: 3.5\n"
                         "Expression returned: 4\n"
                         "Expression returned: 6\n"
                         "Expression returned: 10\n"
                         "Expression returned: 6\n"
                         "Expression returned: 20.0\n"),
            std::string::npos)
      << run.err;
}

// The hook sets @w only when @v is the Sun, and 15.5 degrees is 15Ari30. The switch macro run by
// -~Q2 then reads ObjLon 1, which shows that the cast chart itself holds the new longitude.
TEST(ExpressionCli, HooksAdjustTheCastAndRunSwitchMacros) {
  ProgramRun run =
      RunProgram(Chart({"-~O", "If Equ @v O_Sun =W 15.5", "-M0", "1", "-~ \"ObjLon 1\"", "-~Q2", "Switch 1"}));
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(FHas(run.out, "Sun : 15Ari30")) << run.out;
  EXPECT_TRUE(FHas(run.err, "Expression returned: 15.5")) << run.err;
}

// If the hook still ran, =W 0 would move the Sun to the start of Aries. The incomplete Add still
// shows 0 and the program ends with code 0.
TEST(ExpressionCli, AWarningTurnsTheHooksOff) {
  ProgramRun run = RunProgram(Chart({"-~O", "=W 0", "-~", "Add 1"}));
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(FHas(run.err, "Couldn't get parameter 2 of function Add due to end of line.")) << run.err;
  EXPECT_TRUE(FHas(run.err, "Expression returned: 0")) << run.err;
  EXPECT_TRUE(FHas(run.out, "Sun : 10Cap22")) << run.out;
}

// A hook that gives no number leaves the positions as they were.
TEST(ExpressionCli, HookResultsThatAreNoNumberAreIgnored) {
  ProgramRun run = RunProgram(Chart({"-~O", "=W Sqr -1"}));
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(FHas(run.out, "Sun : 10Cap22")) << run.out;
  EXPECT_TRUE(FHas(run.out, "Moon: 13Sco19")) << run.out;
}

struct ShownCase {
  const char* expression;
  const char* shown;
};

TEST(ExpressionCli, ExtremeValues) {
  // The quotient of the first case, 2147483648, is one more than a 32-bit int holds, so the
  // dividend is expected back. The line end in an expected text pins the last digit; the text for
  // Pow 10 300 has none because it is only the start of a 301-digit number.
  const ShownCase cases[] = {
      {"Div -2147483648 -1", "Expression returned: -2147483648\n"},
      {"Mod -2147483648 -1", "Expression returned: 0\n"},
      {"Hue Pow 10 20", "Expression returned: 16711850\n"},
      {"PolDist 0 8 0 8", "Expression returned: 0.0\n"},
      {"PolDist 0 12 0 12", "Expression returned: 0.0\n"},
      {"Pow 10 300",
       "Expression returned: 1000000000000000052504760255204420248704468581108159154915854115511802457988"},
      {"_b", "Expression returned: 1\n"},
  };
  for (const ShownCase& c : cases) {
    ProgramRun run = RunProgram(Chart({"-~", c.expression}));
    EXPECT_EQ(run.code, 0) << c.expression;
    EXPECT_TRUE(FHas(run.err, c.shown)) << c.expression << ": " << run.err;
  }
}

// Endless recursion through macros or through the aspect hook ends with an error, not a crash.
TEST(ExpressionCli, RecursionEndsWithAnError) {
  // Macro 1 calls itself, and the aspect hook asks for an aspect and so calls itself, once from a
  // shown expression and once from the -a list. Unlike a bad parameter, this ends the program with
  // code 1.
  const std::vector<std::vector<std::string>> commands = {
      {"-~M", "1", "Macro 1", "-~", "Macro 1"},
      {"-~A", "AspLon 1 2 0", "-~", "AspLon 1 2 0"},
      {"-~A", "AspLon 1 2 0", "-a"},
  };
  for (const auto& args : commands) {
    ProgramRun run = RunProgram(Chart(args));
    EXPECT_EQ(run.code, 1) << args[0];
    EXPECT_TRUE(FHas(run.err, "Expression nested deeper than")) << run.err;
  }
}

}  // namespace
