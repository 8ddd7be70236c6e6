/*
 * Prints reference tables of signs, objects, aspects, constellations, orbits and rays, each ending
 * with the colour set back to kNormal. The data come mostly from global arrays, in which sign 0
 * means no sign, so blank cells and guards against 0 run through the helpers. The object and orbit
 * tables walk rgobjList and leave out ignored objects, while the searches for a sign's rulers go
 * by object number. Rows for stars and asteroids need positions, so CastChart(0) runs before they
 * are listed. Genitives of constellation names are built from short rule strings, whose unused end
 * passes from the first word to the next.
 */
#include "textcharts/help/reference.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/cast.h"
#include "calc/swiss/extra_lib.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "graphics/records.h"

namespace {

constexpr int objLastRulerSecond = objPluto;  // The second exoteric ruler and detriment are looked for up to here.
constexpr double rAuPerLightYear = 63241.07708427;
constexpr double rEarthMassKg = 5.974e24;
constexpr double rMagnitudeBright = 2.0;
constexpr double rMagnitudeMedium = 4.0;
constexpr int cyearWideColumn = 1000;
constexpr double rKmWideColumn = 1000000.0;
constexpr int objLastPhysical = objPluto;       // Mass, density, tilt and moons are shown up to here.
constexpr int objLastPeriodOnly = objPoseidon;  // Nodes, points and Uranians end their row after the period.

// Half a circle on: sign 1 gives 7. Callers must keep 0 (no sign) away, because it would come out
// as 6, a real sign.
int SignOpposite(int sign) {
  return Mod12(sign + cSign / 2);
}

// One cell of the signs table: " %-4.4s" with an object's display name, or five blanks.
void PrintObjCell(int obj) {
  if (obj < 0)
    PrintSz("     ");
  else
    PrintF(" %-4.4s", szObjDisp[obj].c_str());
}

// The lowest object from objFirst to objLast (cusp objects left out when fNoCusps) for which fMatch holds.
template <typename F>
int ObjFirstMatch(int objFirst, int objLast, bool fNoCusps, F fMatch) {
  // The second bound holds even if a caller passes a larger objLast, so star objects are never
  // matched.
  for (int obj = objFirst; obj <= objLast && obj < cObjNoStar; obj++) {
    if (fNoCusps && FCusp(obj)) continue;
    if (fMatch(obj)) return obj;
  }
  // PrintObjCell turns this -1 into a blank cell, which keeps the columns aligned.
  return -1;
}

// Two cells of rulers by sign: the lowest object from 1 whose first or second sign (by fnSign) is the sign, then the
// next such object up to Pluto.
template <typename F>
void PrintRulerPair(int sign, F fnSign) {
  auto fRules = [&](int obj) {
    // Only the second ruler is tested for 0 here, so fnSign itself must map 0 to 0; otherwise an
    // object without a first sign could match.
    return fnSign(ruler1[obj]) == sign || (ruler2[obj] != 0 && fnSign(ruler2[obj]) == sign);
  };
  int obj1 = ObjFirstMatch(objSun, cObjNoStar - 1, false, fRules);
  // Starting one past the first match keeps an object that has the sign in both arrays from
  // filling both cells. If the first match is Pluto or later, the range is empty and the second
  // cell stays blank.
  int obj2 = obj1 < 0 ? -1 : ObjFirstMatch(obj1 + 1, objLastRulerSecond, false, fRules);
  PrintObjCell(obj1);
  PrintObjCell(obj2);
}

// The Sun to Pluto count even when the user ignores them; other objects count only when they are
// not ignored.
bool FExaltShown(int obj) {
  return (obj >= objSun && obj <= objPluto) || !ignore[obj];
}

void PrintSignsRulers(int sign) {
  auto fIdentity = [](int s) { return s; };
  // Keeps 0 as 0, as PrintRulerPair needs. Detriment is the sign opposite a ruled one, so the same
  // search serves both columns.
  auto fOpposite = [](int s) { return s == 0 ? 0 : SignOpposite(s); };
  PrintRulerPair(sign, fIdentity);
  PrintSz(" ");
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, true, [&](int o) { return rgObjEso1[o] == sign; }));
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, true, [&](int o) { return rgObjEso2[o] == sign; }));
  PrintSz(" ");
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, true, [&](int o) { return rgObjHie1[o] == sign; }));
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, true, [&](int o) { return rgObjHie2[o] == sign; }));
  PrintSz("   ");
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, false, [&](int o) { return exalt[o] == sign && FExaltShown(o); }));
  PrintSz(" ");
  PrintRulerPair(sign, fOpposite);
  PrintSz(" ");
  // Fall is the sign opposite the exaltation. Without the test for 0, every shown object with no
  // exaltation would be listed as falling in sign 6.
  PrintObjCell(ObjFirstMatch(0, cObjNoStar - 1, false,
                             [&](int o) { return exalt[o] != 0 && SignOpposite(exalt[o]) == sign && FExaltShown(o); }));
  PrintSz("\n");
}

