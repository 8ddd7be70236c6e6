// The list of Arabic parts of cp0: each part's position and house, and its formula.
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
#include <string>

#include "calc/houses.h"
#include "core/base/angles.h"
#include "core/base/strings.h"
#include "core/expression/hooks.h"
#include "core/expression/variables.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/arabic_table.h"
#include "textcharts/charts.h"

namespace {

enum { partFortune = 0, partSpirit = 1 };
enum { varRow = 25, varPosition = 26 };  // The hook's @Y and @Z.
// The three terms take characters 0 to 8 of a formula, so the flip letter follows at 3 * 3 = 9 and
// the type letter comes last.
constexpr int ichFlip = 9, ichType = 10;
constexpr int cchTerm = 3;
// The order in which formulas are compared: first term, third, second, then flip and type; with -P0 natural.
constexpr int rgichCompare[cchArabicFormula] = {0, 1, 2, 6, 7, 8, 3, 4, 5, 9, 10};

using Positions = std::array<std::optional<double>, cArabicPart>;

struct Term {
  char chMode;
  int n;  // Object, house or degree count; the part Fortune or Spirit when fPart.
  bool fPart;
};

// Reads the three characters of term iTerm: a mode, then two for the number. "r07" gives mode 'r'
// and n = 7. A blank second character means the Ascendant, and 'S' or 'F' there refers to an
// earlier part. Anything else must be two digits, as nothing is checked here.
Term TermOf(const char* szFormula, int iTerm) {
  const char* p = szFormula + iTerm * cchTerm;
  Term t{p[0], 0, false};
  if (p[1] == ' ') {
    t.n = objAscendant;
  } else if (p[1] == 'S' || p[1] == 'F') {
    t.n = p[1] == 'S' ? partSpirit : partFortune;
    t.fPart = true;
  } else {
    t.n = (p[1] - '0') * 10 + (p[2] - '0');
  }
  return t;
}

// An object whose position a term may read: unrestricted, or a cusp object while the cusps are off.
bool FUsable(int obj) {
  // Has to come first, because obj indexes ignore[] on the next line.
  if (!FValidObj(obj)) return false;
  return !ignore[obj] || (FCusp(obj) && !us.fIncludeCusps);
}

std::optional<double> RObject(int obj) {
  if (!FUsable(obj)) return std::nullopt;
  return cp0.rgObjLon[obj];
}

// The ruler passes through RObject, so a restricted ruler gives no position either.
std::optional<double> RRulerOfSign(int sign) {
  if (sign < signAries || sign > signPisces) return std::nullopt;
  return RObject(rules[sign]);
}

std::optional<double> RCuspOfObject(int obj) {
  if (!FUsable(obj)) return std::nullopt;
  int house = cp0.rgObjHouse[obj];
  if (house < 1 || house > cSign) return std::nullopt;
  return cp0.rgCusp[house];
}

// An empty result means that the term can't be evaluated, which drops the whole part. Fortune and
// Spirit come from rgpos, so they must already have been computed; with any mode but a blank they
// give nothing.
std::optional<double> RTerm(const Term& t, const Positions& rgpos) {
  if (t.fPart) return t.chMode == ' ' ? rgpos[t.n] : std::nullopt;
  switch (t.chMode) {
    case ' ': return RObject(t.n);
    case 'D': {
      std::optional<double> lon = RObject(t.n);
      // Two steps: the object's sign, then the position of that sign's ruler. Either may be empty.
      return lon ? RRulerOfSign(SignOfLon(*lon)) : std::nullopt;
    }
    case 'H': return RCuspOfObject(t.n);
    case 'R': {
      std::optional<double> cusp = RCuspOfObject(t.n);
      return cusp ? RRulerOfSign(SignOfLon(*cusp)) : std::nullopt;
    }
    case 'r':
      if (t.n < 1 || t.n > cSign) return std::nullopt;
      return RRulerOfSign(SignOfLon(cp0.rgCusp[t.n]));
    case 'h':
    case 'j':
      if (t.n < 1 || t.n > cSign) return std::nullopt;
      // May pass the end of the circle, as with a cusp at 355 giving 365; ComputeParts applies Mod
      // to the final sum.
      return cp0.rgCusp[t.n] + (t.chMode == 'j' ? 10.0 : 0.0);
    case '0':
    case '1':
    case '2':
    // The mode is the hundreds digit: '2' with n = 15 is 215 degrees.
    case '3': return static_cast<double>(t.n + 100 * (t.chMode - '0'));
    default: return std::nullopt;
  }
}

// Night means the Sun is in houses 1 to 6, below the horizon. A house outside 1 to 12 counts as
// day.
bool FNightChart() {
  int house = cp0.rgObjHouse[objSun];
  return house >= 1 && house <= cSign / 2;
}

// Computes first + second - third for each part in table order, which lets later formulas use
// Fortune and Spirit. Entries beyond the count asked for, or with an unusable term, stay empty.
Positions ComputeParts() {
  Positions rgpos;
  int cPart = std::clamp(us.nArabicCount, 1, cArabicPart);
  for (int i = 0; i < cPart; i++) {
    const char* sz = rgArabicPart[static_cast<size_t>(i)].szFormula;
    std::optional<double> a = RTerm(TermOf(sz, 0), rgpos), b = RTerm(TermOf(sz, 1), rgpos),
                          c = RTerm(TermOf(sz, 2), rgpos);
    if (!a || !b || !c) continue;
    double d = *b - *c;
    // A negative setting flips every part, zero flips only those marked 'F' in a night chart, and
    // a positive one flips none. With terms 100, 30 and 200 the sum is 100 - 170 = -70 before Mod;
    // flipped, it is 100 + 170 = 270.
    if (us.nArabicNight < 0 || (us.nArabicNight == 0 && sz[ichFlip] == 'F' && FNightChart())) d = -d;
    rgpos[static_cast<size_t>(i)] = Mod(*a + d);
  }
  return rgpos;
}

// Returns table indices, including those of parts without a position, which the caller must skip.
// The stable sort keeps ties in table order.
std::array<int, cArabicPart> PartOrder(const Positions& rgpos) {
  std::array<int, cArabicPart> order;
  std::iota(order.begin(), order.end(), 0);
  auto by = [&](auto fLess) { std::stable_sort(order.begin(), order.end(), fLess); };
  switch (us.nArabicMode) {
    case 'z':
      by([&](int a, int b) {
        // Empty positions go first and equal each other, which keeps the ordering consistent and
        // avoids reading an empty optional.
        if (!rgpos[a] || !rgpos[b]) return !rgpos[a] && rgpos[b];
        return *rgpos[a] < *rgpos[b];
      });
      break;
    case 'n': by([](int a, int b) { return NCompareSz(rgArabicPart[a].szName, rgArabicPart[b].szName) < 0; }); break;
    case 'f': by([](int a, int b) { return NCompareSzPart(a, b) < 0; }); break;
    default: break;
  }
  return order;
}

int KSignRuled(int obj) {
  // Objects from cObjNoStar on aren't looked up in ruler1; their sign of 0 selects the object's
  // own colour.
  int sign = obj < cObjNoStar ? ruler1[obj] : 0;
  return sign >= signAries && sign <= signPisces ? KSignA(sign) : kObjA[obj];
}

void PrintTerm(const Term& t) {
  if (t.fPart) {
    AnsiColor(kObjA[objFortune]);
    PrintF("%3.3s", rgArabicPart[static_cast<size_t>(t.n)].szName);
  } else if (t.chMode >= '0' && t.chMode <= '3') {
    int deg = t.n + 100 * (t.chMode - '0');
    int sign = SignOfLon(deg);
    AnsiColor(KSignA(sign));
    // 215 degrees prints as 5 in the eighth sign. This fills five columns, like a three-column
    // house number with its blank and marker, hence the early return.
    PrintF("%2d%.3s", deg % 30, szSignName[sign]);
    AnsiColor(kNormal);
    return;
  } else if (t.chMode == 'r' || t.chMode == 'h' || t.chMode == 'j') {
    int house = std::clamp(t.n, 1, cSign);
    AnsiColor(KSignA(house));
    PrintF("%3d", t.n);
  } else {
    AnsiColor(FValidObj(t.n) ? KSignRuled(t.n) : kNormal);
    PrintF("%.3s", FValidObj(t.n) ? szObjDisp[t.n].c_str() : "");
  }
  char chMarker = t.chMode;
  if (t.fPart) chMarker = ' ';
  if (t.chMode == 'h') chMarker = ' ';
  if (t.chMode == 'j') chMarker = '+';
  if (t.chMode == 'r') chMarker = 'R';
  PrintCh(' ');
  PrintCh(chMarker);
  AnsiColor(kNormal);
}

// Both layouts have the same value; only the order of the last two terms differs. The formula is
// printed as stored, even when ComputeParts flipped it.
void PrintFormula(const char* sz) {
  if (us.fArabicReversed) {
    PrintTerm(TermOf(sz, 0));
    PrintSz(" + ");
    PrintTerm(TermOf(sz, 1));
    PrintSz(" - ");
    PrintTerm(TermOf(sz, 2));
  } else {
    PrintTerm(TermOf(sz, 0));
    PrintSz(" - ");
    PrintTerm(TermOf(sz, 2));
    PrintSz(" + ");
    PrintTerm(TermOf(sz, 1));
  }
}

void PrintType(char ch) {
  switch (ch) {
    case 'H':
      AnsiColor(kElemA[1]);
      PrintSz("Hora.");
      break;
    case 'E':
      AnsiColor(kElemA[0]);
      PrintSz("Event");
      break;
    case 'C':
      AnsiColor(kElemA[3]);
      PrintSz("Comm.");
      break;
    default: break;
  }
  AnsiColor(kNormal);
}

// n is the running number shown, i the index into the table.
void PrintPartLine(int n, int i, double pos) {
  const ArabicPart& part = rgArabicPart[static_cast<size_t>(i)];
  PrintF("%3d: %23.23s ", n, part.szName);
  PrintZodiac(pos);
  int house = NHousePlaceIn(pos, 0);
  // Keeps the house a valid index for szSuffix.
  if (house < 1 || house > cSign) house = 1;
  AnsiColor(KSignA(house));
  PrintF(" [%2d%s] ", house, szSuffix[house]);
  AnsiColor(kNormal);
  PrintSz("(");
  PrintFormula(part.szFormula);
  PrintSz(" ");
  if (part.szFormula[ichFlip] == 'F') {
    PrintSz("Y");
  } else {
    AnsiColor(kMainA[1]);
    PrintSz("N");
    AnsiColor(kNormal);
  }
  PrintSz(") ");
  PrintType(part.szFormula[ichType]);
  PrintSz("\n");
  if (us.fMidAspects) PrintAspectsToPoint(pos, -1, 0.0, "Part at");
}

}  // namespace

