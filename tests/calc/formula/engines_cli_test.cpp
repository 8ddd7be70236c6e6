// Charts cast by the built-in formulas (-bm, no data file at all) and by the Series engine (=bp, the program's own
// data files), as the user sees them. The expected places are the library's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/run_program.h"

namespace {

// A chart at Greenwich; the switches after it choose the engine and what is shown.
std::vector<std::string> Chart(std::vector<std::string> extra, const char* latitude = "51N30") {
  std::vector<std::string> args = {"-YQ", "0", "-qa", "7", "4", "1990", "12:00", "0", "0W00", latitude};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The listing line of an object, from its four-letter name on.
std::string Line(const std::string& out, const std::string& name) {
  const size_t at = out.find("\n" + name + ":");
  if (at == std::string::npos) return "";
  return out.substr(at + 1, out.find('\n', at + 1) - at - 1);
}

struct Expect {
  const char* name;
  const char* place;
};

void ExpectPlaces(const ProgramRun& run, std::initializer_list<Expect> rgExpect) {
  EXPECT_EQ(run.code, 0) << run.err;
  for (const Expect& e : rgExpect)
    EXPECT_NE(Line(run.out, e.name).find(e.place), std::string::npos) << e.name << " in\n" << run.out;
}

TEST(EnginesCli, BuiltInFormulasCastTheChart) {
  ExpectPlaces(RunProgram(Chart({"-bm", "-b0", "-R0", "1", "2", "16", "20", "22", "31"})), {{"Moon", " 2Sag39'49\""},
                                                                                            {"Nort", " 8Aqu41'14\""},
                                                                                            {"Vert", "20Ari03'57\""},
                                                                                            {"Asce", " 8Lib37'40\""},
                                                                                            {"Midh", "11Can15'10\""},
                                                                                            {"Sun ", "12Can15'"}});
  EXPECT_NE(Line(RunProgram(Chart({"-bm", "-b0", "-R0", "2"})).out, "Moon").find("+12.200000"), std::string::npos);
}

// Seen from Mars the Earth has a place of its own, and in the tropics the Vertex stays in the west.
TEST(EnginesCli, BuiltInEarthFromMarsAndTropicalVertex) {
  ExpectPlaces(RunProgram(Chart({"-bm", "-R0", "0", "1", "-h", "5"})), {{"Eart", "24Lib2"}});
  ExpectPlaces(RunProgram(Chart({"-bm", "-R0", "20"}, "10N00")), {{"Vert", "21Pis08"}});
}

TEST(EnginesCli, BuiltInPlacidusBecomesPorphyryInThePolarCircle) {
  const ProgramRun run = RunProgram(Chart({"-bm", "-R0", "1"}, "70N00"));
  EXPECT_NE(run.err.find("The Placidus system of houses is not defined at extreme latitudes."), std::string::npos)
      << run.err;
  EXPECT_NE(run.out.find("Porphyry Houses"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("House cusp  2:  7Sco48"), std::string::npos) << run.out;
}

TEST(EnginesCli, SeriesEngineWithItsOwnDataFiles) {
  const ProgramRun run = RunProgram(Chart({"=bp", "-R0", "1", "2", "5", "6", "12"}));
  ExpectPlaces(
      run, {{"Sun ", "12Can15"}, {"Moon", " 2Sag40"}, {"Mars", "24Ari27"}, {"Jupi", "20Can05"}, {"Cere", " 6Leo07"}});
  EXPECT_EQ(run.err, "");
}

}  // namespace
