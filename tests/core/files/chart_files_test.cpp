/*
 * Drives FOutputData, which writes the current chart to the file named in is.szDataOutputFile, in
 * the form the save flags select. A test fills the global records, picks a form with SelectForm
 * where the default will not do, and calls the writer through Quiet, which captures standard error
 * into err. It then compares the file's text, the message or, after FInputData, the positions read
 * back. The fixture supplies the scratch folder and restores the globals afterwards.
 */
#include "core/files/chart_files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "core/driver/chart_input.h"
#include "core/files/file_writer_fixture.h"
#include "core/files/switch_file.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

using ChartFiles = FileWriterTest;

// The file forms of the -o family, as the flags select them.
enum FileForm { formInfo, formPositions, formOldInfo, formOldPositions, formAaf, formSettings };

// Sets every flag from the form, so a loop over forms carries nothing over from the pass before.
// formInfo leaves all four clear.
void SelectForm(FileForm form) {
  us.fSavePositions = form == formPositions || form == formOldPositions;
  us.fOldStyleFiles = form == formOldInfo || form == formOldPositions;
  us.fSaveAAF = form == formAaf;
  us.fSaveSettings = form == formSettings;
}

// Positions with the awkward cases: latitudes just below 0 and below -1, a retrograde speed, a minute that
// rounds up to 60 at nine decimals.
void SetGivenPositions() {
  for (int obj = 0; obj < cObj; obj++) ignore[obj] = obj != objSun && obj != objMoon && obj != objMars;
  is.nObjectMax = objMars;
  cp0 = ChartPoints{};
  cp0.rgObjLon[objSun] = 280.375;
  cp0.rgObjLat[objSun] = -0.5;
  cp0.rgObjDir[objSun] = 1.0194;
  cp0.rgObjLon[objMoon] = 223.3166666666;
  cp0.rgObjLat[objMoon] = -5.25;
  cp0.rgObjDir[objMoon] = 12.5;
  cp0.rgObjLon[objMars] = 59.99999999999;
  cp0.rgObjLat[objMars] = 1.75;
  cp0.rgObjDir[objMars] = -0.25;
  // Cusps 1 to 6 must come first, since 7 to 12 are read from them, half a circle on: cusp 1 is
  // 130.5 and cusp 7 310.5, while cusp 6 at 283 gives 463, wrapped to 103 for cusp 12.
  for (int i = 1; i <= cSign; i++) {
    cp0.rgCusp[i] = i <= cSign / 2 ? 100.0 + 30.5 * i : std::fmod(cp0.rgCusp[i - cSign / 2] + 180.0, 360.0);
    cp0.rgObjLon[objFirstCusp + i - 1] = cp0.rgCusp[i];
  }
  space[objSun] = {0.0, 0.9833, 0.0};
  space[objMars] = {1.0, 1.0, 0.5};
}

}  // namespace

TEST_F(ChartFiles, ChartInfoFileHoldsTheChartAndItsComments) {
  SetNewYorkChart();
  // Writing uses the comments up: the list must be empty afterwards, so that a later file does not
  // repeat them.
  is.pszOutputComments = {"one", "two"};
  ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
  EXPECT_EQ(dir.Read("out.kr"),
            "@KI730  ; Kelvoran chart info.\n"
            "-qb Jul 4 1990  6:30pm DT 5W  74:00W 40:43N\n"
            "-zi \"A 'B'\" \"NYC\"\n"
            "; one\n"
            "; two\n");
  EXPECT_EQ(ciMain.szName, "A 'B'");  // The chart keeps the quotes it was written with.
  EXPECT_TRUE(is.pszOutputComments.empty());
}

TEST_F(ChartFiles, SecondsAreWrittenOnlyWhereAValueHasThem) {
  SetNewYorkChart();
  ciMain.nMonth = 1;
  ciMain.nDay = 1;
  ciMain.nYear = 2000;
  ciMain.rTime = 12.0 + 45.0 / 3600.0;
  ciMain.rDaylight = -1.0;
  ciMain.rZone = 0.0;
  ciMain.rLongitude = 6.0 + 15.0 / 60.0 + 30.0 / 3600.0;
  // The latitude, 53 degrees 20 minutes, has no seconds of its own, yet it is expected as
  // 53:20:00N beside a longitude of 6:15:30W. The zone stays 0W.
  ciMain.rLatitude = 53.0 + 20.0 / 60.0;
  ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
  EXPECT_EQ(Lines(dir.Read("out.kr"))[1], "-qb Jan 1 2000 12:00:45pm 1E 0W   6:15:30W 53:20:00N");
}

