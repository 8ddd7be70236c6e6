/*
 * Answers questions about objects, signs, aspects and house systems from shared global tables and
 * settings, and turns typed names back into index numbers. Dignify reads the Ray weights that
 * EnsureRay builds, so EnsureRay has to run first and again after rgSignRay changes. The aspect
 * name functions return pointers into the display tables that InitDisplayNames fills. RObjDiam
 * goes through ObjMoons to reach the table entry of a custom object defined by a library moon
 * code.
 */
#include "core/model/objects.h"

#include <algorithm>
#include <cmath>

#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/lookup.h"
#include "core/model/records.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr int cchColonForm = 3;  // "Jup:" stands for the object whose name begins "Jup".

// The size test comes first so that index 3 exists. Text after the colon is not looked at.
bool FMatchColonForm(std::string_view szTyped, std::string_view szName) {
  return szTyped.size() > cchColonForm && szTyped[cchColonForm] == ':' &&
         FCompareSzSubI(szTyped.substr(0, cchColonForm), szName);
}

// Objects that may index rgObjSwiss and rgTypSwiss once objFirstCustom is subtracted.
bool FValidCustom(int obj) {
  return obj >= objFirstCustom && obj < cObjNoStar;
}

// Works on a count from 0 to stay within 1..12: sign 1 gives 6 % 12 + 1 = 7, and sign 7 gives 12 %
// 12 + 1 = 1.
int OppositeSign(int sign) {
  return (sign + cSign / 2 - 1) % cSign + 1;
}

// Places in the dignity text.
enum { dignFirst = 0, dignRuler, dignEsoteric, dignHierarchy, dignExalt, dignRay, cchDignify };

// One rulership pair: the letter for the sign itself and the letter for its opposite.
void MarkPair(std::string& sz, int nPlace, int sign, int sign1, int sign2, char chIn, char chOpposite) {
  const int opp = OppositeSign(sign);
  // The sign's own letter wins if the pair also holds the opposite sign. A 0 means no sign, as in
  // the exaltation call.
  if (sign == sign1 || sign == sign2)
    sz[nPlace] = chIn;
  else if ((sign1 != 0 && sign1 == opp) || (sign2 != 0 && sign2 == opp))
    sz[nPlace] = chOpposite;
}

}  // namespace

int SignOfLon(double lon) {
  // Must precede the cast, since converting a NaN or infinity to int is undefined.
  if (!std::isfinite(lon)) return signAries;
  // 45 degrees gives 1 + 1 = 2, Taurus.
  return std::clamp(static_cast<int>(Mod(lon) / rDegreesPerSign) + 1, static_cast<int>(signAries),
                    static_cast<int>(signPisces));
}

double RCloseness(double orb, double maxOrb) {
  // Written as a negation so that a NaN maxOrb gives 0 as well.
  if (!(maxOrb > 0.0)) return 0.0;
  // The sign of the orb does not matter: -2 with a maxOrb of 8 gives 1 - 0.25 = 0.75.
  const double f = std::fabs(orb) / maxOrb;
  return std::isfinite(f) ? 1.0 - std::clamp(f, 0.0, 1.0) : 0.0;
}

// Inverts rgobjList. The object in place 0 gets the same 0 as one not listed, and an object listed
// twice gets its later place.
std::array<int, cObj> DisplayPositions() {
  std::array<int, cObj> rgpos{};
  for (int k = 0; k < cObj; k++)
    if (FValidObj(rgobjList[k])) rgpos[rgobjList[k]] = k;
  return rgpos;
}

// Sign 1 reads entry 22, the Ascendant. The sign is not checked, so it must be 1..12.
int KSignA(int sign) {
  return kObjA[objFirstCusp - 1 + sign];
}

void InitDisplayNames() {
  for (int i = 0; i < cObj; i++) szObjDisp[i] = szObjName[i];
  // Starts at 1, so the display entries of aspNone stay as they are.
  for (int i = 1; i <= cAspectAll; i++) {
    szAspectDisp[i] = szAspectName[i];
    szAspectAbbrevDisp[i] = szAspectAbbrev[i];
    szAspectGlyphDisp[i] = szAspectGlyph[i];
  }
  for (std::string& sz : szStarCustom) sz.clear();
}

