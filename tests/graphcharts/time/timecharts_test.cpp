// The charts over time drawn in process on a true-colour canvas: events land in their day cells, curves and
// bands stand where the ephemeris library puts the moments, and small canvases are drawn without harm.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "calc/calendar.h"
#include "graphcharts/sky_canvas.h"
#include "graphcharts/time/biorhythm.h"
#include "graphcharts/time/calendar.h"
#include "graphcharts/time/ephemeris.h"
#include "graphcharts/time/graph.h"
#include "graphcharts/time/rising.h"

namespace {

constexpr double rLondonLat = 51.5;
constexpr int nRed = 0xFF, nAbove = 192;  // The rising chart's shaded red byte is 192 or more above the horizon.

class TimeChartTest : public SkyCanvasTest {
 protected:
  void SetUp() override {
    SkyCanvasTest::SetUp();
    savedTran = ciTran;
    savedList = rgobjList;
    for (int i = 0; i < cObj; i++) rgobjList[i] = i;
    SetChart(1, 1, 2000, 12.0, 0.0, rLondonLat);
    Cast();
  }
  void TearDown() override {
    ciTran = savedTran;
    rgobjList = savedList;
    SkyCanvasTest::TearDown();
  }
  static void Only(std::initializer_list<int> objs) {
    ignore.fill(1);
    for (int obj : objs) ignore[obj] = 0;
    is.nObjectMax = 0;
    for (int obj : objs) is.nObjectMax = std::max(is.nObjectMax, obj);
  }
  static std::vector<int> Pixels() {
    std::vector<int> v;
    for (int y = 0; y < gi.nCanvasY; y++)
      for (int x = 0; x < gi.nCanvasX; x++) v.push_back(GetXY(x, y));
    return v;
  }
  // The calendar drawn on a W by H canvas without and then with its event marks.
  static std::pair<std::vector<int>, std::vector<int>> CalendarPlainAndMarked(int W, int H) {
    OpenCanvas(gmodeCalendar, W, H);
    gs.fAspectGlyphs = 0;
    XChartCalendar();
    std::vector<int> plain = Pixels();
    OpenCanvas(gmodeCalendar, W, H);
    gs.fAspectGlyphs = 1;
    XChartCalendar();
    return {plain, Pixels()};
  }
  // Universal hours after 1 January 2000 0:00 of a Julian date.
  static double HoursIntoJanuary(double jd) { return (jd - swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL)) * 24.0; }

 private:
  ChartInfo savedTran;
  std::array<int, cObj> savedList{};
};

// The events of a month go into the cells of their days: with only the Sun and the Moon and no ingresses, the
// new Moon of 6 January 2000 and the full Moon of 21 January are the only changes made by the search.
TEST_F(TimeChartTest, CalendarDrawsTheLunationsInTheirDayCells) {
  Only({objSun, objMoon});
  us.nAspectCount = 2;
  us.fSkipSignChange = 1;
  const int W = 1200, H = 900;
  const auto [plain, marked] = CalendarPlainAndMarked(W, H);
  // The month's geometry: January 2000 starts on Saturday and needs six rows.
  const int c = W / 8, left = (W - 7 * c) / 2, q = H / 8, top = q * 3 / 2;
  std::vector<int> cChanged(32, 0);
  int cOutside = 0;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      if (plain[y * W + x] == marked[y * W + x]) continue;
      const int col = (x - left) / c, row = (y - top) / q;
      const int day = row * 7 + col - 6 + 1;
      if (x < left || y < top || col > 6 || row > 5 || day < 1 || day > 31)
        cOutside++;
      else
        cChanged[day]++;
    }
  EXPECT_EQ(cOutside, 0);
  for (int day = 1; day <= 31; day++)
    if (day == 6 || day == 21)
      EXPECT_GT(cChanged[day], 0) << day;
    else
      EXPECT_EQ(cChanged[day], 0) << day;
  // The chart is cast as it was before the search.
  EXPECT_EQ(ciCore.nMonth, 1);
  EXPECT_EQ(ciMain.nMonth, 1);
}

