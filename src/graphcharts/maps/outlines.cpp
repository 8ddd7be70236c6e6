#include "graphcharts/maps/outlines.h"

#include <cctype>
#include <string>

#include "calc/swiss/extra_lib.h"
#include "core/model/tables.h"
#include "core/text/messages.h"
#include "core/text/output.h"
#include "graphics/glyphs/turtle.h"
#include "graphics/records.h"

namespace {

constexpr int cDegCircle = 360;
constexpr int cDegHalf = 180;
constexpr int cDegQuarter = 90;
constexpr int cDegHour = 15;    // one hour of right ascension
constexpr int cDegBand = 10;    // the declination grid of the boundary moves
constexpr int cLabelParts = 8;  // label digits 1..9 place the label in eighths of the bounding box
constexpr int cConstelHeader = 9;
constexpr int kLakeColour = 7;  // kMainA entry for colour group 0

int WrapX(int x) {
  while (x >= cDegCircle) x -= cDegCircle;
  while (x < 0) x += cDegCircle;
  return x;
}

int Digit(char ch) {
  return std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : 0;
}

// Reads "sLLLsAA" into map co-ordinates.
void WorldStart(const char* sz, int* x, int* y) {
  const int lon = Digit(sz[1]) * 100 + Digit(sz[2]) * 10 + Digit(sz[3]);
  const int lat = Digit(sz[5]) * 10 + Digit(sz[6]);
  *x = cDegHalf - (sz[0] == '-' ? -lon : lon);
  *y = cDegQuarter - (sz[4] == '-' ? -lat : lat);
}

struct WorldMove {
  char ch;
  int dx, dy;
};
constexpr std::array<WorldMove, 8> rgWorldMove = {{
    {'U', 0, -1},
    {'D', 0, 1},
    {'L', -1, 0},
    {'R', 1, 0},
    {'E', 1, -1},
    {'F', 1, 1},
    {'G', -1, 1},
    {'H', -1, -1},
}};

void ListRegion(const char* szName) {
  if (!gs.fListMapRegions || !gi.fToFile || szName[0] == 0) return;
  const int d = Digit(szName[0]);
  AnsiColor(d == 0 ? kMainA[kLakeColour] : kRainbowA[d]);
  PrintSz(szName + 1);
  AnsiColor(kNormal);
  PrintCh('\n');
}

struct WorldCursor {
  int iTriple = 0;
  const char* lin = "";
  int xold = 0, yold = 0;
  int colour = -1;
};
WorldCursor wc;

struct ConstelCursor {
  int isz = 0;
  int nC = 0;
  int xDelta = 0, yDelta = 0;
  int xold = 0, yold = 0;
  int xLo = 0, xHi = 0, yLo = 0, yHi = 0;
  bool fBlank = false;
  const char* pch = "";
};
ConstelCursor cc;

// The label point of the outline just finished, from its two label digits and bounding box.
void ConstelLabel(int* x, int* y) {
  const char* sz = szDrawConstel[cc.isz];
  int xl = cc.xLo + ((Digit(sz[0]) - 1) * (cc.xHi - cc.xLo)) / cLabelParts;
  const int yl = cc.yLo + ((Digit(sz[1]) - 1) * (cc.yHi - cc.yLo)) / cLabelParts;
  if (xl < 0)
    xl += cDegCircle;
  else if (xl > cDegCircle)
    xl -= cDegCircle;
  *x = xl;
  *y = yl;
}

void ConstelStart(int isz) {
  const char* sz = szDrawConstel[isz];
  const int hours = Digit(sz[2]) * 10 + Digit(sz[3]);
  const int degrees = Digit(sz[4]) * 10 + Digit(sz[5]);
  const int decl = Digit(sz[7]) * 10 + Digit(sz[8]);
  int x = cDegCircle - (cDegHour * hours + degrees);
  if (x == cDegCircle) x = 0;
  cc.xold = cc.xLo = cc.xHi = x;
  cc.yold = cc.yLo = cc.yHi = cDegQuarter - (sz[6] == '-' ? -decl : decl);
  cc.pch = sz + cConstelHeader;
}

// Reads one command: its direction, blank flag and step count.
void ConstelCommand() {
  cc.fBlank = *cc.pch == 'b';
  if (cc.fBlank) cc.pch++;
  const char ch = *cc.pch++;
  cc.xDelta = cc.yDelta = 0;
  switch (std::tolower(static_cast<unsigned char>(ch))) {
    case 'd': cc.yDelta = 1; break;
    case 'u': cc.yDelta = -1; break;
    case 'l': cc.xDelta = -1; break;
    case 'r': cc.xDelta = 1; break;
    default:
      PrintError("Bad constel enum.");
      cc.nC = 0;
      return;
  }
  if (std::isupper(static_cast<unsigned char>(ch))) {
    switch (ch) {
      case 'D': cc.nC = cDegBand - (cc.yold % cDegBand + cDegBand) % cDegBand; break;
      case 'U': cc.nC = ((cc.yold - 1) % cDegBand + cDegBand) % cDegBand + 1; break;
      case 'R': cc.nC = cDegHour - (cc.xold + 600) % cDegHour; break;
      default: cc.nC = (cc.xold + 599) % cDegHour + 1; break;
    }
    return;
  }
  int n = 0;
  bool fDigits = false;
  while (std::isdigit(static_cast<unsigned char>(*cc.pch))) {
    n = n * 10 + (*cc.pch++ - '0');
    fDigits = true;
  }
  cc.nC = fDigits ? n : 1;
}

// Skips the digits of a number and gives its value.
// A link number; one beyond every list, when it has more digits than a star list can use, stays at that.
// A link number at the cursor (0 when none); one too large for any star list is held beyond every list, so that
// it ends the links.
int ReadLinkNumber(const char** pp) {
  constexpr int nBeyond = 1 << 24;
  return NFromPch(pp, nBeyond, 0);
}

void SkipNonDigits(const char** pp) {
  while (**pp != 0 && !std::isdigit(static_cast<unsigned char>(**pp))) (*pp)++;
}

struct StarsCursor {
  const char* pchCur = nullptr;
  int iBase = 0, iMax = 0, iChain = -1;
};
StarsCursor sc;

}  // namespace

