/*
 * Checks that a chart survives being written as an AAF file and read back, and that files which
 * cannot be used are refused. Charts are written from ciMain and read into ciCore, so comparing
 * the two shows what passed through the file. A chart takes two lines, an #A93 record with name,
 * date, time and place and a #B93 record with coordinates, zone and daylight time. On refusal the
 * reader returns 0, leaves a warning in err and keeps ciCore as it was, so those tests first put a
 * known chart there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/files/chart_files.h"
#include "core/files/file_writer_fixture.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"

namespace {

class AafFiles : public FileWriterTest {
 protected:
  // Reads text as an AAF file into ciCore.
  int Read(const std::string& text) {
    dir.Write("in.aaf", text);
    FILE* file = std::fopen("in.aaf", "r");
    // -1 is neither the 1 of a file that was read nor the 0 of one that was refused, so a file
    // that does not open fails both kinds of test.
    if (file == nullptr) return -1;
    // The name is passed along with the open file because the warnings quote it. Closing the file
    // stays with this method.
    const int result = Quiet([file] { return FProcessAAFFile("in.aaf", file); });
    std::fclose(file);
    return result;
  }

  // Writes the chart in ciMain as an AAF file and reads it back into ciCore.
  int RoundTrip() {
    us.fSaveAAF = 1;
    // A failed write returns 0 before written is set, so written then still holds the text of an
    // earlier round trip, if there was one.
    if (Quiet([] { return FOutputData(); }) != 1) return 0;
    written = dir.Read("out.kr");
    return Read(written);
  }

  std::string written;
};

// Longitudes and zones are positive to the west, so 122W20 is 122 + 20/60. Tests call this first
// and then change single fields of ciMain.
void SetSeattleChart() {
  ChartInfo ci;
  ci.nMonth = 1;
  ci.nDay = 1;
  ci.nYear = 2000;
  ci.rTime = 12.0;
  ci.rZone = 0.0;
  ci.rDaylight = 0.0;
  ci.rLongitude = 122.0 + 20.0 / 60.0;
  ci.rLatitude = 47.6;
  ci.szName = "A, B";
  ci.szPlace = "Seattle, WA, USA";
  ciMain = ci;
  // This is the same noon as the date above, counted in centuries from rJD1900. It has to agree
  // with that date, since the #B93 record is expected to start with 2451545.000000.
  is.rCenturies = (2451545.0 - rJD1900) / rDaysCentury;
}

}  // namespace

TEST_F(AafFiles, ChartIsWrittenAsTwoRecordsAndReadBack) {
  SetSeattleChart();
  ASSERT_EQ(RoundTrip(), 1) << err;
  // A comma ends a field, so the one in the name becomes a semicolon and stays so after reading.
  // The place uses its two fields and a bracket, Seattle,WA (USA), from which the reader rebuilds
  // all three parts. The latitude 47.6 is written as 47N36, because 0.6 of a degree is 36 minutes.
  EXPECT_EQ(written,
            "#: Kelvoran 7.30\n"
            "#A93:*,A; B,*,1.1.2000,12:00,Seattle,WA (USA)\n"
            "#B93:2451545.000000,47N36,122W20,0W,0\n"
            "#: AAF end\n");
  EXPECT_EQ(ciCore.szName, "A; B");
  EXPECT_EQ(ciCore.szPlace, "Seattle, WA, USA");
  EXPECT_EQ(ciCore.nMonth, 1);
  EXPECT_EQ(ciCore.nDay, 1);
  EXPECT_EQ(ciCore.nYear, 2000);
  EXPECT_DOUBLE_EQ(ciCore.rTime, 12.0);
  EXPECT_NEAR(ciCore.rLongitude, ciMain.rLongitude, 1e-9);
  EXPECT_NEAR(ciCore.rLatitude, 47.6, 1e-9);
}

// What the daylight and place fields must carry through a write and a read.
TEST_F(AafFiles, DaylightZoneAndPlaceSurviveTheRoundTrip) {
  // The Back fields differ from the input where the file cannot hold it: automatic daylight time
  // comes back as the plain hours it stood for.
  struct Case {
    const char* szPlace;
    double rZone, rDaylight;
    int nAutoDst;
    const char* szBLineEnd;  // The end of the #B93 record.
    const char* szPlaceBack;
    double rZoneBack, rDaylightBack;
  };
  // Two hours of daylight time are written as D, one as 1, and other amounts as a number such as
  // 0.5. Local mean time puts * in the zone field and L in the daylight field, but with an hour of
  // daylight time that last field is 1 and the L is lost; the zone still comes back from the *.
  // East is negative, so -5.5 becomes 5:30E.
  const Case rgCase[] = {
      {"London", 0.0, 2.0, 0, ",0W,D", "London", 0.0, 2.0},
      {"", 0.0, 0.5, 0, ",0W,0.5", "", 0.0, 0.5},
      {"Delhi, India", -5.5, 0.0, 0, ",5:30E,0", "Delhi, India", -5.5, 0.0},
      {"Here", rZoneLMT, 0.0, 0, ",*,L", "Here", rZoneLMT, 0.0},
      {"Here", rZoneLMT, 1.0, 0, ",*,1", "Here", rZoneLMT, 1.0},
      {"Here", 8.0, rDstAuto, 1, ",8W,1", "Here", 8.0, 1.0},
      {"Here", 8.0, rDstAuto, 0, ",8W,0", "Here", 8.0, 0.0},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szBLineEnd);
    SetSeattleChart();
    ciMain.szPlace = c.szPlace;
    ciMain.rZone = c.rZone;
    ciMain.rDaylight = c.rDaylight;
    // Only the two rdstAuto rows depend on this: with 1 the record ends in 1, with 0 it ends in 0.
    is.nAutoDstHours = c.nAutoDst;
    ASSERT_EQ(RoundTrip(), 1) << err << written;
    // Adding the closing comment line to the search text ties the match to the very end of the
    // #B93 record.
    EXPECT_NE(written.find(std::string(c.szBLineEnd) + "\n#: AAF end"), std::string::npos) << written;
    EXPECT_EQ(ciCore.szPlace, c.szPlaceBack);
    EXPECT_DOUBLE_EQ(ciCore.rZone, c.rZoneBack);
    EXPECT_DOUBLE_EQ(ciCore.rDaylight, c.rDaylightBack);
  }
}

// The seconds appear in the time only when there are some: 18:05:45 here, but 12:00 in the Seattle
// chart. The longitude is 6 degrees 15 minutes 30 seconds east, so it is negative.
TEST_F(AafFiles, SecondsOfTimeAndPlaceAreKept) {
  SetSeattleChart();
  ciMain.rTime = 18.0 + 5.0 / 60.0 + 45.0 / 3600.0;
  ciMain.rLongitude = -(6.0 + 15.0 / 60.0 + 30.0 / 3600.0);
  ASSERT_EQ(RoundTrip(), 1) << err;
  EXPECT_NE(written.find(",18:05:45,"), std::string::npos) << written;
  EXPECT_NEAR(ciCore.rTime, ciMain.rTime, 1e-9);
  EXPECT_NEAR(ciCore.rLongitude, ciMain.rLongitude, 1e-9);
}

// The name holds a field comma, both line end characters, the text of a #B93 record and 3000
// letters. The file must still have just its two comment lines and two records, each shorter than
// cchLineMax. A latitude of 47.6, not 0, shows that the real #B93 record was the one read.
TEST_F(AafFiles, HostileNameCannotAddFieldsOrLines) {
  SetSeattleChart();
  ciMain.szName = "x,y\n#B93:0,0N0,0W0,0W,0\r" + std::string(3000, 'z');
  ASSERT_EQ(RoundTrip(), 1) << err;
  EXPECT_EQ(Lines(written).size(), 4u);
  for (const std::string& line : Lines(written)) EXPECT_LT(line.size(), static_cast<size_t>(cchLineMax));
  EXPECT_DOUBLE_EQ(ciCore.rLatitude, 47.6);
}

// The family name comes first in the record, so Lee,Ann is read as Ann Lee, and a * stands for an
// empty field. The month may be a name, 6:30pm is 18.5 hours, and blank lines, comment lines and
// both kinds of line end are accepted.
TEST_F(AafFiles, RecordsAreReadWithTheirNamesAndUnits) {
  ciCore = ChartInfo{};
  ASSERT_EQ(Read("#: from elsewhere\n\n#A93:Lee,Ann,F,1.Sep.2000,6:30pm,Springfield,*\r\n"
                 "#B93:2451545.0,47N36,122W20,8W,1\n"),
            1)
      << err;
  EXPECT_EQ(ciCore.szName, "Ann Lee");
  EXPECT_EQ(ciCore.szPlace, "Springfield");
  EXPECT_EQ(ciCore.nMonth, 9);
  EXPECT_DOUBLE_EQ(ciCore.rTime, 18.5);
  EXPECT_NEAR(ciCore.rLatitude, 47.6, 1e-9);
  EXPECT_NEAR(ciCore.rLongitude, 122.0 + 20.0 / 60.0, 1e-9);
  EXPECT_DOUBLE_EQ(ciCore.rZone, 8.0);
  EXPECT_DOUBLE_EQ(ciCore.rDaylight, 1.0);
}

// Lines are taken as in a switch file: bytes of 128 or above and control bytes between lines are skipped, and the
// last line needs no line end.
TEST_F(AafFiles, LinesAreReadByTheSwitchFileRule) {
  // The chart is cleared first so that the values checked below can only come from the file. Dates
  // have the day before the month, so 1.7.1990 is in July, and the 0 in the Julian day field does
  // not keep the chart from being read.
  ciCore = ChartInfo{};
  ASSERT_EQ(Read("#A93:*,Ann,*,1.7.1990,12:00,New York,*\n\xA0\xEF\t#B93:0,40N43,74W00,5W,0"), 1) << err;
  EXPECT_EQ(ciCore.szName, "Ann");
  EXPECT_EQ(ciCore.nMonth, 7);
  EXPECT_NEAR(ciCore.rLatitude, 40.0 + 43.0 / 60.0, 1e-9);
}

// A line the reader cannot use stops the file with its warning and stores nothing of itself.
TEST_F(AafFiles, BadLinesAreRefusedWithoutHarm) {
  constexpr const char* szCantParse = "The AAF file 'in.aaf' has a line that can't be parsed.";
  struct Case {
    const char* szLine;
    const char* szWarning;
  };
  // Each line breaks one rule, often just past a limit: month 13, 30 February, hour 24, latitude
  // 91, longitude 181, zone 25. The #B93 lines have no #A93 before them and still get the parse
  // warning, so a record's fields are checked before its pairing.
  const Case rgCase[] = {
      {"#A93:*,x,*,1.99.2000,12:00,a,b", szCantParse},
      {"#A93:*,x,*,1.13.2000,12:00,a,b", szCantParse},
      {"#A93:*,x,*,30.2.2000,12:00,a,b", szCantParse},
      {"#A93:*,x,*,1.1.y,12:00,a,b", szCantParse},
      {"#A93:*,x,*,1.1.2000,24:00,a,b", szCantParse},
      {"#A93:*,x,*,1.1.2000,xx:00,a,b", szCantParse},
      {"#A93:*,x,*,1-1-2000,12:00,a,b", szCantParse},
      {"#A93:*,x", szCantParse},
      {"#B93:0,91N00,0W00,0W,0", szCantParse},
      {"#B93:0,0N00,181W00,0W,0", szCantParse},
      {"#B93:0,0N00,0W00,25W,0", szCantParse},
      {"#B93:0,0N00,0W00,0W,x", szCantParse},
      {"#B93:0,47N36", szCantParse},
      {"#C93:anything", szCantParse},
      {"X marks", "The AAF file 'in.aaf' has a line not starting with '#' (character 88)."},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szLine);
    SetSeattleChart();
    ciCore = ciMain;
    // A valid record follows the bad line. If the reader went on and stored it, the name would be
    // "later" and the month 2.
    EXPECT_EQ(Read(std::string(c.szLine) + "\n#A93:*,later,*,2.2.2002,1:00,p,*\n"), 0);
    EXPECT_NE(err.find(c.szWarning), std::string::npos) << err;
    EXPECT_EQ(ciCore.szName, "A, B");
    EXPECT_EQ(ciCore.nMonth, 1);
    EXPECT_DOUBLE_EQ(ciCore.rLatitude, 47.6);
    EXPECT_DOUBLE_EQ(ciCore.rZone, 0.0);
  }
}

// A chart is a record A with its record B; anything else is refused with the file's name, and ciCore keeps
// the chart it had, also when whole charts came before. Fields are data: a '~' field is never run as an expression.
TEST_F(AafFiles, OnlyWholeChartsOfDataAreRead) {
  constexpr const char* szA = "#A93:*,Ann,*,1.7.1990,12:00,New York,*\n";
  constexpr const char* szB = "#B93:0,40N43,74W00,5W,0\n";
  constexpr const char* szAWithoutB = "has a #A93 record without its #B93 record.";
  constexpr const char* szBWithoutA = "has a #B93 record without its #A93 record.";
  constexpr const char* szCantParse = "has a line that can't be parsed.";
  struct Case {
    std::string szFile;
    const char* szWarning;  // Null for a file that is read.
  };
  // When a file holds several whole charts, the last one stays in ciCore. Each #A93 record serves
  // one #B93 record, so a second #B93 in a row is refused as well. The ~ rows cover date, time,
  // coordinates, zone and daylight time, some with a space before the ~; run as an expression, ~1
  // could pass for a plain 1, so only a refusal shows that it was taken as data.
  const Case rgCase[] = {
      {std::string(szA) + szB, nullptr},
      {std::string(szA) + szB + "#A93:*,Bob,*,2.8.1991,13:00,London,*\n#B93:0,51N30,0W10,0W,0\n", nullptr},
      {std::string(szA) + "#A93:*,Bob,*,2.8.1991,13:00,London,*\n" + szB, szAWithoutB},
      {std::string(szA) + szB + "#A93:*,Bob,*,2.8.1991,13:00,London,*\n", szAWithoutB},
      {szB, szBWithoutA},
      {std::string(szA) + szB + szB, szBWithoutA},
      {"#: only a comment\n", "holds no chart."},
      {"", "holds no chart."},
      {std::string("#A93:*,Ann,*,~1.7.1990,12:00,NY,*\n") + szB, szCantParse},
      {std::string("#A93:*,Ann,*,1.~1.1990,12:00,NY,*\n") + szB, szCantParse},
      {std::string("#A93:*,Ann,*,1.7.~1990,12:00,NY,*\n") + szB, szCantParse},
      {std::string("#A93:*,Ann,*,1.7.1990, ~12,NY,*\n") + szB, szCantParse},
      {std::string(szA) + "#B93:0,~1,74W00,5W,0\n", szCantParse},
      {std::string(szA) + "#B93:0,40N43, ~1,5W,0\n", szCantParse},
      {std::string(szA) + "#B93:0,40N43,74W00,~1,0\n", szCantParse},
      {std::string(szA) + "#B93:0,40N43,74W00,5W,~1\n", szCantParse},
  };
  for (const Case& c : rgCase) {
    SCOPED_TRACE(c.szFile);
    SetSeattleChart();
    ciCore = ciMain;
    // Cleared so that the warning searched for below cannot be left over from an earlier case.
    err.clear();
    const int result = Read(c.szFile);
    if (c.szWarning == nullptr) {
      EXPECT_EQ(result, 1) << err;
      // Of the files that are read, only the one with two charts mentions London, and its last
      // chart is Bob's, at 51N30 or 51.5 degrees.
      const bool fLondon = c.szFile.find("London") != std::string::npos;
      EXPECT_EQ(ciCore.szName, fLondon ? "Bob" : "Ann");
      EXPECT_NEAR(ciCore.rLatitude, fLondon ? 51.5 : 40.0 + 43.0 / 60.0, 1e-9);
      continue;
    }
    EXPECT_EQ(result, 0);
    EXPECT_NE(err.find(std::string("The AAF file 'in.aaf' ") + c.szWarning), std::string::npos) << err;
    // The Seattle chart must still be there even when a whole chart for Ann came before the faulty
    // line, so nothing may reach ciCore until the entire file has been accepted.
    EXPECT_EQ(ciCore.szName, "A, B");
    EXPECT_DOUBLE_EQ(ciCore.rLatitude, 47.6);
    EXPECT_DOUBLE_EQ(ciCore.rZone, 0.0);
  }
}
