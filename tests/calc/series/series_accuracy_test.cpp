// The Series engine against the ephemeris library: geocentric longitudes over 1900-2100 with the program's own data
// files, the interpolation, the calendar, and what happens when a data file is missing or cut short.
#include <gtest/gtest.h>
#include <swephexp.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "calc/chart_fixture.h"
#include "calc/series/series.h"
#include "calc/series/series_files.h"
#include "core/model/consts.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

// Limits are quoted in minutes of arc while LonDelta works in degrees.
constexpr double rArcminute = 1.0 / 60.0;
// Not a whole number of days, so successive samples fall at different hours; two centuries give
// about 3080 of them.
constexpr double rSampleStepDays = 23.7;
// Noon of 1 January 2000, where the samples pass from the rBefore limit to the rAfter limit.
constexpr double rJD2000 = 2451545.0;

struct BodyLimit {
  int obj;
  int body;        // Library body.
  double rBefore;  // Greatest error allowed up to 2000, minutes of arc.
  double rAfter;   // After 2000.
};

// The accuracy that the manual promises for the Series engine.
constexpr BodyLimit rgLimit[] = {
    {objSun, SE_SUN, 1.0, 1.0},         {objMoon, SE_MOON, 0.5, 1.5},
    {objMercury, SE_MERCURY, 1.0, 1.0}, {objVenus, SE_VENUS, 1.0, 1.0},
    {objMars, SE_MARS, 1.0, 1.0},       {objJupiter, SE_JUPITER, 0.5, 0.5},
    {objSaturn, SE_SATURN, 0.5, 0.5},   {objUranus, SE_URANUS, 0.5, 0.5},
    {objNeptune, SE_NEPTUNE, 0.5, 0.5}, {objPluto, SE_PLUTO, 0.5, 0.5},
    {objChiron, SE_CHIRON, 0.5, 0.5},   {objCeres, SE_CERES, 2.0, 2.0},
    {objVesta, SE_VESTA, 2.0, 2.0},     {objJuno, SE_JUNO, 12.0, 12.0},
    {objPallas, SE_PALLAS, 25.0, 25.0}, {objNorthNode, SE_MEAN_NODE, 1.0, 1.0},
};

// Uses EXPECT rather than ASSERT because ASSERT can't be used in a function that returns a value.
// When the engine refuses the body, the test is marked failed and 0 is returned.
double SeriesLon(int obj, double jd, bool heliocentric = false) {
  double lon = 0.0, lat, speed, dist, latSpeed, distSpeed;
  EXPECT_TRUE(FSeriesPlanet(obj, jd, heliocentric, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed)) << obj;
  return lon;
}

// Takes Universal Time, like the engine, and is geocentric unless the flags say otherwise. A
// negative return is the library's error, whose text is in serr.
double LibraryLon(double jdUT, int body, int flags = SEFLG_SWIEPH) {
  double xx[6];
  char serr[AS_MAXCH];
  EXPECT_GE(swe_calc_ut(jdUT, body, flags, xx, serr), 0) << serr;
  return xx[0];
}

class SeriesTest : public ChartTest {
 protected:
  // Files left open by an earlier test are closed after the search folder is set, so that the next
  // lookup opens its files anew. Clearing the error flag lets a message that is given only once
  // appear again in this test.
  void SetUp() override {
    ChartTest::SetUp();
    us.rgszSearchDir[0] = KELVORAN_SOURCE_DIR "/data";
    is.fEphemerisErrorShown = 0;
    SeriesCloseFiles();
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
  }
  void TearDown() override {
    SeriesCloseFiles();
    ChartTest::TearDown();
  }
};

