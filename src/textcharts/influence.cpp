/*
 * Scores how strong each object and sign is in a chart and prints the scores with ranks and
 * percentages. ComputeInfluence builds two arrays: positional power from placement, dignities and
 * rulerships, and aspect power from the grid, with a user hook able to change both. ChartInfluence
 * adds them up, prints the object table and, if asked, spreads the totals over the signs.
 * Positions and houses come from cp0, weights from rObjInf, rHouseInf and rAspInf. The grid must
 * exist before aspect power is computed, and the hook must run before the totals are taken.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "calc/aspects.h"
#include "core/base/angles.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

constexpr double rPercent = 100.0;
constexpr int nSignsPerElement = 3;
constexpr int cMode = 3;
// Places in Dignify's text.
enum { dignRuler = 1, dignEsoteric, dignHierarchy, dignExalt, dignRay };

// Each dignity letter with the bonus it brings, at rObjInf[infRulingSign + n] and rHouseInf[infRulingHouse + n].
struct DignityBonus {
  // Index into the string that Dignify returns; ch is the letter that must stand there for the
  // bonus to count.
  int nPlace;
  char ch;
  int nBonus;
};
constexpr std::array<DignityBonus, 5> rgBonus = {{
    {dignRuler, 'R', 0},
    {dignExalt, 'X', 1},
    {dignEsoteric, 'S', 2},
    {dignHierarchy, 'H', 3},
    {dignRay, 'Y', 4},
}};

// Last index to work on, held below cObj because the arrays here have cObj entries.
int LastObject() {
  return std::min(is.nObjectMax, cObj - 1);
}

// Objects from objStarsEntry on share the one weight stored there.
double RObjWeight(int obj) {
  return rObjInf[std::min(obj, static_cast<int>(objStarsEntry))];
}

bool FSystemOn(int system) {
  return !ignore7[system];
}

// Several letters can match at once and their bonuses add up. The caller's bonus pointer selects
// the set, so an exaltation adds rObjInf[infRulingSign + 1] for a sign and
// rHouseInf[infRulingHouse + 1] for a house.
void AddDignities(double& power, int obj, int sign, const double* bonus) {
  const std::string dign = Dignify(obj, sign);
  for (const DignityBonus& b : rgBonus)
    if (dign[b.nPlace] == b.ch) power += bonus[b.nBonus];
}

// A share of power passed to the ruler of a sign; no receiver is 0 and none is the giver.
void Pass(double* positional, int receiver, int giver, double share) {
  // A giver of -1 stands for a house cusp and matches no receiver, so nothing is held back.
  // Ignored objects can receive power too; the printed tables and sums leave them out.
  if (receiver > 0 && receiver < cObj && receiver != giver) positional[receiver] += share;
}

// Each ruler gets the whole share; it is not divided among them. An object that rules under two
// systems collects it twice.
void PassToRulers(double* positional, int sign, int giver, double share, bool fStandard) {
  if (fStandard) Pass(positional, rules[sign], giver, share);
  if (FSystemOn(rulerEsoteric)) {
    Pass(positional, rgSignEso1[sign], giver, share);
    Pass(positional, rgSignEso2[sign], giver, share);
  }
  if (FSystemOn(rulerHierarchical)) {
    Pass(positional, rgSignHie1[sign], giver, share);
    Pass(positional, rgSignHie2[sign], giver, share);
  }
}

// The result indexes rHouseInf and the sign tables, so it is forced into 1..12 even if no house
// was set.
int HouseOf(int obj) {
  return std::clamp(cp0.rgObjHouse[obj], 1, static_cast<int>(cSign));
}

// Adds to the entries instead of setting them, because an object may already have received power
// from one handled before it. The array must therefore be zeroed by the caller, as
// ComputeInfluence does.
void ComputePositional(double* positional) {
  for (int i = 0; i <= LastObject(); i++) {
    if (ignore[i]) continue;
    const double w = RObjWeight(i);
    const int sign = SignOfLon(cp0.rgObjLon[i]), house = HouseOf(i);
    positional[i] += w + rHouseInf[house];
    AddDignities(positional[i], i, sign, &rObjInf[infRulingSign]);
    // The house number is passed as a sign: house 1 is judged like Aries, house 2 like Taurus.
    AddDignities(positional[i], i, house, &rHouseInf[infRulingHouse]);
    const bool fStandard = FSystemOn(rulerStandard);
    // An object of weight 30 gives 15 to the ruler of its sign and 15 to the ruler of its house's
    // sign, and loses nothing itself. One object ruling both gets 30.
    PassToRulers(positional, sign, i, w / 2.0, fStandard);
    PassToRulers(positional, house, i, w / 2.0, fStandard);
  }
  // The rulers of the cusps take the weight of their houses; the standard rulers always do.
  for (int h = 1; h <= cSign; h++) PassToRulers(positional, SignOfLon(cp0.rgCusp[h]), -1, rHouseInf[h], true);
}

// The part of an aspect's full strength its orb leaves: 1 when exact, 0 at the edge of the orb.
void ComputeAspectPower(double* aspect) {
  for (int i = 0; i <= LastObject(); i++) {
    if (ignore[i]) continue;
    for (int j = 0; j <= LastObject(); j++) {
      if (j == i || ignore[j]) continue;
      // The grid is read with the lower index first, so both orders of a pair reach the same cell.
      // The pair counts once for each partner, with the weight of the other one.
      const int lo = std::min(i, j), hi = std::max(i, j);
      const int asp = grid->rgGridNam[lo][hi];
      // Cells without an aspect in this range are skipped before the value indexes rAspInf.
      if (asp < aspConjunct || asp > cAspect) continue;
      const double orb = grid->rgGridVal[lo][hi] / static_cast<double>(nSecondsPerDegree);
      aspect[i] += rAspInf[asp] * RObjWeight(j) * RCloseness(orb, GetOrb(j, i, asp));
    }
  }
}

// The hook finds the object in X, its positional power in Y and its aspect power in Z, and may
// change the last two. Variables are loaded afresh for each object, so one run does not feed the
// next.
void RunObjectHook(double* positional, double* aspect) {
  if (!FHookOn(us.szHookObjInfluence)) return;
  for (int i = 0; i <= LastObject(); i++) {
    if (ignore[i]) continue;
    ExpSetN(varX, i);
    ExpSetR(varY, positional[i]);
    ExpSetR(varZ, aspect[i]);
    RunHook(us.szHookObjInfluence);
    positional[i] = RHookGet(varY, positional[i]);
    aspect[i] = RHookGet(varZ, aspect[i]);
  }
}

double RPercentOf(double part, double total) {
  return total > 0.0 ? rPercent * part / total : 0.0;
}

// The sign powers 1..12: each object's total spread over its sign, its house's sign and the signs it rules;
// the points of Fortune, the Vertex and the East Point add their own weight.
std::array<double, cSign + 1> SignPowers(const std::array<double, cObj>& total, double T) {
  // The shares of an object add up to more than its total: 60 puts 30 in its sign, 15 in its
  // house's sign, and 20 and 15 in the signs it rules. The scaling at the end brings the sum back
  // to T.
  std::array<double, cSign + 1> power{};
  for (int i = 0; i <= LastObject(); i++) {
    if (ignore[i]) continue;
    power[SignOfLon(cp0.rgObjLon[i])] += total[i] / 2.0;
    power[HouseOf(i)] += total[i] / 4.0;
    // ruler1 and ruler2 are consulted only for objects below cObjNoStar.
    if (i >= cObjNoStar) continue;
    // A value outside Aries to Pisces means no ruled sign, and nothing is added.
    if (ruler1[i] >= signAries && ruler1[i] <= signPisces) power[ruler1[i]] += total[i] / 3.0;
    if (ruler2[i] >= signAries && ruler2[i] <= signPisces) power[ruler2[i]] += total[i] / 4.0;
  }
  for (int obj : {objFortune, objVertex, objEastPoint})
    if (obj <= LastObject() && !ignore[obj]) power[SignOfLon(cp0.rgObjLon[obj])] += rObjInf[obj];
  if (FHookOn(us.szHookSignInfluence)) {
    for (int s = signAries; s <= signPisces; s++) {
      ExpSetN(varY, s);
      ExpSetR(varZ, power[s]);
      RunHook(us.szHookSignInfluence);
      power[s] = RHookGet(varZ, power[s]);
    }
  }
  const double sum = std::accumulate(power.begin() + 1, power.end(), 0.0);
  // With a sum of 200 and T = 100 every power is halved. The scaling follows the hook, so a hook
  // changes the balance between signs, not their sum. A sum of zero is left alone to avoid the
  // division.
  if (sum > 0.0)
    for (int s = signAries; s <= signPisces; s++) power[s] *= T / sum;
  return power;
}

void PrintObjectTable(const std::array<double, cObj>& positional, const std::array<double, cObj>& aspect,
                      const std::array<double, cObj>& total, double P, double A, double T) {
  // SortRank takes a writable array, so it gets copies of the const inputs.
  std::array<double, cObj> p = positional, a = aspect, t = total;
  std::array<int, cObj> rankP{}, rankA{}, rankT{};
  SortRank(p.data(), rankP.data(), LastObject(), 1);
  SortRank(a.data(), rankA.data(), LastObject(), 1);
  SortRank(t.data(), rankT.data(), LastObject(), 1);
  PrintSz("  Planet:    Position      Aspects    Total Rank  Percent\n");
  // Rows follow the display order of rgobjList, not the rank.
  for (int n = 0; n < cObj; n++) {
    const int i = rgobjList[n];
    if (!FValidObj(i) || i > LastObject() || ignore[i]) continue;
    AnsiColor(kObjA[i]);
    PrintF("%8.8s: ", szObjDisp[i].c_str());
    PrintF("%6.1f (%2d) +%6.1f (%2d) =%7.1f (%2d) /%6.1f%%\n", positional[i], rankP[i], aspect[i], rankA[i], total[i],
           rankT[i], RPercentOf(total[i], T));
  }
  AnsiColor(kNormal);
  PrintF("   Total: %6.1f      +%6.1f      =%7.1f      / 100.0%%\n", P, A, T);
}

// Sums every step-th sign from first: first 1 and step 3 take signs 1, 4, 7 and 10, the cardinal
// ones.
double RGroupPower(const std::array<double, cSign + 1>& power, int first, int step) {
  double sum = 0.0;
  for (int s = first; s <= signPisces; s += step) sum += power[s];
  return sum;
}

void PrintSignTable(const std::array<double, cSign + 1>& power, double T) {
  // A copy is needed because SortRank overwrites entry 0 in this mode; the ranks themselves land
  // in rank.
  std::array<double, cSign + 1> sorted = power;
  std::array<int, cSign + 1> rank{};
  SortRank(sorted.data(), rank.data(), cSign, 0);
  constexpr std::array<int, cMode> kModeColor = {0, 1, 3};  // Entries of kElemA for cardinal, fixed, mutable.
  PrintSz("\n       Sign:  Power Rank  Percent  -   Element  Power  Percent\n");
  for (int s = signAries; s <= signPisces; s++) {
    AnsiColor(KSignA(s));
    PrintF("%11.11s: ", szSignName[s]);
    PrintF("%6.1f (%2d) /%6.1f%%", power[s], rank[s], RPercentOf(power[s], T));
    // The right half of the table shares rows with the signs: elements beside the first rows, a
    // heading at Virgo, and the three modes from Libra on.
    if (s <= cElem) {
      const double e = RGroupPower(power, s, cElem);
      PrintF("  -%9.7s:", szElem[s - 1]);
      PrintF("%7.1f /%6.1f%%", e, RPercentOf(e, T));
    } else if (s == signVirgo) {
      AnsiColor(kNormal);
      PrintSz("  -      Mode  Power  Percent");
    } else if (s >= signLibra && s < signLibra + cMode) {
      const int m = s - signLibra;
      // Signs of one mode lie three apart, which is why the number of signs per element serves as
      // the step.
      const double e = RGroupPower(power, m + 1, nSignsPerElement);
      AnsiColor(kElemA[kModeColor[m]]);
      PrintF("  -%9.8s:", szMode[m]);
      PrintF("%7.1f /%6.1f%%", e, RPercentOf(e, T));
    }
    PrintCh('\n');
  }
  AnsiColor(kNormal);
  PrintF("      Total:%7.1f      / 100.0%%\n", T);
}

}  // namespace

// Both arrays need room for cObj entries. Returns 0 if the grid cannot be made; positional is then
// filled, aspect is all zero and the hook has not run.
int ComputeInfluence(double* positional, double* aspect) {
  std::fill(positional, positional + cObj, 0.0);
  std::fill(aspect, aspect + cObj, 0.0);
  ComputePositional(positional);
  if (!FCreateGrid(0)) return 0;
  ComputeAspectPower(aspect);
  RunObjectHook(positional, aspect);
  return 1;
}

void ChartInfluence() {
  std::array<double, cObj> positional{}, aspect{}, total{};
  if (!ComputeInfluence(positional.data(), aspect.data())) return;
  double P = 0.0, A = 0.0;
  for (int i = 0; i <= LastObject(); i++) {
    // Set for ignored objects as well, but P and A skip them, so the percentages refer to the
    // objects shown.
    total[i] = positional[i] + aspect[i];
    if (ignore[i]) continue;
    P += positional[i];
    A += aspect[i];
  }
  const double T = P + A;
  PrintObjectTable(positional, aspect, total, P, A, T);
  if (us.fInfluenceSigns) PrintSignTable(SignPowers(total, T), T);
}

// Ranks from 1 for the strongest, leaving the order of power unchanged: powers 5, 9, 5 get ranks
// 2, 1, 3. With onlyUnrestricted set, ignored objects are passed over; without it the entries
// count from 1, as for signs, and entry 0 is overwritten.
void SortRank(double* power, int* rank, int last, int onlyUnrestricted) {
  if (last < 0) return;
  if (!onlyUnrestricted) power[0] = -1.0;
  std::vector<int> order;
  for (int i = 0; i <= last; i++) {
    // Stays -1 for entries that take no part, which keeps them distinct from real ranks.
    rank[i] = -1;
    const bool fInUse = onlyUnrestricted ? !(i < cObj && ignore[i]) : i > 0;
    if (fInUse) order.push_back(i);
  }
  // Every entry in use gets a rank, whatever its value; equal powers go to the lower index first.
  std::stable_sort(order.begin(), order.end(), [power](int a, int b) { return power[a] > power[b]; });
  for (size_t n = 0; n < order.size(); n++) rank[order[n]] = static_cast<int>(n) + 1;
}