// Small and large month boxes: the title stands above the weekday heading, each weekday's name apart from its
// neighbours' and above the grid, every day number inside its cell without touching a grid line, and with aspect
// glyphs every event line below the day number. The geometry is the month's from the year's layout by shape.
TEST_F(TimeChartTest, CalendarTextKeepsToItsBandsAndCells) {
  struct Case {
    int W, H, unit;
    bool fYear, fEvents, fHeading;
  };
  // 18 rows above a 1000 by 200 year's grids hold the title and a closed-up heading only without a clear row.
  const Case rgCase[] = {
      {200, 1000, 2, true, false, true}, {1000, 200, 2, true, false, false}, {1000, 200, 4, true, false, false},
      {1000, 230, 2, true, false, true}, {600, 400, 3, true, false, true},   {1600, 1200, 2, true, true, true},
      {160, 120, 2, false, false, true}, {1200, 300, 2, false, true, true},
  };
  us.nAspectCount = 5;
  for (const Case& t : rgCase) {
    SCOPED_TRACE(testing::Message() << t.W << "x" << t.H << " unit " << t.unit << (t.fYear ? " year" : " month"));
    us.fCalendarYear = t.fYear;
    OpenCanvas(gmodeCalendar, t.W, t.H);
    gi.nGlyphUnit = t.unit;
    gs.fAspectGlyphs = 0;
    XChartCalendar();
    const std::vector<int> plain = Pixels();
    std::vector<int> marked = plain;
    if (t.fEvents) {
      OpenCanvas(gmodeCalendar, t.W, t.H);
      gi.nGlyphUnit = t.unit;
      gs.fAspectGlyphs = 1;
      XChartCalendar();
      marked = Pixels();
    }
    const auto at = [&](int x, int y) { return plain[y * t.W + x]; };
    const int kTitle = rgbbmp[gi.kInk], kHeading = rgbbmp[kRainbowB[3]], kGrid = rgbbmp[kRainbowB[5]];
    const std::set<int> kNumbers = {rgbbmp[gi.kLight], rgbbmp[kRainbowB[1]], rgbbmp[kRainbowB[4]]};
    // Columns by rows of months: wide canvases 6 by 2 or 4 by 3, tall ones 2 by 6 or 3 by 4.
    int cols = 1, rows = 1;
    if (t.fYear) {
      if (t.W > t.H)
        cols = t.W > 3 * t.H ? 6 : 4;
      else
        cols = t.H > 2 * t.W ? 2 : 3;
      rows = 12 / cols;
    }
    const int w = t.W / cols, h = t.H / rows, x0 = (t.W % cols) / 2, y0 = (t.H % rows) / 2;
    int cEvents = 0;
    for (int month = 1; month <= (t.fYear ? 12 : 1); month++) {
      SCOPED_TRACE(testing::Message() << "month " << month);
      const int x1 = x0 + (month - 1) % cols * w, y1 = y0 + (month - 1) / cols * h;
      // Sunday is weekday 0 here, Monday the library's.
      const double jdFirst = swe_julday(2000, month, 1, 12.0, SE_GREG_CAL);
      const int first = (swe_day_of_week(jdFirst) + 1) % 7;
      const int cDays = static_cast<int>(swe_julday(2000 + month / 12, month % 12 + 1, 1, 12.0, SE_GREG_CAL) - jdFirst);
      const int weeks = t.fYear ? 6 : (cDays + first + 6) / 7;
      const int c = w / 8, left = x1 + (w - 7 * c) / 2, q = h / (weeks + 2), top = y1 + q * 3 / 2;
      // The grid is whole: nothing is drawn over its lines.
      int cBroken = 0;
      for (int i = 0; i <= 7; i++)
        for (int y = top; y <= top + weeks * q; y++) cBroken += at(left + i * c, y) != kGrid;
      for (int i = 0; i <= weeks; i++)
        for (int x = left; x <= left + 7 * c; x++) cBroken += at(x, top + i * q) != kGrid;
      EXPECT_EQ(cBroken, 0);
      // Title and heading above the grid, one over the other; each name within its column, apart from the next.
      int yTitleLow = -1, yHeadingHigh = top;
      std::vector<std::pair<int, int>> rgSpan(7, {t.W, -1});
      for (int y = y1; y < top; y++)
        for (int x = x1; x < x1 + w; x++) {
          if (at(x, y) == kTitle) yTitleLow = std::max(yTitleLow, y);
          if (at(x, y) != kHeading) continue;
          yHeadingHigh = std::min(yHeadingHigh, y);
          const int d = (x - left) / c;
          const bool fInColumn = x > left && x < left + 7 * c && (x - left) % c != 0;
          EXPECT_TRUE(fInColumn) << x << "," << y;
          if (!fInColumn) continue;
          rgSpan[d] = {std::min(rgSpan[d].first, x), std::max(rgSpan[d].second, x)};
        }
      EXPECT_GE(yTitleLow, y1);
      EXPECT_LT(yTitleLow + 1, yHeadingHigh);
      for (int d = 0; d < 7; d++) {
        EXPECT_EQ(rgSpan[d].second >= rgSpan[d].first, t.fHeading) << "heading over weekday " << d;
        if (d > 0 && t.fHeading) {
          EXPECT_GE(rgSpan[d].first - rgSpan[d - 1].second, 3) << "weekdays " << d - 1 << " and " << d;
        }
      }
      // Every day shows its number, and its events stay below it.
      for (int day = 1; day <= cDays; day++) {
        const int cell = first + day - 1, xc = left + cell % 7 * c, yc = top + cell / 7 * q;
        int yNumberLow = -1;
        for (int y = yc + 1; y < yc + q; y++)
          for (int x = xc + 1; x < xc + c; x++)
            if (kNumbers.count(at(x, y)) != 0) yNumberLow = std::max(yNumberLow, y);
        EXPECT_GT(yNumberLow, yc) << "day " << day;
        for (int y = yc + 1; y < yc + q; y++)
          for (int x = xc + 1; x < xc + c; x++) {
            if (marked[y * t.W + x] == at(x, y)) continue;
            cEvents++;
            EXPECT_GT(y, yNumberLow + 1) << "day " << day << " at " << x << "," << y;
          }
      }
    }
    if (t.fEvents) {
      EXPECT_GT(cEvents, 0);
    }
  }
}