TEST_F(SeriesTest, GeocentricLongitudesMeetTheirLimitsFrom1900To2100) {
  const double jdStart = swe_julday(1900, 1, 1, 0.0, SE_GREG_CAL), jdEnd = swe_julday(2100, 1, 1, 0.0, SE_GREG_CAL);
  // Indexed by period and then by object number; it starts at zero because fmax only ever raises
  // an entry.
  double rgWorst[2][cObj] = {};
  for (double jd = jdStart; jd < jdEnd; jd += rSampleStepDays) {
    const int after = jd >= rJD2000 ? 1 : 0;
    for (const BodyLimit& b : rgLimit) {
      const double d = std::fabs(LonDelta(SeriesLon(b.obj, jd), LibraryLon(jd, b.body)));
      rgWorst[after][b.obj] = std::fmax(rgWorst[after][b.obj], d);
    }
  }
  // The table is printed whether or not the limits hold, so a loss of accuracy that is still
  // within them can be seen. Errors are held in degrees, hence the factor 60.
  std::printf("Series engine, greatest error in geocentric longitude (minutes of arc): 1900-2000, 2000-2100\n");
  for (const BodyLimit& b : rgLimit) {
    std::printf("  %-10s %8.3f %8.3f  (limits %g, %g)\n", szObjName[b.obj], rgWorst[0][b.obj] * 60.0,
                rgWorst[1][b.obj] * 60.0, b.rBefore, b.rAfter);
    EXPECT_LE(rgWorst[0][b.obj], b.rBefore * rArcminute) << szObjName[b.obj];
    EXPECT_LE(rgWorst[1][b.obj], b.rAfter * rArcminute) << szObjName[b.obj];
  }
}

