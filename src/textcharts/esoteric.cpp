// The esoteric summary: each object's Ray, sign Rays, dignities in all five systems and power, then the Rays.
#include <algorithm>
#include <array>
#include <string>

#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

// 420 divides without remainder by every count from 1 to 7, so an equal split stays a whole
// number: three Rays would take 140 each.
constexpr int nRayShare = 420;      // A sign's whole share, divided among its Rays.
constexpr char chRayDignity = 'Y';  // The last place of a dignity text: the Ray system.
// Index into a Dignify text. Rows print characters 1 to 5 of that text, so this is the last one
// shown.
constexpr size_t ichRay = 5;

// The result indexes szSuffix and goes on to KSignA and Dignify, so a stored house outside 1 to
// cSign is taken as house 1.
int HouseOf(int obj) {
  int house = cp0.rgObjHouse[obj];
  return house >= 1 && house <= cSign ? house : 1;
}

double RPercent(double part, double whole) {
  return whole > 0.0 ? 100.0 * part / whole : 0.0;
}

// Entries run from 1 to cRay; slot 0 is never filled. An object adds its full power to whole for
// each Ray of its sign, but only the weighted part to slicePower: power 30 at weights 210 and 210
// adds 30 to whole and 15 to slicePower for both Rays.
struct RayTotals {
  std::array<int, cRay + 1> count{}, slice{};
  std::array<double, cRay + 1> whole{}, slicePower{};
  std::array<int, cRay + 1> rankWhole{}, rankSlice{};
};

bool FRayDignity(const std::string& sz) {
  return sz.size() > ichRay && sz[ichRay] == chRayDignity;
}

void PrintSignRays(int sign, int obj) {
  AnsiColor(KSignA(sign));
  PrintF("%.3s ", szSignName[sign]);
  int cRays = 0;
  // Each decimal digit names one Ray, so 12 means Rays 1 and 2. A digit outside 1 to cRay is
  // skipped before it can index kRayA.
  for (char ch : std::to_string(rgSignRay[sign])) {
    int ray = ch - '0';
    if (ray < 1 || ray > cRay) continue;
    AnsiColor(kRayA[ray]);
    PrintCh(ch);
    cRays++;
  }
  AnsiColor(kObjA[obj]);
  PrintTab(' ', (cRay - cRays) - 3);  // Blanks for the Rays the sign lacks, beyond three.
}

void PrintObjectRow(int obj, const std::array<double, cObj>& total, const std::array<int, cObj>& rank, double T) {
  const int sign = SignOfLon(cp0.rgObjLon[obj]);
  const int house = HouseOf(obj);
  const std::string szSign = Dignify(obj, sign), szHouse = Dignify(obj, house);
  const bool fBoth = FRayDignity(szSign) && FRayDignity(szHouse);
  AnsiColor(kObjA[obj]);
  PrintF("%-4.4s", szObjDisp[obj].c_str());
  // rgObjRay is read only below cObjNoStar. Other objects get Ray 0, printed as two blanks to keep
  // the columns in line.
  int ray = obj < cObjNoStar ? rgObjRay[obj] : 0;
  if (ray >= 1 && ray <= cRay) {
    AnsiColor(kRayA[ray]);
    PrintF(" %d", ray);
  } else {
    PrintSz("  ");
  }
  PrintSz("  ");
  PrintSignRays(sign, obj);
  PrintF(" %s", szSign.substr(1, 5).c_str());
  PrintSz(fBoth ? "2" : " ");
  AnsiColor(KSignA(house));
  PrintF("%4d%s %s", house, szSuffix[house], szHouse.substr(1, 5).c_str());
  PrintSz(fBoth ? "2" : " ");
  AnsiColor(kObjA[obj]);
  PrintF("%6.1f (%2d) /%5.1f%%\n", total[obj], rank[obj], RPercent(total[obj], T));
}

void PrintRayTable(RayTotals& rt) {
  double P = 0.0, P2 = 0.0;
  int cCount = 0, cSlice = 0;
  for (int r = 1; r <= cRay; r++) {
    // An object counts here once for each Ray of its sign, so P can exceed the power total of the
    // objects. Percentages are taken of P.
    P += rt.whole[r];
    P2 += rt.slicePower[r];
    cCount += rt.count[r];
    cSlice += rt.slice[r];
  }
  if (P == 0.0) P = 1.0;
  if (P2 == 0.0) P2 = 1.0;
  const char chSep = us.nCharMode ? '\xB3' : '|';
  PrintF("\nRay Count  Power Rank  Perc. %c Slice  Power Rank  Perc.\n", chSep);
  for (int r = 1; r <= cRay; r++) {
    AnsiColor(kRayA[r]);
    PrintF("%d:%7d%7.1f (%d) /%5.1f%% %c%6.2f%7.1f (%d) /%5.1f%%\n", r, rt.count[r], rt.whole[r], rt.rankWhole[r],
           RPercent(rt.whole[r], P), chSep, static_cast<double>(rt.slice[r]) / nRayShare, rt.slicePower[r],
           rt.rankSlice[r], RPercent(rt.slicePower[r], P2));
  }
  AnsiColor(kNormal);
  PrintF("Tot:%5d%7.1f      100.0%% %c%6.2f%7.1f      100.0%%\n", cCount, P, chSep,
         static_cast<double>(cSlice) / nRayShare, P2);
}

}  // namespace

void ChartEsoteric() {
  EnsureRay();
  std::array<double, cObj> positional{}, aspect{}, total{};
  std::array<int, cObj> rank{};
  ComputeInfluence(positional.data(), aspect.data());
  const int last = std::min(is.nObjectMax, cObj - 1);
  double T = 0.0;
  RayTotals rt;
  for (int obj = 0; obj <= last; obj++) {
    if (ignore[obj]) continue;
    total[obj] = positional[obj] + aspect[obj];
    T += total[obj];
    int sign = SignOfLon(cp0.rgObjLon[obj]);
    for (int r = 1; r <= cRay; r++) {
      int w = rgSignRay2[sign][r];
      if (w == 0) continue;
      rt.count[r]++;
      rt.slice[r] += w;
      rt.whole[r] += total[obj];
      // The product is already a double, so the division keeps its fraction: 30 * 140 / 420 adds
      // 10.
      rt.slicePower[r] += total[obj] * w / nRayShare;
    }
  }
  SortRank(total.data(), rank.data(), last, 1);
  SortRank(rt.whole.data(), rt.rankWhole.data(), cRay, 0);
  SortRank(rt.slicePower.data(), rt.rankSlice.data(), cRay, 0);

  // The rows are printed with every ignore7 entry at zero, and the saved copy is put back
  // afterwards. A return added in between would leave the settings cleared.
  const auto ignore7Saved = ignore7;
  ignore7.fill(0);
  PrintSz("Body    Location Rulers House Rulers Power Rank Percent\n");
  for (int k = 0; k < cObj; k++) {
    int obj = rgobjList[k];
    if (!FValidObj(obj) || obj > last || ignore[obj]) continue;
    PrintObjectRow(obj, total, rank, T);
  }
  AnsiColor(kNormal);
  PrintF("Total            RSHXY        RSHXY%7.1f       100.0%%\n", T);
  ignore7 = ignore7Saved;
  PrintRayTable(rt);
}
