/*
 * Checks the chart of planetary moons against the Swiss Ephemeris and checks that printing it
 * leaves the current chart as it was. The fixture sets one moment, the test casts it, copies the
 * shared state, captures the printed chart and then compares both the rows and the state.
 */
#include <swephexp.h>

#include <string>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "textcharts/capture.h"
#include "textcharts/charts.h"

namespace {

constexpr int nLibraryIo = SE_PLMOON_OFFSET + 501;  // Jupiter's first moon in the library's numbering.

class MoonsTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    ResetDisplayOrder();
    us.nAnsiColor = 0;
    savedMain = ciMain;
    SetChart(1, 1, 2000, 14.0, 0.0, 51.5);
    ciMain = ciCore;
  }
  void TearDown() override {
    ciMain = savedMain;
    ChartTest::TearDown();
  }

 private:
  ChartInfo savedMain;
};

// The text of the row that starts with the moon's name, up to the line end.
std::string RowOf(const std::string& text, const std::string& name) {
  // Names are right-aligned in nine columns, so "Io" gets seven spaces before it. A name longer
  // than nine characters would make the unsigned subtraction wrap, so callers must keep within
  // that width.
  const std::string start = std::string(9 - name.size(), ' ') + name + ": ";
  const size_t i = text.find(start);
  if (i == std::string::npos) return "";
  return text.substr(i + start.size(), text.find('\n', i) - i - start.size());
}

TEST_F(MoonsTest, MoonRowShowsTheLibrarysPosition) {
  CastChart(1);
  // These copies must be taken after the cast and before ChartMoons, or the comparisons at the end
  // would prove nothing.
  const auto ignoreEntry = ignore;
  const ChartPoints cpEntry = cp0;
  const std::string text = CaptureText([] { EXPECT_EQ(ChartMoons(), 1); });

  double xx[6];
  char serr[AS_MAXCH];
  ASSERT_GE(swe_calc_ut(swe_julday(2000, 1, 1, 14.0, SE_GREG_CAL), nLibraryIo, SEFLG_SWIEPH | SEFLG_SPEED, xx, serr), 0)
      << serr;
  const std::string row = RowOf(text, "Io");
  ASSERT_FALSE(row.empty()) << text;
  // Just the start of the row is compared, as further columns follow the position.
  EXPECT_EQ(row.substr(0, SzZodiac(xx[0]).size()), SzZodiac(xx[0])) << row;
  EXPECT_NE(text.find("Jupiter's moons:\n"), std::string::npos);
  EXPECT_NE(text.find("Mars' moons:\n"), std::string::npos);
  int cRows = 0;
  // A moon without a row yields an empty string and adds 0, so the sum reaches cMoon when each
  // moon has its row.
  for (int m = objFirstMoon; m <= objLastMoon; m++) cRows += !RowOf(text, szObjDisp[m]).empty();
  EXPECT_EQ(cRows, cMoon);

  // The chart shown after this one is the chart it was given.
  EXPECT_EQ(ignore, ignoreEntry);
  for (int obj = 0; obj <= objPluto; obj++) EXPECT_EQ(cp0.rgObjLon[obj], cpEntry.rgObjLon[obj]) << "object " << obj;
  EXPECT_EQ(us.objCentral, objEarth);
}

}  // namespace
