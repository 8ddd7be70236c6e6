#include "core/model/tables.h"

#include <gtest/gtest.h>
#include <swephexp.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>

#include "core/model/objects.h"
#include "core/text/parse.h"

namespace {

// Positions files write each object as the first four letters of its name (six for Titania and Alpheratz,
// whose first four letters belong to an earlier object); reading them back must give the same object.
TEST(ObjectNames, CutNamesReadBackAsTheSameObject) {
  for (int obj = 0; obj < cObj; obj++) {
    const std::size_t cch = obj == objFirstMoon + 14 || obj == objAlpheratz ? 6 : 4;
    std::string sz = std::string(szObjName[obj]).substr(0, cch);
    sz.erase(sz.find_last_not_of(' ') + 1);  // The reader trims the padding of the cut name.
    EXPECT_EQ(ObjFromName(sz), obj) << "\"" << sz << "\" from " << szObjName[obj];
  }
  // The two long forms are needed: four letters name an earlier object.
  EXPECT_EQ(ObjFromName("Tita"), objFirstMoon + 6);
  EXPECT_EQ(ObjFromName("Alph"), objFirstStar + 22);
}

TEST(ObjectNames, AliasesAndTypedForms) {
  const struct {
    const char* sz;
    int obj;
  } rgCase[] = {
      {"Asc", objAscendant},    {"MC", objMidheaven},  {"mc", objMidheaven},      {"EP", objEastPoint},
      {"IC", objNadir},         {"Jup", objJupiter},   {"Jup:", objJupiter},      {"SUN", objSun},
      {"Io", objFirstMoon + 4}, {"M31", objAndromeda}, {"Alnilam", objOrionBelt}, {"Jupiter COB", objJupiterCob},
  };
  for (const auto& c : rgCase) EXPECT_EQ(ObjFromName(c.sz), c.obj) << c.sz;
  EXPECT_EQ(ObjFromName("Ju"), -1);    // Too short for a prefix.
  EXPECT_EQ(ObjFromName("Suns"), -1);  // Longer than the name.
  EXPECT_EQ(ObjFromName(""), -1);
}

std::string SzSquashed(std::string sz) {
  std::erase(sz, ' ');
  for (char& ch : sz) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return sz;
}

// Every star's search name resolves in the library's catalogue to the star meant, and the built-in magnitudes
// are the catalogue's.
TEST(Stars, SearchNamesResolveInTheCatalogue) {
  swe_set_ephe_path(nullptr);
  constexpr double rJ2000 = 2451545.0;
  for (int i = 1; i <= cStar; i++) {
    char szStar[SE_MAX_STNAME * 2 + 1] = {};
    std::snprintf(szStar, sizeof(szStar), "%s", SzStarName(i));
    const std::string szAsked = szStar;
    double rgr[6] = {};
    char szErr[AS_MAXCH] = {};
    ASSERT_GE(swe_fixstar2(szStar, SEFLG_SWIEPH, rJ2000, rgr, szErr), 0) << szAsked << ": " << szErr;
    // The library writes back "name,designation"; a plain name must be the star's own (the library ignores
    // blanks and case), not a longer one that begins like it.
    const std::string szFound = szStar;
    if (szAsked[0] == ',') {
      EXPECT_EQ(szFound.substr(szFound.find(',')), szAsked);
    } else {
      EXPECT_EQ(SzSquashed(szFound.substr(0, szFound.find(','))), SzSquashed(szAsked));
    }
    std::snprintf(szStar, sizeof(szStar), "%s", szAsked.c_str());
    double rMag = 0.0;
    ASSERT_GE(swe_fixstar2_mag(szStar, &rMag, szErr), 0) << szAsked;
    EXPECT_DOUBLE_EQ(rStarBrightFormula[i], rMag) << szAsked;
  }
}

// The moon objects, their library codes and the moon map agree with the library's own names for the codes.
TEST(Moons, CodesMapBackToTheirObjects) {
  for (int obj = objFirstMoon; obj <= objLastCob; obj++) {
    const int nCode = rgObjSwiss[obj - objFirstCustom];
    EXPECT_EQ(rgTypSwiss[obj - objFirstCustom], typMoon);
    EXPECT_EQ(ObjMoons(nCode), obj) << nCode;
    char szName[AS_MAXCH] = {};
    swe_get_planet_name(nCode + SE_PLMOON_OFFSET, szName);
    if (obj <= objLastMoon) {
      EXPECT_NE(std::string(szName).find(szObjName[obj]), std::string::npos) << szName;
    }
  }
  EXPECT_EQ(ObjMoons(501), 56);
  EXPECT_EQ(ObjMoons(599), 79);
  EXPECT_EQ(ObjMoons(403), -1);
  EXPECT_EQ(ObjMoons(1001), -1);
  EXPECT_EQ(ObjOrbit(objFirstMoon + 2), objJupiter);  // Ganymede.
  EXPECT_EQ(ObjOrbit(objJupiterCob), objSun);
  // A custom moon whose code names no planet with moons orbits the Sun, not object 1000.
  int& code = rgObjSwiss[objVulcan - objFirstCustom];
  int& type = rgTypSwiss[objVulcan - objFirstCustom];
  const int savedCode = code, savedType = type;
  code = 99901;
  type = typMoon;
  EXPECT_EQ(ObjOrbit(objVulcan), objSun);
  code = 501;
  EXPECT_EQ(ObjOrbit(objVulcan), objJupiter);
  code = savedCode;
  type = savedType;
}

TEST(Objects, OrbitsOrbsAndDiameters) {
  EXPECT_EQ(ObjOrbit(objEarth), objSun);
  EXPECT_EQ(ObjOrbit(objMoon), objEarth);
  EXPECT_EQ(ObjOrbit(objAscendant), -1);
  EXPECT_EQ(ObjOrbit(objFirstStar), -1);
  EXPECT_EQ(ObjOrbit(-1), -1);
  EXPECT_DOUBLE_EQ(GetOrb(objSun, objMoon, aspConjunct), 9.0);
  EXPECT_DOUBLE_EQ(GetOrb(objMars, objFirstStar + 5, aspSquare), 0.0);  // Stars allow no orb by default.
  EXPECT_DOUBLE_EQ(RObjDiam(objEarth), 12756.28);
  EXPECT_DOUBLE_EQ(RObjDiam(objFirstStar), 0.0);
  // Every body that is computed has an orbital period.
  for (int obj = 0; obj < cObjNoStar; obj++) EXPECT_GT(rObjYear[obj], 0.0) << szObjName[obj];
}

// Longitudes outside 0..360 are taken round the circle, so 360 is Aries and -10 Pisces.
TEST(Signs, SignOfALongitude) {
  const struct {
    double lon;
    int sign;
  } rgCase[] = {{0.0, signAries},          {29.999999, signAries}, {30.0, signTaurus},
                {359.9999999, signPisces}, {360.0, signAries},     {-10.0, signPisces},
                {400.0, signTaurus},       {-0.0, signAries},      {std::nan(""), signAries}};
  for (const auto& c : rgCase) EXPECT_EQ(SignOfLon(c.lon), c.sign) << c.lon;
}

// An orb hook may widen an aspect past its largest orb, and an orb can be no number: closeness stays in 0..1.
TEST(Objects, ClosenessOfAnAspect) {
  EXPECT_DOUBLE_EQ(RCloseness(0.0, 8.0), 1.0);
  EXPECT_DOUBLE_EQ(RCloseness(-2.0, 8.0), 0.75);
  EXPECT_DOUBLE_EQ(RCloseness(10.0, 8.0), 0.0);
  EXPECT_DOUBLE_EQ(RCloseness(1.0, 0.0), 0.0);
  EXPECT_DOUBLE_EQ(RCloseness(std::nan(""), 8.0), 0.0);
}

TEST(Rulerships, SignAndObjectTablesAgree) {
  const struct {
    const std::array<int, cSign + 1>* pSign;
    const std::array<int, cObjNoStar>* pObj1;
    const std::array<int, cObjNoStar>* pObj2;
  } rgSystem[] = {
      {&rules, &ruler1, &ruler2},
      {&rgSignEso1, &rgObjEso1, &rgObjEso2},
      {&rgSignEso2, &rgObjEso1, &rgObjEso2},
      {&rgSignHie1, &rgObjHie1, &rgObjHie2},
      {&rgSignHie2, &rgObjHie1, &rgObjHie2},
  };
  for (const auto& sys : rgSystem) {
    for (int s = signAries; s <= signPisces; s++) {
      const int obj = (*sys.pSign)[s];
      if (obj == 0 && sys.pSign != &rgSignEso1) continue;  // None (the Earth rules Sagittarius esoterically).
      EXPECT_TRUE((*sys.pObj1)[obj] == s || (*sys.pObj2)[obj] == s) << szSignName[s] << " " << szObjName[obj];
    }
  }
  // Every planet's signs name it back as ruler, except the traditional second signs of Mars, Jupiter, Saturn.
  for (int obj = objSun; obj <= objPluto; obj++) EXPECT_EQ(rules[ruler1[obj]], obj) << szObjName[obj];
}

TEST(Rulerships, DignitiesAndRays) {
  EXPECT_EQ(Dignify(objSun, signLeo).substr(0, 2), "RR");
  const std::string szDetriment = Dignify(objSun, signAquarius);
  EXPECT_EQ(szDetriment[0], 'd');
  EXPECT_EQ(szDetriment[1], 'd');
  const std::string szExalted = Dignify(objSun, signAries);
  EXPECT_EQ(szExalted[0], 'X');
  EXPECT_EQ(szExalted[4], 'X');
  EXPECT_EQ(Dignify(objFirstStar, signAries), "-_____");
  EnsureRay();
  for (int r : {4, 5, 6}) EXPECT_EQ(rgSignRay2[signSagittarius][r], 140);
  for (int r : {1, 7}) EXPECT_EQ(rgSignRay2[signAries][r], 210);
  EXPECT_EQ(rgSignRay2[signAries][2], 0);
}

TEST(Colors, CodesInRange) {
  for (int k : kObjU) EXPECT_TRUE(k >= 0 && k < cColorCode) << k;
  for (int obj = objFirstCusp; obj <= objLastCusp; obj++) EXPECT_EQ(kObjU[obj], kElement);
  auto inPalette = [](int k) { return k >= 0 && k < cColor; };
  EXPECT_TRUE(std::all_of(kMainA.begin(), kMainA.end(), inPalette));
  EXPECT_TRUE(std::all_of(kRainbowA.begin(), kRainbowA.end(), inPalette));
  EXPECT_TRUE(std::all_of(kElemA.begin(), kElemA.end(), inPalette));
  EXPECT_TRUE(std::all_of(kAspA.begin(), kAspA.end(), inPalette));
  EXPECT_TRUE(std::all_of(kRayA.begin(), kRayA.end(), inPalette));
}

// The settings file writes colours as their first three letters and house systems as their first four (two
// systems as their short aliases); both must read back as what was written.
TEST(SettingsNames, CutColorAndSystemNamesReadBack) {
  for (int k = 0; k < cColorCode; k++)
    EXPECT_EQ(NParseSz(std::string(szColor[k]).substr(0, 3).c_str(), kindColor), k) << szColor[k];
  for (int hsys = 0; hsys <= hsysNull; hsys++) {
    const std::string sz = hsys == hsysEqualMC           ? "E-MC"
                           : hsys == hsysSinusoidalDelta ? "H-SD"
                                                         : std::string(szSystem[hsys]).substr(0, 4);
    EXPECT_EQ(SystemFromName(sz), hsys) << sz;
  }
  EXPECT_EQ(SystemFromName("W-Ver"), hsysWholeVertex);
  EXPECT_EQ(NParseSz("Ray", kindColor), kRay);
}

}  // namespace
