// Tables of the objects themselves: rulerships and Rays, physical data, the custom-object definitions and the
// star state.
#include "core/model/objects.h"
#include "core/model/tables.h"

namespace {

constexpr int kNone = 0;  // No sign, or no object.

// Standard rulers of the signs, with the modern rulers of Scorpio, Aquarius and Pisces; the traditional rulers of
// those signs (Mars, Saturn, Jupiter) keep them as their second sign. Each house cusp rules its natural sign.
constexpr std::array<int, cObjNoStar> MakeRuler1() {
  std::array<int, cObjNoStar> r{};
  r[objSun] = signLeo;
  r[objMoon] = signCancer;
  r[objMercury] = signGemini;
  r[objVenus] = signTaurus;
  r[objMars] = signAries;
  r[objJupiter] = signSagittarius;
  r[objSaturn] = signCapricorn;
  r[objUranus] = signAquarius;
  r[objNeptune] = signPisces;
  r[objPluto] = signScorpio;
  for (int i = objFirstCusp; i <= objLastCusp; i++) r[i] = i - objFirstCusp + signAries;
  return r;
}

constexpr std::array<int, cObjNoStar> MakeRuler2() {
  std::array<int, cObjNoStar> r{};
  r[objMercury] = signVirgo;
  r[objVenus] = signLibra;
  r[objMars] = signScorpio;
  r[objJupiter] = signPisces;
  r[objSaturn] = signAquarius;
  return r;
}

// Exaltations: the traditional seven and the nodes, with the usual modern ones of the outer planets.
constexpr std::array<int, cObjNoStar> MakeExalt() {
  std::array<int, cObjNoStar> r{};
  r[objSun] = signAries;
  r[objMoon] = signTaurus;
  r[objMercury] = signVirgo;
  r[objVenus] = signPisces;
  r[objMars] = signCapricorn;
  r[objJupiter] = signCancer;
  r[objSaturn] = signLibra;
  r[objUranus] = signScorpio;
  r[objNeptune] = signCancer;
  r[objPluto] = signLeo;
  r[objNorthNode] = signGemini;
  r[objSouthNode] = signSagittarius;
  return r;
}

// Esoteric rulers after the esoteric astrology of the Rays: Mercury Aries, Vulcan Taurus (and, veiled by the
// Moon, Virgo), Venus Gemini, Neptune Cancer (and, veiled by the Sun, Leo), the Sun Leo, the Moon Virgo, Uranus
// Libra, Mars Scorpio, the Earth Sagittarius, Saturn Capricorn, Jupiter Aquarius, Pluto Pisces.
constexpr std::array<int, cObjNoStar> MakeEso1() {
  std::array<int, cObjNoStar> r{};
  r[objEarth] = signSagittarius;
  r[objSun] = signLeo;
  r[objMoon] = signVirgo;
  r[objMercury] = signAries;
  r[objVenus] = signGemini;
  r[objMars] = signScorpio;
  r[objJupiter] = signAquarius;
  r[objSaturn] = signCapricorn;
  r[objUranus] = signLibra;
  r[objNeptune] = signCancer;
  r[objPluto] = signPisces;
  r[objVulcan] = signTaurus;
  for (int i = objFirstCusp; i <= objLastCusp; i++) r[i] = i - objFirstCusp + signAries;
  return r;
}

constexpr std::array<int, cObjNoStar> MakeEso2() {
  std::array<int, cObjNoStar> r{};
  r[objNeptune] = signLeo;
  r[objVulcan] = signVirgo;
  return r;
}

// Hierarchical rulers: Uranus Aries (and, veiled by the Sun, Leo), Vulcan Taurus, the Earth Gemini, Neptune
// Cancer, the Sun Leo, Jupiter Virgo, Saturn Libra, Mercury Scorpio, Mars Sagittarius, Venus Capricorn, the Moon
// Aquarius, Pluto Pisces.
constexpr std::array<int, cObjNoStar> MakeHie1() {
  std::array<int, cObjNoStar> r{};
  r[objEarth] = signGemini;
  r[objSun] = signLeo;
  r[objMoon] = signAquarius;
  r[objMercury] = signScorpio;
  r[objVenus] = signCapricorn;
  r[objMars] = signSagittarius;
  r[objJupiter] = signVirgo;
  r[objSaturn] = signLibra;
  r[objUranus] = signAries;
  r[objNeptune] = signCancer;
  r[objPluto] = signPisces;
  r[objVulcan] = signTaurus;
  for (int i = objFirstCusp; i <= objLastCusp; i++) r[i] = i - objFirstCusp + signAries;
  return r;
}

constexpr std::array<int, cObjNoStar> MakeHie2() {
  std::array<int, cObjNoStar> r{};
  r[objUranus] = signLeo;
  return r;
}

// The sign tables, inverse of the object tables (the Earth, object 0, cannot be named here).
constexpr std::array<int, cSign + 1> kRules = {kNone,     objMars,    objVenus,  objMercury, objMoon,
                                               objSun,    objMercury, objVenus,  objPluto,   objJupiter,
                                               objSaturn, objUranus,  objNeptune};
constexpr std::array<int, cSign + 1> kSignEso1 = {kNone,     objMercury, objVulcan, objVenus, objNeptune,
                                                  objSun,    objMoon,    objUranus, objMars,  objEarth,
                                                  objSaturn, objJupiter, objPluto};
constexpr std::array<int, cSign + 1> kSignEso2 = {kNone, kNone, kNone, kNone, kNone, objNeptune, objVulcan,
                                                  kNone, kNone, kNone, kNone, kNone, kNone};
constexpr std::array<int, cSign + 1> kSignHie1 = {kNone,    objUranus,  objVulcan, objEarth,   objNeptune,
                                                  objSun,   objJupiter, objSaturn, objMercury, objMars,
                                                  objVenus, objMoon,    objPluto};
constexpr std::array<int, cSign + 1> kSignHie2 = {kNone, kNone, kNone, kNone, kNone, objUranus, kNone,
                                                  kNone, kNone, kNone, kNone, kNone, kNone};

// Rays of the planets; a house cusp carries the first Ray of its natural sign.
constexpr std::array<int, cSign + 1> kSignRay = {0, 17, 4, 2, 37, 15, 26, 3, 4, 456, 137, 5, 26};

constexpr int FirstRayDigit(int nRays) {
  while (nRays >= 10) nRays /= 10;
  return nRays;
}

constexpr std::array<int, cObjNoStar> MakeObjRay() {
  std::array<int, cObjNoStar> r{};
  const int planets[] = {3, 2, 4, 4, 5, 6, 2, 3, 7, 6, 1};  // Earth .. Pluto.
  for (int i = objEarth; i <= objPluto; i++) r[i] = planets[i];
  for (int i = objFirstCusp; i <= objLastCusp; i++) r[i] = FirstRayDigit(kSignRay[i - objFirstCusp + signAries]);
  r[objVulcan] = 1;
  return r;
}

// Physical data, from the planetary and satellite fact sheets and the minor-body catalogues of the space
// agencies. Distances are mean distances (semi-major axes) from the body orbited; periods are sidereal. Points
// that move with the Moon's orbit or with the daily turn of the sky take that period.
struct Body {
  double rDist;  // Millions of km.
  double rYear;  // Years.
  double rDiam;  // km.
  double rDay;   // Hours.
  double rMass;  // Earth masses.
  double rAxis;  // Degrees.
  int cMoons;
};

constexpr double rMoonDistMkm = 0.3844;
constexpr double rNodeYears = 18.5996;           // Regression of the lunar nodes.
constexpr double rApsisYears = 8.8504;           // Advance of the lunar apogee.
constexpr double rSiderealDayYears = 0.0027304;  // The houses and angles turn once a sidereal day.

constexpr std::array<Body, cObjNoStar> MakeBodies() {
  std::array<Body, cObjNoStar> b{};
  b[objEarth] = {rEarthDistMkm, 1.000039, 12756.28, 24.0, 1.0, 23.5, 1};
  // The Sun's period is that of its apparent circuit of the zodiac.
  b[objSun] = {0.0, 1.000039, 1392700.0, 609.12, 332946.0, 7.25, 9};
  b[objMoon] = {rMoonDistMkm, 0.074804, 3474.8, 655.72, 0.0123, 6.68, 0};
  b[objMercury] = {57.909, 0.240851, 4879.4, 1407.6, 0.0553, 0.034, 0};
  b[objVenus] = {108.209, 0.615211, 12103.6, 5832.5, 0.815, 177.36, 0};
  b[objMars] = {227.956, 1.880889, 6792.4, 24.6229, 0.107, 25.19, 2};
  b[objJupiter] = {778.479, 11.862236, 142984.0, 9.925, 317.83, 3.13, 95};
  b[objSaturn] = {1432.041, 29.457769, 120536.0, 10.656, 95.16, 26.73, 146};
  b[objUranus] = {2867.043, 84.013843, 51118.0, 17.24, 14.54, 97.77, 28};
  b[objNeptune] = {4514.953, 164.792025, 49528.0, 16.11, 17.15, 28.32, 16};
  b[objPluto] = {5869.656, 247.945069, 2376.6, 153.29, 0.0022, 122.53, 5};
  b[objChiron] = {2042.0, 50.43, 206.0, 5.918, 0.0, 0.0, 0};
  b[objCeres] = {413.9, 4.60, 939.4, 9.074, 0.000157, 4.0, 0};
  b[objPallas] = {414.8, 4.62, 512.0, 7.813, 0.0000342, 84.0, 0};
  b[objJuno] = {399.3, 4.36, 254.0, 7.21, 0.0000045, 0.0, 0};
  b[objVesta] = {353.4, 3.63, 525.4, 5.342, 0.0000434, 29.0, 0};
  b[objNorthNode] = {rMoonDistMkm, rNodeYears, 0.0, 0.0, 0.0, 0.0, 0};
  b[objSouthNode] = {rMoonDistMkm, rNodeYears, 0.0, 0.0, 0.0, 0.0, 0};
  b[objLilith] = {rMoonDistMkm, rApsisYears, 0.0, 0.0, 0.0, 0.0, 0};
  for (int i = objFortune; i <= objLastCusp; i++) b[i] = {0.0, rSiderealDayYears, 0.0, 0.0, 0.0, 0.0, 0};
  // The hypothetical bodies: semi-major axes of the library's elements, periods by Kepler's third law.
  b[objVulcan] = {20.561, 0.051, 0.0, 0.0, 0.0, 0.0, 0};
  b[objCupido] = {6133.269, 262.5124, 0.0, 0.0, 0.0, 0.0, 0};
  b[objHades] = {7579.741, 360.6562, 0.0, 0.0, 0.0, 0.0, 0};
  b[objZeus] = {8858.342, 455.6596, 0.0, 0.0, 0.0, 0.0, 0};
  b[objKronos] = {9696.470, 521.834, 0.0, 0.0, 0.0, 0.0, 0};
  b[objApollon] = {10516.654, 589.4246, 0.0, 0.0, 0.0, 0.0, 0};
  b[objAdmetos] = {11014.540, 631.7735, 0.0, 0.0, 0.0, 0.0, 0};
  b[objVulkanus] = {11557.285, 679.0404, 0.0, 0.0, 0.0, 0.0, 0};
  b[objPoseidon] = {12516.715, 765.3277, 0.0, 0.0, 0.0, 0.0, 0};
  b[objHygiea] = {470.0, 5.57, 434.0, 13.83, 0.0000146, 0.0, 0};
  b[objPholus] = {3056.3, 92.34, 190.0, 9.98, 0.0, 0.0, 0};
  b[objEris] = {10152.3, 559.06, 2326.0, 378.9, 0.00278, 0.0, 1};
  b[objHaumea] = {6465.3, 284.12, 1560.0, 3.9155, 0.00067, 0.0, 2};
  b[objMakemake] = {6796.2, 306.21, 1430.0, 22.83, 0.00052, 0.0, 1};
  b[objGonggong] = {10095.6, 554.38, 1230.0, 22.4, 0.00029, 0.0, 1};
  b[objQuaoar] = {6536.5, 288.82, 1110.0, 17.68, 0.00020, 0.0, 1};
  b[objSedna] = {75816.2, 11409.19, 995.0, 10.27, 0.0, 0.0, 0};
  b[objOrcus] = {5860.3, 245.19, 910.0, 10.47, 0.000105, 0.0, 1};
  // Moons, in object order; rotation is bound to the orbit except for Hyperion (chaotic) and the small outer
  // moons of Neptune and Pluto.
  const Body moons[cMoon] = {
      {0.009376, 0.000873147, 22.4, 7.6538, 1.785e-9, 0.0, 0},   // Phobos
      {0.023463, 0.00345645, 12.4, 30.299, 2.47e-10, 0.0, 0},    // Deimos
      {1.0704, 0.0195885, 5268.2, 171.71, 0.02481, 0.0, 0},      // Ganymede
      {1.8827, 0.045693, 4820.6, 400.54, 0.01802, 0.0, 0},       // Callisto
      {0.4218, 0.00484374, 3643.2, 42.459, 0.01496, 0.0, 0},     // Io
      {0.6711, 0.00972281, 3121.6, 85.228, 0.008037, 0.0, 0},    // Europa
      {1.22187, 0.0436571, 5149.5, 382.69, 0.02252, 0.0, 0},     // Titan
      {0.52704, 0.0123705, 1527.6, 108.44, 0.0003863, 0.0, 0},   // Rhea
      {3.5613, 0.217175, 1468.6, 1903.7, 0.0003024, 0.0, 0},     // Iapetus
      {0.37742, 0.00749343, 1122.8, 65.686, 0.0001834, 0.0, 0},  // Dione
      {0.29466, 0.00516863, 1062.2, 45.307, 0.0001034, 0.0, 0},  // Tethys
      {0.23802, 0.00375153, 504.2, 32.885, 0.00001808, 0.0, 0},  // Enceladus
      {0.18552, 0.00258027, 396.4, 22.618, 0.00000628, 0.0, 0},  // Mimas
      {1.48110, 0.0582534, 270.0, 0.0, 0.00000094, 0.0, 0},      // Hyperion
      {0.4359, 0.0238359, 1576.8, 208.94, 0.0005693, 0.0, 0},    // Titania
      {0.5835, 0.0368611, 1522.8, 323.12, 0.0005157, 0.0, 0},    // Oberon
      {0.2660, 0.0113464, 1169.4, 99.46, 0.0002143, 0.0, 0},     // Umbriel
      {0.1909, 0.00690057, 1157.8, 60.489, 0.0002093, 0.0, 0},   // Ariel
      {0.1299, 0.00386998, 471.6, 33.923, 0.00001072, 0.0, 0},   // Miranda
      {0.35476, 0.0160903, 2706.8, 141.04, 0.003582, 0.0, 0},    // Triton
      {0.11765, 0.0030728, 420.0, 26.936, 0.0000074, 0.0, 0},    // Proteus
      {5.5134, 0.98602, 357.0, 11.59, 0.0000052, 0.0, 0},        // Nereid
      {0.019591, 0.0174877, 1212.0, 153.29, 0.0002656, 0.0, 0},  // Charon
      {0.064738, 0.104593, 41.0, 10.3, 8.0e-9, 0.0, 0},          // Hydra
      {0.048694, 0.0680496, 38.0, 43.9, 7.5e-9, 0.0, 0},         // Nix
      {0.057783, 0.088072, 12.0, 127.4, 2.8e-9, 0.0, 0},         // Kerberos
      {0.042656, 0.0552009, 10.0, 77.8, 1.3e-9, 0.0, 0},         // Styx
  };
  for (int i = 0; i < cMoon; i++) b[objFirstMoon + i] = moons[i];
  for (int i = objFirstCob; i <= objLastCob; i++) b[i] = b[i - objFirstCob + objJupiter];
  return b;
}

constexpr std::array<Body, cObjNoStar> kBodies = MakeBodies();

template <typename T>
constexpr std::array<T, cObjNoStar> Column(T Body::*field) {
  std::array<T, cObjNoStar> r{};
  for (int i = 0; i < cObjNoStar; i++) r[i] = kBodies[i].*field;
  return r;
}

// Library bodies behind the custom objects 34..83 at start-up: Vulcan and the eight Uranian points among the
// library's fictitious bodies, Pholus as the program's own object, Hygiea and the dwarf planets by asteroid
// number, and the moons and centres of body by their library codes.
constexpr std::array<int, cCustom> kObjSwiss = {
    16,    1,   2,   3,   4,   5,   6,   7,   8,   10,  44,  136199, 136108, 136472, 225088, 50000, 90377,
    90482, 401, 402, 503, 504, 501, 502, 606, 605, 608, 604, 603,    602,    601,    607,    703,   704,
    702,   701, 705, 801, 808, 802, 901, 903, 902, 904, 905, 599,    699,    799,    899,    999,
};

constexpr std::array<int, cCustom> MakeTypSwiss() {
  std::array<int, cCustom> r{};
  for (int i = objVulcan; i <= objLastUranian; i++) r[i - objFirstCustom] = typFictitious;
  for (int i = objFirstDwarf; i <= objLastDwarf; i++) r[i - objFirstCustom] = typAsteroid;
  r[objPholus - objFirstCustom] = typProgram;
  for (int i = objFirstMoon; i <= objLastCob; i++) r[i - objFirstCustom] = typMoon;
  return r;
}

// Stars whose catalogue name differs from their name in szObjName.
constexpr std::array<const char*, cStar + 1> MakeStarSearch() {
  std::array<const char*, cStar + 1> r{};
  for (auto& sz : r) sz = "";
  r[objZetaReticuli - objFirstStar + 1] = ",ze-1Ret";
  r[objPleiades - objFirstStar + 1] = "Pleione";
  r[objOrionBelt - objFirstStar + 1] = "Alnilam";
  r[objBecrux - objFirstStar + 1] = ",beCru";
  r[objRigilKent - objFirstStar + 1] = "Rigil Kentaurus";
  r[objKausAustr - objFirstStar + 1] = "Kaus Australis";
  r[objAndromeda - objFirstStar + 1] = ",M31";
  return r;
}

constexpr std::array<double, cStar + 1> MakeStarDist() {
  std::array<double, cStar + 1> r{};
  for (auto& rDist : r) rDist = rStarDistDefault;
  return r;
}

}  // namespace

