// Tables the table switches change: colours, aspect angles and orbs, influence weights and restrictions, with
// their built-in defaults.
#include "core/model/tables.h"

namespace {

// Colour codes of objects 0..84. The wheel is drawn on black or on white, so the pale colours (yellow, white,
// light gray, cyan) and the darkest one (dark blue) are left to the element and planet codes.
constexpr std::array<int, cObjTable> MakeObjColors() {
  std::array<int, cObjTable> k{};
  const int planets[] = {colorDkGreen, colorOrange, colorGray, colorDkCyan, colorMagenta, colorRed,
                         colorPurple,  colorMaroon, colorBlue, colorDkCyan, kElement};
  for (int i = objEarth; i <= objPluto; i++) k[i] = planets[i];
  const int minors[] = {colorPurple, colorDkGreen, colorDkCyan, colorMagenta, colorOrange, colorGray,
                        colorGray,   colorPurple,  colorOrange, colorGray,    colorGray};
  for (int i = objChiron; i <= objEastPoint; i++) k[i] = minors[i - objChiron];
  for (int i = objFirstCusp; i <= objLastCusp; i++) k[i] = kElement;  // A cusp takes its sign's element colour.
  k[objVulcan] = colorMaroon;
  for (int i = objCupido; i <= objLastUranian; i++) k[i] = colorPurple;
  const int dwarfs[] = {colorDkGreen, colorPurple, colorMaroon, colorGray, colorGray,
                        colorGray,    colorGray,   colorGray,   colorGray};
  for (int i = objFirstDwarf; i <= objLastDwarf; i++) k[i] = dwarfs[i - objFirstDwarf];
  for (int i = objFirstMoon; i <= objLastCob; i++) k[i] = kPlanet;  // Moons and centres: their planet's colour.
  k[objStarsEntry] = kStar;
  return k;
}

constexpr std::array<double, cObjOrbTable> MakeObjOrbs() {
  std::array<double, cObjOrbTable> r{};
  for (int i = 0; i < cObjNoStar; i++) r[i] = 360.0;  // No limit below the aspect's own orb.
  return r;
}

constexpr std::array<double, cObjOrbTable> MakeObjAdds() {
  std::array<double, cObjOrbTable> r{};
  r[objSun] = 1.0;
  r[objMoon] = 1.0;
  return r;
}

// Positional weight of each object 0..84 and the bonuses 85..89 for standing in a sign that it rules, is exalted
// in, or rules esoterically, hierarchically or by Ray.
constexpr std::array<double, cObjTable + cInfBonus> MakeObjInf() {
  std::array<double, cObjTable + cInfBonus> r{};
  r[objEarth] = 30;
  r[objSun] = 30;
  r[objMoon] = 25;
  for (int i = objMercury; i <= objPluto; i++) r[i] = 10;
  for (int i = objChiron; i <= objEastPoint; i++) r[i] = 5;
  for (int i = objFirstCusp; i <= objLastCusp; i++) r[i] = 10;
  r[objAscendant] = 20;
  r[objMidheaven] = 15;
  r[objVulcan] = 4;
  for (int i = objCupido; i <= objLastDwarf; i++) r[i] = 3;
  for (int i = objFirstMoon; i <= objLastCob; i++) r[i] = 1;
  r[objStarsEntry] = 2;
  // Bonuses for an object in the sign it rules, is exalted in, rules esoterically, hierarchically, by Ray.
  const double bonus[cInfBonus] = {20, 10, 10, 10, 10};
  for (int i = 0; i < cInfBonus; i++) r[infRulingSign + i] = bonus[i];
  return r;
}

// The angular houses weigh; then the bonuses 13..17 for a ruling, exalted, esoteric, hierarchical and Ray
// ruling house.
constexpr std::array<double, cSign + 1 + cInfBonus> kHouseInf = {0, 20, 0, 0, 10, 0, 0, 5, 0,
                                                                 0, 15, 0, 0, 15, 5, 5, 5, 5};

constexpr std::array<double, cObjTable> MakeTransitInf() {
  std::array<double, cObjTable> r{};
  // Slow transiting bodies mark longer, weightier periods.
  const double planets[] = {10, 10, 4, 8, 9, 20, 30, 35, 40, 45, 50};
  for (int i = objEarth; i <= objPluto; i++) r[i] = planets[i];
  r[objChiron] = 30;
  for (int i = objCeres; i <= objVesta; i++) r[i] = 15;
  r[objNorthNode] = 30;
  r[objSouthNode] = 30;
  for (int i = objLilith; i <= objLastCusp; i++) r[i] = 1;
  r[objVulcan] = 6;
  for (int i = objCupido; i <= objLastUranian; i++) r[i] = 50;
  r[objHygiea] = 15;
  r[objPholus] = 30;
  for (int i = objEris; i <= objLastDwarf; i++) r[i] = 50;
  for (int i = objFirstMoon; i <= objLastCob; i++) r[i] = 2;
  r[objStarsEntry] = 60;
  return r;
}

template <std::size_t N>
constexpr std::array<unsigned char, N> MakeRestricted(int nFirstFree, int nLastFree, int nAlsoFree) {
  std::array<unsigned char, N> b{};
  for (std::size_t i = 0; i < N; i++) {
    const int n = static_cast<int>(i);
    b[i] = (n >= nFirstFree && n <= nLastFree) || n == nAlsoFree ? 0 : 1;
  }
  return b;
}

}  // namespace

