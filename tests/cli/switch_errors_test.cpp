// Switch errors on the process's command line: the message on standard error and exit code 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// A command line and a text that its standard error must contain. The tests look for szMessage as
// a substring, so it may be a whole line with its newline or just the telling part of one.
struct ErrorCase {
  std::vector<std::string> args;
  const char* szMessage;
};

// Each entry is the whole command line, with nothing added, so those that need a chart bring their
// own -qj. Parameters count from 1 after the switch word: in -q 2 30 2020 12:00 the refused 30 is
// #2. Messages may name the switch in another form than it was typed: -qd and -qj are reported as
// -q, -rc0 as -r, -YzC as -Yz and -ge as -geometry.
const ErrorCase rgErrorCase[] = {
    {{"-q", "2", "30", "2020", "12:00"}, "Kelvoran: Value 30 passed to parameter #2 of switch -q out of range.\n"},
    {{"-W"}, "Kelvoran: Unknown switch '-W'\n"},
    {{"5"}, "Kelvoran: Unknown switch '5'\n"},
    {{"-zl", "abc", "0"}, "Kelvoran: Bad value passed to parameter #1 of switch -zl\n"},
    {{"-YQ"}, "Kelvoran: Too few options to switch -YQ (0 given, 1 required)\n"},
    {{"-qd", "1", "1"}, "Kelvoran: Too few options to switch -q (2 given, 3 required)\n"},
    {{"-qj", "1e300"}, "switch -q out of range."},
    {{"-qj", "2451545", "-T", "2", "30", "2020"},
     "Kelvoran: Value 30 passed to parameter #2 of switch -T out of range."},
    {{"-qj", "2451545", "-dY", "0"}, "Kelvoran: Value 0 passed to parameter #1 of switch -dY out of range."},
    {{"-qj", "2451545", "-w", "12"}, "Kelvoran: Value 12 passed to switch -w out of range."},
    {{"-qj", "2451545", "-ge", "100"}, "Kelvoran: Value 100 passed to parameter #1 of switch -geometry out of range."},
    {{"-qj", "2451545", "-zv", "abc"}, "Kelvoran: Bad value passed to switch -zv"},
    {{"-rc0", "c.kr", "c.kr", "1", "-1"}, "Kelvoran: Value -1 passed to parameter #4 of switch -r out of range."},
    // Shifts of the moment beyond a few thousand years, each with a chart that converts the moment to whole numbers.
    {{"-qj", "2451545", "-YzC", "1e308", "-3"}, "Kelvoran: Value 1e+308 passed to switch -Yz out of range."},
    {{"-qj", "2451545", "-Yz0", "1e308", "-4"}, "passed to switch -Yz out of range."},
    {{"-qj", "2451545", "-YzO", "-2e8", "-9"}, "Kelvoran: Value -200000000 passed to switch -Yz out of range."},
    {{"-qj", "2451545", "-pd", "1e-308", "-f"}, "passed to switch -pd out of range."},
};

TEST(SwitchErrors, MessageAndExitCode) {
  for (const ErrorCase& test : rgErrorCase) {
    ProgramRun run = RunProgram(test.args);
    EXPECT_EQ(run.code, 1) << test.args[0];
    EXPECT_NE(run.err.find(test.szMessage), std::string::npos) << test.args[0] << ": " << run.err;
  }
}

// Words that are no number of their switch's kind, across the families: each is refused before the chart is cast
// or the file is written.
const ErrorCase rgBadValueCase[] = {
    {{"-x", "abc"}, "Kelvoran: Bad value passed to switch -x\n"},
    {{"-qj", "abc"}, "Kelvoran: Bad value passed to parameter #1 of switch -q\n"},
    {{"-qy", "abc"}, "Kelvoran: Bad value passed to parameter #1 of switch -q\n"},
    {{"-qd", "1", "1", "2000x"}, "Kelvoran: Bad value passed to parameter #3 of switch -q\n"},
    {{"-qb", "1", "1", "2000", "12:00", "0", "0", "abc", "0"},
     "Kelvoran: Bad value passed to parameter #7 of switch -q\n"},
    {{"-Yz0", "abc"}, "Kelvoran: Bad value passed to switch -Yz\n"},
    {{"-YAo", "1", "1", "abc"}, "Kelvoran: Bad value passed to parameter #3 of switch -YA\n"},
    {{"-Ao", "1", "1e999"}, "Kelvoran: Bad value passed to parameter #2 of switch -A\n"},
    {{"-F", "Sun", "Ari", "abc"}, "Kelvoran: Bad value passed to parameter #3 of switch -F\n"},
    {{"-YXS", "nan"}, "Kelvoran: Bad value passed to parameter #1 of switch -YXS\n"},
    {{"-YXp0", "A4", "x"}, "Kelvoran: Bad value passed to parameter #1 of switch -YXp0\n"},
    {{"-XE", "1", "x"}, "Kelvoran: Bad value passed to parameter #2 of switch -XE\n"},
    {{"-w", "3x"}, "Kelvoran: Bad value passed to switch -w\n"},
    {{"-c", "Kock"}, "Kelvoran: Bad value passed to switch -c\n"},
    {{"-R", "Sun", "12abc"}, "Kelvoran: Bad value passed to switch -R\n"},
    {{"-E0", "dx"}, "Kelvoran: Bad value passed to switch -E\n"},
    {{"-dY", "2y"}, "Kelvoran: Bad value passed to parameter #1 of switch -dY\n"},
    {{"-~M", "one", "x"}, "Kelvoran: Bad value passed to parameter #1 of switch -~M\n"},
};