std::array<int, cObjNoStar> ruler1 = MakeRuler1();
std::array<int, cObjNoStar> ruler2 = MakeRuler2();
std::array<int, cObjNoStar> exalt = MakeExalt();
std::array<int, cObjNoStar> rgObjEso1 = MakeEso1();
std::array<int, cObjNoStar> rgObjEso2 = MakeEso2();
std::array<int, cObjNoStar> rgObjHie1 = MakeHie1();
std::array<int, cObjNoStar> rgObjHie2 = MakeHie2();
std::array<int, cSign + 1> rules = kRules;
std::array<int, cSign + 1> rgSignEso1 = kSignEso1;
std::array<int, cSign + 1> rgSignEso2 = kSignEso2;
std::array<int, cSign + 1> rgSignHie1 = kSignHie1;
std::array<int, cSign + 1> rgSignHie2 = kSignHie2;

std::array<int, cObjNoStar> rgObjRay = MakeObjRay();
std::array<int, cSign + 1> rgSignRay = kSignRay;
std::array<std::array<int, cRay + 1>, cSign + 1> rgSignRay2 = [] {
  std::array<std::array<int, cRay + 1>, cSign + 1> r{};
  for (int s = signAries; s <= signPisces; s++) r[s] = RayWeightsOfSign(kSignRay[s]);
  return r;
}();