// The Sun's path crosses the Aquarius line at the height of the library's ingress moment.
TEST_F(TimeChartTest, EphemerisSunCrossesTheSignLineOnTheIngressDay) {
  Only({objSun});
  const int W = 600, H = 600;
  OpenCanvas(gmodeEphemeris, W, H);
  gs.fObjectLabels = 0;
  us.nSpanYears = 0;
  kObjB[objSun] = 12;
  XChartEphemeris();
  const int s = gi.nTextStep, xl = 9 * s, pw = W - 2 * xl, yt = 12 * gi.nGlyphUnit, ph = H - yt - 5 * s - yt;
  const int xLine = xl + 10 * pw / 12;
  // The column of the line holds the longitudes from 300 degrees to one pixel beyond; its middle is the moment.
  char serr[AS_MAXCH];
  const double lonMiddle = 300.0 + 0.5 * 360.0 / pw;
  const double jd = swe_solcross_ut(lonMiddle, swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL), SEFLG_MOSEPH, serr);
  // Samples are at noon from day 1; 31 days of the plot. The path runs steeply, so the crossing is the middle of
  // its pixels on the line's column.
  const double yIngress = yt + (HoursIntoJanuary(jd) - 12.0) / 24.0 * ph / 31.0;
  double ySum = 0.0;
  int cFound = 0;
  for (int y = yt; y < yt + ph; y++)
    if (GetXY(xLine, y) == rgbbmp[12]) {
      ySum += y;
      cFound++;
    }
  ASSERT_GT(cFound, 0);
  EXPECT_NEAR(ySum / cFound, yIngress, 2.0);
}

// The chart's moment is marked once, on its own day: with the chart on the 1st, the sample after the month (the
// 1st of February) puts no mark under the plot, where the sign glyphs stand.
TEST_F(TimeChartTest, EphemerisMarksTheChartDayInsideThePlotOnly) {
  Only({objSun});
  const int W = 600, H = 600;
  us.nSpanYears = 0;
  std::vector<int> rgWith, rgWithout;
  for (int fLabels : {1, 0}) {
    OpenCanvas(gmodeEphemeris, W, H);
    gs.fObjectLabels = fLabels;
    XChartEphemeris();
    (fLabels ? rgWith : rgWithout) = Pixels();
  }
  const int s = gi.nTextStep, xl = 9 * s, xr = W - xl, yt = 12 * gi.nGlyphUnit, ph = H - yt - 5 * s - yt;
  int cBelow = 0, cRowsInside = 0;
  for (int y = 0; y < H; y++) {
    int cRow = 0;
    for (int x = xl + 1; x < xr; x++) cRow += rgWith[y * W + x] != rgWithout[y * W + x];
    if (y > yt + ph) cBelow += cRow;
    if (y >= yt && y <= yt + ph && cRow > (xr - xl) / 2) cRowsInside++;
  }
  EXPECT_EQ(cBelow, 0);
  EXPECT_EQ(cRowsInside, 1);  // Noon of the 1st.
}