int NCompareSzPart(int part1, int part2) {
  // Indices outside the table are ordered by number, so the table is never read out of bounds.
  if (part1 < 0 || part1 >= cArabicPart || part2 < 0 || part2 >= cArabicPart) return part1 - part2;
  const char* a = rgArabicPart[static_cast<size_t>(part1)].szFormula;
  const char* b = rgArabicPart[static_cast<size_t>(part2)].szFormula;
  for (int k = 0; k < cchArabicFormula; k++) {
    int ich = us.fArabicReversed ? k : rgichCompare[k];
    // The unsigned casts keep the order independent of whether char is signed.
    if (a[ich] != b[ich]) return static_cast<unsigned char>(a[ich]) - static_cast<unsigned char>(b[ich]);
  }
  return 0;
}

void DisplayArabic() {
  const Positions rgpos = ComputeParts();
  PrintF("Num.%20sName Position%sHouse Formula              Flip Type\n", "", is.fShowSeconds ? "     " : " ");
  int n = 0;
  for (int i : PartOrder(rgpos)) {
    // Skipped before n is raised, as are parts the hook rejects, so the printed numbers have no
    // gaps.
    if (!rgpos[static_cast<size_t>(i)]) continue;
    double pos = *rgpos[static_cast<size_t>(i)];
    if (FHookOn(us.szHookArabicPart)) {
      ExpSetN(varRow, i);
      ExpSetR(varPosition, pos);
      if (!FHookKeep(us.szHookArabicPart)) continue;
      // The hook may have changed the position. The house and aspects follow the new value, but
      // parts built on this one don't, since all were computed beforehand.
      pos = Mod(RHookGet(varPosition, pos));
    }
    PrintPartLine(++n, i, pos);
  }
}