std::array<double, cObjNoStar> rObjDist = Column(&Body::rDist);
std::array<double, cObjNoStar> rObjYear = Column(&Body::rYear);
std::array<double, cObjNoStar> rObjDiam = Column(&Body::rDiam);
std::array<double, cObjNoStar> rObjDay = Column(&Body::rDay);
std::array<double, cObjNoStar> rObjMass = Column(&Body::rMass);
std::array<double, cObjNoStar> rObjAxis = Column(&Body::rAxis);
std::array<int, cObjNoStar> cSatellite = Column(&Body::cMoons);

std::array<int, cCustom> rgObjSwiss = kObjSwiss;
std::array<int, cCustom> rgTypSwiss = MakeTypSwiss();
std::array<int, cCustom> rgPntSwiss{};
std::array<int, cCustom> rgFlgSwiss{};

// Rows Mars..Pluto, columns moons 1..8 of the library's numbering.
const std::array<std::array<int, cMoonPerPlanet>, cMoonPlanet> nMooMap = {{
    {0, 1, -1, -1, -1, -1, -1, -1},
    {4, 5, 2, 3, -1, -1, -1, -1},
    {12, 11, 10, 9, 7, 6, 13, 8},
    {17, 16, 14, 15, 18, -1, -1, -1},
    {19, 21, -1, -1, -1, -1, -1, 20},
    {22, 24, 23, 25, 26, -1, -1, -1},
}};

const std::array<const char*, cStar + 1> szStarSearch = MakeStarSearch();
std::array<std::string, cStar + 1> szStarCustom;
std::array<double, cStar + 1> rStarBright = rStarBrightFormula;
// Entry 0 marks the source the values belong to: none yet.
std::array<double, cStar + 1> rStarBrightDef = [] {
  std::array<double, cStar + 1> r = rStarBrightFormula;
  r[0] = -1.0;
  return r;
}();
std::array<double, cStar + 1> rStarDist = MakeStarDist();
std::array<double, cStar + 1> rStarDistDef = MakeStarDist();
