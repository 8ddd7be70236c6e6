/*
 * Turns the switches that choose a chart or help table into flags and limits in us, and into the
 * graphic size in gs. NProcessSwitchesChartType picks a handler by the switch letter; the handler
 * reads up to two letters after it and changes flags through ApplyFlagRule. A handler returns the
 * number of argument words it used, so that an optional number it did not take is not counted, or
 * nSwitchFailed. Where a number is read, the flag that shows the chart changes only after the
 * number has passed.
 */
#include "core/switches/chart_type.h"

#include <array>
#include <climits>

#include "core/model/settings.h"
#include "core/switches/args.h"
#include "core/switches/search.h"
#include "core/text/messages.h"
#include "core/text/parse.h"
#include "graphics/records.h"

namespace {

// Ranges of the numeric arguments.
inline constexpr int nWheelRowsMax = 11;
inline constexpr int nAstroStepMax = 89;
inline constexpr int nAstroCrossDistMax = 40000;
inline constexpr int nArabicCountMax = 177;
inline constexpr int nTextColumnsMin = 20;
inline constexpr int nTextColumnsMax = 200;
// A size of 0 also passes, through FGraphicsSizeBad.
inline constexpr int nGraphicsSizeMin = 180;
inline constexpr int nGraphicsSizeMax = 4096;

int NSwitchV(const SwitchWord& sw) {
  if (sw.Sub1() == '3')
    ApplyFlagRule(us.fShowDecanColumn, sw);
  else if (sw.Sub1() == '0')
    ApplyFlagRule(us.fRelativeSpeed, sw);
  ApplyFlagRule(us.fShowPosList, sw);
  return 0;
}

// "-w 8" stores 8 rows and returns 1. "-w 0" leaves nWheelRows alone and returns 0, as the word is
// not taken. "-w 12" exceeds 11 and fails before fShowHouseWheel is touched.
int NSwitchW(const SwitchWord& sw) {
  if (sw.Sub1() == '0') ApplyFlagRule(us.fWheelHouseOrderAlt, sw);
  const int cUsed = NOptionalCount(sw, "w", 0, 1, nWheelRowsMax, &us.nWheelRows);
  if (cUsed == nSwitchFailed) return nSwitchFailed;
  ApplyFlagRule(us.fShowHouseWheel, sw);
  return cUsed;
}

bool FGraphicsSizeBad(int n) {
  return n != 0 && (n < nGraphicsSizeMin || n > nGraphicsSizeMax);
}

// -ge, -geometry: the size of the graphic chart; both sizes change only when both pass.
int NSwitchGeometry(const SwitchWord& sw) {
  if (FErrorArgc("geometry", sw.argc, 1)) return nSwitchFailed;
  SwitchArgs arg(sw, "geometry");
  int nX = arg.N(1);
  // The second size is optional: taken when it reads nonzero.
  int nY = FOptionalNumber(sw, 2) ? arg.N(2) : 0;
  if (arg.FBad()) return nSwitchFailed;
  int cUsed = 2;
  // Zero here means that no second size was taken, so the chart is square: "-ge 600" gives 600 by
  // 600 and uses one word, "-ge 600 400" uses two.
  if (nY == 0) {
    nY = nX;
    cUsed = 1;
  }
  // The first size is tested first, so a bad single size, already copied to nY, is reported once
  // and as parameter 1.
  if (FErrorValN("geometry", FGraphicsSizeBad(nX), nX, 1)) return nSwitchFailed;
  if (FErrorValN("geometry", FGraphicsSizeBad(nY), nY, 2)) return nSwitchFailed;
  gs.nPixelsX = nX;
  gs.nPixelsY = nY;
  return cUsed;
}

int NSwitchG(const SwitchWord& sw) {
  char ch1 = sw.Sub1(), ch2 = sw.Sub2();
  // These letters count in either place, so "-gp0" changes both fParallels and fGridConfigs. With
  // both present '0' wins: "-g0m" leaves fGridMidpoints alone.
  if (ch1 == '0' || ch2 == '0') {
    ApplyFlagRule(us.fGridConfigs, sw);
  } else if (ch1 == 'm' || ch2 == 'm') {
    ApplyFlagRule(us.fGridMidpoints, sw);
  }
  if (ch1 == 'p') {
    ApplyFlagRule(us.fParallels, sw);
  } else if (ch1 == 'e') {
    // Returns the word count of the size switch and leaves fShowAspGrid as it was.
    return NSwitchGeometry(sw);
  } else if (ch1 == 'a') {
    ApplyFlagRule(us.fAppSepOrbs, sw);
  }
  ApplyFlagRule(us.fShowAspGrid, sw);
  return 0;
}

// The sort letters of the aspect list, in the order of their keys 0..8.
constexpr const char* szAspSortLetters = "jonOPACDm";

// The sort letter may stand first or follow '0', 'p' or 'a', which is why ch moves on to Sub2
// after each of these. "-an" sets key 2, and "-a0j" changes fAspSummary and sets key 0. A letter
// not in szAspSortLetters leaves the key unchanged.
int NSwitchA(const SwitchWord& sw) {
  ApplyFlagRule(us.fShowAspList, sw);
  char ch = sw.Sub1();
  if (ch == '0') {
    ApplyFlagRule(us.fAspSummary, sw);
    ch = sw.Sub2();
  }
  if (ch == 'p') {
    ApplyFlagRule(us.fParallels, sw);
    ch = sw.Sub2();
  } else if (ch == 'a') {
    ApplyFlagRule(us.fAppSepOrbs, sw);
    ch = sw.Sub2();
  }
  for (int i = 0; ch && szAspSortLetters[i]; i++)
    if (szAspSortLetters[i] == ch) us.nAspSortKey = i;
  return 0;
}

int NSwitchM(const SwitchWord& sw) {
  if (sw.Sub1() == '0' || sw.Sub2() == '0') ApplyFlagRule(us.fMidSummary, sw);
  if (sw.Sub1() == 'a') ApplyFlagRule(us.fMidAspects, sw);
  ApplyFlagRule(us.fShowMidList, sw);
  return 0;
}

int NSwitchZ(const SwitchWord& sw) {
  // The whole switch is handed on and its result returned, so fShowLocalHorizon does not change
  // for this form.
  if (sw.Sub1() == 'd') return NProcessSwitchesSearch(sw);
  if (sw.Sub1() == '0') ApplyFlagRule(us.fHorizonPolar, sw);
  ApplyFlagRule(us.fShowLocalHorizon, sw);
  return 0;
}

int NSwitchL(const SwitchWord& sw) {
  if (sw.Sub1() == '0') ApplyFlagRule(us.fAstroCrossings, sw);
  // The step is numbered as parameter 1 in messages because a distance may follow it; the single
  // counts of the other handlers pass 0.
  int cUsed = NOptionalCount(sw, "L", 1, 1, nAstroStepMax, &us.nAstroStep);
  if (cUsed == nSwitchFailed) return nSwitchFailed;
  // The distance is looked for only after a step.
  if (cUsed != 0 && FOptionalNumber(sw, 2, optNonzeroOrDigit)) {
    // The digit rule lets a distance of 0 through: "-L 5 0" stores step 5 and distance 0 and
    // returns 2.
    SwitchArgs arg(sw, "L0");
    int nDist = arg.N(2);
    if (arg.FBad() || FErrorValN("L0", nDist < 0 || nDist > nAstroCrossDistMax, nDist, 2)) return nSwitchFailed;
    us.nAstroCrossDist = nDist;
    cUsed = 2;
  }
  ApplyFlagRule(us.fShowAstroLines, sw);
  return cUsed;
}

int NSwitchK(const SwitchWord& sw) {
  if (sw.Sub1() == 'y') ApplyFlagRule(us.fCalendarYear, sw);
  ApplyFlagRule(us.fShowCalendar, sw);
  return 0;
}

// -e: every chart at once, each flag by the rule on its own value.
int NSwitchE(const SwitchWord& sw) {
  // Pointers are listed because ApplyFlagRule changes its argument in place. nArabicMode is
  // treated as a flag here, although NSwitchP may also store a letter in it.
  for (int* pf : {&us.fShowPosList, &us.fShowHouseWheel, &us.fShowAspGrid, &us.fShowAspList, &us.fShowMidList,
                  &us.fShowLocalHorizon, &us.fShowSpaceXYZ, &us.fShowGauqSectors, &us.fShowInfluenceTable,
                  &us.fShowRaySummary, &us.fShowAstroLines, &us.fShowCalendar, &us.fShowRiseSet, &us.fShowDayEvents,
                  &us.fShowDayByPower, &us.fShowDayGraph, &us.fShowEphemTable, &us.nArabicMode, &us.fShowMoonsChart})
    ApplyFlagRule(*pf, sw);
  return 0;
}

int NSwitchP(const SwitchWord& sw) {
  const int cUsed = NOptionalCount(sw, "P", 0, 1, nArabicCountMax, &us.nArabicCount);
  if (cUsed == nSwitchFailed) return nSwitchFailed;
  char ch = sw.Sub1();
  // The letter itself is stored as the mode, and ch moves on so that a '0' after it still counts:
  // "-Pf0" stores 'f' and changes fArabicReversed. In "-P0" the '0' is the first letter, and the
  // mode follows the flag rule.
  if (ch == 'f' || ch == 'n' || ch == 'z') {
    us.nArabicMode = ch;
    ch = sw.Sub2();
  } else {
    ApplyFlagRule(us.nArabicMode, sw);
  }
  if (ch == '0') ApplyFlagRule(us.fArabicReversed, sw);
  return cUsed;
}

int NSwitchN(const SwitchWord& sw) {
  // A list of no rows or fewer is no list.
  const int cUsed = NOptionalCount(sw, "N", 0, 1, INT_MAX, &us.nAtlasRows);
  if (cUsed == nSwitchFailed) return nSwitchFailed;
  if (sw.Sub1() == 'l')
    ApplyFlagRule(us.fShowAtlasNearby, sw);
  else if (sw.Sub1() == 'z')
    ApplyFlagRule(us.fShowZoneHistory, sw);
  else
    ApplyFlagRule(us.fShowAtlasLookup, sw);
  return cUsed;
}

// "-I 80" stores 80 columns and returns 1; "-I 10" is below 20 and fails with fShowInterpretation
// unchanged.
int NSwitchI(const SwitchWord& sw) {
  const int cUsed = NOptionalCount(sw, "I", 0, nTextColumnsMin, nTextColumnsMax, &us.nTextColumns);
  if (cUsed == nSwitchFailed) return nSwitchFailed;
  ApplyFlagRule(us.fShowInterpretation, sw);
  return cUsed;
}

// The help tables by the letter after -H.
struct HelpRow {
  char chLetter;
  // A pointer to member, applied to us when the row is used.
  int UserOptions::*pFlag;
};
// The '\0' row must stay last, because NSwitchH accepts it for any letter and would not reach a
// row after it. Keep the array size equal to the number of rows: a spare element would hold a null
// member pointer, which "-He" would follow.
constexpr std::array<HelpRow, 11> rgHelpRow = {{
    {'7', &UserOptions::fHelpRays},
    {'A', &UserOptions::fHelpAspects},
    {'C', &UserOptions::fHelpSigns},
    {'F', &UserOptions::fHelpConstellations},
    {'I', &UserOptions::fHelpMeanings},
    {'O', &UserOptions::fHelpObjects},
    {'S', &UserOptions::fHelpSolarSystem},
    {'X', &UserOptions::fHelpKeys},
    {'Y', &UserOptions::fHelpRare},
    {'c', &UserOptions::fHelpCredits},
    {'\0', &UserOptions::fHelpSwitches},
}};
// Tested before the table is searched, so a row with this letter could not be chosen by itself.
inline constexpr char chHelpAll = 'e';

int NSwitchH(const SwitchWord& sw) {
  char ch = sw.Sub1();
  if (ch == chHelpAll) {
    for (const HelpRow& row : rgHelpRow) ApplyFlagRule(us.*row.pFlag, sw);
    return 0;
  }
  for (const HelpRow& row : rgHelpRow) {
    // A letter without a row, or no letter, ends at the '\0' row and so selects fHelpSwitches.
    if (row.chLetter == ch || row.chLetter == '\0') {
      ApplyFlagRule(us.*row.pFlag, sw);
      return 0;
    }
  }
  return 0;
}

}  // namespace

