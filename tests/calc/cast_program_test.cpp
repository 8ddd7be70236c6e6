// The program casting charts from its command line, in an empty folder with no search path set: the positions
// must come from the library's own data files.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// Splits on runs of whitespace and knows no quoting, so doubled blanks vanish and one argument can
// never hold a space.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The trailing blank matters: each case's switches are appended directly, and without it the
// latitude would fuse with the next switch, as in "51N30-b0".
const std::string szChart = "-YQ 0 -qa 7 4 1990 12:00 0 0W00 51N30 ";

// One command-line tail and the fragments its output must contain. Fragments are searched for
// independently, so their order is not checked, but blanks inside them count: a one-digit degree
// is padded, as in "House cusp 10:  9Leo35".
struct Case {
  const char* szArgs;
  std::vector<const char*> rgszShown;
};

TEST(CastProgram, ChartsShowTheLibrarysPositions) {
  const Case rgCase[] = {
      {"-b0 -R0 1 2 11 16 19 20 22 31",
       {"12Can15'33\"", "2Sag40'48\"", "18Can02'50\"", "8Aqu41'31\"", "29Aqu03'03\"", "20Ari04'19\"", "8Lib37'48\"",
        "11Can15'20\""}},
      {"-s -R0 1", {"17Gem38", "House cusp  1: 14Vir01"}},
      {"-R0 0 1 4 -h 5", {"24Lib27", "8Vir25", "7Leo40"}},
      {"-R0 34 35 44 56", {"20Can04", "18Sco44", "5Can40", "20Can05"}},
      {"-z 0 -p 7 4 2020 -R0 1 2", {"10Leo54", "5Cap00", "House cusp 10:  9Leo35"}},
      {"-z 0 -p0 7 4 2020 -R0 1 2", {"12Leo15", "House cusp 10: 11Leo15"}},
      {"-R0 1 -x 5", {"1Vir17"}},
      {"-R0 1 -c 1", {"House cusp  2:  7Sco10"}},
      {"-R0 1 -c 9", {"House cusp  2: 11Sco48"}},
      {"-R0 1 -c 20", {"House cusp  2: 24Lib36"}},
      {"-c 3 -c3 1 -R0 10", {"[ 1st house]"}},
      {"-R0 84", {"15Pis11", "Star # 1:  0.46"}},
      {"-Yh -s -R0 1", {"17Gem40"}},
      {"-c 22 -R0 19", {"29Aqu03"}},
      {"-z 0 -p1 1 4 2021", {"House cusp 10: 11Leo45"}},
  };
  for (const Case& c : rgCase) {
    const ProgramRun run = RunProgram(Words(szChart + c.szArgs));
    SCOPED_TRACE(c.szArgs);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, "");
    for (const char* sz : c.rgszShown) EXPECT_NE(run.out.find(sz), std::string::npos) << sz << "\n" << run.out;
  }
}

TEST(CastProgram, NegativeTimeAndTheReformDay) {
  // July 4 at -1:30 is 22:30 on July 3, and the Moon's place is the one for that earlier evening.
  ProgramRun run = RunProgram(Words("-YQ 0 -qa 7 4 1990 -1:30 0 0W00 51N30 -R0 2"));
  EXPECT_NE(run.out.find("25Sco59"), std::string::npos) << run.out;
  // Julian days begin at noon, so the half day is a midnight: the one that opens the first
  // Gregorian date.
  run = RunProgram(Words("-YQ 0 -qj 2299160.5 -R0 1"));
  EXPECT_NE(run.out.find("Fri Oct 15, 1582"), std::string::npos) << run.out;
}

TEST(CastProgram, AMissingStarIsReportedOnce) {
  const ProgramRun run = RunProgram(Words(szChart + "-YU 84 Nosuch -R0 84"));
  EXPECT_NE(run.err.find("nosuch"), std::string::npos) << run.err;
  // The first and last occurrence coincide only if there is a single one. The check above is
  // needed too, since two failed searches would also compare equal.
  EXPECT_EQ(run.err.find("nosuch"), run.err.rfind("nosuch"));
}

}  // namespace