TEST_F(ChartFiles, ChartWithoutTimeIsRefusedBeforeTheFileIsTouched) {
  for (FileForm form : {formInfo, formOldInfo, formAaf}) {
    SCOPED_TRACE(form);
    dir.Write("out.kr", "keep\n");
    SetNewYorkChart();
    // This month marks a chart known by positions alone; reading a positions file leaves it in
    // ciCore. The old text survives only if the refusal comes before the file is opened for
    // writing, which would empty it.
    ciMain.nMonth = monthPositionsGiven;
    SelectForm(form);
    EXPECT_EQ(Quiet([] { return FOutputData(); }), 0);
    EXPECT_NE(err.find("Can't output chart with no time/space to file."), std::string::npos) << err;
    EXPECT_EQ(dir.Read("out.kr"), "keep\n");
  }
}

TEST_F(ChartFiles, WriteErrorsAreReportedAsFailure) {
  // On Linux /dev/full opens normally but fails writes for lack of space. With buffered output the
  // failure may show only at the flush or close, so checking the open is not enough.
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (FileForm form : {formInfo, formPositions, formOldInfo, formOldPositions, formAaf, formSettings}) {
    SCOPED_TRACE(form);
    SetNewYorkChart();
    SetGivenPositions();
    SelectForm(form);
    is.szDataOutputFile = "/dev/full";
    EXPECT_EQ(Quiet([] { return FOutputData(); }), 0);
    EXPECT_NE(err.find("could not be written completely"), std::string::npos) << err;
  }
}

TEST_F(ChartFiles, LockedFileOutputWritesNothing) {
  SetNewYorkChart();
  us.fLockFileOut = 1;
  for (FileForm form : {formInfo, formAaf, formSettings}) {
    SelectForm(form);
    EXPECT_EQ(Quiet([] { return FOutputData(); }), 0);
  }
  // The scratch folder starts empty, so one check after the loop covers the three forms.
  EXPECT_FALSE(std::filesystem::exists("out.kr"));
}

// Names and places come from other programs' files: no byte of them may end a word or a line early.
TEST_F(ChartFiles, HostileNamesStayInsideTheirQuotes) {
  for (FileForm form : {formInfo, formPositions}) {
    SCOPED_TRACE(form);
    SetNewYorkChart();
    SetGivenPositions();
    // The name tries to close its quote, add a switch, start a comment and break the line; its
    // 5000 extra letters test the length limit.
    ciMain.szName = "a\" \"b\" -os x ;\tc\nd" + std::string(5000, 'n');
    ciMain.szPlace = "p\"\r-qj 0";
    SelectForm(form);
    ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
    for (const std::string& line : Lines(dir.Read("out.kr"))) {
      EXPECT_LT(line.size(), static_cast<size_t>(cchLineMax));
      // The cast keeps bytes above 0x7F from counting as negative where char is signed, which
      // would fail them as control characters.
      for (char ch : line) EXPECT_GE(static_cast<unsigned char>(ch), ' ');
      if (line.rfind("-zi", 0) == 0) {
        // Two pairs, one round the name and one round the place: a quote kept from either text
        // would raise the count.
        EXPECT_EQ(std::count(line.begin(), line.end(), '"'), 4) << line;
      }
    }
  }
}

