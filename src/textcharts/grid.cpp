// The aspect grid of one chart and the aspect configurations found in it.
#include <cstdlib>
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
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

// One second less than 100 * 3600, the largest orb whose degrees fit in two digits after the sign
// character of a three-character cell.
constexpr int nOrbWide = 359999;        // Orbs of 100 degrees and more, in seconds, show as a bare number.
constexpr double rOppositeArc = 150.0;  // Objects of a cross, cradle or rectangle stand more than this far apart.

// The values index rgAspConfig and szAspectConfig, so all three must keep one order.
// FPrintAspectConfig also takes cfgGrandCross and everything after it as four-object patterns, so
// a new three-object pattern belongs before it.
enum {
  cfgStellium3 = 0,
  cfgGrandTrine,
  cfgTSquare,
  cfgYod,
  cfgGrandCross,
  cfgCradle,
  cfgRectangle,
  cfgStellium4,
  cConfig
};

// The aspect whose colour the printed name of each configuration takes.
constexpr int rgAspConfig[cConfig] = {aspConjunct, aspTrine,   aspOpposite, aspInconjunct,
                                      aspSquare,   aspSextile, aspQuintile, aspSemisquare};
constexpr const char* szAspectConfig[cConfig] = {"Stellium-3",  "Grand Trine", "T-Square",  "Yod",
                                                 "Grand Cross", "Cradle",      "Rectangle", "Stellium-4"};

// Numbers of the expression variables that the configuration hook reads: the pattern, then its
// objects. The fourth object is -1 for a three-object pattern.
enum { varConfig = 22, varObj1, varObj2, varObj3, varObj4 };

// The objects of the grid in display order.
std::vector<int> ObjectsShown() {
  std::vector<int> rgobj;
  for (int k = 0; k <= is.nObjectMax && k < cObj; k++) {
    int obj = rgobjList[k];
    if (FValidObj(obj) && !ignore[obj]) rgobj.push_back(obj);
  }
  return rgobj;
}

// Needs a below b, the half of the grid that holds aspects. The value is an orb in seconds with a
// sign: -19845 prints "- 5", then 30', then 45" when the seconds line is shown.
void PrintAspectCell(int a, int b, int line) {
  int g = grid->rgGridNam[a][b];
  int h = grid->rgGridVal[a][b];
  int s = std::abs(h);
  if (g == 0) {
    PrintSz("   ");
    return;
  }
  AnsiColor(kAspA[g]);
  switch (line) {
    case 2: PrintF("%s", SzAspectAbbrev(g)); break;
    case 3:
      if (s > nOrbWide)
        PrintF("%3d", s / 3600);
      else
        PrintF("%c%2d", us.fAppSepOrbs ? (h < 0 ? 'a' : 's') : (h < 0 ? '-' : '+'), s / 3600);
      break;
    case 4: PrintF("%02d'", (s / 60) % 60); break;
    default: PrintF("%02d\"", s % 60); break;
  }
}

// Needs a above b, the half that holds midpoints: the name entry is a sign and the value is
// seconds of arc within it. An entry that is no sign prints as a blank cell.
void PrintMidpointCell(int a, int b, int line) {
  int g = grid->rgGridNam[a][b];
  int v = grid->rgGridVal[a][b];
  if (g < signAries || g > signPisces) {
    PrintSz("   ");
    return;
  }
  AnsiColor(KSignA(g));
  switch (line) {
    case 2: PrintF("%.3s", szSignName[g]); break;
    case 3: PrintF("%2d%c", v / 3600, ChDegreeBox(' ')); break;
    case 4: PrintF("%02d'", (v / 60) % 60); break;
    default: PrintF("%02d\"", v % 60); break;
  }
}

// The diagonal in reverse video. A colour escape resets the video attributes, so reverse follows the colour.
void PrintDiagonalCell(int obj, int line) {
  const double lon = Mod(cp0.rgObjLon[obj]);
  const int sign = SignOfLon(lon);
  AnsiColor(line == 2 ? kObjA[obj] : KSignA(sign));
  AnsiColor(kReverse);
  int nMinutes = static_cast<int>(lon * 60.0);
  switch (line) {
    case 2: PrintF("%.3s", szObjDisp[obj].c_str()); break;
    case 3: PrintF("%2d%c", (nMinutes / 60) % 30, ChDegreeBox(' ')); break;
    case 4: PrintF("%.3s", szSignName[sign]); break;
    default: PrintF("%2d'", nMinutes % 60); break;
  }
}

// Display positions decide the kind of cell, midpoints right of the diagonal and aspects left of
// it. Object numbers decide which half of the array is read, because the display order need not
// follow them.
void PrintGridCell(int r, int pr, int c, int pc, int line) {
  if (pc == pr)
    PrintDiagonalCell(r, line);
  else if (pc > pr)
    PrintMidpointCell(std::max(r, c), std::min(r, c), line);
  else
    PrintAspectCell(std::min(r, c), std::max(r, c), line);
  AnsiColor(kNormal);
}

