/*
 * Checks the settings file that FOutputSettings writes from the global options and tables, and
 * that FProcessSwitchFile can restore them from it. A test changes some globals, calls Write to
 * get the file's text, then picks lines out with LineOf and splits them with WordsOf. The expected
 * defaults rely on globals still holding their start-up values, which is why the base fixture puts
 * back what a test changes.
 */
#include "core/files/settings_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/file_writer_fixture.h"
#include "core/files/switch_file.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "graphics/records.h"

namespace {

class SettingsFile : public FileWriterTest {
 protected:
  // Each call writes out.kr again from the globals as they stand, so a test can change a value and
  // compare. A failed write is reported without stopping here, since a fatal assertion cannot be
  // used in a function that returns a value.
  std::string Write() {
    us.fSaveSettings = 1;
    EXPECT_TRUE(Quiet([] { return FOutputSettings(); })) << err;
    return dir.Read("out.kr");
  }
  // The first line that starts with head.
  static std::string LineOf(const std::string& text, const std::string& head) {
    // The match counts only at the start of the line, so a head needs enough text to tell switches
    // apart: "-z0" and "-zj" both begin with "-z".
    for (const std::string& line : Lines(text))
      if (line.rfind(head, 0) == 0) return line;
    return "<none>";
  }
  // The words of a line before its comment.
  static std::vector<std::string> WordsOf(const std::string& line) {
    // Without a semicolon the whole line is split. Quotes are not considered, so this suits number
    // and name lines, not quoted text.
    std::vector<std::string> rgsz;
    std::istringstream stream(line.substr(0, line.find(';')));
    for (std::string word; stream >> word;) rgsz.push_back(word);
    return rgsz;
  }
};

}  // namespace

TEST_F(SettingsFile, DefaultsStartTheFile) {
  const std::string text = Write();
  const std::vector<std::string> rgLine = Lines(text);
  // Guards the fixed indexes below, which would run past the end of a shorter file.
  ASSERT_GT(rgLine.size(), 10u);
  EXPECT_EQ(rgLine[0], "@KD730  ; Kelvoran 7.30 default settings file kelvoran.kr");
  EXPECT_EQ(rgLine[2], "-z 8:00W                ; Default time zone     [hours W or E of UTC   ]");
  EXPECT_EQ(rgLine[3], "-z0 0                   ; Default Daylight time [0 standard, 1 daylight]");
  // The defaults 122.333 and 47.6 degrees appear as 122W20:00 and 47N36:00.
  EXPECT_EQ(rgLine[4], "-zl 122W20:00 47N36:00  ; Default location      [longitude and latitude]");
  EXPECT_EQ(LineOf(text, "-zj"), "-zj \"\" \"\" ; Default name and location");
  EXPECT_EQ(LineOf(text, "-c "), "-c Plac ; House system              [Change \"Plac\" to desired system   ]");
  EXPECT_EQ(LineOf(text, ":s "), ":s 0.0  ; Zodiac offset value       [Change \"0.0\" to desired ayanamsa  ]");
  EXPECT_EQ(Lines(text).back(), "; kelvoran.kr");
  us.rDefDaylight = rDstAuto;
  EXPECT_EQ(LineOf(Write(), "-z0"), "-z0 Autodetect          ; Default Daylight time [0 standard, 1 daylight]");
}