TEST(SwitchErrors, NonNumbersAreBadValues) {
  for (const ErrorCase& test : rgBadValueCase) {
    // The words under test stand between -YQ 0 and a valid chart with an output file. If the bad
    // word were let through, the run would still have a chart to cast and a file to write, instead
    // of stopping to ask for one.
    std::vector<std::string> args = {"-YQ", "0"};
    args.insert(args.end(), test.args.begin(), test.args.end());
    args.insert(args.end(), {"-qj", "2451545", "-o", "x.kr"});
    ProgramRun run = RunProgram(args);
    EXPECT_EQ(run.code, 1) << test.args[0];
    EXPECT_NE(run.err.find(test.szMessage), std::string::npos) << test.args[0] << ": " << run.err;
    // The refusal must come before anything is printed, so even a heading on standard output fails
    // the test.
    EXPECT_EQ(run.out, "") << test.args[0];
    EXPECT_FALSE(std::filesystem::exists(run.dir / "x.kr")) << test.args[0];
  }
}

// Good values are set on the first prompt line, bad ones are given to the same switches on the
// following lines, and -od then writes the settings, so that the file shows which values survived.
TEST(SwitchPrompt, ARefusedValueChangesNothing) {
  ScratchDir dir;
  // Each \n ends one prompt line, and a refused value must not end the prompt. In "-A 4 -x abc"
  // the good switch stands before the bad one on the same line, which is what the later check for
  // -A 4 relies on.
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-Q0"},
                                "-qj 2451545 -YAo 1 1 5.5 -s 10 -I 100\n"
                                "-YAo 1 1 abc\n-s 5x\n-I 120x\n-A 4 -x abc\n"
                                "-qj 2451545 -od s.kr\n.\n");
  // Leaving the prompt with "." gives 2, even after four refused lines; on the process's command
  // line a refused value gives 1.
  EXPECT_EQ(run.code, 2);
  const std::string szOrb = "Bad value passed to parameter #3 of switch -YA\n";
  EXPECT_NE(run.err.find(szOrb), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Bad value passed to switch -s\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Bad value passed to switch -I\n"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Bad value passed to switch -x\n"), std::string::npos) << run.err;
  const std::string szSettings = dir.Read("s.kr");
  // The line covers 1 to 5 with one number each: 5.5 comes from the first prompt line, and the
  // other four were never touched here.
  EXPECT_NE(szSettings.find("-YAo 1 5     5.5 7 7 7 6"), std::string::npos) << szSettings;
  // The switches before a failing one keep their effect.
  EXPECT_NE(szSettings.find("-A 4 "), std::string::npos) << szSettings;
  // Both refused words begin with a valid number, so taking only the leading digits of 5x and 120x
  // would leave 5 and 120 here instead of 10 and 100.
  EXPECT_NE(szSettings.find(":s 10.0"), std::string::npos) << szSettings;
  EXPECT_NE(szSettings.find(":I 100"), std::string::npos) << szSettings;
}

