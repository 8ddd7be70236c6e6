// The permanent locks hold for everything the run does: from before the default settings file is read, and for
// every write and picture asked for before the lock came. A refused write is the lock's message and exit 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

const std::vector<std::string> rgszChart = {"-YQ", "0", "-qj", "2451545"};

std::vector<std::string> Args(std::vector<std::string> first, const std::vector<std::string>& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

struct LockCase {
  std::vector<std::string> rgsz;
  const char* szSwitch;  // The switch the message names.
};

}  // namespace

TEST(LocksCli, DefaultSettingsFileRunsUnderTheCommandLineLocks) {
  struct Case {
    const char* szSettings;
    std::vector<std::string> rgsz;
    const char* szMessage;
  };
  const Case rgcase[] = {
      {"@\n-os victim.txt\n", {"-0o", "-0i", "-n"}, "The switch -o is not allowed now."},
      {"@\n-Xbw -Xo victim.txt\n", {"-qj", "2451545", "=0X"}, "The switch -X is not allowed now."},
  };
  for (const Case& c : rgcase) {
    SCOPED_TRACE(c.szSettings);
    ScratchDir dir;
    dir.Write("kelvoran.kr", c.szSettings);
    dir.Write("victim.txt", "keep\n");
    const ProgramRun run = RunProgramIn(dir, Args({"-YQ", "0"}, c.rgsz));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(c.szMessage), std::string::npos) << run.err;
    EXPECT_EQ(dir.Read("victim.txt"), "keep\n");
  }
}

TEST(LocksCli, LockAfterTheRequestStillRefusesIt) {
  const LockCase rgcase[] = {
      {{"-os", "f", "-0o"}, "-o"},
      {{"-o", "f", "-0o"}, "-o"},
      {{"-Xbw", "-Xo", "f", "-0o"}, "-X"},
      {{"-Xbw", "-Xo", "f", "-0X"}, "-X"},
      // A lock from a switch file comes after the command line's own switches have taken effect.
      {{"-os", "f", "-i", "lock.kr"}, "-o"},
      {{"-o", "f", "-i", "lock.kr"}, "-o"},
      {{"-o0", "f", "-i", "lock.kr"}, "-o"},
      {{"-Xbw", "-Xo", "f", "-i", "lock.kr"}, "-o"},
      {{"-Xbw", "-Xo", "f", "-i", "lockx.kr"}, "-X"},
  };
  for (const LockCase& c : rgcase) {
    SCOPED_TRACE(c.rgsz[0] + " ... " + c.rgsz.back());
    ScratchDir dir;
    dir.Write("lock.kr", "@\n-0o\n");
    dir.Write("lockx.kr", "@\n-0X\n");
    const ProgramRun run = RunProgramIn(dir, Args(rgszChart, c.rgsz));
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.err.find(std::string("Kelvoran: The switch ") + c.szSwitch), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("is not allowed now."), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path / "f"));
  }
}
