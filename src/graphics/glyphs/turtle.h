// Turtle strings: the line-drawing language of every built-in glyph. A move is an optional 'B' (move without
// drawing) or 'N' (draw, then come back), a direction U D L R E F G H (E up-right, F down-right, G down-left,
// H up-left; y grows downward), and an optional decimal count (default 1; 0 plots one point). Each step is
// gi.nGlyphUnit device units.
#pragma once

#include <string_view>

inline constexpr int cTurtleCountMax = 100000;  // Larger counts are held here.

struct TurtleBox {
  int xMin = 0, yMin = 0, xMax = 0, yMax = 0;  // Extent of the drawn points in steps, pen start at 0, 0.
  bool fDrawn = false;                         // Some point was drawn.
};

// Checks a string without drawing; false at the first bad direction letter, with *pchBad set to it.
bool FTurtleBounds(std::string_view s, TurtleBox* box, char* pchBad);

// Draws s from (x, y) in the current colour; the pen is left in gi.nPenX/nPenY. A bad letter prints its error
// and ends the string.
void DrawTurtle(std::string_view s, int x, int y);

// Reads a decimal number at the cursor and advances past its digits; a longer number is held at nMax. nNone (a
// count of 1) when no digit follows, the cursor left where it was.
int NFromPch(const char** pch, int nMax = cTurtleCountMax, int nNone = 1);