int NProcessSwitchesChartType(const SwitchWord& sw) {
  // iAfterLetter is the index just past the switch letter, so the letter is one before it.
  switch (sw.argv[0][sw.iAfterLetter - 1]) {
    case 'v': return NSwitchV(sw);
    case 'w': return NSwitchW(sw);
    case 'g': return NSwitchG(sw);
    case 'a': return NSwitchA(sw);
    case 'm': return NSwitchM(sw);
    case 'Z': return NSwitchZ(sw);
    case 'S': ApplyFlagRule(us.fShowSpaceXYZ, sw); return 0;
    case 'l':
      if (sw.Sub1() == '0') ApplyFlagRule(us.fSectorPlacidus, sw);
      ApplyFlagRule(us.fShowGauqSectors, sw);
      return 0;
    case 'j':
      if (sw.Sub1() == '0') ApplyFlagRule(us.fInfluenceSigns, sw);
      ApplyFlagRule(us.fShowInfluenceTable, sw);
      return 0;
    case '7': ApplyFlagRule(us.fShowRaySummary, sw); return 0;
    case 'L': return NSwitchL(sw);
    case 'K': return NSwitchK(sw);
    case '8': ApplyFlagRule(us.fShowMoonsChart, sw); return 0;
    case 'e': return NSwitchE(sw);
    case 'P': return NSwitchP(sw);
    case 'N': return NSwitchN(sw);
    case 'I': return NSwitchI(sw);
    case 'H': return NSwitchH(sw);
    case '?': ApplyFlagRule(us.fHelpSwitches, sw); return 0;
    default: break;
  }
  ErrorSwitch(sw.argv[0]);
  return nSwitchFailed;
}