std::array<int, cObjTable> kObjU = MakeObjColors();
std::array<int, cObj> kObjA{};
std::array<int, 9> kMainA = {colorBlack,   colorWhite,  colorLtGray, colorGray,   colorMaroon,
                             colorDkGreen, colorDkCyan, colorDkBlue, colorMagenta};
std::array<int, cRay + 1> kRainbowA = {colorBlack, colorRed,  colorOrange, colorYellow,
                                       colorGreen, colorCyan, colorBlue,   colorPurple};
std::array<int, cElem> kElemA = {colorRed, colorYellow, colorGreen, colorBlue};
// The parallels (19, 20) share the colours of the conjunction and the opposition.
std::array<int, cAspectAll + 1> kAspA = {colorBlack,   colorOrange, colorBlue,   colorRed,    colorDkGreen, colorDkCyan,
                                         colorMagenta, colorDkCyan, colorMaroon, colorMaroon, colorPurple,  colorPurple,
                                         colorPurple,  colorGray,   colorGray,   colorGray,   colorGray,    colorGray,
                                         colorGray,    colorOrange, colorBlue};
std::array<int, cRay + 1> kRayA = {colorBlack,  colorRed,    colorBlue,    colorGreen,
                                   colorYellow, colorOrange, colorMagenta, colorPurple};

// Degrees; the parallels' entries repeat those of the conjunction and the opposition.
std::array<double, cAspectAll + 1> rAspAngle = {0.0,  0.0,  180.0,       90.0,         120.0, 60.0, 150.0,
                                                30.0, 45.0, 135.0,       72.0,         144.0, 36.0, 360.0 / 7.0,
                                                40.0, 80.0, 720.0 / 7.0, 1080.0 / 7.0, 160.0, 0.0,  180.0};
std::array<double, cAspectAll + 1> rAspOrb = {0, 7, 7, 7, 7, 6, 3, 3, 3, 3, 2, 2, 1, 1, 1, 1, 1, 1, 1, 7, 7};
std::array<double, cObjOrbTable> rObjOrb = MakeObjOrbs();
std::array<double, cObjOrbTable> rObjAdd = MakeObjAdds();

std::array<double, cObjTable + cInfBonus> rObjInf = MakeObjInf();
std::array<double, cSign + 1 + cInfBonus> rHouseInf = kHouseInf;
std::array<double, cAspectAll + 1> rAspInf = {0.0, 1.0, 0.8, 0.8, 0.6, 0.6, 0.4, 0.4, 0.2, 0.2, 0.2,
                                              0.2, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.1, 0.0, 0.0};
std::array<double, cObjTable> rTransitInf = MakeTransitInf();

// The Sun to Pluto and the North Node are in use; every other object is restricted.
std::array<unsigned char, cObj> ignore = MakeRestricted<cObj>(objSun, objPluto, objNorthNode);
std::array<unsigned char, cObj> ignore2 = MakeRestricted<cObj>(objSun, objPluto, objNorthNode);
// The five major aspects are in use; the parallels follow the conjunction and opposition.
std::array<unsigned char, cAspectAll + 1> ignorea = [] {
  auto b = MakeRestricted<cAspectAll + 1>(aspConjunct, aspSextile, aspConjunct);
  b[aspParallel] = 0;
  b[aspContraparallel] = 0;
  return b;
}();
// Standard rulers and exaltations on; esoteric, hierarchical and Ray rulerships off.
std::array<unsigned char, cRulerSystem> ignore7 = {0, 1, 1, 0, 1};
std::array<unsigned char, cRiseEvent> ignorez = {0, 0, 0, 0};