int EnumWorldLines(int* x1, int* y1, int* x2, int* y2, int* colour) {
  if (x1 == nullptr) {
    wc = WorldCursor();
    return 1;
  }
  int colourNow = -1;
  if (*wc.lin == 0) {
    const int i = wc.iTriple * 3;
    if (i + 2 >= cWorldStrings || szWorldData[i] == nullptr || szWorldData[i][0] == 0) return 0;
    wc.iTriple++;
    wc.lin = szWorldData[i + 1];
    WorldStart(szWorldData[i], &wc.xold, &wc.yold);
    colourNow = Digit(szWorldData[i + 2][0]);
    ListRegion(szWorldData[i + 2]);
    if (*wc.lin == 0) return EnumWorldLines(x1, y1, x2, y2, colour);
  }
  const char ch = *wc.lin++;
  int dx = 0, dy = 0;
  for (const WorldMove& m : rgWorldMove)
    if (m.ch == ch) dx = m.dx, dy = m.dy;
  *x1 = wc.xold;
  *y1 = wc.yold;
  *x2 = WrapX(wc.xold + dx);
  *y2 = wc.yold + dy;
  *colour = colourNow;
  wc.xold = *x2;
  wc.yold = *y2;
  return 1;
}

int EnumConstelLines(int* x1, int* y1, int* x2, int* y2, int* label) {
  if (x1 == nullptr) {
    cc = ConstelCursor();
    return 1;
  }
  for (;;) {
    if (*cc.pch == 0 && cc.nC <= 0) {
      if (cc.isz > 0) {
        ConstelLabel(x1, y1);
        *x2 = *x1;
        *y2 = *y1;
        *label = cc.isz;
        cc.isz = -cc.isz;
        return 1;
      }
      if (cc.isz <= -cCnstl) return 0;
      cc.isz = cc.isz == 0 ? 1 : 1 - cc.isz;
      ConstelStart(cc.isz);
      continue;
    }
    if (cc.nC <= 0) {
      ConstelCommand();
      if (cc.nC <= 0) continue;
    }
    if (cc.fBlank) {
      cc.xold += cc.xDelta * cc.nC;
      cc.yold += cc.yDelta * cc.nC;
      cc.nC = 0;
      continue;
    }
    cc.nC--;
    const int x = cc.xold + cc.xDelta, y = cc.yold + cc.yDelta;
    if (x < cc.xLo)
      cc.xLo = x;
    else if (x > cc.xHi)
      cc.xHi = x;
    if (y < cc.yLo)
      cc.yLo = y;
    else if (y > cc.yHi)
      cc.yHi = y;
    const int xPrev = cc.xold, yPrev = cc.yold;
    cc.xold = x;
    cc.yold = y;
    if (y > yPrev || (y == yPrev && x > xPrev)) {
      *x1 = xPrev;
      *y1 = yPrev;
      *x2 = WrapX(x);
      *y2 = y;
      *label = 0;
      return 1;
    }
  }
}

int EnumStarsLines(int init, ExtraStar** a, ExtraStar** b) {
  if (init) {
    sc = StarsCursor();
    sc.pchCur = gs.szExtraStarLinks.c_str();
    return 1;
  }
  if (sc.pchCur == nullptr || *sc.pchCur == 0) return 0;
  const int iBase = sc.iBase, cLinked = static_cast<int>(gi.rgLinkedStars.size());
  int ia = sc.iChain;
  if (ia < 0) {
    ia = ReadLinkNumber(&sc.pchCur) + iBase;
    if (ia >= cLinked) return 0;  // A link beyond the list ends it.
    if (sc.iMax < ia) sc.iMax = ia;
    SkipNonDigits(&sc.pchCur);
  }
  if (*sc.pchCur == 0) return 0;
  const int ib = ReadLinkNumber(&sc.pchCur) + iBase;
  if (ib >= cLinked) return 0;
  if (sc.iMax < ib) sc.iMax = ib;
  // A chain continues only over '_'; ';' also starts a new group above every star used so far.
  sc.iChain = *sc.pchCur == '_' ? ib : -1;
  if (*sc.pchCur == ';') sc.iBase = sc.iMax + 1;
  SkipNonDigits(&sc.pchCur);
  if (ia < 0 || ib < 0) return 0;
  *a = &gi.rgLinkedStars[ia];
  *b = &gi.rgLinkedStars[ib];
  return 1;
}

bool FStarsDelivered(const ExtraStar* a, const ExtraStar* b) {
  return a != nullptr && b != nullptr && !a->szRecord.empty() && !b->szRecord.empty();
}