// The band of the Sun on 1 January starts at the library's sunrise (centre of the disc, no refraction), in the
// tropical and in the sidereal zodiac.
TEST_F(TimeChartTest, RisingChartBandBeginsAtSunrise) {
  double geopos[3] = {0.0, rLondonLat, 0.0}, tret = 0.0;
  char serr[AS_MAXCH];
  ASSERT_GE(swe_rise_trans(swe_julday(2000, 1, 1, 0.0, SE_GREG_CAL), SE_SUN, nullptr, SEFLG_MOSEPH,
                           SE_CALC_RISE | SE_BIT_DISC_CENTER | SE_BIT_NO_REFRACTION, geopos, 0.0, 0.0, &tret, serr),
            0);
  const double hoursRise = HoursIntoJanuary(tret);
  for (int fSidereal = 0; fSidereal <= 1; fSidereal++) {
    us.fSiderealZodiac = fSidereal;
    Cast();
    Only({objSun});
    OpenCanvas(gmodeRising, 600, 600);
    ciCore = ciMain;
    XChartRising();
    const int s = gi.nTextStep, E = 24 * ((600 - 24 * s - 2) / 24), x0 = 12 * s + 1, y = 6 * s + 1;
    int xRise = -1;
    for (int c = 0; c < E && xRise < 0; c++)
      if ((GetXY(x0 + c, y) & nRed) >= nAbove) xRise = c;
    ASSERT_GE(xRise, 0) << fSidereal;
    EXPECT_NEAR(xRise * 24.0 / E, hoursRise, 5.0 / 60.0) << fSidereal;
    // Restrictions come back as they were.
    EXPECT_EQ(ignore[objMoon], 1);
    EXPECT_EQ(ignore[objSun], 0);
  }
}

// The strongest column of the Sun-Moon conjunction row of January 2000 is the new Moon's moment.
TEST_F(TimeChartTest, AspectGraphPeaksAtTheNewMoon) {
  Only({objSun, objMoon});
  us.nAspectCount = 1;
  us.fSpanMonth = 1;
  us.fSpanYear = 0;
  us.fGraphAllObjects = 1;
  const int W = 600, H = 200;
  OpenCanvas(gmodeAspectGraph, W, H);
  XChartTransit(0, 0);
  const int u = gi.nGlyphUnit, L = 36 * u, pu = (W - 2 - L) / 31, y = 12 * gi.nTextHalfStep + 12 * u;
  int cBest = -1, hBest = 0;
  for (int c = 0; c <= 31 * pu; c++) {
    int h = 0;
    // Bars only: not the paper, nor the dotted day lines and the reference line.
    for (int k; h < 12 * u && (k = GetXY(L + c, y - 1 - h)) != rgbbmp[gi.kPaper] && k != rgbbmp[gi.kDim] &&
                k != rgbbmp[kMainB[5]];)
      h++;
    if (h > hBest) {
      hBest = h;
      cBest = c;
    }
  }
  // New Moon 6 January 2000 18:14 UT.
  const double jdNew = swe_julday(2000, 1, 6, 18.0 + 14.0 / 60.0, SE_GREG_CAL);
  EXPECT_NEAR(cBest, HoursIntoJanuary(jdNew) / 24.0 * pu, 1.5);
  EXPECT_GE(hBest, 12 * u - 2);
}