// Shifts within range cast a chart, also near the limits (4,900 years of cusp or object shift), with the charts
// that turn the moment into whole numbers; the sanitizer build runs them too.
TEST(SwitchErrors, PlausibleShiftsCast) {
  // 43000000 hours at 8766 hours a year are about 4,905 years. The object shift goes backwards on
  // purpose: the same number forwards is the case in UnplacedObjectsCli where no planet can be
  // placed and the run fails.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"-YzC", "43000000", "-3"},
                                             {"-YzO", "-43000000", "-9"},
                                             {"-Yz0", "3600", "-4"},
                                             {"-pd", "0.01", "-p", "1", "1", "2000", "-f"},
                                             {"-pd", "27.3", "-p", "1", "1", "2000", "-f"}}) {
    std::vector<std::string> rgsz = {"-YQ", "0", "-qj", "2451545"};
    rgsz.insert(rgsz.end(), args.begin(), args.end());
    ProgramRun run = RunProgram(rgsz);
    EXPECT_EQ(run.code, 0) << args[0] << ": " << run.err;
    // Exit code 0 alone would not show that a chart was printed; the Sun's entry does.
    EXPECT_NE(run.out.find("Sun "), std::string::npos) << args[0] << ": " << run.out;
  }
}

// The lock stands before the request here; the LocksCli tests cover a lock that comes after it.
TEST(SwitchErrors, LockedFileOutputWritesNothing) {
  ProgramRun run = RunProgram({"-0o", "-qj", "2451545", "-o", "x.kr"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("Kelvoran: The switch -o is not allowed now."), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(run.dir / "x.kr"));
}

TEST(SwitchErrors, LockedFileInputRefusesEveryLoad) {
  ScratchDir dir;
  // The file is really there, so a failing load cannot be put down to a missing file.
  dir.Write("c.kr", "@KI730\n-qd 1 1 2000\n");
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"-0i", "-i", "c.kr"}, {"-0i", "-r", "c.kr", "c.kr"}, {"-0i", "-y", "c.kr"}}) {
    ProgramRun run = RunProgramIn(dir, args);
    EXPECT_EQ(run.code, 1) << args[1];
    // The message names -i for all three, also where -r or -y asked for the file, because -0i is
    // the lock that refuses them.
    EXPECT_NE(run.err.find("Kelvoran: The switch -i is not allowed now."), std::string::npos) << run.err;
  }
}

TEST(SwitchErrors, BadChartFileFailsTheRun) {
  ScratchDir dir;
  // The number in the expected message is the code of the file's first character: 'x' is 120 in
  // ASCII.
  dir.Write("j", "x\n");
  ProgramRun run = RunProgramIn(dir, {"-YQ", "0", "-i", "j"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("The chart info file is not in any valid format (character 120)."), std::string::npos)
      << run.err;
}

TEST(SwitchPrompt, PromptPassesEndWithTheQuitWord) {
  ProgramRun run = RunProgram({"-YQ", "0", "-Q0"}, "-qd 7 4 1990 -g\n.\n");
  EXPECT_EQ(run.code, 2);
  size_t iFirst = run.out.find("Input command line > ");
  // This has to stop the test: with iFirst at npos, iFirst + 1 would wrap to 0 and the next search
  // would start from the beginning.
  ASSERT_NE(iFirst, std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Input command line > ", iFirst + 1), std::string::npos);
  EXPECT_NE(run.out.find("Kelvoran 7.30 exited."), std::string::npos);
}

TEST(ChartPrompt, AsksEveryFieldWhenNoChartIsGiven) {
  // A refused answer is asked for again, so each bad one stands just before its replacement: 13
  // then Sep for the month, abc then 2000 for the year. Zzzz is unknown to the atlas but is kept
  // as the place's name, so daylight, zone and coordinates follow by hand.
  ProgramRun run = RunProgram({"-YQ", "0"}, "13\nSep\n1\nabc\n2000\n6:30pm\nZzzz\ny\nET\n122W20\n47N36\nBob\n");
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.err.find("Value 13 out of range from 1 to 12."), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("Bad value 'abc'."), std::string::npos) << run.err;  // Not the year 1.
  EXPECT_NE(run.err.find("Couldn't find anything in atlas matching location."), std::string::npos) << run.err;
  // The heading shows how the answers were read: y as DT, ET as Zone 5W, 122W20 as 122:20W and
  // 47N36 as 47:36N.
  EXPECT_NE(run.out.find("Kelvoran 7.30 chart for Bob\nFri Sep  1, 2000  6:30pm (DT Zone 5W) Zzzz 122:20W 47:36N\n"),
            std::string::npos)
      << run.out;
}

TEST(SwitchPrompt, EndOfInputEndsEvenWithExitingLocked) {
  // With no input the first read already meets its end. RunBinaryIn has no time limit, so a
  // program that kept on asking would hang this test rather than fail it.
  ProgramRun run = RunProgram({"-0q"}, "");
  EXPECT_EQ(run.code, 2);
}

}  // namespace
