// Memory that runs out is a message and exit code 1, never an abort.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "cli/run_program.h"

#if defined(__SANITIZE_ADDRESS__)
#define KELVORAN_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KELVORAN_ASAN 1
#endif
#endif

TEST(MemoryCli, RunningOutIsAMessageAndExitOne) {
#ifdef KELVORAN_ASAN
  GTEST_SKIP() << "the address sanitizer needs more address space than the limit leaves";
#endif
  ScratchDir dir;
  const std::string program = "'" KELVORAN_BINARY "' -YQ 0 -qj 2451545 ";
  // A picture too large for the limit to read back: caught where nothing checks it, at the top.
  ASSERT_EQ(
      std::system(
          ("cd '" + dir.path.string() + "' && " + program + "-Xbw -Xw 2000 2000 -Xo big.bmp 2>/dev/null").c_str()),
      0);
  struct Case {
    const char* args;
    const char* message;
  } rgCase[] = {
      {"-Xbw -Xw 4096 4096 -Xo out.bmp", "Kelvoran: Not enough memory for bitmap (50331648 bytes).\n"},
      {"-XI big.bmp -Xbw -Xw 200 200 -Xo out.bmp", "Kelvoran: Not enough memory for this command.\n"},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.args);
    const std::string command = "cd '" + dir.path.string() + "' && HOME=. sh -c \"ulimit -v 30000; exec " + program +
                                c.args + " >/dev/null 2>err.txt\"";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(dir.Read("err.txt"), c.message);
    EXPECT_FALSE(std::filesystem::exists(dir.path / "out.bmp"));
  }
}
