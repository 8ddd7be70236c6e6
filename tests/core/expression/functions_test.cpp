// The functions that read chart records, positions and tables: each reads its own slot and field, and an index
// out of its range gives 0 of the declared type.
#include <gtest/gtest.h>

#include "core/expression/eval.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

// The tests write straight into the global chart records that the functions read, so the fixture
// copies these before each test and puts them back after it. A test that changes other globals has
// to restore them itself, as TablesAndRunState does with is.
class ChartFunctions : public ::testing::Test {
 protected:
  void SetUp() override {
    savedInfo = {ciCore, ciMain, ciHexa, ciSave, ciTran, ciGreg};
    savedPoints = {cp0, cp1, cp2, cp6};
    // A warning during evaluation turns the hooks off, so the flag is cleared here to keep one
    // test from affecting the next.
    us.fExprHooksOff = 0;
    ExpInit();
  }
  void TearDown() override {
    ciCore = savedInfo[0];
    ciMain = savedInfo[1];
    ciHexa = savedInfo[2];
    ciSave = savedInfo[3];
    ciTran = savedInfo[4];
    ciGreg = savedInfo[5];
    cp0 = savedPoints[0];
    cp1 = savedPoints[1];
    cp2 = savedPoints[2];
    cp6 = savedPoints[3];
    us.fExprHooksOff = 0;
  }
  // TearDown restores by index, so the order must match SetUp: savedInfo[3] is ciSave, and
  // savedPoints[3] is cp6, not cp3.
  std::array<ChartInfo, 6> savedInfo;
  std::array<ChartPoints, 4> savedPoints;
};

// The result starts as -999 so that an evaluation that stores nothing is not mistaken for the 0
// that many cases expect.
ExpParameter Evaluate(const char* text) {
  ExpParameter par;
  par.n = -999;
  EXPECT_TRUE(FEvalTerms(text, &par)) << text;
  return par;
}

// The type is checked as well as the value: an index out of range must still give a real 0.0 from
// a real function, not an integer 0.
void ExpectReal(const char* text, double value) {
  ExpParameter par = Evaluate(text);
  EXPECT_EQ(par.fReal, 1) << text;
  EXPECT_DOUBLE_EQ(par.r, value) << text;
}

void ExpectInt(const char* text, int value) {
  ExpParameter par = Evaluate(text);
  EXPECT_EQ(par.fReal, 0) << text;
  EXPECT_EQ(par.n, value) << text;
}

// No suffix reads ciCore, 1 reads ciMain, 6 reads ciHexa, and S, T and G read ciSave, ciTran and
// ciGreg. The N form takes the slot as its parameter, so MonN 0 equals Mon. Slots 7 and -1 do not
// exist and give 0.
TEST_F(ChartFunctions, ChartRecordsBySlot) {
  ciCore.nMonth = 7;
  ciCore.rZone = 5.5;
  ciMain.nDay = 21;
  ciMain.rLatitude = -33.5;
  ciHexa.nYear = -44;
  ciHexa.rTime = 23.75;
  ciSave.rDaylight = 1.0;
  ciTran.rTime = 6.25;
  ciGreg.nYear = 1752;
  ExpectInt("Mon", 7);
  ExpectReal("Zon", 5.5);
  ExpectInt("Day1", 21);
  ExpectReal("Lat1", -33.5);
  ExpectInt("Yea6", -44);
  ExpectReal("Tim6", 23.75);
  ExpectInt("MonN 0", 7);
  ExpectReal("LatN 1", -33.5);
  ExpectInt("YeaN 6", -44);
  ExpectReal("DstS", 1.0);
  ExpectReal("TimT", 6.25);
  ExpectInt("YeaG", 1752);
  ExpectInt("MonN 7", 0);
  ExpectReal("TimN -1", 0.0);
}