int ObjFromName(std::string_view sz) {
  if (sz.empty()) return -1;
  // Both forms are tried on one object before the next, so object order decides between them; the
  // aliases come last.
  for (int i = 0; i < cObj; i++)
    if (FMatchSz(sz, szObjName[i]) || FMatchColonForm(sz, szObjName[i])) return i;
  return SzLookup(rgObjName, sz);
}

int SystemFromName(std::string_view sz) {
  if (sz.empty()) return -1;
  for (int i = 0; i < cSystem; i++)
    if (FMatchSz(sz, szSystem[i])) return i;
  return SzLookup(rgSystem, sz);
}

std::string Dignify(int obj, int sign) {
  std::string sz = "-_____";
  if (obj < 0 || obj >= cObjNoStar || sign < signAries || sign > signPisces) return sz;
  if (!ignore7[rulerStandard]) MarkPair(sz, dignRuler, sign, ruler1[obj], ruler2[obj], 'R', 'd');
  if (!ignore7[rulerExaltation]) MarkPair(sz, dignExalt, sign, exalt[obj], 0, 'X', 'f');
  if (!ignore7[rulerEsoteric]) MarkPair(sz, dignEsoteric, sign, rgObjEso1[obj], rgObjEso2[obj], 'S', 's');
  if (!ignore7[rulerHierarchical]) MarkPair(sz, dignHierarchy, sign, rgObjHie1[obj], rgObjHie2[obj], 'H', 'h');
  const int ray = rgObjRay[obj];
  if (!ignore7[rulerRay] && ray >= 1 && ray <= cRay) {
    // The sign's own Rays are tested before those of the opposite sign, so 'Y' wins over 'z'.
    if (rgSignRay2[sign][ray] > 0)
      sz[dignRay] = 'Y';
    else if (rgSignRay2[OppositeSign(sign)][ray] > 0)
      sz[dignRay] = 'z';
  }
  // Exaltation is looked at before the esoteric places although it stands after them: with only
  // 'X' and 'Y' found, the text becomes "X___XY".
  for (int nPlace : {dignRuler, dignExalt, dignEsoteric, dignHierarchy, dignRay}) {
    if (sz[nPlace] != '_') {
      sz[dignFirst] = sz[nPlace];
      break;
    }
  }
  return sz;
}

void EnsureRay() {
  for (int s = signAries; s <= signPisces; s++) rgSignRay2[s] = RayWeightsOfSign(rgSignRay[s]);
}

double GetOrb(int obj1, int obj2, int asp) {
  // All stars share entry 84, so object 100 uses the same orb as object 84.
  const int i1 = std::clamp(obj1, 0, static_cast<int>(objStarsEntry));
  const int i2 = std::clamp(obj2, 0, static_cast<int>(objStarsEntry));
  const int a = std::clamp(asp, 0, cAspectAll);
  // The additions come after the minimum and can exceed it: limits 7, 10 and 6 with additions 1
  // and 0 allow 7 degrees.
  return std::min({rAspOrb[a], rObjOrb[i1], rObjOrb[i2]}) + rObjAdd[i1] + rObjAdd[i2];
}

const char* SzAspect(int asp) {
  if (asp < 0 || asp > cAspectAll) return "";
  // Adds 18, taking aspect 1 to 19 and 2 to 20.
  if (us.fParallels && (asp == aspConjunct || asp == aspOpposite)) asp += aspParallel - aspConjunct;
  // The pointer holds only until this display string is changed.
  return szAspectDisp[asp].c_str();
}

const char* SzAspectAbbrev(int asp) {
  if (asp < 0 || asp > cAspectAll) return "";
  if (us.fParallels && (asp == aspConjunct || asp == aspOpposite)) asp += aspParallel - aspConjunct;
  return szAspectAbbrevDisp[asp].c_str();
}

