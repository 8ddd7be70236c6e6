/*
 * Prints the chart header and the table of positions. ChartListing counts the elements first,
 * writes the header, and then either hands over to the interpretation texts or prints rows from
 * cp0. In the short form each row joins an object on the left to a cusp or a line of totals on the
 * right, while the long form uses that room for finer speeds. Colours are set before each part and
 * reset to normal at the end of a row.
 */
#include "textcharts/listing.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "calc/clock.h"
#include "calc/elements.h"
#include "calc/subdivisions.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

constexpr int cRowRightColumn = 20;  // Rows that the cusp and element column needs in the short form.
// Both widths count the characters after the sign, decimal point included.
constexpr int cchSpeedShort = 5;
constexpr int cchSpeedLong = 9;
constexpr const char* szNoObjectColumns = "                                                   ";  // 51 blanks.

bool FPresent(const std::string& sz) {
  return !sz.empty();
}

// The speed: its sign, then its absolute value written with seven decimals and cut to a few characters.
std::string SzSpeed(double rSpeed, int cch) {
  // The digits are cut and not rounded: 0.9856473 shows as "+0.985" in the short form and
  // "+0.9856473" in the long one. Taking the absolute value first keeps the sign in a column of
  // its own.
  char sz[64];
  std::snprintf(sz, sizeof sz, "%.7f", std::fabs(rSpeed));
  return std::string(1, rSpeed < 0.0 ? '-' : '+') + std::string(sz).substr(0, cch);
}

void PrintHouseColumn(int house) {
  AnsiColor(KSignA(house));
  PrintF(" [%2d%s house] ", house, szSuffix[house]);
  AnsiColor(kNormal);
}

// The name in the object's colour, the position, the retrograde mark and the latitude: how every row begins.
void PrintPositionColumns(int obj) {
  AnsiColor(kObjA[obj]);
  PrintF("%-4.4s: ", szObjDisp[obj].c_str());
  PrintZodiac(cp0.rgObjLon[obj]);
  PrintF(" %c ", cp0.rgObjDir[obj] < 0.0 ? 'R' : ' ');
  PrintSz(SzAltitude(cp0.rgObjLat[obj]));
}

// The letter in parentheses rates the object in its sign, and the one in brackets rates it in its
// house, treated as the sign of the same number. Cusps get four blanks in both places, the width
// of the letter columns, so the rows stay aligned.
void PrintObjectColumns(int obj, bool fLong) {
  PrintPositionColumns(obj);
  int house = cp0.rgObjHouse[obj];
  if (FCusp(obj))
    PrintSz("    ");
  else
    PrintF(" (%c)", Dignify(obj, SignOfLon(cp0.rgObjLon[obj]))[0]);
  PrintHouseColumn(house);
  if (FCusp(obj))
    PrintSz("    ");
  else
    PrintF("[%c] ", Dignify(obj, house)[0]);
  PrintSz(SzSpeed(cp0.rgObjDir[obj], fLong ? cchSpeedLong : cchSpeedShort));
  if (!fLong) return;
  if (us.fShowDecanColumn) {
    PrintSz(" Decan: ");
    // The flag in the run state is switched off just for this PrintZodiac call. It has to be set
    // back from the user setting right after, or the positions in the next rows would change
    // format.
    is.fShowSeconds = 0;
    PrintZodiac(Decan(cp0.rgObjLon[obj]));
    is.fShowSeconds = us.fShowSeconds;
  } else {
    PrintF(" %c%9.7f", cp0.rgObjDirY[obj] < 0.0 ? '-' : '+', std::fabs(cp0.rgObjDirY[obj]));
  }
}

// Takes three single letters of the name, so an element name needs at least three characters. The
// row is 20 characters wide, like the heading above it and the totals below, which lines up the
// counts that follow.
void PrintElementRow(const ElementTable& et, int elem) {
  AnsiColor(kElemA[elem]);
  const char* szName = szElem[elem];
  PrintF("  %c%c%c%3d %3d %3d %3d", szName[0], szName[1], szName[2], et.rgElemMode[elem][0], et.rgElemMode[elem][1],
         et.rgElemMode[elem][2], et.rgElem[elem]);
}

// One count of the hemisphere column: its letter and the number, in its colour.
void PrintCount(int kColor, char chLabel, int n) {
  AnsiColor(kColor);
  PrintF("   %c:%2d", chLabel, n);
}

// The right-hand column of row r in the short form: the house cusps, then the element and mode table.
void PrintRightColumn(const ElementTable& et, int r) {
  // Rows count from 0 and cusps from 1, so rows 0 to 11 show cusps 1 to 12. Row 12 has no case
  // below and stays blank as a gap before the table.
  if (r < cSign) {
    AnsiColor(KSignA(r + 1));
    PrintF("  -  House cusp %2d: ", r + 1);
    PrintZodiac(cp0.rgCusp[r + 1]);
    return;
  }
  switch (r) {
    case 13:
      AnsiColor(kNormal);
      PrintSz("     Car Fix Mut TOT");
      PrintCount(kNormal, '+', et.nPositive);
      break;
    case 14:
      PrintElementRow(et, elemFire);
      PrintCount(kNormal, '-', et.nNegative);
      break;
    case 15:
      PrintElementRow(et, elemEarth);
      PrintCount(kElemA[elemEarth], 'M', et.nUpper);
      break;
    case 16:
      PrintElementRow(et, elemAir);
      PrintCount(kElemA[elemWater], 'N', et.nLower);
      break;
    case 17:
      PrintElementRow(et, elemWater);
      PrintCount(kElemA[elemFire], 'A', et.nEastern);
      break;
    case 18:
      AnsiColor(kNormal);
      PrintF("  TOT %2d %3d %3d %3d", et.rgMode[0], et.rgMode[1], et.rgMode[2], et.nTotal);
      PrintCount(kElemA[elemAir], 'D', et.nWestern);
      break;
    case 19:
      AnsiColor(kNormal);
      // The 23 blanks stand for the 20 columns of the table plus the three that PrintCount puts
      // before its label, so '<' falls under the other labels.
      PrintF("%23s<:%2d", "", et.nFirstHalf);
      break;
    default: break;
  }
}