// A pair's aspect, read from the grid whichever order it is given in.
int AspectOf(int x, int y) {
  return x < y ? grid->rgGridNam[x][y] : grid->rgGridNam[y][x];
}

bool FAllAspects(int asp, std::initializer_list<std::pair<int, int>> pairs) {
  for (const auto& p : pairs)
    if (AspectOf(p.first, p.second) != asp) return false;
  return true;
}

// Equal aspects alone don't prove the shape. Objects at 0, 90, 0 and 90 degrees have all four
// squares of a grand cross, but the first and third stand together, so this test rejects them.
bool FFarApart(int x, int y) {
  return MinDistance(cp0.rgObjLon[x], cp0.rgObjLon[y]) > rOppositeArc;
}

// A negative objRequired means no object is demanded, and every group passes.
bool FRequired(std::initializer_list<int> objs) {
  if (us.objRequired < 0) return true;
  for (int o : objs)
    if (o == us.objRequired) return true;
  return false;
}

// The fourth object conjunct with all three, which makes the group a Stellium-4.
bool FFourthConjunct(const std::vector<int>& rgobj, int k, int i, int j) {
  for (int m : rgobj) {
    if (m == k || m == i || m == j) continue;
    if (FAllAspects(aspConjunct, {{k, m}, {i, m}, {j, m}})) return true;
  }
  return false;
}

// The patterns of three objects; true when a grand trine or stellium ended the triple.
int SearchTriple(const std::vector<int>& rgobj, int k, int i, int j) {
  int cPrinted = 0;
  // These two patterns are the same in any order of their objects, so only the ascending one of
  // the six orders may report them.
  if (k < i && i < j) {
    if (AspectOf(k, i) == aspTrine) {
      if (FAllAspects(aspTrine, {{k, j}, {i, j}})) return FPrintAspectConfig(cfgGrandTrine, k, i, j, -1);
    } else if (FAllAspects(aspConjunct, {{k, i}, {k, j}, {i, j}})) {
      // A group that is part of a larger stellium is left to SearchQuadruple; the triple ends here
      // either way.
      if (!FFourthConjunct(rgobj, k, i, j)) cPrinted += FPrintAspectConfig(cfgStellium3, k, i, j, -1);
      return cPrinted;
    }
  }
  // Here k is the apex and may have any number, while i and j are interchangeable, so i < j keeps
  // one of the two orders.
  if (i < j) {
    if (AspectOf(i, j) == aspSextile && FAllAspects(aspInconjunct, {{k, i}, {k, j}}))
      cPrinted += FPrintAspectConfig(cfgYod, k, i, j, -1);
    if (AspectOf(i, j) == aspOpposite && FAllAspects(aspSquare, {{k, i}, {k, j}}))
      cPrinted += FPrintAspectConfig(cfgTSquare, k, i, j, -1);
  }
  return cPrinted;
}

// Takes the objects as a chain k, i, j, m and reports the first pattern that fits. The loops offer
// every order of the same four, so the number comparisons let just one order through. For the
// cross, k must be the lowest and i < m fixes the direction, leaving one of eight ways round the
// ring.
int SearchQuadruple(int k, int i, int j, int m) {
  if (k < i && i < m && k < j && FAllAspects(aspSquare, {{k, i}, {i, j}, {j, m}, {k, m}}) && FFarApart(k, j) &&
      FFarApart(i, m))
    return FPrintAspectConfig(cfgGrandCross, k, i, j, m);
  // A cradle reads the same from both ends; dropping m <= k keeps one direction. The patterns
  // below need k lowest anyway.
  if (m <= k) return 0;
  if (FAllAspects(aspSextile, {{k, i}, {i, j}, {j, m}}) && FFarApart(k, m))
    return FPrintAspectConfig(cfgCradle, k, i, j, m);
  if (k < i && k < j && AspectOf(k, i) == aspTrine && AspectOf(i, j) == aspSextile && AspectOf(j, m) == aspTrine &&
      AspectOf(k, m) == aspSextile && FFarApart(k, j) && FFarApart(i, m))
    return FPrintAspectConfig(cfgRectangle, k, i, j, m);
  if (k < i && i < j && j < m && FAllAspects(aspConjunct, {{k, i}, {k, j}, {k, m}, {i, j}, {i, m}, {j, m}}))
    return FPrintAspectConfig(cfgStellium4, k, i, j, m);
  return 0;
}

