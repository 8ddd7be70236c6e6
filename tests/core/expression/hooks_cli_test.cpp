// Every hook runs where it belongs: each one runs a switch macro that shows a value, so the number of shown
// values says how often the hook ran, and their order says when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> chart = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", "51N30"};
const std::string shown = "Expression returned: ";

int CountShown(const std::string& err) {
  int n = 0;
  for (size_t i = err.find(shown); i != std::string::npos; i = err.find(shown, i + 1)) n++;
  return n;
}

struct HookCase {
  const char* szLetters;            // After -~.
  std::vector<std::string> rgsArg;  // What reaches the hook's point.
  int nMin;                         // Runs at least this often...
  int nMax;                         // ... and at most this often.
};

const std::vector<std::string> wheel = {"-Xbw", "-Xo", "w.bmp"};

std::vector<std::string> Wheel(std::vector<std::string> args) {
  args.insert(args.end(), wheel.begin(), wheel.end());
  return args;
}

constexpr int many = 100000;

const HookCase rghook[] = {
    {"g", {"-g"}, 1, many},
    {"a", {"-a"}, 1, many},
    {"a0", {"-a"}, 1, 1},
    {"m", {"-m"}, 1, many},
    {"ma", {"-ma"}, 1, many},
    {"j", {"-j"}, 1, many},
    {"j0", {"-j"}, 12, 12},
    {"L", {"-L"}, 1, many},
    {"E", {"-E"}, 28, 31},
    {"d", {"-d"}, 1, many},
    {"dv", {"-d"}, 1, many},
    {"t", {"-t", "1", "2000"}, 1, many},
    {"P", {"-P"}, 1, many},
    {"O", {"-v"}, 10, many},
    {"C", {"-v"}, 12, 12},
    {"A", {"-a"}, 1, many},
    {"p", {"-p", "1", "1", "2010"}, 1, 1},
    {"p0", {"-p0", "1", "1", "2010"}, 1, 1},
    {"kO", Wheel({}), 1, many},
    {"kA", Wheel({}), 1, many},
    {"kv", Wheel({}), 1, many},
    {"F", Wheel({}), 12, many},
    {"FC", Wheel({}), 12, many},
    {"FO", Wheel({}), 1, many},
    {"FA", Wheel({"-g"}), 1, many},
    {"v", {"-v"}, 1, many},
    {"v3", Wheel({"-v3"}), 36, 36},
    {"Xt", Wheel({}), 1, 1},
    {"U", {"-HO", "-XU", "_X"}, 1, many},
    {"U0", {"-HO", "-XE", "1", "4", "_X"}, 1, 4},
    {"q1", {"-v"}, 1, 1},
    {"q2", {"-v"}, 1, 1},
    {"Q1", {"-v"}, 1, 1},
    {"Q2", {"-v"}, 1, 1},
};

TEST(HookCli, EveryHookRunsAtItsPoint) {
  EXPECT_EQ(std::size(rghook), 34u);
  for (const HookCase& h : rghook) {
    std::vector<std::string> args = chart;
    args.insert(args.end(), {"-M0", "1", "-~ @Z", std::string("-~") + h.szLetters, "Do Switch 1 1"});
    args.insert(args.end(), h.rgsArg.begin(), h.rgsArg.end());
    ProgramRun run = RunProgram(args);
    int n = CountShown(run.err);
    EXPECT_EQ(run.code, 0) << h.szLetters << "\n" << run.err;
    EXPECT_GE(n, h.nMin) << "-~" << h.szLetters;
    EXPECT_LE(n, h.nMax) << "-~" << h.szLetters;
  }
}

// Before the action's cast, the cast's start, each object, the cast's end, after the display; and a filter that
// returns 0 removes what it filters.
TEST(HookCli, HooksRunInTheOrderOfAnAction) {
  std::vector<std::string> args = chart;
  args.insert(args.end(),
              {"-M0",  "1",        "-~ 1",     "-M0",      "2",        "-~ 2",    "-M0",
               "3",    "-~ 3",     "-M0",      "4",        "-~ 4",     "-M0",     "5",
               "-~ 5", "-~Q1",     "Switch 1", "-~q1",     "Switch 2", "-~O",     "If Equ @V O_Sun Switch 3",
               "-~q2", "Switch 4", "-~Q2",     "Switch 5", "-~a",      "=Z 4321", "-a"});
  ProgramRun run = RunProgram(args);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find(shown + "1\n" + shown + "2\n" + shown + "3\n" + shown + "4\n" + shown + "5\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("power:  4.32"), std::string::npos) << run.out;

  args = chart;
  args.insert(args.end(), {"-~P", "0", "-P"});
  ProgramRun none = RunProgram(args);
  args.resize(chart.size());
  args.insert(args.end(), {"-~P", "1", "-P"});
  ProgramRun all = RunProgram(args);
  EXPECT_LT(none.out.size() + 1000, all.out.size());
}

}  // namespace