// Every value of the weight and orb tables reads back as the value it was written from, with a blank before it.
TEST_F(SettingsFile, TableValuesAreWrittenExactly) {
  rAspOrb[1] = 7.5;
  rAspOrb[2] = 0.5;
  // A wide value shows whether the separating blank holds: run together with its neighbour, the
  // two would be read as one word.
  rObjOrb[1] = 1000.0;
  rObjAdd[2] = 0.25;
  rObjInf[3] = 2.5;
  rAspInf[1] = 10.0;
  rAspInf[2] = 1.0;
  rAspInf[3] = 0.25;
  struct Table {
    const char* szHead;
    const double* pr;
    int first;
  };
  const Table rgTable[] = {
      {"-YAo 1 5", rAspOrb.data(), 1}, {"-YAm 0 10", rObjOrb.data(), 0}, {"-YAd 0 10", rObjAdd.data(), 0},
      {"-Yj 0 10", rObjInf.data(), 0}, {"-YjA 1 5", rAspInf.data(), 1},
  };
  const std::string text = Write();
  for (const Table& t : rgTable) {
    const std::string line = LineOf(text, t.szHead);
    SCOPED_TRACE(line);
    const std::vector<std::string> rgsz = WordsOf(line);
    ASSERT_GT(rgsz.size(), 3u);
    // Words 0 to 2 are the switch and its range, so values start at word 3. For "-YAo 1 5" word 3
    // is rAspOrb[1], 7.5, and word 4 is rAspOrb[2], 0.5.
    for (size_t i = 3; i < rgsz.size(); i++)
      EXPECT_EQ(std::strtod(rgsz[i].c_str(), nullptr), t.pr[t.first + static_cast<int>(i) - 3]) << rgsz[i];
  }
  EXPECT_EQ(LineOf(text, "-YAo 1 5"), "-YAo 1 5     7.5 0.5 7 7 6      ; Major aspects");
}

TEST_F(SettingsFile, EveryHouseSystemIsWrittenByANameThatReadsBack) {
  for (int sys = 0; sys < cSystem; sys++) {
    us.nHouseSysIndex = sys;
    const std::vector<std::string> rgsz = WordsOf(LineOf(Write(), "-c "));
    // The switch and one word: a name holding a blank would be split and fail here.
    ASSERT_EQ(rgsz.size(), 2u);
    EXPECT_EQ(SystemFromName(rgsz[1]), sys) << rgsz[1];
  }
}

TEST_F(SettingsFile, NamesAndPathsCannotBreakOutOfTheirQuotes) {
  us.szDefName = "a\" -os x ;\tb\nc" + std::string(3000, 'n');
  us.szDefPlace = "p\"";
  us.rgszSearchDir[1] = "/tmp/with \"quote\"";
  // With only double quotes inside, a path is wrapped in single ones and kept as it is. This one
  // holds both kinds, so its double quotes become single.
  us.rgszSearchDir[2] = "/tmp/it's \"both\"";
  const std::string text = Write();
  for (const std::string& line : Lines(text)) {
    EXPECT_LT(line.size(), static_cast<size_t>(cchLineMax));
    for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), ' ');
  }
  const std::string zj = LineOf(text, "-zj");
  EXPECT_EQ(std::count(zj.begin(), zj.end(), '"'), 4) << zj;
  EXPECT_EQ(LineOf(text, "-Yi1"), "-Yi1 '/tmp/with \"quote\"'");
  EXPECT_EQ(LineOf(text, "-Yi2"), "-Yi2 \"/tmp/it's 'both'\"");
}

// The file read back restores what it holds, so that writing again gives the same file.
TEST_F(SettingsFile, ReadingTheFileBackChangesNothing) {
  rAspOrb[1] = 7.5;
  rAspInf[3] = 0.25;
  rObjOrb[objStarsEntry] = 1.5;
  us.rDefDaylight = 0.5;
  us.rZodiacShift = -24.123456789;
  us.nHouseSysIndex = hsysWholeMC;
  us.nPosFormat = dispHoursMinutes;
  us.fTime24h = 1;
  us.szDefName = "Ann";
  us.szDefPlace = "Delhi";
  gs.rOrbitRadius = 2.25;
  gs.nTextScalePct = 200;
  us.nAnsiColor = 2;
  const std::string first = Write();
  // Kept under another name, because the second Write replaces out.kr.
  dir.Write("first.kr", first);
  // These values differ from those written, so only reading the file can bring them back.
  rAspOrb[1] = 1.0;
  rAspInf[3] = 1.0;
  rObjOrb[objStarsEntry] = 0.0;
  us.rDefDaylight = 0.0;
  us.rZodiacShift = 0.0;
  us.nHouseSysIndex = hsysPlacidus;
  us.nPosFormat = dispZodiac;
  us.fTime24h = 0;
  us.szDefName.clear();
  gs.rOrbitRadius = 0.0;
  gs.nTextScalePct = 100;
  us.nAnsiColor = 0;
  ASSERT_NE(Quiet([] { return FProcessSwitchFile("first.kr", nullptr); }), 0) << err;
  EXPECT_EQ(Write(), first);
}