// "%.3s" of a sign's name, or three blanks for none.
std::string SzSign3(int sign) {
  // Three blanks take the place of a missing name, so the later columns of the row do not shift.
  if (sign < signAries || sign > signPisces) return "   ";
  return std::string(szSignName[sign]).substr(0, 3);
}

void PrintSignPair(int sign1, int sign2) {
  PrintF("%s %s", SzSign3(sign1).c_str(), SzSign3(sign2).c_str());
}

void PrintObjectRow(int obj) {
  AnsiColor(kObjA[obj]);
  PrintF("%2d %-12s", obj, szObjDisp[obj].c_str());
  PrintSignPair(ruler1[obj], ruler2[obj]);
  PrintSz("  ");
  PrintSignPair(ruler1[obj] ? SignOpposite(ruler1[obj]) : 0, ruler2[obj] ? SignOpposite(ruler2[obj]) : 0);
  PrintSz("    ");
  if (exalt[obj] != 0)
    PrintF("%s   %s", SzSign3(exalt[obj]).c_str(), SzSign3(SignOpposite(exalt[obj])).c_str());
  else
    PrintSz("         ");
  PrintSz("  ");
  PrintSignPair(rgObjEso1[obj], rgObjEso2[obj]);
  PrintSz("  ");
  PrintSignPair(rgObjHie1[obj], rgObjHie2[obj]);
  if (rgObjRay[obj] != 0) PrintF("      %d", rgObjRay[obj]);
  PrintSz("\n");
}

void PrintStarRows() {
  CastChart(0);
  for (int k = objFirstStar; k <= objLastStar; k++) {
    int star = rgobjList[k];
    if (!FStar(star) || ignore[star]) continue;
    AnsiColor(kObjA[star]);
    // The row numbers follow the slot k in rgobjList, but position and brightness follow the
    // object found there. If the fifth star stands in the first star slot, its row says Star # 1
    // and reads rStarBright[5].
    PrintF("%2d %-12s", k, szObjDisp[star].c_str());
    PrintF("Star #%2d  ", k - objFirstStar + 1);
    PrintZodiac(cp0.rgObjLon[star]);
    PrintSz("   ");
    PrintSz(SzAltitude(cp0.rgObjLat[star]));
    // Set again so that the brightness has the star's colour whatever PrintZodiac leaves behind.
    AnsiColor(kObjA[star]);
    PrintF(" %5.2f\n", rStarBright[star - objFirstStar + 1]);
  }
}

// A star's own colour wins when it is not negative. Otherwise the magnitude decides, lower being
// brighter: 1.5 takes kMainA[1], 2.0 takes kMainA[2] and 4.0 takes kMainA[3].
int KMagnitude(const ExtraStar& es) {
  if (es.kiColor >= 0) return es.kiColor;
  if (es.rMagnitude < rMagnitudeBright) return kMainA[1];
  if (es.rMagnitude < rMagnitudeMedium) return kMainA[2];
  return kMainA[3];
}