// Only a pair that can start one of the four-object patterns needs the innermost loop.
bool FQuadrupleCandidate(int k, int i, int j) {
  // Tests the first two links of each chain in SearchQuadruple. A four-object pattern added there
  // must have its opening pair added here, or it will not be searched for.
  int a1 = AspectOf(k, i), a2 = AspectOf(i, j);
  return (a1 == aspSquare && a2 == aspSquare) || (a1 == aspSextile && a2 == aspSextile) ||
         (a1 == aspTrine && a2 == aspSextile) || (a1 == aspConjunct && a2 == aspConjunct);
}

void PrintObjectText(int obj) {
  AnsiColor(kObjA[obj]);
  PrintF("%.3s: ", szObjDisp[obj].c_str());
  PrintZodiac(cp0.rgObjLon[obj]);
}

}  // namespace

void ChartGrid() {
  if (us.fShowInterpretation) {
    InterpretGrid();
    return;
  }
  std::vector<int> rgobj = ObjectsShown();
  if (rgobj.empty()) {
    PrintSz("Empty aspect grid.\n");
    return;
  }
  const int cLine = us.fShowSeconds ? 5 : 4;
  const bool fBox = us.nCharMode != 0;
  bool fFirstLine = true;
  for (size_t pr = 0; pr < rgobj.size(); pr++) {
    for (int line = 1; line <= cLine; line++) {
      // The top row gets no rule above it, so rules stand only between rows.
      if (line == 1 && fFirstLine) {
        fFirstLine = false;
        continue;
      }
      for (size_t pc = 0; pc < rgobj.size(); pc++) {
        if (pc > 0) PrintCh(line == 1 ? (fBox ? '\xC5' : '|') : (fBox ? '\xB3' : '|'));
        if (line == 1)
          PrintTab(fBox ? '\xC4' : '-', 3);
        else
          PrintGridCell(rgobj[pr], static_cast<int>(pr), rgobj[pc], static_cast<int>(pc), line);
      }
      PrintSz("\n");
    }
  }
}

void DisplayAspectConfigs() {
  std::vector<int> rgobj;
  for (int obj = 0; obj <= is.nObjectMax && obj < cObj; obj++)
    if (!ignore[obj]) rgobj.push_back(obj);
  int cPrinted = 0;
  for (int k : rgobj) {
    for (int i : rgobj) {
      if (i == k) continue;
      for (int j : rgobj) {
        if (j == k || j == i) continue;
        // Only the triple search is held back here. The quadruple search goes on, because the
        // required object may turn up as the fourth one.
        if (FRequired({k, i, j})) cPrinted += SearchTriple(rgobj, k, i, j);
        if (!FQuadrupleCandidate(k, i, j)) continue;
        for (int m : rgobj) {
          if (m == k || m == i || m == j || !FRequired({k, i, j, m})) continue;
          cPrinted += SearchQuadruple(k, i, j, m);
        }
      }
    }
  }
  // The count covers printed patterns only, so this also appears when the hook has turned all of
  // them down.
  if (cPrinted == 0) PrintSz("No major configurations in aspect grid.\n");
}

bool FPrintAspectConfig(int config, int o1, int o2, int o3, int o4) {
  if (config < 0 || config >= cConfig) return false;
  // The variables must be set before the hook is evaluated. A pattern it rejects is neither
  // printed nor counted.
  if (FHookOn(us.szHookAspConfig)) {
    ExpSetN(varConfig, config);
    ExpSetN(varObj1, o1);
    ExpSetN(varObj2, o2);
    ExpSetN(varObj3, o3);
    ExpSetN(varObj4, o4);
    if (!FHookKeep(us.szHookAspConfig)) return false;
  }
  AnsiColor(kAspA[rgAspConfig[config]]);
  PrintF("%-11s", szAspectConfig[config]);
  AnsiColor(kNormal);
  // The flags choose the joining words: a Yod reads "from A to B and C", a grand cross "with A to
  // B to C to D".
  const bool fWith = config == cfgStellium3 || config == cfgGrandTrine || config == cfgGrandCross ||
                     config == cfgRectangle || config == cfgStellium4;
  const bool fAndSecond = config == cfgStellium3 || config == cfgGrandTrine || config == cfgStellium4;
  const bool fToThird = config == cfgGrandCross || config == cfgCradle || config == cfgRectangle;
  PrintF(" %s ", fWith ? "with" : "from");
  PrintObjectText(o1);
  PrintF(" %s ", fAndSecond ? "and" : "to ");
  PrintObjectText(o2);
  PrintF(" %s ", fToThird ? "to " : "and");
  PrintObjectText(o3);
  if (config >= cfgGrandCross && o4 >= 0) {
    PrintSz(config == cfgStellium4 ? " and " : " to  ");
    PrintObjectText(o4);
  }
  PrintSz("\n");
  return true;
}