// Each row of the in-day graph is one pair and aspect. A display list in another order than the objects' own
// moves the rows about but must not lose any.
TEST_F(TimeChartTest, AspectGraphRowsDoNotDependOnTheListOrder) {
  Only({objSun, objMoon, objMercury, objVenus, objMars, objJupiter});
  us.fGraphAllObjects = 1;
  const int W = 600, H = 600;
  const auto rows = [&]() {
    OpenCanvas(gmodeAspectGraph, W, H);
    XChartTransit(0, 0);
    std::multiset<std::vector<int>> bands;
    const int u = gi.nGlyphUnit;
    // The label of each row, its two glyphs and the aspect's, inside the border and the lines between rows.
    for (int y = 12 * gi.nTextHalfStep + 12 * u; y < H; y += 12 * u) {
      std::vector<int> band;
      for (int yy = y - 12 * u + 1; yy < y; yy++)
        for (int x = 1; x < 36 * u; x++) band.push_back(GetXY(x, yy));
      bands.insert(band);
    }
    return bands;
  };
  const auto inIndexOrder = rows();
  us.szHookObjOrder = "=Z Neg @Z";  // Every cast lists the objects from the highest index down.
  Cast();
  ASSERT_EQ(rgobjList[0], cObjNoStar - 1);
  const auto reversed = rows();
  EXPECT_EQ(inIndexOrder, reversed);
  const std::vector<int> empty(static_cast<size_t>(36 * gi.nGlyphUnit - 1) * (12 * gi.nGlyphUnit - 1),
                               rgbbmp[gi.kPaper]);
  EXPECT_GE(inIndexOrder.size() - inIndexOrder.count(empty), 4u);
}

// Days of the month whose cells differ between two drawings of the January 2000 calendar on a 1200 × 900 canvas;
// -1 stands for a change outside the day cells.
std::set<int> ChangedDays(const std::vector<int>& a, const std::vector<int>& b, int W, int H) {
  const int c = W / 8, left = (W - 7 * c) / 2, q = H / 8, top = q * 3 / 2;
  std::set<int> days;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++) {
      if (a[y * W + x] == b[y * W + x]) continue;
      const int col = (x - left) / c, row = (y - top) / q, day = row * 7 + col - 6 + 1;
      days.insert(x < left || y < top || col > 6 || row > 5 || day < 1 || day > 31 ? -1 : day);
    }
  return days;
}

// A progressed calendar draws the month shown, progressed from the birth chart one day of life a year: the
// progressed Sun's trine to the progressed Saturn falls on the day where the library's positions meet at 120
// degrees, whatever month the transit chart names.
TEST_F(TimeChartTest, ProgressedCalendarDrawsTheMonthShown) {
  Only({objSun, objSaturn});
  us.nAspectCount = 5;
  is.fProgressedSearch = 1;
  ciTran = ciMain;
  ciTran.nMonth = 7;
  ciTran.nYear = 2030;
  const double jdBirth = swe_julday(2000, 1, 1, 12.0, SE_GREG_CAL);
  const auto orbAt = [&](int day) {
    const double jd = jdBirth + (swe_julday(2000, 1, day, 0.0, SE_GREG_CAL) - jdBirth) / 365.24219;
    double sun[6], saturn[6];
    char serr[AS_MAXCH];
    swe_calc_ut(jd, SE_SUN, SEFLG_MOSEPH, sun, serr);
    swe_calc_ut(jd, SE_SATURN, SEFLG_MOSEPH, saturn, serr);
    return std::remainder(sun[0] - saturn[0] - 240.0, 360.0);
  };
  int dayTrine = -1;
  for (int day = 1; day <= 31 && dayTrine < 0; day++)
    if ((orbAt(day) < 0.0) != (orbAt(day + 1) < 0.0)) dayTrine = day;
  ASSERT_GT(dayTrine, 0);
  const int W = 1200, H = 900;
  const auto [plain, marked] = CalendarPlainAndMarked(W, H);
  EXPECT_EQ(ChangedDays(plain, marked, W, H), std::set<int>{dayTrine});
  EXPECT_EQ(ciMain.nMonth, 1);
  EXPECT_EQ(ciTran.nMonth, 7);
  EXPECT_EQ(ciTran.nYear, 2030);
  is.fProgressedSearch = 0;
}

// The year calendar runs one search a month, so that every month shows events; afterwards the main chart is
// cast as it was, not left in December.
TEST_F(TimeChartTest, YearCalendarSearchesEveryMonthAndLeavesTheChartAsItWas) {
  us.fCalendarYear = 1;
  us.nAspectCount = 5;
  const double lonSun = cp0.rgObjLon[objSun];
  const int W = 1600, H = 1200, w = W / 4, h = H / 3;  // Four months by three.
  const auto [plain, marked] = CalendarPlainAndMarked(W, H);
  std::set<int> months;
  for (int y = 0; y < H; y++)
    for (int x = 0; x < W; x++)
      if (plain[y * W + x] != marked[y * W + x]) months.insert((y / h) * 4 + x / w + 1);
  EXPECT_EQ(months.size(), 12u);
  EXPECT_EQ(ciMain.nMonth, 1);
  EXPECT_EQ(ciCore.nMonth, 1);
  EXPECT_DOUBLE_EQ(cp0.rgObjLon[objSun], lonSun);
}