void PrintExtraStars() {
  CastChart(0);
  PrintSz("\n");
  ExtraStar es;
  // This call without a record comes before the ones that fill es. The loop passes the same
  // arguments each time, so SwissComputeStar itself keeps the place in the list; n only numbers
  // the rows, and a false result ends them.
  SwissComputeStar(is.rCenturies, nullptr);
  for (int n = 1; SwissComputeStar(is.rCenturies, &es); n++) {
    AnsiColor(KMagnitude(es));
    PrintF("%4d %-8.8s ", n, es.szDesignation.c_str());
    PrintZodiac(es.rLongitude);
    PrintSz(" ");
    PrintSz(SzAltitude(es.rLatitude));
    AnsiColor(KMagnitude(es));
    // An unknown magnitude prints as 99.99, which still fits the five characters of the column.
    double m = es.rMagnitude == rNoMagnitude ? 99.99 : es.rMagnitude;
    PrintF(" %5.2f%s%s\n", m, es.szName.empty() ? "" : " ", es.szName.c_str());
  }
}

void PrintAsteroids() {
  CastChart(0);
  PrintSz("\n");
  ExtraStar es;
  SwissComputeAsteroid(is.rCenturies, nullptr, 0);
  // n is not passed to the call, so the printed number fits only while the asteroids come one by
  // one in order from gs.nAsteroidLow.
  for (int n = gs.nAsteroidLow; SwissComputeAsteroid(is.rCenturies, &es, 0); n++) {
    AnsiColor(es.kiColor >= 0 ? es.kiColor : kMainA[2]);
    PrintF("%6d ", n);
    PrintZodiac(es.rLongitude);
    PrintSz(" ");
    PrintSz(SzAltitude(es.rLatitude));
    AnsiColor(es.kiColor >= 0 ? es.kiColor : kMainA[2]);
    PrintF(" %s\n", es.szRecord.c_str());
  }
}

// Trailing zeros of a number written with decimals, and then a bare point, become blanks (fPad) or go.
std::string SzTrimZeros(std::string sz, bool fPad) {
  // Without a point the zeros belong to the number itself: "120" must not become "12".
  if (sz.find('.') == std::string::npos) return sz;
  size_t end = sz.size();
  while (end > 0 && sz[end - 1] == '0') end--;
  // "120.00" loses its zeros and then the point, giving "120" or, padded, "120" and three blanks;
  // "22.50" stops at "22.5".
  if (end > 0 && sz[end - 1] == '.') end--;
  if (fPad) return sz.substr(0, end) + std::string(sz.size() - end, ' ');
  return sz.substr(0, end);
}

// The Latin default ending of a genitive.
void ApplyDefaultGenitive(std::string* word) {
  std::string& w = *word;
  auto fEnds = [&](const char* sz) {
    size_t n = std::char_traits<char>::length(sz);
    return w.size() >= n && w.compare(w.size() - n, n, sz) == 0;
  };
  // Lyra becomes Lyrae, Taurus Tauri, Scutum Scuti and Fornax Fornacis. A word with another ending
  // stays as it is.
  if (fEnds("a"))
    w += "e";
  else if (fEnds("us") || fEnds("um"))
    w.replace(w.size() - 2, 2, "i");
  else if (fEnds("x"))
    w.replace(w.size() - 1, 1, "cis");
}

}  // namespace

void PrintSigns() {
  PrintF("%s signs and houses:\n", szAppName);
  PrintF("Sign        English name     House  Traditional name%19sRuler\n\n", "");
  for (int i = signAries; i <= signPisces; i++) {
    AnsiColor(KSignA(i));
    int ruler = rules[i];
    PrintF("%-12sthe %-14s%2d%s  House of %-24s  %s\n", szSignName[i], szSignEnglish[i], i, szSuffix[i],
           szHouseTradition[i], FValidObj(ruler) ? szObjDisp[ruler].c_str() : "");
  }
  AnsiColor(kNormal);
  PrintSz("\nNo. Sign        Rays  Exoteric   Esoteric   Hierarchical Exalt Detriment  Fall\n\n");
  for (int i = signAries; i <= signPisces; i++) {
    AnsiColor(KSignA(i));
    PrintF("%2d  %-11s%5d ", i, szSignName[i], rgSignRay[i]);
    PrintSignsRulers(i);
  }
  AnsiColor(kNormal);
}

