#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "calc/cast.h"
#include "calc/chart_fixture.h"
#include "core/base/strings.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "textcharts/capture.h"
#include "textcharts/charts.h"

namespace {

// Influence tests change the weight tables and forced positions; each test gets them back.
class InfluenceTest : public ChartTest {
 protected:
  void SetUp() override {
    ChartTest::SetUp();
    ResetDisplayOrder();
    savedObjInf = rObjInf;
    savedForce = force;
    us.nAnsiColor = 0;
  }
  void TearDown() override {
    rObjInf = savedObjInf;
    force = savedForce;
    ChartTest::TearDown();
  }

 private:
  decltype(rObjInf) savedObjInf{};
  decltype(force) savedForce{};
};

// Ranks are 1..n over the entries in use, strongest first, equal powers to the lower index.
void ExpectRanking(const std::array<double, cObj>& power, const std::array<int, cObj>& rank, int last) {
  std::vector<int> used;
  for (int i = 0; i <= last; i++)
    if (!ignore[i]) used.push_back(i);
  std::vector<int> byRank(used.size(), -1);
  for (int i : used) {
    ASSERT_GE(rank[i], 1) << "object " << i;
    ASSERT_LE(rank[i], static_cast<int>(used.size())) << "object " << i;
    byRank[rank[i] - 1] = i;
  }
  for (size_t n = 1; n < byRank.size(); n++) {
    const int a = byRank[n - 1], b = byRank[n];
    ASSERT_GE(a, 0);
    EXPECT_TRUE(power[a] > power[b] || (power[a] == power[b] && a < b)) << "ranks " << n << " and " << n + 1;
  }
  for (int i = 0; i <= last; i++) {
    if (ignore[i]) {
      EXPECT_EQ(rank[i], -1) << "restricted object " << i;
    }
  }
}

TEST_F(InfluenceTest, RanksCoverEveryEntryWhateverItsValue) {
  std::array<double, cObj> power{};
  const std::array<double, 7> rgValue = {3.0, -5.0, 3.0, 0.0, -500.0, 7.0, -1.0};
  std::copy(rgValue.begin(), rgValue.end(), power.begin());
  std::array<int, cObj> rank{};
  SortRank(power.data(), rank.data(), 6, 1);
  const std::array<int, 7> rgExpected = {2, 6, 3, 4, 7, 1, 5};
  for (int i = 0; i < 7; i++) EXPECT_EQ(rank[i], rgExpected[i]) << "entry " << i;

  // Sign tables leave entry 0 out.
  std::copy(rgValue.begin(), rgValue.end(), power.begin());
  SortRank(power.data(), rank.data(), 6, 0);
  EXPECT_EQ(rank[0], -1);
  EXPECT_EQ(rank[5], 1);
  EXPECT_EQ(rank[4], 6);
}

TEST_F(InfluenceTest, TotalsRankByStrengthAlsoWithNegativeWeights) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  for (double rSunWeight : {30.0, -500.0}) {
    rObjInf[objSun] = rSunWeight;
    CastChart(1);
    std::array<double, cObj> positional{}, aspect{}, total{};
    ASSERT_TRUE(ComputeInfluence(positional.data(), aspect.data()));
    for (int i = 0; i < cObj; i++) total[i] = positional[i] + aspect[i];
    std::array<double, cObj> sorted = total;
    std::array<int, cObj> rank{};
    SortRank(sorted.data(), rank.data(), is.nObjectMax, 1);
    ExpectRanking(total, rank, is.nObjectMax);
  }
}

TEST_F(InfluenceTest, LoneSunInLeoTakesTheWholeTotal) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  for (int i = 0; i < cObj; i++) ignore[i] = i != objSun;
  is.nObjectMax = objSun;
  force[objSun] = 130.0 + 360.0;  // 10 Leo.
  us.nHouseSysIndex = hsysNull;   // Houses are the signs: the Sun stands in the 5th.
  CastChart(1);
  std::array<double, cObj> positional{}, aspect{};
  ASSERT_TRUE(ComputeInfluence(positional.data(), aspect.data()));
  // Its weight and its house's, the ruler's bonus for Leo and the house ruler's for the 5th, and as ruler of the
  // 5th cusp that house's weight again; no share of its own weight comes back to it.
  const double expected = rObjInf[objSun] + 2.0 * rHouseInf[5] + rObjInf[infRulingSign] + rHouseInf[infRulingHouse];
  EXPECT_DOUBLE_EQ(positional[objSun], expected);
  EXPECT_DOUBLE_EQ(aspect[objSun], 0.0);
  // The rulers of the angular cusps take the weights of their houses, restricted or not.
  EXPECT_DOUBLE_EQ(positional[objMars], rHouseInf[1]);
  EXPECT_DOUBLE_EQ(positional[objSaturn], rHouseInf[10]);
  const std::string text = CaptureText(ChartInfluence);
  const std::string sun = SzPrintf("     Sun: %6.1f ( 1) +   0.0 ( 1) =%7.1f ( 1) / 100.0%%\n", expected, expected);
  EXPECT_NE(text.find(sun), std::string::npos) << text;
  EXPECT_NE(text.find(SzPrintf("        Leo: %6.1f ( 1) / 100.0%%", expected)), std::string::npos) << text;
}

TEST_F(InfluenceTest, EverythingRestrictedPrintsZeroPercentages) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  CastChart(1);
  ignore.fill(1);
  const std::string text = CaptureText(ChartInfluence);
  EXPECT_NE(text.find("   Total:    0.0      +   0.0      =    0.0      / 100.0%"), std::string::npos) << text;
  EXPECT_NE(text.find("      Aries:    0.0 ( 1) /   0.0%"), std::string::npos) << text;
  EXPECT_EQ(text.find("nan"), std::string::npos) << text;
}

TEST_F(InfluenceTest, StarsTakeTheStarWeightAndNoRulerShare) {
  SetChart(1, 1, 2000, 12.0, 0.0, 51.5);
  for (int i = objFirstStar; i <= objLastStar; i++) ignore[i] = 0;
  is.nObjectMax = objLastStar;
  CastChart(1);
  std::array<double, cObj> positional{}, aspect{};
  ASSERT_TRUE(ComputeInfluence(positional.data(), aspect.data()));
  for (int i = objFirstStar; i <= objLastStar; i++) EXPECT_GE(positional[i], rObjInf[objStarsEntry]) << "star " << i;
  const std::string text = CaptureText(ChartInfluence);
  EXPECT_NE(text.find("Achernar: "), std::string::npos) << text;
}

}  // namespace
