// The Gauquelin sector chart: the sector of each object, its plus zones, and the count of objects per sector.
#include "calc/sectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "calc/cast.h"
#include "calc/cast_results.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"
#include "textcharts/searches/common.h"

namespace {

constexpr double rDegreesPerSector = 10.0;
constexpr double rFractionMax = 0.999;  // A fraction printed to three places never rounds up to the next sector.
// Characters kept of the unsigned speed text, point included: 5 turns 1.18239 into 1.182 and
// 13.17640 into 13.17, while 7 keeps all of 1.18239.
constexpr int cchSpeed = 5;
constexpr int cchSpeedSeconds = 7;
constexpr int cHalf = cSector / 2;

int KSector(int sector) {
  return pluszone[sector] ? kRainbowA[1] : kMainA[5];
}

// The fraction of a sector position, "%.3f" without its leading zero.
void PrintFraction(double h) {
  // Without the cap, .9996 would be formatted as 1.000, and dropping the first character would
  // leave .000.
  double f = std::min(h - std::floor(h), rFractionMax);
  AnsiColor(kMainA[3]);
  PrintSz(SzPrintf("%.3f", f).substr(1));
}

std::string SzSpeed(double rSpeed) {
  // The digits are cut, not rounded, and the sign is added separately, so it takes no room from
  // them: -0.98567 gives -0.985.
  std::string sz = SzPrintf("%.5f", std::fabs(rSpeed));
  return std::string(1, rSpeed < 0.0 ? '-' : '+') + sz.substr(0, us.fShowSeconds ? cchSpeedSeconds : cchSpeed);
}

// The fractional sector 0 up to 36 of a sector position stored as a longitude.
double RSector(double lon) {
  // Sectors count against the stored longitude: 355 gives 0.5, which is sector 1, and 5 gives
  // 35.5, which is sector 36. The clamp keeps the position below 36, so the truncated value plus
  // one stays a valid index into pluszone and the counts.
  double h = Mod(360.0 - lon) / rDegreesPerSector;
  return std::clamp(h, 0.0, cSector - 1e-9);
}

// Only h comes from the sector cast. House, longitude, direction, latitude and speed are read from
// cpOrdinary, the copy taken before that cast.
void PrintSectorRow(int obj, const ChartPoints& cpOrdinary, double h) {
  const int s = static_cast<int>(h);
  const int sector = s + 1;
  AnsiColor(kObjA[obj]);
  PrintF("%-4.4s: ", szObjDisp[obj].c_str());
  AnsiColor(kMainA[3]);
  PrintSz("Sec");
  AnsiColor(KSector(sector));
  PrintF(" %2d", sector);
  if (is.fShowSeconds) PrintFraction(h);
  AnsiColor(KSector(sector));
  PrintF(" %c", pluszone[sector] ? '+' : '-');
  int house = cpOrdinary.rgObjHouse[obj];
  // An object without a valid house is shown in the first, which keeps the index into szSuffix in
  // range.
  if (house < 1 || house > cSign) house = 1;
  AnsiColor(KSignA(house));
  PrintF(" [%2d%s house] ", house, szSuffix[house]);
  AnsiColor(kNormal);
  PrintZodiac(cpOrdinary.rgObjLon[obj]);
  PrintF(" %c ", cpOrdinary.rgObjDir[obj] < 0.0 ? 'R' : ' ');
  PrintSz(SzAltitude(cpOrdinary.rgObjLat[obj]));
  PrintF(" %s", SzSpeed(cpOrdinary.rgObjDir[obj]).c_str());
  AnsiColor(KSector(sector));
  // The same position regrouped into 18 and then 12 sectors: h = 25.5 is sector 26 of 36, 13 of 18
  // (fraction .750) and 9 of 12 (fraction .500).
  PrintF(" %2d", s / 2 + 1);
  if (is.fShowSeconds) PrintFraction(h / 2.0);
  AnsiColor(KSector(sector));
  PrintF(" %2d", s / 3 + 1);
  if (is.fShowSeconds) PrintFraction(h / 3.0);
  PrintSz("\n");
}

// Prints 18 sectors from first on. The calls with (1, 1) and (36, -1) put sector s above sector 37
// - s.
void PrintZoneRows(const std::array<int, cSector + 1>& rgcount, int first, int step) {
  PrintSz("\nZone:");
  for (int i = 0, sector = first; i < cHalf; i++, sector += step) {
    AnsiColor(KSector(sector));
    PrintF(" %2d%c", sector, pluszone[sector] ? '+' : '-');
  }
  AnsiColor(kNormal);
  PrintSz("\nNum :");
  for (int i = 0, sector = first; i < cHalf; i++, sector += step) {
    if (rgcount[sector])
      PrintF(" %2d ", rgcount[sector]);
    else
      PrintSz("  . ");
  }
}

// Points and cusps have no sector of their own unless the sectors come from the Placidus cusps.
bool FListed(int obj) {
  return us.fSectorPlacidus || obj < objFortune || obj > objLastCusp;
}

}  // namespace

void ChartSector() {
  if (FNoTimeOrSpace()) return;
  int cPlus = 0;
  for (int sector = 1; sector <= cSector; sector++) cPlus += pluszone[sector] ? 1 : 0;
  const CastResults state = SaveCastResults();
  // Must be copied before CastSectors, after which the longitudes in cp0 are read as sector
  // positions.
  const ChartPoints cpOrdinary = cp0;
  const auto ignoreSaved = ignore;
  CastSectors();

  AnsiColor(kMainA[3]);
  PrintSz("Body  Sector ");
  PrintSz(is.fShowSeconds ? "  Plus      House   Sign Loc. Ret. Latitude Velocity Sec.18 Sec.12\n"
                          : "Plus    House   Sign Ret. Latit. Veloc. 18 12\n");
  std::array<int, cSector + 1> rgcount{};
  int n = 0, m = 0;
  for (int k = 0; k <= is.nObjectMax && k < cObj; k++) {
    int obj = rgobjList[k];
    if (!FValidObj(obj) || ignore[obj] || !FListed(obj)) continue;
    double h = RSector(cp0.rgObjLon[obj]);
    int sector = static_cast<int>(h) + 1;
    PrintSectorRow(obj, cpOrdinary, h);
    rgcount[sector]++;
    n++;
    m += pluszone[sector] ? 1 : 0;
  }
  AnsiColor(kNormal);
  PrintF("\nPlus zones: %d/%d = %.2f%% - ", cPlus, cSector, 100.0 * cPlus / cSector);
  PrintF("Planets in plus zones: %d/%d = %.2f%%\n", m, n, n > 0 ? 100.0 * m / n : 0.0);
  PrintZoneRows(rgcount, 1, 1);
  PrintZoneRows(rgcount, cSector, -1);
  PrintSz("\n");

  // The restrictions go back before the recast, and the saved results are restored last so that
  // they replace what CastChart leaves.
  ignore = ignoreSaved;
  CastChart(1);
  RestoreCastResults(state);
}