void PrintHeading(bool fLong) {
  AnsiColor(kMainA[3]);
  const char* szLat = us.fShowDeclination ? "Decl" : "Lati";
  if (!fLong) {
    PrintF("Body  Locat. Ret. %s. Rul.      House  Rul. Veloc.    %s%s Houses\n", szLat, us.fHouses3D ? "3D " : "",
           szSystem[is.nHouseSystemUsed]);
    return;
  }
  PrintF("Body  Location   Ret. %s Rul.      House  Rul. Velocity", us.fShowDeclination ? "Declin. " : "Latitude");
  // The last column holds either the decan or the latitude speed, and this test has to match the
  // one in PrintObjectColumns.
  if (!us.fShowDecanColumn) PrintSz("  Lat-Velocity");
  PrintSz("\n");
}

void PrintObjectRows(const ElementTable& et, bool fLong) {
  int r = 0;
  // The short form goes on after the last object until the right column is complete. With 12
  // objects shown, eight more rows follow with blanks on the left.
  for (int i = 0; i < cObjNoStar || (!fLong && r < cRowRightColumn); i++) {
    bool fObject = i < cObjNoStar;
    int obj = fObject ? rgobjList[i] : -1;
    // A restricted object is skipped without advancing r, otherwise a cusp or a line of totals
    // would be lost with it.
    if (fObject && ignore[obj]) continue;
    if (fObject)
      PrintObjectColumns(obj, fLong);
    else
      PrintSz(szNoObjectColumns);
    if (!fLong) PrintRightColumn(et, r);
    AnsiColor(kNormal);
    PrintSz("\n");
    r++;
  }
}

void PrintStarRows(bool fLong) {
  for (int j = 0; j < cStar; j++) {
    // The display order keeps the stars from objFirstStar on, so j is a place in that order and
    // not the number of the star.
    int obj = rgobjList[objFirstStar + j];
    if (ignore[obj]) continue;
    PrintPositionColumns(obj);
    int house = cp0.rgObjHouse[obj];
    AnsiColor(KSignA(house));
    // Stars have no rulership letters. The five blanks on each side replace those columns and keep
    // the house and speed under those of the objects.
    PrintF("     [%2d%s house]", house, szSuffix[house]);
    AnsiColor(kNormal);
    std::string szSpeed = SzSpeed(cp0.rgObjDir[obj], fLong ? cchSpeedLong : cchSpeedShort);
    PrintF("     %s", szSpeed.c_str());
    AnsiColor(kObjA[obj]);
    // Numbered by display position, but each star shows its own magnitude whatever the sort order.
    PrintF(" Star #%2d: %5.2f\n", j + 1, rStarBright[obj - objFirstStar + 1]);
  }
  AnsiColor(kNormal);
}

}  // namespace

void PrintHeader(int mode) {
  if (mode < 0) {
    PrintSz("\n\n");
    return;
  }
  bool fName = FPresent(ciMain.szName);
  bool fPlace = FPresent(ciMain.szPlace);
  AnsiColor(kMainA[1]);
  PrintF("%s %s", szAppName, szVersionCore);
  PrintSz(!fName && is.fShowSeconds ? ": " : " chart ");
  // This test comes first because such a chart has a marker in place of the month, which must not
  // reach DayOfWeek or SzDate.
  if (ciMain.nMonth == monthPositionsGiven) {
    PrintSz("(No time or space)\n");
  } else if (us.nRelationMode == relComposite) {
    PrintSz("(Composite)\n");
  } else {
    if (fName || !is.fShowSeconds) PrintSz("for ");
    PrintSz(ciMain.szName);
    if (fName) PrintSz("\n");
    int dow = DayOfWeek(ciMain.nMonth, ciMain.nDay, ciMain.nYear);
    PrintF("%.3s %s %s (%cT Zone %s)", szDay[dow], SzDate(ciMain.nMonth, ciMain.nDay, ciMain.nYear, 3).c_str(),
           SzTim(ciMain.rTime).c_str(), ChDaylight(ciMain.rDaylight), SzZone(ciMain.rZone).c_str());
    // Without a name, the place moves to a second line of its own. With a name, the line break has
    // already come after it, so a blank is enough.
    PrintF("%c%s%s%s\n", !fName && fPlace ? '\n' : ' ', ciMain.szPlace.c_str(), fPlace ? " " : "",
           SzLocation(ciMain.rLongitude, ciMain.rLatitude).c_str());
  }
  AnsiColor(kNormal);
  if (mode > 0) PrintSz("\n");
}

void ChartListing() {
  ElementTable et;
  CreateElemTable(&et);
  bool fName = FPresent(ciMain.szName);
  bool fPlace = FPresent(ciMain.szPlace);
  PrintHeader(0);
  // The interpretation replaces the table altogether, so neither the heading nor the star rows
  // follow it.
  if (us.fShowInterpretation) {
    if (us.nRelationMode == relSynastry)
      InterpretSynastry();
    else
      InterpretLocation();
    return;
  }
  bool fLong = us.fShowSeconds != 0;
  PrintHeading(fLong);
  // A dated header takes two lines with a name or a place but one without either. The extra line
  // makes up for that, so the rows start at the same height.
  if (!fName && !fPlace) PrintSz("\n");
  PrintObjectRows(et, fLong);
  if (us.nStarMode != 0) PrintStarRows(fLong);
}