TEST_F(SeriesTest, HeliocentricEarthAndPlanets) {
  for (double jd = 2420000.3; jd < 2470000.0; jd += 997.1) {
    EXPECT_NEAR(LonDelta(SeriesLon(objEarth, jd, true), LibraryLon(jd, SE_EARTH, SEFLG_SWIEPH | SEFLG_HELCTR)), 0.0,
                0.5 * rArcminute);
    EXPECT_NEAR(LonDelta(SeriesLon(objMars, jd, true), LibraryLon(jd, SE_MARS, SEFLG_SWIEPH | SEFLG_HELCTR)), 0.0,
                0.5 * rArcminute);
    EXPECT_NEAR(LonDelta(SeriesLon(objSaturn, jd, true), LibraryLon(jd, SE_SATURN, SEFLG_SWIEPH | SEFLG_HELCTR)), 0.0,
                0.5 * rArcminute);
  }
  double lon, lat, speed, dist, latSpeed, distSpeed;
  // A body can't be seen from itself, so the geocentric Earth and the heliocentric Sun are
  // refused, and so is the South Node; the engine reports this through its return value.
  EXPECT_FALSE(FSeriesPlanet(objEarth, rJD2000, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  EXPECT_FALSE(FSeriesPlanet(objSun, rJD2000, true, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  EXPECT_FALSE(FSeriesPlanet(objSouthNode, rJD2000, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
}

// Speeds come from a one-day step, so the fast inner planets are off by half a day of their acceleration; the
// Moon's comes from a short step.
TEST_F(SeriesTest, SpeedsFollowTheLibrary) {
  struct SpeedLimit {
    int obj;
    double rSpeed;  // Degrees per day.
    double rDist;   // Relative.
  };
  const SpeedLimit rgSpeed[] = {{objSun, 0.001, 1e-5}, {objMoon, 0.02, 3e-3},     {objMercury, 0.08, 2e-4},
                                {objMars, 0.02, 1e-4}, {objJupiter, 0.005, 1e-4}, {objPluto, 0.002, 1e-4}};
  for (const SpeedLimit& s : rgSpeed) {
    for (double jd = 2440000.5; jd < 2460000.0; jd += 1733.3) {
      double lon, lat, speed, dist, latSpeed, distSpeed, xx[6];
      char serr[AS_MAXCH];
      ASSERT_TRUE(FSeriesPlanet(s.obj, jd, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
      // From the Sun to Pluto the program's object numbers are one above the library's, so objSun
      // - 1 is SE_SUN. SEFLG_SPEED is needed for xx[3], the daily motion in longitude, to be
      // filled.
      ASSERT_GE(swe_calc_ut(jd, s.obj - 1, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0);
      EXPECT_NEAR(speed, xx[3], s.rSpeed) << s.obj << " " << jd;
      // The distance tolerance scales with the distance: 1e-4 for Jupiter at 5 astronomical units
      // allows 0.0005.
      EXPECT_NEAR(dist, xx[2], s.rDist * xx[2]) << s.obj << " " << jd;
    }
  }
}

TEST_F(SeriesTest, MoonLatitudeAndTrueNode) {
  for (double jd = 2430000.1; jd < 2470000.0; jd += 371.3) {
    double lon, lat, speed, dist, latSpeed, distSpeed, xx[6];
    char serr[AS_MAXCH];
    ASSERT_TRUE(FSeriesPlanet(objMoon, jd, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
    ASSERT_GE(swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH, xx, serr), 0);
    EXPECT_NEAR(lat, xx[1], 0.2 * rArcminute) << jd;
  }
  // Switches objNorthNode from the mean to the true node, hence the other library body and a wider
  // tolerance than the mean node has.
  us.fTrueNodes = 1;
  for (double jd = 2440000.1; jd < 2460000.0; jd += 371.3)
    EXPECT_NEAR(LonDelta(SeriesLon(objNorthNode, jd), LibraryLon(jd, SE_TRUE_NODE)), 0.0, 3.0 * rArcminute) << jd;
}

TEST_F(SeriesTest, DeltaTTable) {
  // Engine days of the start of the quoted years.
  struct Year {
    int year;
    double seconds;
  };
  for (Year y : {Year{1700, 9.0}, Year{1800, 13.7}, Year{1900, -2.72}, Year{1950, 29.15}}) {
    // The engine counts days from Julian day 2433282.0. For 1950, julday gives 2433282.5, so t is
    // 0.501, just inside the year whose table entry is expected. deltat returns days, and 86400
    // turns them into seconds.
    const double t = julday(1, 1, y.year, 0.0, 1) + 0.001 - 2433282.0;
    EXPECT_NEAR(deltat(t) * 86400.0, y.seconds, 0.01) << y.year;
  }
  const double t2000 = julday(1, 1, 2000, 0.0, 1) + 0.3 - 2433282.0;
  EXPECT_NEAR(deltat(t2000) * 86400.0, 63.0, 0.01);
  // Past the table, the parabola of the centuries since 1800.
  const double t2100 = julday(1, 1, 2100, 0.0, 1) - 2433282.0;
  // The year 2100 is 3 centuries after 1800, so the expected value is 25.5 * 9 - 39 = 190.5
  // seconds.
  EXPECT_NEAR(deltat(t2100) * 86400.0, 25.5 * 9.0 - 39.0, 0.05);
}

TEST_F(SeriesTest, CalendarFollowsTheLibrary) {
  struct Date {
    int month, day, year;
    double hour;
  };
  const Date rgDate[] = {{10, 15, 1582, 12.0}, {10, 4, 1582, 0.0}, {2, 29, 1600, 6.5}, {3, 1, -4712, 0.0},
                         {12, 31, -1, 23.9},   {1, 1, 2000, 12.0}, {2, 29, -100, 3.0}, {7, 7, 2100, 18.25}};
  for (const Date& d : rgDate) {
    // Each date is read in both calendars, even where it doesn't exist in one: 29 February of year
    // -100 is a Julian date only. The result is therefore compared with the library's conversion
    // and not with the date put in.
    for (int greg : {0, 1}) {
      const double jd = julday(d.month, d.day, d.year, d.hour, greg);
      EXPECT_DOUBLE_EQ(jd, swe_julday(d.year, d.month, d.day, d.hour, greg)) << d.year << "/" << d.month;
      int m, dd, y, m2, d2, y2;
      double h, h2;
      revjul(jd, greg, &m, &dd, &y, &h);
      // The library returns year, month, day; revjul returns month, day, year.
      swe_revjul(jd, greg, &y2, &m2, &d2, &h2);
      EXPECT_EQ(m, m2);
      EXPECT_EQ(dd, d2);
      EXPECT_EQ(y, y2);
      EXPECT_NEAR(h, h2, 1e-9);
    }
  }
}

TEST(SeriesInterpolation, EverettFormula) {
  // A cubic is reproduced exactly by order 3, a quintic by order 5.
  auto cubic = [](double x) { return 2.0 + 0.5 * x - 0.25 * x * x + 0.125 * x * x * x; };
  auto quintic = [&cubic](double x) { return cubic(x) + 0.01 * x * x * x * x * x; };
  double rgC[6], rgQ[6];
  // The six samples stand at x = -2 to 3, so index 2 is x = 0, and p runs from there towards index
  // 3.
  for (int i = 0; i < 6; i++) rgC[i] = cubic(i - 2), rgQ[i] = quintic(i - 2);
  for (double p : {0.0, 0.30625, 0.5, 0.99}) {
    double v, d;
    // The first argument is the index of the sample just before the point, the second the order. d
    // is the slope per sample step, compared with the derivative of the polynomial written out
    // below.
    inpolq(2, 3, p, rgC, &v, &d);
    EXPECT_NEAR(v, cubic(p), 1e-12) << p;
    EXPECT_NEAR(d, 0.5 - 0.5 * p + 0.375 * p * p, 1e-12) << p;
    inpolq(2, 5, p, rgQ, &v, &d);
    EXPECT_NEAR(v, quintic(p), 1e-12) << p;
    EXPECT_NEAR(d, 0.5 - 0.5 * p + 0.375 * p * p + 0.05 * p * p * p * p, 1e-12) << p;
  }
  // Longitudes through 0 Aries interpolate through 0, not through 180.
  const double rgLon[6] = {359.5, 359.7, 359.9, 0.1, 0.3, 0.5};
  double v, d;
  // Halfway between 359.9 and 0.1. A plain mean of the two would give 180, and the slope would be
  // far from the 0.2 degrees per step expected.
  inpolq(2, 3, 0.5, rgLon, &v, &d);
  EXPECT_NEAR(std::fmod(v + 360.0, 360.0), 0.0, 1e-12);
  EXPECT_NEAR(d, 0.2, 1e-12);
}

TEST(SeriesInterpolation, ByteOrderOfEveryGroup) {
  unsigned char buf[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The length is in bytes, and each group of four is reversed by itself.
  longreorder(buf, 8);
  const unsigned char want[8] = {4, 3, 2, 1, 8, 7, 6, 5};
  for (int i = 0; i < 8; i++) EXPECT_EQ(buf[i], want[i]);
}

// A data file for an outer planet, searched first in a folder of the test's own.
class SeriesFileTest : public SeriesTest {
 protected:
  void SetUp() override {
    SeriesTest::SetUp();
    dir = std::filesystem::temp_directory_path() / ("kelvoran-series-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Makes the test's folder the one beside the program, where data files are looked for as well
    // as in the search folders.
    is.szProgramPath = (dir / "kelvoran").string();
  }
  void TearDown() override {
    std::filesystem::remove_all(dir);
    SeriesTest::TearDown();
  }
  // The first bytes of the program's own file.
  void WriteCutFile(const char* name, size_t bytes) {
    std::ifstream in(std::string(KELVORAN_SOURCE_DIR "/data/") + name, std::ios::binary);
    std::vector<char> data(bytes);
    in.read(data.data(), static_cast<std::streamsize>(bytes));
    std::ofstream out(dir / name, std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(bytes));
  }
  std::filesystem::path dir;
};

TEST_F(SeriesFileTest, ShortFileIsASeekErrorAndLeavesNoStaleRecords) {
  us.rgszSearchDir[0].clear();
  // Ten records in 600 bytes are 60 bytes each, 80 days apart. The next one, 2400800.5, would
  // start at byte 600, the position named in the message.
  WriteCutFile("LRZ5_24", 600);  // Ten records: 2400000.5 to 2400720.5.
  const double jdInside = 2400400.0, jdBeyond = 2400600.0;
  const double before = SeriesLon(objJupiter, jdInside);
  testing::internal::CaptureStderr();
  double lon = -1.0, lat, speed, dist, latSpeed, distSpeed;
  EXPECT_FALSE(FSeriesPlanet(objJupiter, jdBeyond, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  // A refused call leaves the output as it was.
  EXPECT_EQ(lon, -1.0);
  // Fails on the same file without a second message; the search for a repeated "Seek error" below
  // depends on this call.
  EXPECT_FALSE(FSeriesPlanet(objSaturn, jdBeyond, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Seek error in file LRZ5_24 at position 600."), std::string::npos) << err;
  EXPECT_EQ(err.find("Seek error", err.find("Seek error") + 1), std::string::npos) << "reported once: " << err;
  // The failed read must not leave part of its records behind as if they belonged to this moment:
  // the same day has to give the same longitude again.
  EXPECT_DOUBLE_EQ(SeriesLon(objJupiter, jdInside), before);
}

TEST_F(SeriesFileTest, MissingFileIsReportedOnce) {
  us.rgszSearchDir[0] = dir.string();  // Holds no data file: only the ones beside the program are left.
  // The file number is the Julian day divided by 100000, rounded down: 2816787.5 gives 28.
  const double jd3000 = 2816787.5;     // File 28, which the program does not bring.
  testing::internal::CaptureStderr();
  double lon, lat, speed, dist, latSpeed, distSpeed;
  EXPECT_FALSE(FSeriesPlanet(objUranus, jd3000, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  // Chiron needs a different file, but its message is held back because one has already been
  // given, so CHI_28 must not appear.
  EXPECT_FALSE(FSeriesPlanet(objChiron, jd3000, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Ephemeris file LRZ5_28 not found."), std::string::npos) << err;
  EXPECT_EQ(err.find("CHI_28"), std::string::npos) << err;
  // The inner bodies need no file.
  EXPECT_TRUE(FSeriesPlanet(objMars, jd3000, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
}

// Records that span two files open each in turn.
TEST_F(SeriesTest, RecordsAcrossTwoFiles) {
  // Records are 80 days apart, so the one after the base is 2500000.5, the first of file 25.
  const double jd = 2499990.0;  // Base record 2499920.5: the last four records lie in file 25.
  EXPECT_NEAR(LonDelta(SeriesLon(objNeptune, jd, true), LibraryLon(jd, SE_NEPTUNE, SEFLG_SWIEPH | SEFLG_HELCTR)), 0.0,
              0.1 * rArcminute);
  // Going back to a day well inside file 24 makes the engine leave file 25 again.
  EXPECT_NEAR(
      LonDelta(SeriesLon(objNeptune, 2499000.0, true), LibraryLon(2499000.0, SE_NEPTUNE, SEFLG_SWIEPH | SEFLG_HELCTR)),
      0.0, 0.1 * rArcminute);
}

}  // namespace

// Records outside every body's physical range (a file of the other byte order, or of garbage) are a damaged file:
// reported once, the bodies left out, and nothing of the file kept for the next moment.
TEST_F(SeriesFileTest, FileOfTheOtherByteOrderIsDamaged) {
  us.rgszSearchDir[0].clear();
  std::ifstream in(KELVORAN_SOURCE_DIR "/data/LRZ5_24", std::ios::binary);
  std::vector<char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reverses every four-byte group, so the file keeps its length and no seek fails; only the
  // values read from it are out of range.
  longreorder(reinterpret_cast<unsigned char*>(data.data()), static_cast<int>(data.size()));
  // The temporary stream closes at the end of the statement, so the whole file is written before
  // the engine reads it.
  std::ofstream(dir / "LRZ5_24", std::ios::binary).write(data.data(), static_cast<std::streamsize>(data.size()));
  testing::internal::CaptureStderr();
  double lon = -1.0, lat, speed, dist, latSpeed, distSpeed;
  // Both bodies come from the same file, so the second refusal must add no message.
  for (int obj : {objJupiter, objPluto})
    EXPECT_FALSE(FSeriesPlanet(obj, 2448077.0, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed)) << obj;
  EXPECT_EQ(lon, -1.0);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("Ephemeris file LRZ5_24 is damaged."), std::string::npos) << err;
  EXPECT_EQ(err.find("damaged", err.find("damaged") + 8), std::string::npos) << "reported once: " << err;
}

TEST_F(SeriesFileTest, FileInputLockKeepsTheFilesClosed) {
  // The search folder still holds the file and SetUp has closed all files, so the lock alone
  // causes the refusal.
  us.fLockFileIn = 1;
  testing::internal::CaptureStderr();
  double lon, lat, speed, dist, latSpeed, distSpeed;
  EXPECT_FALSE(FSeriesPlanet(objSaturn, 2448077.0, false, &lon, &lat, &speed, &dist, &latSpeed, &distSpeed));
  // Released before the checks, so that it can't carry over into later tests.
  us.fLockFileIn = 0;
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("LRZ5_24 is not read while file input is locked."), std::string::npos) << err;
}
