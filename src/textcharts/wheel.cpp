// The text wheel: twelve boxes of objects around a centre block with the chart's data.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "calc/calendar.h"
#include "calc/clock.h"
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

namespace {

constexpr int cRowsMin = 4;
// Also the size of each box's array, so no row count used for filling or printing may exceed it.
constexpr int cRowsMax = 11;
constexpr double rOnOwnCusp = 1.0 / 120.0;  // A cusp object this close to its cusp is shown by the border mark.
constexpr int cchSlot = 14;                 // Slot width; 4 more with seconds.
// Equals two slots and the border between them, 2 * 14 + 1, or 2 * 18 + 1 = 37 with seconds.
// Change the slot width and this together, or the side rows no longer line up with the top and
// bottom ones.
constexpr int cchCenter = 29;               // Centre width; 8 more with seconds.
// The centre has 2n + 1 lines for n rows a box, so the minimum of 4 rows gives exactly one line to
// each item.
constexpr int nCenterItems = 9;             // Items 0..8 of the centre block.

using Slots = std::array<std::array<int, cRowsMax>, cSign + 1>;  // Boxes 1..12.

int CchExtra(int n) {
  return is.fShowSeconds ? n : 0;
}

// The box characters of code page 437 with box drawing on, else the plain ones.
struct WheelChars {
  char chHorizontal, chVertical, chTopLeft, chTopRight, chBottomLeft, chBottomRight;
  char chCross, chTeeUp, chTeeDown, chTeeLeft, chTeeRight;
};
constexpr WheelChars wcAscii = {'-', '|', '+', '+', '+', '+', '|', '-', '-', '|', '|'};
constexpr WheelChars wc437 = {'\xC4', '\xB3', '\xDA', '\xBF', '\xC0', '\xD9', '\xC5', '\xC1', '\xC2', '\xB4', '\xC3'};

const WheelChars& Chars() {
  return us.nCharMode ? wc437 : wcAscii;
}

void Dashes(int n) {
  PrintTab(Chars().chHorizontal, n);
}

void Side() {
  PrintCh(Chars().chVertical);
}

// A cusp object takes a slot only when it lies at least 30 arc seconds from the house cusp of its
// number. RowsPerBox and FillSlots both use this test, so the row count matches what is placed.
bool FShown(int obj) {
  if (ignore[obj]) return false;
  if (!FCusp(obj)) return true;
  int house = obj - objAscendant + 1;
  return MinDistance(cp0.rgObjLon[obj], cp0.rgCusp[house]) >= rOnOwnCusp;
}

int BoxOf(int obj) {
  // Each box holds one sign here, running the other way round the wheel: sign 1 goes to box 10 and
  // sign 2 to box 9, matching the labels PrintHouse puts on the lines.
  if (us.fVedicWheel) return Mod12(11 - SignOfLon(cp0.rgObjLon[obj]));
  int house = cp0.rgObjHouse[obj];
  return house >= 1 && house <= cSign ? house : 1;
}

// A row setting above zero is only capped at 11 and may be below 4. Otherwise the fullest box
// decides: 6 objects give 6 rows, 2 give 4. Entry 0 of the counts is unused and left out of the
// maximum.
int RowsPerBox() {
  if (us.nWheelRows > 0) return std::min(us.nWheelRows, cRowsMax);
  std::array<int, cSign + 1> rgc{};
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++)
    if (FShown(obj)) rgc[BoxOf(obj)]++;
  int n = *std::max_element(rgc.begin() + 1, rgc.end());
  return std::clamp(n, cRowsMin, cRowsMax);
}

// The longitude by which objects are ordered within a box: a house across 0 Aries puts its later degrees first.
double ROrderKey(int box, double lon) {
  if (us.fVedicWheel) return lon;
  int next = box % cSign + 1;
  // With cusps at 340 and 10, an object at 350 keeps its key and one at 5 gets 365, so 350 comes
  // first.
  bool fWraps = cp0.rgCusp[box] > cp0.rgCusp[next];
  return fWraps && lon < 180.0 ? lon + 360.0 : lon;
}

void PlaceObject(Slots* pslots, std::array<int, cSign + 1>* pcount, int obj, int n) {
  int box = BoxOf(obj);
  // A full box passes the object on to the next, with 12 followed by 1. FillSlots stops at 12 * n
  // objects, so a box with room exists; without that limit the insertion below could run past the
  // rows.
  for (int i = 0; i < cSign && (*pcount)[box] >= n; i++) box = box % cSign + 1;
  auto& slots = (*pslots)[box];
  int c = (*pcount)[box];
  // The key uses the box the object ended up in, which may not be its own. Objects with equal keys
  // stay in the order they were placed.
  double key = ROrderKey(box, cp0.rgObjLon[obj]);
  int at = 0;
  while (at < c && ROrderKey(box, cp0.rgObjLon[slots[at]]) <= key) at++;
  for (int i = c; i > at; i--) slots[i] = slots[i - 1];
  slots[at] = obj;
  (*pcount)[box]++;
}

