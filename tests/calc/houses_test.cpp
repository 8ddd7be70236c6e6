/*
 * Compares house cusps with those of the ephemeris library, and with values worked out by hand
 * where the angles are set directly. Full casts go through SetChart, then the settings in us, then
 * CastChart, which leaves cusps and placements in cp0. The other tests fill the angles in is
 * themselves and call ComputeHouses or a single house routine, so no cast is needed. Everything
 * passes through the globals us, is, cp0 and ciCore, so each test must set its inputs before the
 * call that reads them.
 */
#include "calc/houses.h"

#include <swephexp.h>

#include <string>
#include <utility>

#include "calc/cast.h"
#include "calc/chart_fixture.h"

namespace {

using HouseTest = ChartTest;

// The library's letter of each house system it casts itself.
constexpr struct {
  int hsys;
  char letter;
} rgLibrarySystem[] = {
    {hsysPlacidus, 'P'},        {hsysKoch, 'K'},      {hsysEqual, 'E'},
    {hsysCampanus, 'C'},        {hsysMeridian, 'X'},  {hsysRegiomontanus, 'R'},
    {hsysPorphyry, 'O'},        {hsysMorinus, 'M'},   {hsysTopocentric, 'T'},
    {hsysAlcabitius, 'B'},      {hsysKrusinski, 'U'}, {hsysSinusoidalRatio, 'Q'},
    {hsysSinusoidalDelta, 'L'}, {hsysVedic, 'V'},     {hsysSripati, 'S'},
    {hsysHorizon, 'H'},         {hsysAPC, 'Y'},       {hsysCarter, 'F'},
    {hsysSunshine, 'I'},        {hsysSavardA, 'J'},
};

// Both hemispheres and the equator, all short of the polar circles near 66.56 degrees, beyond
// which Placidus and Koch have no cusps to compare.
constexpr double rgLatitude[] = {0.0, -33.0, 51.5, 60.0, -63.0};

TEST_F(HouseTest, LibrarySystemsEqualTheLibrarysOwnCusps) {
  for (const auto& [hsys, letter] : rgLibrarySystem) {
    for (double lat : rgLatitude) {
      SetChart(7, 4, 1990, 12.0, -13.4, lat);
      us.nHouseSysIndex = hsys;
      CastChart(1);
      const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
      double cusps[13], ascmc[10];
      // The program counts west longitude as positive and the library east, hence -13.4 above and
      // 13.4 here. The library fills cusps 1 to 12 and leaves index 0 unused, so the array needs
      // 13 places.
      swe_houses_ex(jd, 0, lat, 13.4, letter, cusps, ascmc);
      for (int i = 1; i <= cSign; i++)
        EXPECT_NEAR(LonDelta(cp0.rgCusp[i], cusps[i]), 0.0, 0.1 * rArcsecond)
            << "system " << hsys << " latitude " << lat << " cusp " << i;
    }
  }
}

// The program's own routines, fed with the library's angles, against the library's cusps of the same system, on
// the same true equator.
TEST_F(HouseTest, OwnRoutinesAgreeWithTheLibraryWhereItKnowsTheSystem) {
  for (const auto& [hsys, letter] : {std::pair{hsysAlcabitius, 'B'}, std::pair{hsysPorphyry, 'O'},
                                     std::pair{hsysSripati, 'S'}, std::pair{hsysEqual, 'E'}, std::pair{hsysVedic, 'V'},
                                     std::pair{hsysSinusoidalRatio, 'Q'}, std::pair{hsysSinusoidalDelta, 'L'}}) {
    for (int fSidereal : {0, 1}) {
      SetChart(7, 4, 1990, 12.0, 0.0, 51.5);
      us.fSiderealZodiac = fSidereal;
      CastChart(1);
      // The cast has to come first, because it leaves the angles that ComputeHouses starts from;
      // this call then overwrites the cast's cusps.
      ComputeHouses(hsys);
      const double jd = swe_julday(1990, 7, 4, 12.0, SE_GREG_CAL);
      double cusps[13], ascmc[10];
      // Flag 0 asks for tropical cusps in both passes, so the zodiac shift of the cast is taken
      // off the program's cusps before they are compared.
      swe_houses_ex(jd, 0, 51.5, 0.0, letter, cusps, ascmc);
      for (int i = 1; i <= cSign; i++)
        EXPECT_NEAR(LonDelta(cp0.rgCusp[i] - is.rZodiacShiftUsed, cusps[i]), 0.0, 0.1 * rArcsecond)
            << "system " << hsys << " sidereal " << fSidereal << " cusp " << i;
    }
  }
}

TEST_F(HouseTest, SignBasedAndNullSystems) {
  is.rAscendant = 77.5;   // 17:30 Gemini.
  is.rMidheaven = 340.0;  // 10 Pisces.
  is.rEastPoint = 80.0;
  is.rVertex = 250.0;
  // Systems on the Midheaven put it on cusp 10, so cusp 1 is 340 + 90 = 70; those on the Vertex
  // start opposite it, at 250 - 180 = 70. Whole systems go back to the start of the sign, 60, and
  // Vedic ones start 15 degrees earlier, as 77.5 - 15 = 62.5. Balanced takes the middle of 77.5
  // and 70, which is 73.75.
  const struct {
    int hsys;
    double cusp1;
  } rgCase[] = {
      {hsysWhole, 60.0},          {hsysEqual, 77.5},         {hsysVedic, 62.5},       {hsysEqualMC, 70.0},
      {hsysWholeMC, 60.0},        {hsysVedicMC, 55.0},       {hsysNull, 0.0},         {hsysEqualEP, 80.0},
      {hsysWholeEP, 60.0},        {hsysEqualVertex, 70.0},   {hsysWholeVertex, 60.0}, {hsysVedicVertex, 55.0},
      {hsysEqualBalanced, 73.75}, {hsysWholeBalanced, 60.0},
  };
  for (const auto& c : rgCase) {
    ComputeHouses(c.hsys);
    EXPECT_NEAR(cp0.rgCusp[1], c.cusp1, 1e-9) << c.hsys;
    EXPECT_NEAR(LonDelta(cp0.rgCusp[2], cp0.rgCusp[1]), 30.0, 1e-9) << c.hsys;
    EXPECT_EQ(is.nHouseSystemUsed, c.hsys);
  }
  // Without the library the systems it alone knows are Null houses, and say so.
  for (int hsys : {hsysKrusinski, hsysHorizon, hsysAPC, hsysCarter, hsysSunshine, hsysSavardA}) {
    ComputeHouses(hsys);
    EXPECT_EQ(cp0.rgCusp[1], 0.0);
    EXPECT_EQ(cp0.rgCusp[12], 330.0);
    EXPECT_EQ(is.nHouseSystemUsed, hsysNull);
  }
}

// Ascendant and Midheaven are exactly 90 degrees apart, so all quadrants are equal and each house
// gets 30 degrees; cusp 10 comes to 100 + 270 = 370, that is 10, the Midheaven.
TEST_F(HouseTest, SinusoidalDeltaOfAQuarterCircleIsEqualHouses) {
  is.rAscendant = 100.0;
  is.rMidheaven = 10.0;
  HouseHarnoxSinusoidalDelta();
  for (int i = 1; i <= cSign; i++) EXPECT_NEAR(cp0.rgCusp[i], Mod(100.0 + 30.0 * (i - 1)), 1e-9) << i;
}

TEST_F(HouseTest, PlacidusWithinThePolarCircleBecomesPorphyry) {
  // With this obliquity the polar circle lies at 90 - 23.44 = 66.56, so latitude 70 is inside it.
  is.rObliquity = 23.44;
  is.rAscendant = 100.0;
  is.rMidheaven = 10.0;
  ciCore.rLatitude = 70.0;
  // A warning already given earlier in the run would otherwise silence the first message expected
  // here.
  is.fPolarHousesWarned = 0;
  // Said once a run for each system, however many charts are cast.
  for (const auto& [hsys, szExpected] : {std::pair{hsysPlacidus, "Placidus"}, std::pair{hsysPlacidus, ""},
                                         std::pair{hsysKoch, "Koch"}, std::pair{hsysKoch, ""}}) {
    testing::internal::CaptureStderr();
    ComputeHouses(hsys);
    const std::string err = testing::internal::GetCapturedStderr();
    if (*szExpected)
      EXPECT_EQ(err.find(std::string("The ") + szExpected + " system of houses is not defined at extreme latitudes."),
                0u)
          << err;
    else
      EXPECT_EQ(err, "");
    EXPECT_EQ(is.nHouseSystemUsed, hsysPorphyry);
    // Porphyry divides the arc from Midheaven 10 to Ascendant 100 into three, so cusp 11 is 10 +
    // 30 = 40.
    EXPECT_NEAR(cp0.rgCusp[11], 40.0, 1e-9);
  }
}

TEST_F(HouseTest, PlacementFollowsTheCuspsEitherWay) {
  // Cusps run 10, 40 and so on to 340, so the twelfth house spans 340 to 10 across the start of
  // the zodiac.
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = Mod(10.0 + 30.0 * (i - 1));
  EXPECT_EQ(NHousePlaceIn(10.0, 0.0), 1);  // Exactly on cusp 1.
  EXPECT_EQ(NHousePlaceIn(9.999, 0.0), 12);
  EXPECT_EQ(NHousePlaceIn(5.0, 0.0), 12);  // Past 360 inside the twelfth house.
  EXPECT_EQ(NHousePlaceIn(200.0, 0.0), 7);
  // Reversed cusps: the arc from cusp 2 up to cusp 1 is the first house.
  for (int i = 1; i <= cSign; i++) cp0.rgCusp[i] = Mod(10.0 - 30.0 * (i - 1));
  EXPECT_EQ(NHousePlaceIn(0.0, 0.0), 1);
  EXPECT_EQ(NHousePlaceIn(345.0, 0.0), 1);
  EXPECT_EQ(NHousePlaceIn(330.0, 0.0), 2);
}

// In 3D placement every object lies in the house whose 3D cusps enclose its great-circle place, so that the
// houses never contradict the cusps, for the system's own circle and for a foreign one alike.
TEST_F(HouseTest, ThreeDimensionalHousesAgreeWithTheirCusps) {
  is.nObjectMax = objPluto;
  for (double lat : {51.5, -33.0, 10.0}) {
    for (const auto& [hsys, mode] : {std::pair{hsysCampanus, 1}, std::pair{hsysHorizon, 2}, std::pair{hsysMeridian, 3},
                                     std::pair{hsysPlacidus, 2}}) {
      SetChart(7, 4, 1990, 12.0, 0.0, lat);
      us.nHouseSysIndex = hsys;
      us.fHouses3D = 1;
      us.nHouse3DMode = mode;
      CastChart(1);
      for (int obj = objSun; obj <= objPluto; obj++) {
        const double v = RHousePlaceIn3DCore(cp0.rgObjLon[obj], cp0.rgObjLat[obj]);
        const int h = cp0.rgObjHouse[obj];
        ASSERT_GE(h, 1);
        // The house after 12 is 1: 12 % 12 + 1 = 1.
        const double lo = cp0.rgCusp3D[h], hi = cp0.rgCusp3D[h % 12 + 1];
        // The 3D cusps may run either way round the circle, so the direction is read from the
        // first two, and both distances below are measured that way from the house's own cusp.
        const bool fForward = LonDelta(cp0.rgCusp3D[2], cp0.rgCusp3D[1]) > 0.0;
        const double into = fForward ? Mod(v - lo) : Mod(lo - v);
        const double span = fForward ? Mod(hi - lo) : Mod(lo - hi);
        EXPECT_LT(into, span + 1e-9) << "lat " << lat << " system " << hsys << " object " << obj;
      }
    }
  }
}

}  // namespace
