#include <swephexp.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "calc/chart_fixture.h"
#include "calc/swiss/ephem_lib.h"

namespace {

using SwissTest = ChartTest;

// Chiron lives in its own file; it is found only when the path reaches the library's own data folder.
void ExpectChironFound() {
  double lon = 0, lat = 0, speed = 0, dist = 0, latSpeed = 0, distSpeed = 0;
  const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  ASSERT_EQ(FSwissPlanet(objChiron, jd, objEarth, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed), 1);
  double xx[6];
  char serr[AS_MAXCH];
  swe_calc_ut(jd, SE_CHIRON, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr);
  EXPECT_NEAR(LonDelta(lon, xx[0]), 0.0, 0.1 * rArcsecond);
}

TEST_F(SwissTest, PathKeepsTheLibrarysDataFolderWhateverTheUserAdds) {
  is.fEphemerisPathSet = 0;
  ExpectChironFound();
  // Directories that would carry the path past what the library accepts are left out whole.
  us.rgszSearchDir[0] = "/nonexistent/" + std::string(200, 'a');
  us.rgszSearchDir[1] = "/tmp";
  us.rgszSearchDir[2] = "/another/" + std::string(100, 'b');
  is.fEphemerisPathSet = 0;
  ExpectChironFound();
  is.fEphemerisPathSet = 0;
}

TEST_F(SwissTest, ObjectsWithoutABodyFailAndNamesComeFromTheLibrary) {
  double lon = 7.0, lat = 0, speed = 0, dist = 0, latSpeed = 0, distSpeed = 0;
  EXPECT_EQ(FSwissPlanet(objSouthNode, 2451545.0, objEarth, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed), 0);
  EXPECT_EQ(lon, 7.0);
  EXPECT_EQ(SwissGetObjName(1), "Ceres");
  EXPECT_EQ(SwissGetObjName(-1), "Cupido");
  EXPECT_EQ(SwissGetObjName(99999999), "???");
}

TEST_F(SwissTest, CustomObjectFlagsTurnSettingsAroundForThatObjectOnly) {
  // Vulcan computed sidereally in a tropical chart; the settings are as before afterwards.
  const int saved = rgFlgSwiss[0];
  rgFlgSwiss[0] = fcustSidereal;
  double lon = 0, lat = 0, speed = 0, dist = 0, latSpeed = 0, distSpeed = 0;
  const double jd = 2451545.0;
  ASSERT_EQ(FSwissPlanet(objVulcan, jd, objEarth, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed), 1);
  rgFlgSwiss[0] = saved;
  EXPECT_EQ(us.fSiderealZodiac, 0);
  double xx[6];
  char serr[AS_MAXCH];
  swe_set_sid_mode(SE_SIDM_FAGAN_BRADLEY, 0, 0);
  swe_calc_ut(jd, SE_VULCAN, SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_SIDEREAL, xx, serr);
  EXPECT_NEAR(LonDelta(lon, xx[0]), 0.0, 0.1 * rArcsecond);
}

// A body whose file is missing is asked of the library once a run: a file that turns up later goes unseen, while
// every action still shows the message, until the search path is handed over again.
TEST_F(SwissTest, BodyWithoutItsFileIsAskedOnceARun) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("kelvoran-swiss-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  us.rgszSearchDir[0] = dir.string();
  is.fEphemerisPathSet = 0;
  const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
  double lon = 0, lat = 0, speed = 0, dist = 0, latSpeed = 0, distSpeed = 0;
  auto hygiea = [&] { return FSwissPlanet(objHygiea, jd, objEarth, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed); };
  testing::internal::CaptureStderr();
  is.fEphemerisErrorShown = 0;
  EXPECT_EQ(hygiea(), 0);
  std::ofstream(dir / "se00010s.se1") << std::string(3000, 'x');  // Would be reported as damaged if read.
  for (int iAction = 0; iAction < 2; iAction++) {
    is.fEphemerisErrorShown = 0;
    EXPECT_EQ(hygiea(), 0);
  }
  std::string err = testing::internal::GetCapturedStderr();
  int cNotFound = 0;
  const std::string szNotFound = "se00010s.se1' not found";
  for (size_t ich = err.find(szNotFound); ich != std::string::npos; ich = err.find(szNotFound, ich + 1)) cNotFound++;
  EXPECT_EQ(cNotFound, 3) << err;
  EXPECT_EQ(err.find("damaged"), std::string::npos) << err;
  // A new path: the library is asked again and finds the file.
  is.fEphemerisPathSet = 0;
  is.fEphemerisErrorShown = 0;
  testing::internal::CaptureStderr();
  EXPECT_EQ(hygiea(), 0);
  err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("damaged"), std::string::npos) << err;
  std::filesystem::remove_all(dir);
  us.rgszSearchDir[0].clear();
  is.fEphemerisPathSet = 0;
}

}  // namespace
