#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"

// A span of years beyond the limit is refused, whatever form gives it, before a search could run for ever.
TEST(SpanYears, HugeSpansAreRefused) {
  const std::vector<std::vector<std::string>> rgForm = {{"-dY", "~Pow 10 400"},
                                                        {"-EY", "20000"},
                                                        {"-tY", "2000", "-20000"},
                                                        {"-dpY", "2000", "~Pow 10 400"},
                                                        {"-ZdY", "1000000"}};
  for (const auto& form : rgForm) {
    std::vector<std::string> args = {"-YQ", "0", "-qj", "2451545"};
    args.insert(args.end(), form.begin(), form.end());
    ProgramRun run = RunProgram(args);
    EXPECT_EQ(run.code, 1) << form[0];
    EXPECT_NE(run.err.find("out of range"), std::string::npos) << form[0] << ": " << run.err;
  }
}