void PrintObjects() {
  PrintF("%s planets and objects:\n", szAppName);
  PrintSz("No. Name       Rulers   Detriments Exalt Fall Esoteric Hierarchical Ray\n\n");
  for (int k = 0; k < cObjNoStar; k++) {
    int obj = rgobjList[k];
    if (obj < 0 || obj >= cObjNoStar || ignore[obj]) continue;
    PrintObjectRow(obj);
  }
  if (us.nStarMode != 0) PrintStarRows();
  // The full star list takes precedence: asteroids are listed only when it is off and a lowest
  // number is set.
  if (gs.fDrawAllStars)
    PrintExtraStars();
  else if (gs.nAsteroidLow > 0)
    PrintAsteroids();
  AnsiColor(kNormal);
}

void PrintAspects() {
  PrintF("%s aspects:\nNo. Name         Abbrev. Angle    Orb          Description of glyph\n\n", szAppName);
  // With parallels on, only the aspects up to the opposition have rows. Their names, abbreviations
  // and glyph texts come from the entries starting at aspParallel, but colour, angle and orb are
  // still read at i.
  int last = us.fParallels ? aspOpposite : cAspect;
  for (int i = 1; i <= last; i++) {
    int shown = us.fParallels ? i + aspParallel - aspConjunct : i;
    AnsiColor(kAspA[i]);
    std::string szAngle = SzTrimZeros(SzPrintf("%6.2f", rAspAngle[i]), true);
    std::string szOrb = SzTrimZeros(SzPrintf("%f", rAspOrb[i]), false);
    PrintF("%2d %-15s(%s) %s +/- %s degrees - %s\n", i, szAspectDisp[shown].c_str(), szAspectAbbrevDisp[shown].c_str(),
           szAngle.c_str(), szOrb.c_str(), szAspectGlyphDisp[shown].c_str());
  }
  AnsiColor(kNormal);
}

void PrintConstellations() {
  PrintF("%s constellations:\n", szAppName);
  PrintSz("No. Name                Abbrev.   Meaning            Genitive form\n\n");
  int iElem = 0;
  for (int n = 1; n <= cCnstl; n++) {
    // The colour moves on when the first letter differs from that of the name before, so
    // neighbours with the same letter share a colour.
    if (n > 1 && szCnstlName[n][0] != szCnstlName[n - 1][0]) iElem = (iElem + 1) % cElem;
    AnsiColor(kElemA[iElem]);
    PrintF("%2d: %-19s (%s) ", n, szCnstlName[n], szCnstlAbbrev[n]);
    const char* szMeaning = szCnstlMeaning[n];
    // A leading blank marks a meaning that takes no "the". Both forms fill 22 characters, as "the
    // " adds four to the 18.
    if (szMeaning[0] == ' ')
      PrintF("%-22s", szMeaning + 1);
    else
      PrintF("the %-18s", szMeaning);
    PrintF(" (%s)\n", GetSzConstel(n).c_str());
  }
  AnsiColor(kNormal);
}

void PrintOrbit() {
  if (us.nStarMode != 0) CastChart(0);
  PrintF("%s planets:\n", szAppName);
  PrintSz("   Name: Distance   Year Diameter     Day       Mass Density  Axis Satellites\n\n");
  for (int k = 0; k <= is.nObjectMax && k < cObj; k++) {
    int obj = rgobjList[k];
    if (!FValidObj(obj) || ignore[obj] || (obj >= objFortune && obj <= objLastCusp)) continue;
    AnsiColor(kObjA[obj]);
    if (FStar(obj)) {
      // Stars print in light years, the stored distance being divided by the astronomical units in
      // one; the other rows are relative to the Earth's distance. Nothing else is shown for a
      // star.
      PrintF("%7.7s: %8.4f\n", szObjDisp[obj].c_str(), rStarDist[obj - objFirstStar + 1] / rAuPerLightYear);
      continue;
    }
    PrintF("%7.7s: %8.4f", szObjDisp[obj].c_str(), rObjDist[obj] / rEarthDistMkm);
    // Both formats are six characters wide; from 1000 on the decimals go to make room.
    PrintF(rObjYear[obj] < cyearWideColumn ? " %6.2f" : " %6.0f", rObjYear[obj]);
    if (obj >= objNorthNode && obj <= objLastPeriodOnly) {
      PrintSz("\n");
      continue;
    }
    if (us.fMetricUnits)
      PrintF(rObjDiam[obj] < rKmWideColumn ? " %8.1f" : " %8.0f", rObjDiam[obj]);
    else
      PrintF(" %8.4f", rObjDiam[obj] / rObjDiam[objEarth]);
    PrintF(" %7.2f", rObjDay[obj]);
    if (obj <= objLastPhysical) {
      double r = rObjDiam[obj] * 1000.0 / 2.0;  // Metres.
      // Earth masses become kilograms, then tonnes, over the volume in cubic metres, which equals
      // grams per cubic centimetre. Mass 1 with a diameter of 12756 km gives about 5.50. A
      // diameter of 0 gives 0 instead of a division by zero.
      double rDensity = r > 0.0 ? rObjMass[obj] * rEarthMassKg / 1000.0 / (4.0 / 3.0 * rPi * r * r * r) : 0.0;
      PrintF(" %10.3f %7.2f %5.2f %10d", rObjMass[obj], rDensity, rObjAxis[obj], cSatellite[obj]);
    }
    PrintSz("\n");
  }
  AnsiColor(kNormal);
}

