// Rows 63..248: counts, the chart records of every slot, object positions, the orb, influence and colour tables,
// house cusps, and calculations on longitudes, dates and the last cast. An index out of its range gives 0.
#include <array>
#include <cmath>
#include <cstdint>

#include "calc/aspects.h"
#include "calc/clock.h"
#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/expression/functions.h"
#include "core/expression/variables.h"
#include "core/model/consts.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"

namespace {

constexpr double rVersion = 7.3;  // The version text "7.30" read as a number.
constexpr double rSecondsDay = 86400.0;
constexpr double rSignDeg = 30.0;
constexpr int cCuspSlot = 4;  // Cusp1..Cusp4 read charts 1 to 4.

// Chart records beyond the six slots.
enum { slotSave = cChartSlot + 1, slotTran, slotGreg };
// Picks the member that SetChartField reads. fldMon, fldDay and fldYea lead to integers and the
// rest to reals, so a row's result type has to be typInt for the first three and typReal for the
// others.
enum ChartField { fldMon, fldDay, fldYea, fldTim, fldDst, fldZon, fldLon, fldLat };
// Picks the array that SetObjField reads; fldObjHouse alone gives an integer.
enum ObjField { fldObjLon, fldObjLat, fldObjDir, fldObjDirY, fldObjDirL, fldObjHouse };

// Turns a slot number into a chart record: 0..cChartSlot index rgpci, the three numbers above name
// the records kept outside that array, and any other number gives null, which SetChartField
// accepts.
const ChartInfo* PciSlot(int slot) {
  if (slot >= 0 && slot <= cChartSlot) return rgpci[slot];
  if (slot == slotSave) return &ciSave;
  if (slot == slotTran) return &ciTran;
  if (slot == slotGreg) return &ciGreg;
  return nullptr;
}

// Positions are looked up for 0..cChartSlot only. slotSave, slotTran and slotGreg have a record
// but no positions here, so they give null, as does any number out of range.
const ChartPoints* PcpSlot(int slot) {
  return slot >= 0 && slot <= cChartSlot ? rgpcp[slot] : nullptr;
}

// Returning without a Set call leaves entry 0 of par at its starting value; this is how a missing
// record comes out as 0. The helpers and functions below refuse a bad index in the same way.
void SetChartField(ExpCall& c, const ChartInfo* ci, int field) {
  if (ci == nullptr) return;
  switch (field) {
    case fldMon: c.SetN(ci->nMonth); break;
    case fldDay: c.SetN(ci->nDay); break;
    case fldYea: c.SetN(ci->nYear); break;
    case fldTim: c.SetR(ci->rTime); break;
    case fldDst: c.SetR(ci->rDaylight); break;
    case fldZon: c.SetR(ci->rZone); break;
    case fldLon: c.SetR(ci->rLongitude); break;
    case fldLat: c.SetR(ci->rLatitude); break;
  }
}

// Both tests have to pass before an array is touched, since obj comes straight from the expression
// and indexes the arrays directly. Callers can therefore pass the pointer from PcpSlot and the
// object number unchecked.
void SetObjField(ExpCall& c, const ChartPoints* cp, int obj, int field) {
  if (cp == nullptr || !FValidObj(obj)) return;
  switch (field) {
    case fldObjLon: c.SetR(cp->rgObjLon[obj]); break;
    case fldObjLat: c.SetR(cp->rgObjLat[obj]); break;
    case fldObjDir: c.SetR(cp->rgObjDir[obj]); break;
    case fldObjDirY: c.SetR(cp->rgObjDirY[obj]); break;
    case fldObjDirL: c.SetR(cp->rgObjDirL[obj]); break;
    case fldObjHouse: c.SetN(cp->rgObjHouse[obj]); break;
  }
}

// Entry i of a table, when in 0..size-1 and in lo..hi.
template <typename T, size_t N>
void SetEntry(ExpCall& c, const std::array<T, N>& table, int i, int lo = 0, int hi = static_cast<int>(N) - 1) {
  // Two ranges are tested: lo..hi, which the caller may narrow to the numbers that mean something,
  // and 0..N-1, which guards the array even if the caller's hi lies beyond it. With lo = 1, as for
  // HouseInf, entry 0 is refused although it exists.
  if (i < lo || i > hi || i < 0 || i >= static_cast<int>(N)) return;
  // The element type, known at compile time, settles whether the result is real or integer. A row
  // using SetEntry therefore needs typReal for a floating-point table and typInt for an integer
  // one.
  if constexpr (std::is_floating_point_v<T>)
    c.SetR(static_cast<double>(table[i]));
  else
    c.SetN(static_cast<int>(table[i]));
}

// Slot and field are template arguments because ExpFn takes nothing but the call: each combination
// becomes a function of its own that a row can point to. Lon2, for example, is FnChart<2, fldLon>.
template <int slot, int field>
void FnChart(ExpCall& c) {
  SetChartField(c, PciSlot(slot), field);
}

template <int field>
void FnChartN(ExpCall& c) {
  int slot = c.N(1);
  // The range is tested here although PciSlot tests it too, because PciSlot also accepts the
  // numbers above cChartSlot. Without this test MonN with cChartSlot + 1 would read ciSave; with
  // it the result stays 0.
  if (slot >= 0 && slot <= cChartSlot) SetChartField(c, PciSlot(slot), field);
}

template <int slot, int field>
void FnObj(ExpCall& c) {
  SetObjField(c, PcpSlot(slot), c.N(1), field);
}

template <int field>
void FnObjN(ExpCall& c) {
  // Here the slot is parameter 1 and the object parameter 2. No extra range test is needed as in
  // FnChartN, because PcpSlot gives null for every number outside 0..cChartSlot.
  SetObjField(c, PcpSlot(c.N(1)), c.N(2), field);
}

template <int slot, bool f3D>
void FnCusp(ExpCall& c) {
  const ChartPoints* cp = PcpSlot(slot);
  int i = c.N(1);
  // Cusps are numbered from 1, so 0 is refused as well as anything above cSign. f3D chooses
  // between the two cusp arrays of the same chart.
  if (cp == nullptr || i < 1 || i > cSign) return;
  c.SetR(f3D ? cp->rgCusp3D[i] : cp->rgCusp[i]);
}

void FnSigns(ExpCall& c) {
  c.SetN(cSign);
}
void FnObjs(ExpCall& c) {
  c.SetN(is.nObjectMax);
}
void FnAsps(ExpCall& c) {
  c.SetN(us.nAspectCount);
}

// ObjX, ObjY and ObjZ share this code through axis 0, 1 and 2. The coordinates come from the
// global array space and belong to no chart slot.
template <int axis>
void FnSpace(ExpCall& c) {
  int obj = c.N(1);
  if (!FValidObj(obj)) return;
  const PT3R& pt = space[obj];
  c.SetR(axis == 0 ? pt.x : axis == 1 ? pt.y : pt.z);
}

// The table marks what is left out, so the flag is inverted: ignore set gives 0. An invalid object
// gives 0 too and cannot be told from one that is switched off.
void FnObjOn(ExpCall& c) {
  if (FValidObj(c.N(1))) c.SetB(!ignore[c.N(1)]);
}
void FnObjOnT(ExpCall& c) {
  if (FValidObj(c.N(1))) c.SetB(!ignore2[c.N(1)]);
}
// Objects above the stars' entry share it, as the orb computation does.
int IOrbEntry(int obj) {
  // An object above objFirstStar but below cObj reads the entry of objFirstStar. Negative numbers
  // and those from cObj up pass unchanged, so that SetEntry's range test sees them instead of a
  // valid entry.
  return obj > objFirstStar && obj < cObj ? objFirstStar : obj;
}
void FnObjOrb(ExpCall& c) {
  SetEntry(c, rObjOrb, IOrbEntry(c.N(1)));
}
void FnObjAdd(ExpCall& c) {
  SetEntry(c, rObjAdd, IOrbEntry(c.N(1)));
}
// No folding by IOrbEntry here or in the functions down to ObjDay: an object past the end of a
// table gives 0 instead of a shared entry.
void FnObjInf(ExpCall& c) {
  SetEntry(c, rObjInf, c.N(1));
}
void FnObjInfT(ExpCall& c) {
  SetEntry(c, rTransitInf, c.N(1));
}
void FnObjCol(ExpCall& c) {
  SetEntry(c, kObjA, c.N(1));
}
void FnObjDist(ExpCall& c) {
  SetEntry(c, rObjDist, c.N(1));
}
void FnObjYear(ExpCall& c) {
  SetEntry(c, rObjYear, c.N(1));
}
void FnObjDay(ExpCall& c) {
  SetEntry(c, rObjDay, c.N(1));
}
void FnObjDiam(ExpCall& c) {
  if (!FValidObj(c.N(1))) return;
  c.SetR(RObjDiam(c.N(1)));
}
void FnAspAngle(ExpCall& c) {
  // The upper limit is cAspect, not the end of the table, and 0 is accepted. The other aspect
  // tables below use the same limits.
  SetEntry(c, rAspAngle, c.N(1), 0, cAspect);
}
void FnAspOrb(ExpCall& c) {
  SetEntry(c, rAspOrb, c.N(1), 0, cAspect);
}
void FnAspInf(ExpCall& c) {
  SetEntry(c, rAspInf, c.N(1), 0, cAspect);
}
void FnAspCol(ExpCall& c) {
  SetEntry(c, kAspA, c.N(1), 0, cAspect);
}
void FnHouseInf(ExpCall& c) {
  SetEntry(c, rHouseInf, c.N(1), 1);
}
void FnPlusZone(ExpCall& c) {
  int i = c.N(1);
  if (i < 1 || i > cSector) return;
  c.SetN(pluszone[i]);
}

void FnLonSign(ExpCall& c) {
  // 95 / 30 truncates to 3, and signs count from 1, so the answer is 4; exactly 30 already gives
  // 2. The longitude is taken as lying within one turn: 370 would give 13. Adding in 64 bits keeps
  // the largest integer from overflowing.
  c.SetN(Wrap32(static_cast<int64_t>(NTruncate(c.R(1) / rSignDeg)) + 1));
}
void FnLonDeg(ExpCall& c) {
  // The part left after the whole signs that LonSign counts: 95 - 30 × 3 = 5. std::trunc stays in
  // reals, so a huge value does not pass through an integer.
  c.SetR(c.R(1) - rSignDeg * std::trunc(c.R(1) / rSignDeg));
}
void FnLonHouse(ExpCall& c) {
  c.SetN(NHousePlaceIn(c.R(1), 0.0));
}
void FnLonHou3D(ExpCall& c) {
  c.SetR(RHousePlaceIn3D(c.R(1), c.R(2)));
}
void FnLonDist(ExpCall& c) {
  c.SetR(MinDistance(c.R(1), c.R(2)));
}
void FnLonDiff(ExpCall& c) {
  c.SetR(MinDifference(c.R(1), c.R(2)));
}
void FnLonMid(ExpCall& c) {
  c.SetR(Midpoint(c.R(1), c.R(2)));
}
void FnDayWeek(ExpCall& c) {
  c.SetN(DayOfWeek(c.N(1), c.N(2), c.N(3)));
}
void FnJulianT(ExpCall& c) {
  // Days counted from the base rJD1900: 0 centuries gives rJD1900 itself, and each whole century
  // adds rDaysCentury. A fraction of a century carries the time of day.
  c.SetR(is.rCenturies * rDaysCentury + rJD1900);
}
void FnPolDist(ExpCall& c) {
  c.SetR(SphDistance(c.R(1), c.R(2), c.R(3), c.R(4)));
}
void FnOblique(ExpCall& c) {
  c.SetR(is.rObliquityMean);
}
void FnRAMC(ExpCall& c) {
  c.SetR(is.rRAMC);
}
void FnDeltaT(ExpCall& c) {
  // The factor turns days into seconds: 0.0008 becomes 69.12.
  c.SetR(is.rDeltaT * rSecondsDay);
}
void FnSidDiff(ExpCall& c) {
  c.SetR(is.rSiderealDiff);
}
void FnNutation(ExpCall& c) {
  c.SetR(is.rNutation);
}
void FnHouseSys(ExpCall& c) {
  c.SetN(us.nHouseSysIndex);
}

// The aspect (or parallel) of object x of chart a (the first object of the test) to object y of chart b; its orb
// goes into variable z.
void AspectBetween(ExpCall& c, int slotA, int slotB, bool fParallel) {
  // An invalid object ends the function before the test, so the variable named by parameter 3
  // keeps its old value and the result stays 0.
  int x = c.N(1), y = c.N(2);
  if (!FValidObj(x) || !FValidObj(y)) return;
  const ChartPoints& a = *rgpcp[slotA];
  const ChartPoints& b = *rgpcp[slotB];
  double orb = 0.0;
  int asp = 0;
  // Both tests get the same arguments in the same order, y before x, except that the parallel test
  // takes rgObjDirY where the aspect test takes rgObjDir.
  if (fParallel)
    asp = GetParallel(a.rgObjLon.data(), b.rgObjLon.data(), a.rgObjLat.data(), b.rgObjLat.data(), a.rgObjDirY.data(),
                      b.rgObjDirY.data(), y, x, &orb);
  else
    asp = GetAspect(a.rgObjLon.data(), b.rgObjLon.data(), a.rgObjLat.data(), b.rgObjLat.data(), a.rgObjDir.data(),
                    b.rgObjDir.data(), y, x, &orb);
  // The orb is stored whatever the test returned, so the variable is overwritten even when nothing
  // matches; it then holds 0 unless the test itself set orb.
  ExpSetR(c.N(3), orb);
  c.SetN(asp);
}
void FnAspLon(ExpCall& c) {
  AspectBetween(c, 0, 0, false);
}
void FnAspLon2(ExpCall& c) {
  AspectBetween(c, 1, 2, false);
}
void FnAspLat(ExpCall& c) {
  AspectBetween(c, 0, 0, true);
}
void FnAspLat2(ExpCall& c) {
  AspectBetween(c, 1, 2, true);
}

void FnGridNam(ExpCall& c) {
  int x = c.N(1), y = c.N(2);
  // The pointer test covers the time before a grid exists, when the result stays 0. An expression
  // runs DoGrid or DoGrid2 first and then reads the cells, x choosing the first index and y the
  // second.
  if (grid != nullptr && FValidObj(x) && FValidObj(y)) c.SetN(grid->rgGridNam[x][y]);
}
void FnGridVal(ExpCall& c) {
  int x = c.N(1), y = c.N(2);
  if (grid != nullptr && FValidObj(x) && FValidObj(y)) c.SetN(grid->rgGridVal[x][y]);
}
void FnDoGrid(ExpCall& c) {
  // Called for its effect on the grid that GridNam and GridVal read; the result only says whether
  // the routine returned nonzero.
  c.SetB(FCreateGrid(0) != 0);
}
void FnDoGrid2(ExpCall& c) {
  // Parameters above 0 pass true; 0 and negative numbers both pass false.
  c.SetB(FCreateGridRelation(c.N(1) > 0) != 0);
}
void FnContext(ExpCall& c) {
  c.SetN(is.nCastContext);
}
void FnVersion(ExpCall& c) {
  c.SetR(rVersion);
}

// The first row is 63, and the order here counts, not that of the functions above: ObjDiam stands
// before ObjDay. The eight fields of slot 0 begin at row 66 and each further slot takes the next
// eight, so Mon2 is row 66 + 2 × 8 = 82. Result codes have to agree with the Set call the function
// makes, and parameter codes with what it reads through N or R.
constexpr std::array rgfunChart = {
    ExpRow("Signs", FnSigns, typInt),
    ExpRow("Objs", FnObjs, typInt),
    ExpRow("Asps", FnAsps, typInt),
    ExpRow("Mon", FnChart<0, fldMon>, typInt),
    ExpRow("Day", FnChart<0, fldDay>, typInt),
    ExpRow("Yea", FnChart<0, fldYea>, typInt),
    ExpRow("Tim", FnChart<0, fldTim>, typReal),
    ExpRow("Dst", FnChart<0, fldDst>, typReal),
    ExpRow("Zon", FnChart<0, fldZon>, typReal),
    ExpRow("Lon", FnChart<0, fldLon>, typReal),
    ExpRow("Lat", FnChart<0, fldLat>, typReal),
    ExpRow("Mon1", FnChart<1, fldMon>, typInt),
    ExpRow("Day1", FnChart<1, fldDay>, typInt),
    ExpRow("Yea1", FnChart<1, fldYea>, typInt),
    ExpRow("Tim1", FnChart<1, fldTim>, typReal),
    ExpRow("Dst1", FnChart<1, fldDst>, typReal),
    ExpRow("Zon1", FnChart<1, fldZon>, typReal),
    ExpRow("Lon1", FnChart<1, fldLon>, typReal),
    ExpRow("Lat1", FnChart<1, fldLat>, typReal),
    ExpRow("Mon2", FnChart<2, fldMon>, typInt),
    ExpRow("Day2", FnChart<2, fldDay>, typInt),
    ExpRow("Yea2", FnChart<2, fldYea>, typInt),
    ExpRow("Tim2", FnChart<2, fldTim>, typReal),
    ExpRow("Dst2", FnChart<2, fldDst>, typReal),
    ExpRow("Zon2", FnChart<2, fldZon>, typReal),
    ExpRow("Lon2", FnChart<2, fldLon>, typReal),
    ExpRow("Lat2", FnChart<2, fldLat>, typReal),
    ExpRow("Mon3", FnChart<3, fldMon>, typInt),
    ExpRow("Day3", FnChart<3, fldDay>, typInt),
    ExpRow("Yea3", FnChart<3, fldYea>, typInt),
    ExpRow("Tim3", FnChart<3, fldTim>, typReal),
    ExpRow("Dst3", FnChart<3, fldDst>, typReal),
    ExpRow("Zon3", FnChart<3, fldZon>, typReal),
    ExpRow("Lon3", FnChart<3, fldLon>, typReal),
    ExpRow("Lat3", FnChart<3, fldLat>, typReal),
    ExpRow("Mon4", FnChart<4, fldMon>, typInt),
    ExpRow("Day4", FnChart<4, fldDay>, typInt),
    ExpRow("Yea4", FnChart<4, fldYea>, typInt),
    ExpRow("Tim4", FnChart<4, fldTim>, typReal),
    ExpRow("Dst4", FnChart<4, fldDst>, typReal),
    ExpRow("Zon4", FnChart<4, fldZon>, typReal),
    ExpRow("Lon4", FnChart<4, fldLon>, typReal),
    ExpRow("Lat4", FnChart<4, fldLat>, typReal),
    ExpRow("Mon5", FnChart<5, fldMon>, typInt),
    ExpRow("Day5", FnChart<5, fldDay>, typInt),
    ExpRow("Yea5", FnChart<5, fldYea>, typInt),
    ExpRow("Tim5", FnChart<5, fldTim>, typReal),
    ExpRow("Dst5", FnChart<5, fldDst>, typReal),
    ExpRow("Zon5", FnChart<5, fldZon>, typReal),
    ExpRow("Lon5", FnChart<5, fldLon>, typReal),
    ExpRow("Lat5", FnChart<5, fldLat>, typReal),
    ExpRow("Mon6", FnChart<6, fldMon>, typInt),
    ExpRow("Day6", FnChart<6, fldDay>, typInt),
    ExpRow("Yea6", FnChart<6, fldYea>, typInt),
    ExpRow("Tim6", FnChart<6, fldTim>, typReal),
    ExpRow("Dst6", FnChart<6, fldDst>, typReal),
    ExpRow("Zon6", FnChart<6, fldZon>, typReal),
    ExpRow("Lon6", FnChart<6, fldLon>, typReal),
    ExpRow("Lat6", FnChart<6, fldLat>, typReal),
    ExpRow("MonN", FnChartN<fldMon>, typInt, typInt),
    ExpRow("DayN", FnChartN<fldDay>, typInt, typInt),
    ExpRow("YeaN", FnChartN<fldYea>, typInt, typInt),
    ExpRow("TimN", FnChartN<fldTim>, typReal, typInt),
    ExpRow("DstN", FnChartN<fldDst>, typReal, typInt),
    ExpRow("ZonN", FnChartN<fldZon>, typReal, typInt),
    ExpRow("LonN", FnChartN<fldLon>, typReal, typInt),
    ExpRow("LatN", FnChartN<fldLat>, typReal, typInt),
    ExpRow("MonS", FnChart<slotSave, fldMon>, typInt),
    ExpRow("DayS", FnChart<slotSave, fldDay>, typInt),
    ExpRow("YeaS", FnChart<slotSave, fldYea>, typInt),
    ExpRow("TimS", FnChart<slotSave, fldTim>, typReal),
    ExpRow("DstS", FnChart<slotSave, fldDst>, typReal),
    ExpRow("ZonS", FnChart<slotSave, fldZon>, typReal),
    ExpRow("LonS", FnChart<slotSave, fldLon>, typReal),
    ExpRow("LatS", FnChart<slotSave, fldLat>, typReal),
    ExpRow("MonT", FnChart<slotTran, fldMon>, typInt),
    ExpRow("DayT", FnChart<slotTran, fldDay>, typInt),
    ExpRow("YeaT", FnChart<slotTran, fldYea>, typInt),
    ExpRow("TimT", FnChart<slotTran, fldTim>, typReal),
    ExpRow("MonG", FnChart<slotGreg, fldMon>, typInt),
    ExpRow("DayG", FnChart<slotGreg, fldDay>, typInt),
    ExpRow("YeaG", FnChart<slotGreg, fldYea>, typInt),
    ExpRow("ObjLon", FnObj<0, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat", FnObj<0, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir", FnObj<0, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY", FnObj<0, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL", FnObj<0, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse", FnObj<0, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon1", FnObj<1, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat1", FnObj<1, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir1", FnObj<1, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY1", FnObj<1, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL1", FnObj<1, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse1", FnObj<1, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon2", FnObj<2, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat2", FnObj<2, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir2", FnObj<2, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY2", FnObj<2, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL2", FnObj<2, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse2", FnObj<2, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon3", FnObj<3, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat3", FnObj<3, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir3", FnObj<3, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY3", FnObj<3, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL3", FnObj<3, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse3", FnObj<3, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon4", FnObj<4, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat4", FnObj<4, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir4", FnObj<4, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY4", FnObj<4, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL4", FnObj<4, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse4", FnObj<4, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon5", FnObj<5, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat5", FnObj<5, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir5", FnObj<5, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY5", FnObj<5, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL5", FnObj<5, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse5", FnObj<5, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLon6", FnObj<6, fldObjLon>, typReal, typInt),
    ExpRow("ObjLat6", FnObj<6, fldObjLat>, typReal, typInt),
    ExpRow("ObjDir6", FnObj<6, fldObjDir>, typReal, typInt),
    ExpRow("ObjDirY6", FnObj<6, fldObjDirY>, typReal, typInt),
    ExpRow("ObjDirL6", FnObj<6, fldObjDirL>, typReal, typInt),
    ExpRow("ObjHouse6", FnObj<6, fldObjHouse>, typInt, typInt),
    ExpRow("ObjLonN", FnObjN<fldObjLon>, typReal, typInt, typInt),
    ExpRow("ObjLatN", FnObjN<fldObjLat>, typReal, typInt, typInt),
    ExpRow("ObjDirN", FnObjN<fldObjDir>, typReal, typInt, typInt),
    ExpRow("ObjDirYN", FnObjN<fldObjDirY>, typReal, typInt, typInt),
    ExpRow("ObjDirLN", FnObjN<fldObjDirL>, typReal, typInt, typInt),
    ExpRow("ObjHouseN", FnObjN<fldObjHouse>, typInt, typInt, typInt),
    ExpRow("ObjX", FnSpace<0>, typReal, typInt),
    ExpRow("ObjY", FnSpace<1>, typReal, typInt),
    ExpRow("ObjZ", FnSpace<2>, typReal, typInt),
    ExpRow("ObjOn", FnObjOn, typInt, typInt),
    ExpRow("ObjOnT", FnObjOnT, typInt, typInt),
    ExpRow("ObjOrb", FnObjOrb, typReal, typInt),
    ExpRow("ObjAdd", FnObjAdd, typReal, typInt),
    ExpRow("ObjInf", FnObjInf, typReal, typInt),
    ExpRow("ObjInfT", FnObjInfT, typReal, typInt),
    ExpRow("ObjCol", FnObjCol, typInt, typInt),
    ExpRow("ObjDist", FnObjDist, typReal, typInt),
    ExpRow("ObjYear", FnObjYear, typReal, typInt),
    ExpRow("ObjDiam", FnObjDiam, typReal, typInt),
    ExpRow("ObjDay", FnObjDay, typReal, typInt),
    ExpRow("AspAngle", FnAspAngle, typReal, typInt),
    ExpRow("AspOrb", FnAspOrb, typReal, typInt),
    ExpRow("AspInf", FnAspInf, typReal, typInt),
    ExpRow("AspCol", FnAspCol, typInt, typInt),
    ExpRow("Cusp", FnCusp<0, false>, typReal, typInt),
    ExpRow("Cusp3D", FnCusp<0, true>, typReal, typInt),
    ExpRow("Cusp1", FnCusp<1, false>, typReal, typInt),
    ExpRow("Cusp3D1", FnCusp<1, true>, typReal, typInt),
    ExpRow("Cusp2", FnCusp<2, false>, typReal, typInt),
    ExpRow("Cusp3D2", FnCusp<2, true>, typReal, typInt),
    ExpRow("Cusp3", FnCusp<3, false>, typReal, typInt),
    ExpRow("Cusp3D3", FnCusp<3, true>, typReal, typInt),
    ExpRow("Cusp4", FnCusp<cCuspSlot, false>, typReal, typInt),
    ExpRow("Cusp3D4", FnCusp<cCuspSlot, true>, typReal, typInt),
    ExpRow("HouseInf", FnHouseInf, typReal, typInt),
    ExpRow("PlusZone", FnPlusZone, typInt, typInt),
    ExpRow("LonSign", FnLonSign, typInt, typReal),
    ExpRow("LonDeg", FnLonDeg, typReal, typReal),
    ExpRow("LonHouse", FnLonHouse, typInt, typReal),
    ExpRow("LonHou3D", FnLonHou3D, typReal, typReal, typReal),
    ExpRow("LonDist", FnLonDist, typReal, typReal, typReal),
    ExpRow("LonDiff", FnLonDiff, typReal, typReal, typReal),
    ExpRow("LonMid", FnLonMid, typReal, typReal, typReal),
    ExpRow("DayWeek", FnDayWeek, typInt, typInt, typInt, typInt),
    ExpRow("JulianT", FnJulianT, typReal),
    ExpRow("PolDist", FnPolDist, typReal, typReal, typReal, typReal, typReal),
    ExpRow("Oblique", FnOblique, typReal),
    ExpRow("RAMC", FnRAMC, typReal),
    ExpRow("DeltaT", FnDeltaT, typReal),
    ExpRow("SidDiff", FnSidDiff, typReal),
    ExpRow("Nutation", FnNutation, typReal),
    ExpRow("HouseSys", FnHouseSys, typInt),
    ExpRow("AspLon", FnAspLon, typInt, typInt, typInt, typInt),
    ExpRow("AspLon2", FnAspLon2, typInt, typInt, typInt, typInt),
    ExpRow("AspLat", FnAspLat, typInt, typInt, typInt, typInt),
    ExpRow("AspLat2", FnAspLat2, typInt, typInt, typInt, typInt),
    ExpRow("GridNam", FnGridNam, typInt, typInt, typInt),
    ExpRow("GridVal", FnGridVal, typInt, typInt, typInt),
    ExpRow("DoGrid", FnDoGrid, typInt),
    ExpRow("DoGrid2", FnDoGrid2, typInt, typInt),
    ExpRow("Context", FnContext, typInt),
    ExpRow("Version", FnVersion, typReal),
};
// 63 + 186 = 249 is the row where the settings group begins; a row added or lost here would move
// every later one.
static_assert(rgfunChart.size() == 186);

}  // namespace

std::span<const ExpFunction> ExpFunctionsChart() {
  return rgfunChart;
}
