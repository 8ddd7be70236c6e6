// The event line printer shared by every aspect and event list.
#include <cmath>
#include <cstring>

#include "core/base/angles.h"
#include "core/model/objects.h"
#include "core/model/records.h"
#include "core/model/runstate.h"
#include "core/model/settings.h"
#include "core/model/tables.h"
#include "core/text/format.h"
#include "core/text/output.h"
#include "textcharts/charts.h"

namespace {

constexpr int cchSecondName = 10;  // Second object's name, cut and (in most lists) padded to this width.
constexpr double rLastMinuteOfSign = 29.999;

// What the chart code of a list asks for.
struct ListCode {
  char ch;
  const char* szFirstPrefix;  // Before the first object.
  bool fNatalSecond;          // "natal " before the second object.
  bool fWithAfterWord;        // "with " after the event word.
  bool fPadSecond;            // Second name filled out to its width.
};

constexpr ListCode rgListCode[] = {
    {'a', "", false, false, true},        {'m', "", false, false, true},       {'A', "", false, true, true},
    {'M', "", false, false, true},        {'D', "", false, false, true},       {'d', "", false, false, false},
    {'e', "progr ", false, false, false}, {'T', "trans ", true, false, true},  {'U', "progr ", true, false, true},
    {'t', "trans ", true, false, false},  {'u', "progr ", true, false, false},
};

const ListCode& CodeOf(char ch) {
  for (const ListCode& code : rgListCode)
    if (code.ch == ch) return code;
  return rgListCode[0];
}

char ChOpen(int motion) {
  return motion > 0 ? '(' : (motion == 0 ? '<' : '[');
}
char ChClose(int motion) {
  return motion > 0 ? ')' : (motion == 0 ? '>' : ']');
}

// The colour of a position: its sign's, or normal for a latitude.
int KPosition(double pos, bool fLatitude) {
  return fLatitude ? kNormal : KSignA(SignOfLon(pos));
}

// One position of the line, in its colour. With seconds shown the full position, otherwise the sign's three letters
// or, for a latitude, the signed whole degrees.
void PrintPosition(double pos, bool fLatitude) {
  int k = KPosition(pos, fLatitude);
  if (us.fShowSeconds) {
    if (fLatitude)
      PrintSz(SzAltitude(pos));
    else
      PrintZodiac(pos);
    AnsiColor(k);
  } else if (fLatitude) {
    double m = std::fabs(pos);
    PrintF("%c%2d", pos < 0.0 ? '-' : '+', m < 1000.0 ? static_cast<int>(m) : 999);
  } else {
    PrintF("%.3s", szSignName[SignOfLon(pos)]);
  }
}

double RDegreeStep(int step) {
  double cDiv = us.nSignDivisions > 0 ? us.nSignDivisions : 1;
  return step * rDegreesPerSign / cDiv;
}

// What follows the event word of an event (negative kind).
void PrintEventValue(int kind, int value, const ListCode& code) {
  switch (kind) {
    case evtSignChange:
      if (value >= signAries && value <= signPisces) {
        AnsiColor(KSignA(value));
        PrintSz(szSignName[value]);
      }
      break;
    case evtDegreeStep: PrintZodiac(RDegreeStep(value)); break;
    case evtHouseChange:
      if (code.fNatalSecond) PrintSz("natal ");
      if (value >= 1 && value <= cSign) {
        AnsiColor(KSignA(value));
        PrintF("%d%s 3D House", value, szSuffix[value]);
      }
      break;
    default: break;
  }
}

const char* SzEventWord(int kind, int value, char chCode) {
  switch (kind) {
    case evtPair: return chCode == 'm' ? "& " : "with ";
    case evtSignChange:
    case evtHouseChange: return "--> ";
    case evtStation: return value ? "S/R" : "S/D";
    case evtDegreeStep: return "At: ";
    case evtLatitudeTurn: return value ? "LA+" : "LA-";
    case evtDistanceTurn: return value ? "Apo " : "Per ";
    default: return "";
  }
}

}  // namespace

void PrintAspect(int obj1, double pos1, int motion1, int kind, int value, double pos2, int motion2, char chartCode) {
  const ListCode& code = CodeOf(chartCode);
  bool fLatitude = (kind > 0 && us.fParallels) || kind == evtLatitudeTurn;
  int fSecondsOld = is.fShowSeconds;
  is.fShowSeconds = 0;

  AnsiColor(FValidObj(obj1) ? kObjA[obj1] : kNormal);
  PrintF("%s%7.7s", code.szFirstPrefix, FValidObj(obj1) ? szObjDisp[obj1].c_str() : "");
  int kFirst = KPosition(pos1, fLatitude);
  AnsiColor(kFirst);
  PrintF(" %c", ChOpen(motion1));
  double posShown = pos1;
  if (kind == evtSignChange && motion1 > 0) posShown = pos1 + rLastMinuteOfSign;
  if (kind == evtDegreeStep) posShown = RDegreeStep(value);
  if (us.fShowSeconds) {
    if (fLatitude)
      PrintSz(SzAltitude(posShown));
    else
      PrintZodiac(posShown);
    AnsiColor(kFirst);
  } else {
    PrintPosition(pos1, fLatitude);
  }
  PrintCh(ChClose(motion1));

  AnsiColor(kind > 0 && kind <= cAspectAll ? kAspA[kind] : kMainA[1]);
  PrintCh(' ');
  if (kind > 0)
    PrintF("%s ", SzAspectAbbrev(kind));
  else
    PrintSz(SzEventWord(kind, value, chartCode));
  if (chartCode == 'A') PrintSz("with ");

  if (kind >= 0) {
    AnsiColor(KPosition(pos2, fLatitude));
    if (code.fNatalSecond) PrintSz("natal ");
    PrintCh(ChOpen(motion2));
    PrintPosition(pos2, fLatitude);
    PrintF("%c ", ChClose(motion2));
    const char* szName = FValidObj(value) ? szObjDisp[value].c_str() : "";
    AnsiColor(FValidObj(value) ? kObjA[value] : kNormal);
    PrintF("%.10s", szName);
    int cch = static_cast<int>(std::strlen(szName));
    if (code.fPadSecond) PrintTab(' ', cchSecondName - cch);
  } else {
    if (kind == evtDegreeStep) is.fShowSeconds = fSecondsOld;
    PrintEventValue(kind, value, code);
  }
  is.fShowSeconds = fSecondsOld;
}
