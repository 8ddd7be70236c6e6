/*
 * Tallies the unrestricted objects of cp0 in one pass, by sign first and then, for non-cusps with
 * a house of 1 to 12, by house. The second half of each pair of totals is found by subtraction at
 * the end, so a pair always adds up to nTotal or nTotalHoused.
 */
#include "calc/elements.h"

#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/tables.h"

namespace {

constexpr int nFirstLowerHouse = 6;  // Houses above it lie above the horizon.

bool FEasternHouse(int house) {
  return house >= 10 || house <= 3;
}

}  // namespace

void CreateElemTable(ElementTable* t) {
  *t = ElementTable{};
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++) {
    if (ignore[obj]) continue;
    int s = static_cast<int>(cp0.rgObjLon[obj] / 30.0);
    if (s < 0 || s >= cSign) s = 0;  // A longitude of exactly 360 belongs to Aries.
    t->nTotal++;
    t->rgSign[s]++;
    // Sign 7, Scorpio, gives 7 % 4 = 3 and 7 % 3 = 1: water and fixed.
    t->rgElemMode[s % cElem][s % cMode]++;
    t->rgElem[s % cElem]++;
    t->rgMode[s % cMode]++;
    if (s % 2 == 0) t->nPositive++;
    if (s < cSign / 2) t->nFirstHalf++;
    int house = cp0.rgObjHouse[obj];
    if (FCusp(obj) || house < 1 || house > cSign) continue;
    t->nTotalHoused++;
    t->rgHouse[house - 1]++;
    t->rgHouseMode[(house - 1) % cMode]++;
    if (house > nFirstLowerHouse) t->nUpper++;
    if (FEasternHouse(house)) t->nEastern++;
  }
  t->nNegative = t->nTotal - t->nPositive;
  t->nSecondHalf = t->nTotal - t->nFirstHalf;
  t->nWestern = t->nTotalHoused - t->nEastern;
  t->nLower = t->nTotalHoused - t->nUpper;
}