void SetCentric(int obj) {
  if (!FValidObj(obj)) return;
  const int objOld = us.objCentral;
  // If the new centre is already restricted, both flags stay. Choosing the present centre again
  // changes no flag, because the last two tests then contradict each other.
  if (!us.fKeepCenterRestrict && FValidObj(objOld) && ignore[objOld] && !ignore[obj]) {
    ignore[objOld] = 0;
    ignore[obj] = 1;
  }
  us.objCentral = obj;
}

int ObjOrbit(int obj) {
  if (obj == objMoon || (obj >= objNorthNode && obj <= objLilith)) return objEarth;
  if (obj == objEarth || (obj >= objMercury && obj <= objVesta)) return objSun;
  if (!FValidCustom(obj)) return -1;  // The Sun, points, cusps, stars and anything out of range.
  const int nCode = rgObjSwiss[obj - objFirstCustom];
  switch (rgTypSwiss[obj - objFirstCustom]) {
    case typMoon: {
      // The library numbers planets from Mercury 2, the program from Mercury 3; only Mars to Pluto have moons.
      constexpr int nFirstPlanetWithMoons = 4, nLastPlanetWithMoons = 9;
      // Code 501 gives planet 5 and so object 6, Jupiter; 599 is a centre of body and orbits the
      // Sun.
      const int nPlanet = nCode / 100;
      if (nCode % 100 == 99 || nPlanet < nFirstPlanetWithMoons || nPlanet > nLastPlanetWithMoons) return objSun;
      return nPlanet + 1;
    }
    // Here the code is one of the program's own object numbers.
    case typProgram: return nCode == objMoon || (nCode >= objNorthNode && nCode <= objLilith) ? objEarth : objSun;
    default: return objSun;
  }
}

int ObjMoons(int nCode) {
  constexpr int nFirstMoonCode = 400;  // Mars (library planet 4), moon 0.
  constexpr int nLastMoonCode = 999;
  constexpr int nCobSuffix = 99;
  // Keeps the row index into nMooMap from going below 0.
  if (nCode < nFirstMoonCode || nCode > nLastMoonCode) return -1;
  const int nPlanet = nCode / 100, n = nCode % 100;
  if (n >= 1 && n <= cMoonPerPlanet) {
    // Row 0 is Mars and column 0 is moon 1, so 501 reads row 1, column 0. A negative entry means
    // the program has no object for that moon.
    const int nOffset = nMooMap[nPlanet - nFirstMoonCode / 100][n - 1];
    return nOffset < 0 ? -1 : objFirstMoon + nOffset;
  }
  // Centres of body of Jupiter (library planet 5) to Pluto.
  if (n == nCobSuffix && nPlanet >= 5) return objFirstCob + nPlanet - 5;
  return -1;
}

double RObjDiam(int obj) {
  if (obj < 0 || obj >= cObjNoStar) return 0.0;
  if (FValidCustom(obj) && rgTypSwiss[obj - objFirstCustom] == typMoon) {
    // From here obj is the built-in moon or centre of body, so the diameter is read from that
    // entry.
    obj = ObjMoons(rgObjSwiss[obj - objFirstCustom]);
    if (obj < 0) return 0.0;
  }
  if (obj >= objJupiter && obj <= objPluto) {
    // A planet drawn beside its own centre of body is a point, not a disc.
    const int objCob = obj - objJupiter + objFirstCob;
    // Jupiter, object 6, gives 599, its centre-of-body code.
    const int nCobCode = obj * 100 - 1;
    if (!ignore[objCob]) return 0.0;
    // Custom object 34, the first of the table, redefined as this planet's centre of body.
    if (!ignore[objFirstCustom] && rgTypSwiss[0] == typMoon && rgObjSwiss[0] == nCobCode) return 0.0;
  }
  return rObjDiam[obj];
}

const char* SzStarName(int i) {
  if (i < 1 || i > cStar) return "";
  // The star number counts from 1, so star 1 falls back to the name of object 84.
  if (!szStarCustom[i].empty()) return szStarCustom[i].c_str();
  if (*szStarSearch[i] != '\0') return szStarSearch[i];
  return szObjName[objFirstStar + i - 1];
}