void PrintRay() {
  EnsureRay();
  PrintF("%s Rays:\nRay  Name%24sWill to    Signs       Slice  Planets\n\n", szAppName, "");
  for (int r = 1; r <= cRay; r++) {
    AnsiColor(kRayA[r]);
    PrintF("%d  %-28s  %-9s ", r, szRayName[r], szRayWill[r]);
    int nSum = 0;
    for (int s = signAries; s <= signPisces; s++) {
      // A zero entry leaves the sign out of the row; the others are summed for the slice, where a
      // sum of 105 prints as 0.25.
      if (rgSignRay2[s][r] == 0) continue;
      PrintF(" %3.3s", szSignName[s]);
      nSum += rgSignRay2[s][r];
    }
    constexpr double rShare = 420.0;
    PrintF("%6.2f ", nSum / rShare);
    for (int obj = 0; obj < cObjNoStar; obj++) {
      if (FCusp(obj) || rgObjRay[obj] != r) continue;
      // Objects up to Pluto, and Vulcan, are listed even when ignored; the rest only when they are
      // not.
      if (obj <= objPluto || obj == objVulcan || !ignore[obj]) PrintF(" %-4.4s", szObjDisp[obj].c_str());
    }
    PrintSz("\n");
  }
  AnsiColor(kNormal);
}

// Changes word in place and returns the part of the rule left for the next word. An optional digit
// says how many letters to drop, and the characters above '9' after it are added: "2ri" turns
// Cancer into Cancri. An empty rule or a leading blank asks for the default ending, and that blank
// is used up.
std::string GetSzGenitive(std::string* word, std::string rule) {
  if (rule.empty() || rule[0] == ' ') {
    ApplyDefaultGenitive(word);
    return rule.empty() ? rule : rule.substr(1);
  }
  size_t i = 0;
  if (rule[0] >= '0' && rule[0] <= '9') {
    size_t cDrop = static_cast<size_t>(rule[0] - '0');
    word->resize(word->size() > cDrop ? word->size() - cDrop : 0);
    i = 1;
  }
  while (i < rule.size() && rule[i] > '9') *word += rule[i++];
  // A digit or blank ends the added letters and stays in the result. With "00is", Canis keeps its
  // form and "0is" is left to make Major into Majoris; a blank left here would give the second
  // word the default ending.
  return rule.substr(i);
}

std::string GetSzConstel(int n) {
  if (n < 1 || n > cCnstl) return "";
  std::string name = szCnstlName[n];
  std::string rule = szCnstlGenitive[n];
  size_t blank = name.find(' ');
  if (blank == std::string::npos) {
    GetSzGenitive(&name, rule);
    return name;
  }
  std::string first = name.substr(0, blank);
  // A leading '!' makes the genitive from the first word alone and drops the rest of the name.
  if (!rule.empty() && rule[0] == '!') {
    GetSzGenitive(&first, rule.substr(1));
    return first;
  }
  std::string rest = name.substr(blank + 1);
  // The first word must be done before the second, since only its call finds where the second
  // word's rule starts.
  std::string ruleRest = GetSzGenitive(&first, rule);
  GetSzGenitive(&rest, ruleRest);
  return first + " " + rest;
}