// Each slot and field gets a value of its own, so a read from the wrong array shows up. Objects
// end at 130, the last star, and cusps run from 1 to 12, hence the zeros for 131, -1, 13 and 0.
TEST_F(ChartFunctions, ObjectPositionsByChart) {
  cp0.rgObjLon[objMoon] = 123.5;
  cp0.rgObjHouse[objMoon] = 4;
  cp1.rgObjLat[objSun] = -1.25;
  cp2.rgObjDir[objMars] = 0.5;
  cp6.rgObjDirL[objLastStar] = 0.01;
  cp6.rgCusp[12] = 345.0;
  cp0.rgCusp3D[1] = 10.0;
  ExpectReal("ObjLon 2", 123.5);
  ExpectReal("ObjLon O_Moon", 123.5);
  ExpectInt("ObjHouse 2", 4);
  ExpectReal("ObjLat1 1", -1.25);
  ExpectReal("ObjDir2 5", 0.5);
  ExpectReal("ObjDirL6 130", 0.01);
  ExpectReal("ObjLonN 0 2", 123.5);
  ExpectReal("ObjDirLN 6 130", 0.01);
  ExpectReal("Cusp3D 1", 10.0);
  ExpectReal("ObjLonN 7 1", 0.0);
  ExpectReal("ObjLon 131", 0.0);
  ExpectReal("ObjLon -1", 0.0);
  ExpectInt("ObjHouseN 0 131", 0);
  ExpectReal("Cusp 13", 0.0);
  ExpectReal("Cusp 0", 0.0);
}

TEST_F(ChartFunctions, TablesAndRunState) {
  ExpectReal("ObjOrb 1", rObjOrb[1]);
  ExpectReal("ObjOrb 130", rObjOrb[objFirstStar]);  // Every star uses the stars' entry.
  ExpectReal("ObjAdd 131", 0.0);
  ExpectReal("ObjInf 89", rObjInf[89]);
  ExpectReal("ObjInf 90", 0.0);
  ExpectReal("ObjInfT 85", 0.0);
  ExpectReal("AspOrb 1", rAspOrb[1]);
  ExpectReal("AspAngle 2", 180.0);
  ExpectReal("AspAngle 19", 0.0);
  ExpectInt("AspCol 1", kAspA[1]);
  ExpectReal("HouseInf 0", 0.0);
  ExpectReal("HouseInf 17", rHouseInf[17]);
  ExpectReal("ObjDist 84", 0.0);
  // The ignore tables hold the opposite of what ObjOn returns, so the value is inverted here.
  // Index 131 gives 0, the same as an ignored object.
  ExpectInt("ObjOn 1", ignore[1] ? 0 : 1);
  ExpectInt("ObjOnT 130", ignore2[130] ? 0 : 1);
  ExpectInt("ObjOn 131", 0);
  ExpectInt("PlusZone 1", 1);
  ExpectInt("PlusZone 4", 0);
  ExpectInt("PlusZone 36", 1);
  ExpectInt("PlusZone 37", 0);
  ExpectInt("_YXK 9", 0x0000ff);  // Red, red in the low byte.
  ExpectInt("_YXK 16", 0);
  // The fixture does not save is, so this test does. One century counts from rJD1900 to day
  // 2451545, and rDeltaT is in days, so 1/1440 of a day shows as 60 seconds.
  RunState saved = is;
  is.rCenturies = 1.0;
  is.rDeltaT = 1.0 / 1440.0;
  is.nCastContext = -1;
  ExpectReal("JulianT", 2451545.0);
  ExpectReal("DeltaT", 60.0);
  ExpectInt("Context", -1);
  ExpectInt("Objs", is.nObjectMax);
  is = saved;
  ExpectInt("Asps", us.nAspectCount);
  ExpectInt("HouseSys", us.nHouseSysIndex);
}

TEST_F(ChartFunctions, NamedValues) {
  ExpectInt("O_Moon", 2);
  ExpectInt("o_moon", 2);
  ExpectInt("S_Leo", 5);
  ExpectInt("Mul O_Moon S_Leo", 10);
  // Signs are 30 degrees wide and count from 1, so 359.9 still falls in the twelfth.
  ExpectInt("LonSign 359.9", 12);
  // A flag that is still 0 shows that none of the names above raised a warning.
  EXPECT_EQ(us.fExprHooksOff, 0);
}

}  // namespace
