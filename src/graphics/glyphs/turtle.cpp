/*
 * Parses turtle strings into moves and either measures or draws them. Both walkers pull moves from
 * the same reader, so they agree on prefixes, letter case and counts. Measuring works in plain
 * steps and touches no shared state, while drawing scales by gi.nGlyphUnit and keeps its position
 * in gi.nPenX and gi.nPenY. A bad letter ends the measuring, but drawing reports it and goes on
 * with the next move.
 */
#include "graphics/glyphs/turtle.h"

#include <algorithm>
#include <cctype>
#include <cstdint>

#include "core/text/messages.h"
#include "graphics/primitives.h"
#include "graphics/records.h"

namespace {

struct Step {
  char ch;
  int dx, dy;
};
constexpr Step rgStep[] = {{'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
                           {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1}};

const Step* StepOf(char ch) {
  for (const Step& s : rgStep)
    if (s.ch == ch) return &s;
  return nullptr;
}

// One move read from the string.
struct Move {
  bool fBlank = false, fReturn = false;
  const Step* step = nullptr;
  char ch = 0;
  int count = 1;
};

// Reads the move at s[i]; false at the end of the string.
bool FNextMove(std::string_view s, size_t& i, Move& m) {
  if (i >= s.size()) return false;
  m = Move{};
  char ch = static_cast<char>(std::toupper(static_cast<unsigned char>(s[i])));
  if (ch == 'B' || ch == 'N') {
    m.fBlank = ch == 'B';
    m.fReturn = ch == 'N';
    i++;
    // A prefix at the very end of the string yields '\0', which has no step, so the caller sees a
    // bad move and not a silent end.
    ch = i < s.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s[i]))) : '\0';
  }
  m.ch = ch;
  m.step = StepOf(ch);
  if (i < s.size()) i++;
  if (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
    int64_t n = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) {
      // Capping at each digit keeps n small, so a digit run of any length cannot overflow.
      n = std::min<int64_t>(n * 10 + (s[i] - '0'), cTurtleCountMax);
      i++;
    }
    m.count = static_cast<int>(n);
  }
  return true;
}

}  // namespace

bool FTurtleBounds(std::string_view s, TurtleBox* box, char* pchBad) {
  *box = TurtleBox{};
  int x = 0, y = 0;
  size_t i = 0;
  Move m;
  auto see = [&](int px, int py) {
    // The first drawn point seeds the box; otherwise the origin would be counted even after a
    // blank move away from it.
    if (!box->fDrawn) *box = TurtleBox{px, py, px, py, true};
    box->xMin = std::min(box->xMin, px);
    box->xMax = std::max(box->xMax, px);
    box->yMin = std::min(box->yMin, py);
    box->yMax = std::max(box->yMax, py);
  };
  while (FNextMove(s, i, m)) {
    if (m.step == nullptr) {
      *pchBad = m.ch;
      return false;
    }
    int x2 = x + m.count * m.step->dx, y2 = y + m.count * m.step->dy;
    if (!m.fBlank) {
      see(x, y);
      see(x2, y2);
    }
    if (!m.fReturn) {
      x = x2;
      y = y2;
    }
  }
  return true;
}

void DrawTurtle(std::string_view s, int x, int y) {
  gi.nPenX = x;
  gi.nPenY = y;
  size_t i = 0;
  Move m;
  while (FNextMove(s, i, m)) {
    if (m.step == nullptr) {
      PrintErrorF("Bad draw turtle action character: '%c'", m.ch != '\0' ? m.ch : ' ');
      continue;  // A move of no length: the glyph goes on from the same place.
    }
    int64_t len = static_cast<int64_t>(m.count) * gi.nGlyphUnit;
    // The product is formed in 64 bits and held to half the int range, which leaves headroom for
    // later coordinate sums.
    int x2 = static_cast<int>(std::clamp<int64_t>(gi.nPenX + len * m.step->dx, INT32_MIN / 2, INT32_MAX / 2));
    int y2 = static_cast<int>(std::clamp<int64_t>(gi.nPenY + len * m.step->dy, INT32_MIN / 2, INT32_MAX / 2));
    if (!m.fBlank) DrawLine(gi.nPenX, gi.nPenY, x2, y2);
    if (!m.fReturn) {
      gi.nPenX = x2;
      gi.nPenY = y2;
    }
  }
}

int NFromPch(const char** pch, int nMax, int nNone) {
  const char* p = *pch;
  if (!std::isdigit(static_cast<unsigned char>(*p))) return nNone;
  int n = 0;
  while (std::isdigit(static_cast<unsigned char>(*p))) {
    // The cap comes after the multiplication, so nMax must stay below about 214 million for n * 10
    // + 9 to fit an int.
    n = std::min(n * 10 + (*p - '0'), nMax);
    p++;
  }
  *pch = p;
  return n;
}