Slots FillSlots(int n) {
  Slots slots;
  // -1 marks an empty slot, which PrintWheelSlot prints as blanks.
  for (auto& box : slots) box.fill(-1);
  std::array<int, cSign + 1> count{};
  int placed = 0;
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj && placed < cSign * n; obj++) {
    if (!FShown(obj)) continue;
    PlaceObject(&slots, &count, obj, n);
    placed++;
  }
  // Reversal covers all n rows, empty ones included: with n = 4, a b - - becomes - - b a, so the
  // objects sink to the bottom of the box.
  if (us.fVedicWheel)
    for (int box = 1; box <= cSign; box++) std::reverse(slots[box].begin(), slots[box].begin() + n);
  // Boxes 4 to 9 form the right half of the wheel, where the houses run upwards, so their order is
  // turned to follow the circle. In the Vedic format this second reversal undoes the first for
  // these boxes.
  if (!us.fWheelHouseOrderAlt)
    for (int box = 4; box <= 9; box++) std::reverse(slots[box].begin(), slots[box].begin() + n);
  return slots;
}

// Universal time of the chart: local mean time counts as the longitude's hours, automatic daylight as the offset in
// force now, and the sum is brought into one day.
double RUniversalHours(const ChartInfo& ci) {
  // The zone is added, so 22:00 with zone 5 gives 27, brought to 3:00. The remainder keeps the
  // sign of the sum, hence the next line: 1:00 with zone -3 gives -2, shown as 22:00.
  double ut = std::fmod(ci.rTime + RZoneResolved(ci.rZone, ci.rLongitude) - RDaylightResolved(ci.rDaylight), 24.0);
  if (ut < 0.0) ut += 24.0;
  return std::isfinite(ut) ? ut : 0.0;
}

std::string SzCentralView() {
  switch (us.objCentral) {
    case objEarth: return us.fTopocentric ? "Topocentric" : "Geocentric";
    case objSun: return us.fBarycentric ? "Barycentric" : "Heliocentric";
    default: return FValidObj(us.objCentral) ? szObjDisp[us.objCentral] : "";
  }
}

std::string SzCenterItem(int k) {
  const ChartInfo& ci = ciMain;
  const bool fNoTime = ci.nMonth == monthPositionsGiven;
  switch (k) {
    case 0: return SzPrintf("%s %s chart", szAppName, szVersionCore);
    case 1: return ci.szName;
    case 2:
      if (fNoTime) return "(No time or space)";
      return SzPrintf("%.3s %s %s", szDay[DayOfWeek(ci.nMonth, ci.nDay, ci.nYear)],
                      SzDate(ci.nMonth, ci.nDay, ci.nYear, 2).c_str(), SzTim(ci.rTime).c_str());
    case 3: return ci.szPlace;
    case 4:
      if (fNoTime) return "";
      return SzPrintf("%cT Zone %s, %s", ChDaylight(ci.rDaylight), SzZone(ci.rZone).c_str(),
                      SzLocation(ci.rLongitude, ci.rLatitude).c_str());
    case 5: {
      if (fNoTime) return "";
      int fTime24Old = us.fTime24h;
      // SzTim takes no format argument, so the setting is switched while both times are built and
      // must be put back before returning. Sidereal time is the meridian's right ascension at 15
      // degrees an hour: 90 degrees is 6 hours.
      us.fTime24h = 1;
      std::string sz =
          SzPrintf("UT: %s, Sid.T: %s", SzTim(RUniversalHours(ci)).c_str(), SzTim(is.rRAMC / 15.0).c_str());
      us.fTime24h = fTime24Old;
      return sz;
    }
    case 6: return SzPrintf("%s%s Houses", us.fHouses3D ? "3D " : "", szSystem[is.nHouseSystemUsed]);
    case 7: return SzPrintf("%s, %s", us.fSiderealZodiac ? "Sidereal" : "Tropical", SzCentralView().c_str());
    case 8:
      if (fNoTime) return "";
      return SzPrintf(is.fShowSeconds ? "Julian Day: %14.6f" : "Julian Day: %12.4f",
                      is.rCenturies * rDaysCentury + rJD1900);
    default: return "";
  }
}

// A house label "<n>" with the cusp, label first or last; in the Vedic format the sign and its start.
void PrintHouse(int house, bool fLabelFirst) {
  int label = house;
  double pos = cp0.rgCusp[house];
  if (us.fVedicWheel) {
    label = Mod12(cSign - house);
    pos = (label - 1) * 30.0;
  }
  int k = KSignA(house);
  if (fLabelFirst) {
    AnsiColor(k);
    PrintF("<%d>", label);
    PrintZodiac(pos);
  } else {
    PrintZodiac(pos);
    AnsiColor(k);
    PrintF("<%d>", label);
    AnsiColor(kNormal);
  }
}