TEST_F(ChartFiles, OldStyleChartInfoIsCutToTheMinute) {
  struct Case {
    double rTime, rZone, rDaylight, rLon, rLat;
    const char* szExpected;
  };
  // The expected lines are month, day, year, time, zone, longitude and latitude, with minutes
  // after the point: 47.6 degrees is 47.36. The second case has 59.75 minutes, cut to 23.59 where
  // rounding would give the next hour. Daylight is taken off the zone, so 5 with one hour becomes
  // 4.00.
  const Case rgCase[] = {
      {12.0, 0.0, 0.0, 122.0 + 20.0 / 60.0, 47.6, "1\n1\n2000\n12.00\n0.00\n122.20\n47.36\n"},
      {23.0 + 59.75 / 60.0, 8.0, 0.0, -6.5, -33.0 - 55.0 / 60.0, "1\n1\n2000\n23.59\n8.00\n-6.30\n-33.55\n"},
      {6.0, 5.0, 1.0, 74.0, 40.5, "1\n1\n2000\n6.00\n4.00\n74.00\n40.30\n"},
      // Local mean time at 75W is zone 5, so one hour of daylight makes zone 4, not 23.
      {6.0, rZoneLMT, 1.0, 75.0, 40.5, "1\n1\n2000\n6.00\n4.00\n75.00\n40.30\n"},
      {6.0, rZoneLMT, 0.0, 75.0, 40.5, "1\n1\n2000\n6.00\n24.00\n75.00\n40.30\n"},
  };
  for (const Case& c : rgCase) {
    SetNewYorkChart();
    ciMain.nMonth = 1;
    ciMain.nDay = 1;
    ciMain.nYear = 2000;
    ciMain.rTime = c.rTime;
    ciMain.rZone = c.rZone;
    ciMain.rDaylight = c.rDaylight;
    ciMain.rLongitude = c.rLon;
    ciMain.rLatitude = c.rLat;
    SelectForm(formOldInfo);
    ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
    EXPECT_EQ(dir.Read("out.kr"), c.szExpected);
  }
}

// Both positions forms are read back by the program's own readers into the same positions.
TEST_F(ChartFiles, PositionsFilesReadBackToTheSamePositions) {
  for (FileForm form : {formPositions, formOldPositions}) {
    SCOPED_TRACE(form);
    SetNewYorkChart();
    SetGivenPositions();
    // The copy is needed because cp0 is cleared before reading, so that values left in memory
    // cannot pass for values read.
    const ChartPoints cpWritten = cp0;
    SelectForm(form);
    ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
    cp0 = ChartPoints{};
    ASSERT_EQ(Quiet([] { return FInputData("out.kr"); }), 1) << err << dir.Read("out.kr");
    EXPECT_EQ(ciCore.nMonth, monthPositionsGiven);
    for (int obj : {objSun, objMoon, objMars}) {
      SCOPED_TRACE(obj);
      // The remainder measures the short way round the circle: 359.99999999 against 0 differs by
      // 0.00000001, not by almost 360.
      EXPECT_NEAR(std::remainder(cp0.rgObjLon[obj] - cpWritten.rgObjLon[obj], 360.0), 0.0, 1e-7);
      EXPECT_NEAR(cp0.rgObjLat[obj], cpWritten.rgObjLat[obj], 1e-7);
      // Only the direction is compared, so this test does not promise that the speed itself
      // survives.
      EXPECT_EQ(cp0.rgObjDir[obj] < 0.0, cpWritten.rgObjDir[obj] < 0.0);
    }
    for (int i = 1; i <= cSign; i++) EXPECT_NEAR(cp0.rgCusp[i], cpWritten.rgCusp[i], 1e-7) << "cusp " << i;
  }
}

TEST_F(ChartFiles, PositionsFileWritesDistancesAndTheCusps) {
  SetNewYorkChart();
  SetGivenPositions();
  us.fUseEphemFiles = 0;
  SelectForm(formPositions);
  ASSERT_EQ(Quiet([] { return FOutputData(); }), 1) << err;
  const std::vector<std::string> rgLine = Lines(dir.Read("out.kr"));
  ASSERT_EQ(rgLine.size(), 2u + 3u + 12u);  // Header, -zi, three objects, twelve cusp objects.
  EXPECT_EQ(rgLine[0], "@KP730  ; Kelvoran chart positions.");
  // Longitude 280.375 is 10.375 degrees into Capricorn, hence 10 Cap 22.5. Latitude -0.5 has 0
  // whole degrees, which cannot show a sign, so the minutes carry it.
  EXPECT_EQ(rgLine[2], "-YF Sun  10 Cap 22.500000000,   0 -30.000000000,   1.019400000   0.983300000");
  EXPECT_EQ(rgLine[3].substr(rgLine[3].size() - 13), "  0.002600000");  // The Moon without ephemeris files.
  EXPECT_EQ(rgLine[4].substr(0, 39), "-YF Mars 29 Tau 59.999999999,   1  45.0");
}