// Biorhythm curves pass the centre line at the values of their cycles: a newborn's all at 0.
TEST_F(TimeChartTest, BiorhythmCurvesCrossTheTargetDayAtTheirValues) {
  const int W = 600, H = 600;
  struct Case {
    double days;
  };
  for (const Case& t : {Case{10792.0}, Case{0.0}}) {
    OpenCanvas(gmodeBiorhythm, W, H);
    is.rJulianDay = t.days;
    XChartBiorhythm();
    const int yt = 14 * gi.nTextHalfStep, yb = H - yt;
    const std::pair<double, int> rgCycle[] = {{23.0, 0}, {28.0, 3}, {33.0, 1}};
    for (const auto& [period, kElem] : rgCycle) {
      const double v = std::sin(2.0 * M_PI * std::floor(t.days + 0.5) / period) * 100.0;
      const int yv = static_cast<int>((100.0 - v) * (yb - yt) / 200.0) + yt;
      // On day 0 the three meet at the centre, where the last one drawn shows.
      const int k = t.days == 0.0 ? kElemB[1] : kElemB[kElem];
      EXPECT_TRUE(FColourNear(W / 2, yv, k)) << t.days << " " << period;
    }
  }
}

// The curve labels left of the plot never share a row, also for curves that start at nearly the same value
// (day 10792: the physical and intellectual curves begin 2 percent apart) and with the average curve.
TEST_F(TimeChartTest, BiorhythmLabelsDoNotOverlap) {
  const int W = 600, H = 600;
  const int rgElem[] = {0, 3, 1, 2};  // Physical, emotional, intellectual, average.
  for (const double days : {10792.0, 0.0}) {
    OpenCanvas(gmodeBiorhythm, W, H);
    gs.fModifiedForm = 1;
    is.rJulianDay = days;
    XChartBiorhythm();
    const int xl = 18 * gi.nTextStep;
    std::vector<std::set<int>> rows(std::size(rgElem));
    for (size_t i = 0; i < rows.size(); i++)
      for (int y = 0; y < H; y++)
        for (int x = 0; x < xl - 2; x++)
          if (GetXY(x, y) == rgbbmp[kElemB[rgElem[i]]]) rows[i].insert(y);
    for (size_t i = 0; i < rows.size(); i++) {
      EXPECT_FALSE(rows[i].empty()) << days << " label " << i;
      for (size_t j = 0; j < i; j++)
        for (int y : rows[i]) EXPECT_EQ(rows[j].count(y), 0u) << days << " labels " << j << " and " << i << " at " << y;
    }
  }
}

// Small canvases: the rising chart's rows run past a low canvas, the month unit is never 0, and the year
// calendars fit every shape; given positions draw no body at all.
TEST_F(TimeChartTest, SmallCanvasesAndGivenPositions) {
  Only({objSun, objMoon, objMercury});
  OpenCanvas(gmodeRising, 300, 120);
  ciCore = ciMain;
  EXPECT_EQ(XChartRising(), 1);
  us.fCalendarYear = 1;
  for (auto [w, h] : {std::pair{400, 300}, std::pair{200, 1000}, std::pair{1000, 200}, std::pair{30, 30}}) {
    OpenCanvas(gmodeCalendar, w, h);
    XChartCalendar();
  }
  OpenCanvas(gmodeAspectGraph, 60, 60);
  XChartTransit(0, 0);

  ciMain.nMonth = monthPositionsGiven;
  for (int mode : {gmodeCalendar, gmodeAspectGraph, gmodeEphemeris, gmodeRising}) {
    OpenCanvas(mode, 200, 200);
    const std::vector<int> before = Pixels();
    gs.fDrawBorder = 0;
    if (mode == gmodeCalendar) XChartCalendar();
    if (mode == gmodeAspectGraph) XChartTransit(0, 0);
    if (mode == gmodeEphemeris) XChartEphemeris();
    if (mode == gmodeRising) XChartRising();
    EXPECT_EQ(Pixels(), before) << mode;
  }
}

}  // namespace