void PrintWheelSlot(int obj) {
  if (obj < 0) {
    // Must be as wide as a filled slot, or the borders to its right shift.
    PrintTab(' ', cchSlot + CchExtra(4));
    return;
  }
  AnsiColor(kObjA[obj]);
  PrintF(" %.3s ", szObjDisp[obj].c_str());
  PrintZodiac(cp0.rgObjLon[obj]);
  AnsiColor(kObjA[obj]);
  PrintF("%c ", cp0.rgObjDir[obj] < 0.0 ? 'R' : ' ');
  AnsiColor(kNormal);
}

void PrintWheelCenter(int line, int n) {
  const bool fNoName = ciMain.szName.empty(), fNoPlace = ciMain.szPlace.empty();
  int k = line - (n > cRowsMin ? n - cRowsMin : 0) - (fNoName && fNoPlace && n > 3 ? 1 : 0);
  if (k > 0 && fNoName) k++;
  if (k > 2 && fNoPlace) k++;
  std::string sz = k >= 0 && k < nCenterItems ? SzCenterItem(k) : "";
  int w = cchCenter + CchExtra(8) - static_cast<int>(sz.size());
  // An odd remainder goes to the right: 7 spare columns become 3 and 4.
  PrintTab(' ', w / 2);
  PrintSz(sz);
  PrintTab(' ', w - w / 2);
}

void PrintBoxRow(const Slots& slots, std::initializer_list<int> boxes, int r) {
  Side();
  for (int box : boxes) {
    PrintWheelSlot(slots[box][r]);
    Side();
  }
  PrintSz("\n");
}

// r selects the slot row within the two boxes, while line counts on through the whole centre
// block.
void PrintSideRow(const Slots& slots, int boxLeft, int boxRight, int r, int line, int n) {
  Side();
  PrintWheelSlot(slots[boxLeft][r]);
  Side();
  PrintWheelCenter(line, n);
  Side();
  PrintWheelSlot(slots[boxRight][r]);
  Side();
  PrintSz("\n");
}

}  // namespace

void ChartWheel() {
  const WheelChars& wc = Chars();
  const int n = RowsPerBox();
  is.nWheelRows = n;
  const Slots slots = FillSlots(n);
  const int cchSlotNow = cchSlot + CchExtra(4);
  const bool fVedic = us.fVedicWheel != 0;

  PrintCh(wc.chTopLeft);
  Dashes(7);
  PrintHouse(11, true);
  // Every line must come to 61 columns, four slots and five borders. House labels 11 and 10 have
  // two digits but become 1 and 2 in the Vedic format, so a dash is added for each lost digit.
  // Further down, houses 1 and 2 become 11 and 10 and lose a dash instead.
  Dashes(fVedic ? 5 : 4);
  PrintHouse(10, true);
  Dashes(fVedic ? 6 : 5);
  PrintHouse(9, true);
  Dashes(11 + CchExtra(4));
  PrintCh(wc.chTopRight);
  PrintSz("\n");
  for (int r = 0; r < n; r++) PrintBoxRow(slots, {11, 10, 9, 8}, r);

  PrintHouse(12, true);
  Dashes(4);
  PrintCh(wc.chCross);
  Dashes(cchSlotNow);
  PrintCh(wc.chTeeUp);
  Dashes(cchSlotNow);
  PrintCh(wc.chCross);
  Dashes(5);
  PrintHouse(8, false);
  PrintSz("\n");
  for (int r = 0; r < n; r++) PrintSideRow(slots, 12, 7, r, r, n);

  PrintHouse(1, true);
  Dashes(fVedic ? 4 : 5);
  PrintCh(wc.chTeeLeft);
  PrintWheelCenter(n, n);
  PrintCh(wc.chTeeRight);
  Dashes(5);
  PrintHouse(7, false);
  PrintSz("\n");
  for (int r = 0; r < n; r++) PrintSideRow(slots, 1, 6, r, n + 1 + r, n);

  PrintHouse(2, true);
  Dashes(fVedic ? 4 : 5);
  PrintCh(wc.chCross);
  Dashes(cchSlotNow);
  PrintCh(wc.chTeeDown);
  Dashes(cchSlotNow);
  PrintCh(wc.chCross);
  Dashes(5);
  PrintHouse(6, false);
  PrintSz("\n");
  for (int r = 0; r < n; r++) PrintBoxRow(slots, {2, 3, 4, 5}, r);

  PrintCh(wc.chBottomLeft);
  Dashes(11 + CchExtra(4));
  PrintHouse(3, false);
  Dashes(5);
  PrintHouse(4, false);
  Dashes(5);
  PrintHouse(5, false);
  Dashes(8);
  PrintCh(wc.chBottomRight);
  PrintSz("\n");
  AnsiColor(kNormal);
}
