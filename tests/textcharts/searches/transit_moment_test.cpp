#include <gtest/gtest.h>

#include <string>

#include "cli/run_program.h"

// The transit list of a date alone is cast at the chart's own time of day, known only once the chart is.
TEST(TransitMoment, ADateAloneTakesTheChartsTimeOfDay) {
  const std::vector<std::string> chart = {"-YQ",  "0",     "-qa", "1",   "1",   "2000", "14:19", "0",
                                          "0W00", "51N30", "-R0", "Sun", "Moo", "-RT0", "Sun",   "Moo"};
  std::vector<std::string> byDate = chart, byTime = chart;
  for (const char* sz : {"-T", "12", "31", "2020"}) byDate.push_back(sz);
  for (const char* sz : {"-Tt", "12", "31", "2020", "14:19"}) byTime.push_back(sz);
  ProgramRun date = RunProgram(byDate), time = RunProgram(byTime);
  EXPECT_EQ(date.code, 0) << date.err;
  EXPECT_NE(date.out.find("power:"), std::string::npos) << date.out;
  EXPECT_EQ(date.out, time.out);
}
